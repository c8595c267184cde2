#include "core/framework/qdexcel.h"

#include "platform/sheet/application.h"

TqdExcel::TqdExcel(QObject *parent) : QObject(parent) {}

bool TqdExcel::SelectCell(Sheet::Application *app, int row, int col)
{
    try {
        if (!app)
            return false;
        app->select(row, col);
        return true;
    } catch (const Sheet::AutomationError &) {
        return false;
    }
}

int TqdExcel::GoToFirstRow(Sheet::Application *app)
{
    try {
        if (app) {
            const int col = app->activeColumn();
            const auto [row, c] = app->end(app->activeRow(), col, Sheet::Direction::Up);
            app->select(row, c);
            app->select(1, col);
        }
    } catch (const Sheet::AutomationError &) {
    }
    return 1;
}

int TqdExcel::GetFirstDataColumn(Sheet::Application *app)
{
    try {
        if (!app)
            return 1;
        const int row = app->activeRow(), col = app->activeColumn();
        const auto [r, first] = app->end(row, col, Sheet::Direction::Left);
        app->select(r, first);
        app->select(row, col);
        return first;
    } catch (const Sheet::AutomationError &) {
        return 1;
    }
}

int TqdExcel::GetLastDataColumn(Sheet::Application *app)
{
    try {
        if (!app)
            return 1;
        const int row = GoToFirstRow(app);
        const int first = GetFirstDataColumn(app);
        app->select(row, first);
        int last = 0, empty = 0;
        for (int col = first; col <= kLastScannedColumn; ++col) {
            app->select(row, col);  // the selection follows the scan, as on screen
            if (empty == kEmptyRun)
                break;
            if (app->text(row, col).trimmed().isEmpty()) {
                ++empty;
            } else {
                last = col;
                empty = 0;
            }
        }
        return last;
    } catch (const Sheet::AutomationError &) {
        return 1;
    }
}

int TqdExcel::GetUsedRowCount(Sheet::Application *app)
{
    try {
        return app ? app->usedRowCount() : 0;
    } catch (const Sheet::AutomationError &) {
        return 0;
    }
}
