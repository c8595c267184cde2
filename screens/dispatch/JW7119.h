#pragma once
// TfJW7119: one other carrier for every checked line of the zone allocation;
// in the confirmed view the host's confirmation follows.
#include "screens/dispatch/linebatchdialog.h"

class TfJW7119 : public TLineBatchDialog {
    Q_OBJECT
public:
    TfJW7119(TLineBatchHost *host, QWidget *owner);

protected:
    TLookupSql Lookup() override;
    void Prepare(const QString &code) override;
    bool Finish(bool confirmedView) override { return ConfirmOnHost(confirmedView); }
    bool WritesInConfirmedView() const override { return true; }
    void Apply(int record, const QString &code, const QString &name, bool confirmedView) override;
};
