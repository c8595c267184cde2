/*
 * Moves rows between field-name maps and the grid's column-ordered buffer. Column attributes and
 * selected rows count from 1, buffer columns and records from 0, hence the shifts by one
 * throughout. The first column holds the running number, so code that adds or removes rows must
 * keep it equal to the row index plus one.
 */
#include "screens/scans/scangrid.h"

#include "core/framework/qdgrid.h"

#include <QMenu>

namespace ScanGrid {

namespace {

void Renumber(TqdGrid *grid)
{
    for (int r = 0; r < grid->RecordCount(); ++r)
        grid->Buffer[0][r] = r + 1;
}

} // namespace

int Append(TqdGrid *grid, const QVariantMap &values)
{
    const int row = grid->RecordCount();
    // An empty grid still holds one blank buffer row, which the first record fills; only later
    // records need a new one. With three records the new row is index 3 and gets number 4.
    if (row > 0)
        grid->AppendBufferRow();
    for (int c = 0; c < grid->Cols(); ++c) {
        const TqdGridColAttr *col = grid->GetColAttr(c + 1);
        // A field missing from the map becomes 0 in a number column and an empty text elsewhere;
        // map keys that match no column are ignored.
        grid->Buffer[c][row] = values.value(col->FieldName, col->DataType == dttNumber ? QVariant(0) : QVariant(QString()));
    }
    // Set after the loop, which would otherwise leave the default or a passed value in the number
    // column.
    grid->Buffer[0][row] = row + 1;
    grid->ShowAppended();
    grid->scrollTo(grid->model()->index(row, 0));
    return row;
}

void Fill(TqdGrid *grid, const QList<QVariantMap> &rows)
{
    grid->DeleteAllRows();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        // DeleteAllRows leaves the blank row that record 0 takes, so adding one for it too would
        // leave an empty line.
        if (r > 0)
            grid->AppendBufferRow();
        for (int c = 0; c < grid->Cols(); ++c) {
            const TqdGridColAttr *col = grid->GetColAttr(c + 1);
            grid->Buffer[c][r] =
                rows[r].value(col->FieldName, col->DataType == dttNumber ? QVariant(0) : QVariant(QString()));
        }
        grid->Buffer[0][r] = int(r + 1);
    }
    // Nothing was filled in, and the grid has already been emptied above.
    if (rows.isEmpty())
        return;
    grid->ShowBuffer();
}

void CheckSelected(TqdGrid *grid, bool on)
{
    const int c = grid->ColIndexByName(QStringLiteral("CHKBOX"));
    // Selected rows count from 1, so selected row 1 is record 0; numbers outside the records, such
    // as the blank row of an empty grid, are skipped.
    for (int row : grid->SelectedRows())
        if (row >= 1 && row <= grid->RecordCount())
            grid->SetCell(on ? QStringLiteral("Y") : QStringLiteral("N"), c, row - 1);
}

void CheckAll(TqdGrid *grid, bool on)
{
    const int c = grid->ColIndexByName(QStringLiteral("CHKBOX"));
    for (int r = 0; r < grid->RecordCount(); ++r)
        if (on || grid->GetCell(c, r).toString() == QLatin1String("Y"))
            grid->SetCell(on ? QStringLiteral("Y") : QStringLiteral("N"), c, r);
}

QMenu *CheckMenu(QWidget *owner, TqdGrid *grid)
{
    auto *menu = new QMenu(owner);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    // The owner is the context of the actions and the menu that of the grid's signal, so each
    // connection ends with its context object. The grid is captured as a plain pointer and must
    // live as long as the menu can be used.
    menu->addAction(QStringLiteral("선택"), owner, [grid] { CheckSelected(grid, true); });
    menu->addAction(QStringLiteral("취소"), owner, [grid] { CheckSelected(grid, false); });
    menu->addAction(QStringLiteral("전체선택"), owner, [grid] { CheckAll(grid, true); });
    menu->addAction(QStringLiteral("전체취소"), owner, [grid] { CheckAll(grid, false); });
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(grid, &QWidget::customContextMenuRequested, menu,
                     [grid, menu](const QPoint &at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
    return menu;
}

void Remove(TqdGrid *grid, int row)
{
    if (row < 0 || row >= grid->RecordCount())
        return;
    // The last record goes through Clear, since the buffer has to keep its one blank row.
    if (grid->RecordCount() == 1) {
        Clear(grid);
        return;
    }
    grid->DeleteBufferRow(row);
    // The count is lowered before Renumber, which loops up to it. Removing row 1 of three leaves
    // two records numbered 1 and 2.
    grid->SetRecordCount(grid->RecordCount() - 1);
    Renumber(grid);
    grid->ShowBuffer();
}

void Clear(TqdGrid *grid) { grid->DeleteAllRows(); }

// The comparison is exact, including case and blanks, and the first match wins. An unknown field
// answers -1 just like a missing text.
int Find(const TqdGrid *grid, const QString &field, const QString &text)
{
    const int c = grid->ColIndexByName(field);
    if (c < 0)
        return -1;
    for (int r = 0; r < grid->RecordCount(); ++r)
        if (grid->GetCell(c, r).toString() == text)
            return r;
    return -1;
}

// An unknown field or a row out of range gives an empty text, which looks the same as an empty
// cell.
QString Text(const TqdGrid *grid, int row, const QString &field)
{
    const int c = grid->ColIndexByName(field);
    if (c < 0 || row < 0 || row >= grid->RecordCount())
        return {};
    return grid->GetCell(c, row).toString();
}

} // namespace ScanGrid
