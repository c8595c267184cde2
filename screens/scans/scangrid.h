#pragma once
// The host grid of a scan run as the scan popups and their screens use it:
// rows appended from a set of values by field name, removed, numbered again
// and found by label. The grid's buffer keeps one empty row when it holds
// no record; these helpers hide that.
#include <QString>
#include <QList>
#include <QVariantMap>

class QMenu;
class QWidget;
class TqdGrid;

namespace ScanGrid {

// Appends a record with the values by field name (other cells empty), numbers
// the first column, shows it and brings it into view; answers its row (0-based).
int Append(TqdGrid *grid, const QVariantMap &values);
// Replaces the grid's rows by `rows` (values by field name), numbered, shown
// once: no empty row before, between or after them.
void Fill(TqdGrid *grid, const QList<QVariantMap> &rows);
// The check column CHKBOX ("Y"/"N"): the selected rows, or every row
// (unchecking every row touches only the checked ones).
void CheckSelected(TqdGrid *grid, bool on);
void CheckAll(TqdGrid *grid, bool on);
// The list's popup menu "선택", "취소", "전체선택", "전체취소" over those, owned by `owner`.
QMenu *CheckMenu(QWidget *owner, TqdGrid *grid);
// Removes the record at row (0-based); the last one leaves the grid empty.
void Remove(TqdGrid *grid, int row);
// Empties the grid.
void Clear(TqdGrid *grid);
// The row (0-based) whose `field` equals text, -1 when none.
int Find(const TqdGrid *grid, const QString &field, const QString &text);
// The text of a cell by field name.
QString Text(const TqdGrid *grid, int row, const QString &field);

} // namespace ScanGrid
