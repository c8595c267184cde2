#pragma once
// The after-service screens' grid export: the save dialog "Save Excel File"
// in the desktop folder and the view's .xls export of every row (with its
// band headings when it has bands).
#include <QString>

class QWidget;
namespace Grid {
class View;
}

namespace AsGridExport {

// The chosen path, "" when cancelled; "suffix" goes behind a name without an extension.
QString AskPath(QWidget *owner, const QString &suffix = QStringLiteral(".xls"));
// False when the file could not be written (the reason in *why).
bool Write(const Grid::View *view, const QString &path, QString *why = nullptr);

} // namespace AsGridExport
