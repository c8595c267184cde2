// The after-service code masters' one design: form creation from the screen's
// design, the search, the new row's values, the end of a row edit (checks,
// duplicate code, the grid's write) and the delete.
#include "screens/afterservice/ascodemaster.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "core/util/colors.h"
#include "core/util/text.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "screens/afterservice/asgridrow.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The pale blue of the tinted columns (0x00BBGGRR).
constexpr TColor kTint = 0xFFF4F0;
const QString kCodeInUse = QStringLiteral("이미 사용하는 품목코드 입니다.");
const QString kNotSaved = QStringLiteral("데이타가 저장이 안되었습니다");

// QWidget::isAncestorOf is false for the widget itself, so the area is compared separately. A null
// `w`, as when no widget has the focus, counts as outside.
bool inside(const QWidget *w, const QWidget *area) { return w && (w == area || area->isAncestorOf(w)); }

} // namespace

// Builds the whole screen from `m_design`, which must be filled before the body runs because
// BuildSearchArea, BuildColumns and BuildGrid all read it. The navigator is created before the two
// areas because both are given `CA` in their attributes. No data is read here; that waits for the
// first show.
TAsCodeMaster::TAsCodeMaster(QWidget *owner, TAsMasterDesign design) : TSuperForm(owner), m_design(std::move(design))
{
    setObjectName(QStringLiteral("f") + m_design.code);
    setWindowTitle(m_design.caption);
    SetTag(1);
    setGeometry(0, 0, 800, 700);
    auto *page = new QVBoxLayout(this);

    CA = Named(new TqdNavigator(this), "CA", {});
    CA->SetDisType(2);
    CA->SetDataSource(fKDM ? fKDM->db : nullptr);
    SetNavigator(CA);
    page->addWidget(CA);

    BuildSearchArea();
    page->addWidget(SA);
    BuildGrid();
    page->addWidget(MG, 1);

    // Set only after BuildGrid, since `grd` does not exist before it. Both callbacks hand on the
    // grid's own arguments; `cancel` goes through by reference, so grdEndRowEdit can keep the row
    // open.
    grd->OnEndRowEdit = [this](TqdGrid *, int row, bool &cancel) { grdEndRowEdit(row, cancel); };
    grd->OnRowCountChanged = [this](TqdGrid *, int oldCount, int newCount) { grdRowCountChanged(oldCount, newCount); };
    // Leaving the grid for another control of the screen saves the open row;
    // focus going to a dialog, a lookup window or the main window's menu and
    // tabs is no leaving.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        // `isAncestorOf` is false across window boundaries, so a dialog parented to this screen
        // does not count as a target. Moves between the grid and its own cell editors stay inside
        // `grd` and are ignored too.
        if (inside(old, grd) && now && !inside(now, grd) && isAncestorOf(now))
            grdExit(now);
    });
}

