/*
 * Keeps each sheet as a vector of rows, a row being as long as its furthest written cell, with the
 * texts in a table per sheet that cells refer to by index. The cell setters go through slot(),
 * which grows the grid and drops the cached used range; cell() reads without growing and answers a
 * shared empty cell outside the grid. The workbook holds its sheets by pointer, so a reference
 * from addSheet() stays good when more sheets follow.
 */
#include "platform/sheet/workbook.h"

#include <algorithm>

namespace Sheet {

namespace {
const Cell kEmptyCell{};
}

const Cell &Worksheet::cell(int row, int col) const
{
    if (row < 1 || col < 1 || row > int(m_rows.size()))
        return kEmptyCell;
    const auto &r = m_rows[row - 1];
    return col > int(r.size()) ? kEmptyCell : r[col - 1];
}

QString Worksheet::text(int row, int col) const
{
    const Cell &c = cell(row, col);
    return c.kind == CellKind::Text ? m_strings.at(c.text) : QString();
}

// The reference is good until the grid grows again, so the setters assign through it at once.
Cell &Worksheet::slot(int row, int col)
{
    Q_ASSERT(row >= 1 && col >= 1);
    m_used.reset();
    if (row > int(m_rows.size()))
        m_rows.resize(row);
    // Taken after the resize above, which may move all rows.
    auto &r = m_rows[row - 1];
    // Rows of a sheet are mostly alike: a new row takes the room of the one
    // above at once instead of growing cell by cell.
    if (r.empty() && row > 1)
        r.reserve(std::max(size_t(col), m_rows[row - 2].size()));
    if (col > int(r.size()))
        r.resize(col);
    return r[col - 1];
}

// Equal texts are not shared, and a text that is overwritten keeps its entry, so indexes handed
// out earlier stay good.
std::uint32_t Worksheet::addString(const QString &text)
{
    m_strings.push_back(text);
    return std::uint32_t(m_strings.size() - 1);
}

// Entry n of the table becomes base + n: with 3 strings already here, its entry 0 is string 3.
std::uint32_t Worksheet::appendStrings(const std::vector<QString> &table)
{
    const auto base = std::uint32_t(m_strings.size());
    m_strings.insert(m_strings.end(), table.begin(), table.end());
    return base;
}

void Worksheet::setText(int row, int col, const QString &text, int style)
{
    Cell &c = slot(row, col);
    c = Cell{CellKind::Text, false, false, std::uint16_t(style), addString(text), 0};
}

void Worksheet::setNumber(int row, int col, double value, int style, bool date)
{
    slot(row, col) = Cell{CellKind::Number, date, false, std::uint16_t(style), 0, value};
}

void Worksheet::setBoolean(int row, int col, bool value, int style)
{
    slot(row, col) = Cell{CellKind::Boolean, false, false, std::uint16_t(style), 0, value ? 1.0 : 0.0};
}

void Worksheet::setError(int row, int col, int code, int style)
{
    slot(row, col) = Cell{CellKind::Error, false, false, std::uint16_t(style), 0, double(code)};
}

void Worksheet::setBlank(int row, int col, int style)
{
    slot(row, col) = Cell{CellKind::Empty, false, false, std::uint16_t(style), 0, 0};
}

// Stored as given: the index in a Text cell has to come from this sheet's own string table, or
// text() will find the wrong string or throw.
void Worksheet::setCell(int row, int col, const Cell &cell)
{
    slot(row, col) = cell;
}

Range Worksheet::usedRange() const
{
    // A cell counts when it holds a value or a format of its own; the gaps a
    // row is padded with hold neither.
    if (m_used)
        return *m_used;
    const auto used = [](const Cell &c) { return c.kind != CellKind::Empty || c.style != 0 || c.formatted; };
    Range r;
    for (int i = 0; i < int(m_rows.size()); ++i) {
        const auto &cells = m_rows[i];
        const auto first = std::find_if(cells.begin(), cells.end(), used);
        if (first == cells.end())
            continue;
        // Searching backwards makes the distance to rend() the 1-based column: with cells 2 and 4
        // used in a row of 5, first gives 2 and rend() - last gives 4.
        const auto last = std::find_if(cells.rbegin(), cells.rend(), used);
        const int firstCol = int(first - cells.begin()) + 1;
        const int lastCol = int(cells.rend() - last);
        // The first used row sets firstCol outright, since the minimum with the initial 0 would
        // stay 0.
        if (r.firstRow == 0) {
            r.firstRow = i + 1;
            r.firstCol = firstCol;
        }
        r.lastRow = i + 1;
        r.firstCol = std::min(r.firstCol, firstCol);
        r.lastCol = std::max(r.lastCol, lastCol);
    }
    // The empty range of an unused sheet is cached as well; the next change through slot() drops
    // it.
    m_used = r;
    return r;
}

int Worksheet::usedRowCount() const
{
    const Range r = usedRange();
    return r.isEmpty() ? 0 : r.lastRow - r.firstRow + 1;
}

int Worksheet::lastColumn() const
{
    return usedRange().lastCol;
}

// The stored length, which includes padding and formatted blanks; 0 for a row outside the grid.
int Worksheet::rowLength(int row) const
{
    return row < 1 || row > int(m_rows.size()) ? 0 : int(m_rows[row - 1].size());
}

void Worksheet::setColumnWidth(int firstCol, int lastCol, double width, int style)
{
    m_columns.push_back({firstCol, lastCol, width, style});
}

// Searched from the end, so the latest setting wins where column ranges overlap.
int Worksheet::columnStyle(int col) const
{
    for (auto it = m_columns.rbegin(); it != m_columns.rend(); ++it)
        if (col >= it->firstCol && col <= it->lastCol)
            return it->style;
    return 0;
}

void Worksheet::setRowHeight(int row, double points)
{
    m_rowHeights.emplace_back(row, points);
}

void Worksheet::merge(const Range &range)
{
    m_merges.push_back(range);
}

Workbook::Workbook()
{
    // Index 0 has to be the default style, because a new Cell refers to it.
    m_styles.push_back(Style{});
}

Worksheet &Workbook::addSheet(const QString &name)
{
    m_sheets.push_back(std::make_unique<Worksheet>(name));
    return *m_sheets.back();
}

Worksheet *Workbook::activeSheet()
{
    // setActiveSheet() takes any index, so the range is checked here.
    const int i = activeSheetIndex();
    return i >= 0 && i < sheetCount() ? m_sheets[i].get() : nullptr;
}

const Worksheet *Workbook::activeSheet() const
{
    const int i = activeSheetIndex();
    return i >= 0 && i < sheetCount() ? m_sheets[i].get() : nullptr;
}

int Workbook::addStyle(const Style &style)
{
    const auto it = std::find(m_styles.begin(), m_styles.end(), style);
    if (it != m_styles.end())
        return int(it - m_styles.begin());
    m_styles.push_back(style);
    return int(m_styles.size() - 1);
}

}  // namespace Sheet
