// The stock entry screens' one design: form creation from the screen's
// design, the mirrored buttons, the search, the new row's values, the row
// save with its serial, the delete and the tab change.
#include "screens/afterservice/asstockentry.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "core/util/colors.h"
#include "core/util/dates.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "screens/afterservice/asstockbulk.h"
#include "screens/afterservice/asticket.h"
#include "screens/afterservice/assearcharea.h"
#include "screens/afterservice/asgridrow.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QDate>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The pale blue of the tinted columns (0x00BBGGRR).
constexpr TColor kTint = 0xFFF4F0;
const QString kNotSaved = QStringLiteral("데이타가 저장이 안되었습니다");

// The customer code is read when this runs, not when the popup opens. A query built earlier keeps
// the old code, which is why BindLookups calls this again.
TLookupSql itemLookup()
{
    return TLookupSql(QStringLiteral("select PRDCDE[품목코드], PRDNME[품목명] from TALVR_AS_DB.AS01 "
                                     "where CUSCDE = :CUSCDE and NO_USE <> 'Y'"))
        .Bind(QStringLiteral("CUSCDE"), AsTicket::BaseCustomerCode());
}

// The two captions land in the square brackets behind the columns: "대리점" and "대리점명" give
// DEVCDE[대리점], DEVNME[대리점명]. Both go into one arg call, so a percent sign in the first caption is
// not taken for a place marker.
TLookupSql agencyLookup(const char *codeCaption, const char *nameCaption)
{
    return TLookupSql(QStringLiteral("select DEVCDE[%1], DEVNME[%2] from TALVR_AS_DB.AS05 where CUSCDE = :CUSCDE")
                          .arg(QString::fromUtf8(codeCaption), QString::fromUtf8(nameCaption)))
        .Bind(QStringLiteral("CUSCDE"), AsTicket::BaseCustomerCode());
}

// The buttons of the row and the navigator's action each repeats.
struct Mirror {
    // Becomes the button's object name. CANavChange finds the button by it and FindCxClick picks
    // the action by it, so a new name must be changed in that handler's table too.
    const char *name;
    // More than a label: CANavChange compares it with the navigator's own caption and leaves the
    // button alone when the two differ.
    const char *caption;
    TNickName action;
};
// The order here is the order of the buttons on screen. BuildButtons gives its last slot,
// DeleteCx, to whatever action it does not test for, so a sixth entry needs a branch of its own
// there.
const Mirror kMirrors[] = {
    {"FindCx", "조회(F2)", FindB},   {"Newcx", "추가(F3)", NewB},      {"Savecx", "저장(F4)", SaveB},
    {"Cancelcx", "취소(ESC)", CancelB}, {"DeleteCx", "삭제(F5)", DeleteB},
};

} // namespace

