// The zone masters' shared frame: search and grid areas on a hidden
// navigator, the check column and its popup commands, the checked rows'
// colour and the row save on leaving an edited row.
#include "screens/dispatch/zonemaster.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdpanel.h"
#include "core/util/colors.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
constexpr TColor kCheckedColour = 0xF4EFEA;  // $00F4EFEA
constexpr TColor kRowNumberColour = 0xFFF4F0; // $00FFF4F0
} // namespace

TZoneMasterScreen::TZoneMasterScreen(QWidget *owner) : TSuperForm(owner)
{
    SetTag(1);
    // Which carrier lookups the screen offers is decided once: the signed-in
    // company's own carrier list when it keeps one.
    try {
        // Without a data module or a company code the flag keeps its default, false.
        if (fKDM && !Session.CompanyCode.isEmpty())
            m_hasCarrierList =
                fKDM->db->Open(QStringLiteral("SELECT DEVCDE FROM L005 WHERE CUSCDE = ? LIMIT 1"), {Session.CompanyCode})
                    .rowCount() > 0;
    } catch (const std::exception &) {
        m_hasCarrierList = false; // no list read: the companies' lookup
    }
}

TLookupSql TZoneMasterScreen::CompanyLookupSql(const QStringList &kinds)
{
    // The kinds are the screens' own fixed literals, never outside input.
    QStringList quoted;
    // Each kind is put in quotes and joined by commas, so the kinds 1 and 2 become '1','2' inside
    // the IN list.
    for (const QString &k : kinds)
        quoted << QLatin1Char('\'') + k + QLatin1Char('\'');
    return TLookupSql(QStringLiteral("select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN (%1) ORDER BY CMPNME")
                          .arg(quoted.join(QLatin1Char(','))));
}

TLookupSql TZoneMasterScreen::CarrierLookupSql(bool ownList, const QString &company, const QStringList &kinds)
{
    if (!ownList)
        return CompanyLookupSql(kinds);
    // The company code is bound as a parameter, unlike the fixed kinds of the other lookup.
    return TLookupSql(QStringLiteral("select DEVCDE[코드], DEVNME[코드명] from L005 WHERE CUSCDE = :CUSCDE ORDER BY DEVNME"))
        .Bind(QStringLiteral("CUSCDE"), company);
}

