#pragma once
// The single order entry shared by the carrier variant TfLE5103 and the
// seller variant TfLE5203: orders that do not come by spreadsheet are typed
// in one at a time, each saved as one L222 line (batch 998) with its L333
// state row. What differs between the two is the variant record below.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <QString>

class QPushButton;
class QVBoxLayout;
class TqdCalEdit;
class TqdEdit;
class TqdGrid;
class TqdNumEdit;
class TqdPanel;
class TqdPopEdit;

struct TSingleEntryVariant {
    QString code;          // "LE5103", "LE5203"
    bool seller = false;   // the seller variant: the seller is picked per order, the carrier is the customer
    QString partnerField;  // the per-order partner edit's column: "DEVCDE" or "PANCDE"
    QString partnerCaption;
    TLookupSql partnerList;        // its list
    QString partnerClientTable;    // the customer's own list on entry: "L005" or "L007"
    QString customerField;         // set to the customer on insert: "PANCDE" or "DEVCDE"
    QString noneFound;             // the name look-up found no delivered line
    static TSingleEntryVariant Carrier();
    static TSingleEntryVariant Seller();
};

class TSingleEntryScreen : public TSuperForm {
    Q_OBJECT
public:
    static constexpr int kBatch = 998;

    TSingleEntryScreen(QWidget *owner, const TSingleEntryVariant &variant);
    const TSingleEntryVariant &Variant() const { return m_variant; }

    void InitForm() override;
    void DoFind() override;
    void DoNew() override;
    void DoSave() override;
    void DoCancel() override;
    void DoDelete() override;
    void DoPrint() override {}

    // The receiver look-up that runs on leaving the receiver name.
    void ReceiverLookup();

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *MR = nullptr, *DG = nullptr;
    TqdCalEdit *ADDDAT_SA = nullptr, *ADDDA1_SA = nullptr, *ADDDAT_MR = nullptr, *GOODAT_MR = nullptr;
    TqdPopEdit *CUSCDE_SA = nullptr, *CUSCDE_MR = nullptr, *PIKCHK_MR = nullptr, *DEVCDE_MR = nullptr,
               *MAKCDE_MR = nullptr, *PANCDE_MR = nullptr, *WIPGBN_MR = nullptr;
    TqdEdit *CUSNME_SA = nullptr, *CUSNME_MR = nullptr, *PIKCHKDSC_MR = nullptr, *DEVNME_MR = nullptr,
            *MAKNME_MR = nullptr, *PANNME_MR = nullptr, *WIPGBNDSC_MR = nullptr, *BACODE_MR = nullptr,
            *ORDCDE_MR = nullptr, *ORDNME_MR = nullptr, *MEMNME_MR = nullptr, *OWNZIP_MR = nullptr,
            *JUUHAK_MR = nullptr, *OWNAD1_MR = nullptr, *OWNAD2_MR = nullptr, *OWNADD_MR = nullptr,
            *OWNTEL_MR = nullptr, *MODTEL_MR = nullptr, *ITMLST_MR = nullptr, *ITMOPT_MR = nullptr,
            *ADMEMO_MR = nullptr, *ENTCDE_MR = nullptr, *ENTTME_MR = nullptr, *MATCDE_MR = nullptr;
    TqdNumEdit *ADMCHH_MR = nullptr, *ADMSER_MR = nullptr, *ORDQTY_MR = nullptr, *BOXQTY_MR = nullptr,
               *ORDAMT_MR = nullptr, *GIIAMT_MR = nullptr, *SUNAMT_MR = nullptr, *CHKAMT_MR = nullptr;
    QPushButton *finda = nullptr, *newa = nullptr, *savea = nullptr, *cancela = nullptr, *deletea = nullptr;
    TqdGrid *grd = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildSearchArea(QVBoxLayout *page);
    void BuildEntryArea(QVBoxLayout *page);
    void BuildGrid(QVBoxLayout *page);
    void UpdateButtons();
    TqdPopEdit *PartnerEdit() const;
    QString Customer() const;
    QString Today();
    void EnterNew(bool fromCustomerEdit);
    bool SaveChecked();
    bool IsPrinted(const QString &label);
    bool Duplicate(bool *failed);
    void CleanUp();
    void Insert();
    void Update();
    void Renumber();
    void ShowRow(int dataRow);
    void UseClientList(TqdPopEdit *edit, const QString &table, const QString &code, const QString &name);
    void Say(const QString &text, QWidget *focus = nullptr);
    void LogUsage(const QString &caption);

    TSingleEntryVariant m_variant;
    TqdAreaAttr m_saAttr, m_mrAttr, m_dgAttr;
    bool m_shown = false;
};
