/*
 * Runs the board's right click, its menus and its forced-delete button. A right click opens the
 * edit dialog for one record or shows a menu for several, and the menu actions lead to the edit,
 * date and delete methods. Deleting takes two paths, one that checks each row and one that hands
 * over the whole selection, and both end in RemoveRecords, which brings the grid and the two
 * counters into line. Rows to delete are passed on by their BACODE label, since record numbers
 * shift once a record is removed.
 */
#include "screens/status/boardmenus.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/framework/qdnumedit.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "platform/grid/view.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "screens/status/JW7117.h"
#include "screens/status/JW7227.h"
#include "screens/status/LI5135.h"
#include "screens/status/boarddelete.h"

#include <QApplication>

#include <QMenu>
#include <QPushButton>

namespace StatusBoard {

BoardMenus::BoardMenus(TfLI5135 *board) : QObject(board), m_board(board)
{
    // Set before the signals are connected, so a click finds something to call. The dialogs handed
    // over are local objects of the calling methods, so a replacement must not return while its
    // dialog is still in use.
    RunEditDialog = [](TfJW7117 &d) { return d.exec(); };
    ShowMenu = [](QMenu &menu, const QPoint &at) { menu.popup(at); };
    RunDateDialog = [](TfJW7227 &d) { return d.exec(); };
    PopupMenu1 = new QMenu(board);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(QStringLiteral("화물정보 수정"));
    N1->setObjectName(QStringLiteral("N1"));
    N3 = PopupMenu1->addAction(QStringLiteral("데이터삭제"));
    N3->setObjectName(QStringLiteral("N3"));
    PopupMenu2 = new QMenu(board);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    MenuItem1 = PopupMenu2->addAction(QStringLiteral("공장출고일수정"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    N2 = PopupMenu2->addAction(QStringLiteral("데이터 삭제"));
    N2->setObjectName(QStringLiteral("N2"));
    connect(N1, &QAction::triggered, this, &BoardMenus::EditFocusedRow);
    connect(N2, &QAction::triggered, this, &BoardMenus::DeleteSelectedRows);
    connect(MenuItem1, &QAction::triggered, this, &BoardMenus::FactoryDateClick);
    connect(N3, &QAction::triggered, this, &BoardMenus::DeleteSelectedRows);
    connect(board->Button1, &QPushButton::clicked, this, &BoardMenus::ForceDelete);
    connect(board->cxGrid2, &Grid::View::cellClicked, this,
            [this](int record, int, Qt::MouseButton button, const QPoint &at) {
                if (button == Qt::RightButton && record >= 0)
                    RightClick(at);
            });
}

bool BoardMenus::NotCancelled(const QString &label, const QString &refusal)
{
    // A label without a row in L111_JOBS counts as not cancelled. Both callers keep this call
    // inside their try, so an exception from the query ends up in ShowProgramError.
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
    // One finished record refuses the click for the whole selection: with three selected and one
    // of them "수동완료", neither menu nor dialog appears. The test stands before the count so that it
    // covers both cases.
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
        // The selected record need not be the focused one, and the dialog is handed the grid
        // without a record number, so the focus is moved first.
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
        // A company without a row in I101 gets no button; the row count is tested first so that no
        // text is read from an empty result.
        dialog.cxButton4->setVisible(company.rowCount() && company.text(0, 0) == QLatin1String("Y"));
    }
    // Gives the dialog a way to take lines off the board by label. The callback refers to this
    // object and goes away with the dialog when the method ends.
    dialog.LinesDeleted = [this](const QStringList &labels) { RemoveRecords(labels); };
    RunEditDialog(dialog);
}

void BoardMenus::FactoryDateClick()
{
    TfJW7227 dialog(m_board, m_board->cxGrid2);
    RunDateDialog(dialog);
}

void BoardMenus::Inform(const QString &text)
{
    ShowMsgDialog(text, mtInformation, mbOK, m_board, m_board->windowTitle());
}

bool BoardMenus::Ask(const QString &text)
{
    return ShowMsgDialog(text, mtConfirmation, mbYes | mbNo, m_board, QStringLiteral("삭제")) == mrYes;
}

int BoardMenus::FindRowByLabel(const QString &label) const
{
    const Grid::Model *m = m_board->cxGrid2->model();
    const int c = m->ColIndexByName(u"BACODE");
    for (int r = 0; r < m->recordCount(); ++r)
        if (m->text(r, c) == label)
            return r;
    return -1;
}

int BoardMenus::RemoveRecords(const QStringList &labels)
{
    Grid::Model *m = m_board->cxGrid2->model();
    int removed = 0;
    m->beginUpdate();
    // Each label is looked up afresh because a removal shifts the records below it. Labels not in
    // the grid are skipped and only real removals count: for the labels A, B, A, with A and B in
    // the grid once each, 2 records go and a counter of 50 becomes 48.
    for (const QString &label : labels)
        if (const int r = FindRowByLabel(label); r >= 0) {
            m->removeRecord(r);
            ++removed;
        }
    m->endUpdate();
    for (TqdNumEdit *counter : {m_board->NumTotCount, m_board->NumCurCount})
        counter->SetValue(counter->Value() - removed);
    return removed;
}

void BoardMenus::DeleteSelectedRows()
{
    Grid::View *grid = m_board->cxGrid2;
    const QString company = m_board->DEVCDE_SA->text().trimmed();
    QString now;
    try {
        // The right is tested before the question, and both before the log entry, so a declined
        // deletion isn't logged here. The time is read once, so every line of this run is deleted
        // with the same one.
        if (!DeleteAllowed(m_board, company) || !Ask(DeleteQuestion()))
            return;
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, QStringLiteral("관리자삭제"));
        now = DeletionTime();
    } catch (const std::exception &e) {
        ShowProgramError(m_board, e);
        return;
    }
    QStringList labels;
    // Label and status are captured together before the first deletion; the tab lets the loop
    // below take them apart.
    for (int record : grid->selectedRecords())
        labels << CellText(grid, record, QStringLiteral("BACODE")) + QLatin1Char('\t') +
                      CellText(grid, record, QStringLiteral("STATUS"));
    QStringList deleted;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const QString &entry : labels) {
        const QString label = entry.section(QLatin1Char('\t'), 0, 0);
        try {
            // Rows in another status are passed over without a message, and CanDeleteRow isn't
            // asked about them.
            if (entry.section(QLatin1Char('\t'), 1) != QStringLiteral("주문접수") || !CanDeleteRow(label, company))
                continue;
            // One selected row can bring back the labels of several lines, so the result is
            // gathered instead of the row's own label.
            deleted += DeleteOrderLines(label, company, now);
        } catch (const std::exception &) {
            // what was committed before leaves the grid first
            RemoveRecords(deleted);
            QApplication::restoreOverrideCursor();
            Inform(QStringLiteral("작업도중 에러가 발생하였습니다. "));
            return;
        }
    }
    RemoveRecords(deleted);
    QApplication::restoreOverrideCursor();
}