// The order of the steps matters: the navigator comes first because both areas are tied to it, and
// the grid area comes before the grid, which names it as its parent. A screen calls this before
// AddMenuEntry, SetColumnLookup or any cell access, since m_menu and grd are null until then.
void TZoneMasterScreen::BuildFrame(const QString &table, const TZoneColumn *columns, int count)
{
    auto *page = new QVBoxLayout(this);
    auto *top = new QWidget(this);
    auto *topRow = new QHBoxLayout(top);
    topRow->addStretch(1);
    CA = NewHiddenNavigator(this, NickBit(FindB) | NickBit(SaveB) | NickBit(CancelB));
    finda = NamedButton(top, "finda", QStringLiteral("조회"));
    cancela = NamedButton(top, "cancela", QStringLiteral("취소"));
    topRow->addWidget(finda);
    topRow->addWidget(cancela);
    page->addWidget(top);

    SA = Named(new TqdPanel(this), "SA", {});
    m_saRow = new QHBoxLayout(SA);
    SetAreaAttr(m_saAttr, amSA, 1, CA, table);
    m_saAttr.ActivationKind = 0;
    // A failed Init asks the event loop to end the program; exit does not leave this method, so
    // the frame is still built to its end.
    if (!SA->Init(&m_saAttr))
        qApp->exit(1);
    page->addWidget(SA);

    DG = Named(new TqdPanel(this), "DG", {});
    auto *dgLayout = new QVBoxLayout(DG);
    SetAreaAttr(m_dgAttr, amDG, 3, CA, table);
    m_dgAttr.ActivationKind = 2;
    if (!DG->Init(&m_dgAttr))
        qApp->exit(1);
    grd = Named(new TqdGrid(DG), "grd", {});
    dgLayout->addWidget(grd);
    page->addWidget(DG, 1);

    TqdGridAttr ga;
    ga.ParentArea = DG;
    ga.GridType = gtEditNoInsert;
    ga.EntryType = etInGrid;
    ga.FocusColor = clYellow;
    ga.FocusFontColor = clBlack;
    TqdGridColAttrs cols;
    for (int i = 0; i < count; ++i) {
        // The field name picks the special cases below; a column with another name stays a plain
        // column with the defaults set here.
        const TZoneColumn &z = columns[i];
        TqdGridColAttr col;
        col.FieldName = QString::fromLatin1(z.field);
        col.Caption = QString::fromUtf8(z.caption);
        col.Width = z.width;
        col.Visible = z.visible;
        col.ReadOnly = !z.editable;
        col.ColKind = 4;
        col.SaveKind = 2; // the screens write their own statements
        col.KeyKind = 4;
        col.FontColor = clNone;
        col.Length = 20;
        if (col.FieldName == QLatin1String("COLCNT")) {
            col.ColKind = 5;
            col.DataType = dttNumber;
            col.Align = 1;
            col.Color = kRowNumberColour;
            col.SortFlag = 1;
        } else if (col.FieldName == QLatin1String("CHKBOX")) {
            col.DataType = dttCheck;
            col.Align = 1;
        } else if (col.FieldName == QLatin1String("JNGRAT")) {
            col.DataType = dttNumber;
            col.Align = 2;
            col.Length = 5.2; // DECIMAL(5,2): the rate keeps its two decimals
            col.Mask = QStringLiteral("0.00");
        }
        cols.Add(col);
    }
    if (!grd->Init(&ga, &cols))
        qApp->exit(1);
    grd->SetRowSelect(true);

    // The first column shows which rows are checked.
    grd->OnCellColor = [this](TqdGrid *, int colNo, int dataRow, TColor &background, TColor &) {
        // The grid counts columns and data rows from 1 here, while Cell counts rows from 0, hence
        // the dataRow - 1.
        if (colNo == 1)
            background = Cell(QStringLiteral("CHKBOX"), dataRow - 1) == QLatin1String("Y") ? kCheckedColour : clWhite;
    };
    // The cancel flag is passed on by reference, so EndRowEdit can refuse to let the row go.
    grd->OnEndRowEdit = [this](TqdGrid *, int row, bool &cancel) { EndRowEdit(row, cancel); };
    // A model index counts column and row from 0, as CellClicked expects.
    connect(grd, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) { CellClicked(i.column(), i.row()); });

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("pmGrid"));
    AddMenuEntry(QStringLiteral("선택"), [this] { SelectMarked(); });
    AddMenuEntry(QStringLiteral("취소"), [this] { UnselectMarked(); });
    AddMenuEntry(QStringLiteral("전체선책"), [this] { SelectAll(); });
    AddMenuEntry(QStringLiteral("전체취소"), [this] { UnselectAll(); });
    grd->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates and must be mapped to the screen before the
    // menu opens there.
    connect(grd, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { m_menu->popup(grd->viewport()->mapToGlobal(p)); });

    connect(finda, &QPushButton::clicked, this, [this] {
        // The usage entry is written before the search starts, so it does not depend on how the
        // search ends.
        WriteUsage(finda->text());
        CAClick(CA, FindB);
    });
}

// The caption also becomes the action's object name. New entries are appended, so they follow the
// four check entries that BuildFrame adds.
QAction *TZoneMasterScreen::AddMenuEntry(const QString &caption, const std::function<void()> &run)
{
    QAction *a = m_menu->addAction(caption);
    a->setObjectName(caption);
    connect(a, &QAction::triggered, this, [run] { run(); });
    return a;
}

void TZoneMasterScreen::SetColumnLookup(const QString &field, const TLookupSql &sql, const QString &table,
                                        const QString &nameField)
{
    // GetColAttr counts columns from 1 and ColIndexByName from 0, hence the + 1. Without an
    // attribute for the field nothing is changed.
    TqdGridColAttr *col = grd->GetColAttr(grd->ColIndexByName(field) + 1);
    if (!col)
        return;
    col->ColKind = 0;
    col->PopKind = 1;
    col->PopupSql = sql;
    col->PopupTable = table;
    col->JoinField = nameField;
}

int TZoneMasterScreen::Say(const QString &text) { return ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

void TZoneMasterScreen::WriteUsage(const QString &action)
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, action);
}

void TZoneMasterScreen::showEvent(QShowEvent *e)
{
    TSuperForm::showEvent(e);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Together with m_shown this lets InitForm run once, on the first real show.
    if (e->spontaneous() || m_shown)
        return;
    m_shown = true;
    InitForm();
}

