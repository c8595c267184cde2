#pragma once
// TfEE1010: the item master (E101) of one customer: the customer's item code
// and name tied to the receiving company's code and name for it, with the
// product cost and the two freights; the bulk registration is TfLWEE10.
#include "screens/masters/itemscreenbase.h"

class QCheckBox;

class TfEE1010 : public TItemScreenBase {
    Q_OBJECT
public:
    explicit TfEE1010(QWidget *owner = nullptr);

protected:
    bool Display() override;
    void FillNewRecord(int record) override;
    void SaveRecord(int record) override;
    bool DeleteRow(int record) override;
    void OpenBulkRegistration(bool fromNavigator) override;
    void CellButton(int record, const QString &column) override;
    void NameLookup(int record, const QString &leftColumn) override;
    bool CellClickEdits() const override { return true; }

private:
    TqdEdit *PRDBUL_SA = nullptr;
    QCheckBox *chk_mii = nullptr;
};
