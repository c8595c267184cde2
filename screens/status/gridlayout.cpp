/*
 * Saves a grid's column order and widths to the settings as they change and reads them back; both
 * functions must be given the same two keys.
 */
#include "screens/status/gridlayout.h"

#include "platform/grid/view.h"
#include "platform/settings/store.h"

namespace StatusBoard {

void KeepColumnLayout(Grid::View *grid, const QString &orderKey, const QString &sizeKey)
{
    // The keys are captured by value because the lambda outlives this call; the grid as context
    // object ends the connection when it is destroyed.
    QObject::connect(grid, &Grid::View::columnMoved, grid, [grid, orderKey] {
        Settings::Store(Settings::Key::TalvorinInfo).setValue(orderKey, grid->columnOrderText());
    });
    QObject::connect(grid, &Grid::View::columnResized, grid, [grid, sizeKey] {
        Settings::Store(Settings::Key::TalvorinInfo).setValue(sizeKey, grid->columnSizeText());
    });
}

void RestoreColumnLayout(Grid::View *grid, const QString &orderKey, const QString &sizeKey)
{
    Settings::Store store(Settings::Key::TalvorinInfo);
    grid->restoreLayout(store.text(orderKey), store.text(sizeKey));
}

} // namespace StatusBoard