void BoardMenus::ForceDelete()
{
    // Logged before the right is tested, so refused and declined tries leave an entry too.
    fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, QStringLiteral("관리자강제삭제"));
    Grid::View *grid = m_board->cxGrid2;
    QString now;
    try {
        if (!MayForceDelete()) {
            Inform(QStringLiteral("삭제 권한이 없습니다. "));
            return;
        }
        if (!Ask(QStringLiteral(" SHIFT + 마우스클릭 하여 범위를 지정해 주세요.   \r 삭제 후 복구가 불가 합니다.  자료를 삭제 하시겠습니까?")))
            return;
        now = DeletionTime();
    } catch (const std::exception &e) {
        ShowProgramError(m_board, e);
        return;
    }
    QStringList labels;
    for (int record : grid->selectedRecords())
        labels << CellText(grid, record, QStringLiteral("BACODE"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // Unlike DeleteSelectedRows, this method doesn't look at each row's status. If the call
        // throws, RemoveRecords isn't reached, so the grid and the counters stay as they were.
        ForceDeleteLines(labels, now);
    } catch (const std::exception &) {
        QApplication::restoreOverrideCursor();
        Inform(QStringLiteral("작업도중 에러가 발생하였습니다. "));
        return;
    }
    RemoveRecords(labels);
    QApplication::restoreOverrideCursor();
    Inform(QStringLiteral("삭제 되었습니다. "));
}

} // namespace StatusBoard
