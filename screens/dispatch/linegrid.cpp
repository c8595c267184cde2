/*
 * Supplies the helpers that line screens share around a grid: edits, cells found by field name,
 * check marks with their menu, stored column layout, lookup statements and a progress panel. The
 * check functions depend on a CHKBOX column in the grid. KeepLayout and RestoreLayout work on the
 * same pair of setting keys, one saving what the user changes and the other putting it back.
 * Database errors are not caught here and reach the caller.
 */
#include "screens/dispatch/linegrid.h"

#include "core/data/kdm.h"
#include "core/data/sqlquote.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "platform/settings/store.h"
#include "screens/masters/mastersupport.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProgressBar>
#include <QSignalBlocker>

namespace LineGrid {

// The backslash is doubled first. Done last, it would also double the ones just added for % and _.
// So "10%" becomes "10\%" and "A_1" becomes "A\_1", and LIKE takes both signs literally where the
// backslash is its escape character.
QString LikeEscaped(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    out.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    out.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return out;
}

TqdEdit *TextEdit(QWidget *area, const char *name, const char *field, const QString &caption)
{
    auto *e = Named(new TqdEdit(area), name, caption);
    if (!InitTextEdit(e, QString::fromLatin1(field), caption))
        qApp->exit(1);
    return e;
}

TqdCalEdit *DateEdit(QWidget *area, const char *name, const char *field, const QString &caption)
{
    TqdCalEditAttr a;
    a.FieldName = QString::fromLatin1(field);
    a.Caption = caption;
    a.DataType = dttText;
    // Eight characters of text, the length of a YYYYMMDD date.
    a.Length = 8.0;
    a.Validate = false;
    a.ParentArea = static_cast<TqdDataArea *>(nullptr);
    auto *e = Named(new TqdCalEdit(area), name, caption);
    if (!e->Init(&a))
        qApp->exit(1);
    return e;
}

// A missing column reads as empty text, and SetCellText ignores it. A mistyped field name
// therefore raises no error, unlike in TLineBatchDialog::Column.
QString CellText(const Grid::View *grid, int record, const char *field)
{
    const int c = grid->ColIndexByName(QString::fromLatin1(field));
    return c < 0 ? QString() : grid->model()->text(record, c);
}

void SetCellText(Grid::View *grid, int record, const char *field, const QString &text)
{
    const int c = grid->ColIndexByName(QString::fromLatin1(field));
    if (c >= 0)
        grid->model()->setText(record, c, text);
}

bool Checked(const Grid::View *grid, int record) { return grid->model()->boolean(record, grid->ColIndexByName(u"CHKBOX")); }

// Only rows that pass the filter are returned, so a checked row hidden by the filter is left out.
QList<int> CheckedRecords(const Grid::View *grid)
{
    QList<int> out;
    for (int r : grid->model()->filteredRecords())
        if (Checked(grid, r))
            out << r;
    return out;
}

// Looks at all records, hidden ones included. With two checked rows that are both filtered out
// this returns true while CheckedRecords is empty, so callers must also cope with an empty list.
bool AnyChecked(const Grid::View *grid)
{
    for (int r = 0; r < grid->model()->recordCount(); ++r)
        if (Checked(grid, r))
            return true;
    return false;
}

// "All" means all rows that pass the filter; hidden rows keep their mark. Without it the user's
// selected rows are changed. The list is built before the first mark is set.
void SetChecks(Grid::View *grid, bool all, bool checked)
{
    QList<int> records;
    if (all)
        records = QList<int>(grid->model()->filteredRecords().begin(), grid->model()->filteredRecords().end());
    else
        records = grid->selectedRecords();
    const int c = grid->ColIndexByName(u"CHKBOX");
    for (int r : records)
        grid->model()->setBoolean(r, c, checked);
}

// Code and name show the same thing in two columns, so a filter on either one counts.
bool ColumnFiltered(const Grid::View *grid, const char *code, const char *name)
{
    return grid->model()->isColumnFiltered(grid->ColIndexByName(QString::fromLatin1(code)))
           || grid->model()->isColumnFiltered(grid->ColIndexByName(QString::fromLatin1(name)));
}

QMenu *CheckMenu(Grid::View *grid, QWidget *owner)
{
    auto *menu = new QMenu(owner);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    AddMenuEntry(menu, QStringLiteral("선택"), [grid] { SetChecks(grid, false, true); });
    AddMenuEntry(menu, QStringLiteral("취소"), [grid] { SetChecks(grid, false, false); });
    AddMenuEntry(menu, QStringLiteral("전체선택"), [grid] { SetChecks(grid, true, true); });
    AddMenuEntry(menu, QStringLiteral("전체취소"), [grid] { SetChecks(grid, true, false); });
    // The menu is the context of the connection, so Qt drops the connection when the menu is
    // destroyed.
    QObject::connect(grid, &Grid::View::cellClicked, menu, [menu](int, int, Qt::MouseButton button, const QPoint &at) {
        if (button == Qt::RightButton)
            menu->popup(at);
    });
    return menu;
}

void AddMenuEntry(QMenu *menu, const QString &caption, const std::function<void()> &run)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(caption);
    QObject::connect(a, &QAction::triggered, menu, [run] { run(); });
}

