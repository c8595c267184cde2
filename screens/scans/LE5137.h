#pragma once
// TfLE5137 "해외입고스캔등록-[LE5137]": the overseas-intake orders (L111 with
// PIKCHK "4") received in a period, with their scan record (L135: the scan
// date and product kind); scanned orders are painted yellow. The spare
// navigator button "등 록" opens the scan dialog TfLE5114W on an emptied
// grid, a double click opens it on the row; Delete (F5) removes a scan record.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

class QCheckBox;
class QLabel;
class TqdCalEdit;
class TqdEdit;
class TqdGrid;
class TqdPanel;
class TqdPopEdit;

class TfLE5137 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfLE5137(QWidget *owner);

    void InitForm() override;
    void DoFind() override { Search(); }
    void DoDelete() override { DeleteScan(); }
    void DoCancel() override;
    void DoNick1() override { OpenScanDialog(-1); }

    void Search();
    void DeleteScan();
    // The scan dialog, on the grid row `row` (0-based) or empty (-1).
    void OpenScanDialog(int row);

    // The most rows one search lists.
    static constexpr int kMaxRows = 5000;

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *DG = nullptr;
    TqdCalEdit *ADDDAT_SA = nullptr, *ADDDA1_SA = nullptr;
    TqdPopEdit *PUMGBN_SA = nullptr;
    TqdEdit *PUMNME_SA = nullptr, *DUNCDE_SA = nullptr;
    QCheckBox *cxBox1 = nullptr;
    QLabel *NumTotCount = nullptr, *NumCurCount = nullptr;
    TqdGrid *grd = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    TqdAreaAttr m_saAttr, m_dgAttr;
    bool m_shown = false;
};
