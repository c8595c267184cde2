#include "screens/masters/mastersupport.h"

#include "core/data/session.h"
#include "core/dialogs/plainbox.h"
#include "platform/grid/view.h"
#include "platform/net/dataset.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

namespace {
template <class W>
W *named(W *w, const char *name, const QString &caption)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setAccessibleName(caption.isEmpty() ? QString::fromLatin1(name) : caption);
    return w;
}
} // namespace

QLineEdit *NamedLineEdit(QWidget *parent, const char *name, const QString &caption)
{
    return named(new QLineEdit(parent), name, caption);
}

QPushButton *NamedButton(QWidget *parent, const char *name, const QString &caption)
{
    return named(new QPushButton(caption, parent), name, QString(caption).remove(QLatin1Char('&')));
}

QLabel *NamedLabel(QWidget *parent, const char *name, const QString &caption)
{
    return named(new QLabel(caption, parent), name, caption);
}

QCheckBox *NamedCheckBox(QWidget *parent, const char *name, const QString &caption)
{
    return named(new QCheckBox(caption, parent), name, caption);
}

void ShowErrorBox(QWidget *owner, const std::exception &error)
{
    MessageBox(owner, QString::fromUtf8(error.what()), QApplication::applicationName(), MB_ICONERROR);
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
    m->setRecordCount(rows.rowCount());
    for (int c = 0; c < m->columns(); ++c) {
        const int col = rows.columnIndex(m->column(c).name);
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
