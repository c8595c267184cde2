#pragma once
// TfLE5338 "배송스캔등록-[LE5338]": a carrier's driver sets out with parcels
// (work kind "배송출발") or has delivered them ("배송완료"). The scan popup
// TfLE5215W adds the scanned labels as pending rows ("N"); "스캔확정" writes
// each pending row in a transaction of its own (the delivery state in L333
// and the history row in L117) and takes it out of the grid once committed.
// The search lists the recorded state ("Y" rows, never written).
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <memory>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class TqdCalEdit;
class TqdEdit;
class TqdGrid;
class TqdPanel;
class TqdPopEdit;
class TRadioGroup;
namespace StatusHistory {
class Writer;
}

class TfLE5338 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfLE5338(QWidget *owner);
    ~TfLE5338() override;

    void DoFind() override { Search(); }
    void DoNick1() override { StartScanRun(); }

    void Search();
    // "스캔등록": the three checks, the announcement, then the popup.
    void StartScanRun();
    // "스캔확정".
    void ConfirmScans();
    // "스캔삭제" / "전체삭제".
    void DeleteScan();
    void DeleteAll();
    // Enter in the driver code: the checks, then the popup without announcement.
    void DriverEntered();

    bool StartKind() const;   // work kind "배송출발"

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *DG = nullptr;
    TqdCalEdit *FRMDAT_SA = nullptr, *TOODAT_SA = nullptr;
    TqdEdit *BACODE_SA = nullptr, *ORDCDE_SA = nullptr, *DEVNME_SA = nullptr, *BAENME_SA = nullptr;
    TqdPopEdit *DEVCDE_SA = nullptr, *BAESAB_SA = nullptr;
    QComboBox *cxComboBox1 = nullptr;
    QProgressBar *Gauge2 = nullptr;
    TRadioGroup *Radio1 = nullptr;
    QPushButton *finda = nullptr, *cxButton3 = nullptr, *cxButton1 = nullptr, *cxButton2 = nullptr,
                *cxButton4 = nullptr;
    QLabel *NumCurCount = nullptr;
    TqdGrid *grd = nullptr;

    // The status-history writer of the confirmation (tests put in one that fails).
    std::unique_ptr<StatusHistory::Writer> History;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool CheckScanRun();
    void OpenScanPopup(bool announce);
    bool ConfirmRow(int row);
    void NarrowDriverLookups();
    void UsageRow(const QString &button);
    void SetCount(int n);
    int Say(const QString &text);

    TqdAreaAttr m_saAttr, m_dgAttr;
    bool m_shown = false;
};
