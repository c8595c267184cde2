#pragma once
// TfJW7211: one contractor for every checked line of the contractor
// allocation (grid only).
#include "screens/dispatch/linebatchdialog.h"

class TfJW7211 : public TLineBatchDialog {
    Q_OBJECT
public:
    TfJW7211(TLineBatchHost *host, QWidget *owner);

protected:
    TLookupSql Lookup() override;

    void Apply(int record, const QString &code, const QString &name, bool confirmedView) override;
};