// The order of the steps matters. CA comes first because both areas' attributes and the grid's
// state depend on it, PC must exist before DG, which is its child, and the handlers are connected
// last, when the widgets they use are there.
TAsStockEntry::TAsStockEntry(QWidget *owner, TAsStockDesign design) : TSuperForm(owner), m_design(std::move(design))
{
    // With the code "AS3001" the form is named "fAS3001".
    setObjectName(QStringLiteral("f") + m_design.code);
    setWindowTitle(m_design.caption);
    SetTag(1);
    setGeometry(0, 0, 920, 620);
    auto *page = new QVBoxLayout(this);

    CA = Named(new TqdNavigator(this), "CA", {});
    CA->SetDisType(2);
    // A null fKDM just leaves the navigator without a data source, so the form can still be built.
    // Searching and saving a row use fKDM directly and need it set by then.
    CA->SetDataSource(fKDM ? fKDM->db : nullptr);
    SetNavigator(CA);
    page->addWidget(CA);

    BuildSearchArea();
    page->addWidget(SA);
    BuildButtons();

    PC = Named(new QTabWidget(this), "PC", {});
    DG = Named(new TqdPanel(PC), "DG", {});
    BuildGrid();
    PC->addTab(DG, QStringLiteral(" 개별입력 "));
    m_bulk = new TAsStockBulk(this, PC);
    PC->addTab(m_bulk->Area(), QStringLiteral(" 엑셀일괄입력 "));
    page->addWidget(PC, 1);

    grd->OnEndRowEdit = [this](TqdGrid *, int row, bool &cancel) { grdEndRowEdit(row, cancel); };
    grd->OnRowCountChanged = [this](TqdGrid *, int oldCount, int newCount) { grdRowCountChanged(oldCount, newCount); };
    connect(CA, &TqdNavigator::OnNavChange, this, [this](TqdNavigator *, TEnableSet set) { CANavChange(set); });
    // Connected after both addTab calls, as adding the first tab already changes the current
    // index. PCChange therefore first runs from InitForm.
    connect(PC, &QTabWidget::currentChanged, this, [this](int index) { PCChange(index); });
    // Leaving the search area searches; entering the grid binds its item
    // lookup (and searches when it is empty); leaving the grid for another
    // control of the screen saves the open row. Focus going to a dialog, a
    // lookup window or the main window is no leaving.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        // now is null when the focus leaves the application or no widget takes it, and then
        // nothing is searched or saved.
        if (!now || !isAncestorOf(now))
            return;
        // Going straight from the search area into the grid meets both the first and the last
        // condition below. The flag keeps grdEnter from searching a second time for the same step.
        bool searched = false;
        // Searching reloads the grid, so it happens only while browsing, when no row is open for
        // entry, and only on the tab that shows the grid.
        if (IsInside(old, SA) && !IsInside(now, SA) && CA->GetCurStateMode() == smBrowse && PC->currentIndex() == 0) {
            DoFind();
            searched = true;
        }
        // A move between two widgets inside the grid, such as from one cell editor to another,
        // meets neither this test nor the next, so it does not save the row.
        if (IsInside(old, grd) && !IsInside(now, grd))
            grdExit(now);
        if (!IsInside(old, grd) && IsInside(now, grd) && !searched)
            grdEnter();
    });
}

// TAsStockBulk is no QObject, so Qt's parent ownership does not cover it. It goes here, before the
// base class destroys the child widgets.
TAsStockEntry::~TAsStockEntry() { delete m_bulk; }

void TAsStockEntry::BuildSearchArea()
{
    SA = Named(new TqdPanel(this), "SA", {});
    // A move's two agencies put the brand on a second line, so the screen keeps its width.
    auto *lines = new QVBoxLayout(SA);
    auto *row = new QHBoxLayout;
    lines->addLayout(row);
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("TALVR_AS_DB.") + m_design.table);
    // exit only asks the event loop to end with code 1 and then returns, so the rest of the
    // construction still runs.
    if (!SA->Init(&m_saAttr))
        qApp->exit(1);
    // Takes row by reference, as lookupEdit does. Once row points to the second line, later labels
    // and edits go there without a change to either lambda.
    auto label = [&](const QString &text) { row->addWidget(NamedLabel(SA, "", text)); };
    bool ok = true;

    label(m_design.dateLabel);
    TAsSearchRow dates(SA, row);
    STRDAT_SA = dates.DateEdit("STRDAT_SA", "STRDAT", m_design.dateLabel);
    label(QStringLiteral("~"));
    ENDDAT_SA = dates.DateEdit("ENDDAT_SA", "ENDDAT", m_design.dateLabel);
    // Starting value of the area's result: every lookup edit below adds its own outcome, and the
    // sum is tested once at the end.
    ok = dates.Ok();

    // Builds a code edit and the read-only name edit beside it. The name edit is handed to
    // LookupAttr together with the query, and both edits are returned for the caller to keep.
    auto lookupEdit = [&](const char *name, const char *nameEdit, const QString &labelText, const QString &caption,
                          const QString &field, const TLookupSql &sql, const QString &table) {
        label(labelText);
        auto *code = Named(new TqdPopEdit(SA), name, caption);
        code->setFixedWidth(80);
        auto *text = Named(new TqdEdit(SA), nameEdit, {});
        text->setFixedWidth(110);
        text->setReadOnly(true);
        TqdPopEditAttr a = LookupAttr(field, caption, sql, table, field, text, SA);
        a.TrackChange = false;
        TqdEditAttr n;
        n.FieldName = QString::fromLatin1(nameEdit);
        n.TrackChange = false;
        n.ParentArea = SA;
        // ok stands last so that a failure further up does not skip the Init calls of this pair.
        ok = code->Init(&a) && text->Init(&n) && ok;
        row->addWidget(code);
        row->addWidget(text);
        return std::pair{code, text};
    };
    // m_agencyEdits is filled in the order of m_design.agencies. DoFind pairs the two by index, so
    // both must keep the same order and length.
    for (const TAsStockAgency &a : m_design.agencies) {
        // The receipt's and the edit is captioned "대리점", a move's by its label.
        const QString label = QString::fromUtf8(a.searchLabel);
        const QString caption = m_design.agencies.size() == 1 ? QStringLiteral("대리점") : label;
        auto [code, text] = lookupEdit(a.searchEdit, a.searchName, label, caption, QString::fromLatin1(a.field),
                                       agencyLookup("대리점", "대리점명"), QStringLiteral("TALVR_AS_DB.AS05"));
        m_agencyEdits.push_back(code);
    }
    if (m_design.agencies.size() > 1) {
        row->addStretch(1);
        row = new QHBoxLayout;
        lines->addLayout(row);
    }
    // The query's :CUSCDE is left open here. BindLookups fills it from Session.AsCustomerCode, a
    // different source from the customer code of the item and agency lookups.
    auto [brand, brandName] = lookupEdit(
        "BRNDCD_SA", "BRNDNM_SA", QStringLiteral("브랜드"), QStringLiteral("브랜드"), QStringLiteral("BRNDCD"),
        TLookupSql(QStringLiteral("select CDEKEY[브랜드], CDENME[브랜드명] from TALVR_AS_DB.AS04 "
                                  "where JOBCDE = 'A-S34' and CUSCDE = :CUSCDE")),
        QStringLiteral("TALVR_AS_DB.AS04"));
    BRNDCD_SA = brand;
    BRNDNM_SA = brandName;
    row->addStretch(1);
    if (!ok)
        qApp->exit(1);
}

