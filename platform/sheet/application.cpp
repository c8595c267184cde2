/*
 * Models a spreadsheet program driven from code: a list of open workbooks, the last of which is
 * the active one, and a single selected cell. Opening or adding a workbook makes it active and
 * puts the selection back to row 1, column 1. Work on cells or the selection needs an open
 * workbook, and failures are thrown as AutomationError.
 */
#include "platform/sheet/application.h"

#include "platform/sheet/reader.h"
#include "platform/sheet/writer.h"

namespace Sheet {

void Application::requireWorkbook() const
{
    if (m_books.empty())
        throw AutomationError(QStringLiteral("no workbook is open"));
}

// The list and the selection change only after a successful read, so a failed one leaves the
// earlier workbook active.
void Application::openWorkbook(const QString &path)
{
    QString error;
    auto book = readWorkbook(path, &error);
    if (!book)
        throw AutomationError(error);
    m_books.push_back(std::make_unique<Workbook>(std::move(*book)));
    m_row = m_col = 1;
}

Workbook &Application::addWorkbook()
{
    auto book = std::make_unique<Workbook>();
    book->addSheet(QStringLiteral("Sheet1"));
    m_books.push_back(std::move(book));
    m_row = m_col = 1;
    // The workbook lives on the heap, so this reference survives later additions to the list, but
    // not closeWorkbooks().
    return *m_books.back();
}

Workbook &Application::activeWorkbook()
{
    requireWorkbook();
    return *m_books.back();
}

Worksheet &Application::activeSheet()
{
    Worksheet *sheet = activeWorkbook().activeSheet();
    if (!sheet)
        throw AutomationError(QStringLiteral("the workbook has no sheet"));
    return *sheet;
}

void Application::saveAs(const QString &path)
{
    QString error;
    if (!writeWorkbook(activeWorkbook(), path, formatForFileName(path), &error))
        throw AutomationError(error);
}

// Closes all workbooks without saving them.
void Application::closeWorkbooks()
{
    m_books.clear();
    m_row = m_col = 1;
}

void Application::select(int row, int col)
{
    requireWorkbook();
    // Checked before anything is assigned, so a refused cell leaves the old selection in place.
    if (row < 1 || col < 1 || row > kMaxRow || col > kMaxColumn)
        throw AutomationError(QStringLiteral("no cell at row %1, column %2").arg(row).arg(col));
    m_row = row;
    m_col = col;
}

int Application::activeRow() const
{
    requireWorkbook();
    return m_row;
}

int Application::activeColumn() const
{
    requireWorkbook();
    return m_col;
}

bool Application::filled(int row, int col)
{
    return activeSheet().cell(row, col).kind != CellKind::Empty;
}

// Moves as Ctrl with an arrow key does. With rows 1 to 3 and 7 filled in a column and nothing
// below, going down from 1 gives 3, from 3 gives 7, and from 7 gives the last row of the sheet.
std::pair<int, int> Application::end(int row, int col, Direction direction)
{
    requireWorkbook();
    int dr = 0, dc = 0, limit = 0;
    Worksheet &sheet = activeSheet();
    const Range used = sheet.usedRange();
    switch (direction) {
    case Direction::Left: dc = -1; limit = 1; break;
    case Direction::Right: dc = 1; limit = kMaxColumn; break;
    case Direction::Up: dr = -1; limit = 1; break;
    case Direction::Down: dr = 1; limit = kMaxRow; break;
    }
    const auto atLimit = [&](int r, int c) { return dr ? r == limit : c == limit; };
    // Beyond the used range nothing is filled: jump to the edge at once.
    const auto beyond = [&](int r, int c) {
        return used.isEmpty() || (dr > 0 && r >= used.lastRow) || (dc > 0 && c >= used.lastCol);
    };
    int r = row, c = col;
    // Also keeps the look at the neighbour below from leaving the sheet.
    if (atLimit(r, c))
        return {r, c};
    // Inside a filled block the walk stops at its last filled cell.
    if (filled(r, c) && filled(r + dr, c + dc)) {
        while (!atLimit(r, c) && filled(r + dr, c + dc)) {
            r += dr;
            c += dc;
        }
        return {r, c};
    }
    // Steps before it tests, so a filled starting cell is not its own answer. Going left or up, it
    // ends at the first column or row even when that cell is empty.
    do {
        if (beyond(r, c))
            return dr ? std::pair{limit, c} : std::pair{r, limit};
        r += dr;
        c += dc;
    } while (!atLimit(r, c) && !filled(r, c));
    return {r, c};
}

QString Application::text(int row, int col)
{
    Workbook &book = activeWorkbook();
    return cellText(book, activeSheet(), row, col, TextRule::Value);
}

int Application::usedRowCount()
{
    return activeSheet().usedRowCount();
}

}  // namespace Sheet
