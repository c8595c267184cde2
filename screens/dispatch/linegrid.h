#pragma once
// What the dispatch screens over shipment lines share (the zone allocation
// and the shipment confirmation): the search area's edits, LIKE texts, the
// line grid's cells and checks, its layout kept in the settings store, the
// progress panel of a run, and the lists of the maker and carrier pickers.
#include <QList>
#include <QString>

#include <functional>

class QMenu;
class QProgressBar;
class QWidget;
class TqdCalEdit;
class TqdEdit;
namespace Grid {
class View;
}

namespace LineGrid {

// Typed text taken literally by LIKE ('\' is the escape character).
QString LikeEscaped(const QString &text);
// A search-area text edit and date edit bound to their field.
TqdEdit *TextEdit(QWidget *area, const char *name, const char *field, const QString &caption);
TqdCalEdit *DateEdit(QWidget *area, const char *name, const char *field, const QString &caption);

QString CellText(const Grid::View *grid, int record, const char *field);
void SetCellText(Grid::View *grid, int record, const char *field, const QString &text);
bool Checked(const Grid::View *grid, int record);
// The checked rows that pass the filter, in display order.
QList<int> CheckedRecords(const Grid::View *grid);
// Whether any loaded row is checked, filtered or not.
bool AnyChecked(const Grid::View *grid);
// Checks or unchecks the selected rows, or with `all` every row passing the filter.
void SetChecks(Grid::View *grid, bool all, bool checked);
// Whether the grid is filtered on the code or the name column.
bool ColumnFiltered(const Grid::View *grid, const char *code, const char *name);
// The grid's popup menu "PopupMenu1", opened by a right click, with the
// check entries "선택", "취소", "전체선택", "전체취소"; entries are named by
// their caption.
QMenu *CheckMenu(Grid::View *grid, QWidget *owner);
void AddMenuEntry(QMenu *menu, const QString &caption, const std::function<void()> &run);
// Writes the column order and widths under the two names at every move and
// resize (not while `restoring` is set) and restores them now.
void KeepLayout(Grid::View *grid, const QString &orderKey, const QString &sizeKey, const bool *restoring);
void RestoreLayout(Grid::View *grid, const QString &orderKey, const QString &sizeKey);

// The lists of the picker cells in the code list's form. The code list binds
// no caller value, so the company goes in as a quoted literal.
QString MakerList(const QString &company, bool ownMakers);
QString CarrierList(const QString &company, bool ownCarriers);
// Whether the company has its own maker (L006) or carrier (L005) rows.
bool HasOwnMakers(const QString &company);
bool HasOwnCarriers(const QString &company);

// The progress panel for the length of one run; with a grid, its repainting
// is held meanwhile.
class RunPanel {
public:
    RunPanel(QWidget *panel, QProgressBar *gauge, QWidget *grid = nullptr);
    ~RunPanel();
    RunPanel(const RunPanel &) = delete;
    RunPanel &operator=(const RunPanel &) = delete;
    void Step(int index, int count);

private:
    QWidget *m_panel;
    QProgressBar *m_gauge;
    QWidget *m_grid;
};

} // namespace LineGrid
