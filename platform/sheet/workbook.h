#pragma once
// A workbook in memory: what the readers produce and the writers consume.
// Rows and columns are 1-based, as the sheets' users count them ("row 3,
// column B" is row 3, column 2).
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Sheet {

enum class CellKind : std::uint8_t { Empty, Text, Number, Boolean, Error };

// One cell. Texts live in the sheet's string table; a number carries the
// fact that its format shows it as a date.
struct Cell {
    CellKind kind = CellKind::Empty;
    bool date = false;          // a number whose number format is a date or time
    bool formatted = false;     // read from a file with a format of its own
    std::uint16_t style = 0;    // index into Workbook::styles() (0 = default)
    std::uint32_t text = 0;     // Text: index into the sheet's string table
    double number = 0;          // Number; Boolean 0/1; Error the error code
};

enum class HAlign : std::uint8_t { General, Left, Center, Right };

// Formatting a writer applies; readers keep only the date flag of a cell.
struct Style {
    QString fontName;           // empty: the writer's default font
    double fontSize = 0;        // points; 0: default
    bool bold = false;
    std::int64_t fontColor = -1;  // 0xRRGGBB, -1 none
    std::int64_t fill = -1;       // 0xRRGGBB, -1 none
    bool border = false;          // a thin border on every side
    HAlign align = HAlign::General;
    bool wrap = false;
    QString numberFormat;       // "@", "#,##0", "yyyy-mm-dd" ... empty: General
    bool operator==(const Style &) const = default;
};

struct Range {
    int firstRow = 0, firstCol = 0, lastRow = 0, lastCol = 0;
    bool isEmpty() const { return firstRow == 0; }
};

class Worksheet {
public:
    explicit Worksheet(QString name) : m_name(std::move(name)) {}

    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    const Cell &cell(int row, int col) const;
    QString text(int row, int col) const;   // the raw text of a Text cell, else ""

    void setText(int row, int col, const QString &text, int style = 0);
    void setNumber(int row, int col, double value, int style = 0, bool date = false);
    void setBoolean(int row, int col, bool value, int style = 0);
    void setError(int row, int col, int code, int style = 0);
    void setBlank(int row, int col, int style);  // formatted, no value
    void setCell(int row, int col, const Cell &cell);
    std::uint32_t addString(const QString &text);
    // Appends a whole string table (a reader's shared strings); answers the
    // index of its first entry.
    std::uint32_t appendStrings(const std::vector<QString> &table);
    const QString &string(std::uint32_t index) const { return m_strings.at(index); }

    // The cells a file holds (values and formatted blanks): first and last
    // used row and column; empty when the sheet holds none.
    Range usedRange() const;
    // Rows of the used range, counted from its first row (0 for an empty sheet).
    int usedRowCount() const;
    // The number of the last used row (0 for an empty sheet): rows 1 to
    // lastRow() cover every used row.
    int lastRow() const { return usedRange().lastRow; }
    // The number of the last column used in any row.
    int lastColumn() const;
    int rowLength(int row) const;

    // Width in characters of the default font; 0 keeps the default width
    // (only the columns' style is set). A column's style also formats the
    // cells written into it without a style of their own.
    void setColumnWidth(int firstCol, int lastCol, double width, int style = 0);
    int columnStyle(int col) const;
    void setRowHeight(int row, double points);
    void merge(const Range &range);

    struct ColumnSpec { int firstCol, lastCol; double width; int style; };
    const std::vector<ColumnSpec> &columns() const { return m_columns; }
    const std::vector<std::pair<int, double>> &rowHeights() const { return m_rowHeights; }
    const std::vector<Range> &merges() const { return m_merges; }

private:
    Cell &slot(int row, int col);

    QString m_name;
    std::vector<QString> m_strings;
    std::vector<std::vector<Cell>> m_rows;  // m_rows[row - 1][col - 1]
    mutable std::optional<Range> m_used;    // dropped by every change of a cell
    std::vector<ColumnSpec> m_columns;
    std::vector<std::pair<int, double>> m_rowHeights;
    std::vector<Range> m_merges;
};

class Workbook {
public:
    Workbook();

    Worksheet &addSheet(const QString &name);
    int sheetCount() const { return int(m_sheets.size()); }
    Worksheet &sheet(int index) { return *m_sheets.at(index); }
    const Worksheet &sheet(int index) const { return *m_sheets.at(index); }

    // The sheet that is shown when the file opens (0-based); -1 without sheets.
    int activeSheetIndex() const { return m_sheets.empty() ? -1 : m_active; }
    void setActiveSheet(int index) { m_active = index; }
    Worksheet *activeSheet();
    const Worksheet *activeSheet() const;

    // Dates count from 1904-01-01 instead of 1900 (old Macintosh workbooks).
    bool date1904() const { return m_date1904; }
    void setDate1904(bool on) { m_date1904 = on; }

    int addStyle(const Style &style);  // finds an equal style or adds one
    const std::vector<Style> &styles() const { return m_styles; }

private:
    std::vector<std::unique_ptr<Worksheet>> m_sheets;
    std::vector<Style> m_styles;
    int m_active = 0;
    bool m_date1904 = false;
};

}  // namespace Sheet
