#pragma once
// TfJW7215: one maker for every checked line of the zone allocation, written
// at once in the confirmed view.
#include "screens/dispatch/linebatchdialog.h"

class TfJW7215 : public TLineBatchDialog {
    Q_OBJECT
public:
    TfJW7215(TLineBatchHost *host, QWidget *owner);

protected:
    TLookupSql Lookup() override;
    bool WritesInConfirmedView() const override { return true; }
    void Apply(int record, const QString &code, const QString &name, bool confirmedView) override;
};