// Lays out the customer pair on every screen, then the text and the code search only when the
// design names them. Without a name `m_text`, `m_code` and `m_codeName` stay null, so code that
// uses them must test for that first.
void TAsCodeMaster::BuildSearchArea()
{
    SA = Named(new TqdPanel(this), "SA", {});
    auto *row = new QHBoxLayout(SA);
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("I101"));
    if (!SA->Init(&m_saAttr))
        qApp->exit(1);

    // Search edits never put the screen into editing.
    auto addEdit = [&](const char *name, const QString &caption, int width) {
        auto *e = Named(new TqdEdit(SA), name, caption);
        e->setFixedWidth(width);
        return e;
    };
    auto addLabel = [&](const QString &caption) { row->addWidget(NamedLabel(SA, "", caption)); };

    addLabel(QStringLiteral("거래처"));
    CUSCDE_SA = Named(new TqdPopEdit(SA), "CUSCDE_SA", QStringLiteral("거래처"));
    CUSCDE_SA->setFixedWidth(80);
    CUSNME_SA = addEdit("CUSNME_SA", {}, 120);
    CUSNME_SA->setReadOnly(true);
    row->addWidget(CUSCDE_SA);
    row->addWidget(CUSNME_SA);
    TqdPopEditAttr cus = LookupAttr(QStringLiteral("CUSCDE"), QStringLiteral("거래처"),
                                    TLookupSql(QStringLiteral("select SABUNN[거래처코드], CMPNME[거래처명] from I101")),
                                    QStringLiteral("I101"), QStringLiteral("CUSCDE"), CUSNME_SA, SA);
    cus.TrackChange = false;
    TqdEditAttr plain;
    plain.FieldName = QStringLiteral("CUSNME");
    plain.TrackChange = false;
    plain.ParentArea = SA;
    if (!CUSCDE_SA->Init(&cus) || !CUSNME_SA->Init(&plain))
        qApp->exit(1);

    if (const TAsSearchText &t = m_design.text; t.name) {
        addLabel(QString::fromUtf8(t.caption));
        m_text = addEdit(t.name, QString::fromUtf8(t.caption), 120);
        TqdEditAttr a;
        a.FieldName = QString::fromLatin1(t.name);
        a.Caption = QString::fromUtf8(t.caption);
        a.TrackChange = false;
        a.ParentArea = SA;
        if (!m_text->Init(&a))
            qApp->exit(1);
        row->addWidget(m_text);
    }
    if (const TAsSearchCode &c = m_design.searchCode; c.name) {
        addLabel(QString::fromUtf8(c.caption));
        m_code = Named(new TqdPopEdit(SA), c.name, QString::fromUtf8(c.caption));
        m_code->setFixedWidth(70);
        m_codeName = addEdit(c.nameEdit, {}, 110);
        m_codeName->setReadOnly(true);
        TqdPopEditAttr a = LookupAttr(QString::fromLatin1(c.name), QString::fromUtf8(c.caption), c.lookup,
                                      QString::fromLatin1(c.lookupTable), QString::fromLatin1(c.name), m_codeName, SA);
        a.TrackChange = false;
        a.Validate = true;
        TqdEditAttr n;
        n.FieldName = QString::fromLatin1(c.nameEdit);
        n.TrackChange = false;
        n.ParentArea = SA;
        if (!m_code->Init(&a) || !m_codeName->Init(&n))
            qApp->exit(1);
        row->addWidget(m_code);
        row->addWidget(m_codeName);
    }
    row->addStretch(1);
}

// Translates each design column into the grid's column record, in the design's order. It is static
// and touches no widget, so a design's columns can be built without a screen.
void TAsCodeMaster::BuildColumns(const TAsMasterDesign &design, TqdGridColAttrs &cols)
{
    for (const TAsColumn &d : design.columns) {
        TqdGridColAttr col;
        col.FieldName = QString::fromLatin1(d.field);
        col.Caption = QString::fromUtf8(d.caption);
        col.Width = d.width;
        col.Align = d.right ? 2 : 0;
        col.ReadOnly = d.readOnly;
        col.FontColor = clNone;
        col.Color = d.tinted ? kTint : clNone;
        // The numeric kinds are the grid's: 0 for a lookup, 4 for a cell without button, 1 for a
        // plain one. A new TAsCell value would fall through to 1 unless it is added here.
        col.ColKind = d.cell == TAsCell::Lookup ? 0 : d.cell == TAsCell::NoButton ? 4 : 1;
        col.SaveKind = d.displayOnly ? 2 : 0;
        col.KeyKind = d.key ? 0 : 2;
        col.DataType = d.type;
        col.Length = d.length;
        col.Required = d.required;
        // The condition groups as (key or lookup) ? 1 : 0. A plain key column gets 1, a lookup
        // that is no key gets 1, and a plain column that is no key gets 0.
        col.SortFlag = d.key || d.cell == TAsCell::Lookup ? 1 : 0;
        if (d.cell == TAsCell::Lookup) {
            col.PopKind = 1;
            col.PopupSql = d.lookup;
            col.PopupTable = QString::fromLatin1(d.lookupTable);
        }
        cols.Add(col);
    }
}

// Makes the grid panel over the design's table and the entry grid inside it. The panel is
// initialised before the grid, which names it as its parent area.
void TAsCodeMaster::BuildGrid()
{
    MG = Named(new TqdPanel(this), "MG", {});
    auto *layout = new QVBoxLayout(MG);
    SetAreaAttr(m_mgAttr, amMG, 3, CA, m_design.table);
    if (!MG->Init(&m_mgAttr))
        qApp->exit(1);
    grd = Named(new TqdGrid(MG), "grd", {});
    layout->addWidget(grd);
    TqdGridAttr ga;
    ga.ParentArea = MG;
    ga.GridType = gtEntry;
    ga.EntryType = etInGrid;
    ga.FocusColor = clYellow;
    ga.FocusFontColor = clBlack;
    ga.LinkWorkR = nullptr;
    TqdGridColAttrs cols;
    BuildColumns(m_design, cols);
    if (!grd->Init(&ga, &cols))
        qApp->exit(1);
}

