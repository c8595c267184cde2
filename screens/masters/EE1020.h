#pragma once
// TfEE1020: the item-code map (E102) of one seller: a mall's item (mall, its
// item code and kind) tied to the seller's own item code and kind, both item
// names and nine option values. Built on the item master's mechanics; a row
// is identified by its six keys. The bulk registration is TfLWEE16.
#include "screens/masters/itemscreenbase.h"

class TfEE1020 : public TItemScreenBase {
    Q_OBJECT
public:
    explicit TfEE1020(QWidget *owner = nullptr);

    void InitForm() override;

protected:
    bool Display() override;
    void FillNewRecord(int record) override;
    void SaveRecord(int record) override;
    bool DeleteRow(int record) override;
    void OpenBulkRegistration(bool fromNavigator) override;
    void CellButton(int record, const QString &column) override;
    void NameLookup(int record, const QString &leftColumn) override;

private:
    void SetOptionHeadings();

    TqdPopEdit *SHPCDE_SA = nullptr;
    TqdEdit *SHPNME_SA = nullptr;
};
