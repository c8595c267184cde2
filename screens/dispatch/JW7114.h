#pragma once
// TfJW7114: one other carrier for every checked zone of the carrier's zone
// master; the zone's driver row goes.
#include "screens/dispatch/zonebulkdialog.h"

class TfJW7114 : public TZoneBulkDialog {
    Q_OBJECT
public:
    explicit TfJW7114(TZoneMasterScreen *host);
    void Register() override;
};
