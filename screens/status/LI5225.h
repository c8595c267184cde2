#pragma once
// TfLI5225 "무형상품 상담내역조회-[LI5225]": the consultation history of the
// intangible (travel) orders of L223, one row per order with its lines as
// the detail level; a right click opens the line answer dialog TfJW7237.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"
#include "platform/net/dataset.h"
#include "screens/status/boardpaging.h"

class QComboBox;
class QPushButton;
class QToolButton;
class TqdCalEdit;
class TqdEdit;
class TqdNumEdit;
class TqdPanel;
class TqdPopEdit;
namespace Grid {
class Model;
class View;
}

class TfLI5225 : public TSuperForm {
    Q_OBJECT
public:
    static constexpr int kPageSize = 3000;

    explicit TfLI5225(QWidget *owner);

    void InitForm() override;
    void DoFind() override;
    void DoNick1() override;
    void LoadNextPage();
    // The answer dialog on the focused row (shown modally).
    void OpenAnswerDialog();

    // "결재대기" for "300", "결재전취소" for "400", else "미확인".
    static QString ApprovalText(const QString &status);
    // "YYYYMMDD HHMM" as "YYYY-MM-DD HH:MM"; empty when it holds no valid date.
    static QString DateTimeText(const QString &stored);

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *DG = nullptr;
    TqdCalEdit *FRMDAT_SA = nullptr, *TOODAT_SA = nullptr;
    TqdPopEdit *DEVCDE_SA = nullptr;
    TqdEdit *DEVNME_SA = nullptr, *MEMNME_SA = nullptr, *ORDCDE_SA = nullptr;
    QComboBox *ComboBox1 = nullptr;
    TqdNumEdit *NumTotCount = nullptr, *NumCurCount = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QPushButton *finda = nullptr, *savea = nullptr, *opena = nullptr;
    QWidget *pln = nullptr;
    Grid::View *cxGrid2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildForm();
    void BuildGrid();
    void FillDetail(int record, Grid::Model *detail);
    void FillRows(const Net::DataSet &rows, int first);
    void Inform(const QString &text);

    TqdAreaAttr m_saAttr, m_dgAttr;
    bool m_shown = false;
    bool m_ownCarriers = false;
    StatusBoard::Pager m_pager{kPageSize};
};
