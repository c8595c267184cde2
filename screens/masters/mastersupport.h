#pragma once
// Small pieces the master screens and their popups share: named controls
// (object name = designed name, accessible name = caption) and the error box
// for a failure that the screen does not handle itself.
#include <QString>
#include <exception>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace Grid {
class View;
}
namespace Net {
class DataSet;
}

QLineEdit *NamedLineEdit(QWidget *parent, const char *name, const QString &caption);
QPushButton *NamedButton(QWidget *parent, const char *name, const QString &caption);
QLabel *NamedLabel(QWidget *parent, const char *name, const QString &caption);
QCheckBox *NamedCheckBox(QWidget *parent, const char *name, const QString &caption);
// Empties the grid and fills every column whose name is a column of the
// result with that column's text, one record per row.
void FillGrid(Grid::View *grid, const Net::DataSet &rows);
// The text of a record's cell by column name ("" when there is no such column).
QString CellText(const Grid::View *grid, int record, const QString &column);
// A partner user: signed in for a company of one of the partner kinds (not a
// super user, agency or administrator); he works on his own company only.
bool IsPartnerUser();
// The error box of a failure no handler turns into a message of its own:
// the exception's text in a plain box with the error icon.
void ShowErrorBox(QWidget *owner, const std::exception &error);
