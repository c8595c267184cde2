#pragma once
// TfLI5235 "전체배송 상황조회(무형상품)-[LI5235]": the intangible-goods (travel)
// board. Lists the order lines whose consignor is a travel agency, one row
// per label with its progress text; the checked rows are what the order
// actions work on, a double click opens the order status window and
// " 파일저장" writes the grid as CSV.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"
#include "platform/net/dataset.h"
#include "screens/status/boardpaging.h"
#include "screens/status/intangibleactions.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class TqdCalEdit;
class TqdEdit;
class TqdNumEdit;
class TqdPanel;
class TqdPopEdit;
namespace Grid {
class View;
}

class TfLI5235 : public TSuperForm {
    Q_OBJECT
public:
    static constexpr int kPageSize = 3000;

    explicit TfLI5235(QWidget *owner);

    void InitForm() override;
    void DoFind() override;
    void DoNew() override {}
    void DoSave() override {}
    void DoCancel() override {}
    void DoDelete() override {}
    void DoPrint() override {}
    void DoNick1() override;

    // The search on the fields as they are (no filter check first).
    void SearchBoard();
    // Appends the next page of the last search.
    Q_INVOKABLE void LoadNextPage();
    // The index of the grid column of that name, -1 when none (the order
    // dialogs reach the board's cells by name).
    int ColumnIndexByName(const QString &name) const;

    // The popup menu's items: the selected rows, or every row passing the filter.
    void CheckSelected(bool checked);
    void CheckFiltered(bool checked);
    // The right click on a row: the closed-order refusals, the order edit
    // dialog, or the popup menu when several rows are chosen.
    void RowRightClick(const QPoint &globalPos);
    void OpenOrderStatus(int record);

    // cxButton1 / cxButton2: close the checked orders that pass the filter
    // as completed or cancelled; cxButton3: push them to the home-shopping
    // interface.
    void CloseCheckedOrders(IntangibleBoard::Closing kind);
    void PushCheckedOrders();

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *DG = nullptr;
    QComboBox *ComboBox1 = nullptr, *ADMCHH_SA = nullptr;
    TqdCalEdit *FRMDAT_SA = nullptr, *TOODAT_SA = nullptr, *GOODA1_SA = nullptr, *GOODA2_SA = nullptr;
    TqdPopEdit *DEVCDE_SA = nullptr, *PANCDE_SA = nullptr, *SHPCDE_SA = nullptr, *BIZSAB_SA = nullptr;
    TqdEdit *DEVNME_SA = nullptr, *PANNME_SA = nullptr, *SHPNME_SA = nullptr, *BIZNME_SA = nullptr,
            *MEMNME_SA = nullptr, *ORDCDE_SA = nullptr;
    QLabel *BIZSAB_LB = nullptr;
    QCheckBox *edichk = nullptr;
    TqdNumEdit *NumTotCount = nullptr, *NumCurCount = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QPushButton *finda = nullptr, *savea = nullptr, *opena = nullptr, *cxButton1 = nullptr, *cxButton2 = nullptr,
                *cxButton3 = nullptr;
    QTabWidget *pc1 = nullptr;
    QWidget *pln = nullptr;
    QMenu *PopupMenu1 = nullptr;
    Grid::View *cxGrid2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildSearchArea();
    void BindSearchArea();
    void BuildGrid();
    void LookupEntered();
    void FillRows(const Net::DataSet &rows, int first);
    void Inform(const QString &text);
    bool Ask(const QString &question, const QString &title);
    // The checked rows that pass the filter, in grid order.
    std::vector<int> CheckedRows() const;

    TqdAreaAttr m_saAttr, m_dgAttr;
    bool m_shown = false;
    bool m_ownCarriers = false;   // a "여행사/판매" company with carriers in L005
    StatusBoard::Pager m_pager{kPageSize};
    QString m_today;
};
