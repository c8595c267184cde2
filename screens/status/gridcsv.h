#pragma once
// The CSV export of a status grid: the save dialog (desktop folder, ".csv"
// appended to a name without an extension), every row with its column
// headings, each value quoted, UTF-8 with a byte-order mark; then the file
// is opened with the desktop's program (not in unattended runs) and
// "완료 되었습니다. " is said. A failed write says "파일을 저장하지 못했습니다."
// with the reason. Answers the path written, empty when cancelled or failed.
#include "platform/sheet/format.h"

#include <QString>

class QWidget;
namespace Grid {
class View;
}

namespace StatusBoard {

QString ChooseCsvTarget(QWidget *owner);
// The same for a workbook: "Excel Files (*.XLSX)", ".XLSX" appended unless
// the name already ends in it.
QString ChooseXlsxTarget(QWidget *owner);
// Writes the grid to the path; false (and the reason) when it cannot.
bool WriteGridCsv(const Grid::View *grid, const QString &path, QString *why);
// Every row of the grid in the given format (the spreadsheet export is .xls).
bool WriteGridSheet(const Grid::View *grid, const QString &path, Sheet::Format format, QString *why);
// Says the failure, or opens the file and says it is done.
void FinishCsvExport(QWidget *owner, const QString &path, bool written, const QString &why);
QString SaveGridAsCsv(QWidget *owner, const Grid::View *grid);

} // namespace StatusBoard