// The grid's lookups over the customer's own codes take the customer shown.
void TAsCodeMaster::BindCustomerLookups()
{
    // GetColAttr counts columns from 1, unlike GetCell and SetCell, which are called with
    // positions from 0. Lookups whose statement has no CUSCDE parameter are left as they are.
    for (int no = 1; no <= grd->Cols(); ++no)
        if (TqdGridColAttr *col = grd->GetColAttr(no); col && col->PopupSql.Params.contains(QStringLiteral("CUSCDE")))
            col->PopupSql.Bind(QStringLiteral("CUSCDE"), CUSCDE_SA->text());
}

int TAsCodeMaster::Say(const QString &text) { return ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

// Runs InitForm on the first real show only. Spontaneous events come from the window system, such
// as restoring a minimised window, and must not reset the screen. `m_shown` is set before the call
// so that a show event arriving during InitForm cannot start it again.
void TAsCodeMaster::showEvent(QShowEvent *e)
{
    TSuperForm::showEvent(e);
    if (e->spontaneous() || m_shown)
        return;
    m_shown = true;
    InitForm();
}

void TAsCodeMaster::InitForm()
{
    // Every screen works on the signed-in user's A/S customer only.
    CUSCDE_SA->setText(Session.AsCustomerCode);
    // The customer has to be in place before BindCustomerLookups and DoFind run, because both read
    // it from the edit and not from the session.
    CUSNME_SA->setText(Session.CompanyName);
    CUSCDE_SA->setEnabled(false);
    // Without an A/S customer there is nothing to list or add.
    grd->setEnabled(!Session.AsCustomerCode.isEmpty());
    BindCustomerLookups();
    CA->SetCurStateMode(smBrowse);
    if (m_design.findOnShow)
        DoFind();
}

// ---- search ---------------------------------------------------------------

void TAsCodeMaster::DoFind()
{
    // The checks come before any contact with the server: a customer is needed, and a search code
    // only when the design gives a `required` message for it. After a failed check or query the
    // grid keeps the rows it had.
    const QString customer = CUSCDE_SA->text();
    if (customer.isEmpty()) {
        Say(QStringLiteral("거래처코드를 입력하세요.\r"));
        return;
    }
    const TAsSearchCode &code = m_design.searchCode;
    if (m_code && !code.required.isEmpty() && m_code->text().isEmpty()) {
        Say(code.required);
        return;
    }
    Net::TRequest *db = fKDM->db;
    Net::TQueryMan q(db);
    // The design's select must already end inside a WHERE clause, since the conditions are
    // appended with AND. With both fields filled the statement gains " AND <text column> LIKE
    // :SEARCH AND <code column> = :CODE"; with both empty it is used as it stands.
    QString sql = m_design.select;
    if (m_text && !m_text->text().isEmpty())
        sql += QStringLiteral(" AND ") + QString::fromLatin1(m_design.text.column) + QStringLiteral(" LIKE :SEARCH");
    if (m_code && !m_code->text().isEmpty())
        sql += QStringLiteral(" AND ") + QString::fromLatin1(code.column) + QStringLiteral(" = :CODE");
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        if (!db->Connected())
            db->Connect();
        q.setSQL(sql);
        q.setParam(QStringLiteral("CUSCDE"), customer);
        // The same tests as when the statement was put together, so a parameter is set only if its
        // marker is in the text. Change the two places together.
        if (m_text && !m_text->text().isEmpty())
            q.setParam(QStringLiteral("SEARCH"), LikeContains(m_text->text()));
        if (m_code && !m_code->text().isEmpty())
            q.setParam(QStringLiteral("CODE"), m_code->text());
        q.Open();
    } catch (const std::exception &e) {
        // The wait cursor goes before the error is shown, otherwise the dialog would appear under
        // an hourglass. Override cursors stack, so each set needs exactly one restore on the way
        // out.
        QGuiApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return;
    }
    grd->LoadFromDataSet(&q);
    QGuiApplication::restoreOverrideCursor();
    BindCustomerLookups();
}

