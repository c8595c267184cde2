#pragma once
// Small pieces the master screens and their popups share: named controls
// (object name = designed name, accessible name = caption), the navigator,
// area and lookup records and the grid fill.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"

#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TqdEdit;
class TSuperForm;
namespace Grid {
class View;
}
namespace Net {
class DataSet;
}

// Names a control: object name `name`, accessible name the caption (else the name).
template <class W>
W *Named(W *w, const char *name, const QString &caption)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setAccessibleName(caption.isEmpty() ? QString::fromLatin1(name) : caption);
    return w;
}

QLineEdit *NamedLineEdit(QWidget *parent, const char *name, const QString &caption);
QPushButton *NamedButton(QWidget *parent, const char *name, const QString &caption);
QLabel *NamedLabel(QWidget *parent, const char *name, const QString &caption);
QCheckBox *NamedCheckBox(QWidget *parent, const char *name, const QString &caption);
// The screen's navigator on the main connection, made the form's navigator
// and hidden: the screens that show buttons of their own.
TqdNavigator *NewHiddenNavigator(TSuperForm *form, TButtonSet visible);
// An area record on the navigator.
void SetAreaAttr(TqdAreaAttr &attr, TAreaMode mode, int areaKind, TqdNavigator *navigator, const QString &table);
// The record of a lookup edit of `area` whose name goes into `nameEdit`.
TqdPopEditAttr LookupAttr(const QString &field, const QString &caption, const TLookupSql &query, const QString &table,
                          const QString &codeField, TqdEdit *nameEdit, QWidget *area);
// Binds a text edit to a column that is no key.
bool InitTextEdit(TqdEdit *edit, const QString &field, const QString &caption = {});

// Empties the grid and fills every column whose name is a column of the
// result with that column's text, one record per row.
void FillGrid(Grid::View *grid, const Net::DataSet &rows);
// The text of a record's cell by column name ("" when there is no such column).
QString CellText(const Grid::View *grid, int record, const QString &column);
// Whether `w` is `area` or one of its children (false for no widget).
bool IsInside(const QWidget *w, const QWidget *area);
// A partner user: signed in for a company of one of the partner kinds (not a
// super user, agency or administrator); he works on his own company only.
bool IsPartnerUser();
