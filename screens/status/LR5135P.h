#pragma once
// TfLR5135P "직배리스트출력-[LR5135P]": the direct deliveries (PIKCHK "1")
// of a carrier registered in a period, sorted by address, printed on the
// chosen printer without a dialog. A seller prints for the carrier of his
// T002 row; a seller without one cannot print.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <vector>

class QComboBox;
class TqdCalEdit;
class TqdEdit;
class TqdPanel;
class TqdPopEdit;
namespace Report {
struct Document;
}

// One line of the list, as the report reads it.
struct TDirectListRec {
    QString wipgbndsc, adddat, shpnme, admemo, itmlst, itmopt, memnme, ownadd, tel, modtel, dchdat;
    int ordqty = 0;
};

class TfLR5135P : public TSuperForm {
    Q_OBJECT
public:
    explicit TfLR5135P(QWidget *owner);

    void DoPrint() override { PrintList(); }

    void PrintList();
    // The report variable of a record.
    static QString Variable(const TDirectListRec &rec, QStringView name);
    static Report::Document Prepare(const std::vector<TDirectListRec> &records);

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr;
    TqdCalEdit *FRMDAT_SA = nullptr, *TOODAT_SA = nullptr;
    TqdPopEdit *DEVCDE_SA = nullptr;
    TqdEdit *DEVNME_SA = nullptr;
    QComboBox *cxComboBox1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void cxComboBox1PropertiesChange();

    TqdAreaAttr m_saAttr;
    bool m_shown = false;
    bool m_bound = false;          // the carrier field is bound (not for a seller without T002)
    QString m_devcde, m_devnme;    // a seller's carrier
    std::vector<TDirectListRec> m_records;
};