void TAsStockEntry::BuildButtons()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    for (const Mirror &m : kMirrors) {
        QPushButton *b = NamedButton(bar, m.name, QString::fromUtf8(m.caption));
        b->setFocusPolicy(Qt::NoFocus); // as the navigator's: the action sees where the user works
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, b] { FindCxClick(b); });
        // Chooses the member that will hold this button, so the loop can fill five separate
        // pointers.
        QPushButton **slot = m.action == FindB     ? &FindCx
                             : m.action == NewB    ? &Newcx
                             : m.action == SaveB   ? &Savecx
                             : m.action == CancelB ? &Cancelcx
                                                   : &DeleteCx;
        *slot = b;
    }
    row->addStretch(1);
    bSaveCX = NamedButton(bar, "bSaveCX", m_design.bulkSaveCaption);
    bExcelCX = Named(new QToolButton(bar), "bExcelCX", QStringLiteral("엑셀일괄등록"));
    bExcelCX->setText(QStringLiteral("엑셀일괄등록"));
    // The button has two parts: a click on its face starts the upload, the arrow beside it opens
    // the menu with the template download.
    bExcelCX->setPopupMode(QToolButton::MenuButtonPopup);
    auto *menu = new QMenu(bExcelCX);
    QAction *download = menu->addAction(QStringLiteral("엑셀서식다운"));
    download->setObjectName(QStringLiteral("miTemplate"));
    bExcelCX->setMenu(menu);
    bNewCX = NamedButton(bar, "bNewCX", QStringLiteral("새로작업하기"));
    row->addWidget(bExcelCX);
    row->addWidget(bSaveCX);
    row->addWidget(bNewCX);
    // The cast relies on the constructor having made a QVBoxLayout the form's layout. The bar
    // lands below the search area because that was added just before this call.
    static_cast<QVBoxLayout *>(layout())->addWidget(bar);

    // m_bulk is still null while this runs. The lambdas hold only the form and read m_bulk at the
    // click, when the constructor has set it.
    connect(download, &QAction::triggered, this, [this] { m_bulk->DownloadTemplate(); });
    connect(bExcelCX, &QToolButton::clicked, this, [this] { m_bulk->Upload(); });
    connect(bSaveCX, &QPushButton::clicked, this, [this] { m_bulk->Book(bSaveCX); });
    connect(bNewCX, &QPushButton::clicked, this, [this] { m_bulk->Clear(); });
}

