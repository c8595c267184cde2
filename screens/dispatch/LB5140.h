#pragma once
// TfLB5140: a seller's new shipment lines given their carrier and maker and
// confirmed for shipment; the second view lists the confirmed lines.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QWidget;
class TqdCalEdit;
class TqdEdit;
class TqdNavigator;
class TqdPanel;
class TqdPopEdit;
class TRadioGroup;
namespace Grid {
class View;
}

class TfLB5140 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfLB5140(QWidget *owner = nullptr);

    void InitForm() override;
    void DoFind() override;
    // "배송사자동지정": carriers for the checked installation rows (grid only).
    void cxButton2Click();
    // "주문출고확정": writes carrier, maker, date and delivery way of the checked rows.
    void cxButton1Click();
    void SetChecks(bool all, bool checked);
    // "주문출고취소": sends the checked lines back to the unconfirmed view.
    void N7Click();
    // The save action: in the confirmed view the focused row's maker is
    // written at once; in the other view nothing.
    void MakerSave();
    void DoSave() override { MakerSave(); }
    // The batch entries "배송사일괄등록" (0) and "제조사일괄등록" (1): their checks.
    void OpenBatchDialog(int which);
    // The own carrier and maker lists of the company (L005, L006) exist.
    bool HasOwnCarriers() const { return m_hasOwnCarriers; }
    bool HasOwnMakers() const { return m_hasOwnMakers; }

    Grid::View *GridView() const { return cxGrid2; }
    QString CellText(int record, const char *field) const;
    void SetCellText(int record, const char *field, const QString &text);
    bool Checked(int record) const;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void BuildSearchArea();
    void BuildGrid();
    void ApplyOptionTitles();
    QString Company() const;
    QString CompanyKind(const QString &company);
    int Say(const QString &text);
    void WriteUsage(const QString &action);
    QList<int> CheckedRecords() const;
    bool AnyChecked() const;
    static bool KindMayConfirm(const QString &kind);
    void PickCode(int record, int c);
    bool ValidateCell(int record, int c, QVariant &value);
    bool RefreshOwnLists();

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr;
    QComboBox *ComboBox1 = nullptr, *cxord = nullptr;
    TqdCalEdit *FRMDAT_SA = nullptr, *TOODAT_SA = nullptr;
    TqdPopEdit *DEVCDE_SA = nullptr;
    TqdEdit *DEVNME_SA = nullptr, *MEMNME_SA = nullptr, *BRDNME_SA = nullptr, *itmlst_sa = nullptr;
    TRadioGroup *cxRadio = nullptr;
    QPushButton *finda = nullptr, *cxButton1 = nullptr, *cxButton2 = nullptr;
    QLabel *NumTotCount = nullptr;
    QWidget *pln2 = nullptr;
    QProgressBar *Gauge2 = nullptr;
    Grid::View *cxGrid2 = nullptr;
    QMenu *m_menu = nullptr;
    TqdAreaAttr m_saAttr;
    bool m_shown = false;
    QString m_companyKind;
    bool m_hasOwnCarriers = false, m_hasOwnMakers = false;
};
