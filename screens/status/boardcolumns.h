#pragma once
// The 91 columns of the whole-delivery board's grid, in creation order. Each
// column's name is the result field it shows.
class QColor;
namespace Grid {
class View;
}

namespace StatusBoard {

// Adds every column to the grid. Columns that the in-grid edits write are
// editable and drawn on `editableBackground`.
void AddBoardColumns(Grid::View *grid, const QColor &editableBackground);

} // namespace StatusBoard