void TAsStockEntry::BuildGrid()
{
    auto *layout = new QVBoxLayout(DG);
    SetAreaAttr(m_dgAttr, amDG, 3, CA, QStringLiteral("TALVR_AS_DB.") + m_design.table);
    m_dgAttr.ActivationKind = 2;
    if (!DG->Init(&m_dgAttr))
        qApp->exit(1);
    grd = Named(new TqdGrid(DG), "grd", {});
    layout->addWidget(grd);
    TqdGridAttr ga;
    ga.ParentArea = DG;
    ga.GridType = gtEntry;
    ga.EntryType = etInGrid;
    ga.FocusColor = clYellow;
    ga.FocusFontColor = clBlack;
    ga.LinkWorkR = nullptr;

    enum class Cell : std::uint8_t { Plain, NoButton, ReadOnly, RowNo, Lookup };
    TqdGridColAttrs cols;
    // Appends one column and returns the stored entry, so a caller can set what the parameters do
    // not cover. Each caller finishes with that reference before the next column is added.
    auto add = [&](const QString &field, const QString &caption, int width, std::uint8_t align, bool shown, Cell cell,
                   bool key, bool written, std::uint8_t type, double length) -> TqdGridColAttr & {
        TqdGridColAttr c;
        c.FieldName = field;
        c.Caption = caption;
        c.Width = width;
        c.Align = align;
        c.Visible = shown;
        c.ReadOnly = cell == Cell::ReadOnly || cell == Cell::RowNo;
        c.FontColor = clNone;
        c.Color = clNone;
        // ReadOnly and NoButton share kind 4; what separates them is the ReadOnly flag set above.
        c.ColKind = cell == Cell::Lookup ? 0 : cell == Cell::RowNo ? 5 : cell == Cell::Plain ? 1 : 4;
        c.PopKind = cell == Cell::Lookup ? 1 : 0;
        c.KeyKind = key ? 0 : 2;
        c.SaveKind = written ? 0 : 2;
        c.DataType = type;
        c.Length = length;
        cols.Add(c);
        return *cols.GetItem(cols.Count() - 1);
    };
    // Adds two columns: the code, which is required and saved, and its tinted name, which is
    // neither typed nor saved. The name field must match a column of DoFind's SELECT, such as
    // PRDNME or FEENME, or loaded rows have no source for it.
    auto lookup = [&](const QString &field, const QString &caption, int width, const TLookupSql &sql,
                      const QString &table, const QString &nameField, const QString &nameCaption, int nameWidth) {
        TqdGridColAttr &code = add(field, caption, width, 0, true, Cell::Lookup, false, true, dttText, 16);
        code.Required = true;
        code.SortFlag = 0;
        code.PopupSql = sql;
        code.PopupTable = table;
        TqdGridColAttr &name = add(nameField, nameCaption, nameWidth, 0, true, Cell::ReadOnly, false, false, dttText, 20);
        name.Color = kTint;
        name.SortFlag = 1;
    };

    add(QStringLiteral("COLCNT"), QStringLiteral("행번"), 40, 1, true, Cell::RowNo, false, false, dttNumber, 3).Color = kTint;
    // Customer, date and serial are the key columns. The user types none of them: SaveNewRow fills
    // all three just before the insert.
    add(QStringLiteral("CUSCDE"), QStringLiteral("거래처"), 60, 1, false, Cell::Plain, true, true, dttText, 8);
    add(m_design.dateField, m_design.dateLabel, 60, 1, true, Cell::ReadOnly, true, true, dttText, 8);
    add(m_design.serialField, QStringLiteral("일련번호"), 60, 1, false, Cell::Plain, true, true, dttNumber, 8);
    lookup(QStringLiteral("PRDCDE"), QStringLiteral("품목코드"), 120, itemLookup(), QStringLiteral("TALVR_AS_DB.AS01"),
           QStringLiteral("PRDNME"), QStringLiteral("품목명"), m_design.itemNameWidth);
    TqdGridColAttr &qty = add(m_design.quantityField, QStringLiteral("수 량"), 80, 2, true, Cell::Plain, false, true,
                              dttNumber, 6);
    qty.Mask = QStringLiteral("#,#0");
    qty.SortFlag = 1;
    lookup(QStringLiteral("FEEGBN"), QStringLiteral("유무상"), 60,
           TLookupSql(QStringLiteral("select CDEKEY[코드], CDENME[구분] from J104 where JOBCDE = 'A-002'")),
           QStringLiteral("J104"), QStringLiteral("FEENME"), QStringLiteral("유무상"), 80);
    for (const TAsStockAgency &a : m_design.agencies)
        lookup(QString::fromLatin1(a.field), QString::fromUtf8(a.caption), 90, agencyLookup("대리점코드", "대리점명"),
               QStringLiteral("TALVR_AS_DB.AS05"), QString::fromLatin1(a.nameField), QString::fromUtf8(a.nameCaption),
               110);
    add(QStringLiteral("REMARK"), QStringLiteral("비고"), 300, 1, true, Cell::NoButton, false, true, dttText, 200);
    if (!grd->Init(&ga, &cols))
        qApp->exit(1);
}

