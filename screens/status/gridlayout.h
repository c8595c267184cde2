#pragma once
// The column layout of a status screen's grid, kept in the settings key
// TalvorinInfo: the order ("name:index,...") and the widths ("name:width,...")
// written at each move and resize, restored at show.
class QString;
namespace Grid {
class View;
}

namespace StatusBoard {

// Writes the order under `orderKey` at each column move and the widths under
// `sizeKey` at each resize.
void KeepColumnLayout(Grid::View *grid, const QString &orderKey, const QString &sizeKey);
// Restores both with the grid's restoreLayout (entries of unknown columns and
// entries whose number is no integer are passed over).
void RestoreColumnLayout(Grid::View *grid, const QString &orderKey, const QString &sizeKey);

} // namespace StatusBoard
