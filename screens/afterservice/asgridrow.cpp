// The after-service entry grids' row end.
#include "screens/afterservice/asgridrow.h"

#include "core/framework/qdgrid.h"

#include <algorithm>

namespace AsGridRow {

bool SaveCurrent(TqdGrid *grid, bool keepFocus, const std::function<void(int row, bool &cancel)> &endRow)
{
    const int row = grid->CurrentDataRow();
    // No current row counts as success, because nothing is left open.
    if (row < 1)
        return true;
    bool cancel = false;
    endRow(row, cancel);
    if (cancel)
        return false;
    // With 10 records row 4 moves to 5 and row 10 to 9; a single row stays at 1.
    const int target = row >= grid->RecordCount() ? std::max(1, row - 1) : row + 1;
    const int col = std::max(1, grid->CurrentDataCol());
    if (target <= grid->Rows()) {
        if (keepFocus)
            grid->GotoCell(col, target);
        else
            grid->setCurrentIndex(grid->model()->index(target - 1, col - 1));
    }
    return true;
}

} // namespace AsGridRow