// The lookups take the stock customer and the brands' customer as they are now.
void TAsStockEntry::BindLookups()
{
    if (TqdPopEditAttr *brand = BRNDCD_SA->GetAttribute())
        brand->Query.Bind(QStringLiteral("CUSCDE"), Session.AsCustomerCode);
    // The code may have changed since the grid was built, so the whole query is replaced rather
    // than bound again.
    if (TqdGridColAttr *col = grd->GetColAttr(Col(QStringLiteral("PRDCDE")) + 1)) {
        col->PopupSql = itemLookup();
        col->PopupTable = QStringLiteral("TALVR_AS_DB.AS01");
    }
}

// The result is used as it is for SetCell, whose row also counts from 0. GotoCell and GetColAttr
// take the column plus 1, and GotoCell's row counts from 1.
int TAsStockEntry::Col(const QString &field) const { return grd->ColIndexByName(field); }

int TAsStockEntry::Say(const QString &text) { return ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

void TAsStockEntry::showEvent(QShowEvent *e)
{
    TSuperForm::showEvent(e);
    // Spontaneous shows come from the window system, such as restoring a minimized window. Without
    // both tests the user's dates would be reset each time the form reappears.
    if (e->spontaneous() || m_shown)
        return;
    m_shown = true;
    InitForm();
}

void TAsStockEntry::InitForm()
{
    SA->ClearValues();
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // With today at 20240315 the search starts at 20240305. Both ends count in the BETWEEN of
    // DoFind, so the default period covers 11 days.
    STRDAT_SA->SetText(AddDays(today, -10));
    ENDDAT_SA->SetText(today);
    BindLookups();
    // The focus starts in the search area, so the user's first step out of it runs the first
    // search.
    STRDAT_SA->setFocus();
    CANavChange(CA->GetEnableSet());
    PC->setCurrentIndex(0);
    // Called directly because setCurrentIndex signals nothing when tab 0 is already the current
    // one.
    PCChange(0);
}

// ---- buttons --------------------------------------------------------------

// Each button of the row takes the enabled state of the navigator's button
// it repeats.
void TAsStockEntry::CANavChange(TEnableSet enableSet)
{
    for (const Mirror &m : kMirrors) {
        QAbstractButton *nav = CA->Button(m.action);
        // A navigator button that is absent or not visible has no state to copy, so the mirrored
        // button keeps the one it has.
        if (!nav || !(CA->VisibleButtons() & NickBit(m.action)))
            continue;
        const QString caption = CA->ButtonCaption(m.action);
        // A non-zero compare means the captions differ by more than case. "조회(f2)" would still
        // match "조회(F2)"; another text skips the button.
        if (caption != QString::fromUtf8(m.caption) && caption.compare(QString::fromUtf8(m.caption), Qt::CaseInsensitive))
            continue;
        if (auto *b = findChild<QPushButton *>(QString::fromLatin1(m.name)))
            b->setEnabled(enableSet & NickBit(m.action));
    }
}

// One handler for the row: the action by the button's name.
void TAsStockEntry::FindCxClick(QPushButton *button)
{
    const QString name = button->objectName().toUpper();
    const std::pair<const char *, TNickName> actions[] = {{"FINDCX", FindB},     {"NEWCX", NewB},
                                                           {"SAVECX", SaveB},     {"CANCELCX", CancelB},
                                                           {"DELETECX", DeleteB}, {"PRINTCX", PrintB}};
    for (const auto &[n, action] : actions)
        if (name == QLatin1String(n)) {
            CAClick(CA, action);
            return;
        }
}

void TAsStockEntry::PCChange(int index)
{
    // Tab 1 is the bulk tab. The mirrored buttons are not touched here; on that tab the find, new,
    // save, cancel and delete methods return by themselves.
    const bool bulk = index == 1;
    for (QWidget *b : std::initializer_list<QWidget *>{bNewCX, bSaveCX, bExcelCX})
        b->setEnabled(bulk);
}

// ---- search ---------------------------------------------------------------

bool TAsStockEntry::RequireFromDate()
{
    if (!STRDAT_SA->Text().trimmed().isEmpty())
        return true;
    Say(m_design.dateMissing);
    STRDAT_SA->setFocus();
    return false;
}

// Builds one SELECT from the design, with the agency parts repeated per agency and each filter
// added only when its edit is filled. Then it loads the grid and offers a new row if nothing was
// found.
void TAsStockEntry::DoFind()
{
    if (PC->currentIndex() != 0 || !RequireFromDate())
        return;
    const QString &d = m_design.dateField;
    QString sql = QStringLiteral("SELECT A.*, B.PRDNME, J.CDENME AS FEENME");
    QString joins;
    for (size_t i = 0; i < m_design.agencies.size(); ++i) {
        const TAsStockAgency &a = m_design.agencies[i];
        // A move with OUTDEV and WIPDEV joins AS05 twice, as D1 and D2, and selects D1.DEVNME AS
        // OUTDEVNME and D2.DEVNME AS WIPDEVNME. The outer joins keep a stock row whose agency code
        // has no master entry.
        const QString alias = QStringLiteral("D") + QString::number(i + 1);
        sql += QStringLiteral(", %1.DEVNME AS %2").arg(alias, QString::fromLatin1(a.nameField));
        joins += QStringLiteral(" LEFT OUTER JOIN TALVR_AS_DB.AS05 %1 ON %1.CUSCDE = A.CUSCDE AND %1.DEVCDE = A.%2")
                     .arg(alias, QString::fromLatin1(a.field));
    }
    sql += QStringLiteral(" FROM TALVR_AS_DB.%1 A"
                          " LEFT OUTER JOIN TALVR_AS_DB.AS01 B ON B.CUSCDE = A.CUSCDE AND B.PRDCDE = A.PRDCDE")
               .arg(m_design.table)
           + joins
           + QStringLiteral(" LEFT OUTER JOIN J104 J ON J.CDEKEY = A.FEEGBN AND J.JOBCDE = 'A-002'"
                            " WHERE A.%1 BETWEEN :FROMDAT AND :TODAT AND A.CUSCDE = :CUSCDE")
                 .arg(d);
    QVariantMap params{{QStringLiteral("FROMDAT"), STRDAT_SA->Text()},
                       {QStringLiteral("TODAT"), ENDDAT_SA->Text()},
                       {QStringLiteral("CUSCDE"), AsTicket::BaseCustomerCode()}};
    for (size_t i = 0; i < m_design.agencies.size(); ++i) {
        const QString code = m_agencyEdits[i]->text().trimmed();
        if (code.isEmpty())
            continue;
        // The number follows the agency's position, not the count of filled edits: with only the
        // second one filled, the filter uses :AG2 and there is no :AG1.
        const QString p = QStringLiteral("AG") + QString::number(i + 1);
        sql += QStringLiteral(" AND A.%1 = :%2").arg(QString::fromLatin1(m_design.agencies[i].field), p);
        // A parameter is inserted only together with its condition, so the loop before Open never
        // sets one that the statement lacks.
        params.insert(p, code);
    }
    if (const QString brand = BRNDCD_SA->text().trimmed(); !brand.isEmpty()) {
        // This tests the joined item, so with a brand given, rows whose item is missing from AS01
        // drop out despite the outer join.
        sql += QStringLiteral(" AND B.BRNDCD = :BRNDCD");
        params.insert(QStringLiteral("BRNDCD"), brand);
    }
    sql += QStringLiteral(" ORDER BY A.%1, A.%2").arg(d, m_design.serialField);

    Net::TRequest *db = fKDM->db;
    Net::TQueryMan q(db);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // Inside the try, so a failed connection is reported in the same way as a failed query.
        if (!db->Connected())
            db->Connect();
        q.setSQL(sql);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q.setParam(it.key(), it.value());
        q.Open();
    } catch (const std::exception &e) {
        // Override cursors stack, so each path out must restore once. Here it comes before the
        // message, or the dialog would show the wait cursor.
        QGuiApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return;
    }
    const int rows = grd->LoadFromDataSet(&q);
    QGuiApplication::restoreOverrideCursor();
    PC->setCurrentIndex(0);
    CA->SetCurStateMode(smBrowse);
    if (rows == 0) {
        // An empty period is entered at once.
        CA->SetCurAreaMode(amDG);
        // The row is offered only after the browse state is set, so that state does not overwrite
        // the one the new row brings.
        grd->NewRecord();
        grd->GotoCell(Col(QStringLiteral("PRDCDE")) + 1, 1);
    }
}

