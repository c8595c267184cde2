/*
 * Serves the two kinds of lookup cell in a grid, one with the lookup window and one with the
 * calendar. Both read the current cell, leave the grid unwritten and answer through reference
 * parameters, with true only after a choice.
 */
#include "core/lookup/gridpopup.h"

#include "core/dialogs/msgdialog.h"
#include "core/framework/popcalendar.h"
#include "core/framework/qdgrid.h"
#include "core/lookup/popdefault.h"

#include <QApplication>
#include <memory>

bool GridPopup(Net::TRequest *connection, const TLookupSql &statement, TqdGrid *grid, const QString &tableCode,
               QString &name, QString &code)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool waiting = true;
    // Called before the window shows and again from the catch block; the flag keeps a failure
    // after the first call from restoring the cursor twice.
    auto restore = [&waiting] {
        if (waiting)
            QApplication::restoreOverrideCursor();
        waiting = false;
    };
    try {
        auto popup = std::make_unique<TfPopDefault>(grid);
        popup->SetTableCode(tableCode);
        // The window starts searching by name: the name is in the next column.
        popup->SetSearchText(grid->CellText(grid->CurrentDataCol() + 1, grid->CurrentDataRow()));
        popup->SetConnection(connection);
        popup->OpenQuery(statement);
        restore();
        if (popup->ShowModal() != mrOk)
            return false;
        if (popup->IsEmpty()) {
            name.clear();
        } else {
            code = popup->CurrentCode();
            name = popup->CurrentName();
        }
        return true;
    } catch (const std::exception &) {
        restore();
        ShowMsgDialog(QStringLiteral("Popup시 에러입니다."), mtError, mbOK, grid->window(),
                      QStringLiteral("Popup조회Error"));
        return false;
    }
}

bool GridCalendarPopup(TqdGrid *grid, QString &date)
{
    const int col = grid->CurrentDataCol(), row = grid->CurrentDataRow();
    // Data columns and rows count from 1 but Buffer from 0, column first: column 3, row 2 reads
    // entry 2, then 1.
    const QString value = grid->Buffer.value(col - 1).value(row - 1).toString();
    const QRect cell = grid->visualRect(grid->currentIndex());
    // visualRect answers in viewport coordinates, so the corner is mapped to the screen; the size
    // stays the same.
    const QRect onScreen(grid->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    const auto picked = TfPopCalendar::PickForCell(grid, onScreen, value);
    if (!picked)
        return false;
    // Length alone decides the form: with 10 characters in the cell, 20240315 becomes 2024-03-15,
    // while an empty cell gets 20240315.
    date = value.size() == 10 ? picked->left(4) + QLatin1Char('-') + picked->mid(4, 2) + QLatin1Char('-') + picked->mid(6, 2)
                              : *picked;
    return true;
}
