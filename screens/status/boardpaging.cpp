/*
 * Walks a search result one page at a time and appends each page to a grid. First stores the
 * statement and sets the offset, Next binds that offset behind the same values, and LoadNextPage
 * joins this to the screen's total, running line count and fill callback. The statement and its
 * values stay fixed until the next First or Reset.
 */
#include "screens/status/boardpaging.h"

#include "core/data/kdm.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdnumedit.h"
#include "core/lookup/editpopup.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"

#include <QApplication>

namespace StatusBoard {

void Pager::Reset()
{
    m_page = {};
    m_offset = 0;
}

Net::DataSet Pager::First(Net::TRequest *db, const Statement &page)
{
    Reset();
    Statement first = page;
    first.params << 0 << m_pageSize;
    Net::DataSet rows = db->Open(first.sql, first.params);
    // Stored only after Open has returned: if it throws, the Reset above stands and Next fetches
    // nothing.
    m_page = page;
    m_offset = m_pageSize;
    return rows;
}

bool Pager::Next(Net::TRequest *db, double total, Net::DataSet &rows, int &start)
{
    // With a page size of 100 and a total of 250, pages start at 0, 100 and 200; at 300 this
    // stops.
    if (m_page.sql.isEmpty() || m_offset >= total)
        return false;
    Statement next = m_page;
    next.params << m_offset << m_pageSize;
    rows = db->Open(next.sql, next.params);
    start = m_offset;
    m_offset += m_pageSize;
    return true;
}

void LoadNextPage(QWidget *screen, Grid::View *grid, Pager &pager, const TqdNumEdit *total, TqdNumEdit *current,
                  const std::function<void(const Net::DataSet &rows, int start)> &fill)
{
    if (grid->model()->isFiltered()) {
        ShowMsgDialog(QStringLiteral("필터를 해제하고 작업해 주세요. "), mtInformation, mbOK, screen,
                      screen->windowTitle());
        return;
    }
    if (grid->model()->recordCount() == 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        Net::DataSet rows;
        int start = 0;
        if (pager.Next(fKDM->db, total->Value(), rows, start)) {
            current->SetValue(current->Value() + rows.rowCount());
            fill(rows, start);
        }
    } catch (const std::exception &e) {
        // Restored before the message, so that the dialog does not open under the wait cursor.
        QApplication::restoreOverrideCursor();
        ShowProgramError(screen, e);
        return;
    }
    QApplication::restoreOverrideCursor();
}

} // namespace StatusBoard