// ---- rows -------------------------------------------------------------------

void TAsStockEntry::grdEnter()
{
    CA->SetCurAreaMode(amDG);
    // The test for a pending row stops a loop: an empty search offers a row and moves to it, and
    // entering the grid for that row must not search again.
    if (grd->RecordCount() == 0 && !grd->HasPendingRow() && CA->GetCurStateMode() == smBrowse)
        DoFind();
    BindLookups();
}

void TAsStockEntry::DoNew()
{
    if (PC->currentIndex() != 0 || !RequireFromDate())
        return;
    // Works with the mirrored buttons taking no focus: a click on Newcx leaves the focus in the
    // grid, so this test still sees where the user was.
    if (!IsInside(QApplication::focusWidget(), grd))
        return;
    if (grd->RecordCount() == 0 && !grd->HasPendingRow()) {
        DoFind();
        // An empty search has already offered a row, and a second NewRecord would ask for another.
        // If the search found rows, the method goes on and adds one.
        if (grd->HasPendingRow())
            return;
        grd->setFocus();
    }
    grd->NewRecord();
}

// A row the grid offers while editing belongs to the stock customer and is
// dated today by the server.
void TAsStockEntry::grdRowCountChanged(int oldCount, int newCount)
{
    // Only a growing count during entry concerns a new row; rows that arrive while browsing keep
    // their own customer and date.
    if (newCount <= oldCount || grd->GetStateMode() == smBrowse)
        return;
    const int r = newCount - 1;
    grd->SetCell(AsTicket::BaseCustomerCode(), Col(QStringLiteral("CUSCDE")), r);
    // A first value for display. SaveNewRow reads the server's date again, so a row opened before
    // midnight and saved after it gets the later day.
    grd->SetCell(fKDM->GetServerTime(QStringLiteral("YYYYMMDD")), Col(m_design.dateField), r);
}