// ---- rows -------------------------------------------------------------------

QString TAsCodeMaster::Cell(const char *field, int dataRow) const
{
    // `dataRow` counts from 1 and the grid's cells from 0, hence the minus one. An unknown field
    // or a row below 1 gives an empty string.
    const int c = grd->ColIndexByName(QString::fromLatin1(field));
    return c < 0 || dataRow < 1 ? QString() : grd->GetCell(c, dataRow - 1).toString();
}

// The position for GotoCell, which counts columns from 1, while ColIndexByName counts from 0. The
// design must name at least one code field, because last() is not allowed on an empty list.
int TAsCodeMaster::CodeColumn() const { return grd->ColIndexByName(m_design.codeFields.last()) + 1; }

// Adds a row only from the search area or the grid, and only with a customer. No cell is filled
// here; grdRowCountChanged does that when the row count grows.
void TAsCodeMaster::DoNew()
{
    if (CUSCDE_SA->text().isEmpty())
        return;
    const TAreaMode mode = CA->GetCurAreaMode();
    if (mode != amSA && mode != amMG)
        return;
    grd->NewRecord();
}

// A row the grid offers while editing takes the customer and the values the
// search area holds for it.
void TAsCodeMaster::grdRowCountChanged(int oldCount, int newCount)
{
    if (newCount <= oldCount || grd->GetStateMode() == smBrowse)
        return;
    // The new row is the last one, counted from 0: growth from 4 to 5 rows fills row 4.
    const int r = newCount - 1;
    for (const TAsNewRowValue &v : m_design.newRow) {
        const int c = grd->ColIndexByName(QString::fromLatin1(v.field));
        // A design may list a field the grid does not show; it is passed over and the remaining
        // values are still set.
        if (c < 0)
            continue;
        QString value;
        switch (v.from) {
        case TAsFrom::Customer: value = CUSCDE_SA->text(); break;
        case TAsFrom::SearchCode: value = m_code ? m_code->text() : QString(); break;
        case TAsFrom::SearchName: value = m_codeName ? m_codeName->text() : QString(); break;
        }
        grd->SetCell(value, c, r);
    }
}

// Compares the row's code cells with the grid's snapshot of the row, and one differing field is
// enough. Both sides are trimmed, so "A01 " against "A01" is no change.
bool TAsCodeMaster::CodeChanged(int dataRow) const
{
    for (const QString &field : m_design.codeFields) {
        const int c = grd->ColIndexByName(field);
        if (grd->GetCell(c, dataRow - 1).toString().trimmed() != grd->Snapshot.value(c).toString().trimmed())
            return true;
    }
    return false;
}

// Whether the customer has the row's code already; throws when the check
// cannot run.
bool TAsCodeMaster::CodeInUse(int dataRow) const
{
    // With the code fields A and B this gives "SELECT A,B FROM <table> WHERE CUSCDE = :CUSCDE AND
    // A = :K1 AND B = :K2". The names come from the design and the values go in as parameters,
    // numbered from 1 in the order of `codeFields`.
    QString sql = QStringLiteral("SELECT ") + m_design.codeFields.join(QLatin1Char(',')) + QStringLiteral(" FROM ")
                  + m_design.table + QStringLiteral(" WHERE CUSCDE = :CUSCDE");
    for (int i = 0; i < m_design.codeFields.size(); ++i)
        sql += QStringLiteral(" AND ") + m_design.codeFields[i] + QStringLiteral(" = :K") + QString::number(i + 1);
    Net::TQueryMan qry(fKDM->db);
    qry.setSQL(sql);
    // The customer is taken from the row itself, not from the search area, so the check concerns
    // the record that will be written.
    qry.setParam(QStringLiteral("CUSCDE"), Cell("CUSCDE", dataRow).trimmed());
    for (int i = 0; i < m_design.codeFields.size(); ++i)
        qry.setParam(QStringLiteral("K") + QString::number(i + 1),
                     grd->GetCell(grd->ColIndexByName(m_design.codeFields[i]), dataRow - 1).toString().trimmed());
    qry.Open();
    return qry.RecordCount() > 0;
}

