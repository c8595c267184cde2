#pragma once
// The paging of the status screens' searches: the page statement kept
// without its limit, the offset of the next page, and the next-page press
// that appends one page to the grid. A page is the statement with
// "LIMIT ?, ?" bound behind its own values.
#include "platform/net/dataset.h"
#include "screens/status/boardstatement.h"

#include <functional>

class QWidget;
class TqdNumEdit;
namespace Grid {
class View;
}
namespace Net {
class TRequest;
}

namespace StatusBoard {

class Pager {
public:
    explicit Pager(int pageSize) : m_pageSize(pageSize) {}

    // Forgets the last search: no further page until the next First.
    void Reset();
    // Fetches the first page of `page` and keeps the statement once it has answered.
    Net::DataSet First(Net::TRequest *db, const Statement &page);
    // Fetches the next page into `rows` with the offset of its first row in
    // `start`; false, with nothing fetched, when no search is kept or the
    // offset has reached `total`. The offset moves only once the page has
    // come back, so a failed page is fetched again by the next call.
    bool Next(Net::TRequest *db, double total, Net::DataSet &rows, int &start);

    int PageSize() const { return m_pageSize; }
    int Offset() const { return m_offset; }

private:
    Statement m_page;
    int m_offset = 0;
    int m_pageSize;
};

// The next-page button of a screen: under a grid filter it refuses with
// "필터를 해제하고 작업해 주세요. "; on an empty grid, or with every line
// fetched, it does nothing; otherwise it fetches the next page (wait
// cursor), adds its rows to `current` and hands them to `fill` with the
// offset of their first row. A failure of the fetch or of `fill` is shown
// with ShowProgramError.
void LoadNextPage(QWidget *screen, Grid::View *grid, Pager &pager, const TqdNumEdit *total, TqdNumEdit *current,
                  const std::function<void(const Net::DataSet &rows, int start)> &fill);

} // namespace StatusBoard