// A new row takes the server's date of its save and the next serial of that
// date; a serial another user took meanwhile is refused by the key test.
bool TAsStockEntry::SaveNewRow(int dataRow)
{
    const int r = dataRow - 1;
    // The day must be known first because serials are counted per customer and day. It is read
    // once, so the row's date and its serial belong together.
    const QString day = fKDM->GetServerTime(QStringLiteral("YYYYMMDD"));
    if (day.isEmpty())
        return false;
    const QString customer = AsTicket::BaseCustomerCode();
    grd->SetCell(customer, Col(QStringLiteral("CUSCDE")), r);
    grd->SetCell(day, Col(m_design.dateField), r);
    // Takes the highest serial plus one, not a count: with 1, 2 and 7 present the next is 8. Table
    // and column names are put into the text because SQL parameters can stand only for values.
    const int serial = fKDM->GetSqlInt(QStringLiteral("SELECT MAX(%1) + 1 FROM TALVR_AS_DB.%2 WHERE CUSCDE = ? AND %3 = ?")
                                           .arg(m_design.serialField, m_design.table, m_design.dateField),
                                       {customer, day});
    if (serial < 1)
        return false;
    grd->SetCell(serial, Col(m_design.serialField), r);
    // An unset std::function tests false, so the call is skipped unless someone has assigned it.
    if (AfterSerialRead)
        AfterSerialRead();
    return grd->SaveRow(skInsert);
}

