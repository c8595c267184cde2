#pragma once
// TfJW7111: one carrier for every checked line of the shipment confirmation
// (grid only).
#include "screens/dispatch/linebatchdialog.h"

class TfJW7111 : public TLineBatchDialog {
    Q_OBJECT
public:
    TfJW7111(TLineBatchHost *host, QWidget *owner);

protected:
    TLookupSql Lookup() override;
    void Prepare(const QString &code) override;
    void Apply(int record, const QString &code, const QString &name, bool confirmedView) override;
};