// The flag is read through the pointer at each signal, not when connecting, so it must live as
// long as the grid does. While it is true nothing is saved; a null pointer means that every change
// is saved.
void KeepLayout(Grid::View *grid, const QString &orderKey, const QString &sizeKey, const bool *restoring)
{
    QObject::connect(grid, &Grid::View::columnMoved, grid, [grid, orderKey, restoring] {
        if (!restoring || !*restoring)
            Settings::Store(Settings::Key::TalvorinInfo).setValue(orderKey, grid->columnOrderText());
    });
    QObject::connect(grid, &Grid::View::columnResized, grid, [grid, sizeKey, restoring] {
        if (!restoring || !*restoring)
            Settings::Store(Settings::Key::TalvorinInfo).setValue(sizeKey, grid->columnSizeText());
    });
}

void RestoreLayout(Grid::View *grid, const QString &orderKey, const QString &sizeKey)
{
    Settings::Store store(Settings::Key::TalvorinInfo);
    // Blocks the grid's signals while the columns are set, so the handlers from KeepLayout do not
    // write a half-restored layout back to the store.
    const QSignalBlocker quiet(grid);
    grid->restoreLayout(store.text(orderKey), store.text(sizeKey));
}

QString MakerList(const QString &company, bool ownMakers)
{
    // The company code goes into the statement as text and so has to pass through SqlQuote. Both
    // branches give the columns the same names, which lets a picker use either result.
    return ownMakers ? QStringLiteral("select MAKCDE AS CDEKEY, MAKNME AS CDENME from L006 WHERE CUSCDE = %1")
                           .arg(SqlQuote(company))
                     : QStringLiteral("select SABUNN AS CDEKEY, CMPNME AS CDENME from I101 WHERE GUUBUN IN ('5','6','7','8')");
}

QString CarrierList(const QString &company, bool ownCarriers)
{
    return ownCarriers ? QStringLiteral("select DEVCDE AS CDEKEY, DEVNME AS CDENME from L005 WHERE CUSCDE = %1")
                             .arg(SqlQuote(company))
                       : QStringLiteral("select SABUNN AS CDEKEY, CMPNME AS CDENME from I101 WHERE GUUBUN IN ('2','3','6','7')");
}

bool HasOwnMakers(const QString &company)
{
    return fKDM->db->Open(QStringLiteral("SELECT 1 FROM L006 WHERE CUSCDE = ? LIMIT 1"), {company}).rowCount() > 0;
}

bool HasOwnCarriers(const QString &company)
{
    // One row is enough to answer the question, hence the LIMIT 1.
    return fKDM->db->Open(QStringLiteral("SELECT 1 FROM L005 WHERE CUSCDE = ? LIMIT 1"), {company}).rowCount() > 0;
}

// The grid may be null, in which case only the panel and gauge are used. Otherwise its painting
// stays off until the destructor, so the object should live exactly as long as the run.
RunPanel::RunPanel(QWidget *panel, QProgressBar *gauge, QWidget *grid) : m_panel(panel), m_gauge(gauge), m_grid(grid)
{
    m_gauge->setValue(0);
    m_panel->show();
    if (m_grid)
        m_grid->setUpdatesEnabled(false);
}

// Also runs when an exception leaves the run, so the grid cannot stay frozen or the panel visible.
RunPanel::~RunPanel()
{
    if (m_grid) {
        m_grid->setUpdatesEnabled(true);
        m_grid->update();
    }
    m_gauge->setValue(0);
    m_panel->hide();
}

void RunPanel::Step(int index, int count)
{
    // Whole percent, rounded down: step 3 of 8 gives 300 / 8 = 37. A count of 0 gives 0 and avoids
    // the division.
    m_gauge->setValue(count > 0 ? index * 100 / count : 0);
    // Lets the gauge repaint during a long loop. Other waiting events, clicks included, are
    // handled here as well, so callers must expect handlers to run between two steps.
    QApplication::processEvents();
}

} // namespace LineGrid
