#pragma once
// TfJW7110: one carrier for every checked zone of the seller's zone master.
#include "screens/dispatch/zonebulkdialog.h"

class TfJW7110 : public TZoneBulkDialog {
    Q_OBJECT
public:
    explicit TfJW7110(TZoneMasterScreen *host);
    void Register() override;
};