void TZoneMasterScreen::FinishSearch(int rows)
{
    // The browse state is set before the row count is looked at, so it also holds after an empty
    // result; CellClicked accepts clicks in that state only.
    CA->SetCurStateMode(smBrowse);
    if (rows == 0) {
        Say(QStringLiteral("조회된 결과가 없습니다..."));
        return;
    }
    grd->viewport()->update();
    grd->setFocus();
}

// An unknown field or a row outside the buffer gives an empty string, so callers such as the cell
// colour need no range check of their own.
QString TZoneMasterScreen::Cell(const QString &field, int r) const
{
    const int c = grd->ColIndexByName(field);
    return c < 0 || r < 0 || r >= grd->RecordCount() ? QString() : grd->GetCell(c, r).toString();
}

// With an unknown field or a row out of range the call does nothing and reports nothing.
void TZoneMasterScreen::SetCellText(const QString &field, int r, const QVariant &value)
{
    const int c = grd->ColIndexByName(field);
    if (c >= 0 && r >= 0 && r < grd->RecordCount())
        grd->SetCell(value, c, r);
}

// The list is collected anew from the buffer on each call. Its indexes hold only as long as no row
// is removed or moved, so a caller should not keep it across a new search.
QList<int> TZoneMasterScreen::CheckedRows() const
{
    QList<int> rows;
    for (int r = 0; r < grd->RecordCount(); ++r)
        if (Cell(QStringLiteral("CHKBOX"), r) == QLatin1String("Y"))
            rows << r;
    return rows;
}

void TZoneMasterScreen::Redraw() { grd->viewport()->update(); }

// Takes 0-based rows and repaints once after the last cell, not once per row.
void TZoneMasterScreen::SetChecks(const QList<int> &rows, const QString &value)
{
    for (int r : rows)
        SetCellText(QStringLiteral("CHKBOX"), r, value);
    grd->viewport()->update();
}

void TZoneMasterScreen::SelectMarked()
{
    QList<int> rows;
    // SelectedRows counts from 1 and SetChecks from 0: selected data row 3 is buffer row 2.
    for (int dataRow : grd->SelectedRows())
        rows << dataRow - 1;
    SetChecks(rows, QStringLiteral("Y"));
}

void TZoneMasterScreen::UnselectMarked()
{
    QList<int> rows;
    for (int dataRow : grd->SelectedRows())
        rows << dataRow - 1;
    SetChecks(rows, QStringLiteral("N"));
}

void TZoneMasterScreen::SelectAll()
{
    QList<int> rows;
    for (int r = 0; r < grd->RecordCount(); ++r)
        rows << r;
    SetChecks(rows, QStringLiteral("Y"));
}

// Only rows that are "Y" now are written; cells with another text keep it.
void TZoneMasterScreen::UnselectAll() { SetChecks(CheckedRows(), QStringLiteral("N")); }

void TZoneMasterScreen::CellClicked(int c, int r)
{
    // A click toggles the check only in the CHKBOX column, with no row being edited and the
    // navigator in browse state.
    if (c != grd->ColIndexByName(QStringLiteral("CHKBOX")) || grd->RowEditing() || CA->GetCurStateMode() != smBrowse)
        return;
    // Exactly "N" turns into "Y"; other text turns into "N".
    SetCellText(QStringLiteral("CHKBOX"), r,
                Cell(QStringLiteral("CHKBOX"), r) == QLatin1String("N") ? QStringLiteral("Y") : QStringLiteral("N"));
}

// Called when the user leaves a row. The row is validated first, and SaveRow runs only if that
// succeeded; it gets the 0-based row, while dataRow counts from 1.
void TZoneMasterScreen::EndRowEdit(int dataRow, bool &cancel)
{
    if (grd->GetStateMode() == smBrowse || dataRow <= 0)
        return;
    if (!grd->ValidateRow(dataRow) || !SaveRow(dataRow - 1)) {
        // The grid's state mode is left unchanged on this path, so the row still counts as edited
        // and the next attempt to leave it saves again.
        cancel = true;
        return;
    }
    grd->SetStateMode(smBrowse);
}

void TZoneMasterScreen::DoCancel()
{
    // An open row edit is dropped before the navigator returns to browse.
    if (grd->RowEditing())
        grd->CancelEdit();
    CA->SetCurStateMode(smBrowse);
}
