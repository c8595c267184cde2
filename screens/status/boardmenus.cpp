#include "screens/status/boardmenus.h"

#include "core/data/kdm.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "platform/grid/view.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "screens/status/JW7117.h"
#include "screens/status/LI5135.h"

#include <QMenu>
#include <QPushButton>

namespace StatusBoard {

BoardMenus::BoardMenus(TfLI5135 *board) : QObject(board), m_board(board)
{
    RunEditDialog = [](TfJW7117 &d) { return d.exec(); };
    ShowMenu = [](QMenu &menu, const QPoint &at) { menu.popup(at); };
    PopupMenu1 = new QMenu(board);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(QStringLiteral("화물정보 수정"));
    N1->setObjectName(QStringLiteral("N1"));
    PopupMenu2 = new QMenu(board);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    MenuItem1 = PopupMenu2->addAction(QStringLiteral("공장출고일수정"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    N2 = PopupMenu2->addAction(QStringLiteral("데이터 삭제"));
    N2->setObjectName(QStringLiteral("N2"));
    connect(N1, &QAction::triggered, this, &BoardMenus::EditFocusedRow);
    connect(board->cxGrid2, &Grid::View::cellClicked, this,
            [this](int record, int, Qt::MouseButton button, const QPoint &at) {
                if (button == Qt::RightButton && record >= 0)
                    RightClick(at);
            });
}

bool BoardMenus::NotCancelled(const QString &label, const QString &refusal)
{
    const Net::DataSet jobs =
        fKDM->db->Open(QStringLiteral("SELECT ORCDA2 FROM L111_JOBS WHERE BACODE = ?"), {label});
    if (jobs.rowCount() && !jobs.text(0, 0).isEmpty()) {
        ShowMsgDialog(refusal, mtInformation, mbOK, m_board, m_board->windowTitle());
        return false;
    }
    return true;
}

void BoardMenus::RightClick(const QPoint &globalPos)
{
    Grid::View *grid = m_board->cxGrid2;
    QList<int> selected = grid->selectedRecords();
    if (selected.isEmpty() && grid->focusedRecord() >= 0)
        selected << grid->focusedRecord();
    for (int record : selected) {
        const QString status = CellText(grid, record, QStringLiteral("STATUS"));
        if (status == QStringLiteral("배송완료") || status == QStringLiteral("수동완료")) {
            ShowMsgDialog(QStringLiteral("배송완료된 데이터는 수정이 불가 합니다.. "), mtInformation, mbOK, m_board,
                          m_board->windowTitle());
            return;
        }
    }
    if (selected.size() > 1) {
        ShowMenu(*PopupMenu2, globalPos);
        return;
    }
    if (selected.isEmpty())
        return;
    try {
        grid->setFocusedRecord(selected.first());
        if (!NotCancelled(CellText(grid, selected.first(), QStringLiteral("BACODE")),
                          QStringLiteral("주문취소가 확정된 데이터는 수정이 불가합니다. ")))
            return;
        OpenEditDialog(true);
    } catch (const std::exception &e) {
        ShowProgramError(m_board, e);
    }
}

void BoardMenus::EditFocusedRow()
{
    Grid::View *grid = m_board->cxGrid2;
    if (grid->focusedRecord() < 0)
        return;
    try {
        if (!NotCancelled(CellText(grid, grid->focusedRecord(), QStringLiteral("BACODE")),
                          QStringLiteral("주문취소가 확정된 데이터는 수정이 불가합니다.. ")))
            return;
        OpenEditDialog(false);
    } catch (const std::exception &e) {
        ShowProgramError(m_board, e);
    }
}

// The delete button by the board company's right to delete (from the right
// click); from the row menu it stays as designed.
void BoardMenus::OpenEditDialog(bool deleteByRight)
{
    TfJW7117 dialog(m_board, m_board->cxGrid2, m_board->DEVCDE_SA->text().trimmed());
    dialog.resize(461, 660);
    if (deleteByRight) {
        const Net::DataSet company = fKDM->db->Open(QStringLiteral("SELECT DELUSE FROM I101 WHERE SABUNN = ?"),
                                                    {m_board->DEVCDE_SA->text().trimmed()});
        dialog.cxButton4->setVisible(company.rowCount() && company.text(0, 0) == QLatin1String("Y"));
    }
    RunEditDialog(dialog);
}

} // namespace StatusBoard
