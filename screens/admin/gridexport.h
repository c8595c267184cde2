#pragma once
// The administration screens' "엑셀저장": the save dialog "Save Excel File"
// on the desktop, the grid's .xls export (every row, visible columns, less
// the columns left out), the file opened in the desktop's program except in
// unattended runs, and "완료 되었습니다. "; a failure says
// "파일을 저장하지 못했습니다." with the reason.
#include <QStringList>

class QWidget;
namespace Grid { class View; }

// Writes the file; false with *why on a failure.
bool ExportGridXls(const Grid::View *grid, const QString &path, const QStringList &leftOut, QString *why);
// The whole dialog road over owner (title: owner's window title).
void SaveGridAsExcel(QWidget *owner, const Grid::View *grid, const QStringList &leftOut = {});
