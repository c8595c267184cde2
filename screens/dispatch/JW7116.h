#pragma once
// TfJW7116: one driver for every checked line of the zone allocation; in the
// confirmed view also the allocation date, then the host's confirmation.
#include "screens/dispatch/linebatchdialog.h"

class TfJW7116 : public TLineBatchDialog {
    Q_OBJECT
public:
    TfJW7116(TLineBatchHost *host, QWidget *owner);

protected:
    TLookupSql Lookup() override;
    void Prepare(const QString &code) override;
    bool Finish(bool confirmedView) override { return ConfirmOnHost(confirmedView); }
    bool WritesInConfirmedView() const override { return true; }
    void Apply(int record, const QString &code, const QString &name, bool confirmedView) override;

private:
    QString m_today;
};
