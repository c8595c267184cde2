#pragma once
// TfJW7120: one settlement rate for every checked zone of the carrier's zone
// master that has a driver or another carrier.
#include "screens/dispatch/zonebulkdialog.h"

class QLineEdit;

class TfJW7120 : public TZoneBulkDialog {
    Q_OBJECT
public:
    explicit TfJW7120(TZoneMasterScreen *host);
    void Register() override;

private:
    QLineEdit *JNGRAT_SA = nullptr;
};
