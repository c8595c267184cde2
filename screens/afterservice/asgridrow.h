#pragma once
// The row end the after-service entry grids (code masters, stock entry)
// share when a row is saved from the navigator or the focus leaves the grid.
#include <functional>

class TqdGrid;

namespace AsGridRow {

// Ends the edit of the grid's current row through `endRow` (which sets
// `cancel` to keep the row open) and moves the cursor one row down, or up
// from the last row: with `keepFocus` as the user moves (the grid keeps the
// focus), else only its current cell. False when the row stays open.
bool SaveCurrent(TqdGrid *grid, bool keepFocus, const std::function<void(int row, bool &cancel)> &endRow);

} // namespace AsGridRow
