/*
 * Builds, names and binds the widgets and attribute records of master screens, and moves query
 * results into grids. The Named* makers hand ownership to the Qt parent and pass through the Named
 * template. Grid access goes by column name, so the order of the columns on screen and in the
 * SELECT may differ.
 */
#include "screens/masters/mastersupport.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/framework/qdedit.h"
#include "core/framework/superform.h"
#include "platform/net/request.h"
#include "platform/grid/view.h"
#include "platform/net/dataset.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

QLineEdit *NamedLineEdit(QWidget *parent, const char *name, const QString &caption)
{
    return Named(new QLineEdit(parent), name, caption);
}

QPushButton *NamedButton(QWidget *parent, const char *name, const QString &caption)
{
    // The ampersand marks the shortcut on the button face, so it is cut from the accessible name:
    // "&Save" is announced as "Save".
    return Named(new QPushButton(caption, parent), name, QString(caption).remove(QLatin1Char('&')));
}

QLabel *NamedLabel(QWidget *parent, const char *name, const QString &caption)
{
    return Named(new QLabel(caption, parent), name, caption);
}

QCheckBox *NamedCheckBox(QWidget *parent, const char *name, const QString &caption)
{
    return Named(new QCheckBox(caption, parent), name, caption);
}

bool IsInside(const QWidget *w, const QWidget *area)
{
    // isAncestorOf is false for the widget itself, hence the separate equality test. `area` must
    // not be null once `w` is set.
    return w && (w == area || area->isAncestorOf(w));
}

bool IsPartnerUser()
{
    static const QStringList staff = {QStringLiteral("슈퍼"), QStringLiteral("대리점"), QStringLiteral("관리자")};
    return !Session.CompanyCode.isEmpty() && !staff.contains(Session.UserKind);
}

void FillGrid(Grid::View *grid, const Net::DataSet &rows)
{
    Grid::Model *m = grid->model();
    m->beginUpdate();
    m->clear();
    // Clearing drops the old records, so the count must be set before setText can address rows 0
    // to rowCount() - 1.
    m->setRecordCount(rows.rowCount());
    for (int c = 0; c < m->columns(); ++c) {
        const int col = rows.columnIndex(m->column(c).name);
        // A grid column the result lacks stays blank rather than failing.
        if (col < 0)
            continue;
        for (int r = 0; r < rows.rowCount(); ++r)
            m->setText(r, c, rows.text(r, col));
    }
    m->endUpdate();
}

QString CellText(const Grid::View *grid, int record, const QString &column)
{
    const int c = grid->ColIndexByName(column);
    return c < 0 || record < 0 ? QString() : grid->model()->text(record, c);
}

TqdNavigator *NewHiddenNavigator(TSuperForm *form, TButtonSet visible)
{
    auto *navigator = new TqdNavigator(form);
    navigator->setObjectName(QStringLiteral("CA"));
    navigator->SetDataSource(fKDM->db);
    navigator->SetVisibleButtons(visible);
    form->SetNavigator(navigator);
    // A child widget appears together with its parent unless it is hidden explicitly.
    navigator->hide();
    return navigator;
}

void SetAreaAttr(TqdAreaAttr &attr, TAreaMode mode, int areaKind, TqdNavigator *navigator, const QString &table)
{
    attr.AreaMode = mode;
    attr.AreaKind = areaKind;
    attr.Navigator = navigator;
    attr.TableName = table;
}

TqdPopEditAttr LookupAttr(const QString &field, const QString &caption, const TLookupSql &query, const QString &table,
                          const QString &codeField, TqdEdit *nameEdit, QWidget *area)
{
    TqdPopEditAttr attr;
    attr.FieldName = field;
    attr.Caption = caption;
    attr.Length = 20;
    attr.PopupType = 1;
    attr.Query = query;
    attr.TableCode = table;
    attr.CodeField = codeField;
    attr.NameEdit = nameEdit;
    attr.ParentArea = area;
    return attr;
}

// The attribute record is a local that ends with this call; the result is whatever Init reports.
bool InitTextEdit(TqdEdit *edit, const QString &field, const QString &caption)
{
    TqdEditAttr attr;
    attr.FieldName = field;
    attr.Caption = caption;
    attr.KeyKind = 4;
    return edit->Init(&attr);
}