void TAsStockEntry::grdEndRowEdit(int dataRow, bool &cancel)
{
    const TStateMode state = grd->GetStateMode();
    if (state == smBrowse || dataRow < 1)
        return;
    // A row that fails validation stays open through cancel, and no message comes from here.
    if (!grd->ValidateRow(dataRow)) {
        cancel = true;
        return;
    }
    bool saved = false;
    try {
        // Only an insert gets a date and serial; an update keeps the key the row was loaded with.
        saved = state == smInsert ? SaveNewRow(dataRow) : grd->SaveRow(skUpdate);
    } catch (const std::exception &) {
        // An exception is turned into an ordinary refusal, so it does not pass through the grid's
        // callback and the row stays open with what was typed.
        saved = false;
    }
    if (!saved) {
        // The key test has said why; any other refusal is said here.
        if (!grd->KeyRefused())
            Say(kNotSaved);
        grd->GotoCell(Col(QStringLiteral("PRDCDE")) + 1, dataRow);
        cancel = true;
    }
}

// Runs the end of the current row's edit and moves the cursor one row down,
// or up from the last row. False when the row stays open.
bool TAsStockEntry::SaveCurrentRow(bool keepFocus)
{
    // Hands over the same handler the grid's OnEndRowEdit runs, so a row saved by button or by
    // leaving the grid meets the same checks.
    return AsGridRow::SaveCurrent(grd, keepFocus, [this](int row, bool &cancel) { grdEndRowEdit(row, cancel); });
}

void TAsStockEntry::DoSave()
{
    if (PC->currentIndex() != 0 || CA->GetCurAreaMode() != amDG || CA->GetCurStateMode() == smBrowse)
        return;
    // Keeps the focus in the grid, unlike grdExit, where the user has already moved to another
    // control.
    SaveCurrentRow(true);
}

void TAsStockEntry::grdExit(QWidget *now)
{
    // Saving can show a message and move the focus, which fires focusChanged and leads back here.
    // m_saving ends that second call before it saves the same row again.
    if (m_saving || grd->GetStateMode() == smBrowse)
        return;
    m_saving = true;
    // Saving or cancelling may destroy the widget that was to get the focus; the QPointer then
    // turns null and the test below skips it.
    const QPointer<QWidget> target(now);
    if (grd->RowEditing()) {
        SaveCurrentRow(false);
    } else if (grd->HasPendingRow()) {
        grd->CancelEdit(); // an offered row nobody typed into goes again
        // Cancelling can move the focus, so it is given back to the control the user chose.
        if (target)
            target->setFocus();
    }
    m_saving = false;
}

void TAsStockEntry::DoCancel()
{
    if (PC->currentIndex() != 0 || CA->GetCurAreaMode() != amDG)
        return;
    if (CA->GetCurStateMode() != smBrowse)
        grd->CancelEdit();
    // Set even when nothing was being edited, so cancel always ends in browsing once the two tests
    // above are passed.
    CA->SetCurStateMode(smBrowse);
}

void TAsStockEntry::DoDelete()
{
    if (PC->currentIndex() != 0)
        return;
    if (ShowMsgDialog(QStringLiteral("자료를 삭제 하시겠습니까..?"), mtConfirmation, mbYes | mbNo, parentWidget() ? parentWidget() : this,
                      QStringLiteral("삭제"))
        != mrYes)
        return;
    if (CA->GetCurAreaMode() != amDG || grd->RecordCount() == 0)
        return;
    // The count is the only sign of success used here: 5 rows before and still 5 after means the
    // delete did not happen.
    const int before = grd->RecordCount();
    grd->DeleteRecord();
    // The grid says nothing when its delete fails; the user is told here.
    if (grd->RecordCount() == before)
        Say(kNotSaved);
}
