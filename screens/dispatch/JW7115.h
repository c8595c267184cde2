#pragma once
// TfJW7115: one maker for every checked line of the shipment confirmation,
// written at once in the confirmed view.
#include "screens/dispatch/linebatchdialog.h"

class TfJW7115 : public TLineBatchDialog {
    Q_OBJECT
public:
    TfJW7115(TLineBatchHost *host, QWidget *owner);

protected:
    TLookupSql Lookup() override;
    bool WritesInConfirmedView() const override { return true; }
    void Apply(int record, const QString &code, const QString &name, bool confirmedView) override;
};
