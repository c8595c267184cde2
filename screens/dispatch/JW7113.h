#pragma once
// TfJW7113: one driver for every checked zone of the carrier's zone master;
// the zone's hand-on row goes.
#include "screens/dispatch/zonebulkdialog.h"

class TfJW7113 : public TZoneBulkDialog {
    Q_OBJECT
public:
    explicit TfJW7113(TZoneMasterScreen *host);
    void Register() override;
};
