#pragma once
// TfLE5349 "반품입출고 등록-[LE5349]": a carrier records the steps of return
// and pick-up lines (L222.PIKCHK "2"). On "개별입력" labels are scanned into
// the list `grd` and confirmed together, one transaction per row; on
// "조회입력" the company's return lines are searched with their last event,
// checked, given a step from the popup menu and confirmed. A double click on
// a search row opens the line's tracking window.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <memory>

class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTabWidget;
class TqdCalEdit;
class TqdEdit;
class TqdGrid;
class TqdPanel;
class TqdPopEdit;
namespace StatusHistory {
class Writer;
}
namespace ReturnStep {
struct Event;
}

class TfLE5349 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfLE5349(QWidget *owner);
    ~TfLE5349() override;

    void InitForm() override;
    void DoFind() override { Search(); }

    // First tab: Enter in the label edit, "스캔확정", "삭제", "전체삭제".
    void ScanEntered();
    void ConfirmScans();
    void DeleteScan();
    void DeleteAll();
    // Second tab: the search, the step of the checked rows (kind index,
    // condition code or ""), "스캔삭제", "스캔확정", the tracking window.
    void Search();
    void SetCheckedKind(int kind, const QString &condition);
    void ClearCheckedKinds();
    void ConfirmChecked();
    void OpenTracking(int row);

    // Beeps given for labels already in the list.
    int Beeps() const { return m_beeps; }

    TqdNavigator *CA = nullptr;
    QTabWidget *PC1 = nullptr;
    TqdPanel *SA = nullptr, *SAA = nullptr, *DG = nullptr, *DDG = nullptr;
    TqdPopEdit *DEVCDE_SA = nullptr, *BAESAB_SA = nullptr, *BAECDE_SA = nullptr;
    TqdEdit *DEVNME_SA = nullptr, *BAESABDSC_SA = nullptr, *BAECDEDSC_SA = nullptr, *BACODE_SA = nullptr;
    QComboBox *SCNGBN_SA = nullptr;
    TqdCalEdit *FRMDAT_SAA = nullptr, *TOODAT_SAA = nullptr;
    TqdEdit *BACODE_SAA = nullptr, *DEVNME_SAA = nullptr, *BAESABDSC_SAA = nullptr;
    TqdPopEdit *DEVCDE_SAA = nullptr, *BAESAB_SAA = nullptr;
    QComboBox *BAECDE_SAA = nullptr;
    QPushButton *finda = nullptr, *cxButton1 = nullptr, *cxButton2 = nullptr, *cxButton4 = nullptr,
                *cxButton6 = nullptr, *cxButton7 = nullptr;
    QLabel *NumCurCount = nullptr;
    QProgressBar *Gauge1 = nullptr, *Gauge2 = nullptr;
    TqdGrid *grd = nullptr, *grd2 = nullptr;
    QMenu *PopupMenu2 = nullptr;

    // The status-history writer of both confirmations (tests put in one that fails).
    std::unique_ptr<StatusHistory::Writer> History;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildScanTab(QWidget *page);
    void BuildSearchTab(QWidget *page);
    void BuildSearchMenu();
    void KindChanged(int index);
    void NarrowStaff(TqdPopEdit *company, TqdPopEdit *staff);
    bool CheckCompanyStaff(TqdPopEdit *company, TqdPopEdit *staff);
    // One list row in its own transaction; false after a message.
    bool ConfirmScanRow(int row, const QString &companyName);
    bool ConfirmSearchRow(int row, const ReturnStep::Event &event);
    void RefuseLabel(const QString &text);
    void CellClicked(int column, int row);
    void SetGauge(QProgressBar *gauge, int percent);
    int Say(const QString &text);

    TqdAreaAttr m_saAttr, m_saaAttr, m_dgAttr, m_ddgAttr;
    int m_beeps = 0;
    bool m_shown = false;
};
