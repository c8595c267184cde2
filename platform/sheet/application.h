#pragma once
// The spreadsheet application that screens drive: it stands where the
// desktop program's automation stood. It holds open workbooks (read from
// files, read-only, or added empty), the active sheet and its selected cell,
// reads cells as their values in text form, moves as the End key does, and
// saves a workbook in the format its file name asks for. Operations that need
// a workbook throw AutomationError when none is open, as automation calls
// fail when the application has no workbook.
#include "platform/sheet/celltext.h"
#include "platform/sheet/workbook.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace Sheet {

class AutomationError : public std::runtime_error {
public:
    explicit AutomationError(const QString &what) : std::runtime_error(what.toStdString()) {}
};

// The End key's directions (the numbers the automation interface used).
enum class Direction { Left = 1, Right = 2, Up = 3, Down = 4 };

class Application {
public:
    static constexpr int kMaxColumn = 16384;
    static constexpr int kMaxRow = 1048576;

    // Opens the file read-only as a new active workbook (its format told by
    // its content) and selects A1 of its active sheet.
    void openWorkbook(const QString &path);
    // Adds an empty workbook with the sheet "Sheet1" and makes it active.
    Workbook &addWorkbook();
    bool hasWorkbook() const { return !m_books.empty(); }
    int workbookCount() const { return int(m_books.size()); }
    Workbook &activeWorkbook();
    Worksheet &activeSheet();
    // Saves the active workbook: ".xls" as BIFF8, ".csv" as text, otherwise .xlsx.
    void saveAs(const QString &path);
    void closeWorkbooks();
    void quit() { closeWorkbooks(); }

    void select(int row, int col);
    int activeRow() const;
    int activeColumn() const;
    // The cell the End key reaches from (row, col): along a block of filled
    // cells to its last one, else to the next filled cell, else to the edge.
    std::pair<int, int> end(int row, int col, Direction direction);

    QString text(int row, int col);  // the active sheet's cell as its value in text form
    int usedRowCount();              // rows of the active sheet's used range

private:
    void requireWorkbook() const;
    bool filled(int row, int col);

    std::vector<std::unique_ptr<Workbook>> m_books;
    int m_row = 1, m_col = 1;
};

}  // namespace Sheet