// The end of a row edit: the grid's checks, the duplicate code, the write.
// `cancel` keeps the row open.
void TAsCodeMaster::grdEndRowEdit(int dataRow, bool &cancel)
{
    // `cancel` is only ever set to true here, so the caller must start it as false. The order
    // matters: the grid's own checks come first, so the server is not asked about a row that fails
    // them, and the write comes last.
    const TStateMode state = grd->GetStateMode();
    if (state == smBrowse || dataRow < 1)
        return;
    if (!grd->ValidateRow(dataRow)) {
        cancel = true;
        return;
    }
    const bool inserting = state == smInsert;
    const bool changed = CodeChanged(dataRow);
    // An existing row with an unchanged code is not checked, because the query would find its own
    // record and report it as a duplicate. A new row is checked even when unchanged, unless the
    // design sets `newRowCheckOnlyWhenChanged`.
    if (changed || (inserting && !m_design.newRowCheckOnlyWhenChanged)) {
        bool used = false;
        try {
            // If the query throws, whether the code is free is unknown, so the row stays open and
            // nothing is written.
            used = CodeInUse(dataRow);
        } catch (const std::exception &e) {
            ShowProgramError(this, e);
            cancel = true;
            return;
        }
        if (used) {
            Say(kCodeInUse);
            grd->GotoCell(CodeColumn(), dataRow);
            cancel = true;
            return;
        }
    }
    // SaveRow is chosen only when all three hold: an existing row, a design that replaces rows on
    // a key change, and a key the grid reports as changed. A new row goes through PostRow whatever
    // the design says.
    const bool saved = !inserting && m_design.keyChangeReplacesRow && grd->KeyChanged() ? grd->SaveRow(skUpdate)
                                                                                       : grd->PostRow();
    if (!saved) {
        Say(kNotSaved);
        grd->GotoCell(CodeColumn(), dataRow);
        cancel = true;
    }
}

// Runs the end of the current row's edit and moves the cursor one row down,
// or up from the last row. False when the row stays open.
bool TAsCodeMaster::SaveCurrentRow(bool keepFocus)
{
    // Passes grdEndRowEdit as the row end, so a save from the navigator or on leaving the grid
    // meets the same checks as the grid's own row end.
    return AsGridRow::SaveCurrent(grd, keepFocus, [this](int row, bool &cancel) { grdEndRowEdit(row, cancel); });
}

void TAsCodeMaster::DoSave()
{
    if (CA->GetCurAreaMode() != amMG)
        return;
    SaveCurrentRow(true);
}

// Focus left the grid for another control of the screen.
void TAsCodeMaster::grdExit(QWidget *now)
{
    // `m_saving` stops this from running inside itself: the save can show messages and move the
    // focus, which raises focusChanged again while the first call is still at work.
    if (m_saving || grd->GetStateMode() == smBrowse)
        return;
    m_saving = true;
    // The control may be destroyed while the save or cancel runs; QPointer then turns null and the
    // focus call below is skipped.
    const QPointer<QWidget> target(now);
    if (grd->RowEditing()) {
        // Without `keepFocus`, so a successful save does not pull the user back into the grid. A
        // refused row does: grdEndRowEdit moves to its code cell after a duplicate or a failed
        // write.
        SaveCurrentRow(false);
    } else if (grd->HasPendingRow()) {
        grd->CancelEdit(); // an offered row nobody typed into goes again
        if (target)
            target->setFocus();
    }
    m_saving = false;
}

void TAsCodeMaster::DoCancel()
{
    // Acts only while a grid row is being entered or changed; in the search area or in browse
    // state there is nothing to take back.
    if (CA->GetCurAreaMode() == amMG && CA->GetCurStateMode() != smBrowse)
        grd->CancelEdit();
}

// Needs the grid as the current area and at least one row, then asks first; any answer but Yes
// leaves the row alone.
void TAsCodeMaster::DoDelete()
{
    if (CA->GetCurAreaMode() != amMG || grd->RecordCount() == 0)
        return;
    if (ShowMsgDialog(QStringLiteral("자료를 삭제 하시겠습니까..?"), mtConfirmation, mbYes | mbNo, this,
                      QStringLiteral("삭제"))
        != mrYes)
        return;
    // Success is read from the row count: 5 rows before and 4 after is a delete, still 5 is a
    // failure.
    const int before = grd->RecordCount();
    grd->DeleteRecord();
    // The grid says nothing when its delete fails; the user is told here.
    if (grd->RecordCount() == before)
        Say(kNotSaved);
}
