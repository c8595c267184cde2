// Manual CS and A/S receipts: form creation, the search, the row saves with
// their line numbers, the import and the slip print of the marked rows.
#include "screens/service/LE1115.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "core/util/colors.h"
#include "core/util/text.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "platform/report/output.h"
#include "platform/settings/store.h"
#include "screens/masters/mastersupport.h"
#include "screens/service/LR5152.h"
#include "screens/service/LWEE15.h"
#include "screens/service/receiptrows.h"

#include "core/util/text.h"

#include <QApplication>
#include <QLabel>
#include <QComboBox>
#include <QDate>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

TALVORIN_REGISTER_SCREEN(TfLE1115);

namespace {

const QString kNoCompany = QStringLiteral("업체를 먼저 지정해 주세요.");
const QString kNotSaved = QStringLiteral("데이타가 저장이 안되었습니다");
const QString kSaveError = QStringLiteral("데이타 저장중 에러 발생.");
const Settings::Entry<QString> kCurPrintName{Settings::Key::TalvorinInfo, "CurPrintName", QString()};

enum class Kind : std::uint8_t { Text, Date, Number, RowNo, Lookup };

// One receipt column. The defaults describe a plain editable text column that is neither key nor
// display-only, so the table below spells out just the differences. The key columns are CUSCDE,
// ADDDAT and ATOSLN, which together identify a receipt.
struct Column {
    const char *field;
    const char *caption;
    int width;
    Kind kind = Kind::Text;
    int length = 0;
    bool key = false;
    bool readOnly = false;
    bool displayOnly = false;
};

// The receipt columns of both grids, in order.
const Column kColumns[] = {
    {"COLCNT", "행번", 40, Kind::RowNo, 0, false, true, true},
    {"CUSCDE", "업체코드", 80, Kind::Lookup, 20, true},
    {"CUSNME", "업체명", 120, Kind::Text, 0, false, true, true},
    {"ADDDAT", "등록일", 70, Kind::Date, 8, true},
    {"ATOSLN", "등록행번", 80, Kind::Number, 9, true, true},
    {"PANNME", "판매처명", 120, Kind::Text, 100},
    {"DEVNME", "물류명", 90, Kind::Text, 100},
    {"GIIYUK", "지역", 90, Kind::Text, 60},
    {"GUUBUN", "구분", 90, Kind::Text, 40},
    {"BALDAT", "발주일", 70, Kind::Date, 8},
    {"MEMNME", "고객명", 90, Kind::Text, 60},
    {"OWNADD", "주소", 200, Kind::Text, 200},
    {"OWNTEL", "전화번호", 85, Kind::Text, 60},
    {"MODTEL", "핸드폰", 85, Kind::Text, 60},
    {"ITMLST", "제품명", 140, Kind::Text, 300},
    {"BUNHOO", "번호", 90, Kind::Text, 60},
    {"REQTXT", "접수내용", 180, Kind::Text, 1000},
    {"CHURII", "처리내용", 180, Kind::Text, 1000},
    {"CHRDAT", "처리일", 80, Kind::Date, 8},
    {"BASNME", "기사명", 80, Kind::Text, 60},
    {"JUPNME", "접수자", 70, Kind::Text, 60},
    {"REMARK", "비 고", 180, Kind::Text, 500},
    {"WONINN", "원 인", 180, Kind::Text, 500},
    {"CHKAMT", "착불비", 70, Kind::Number, 9},
    {"IPPDAT", "입금일", 70, Kind::Date, 8},
};

// Turns a table entry into grid attributes: the common values are set first, then the switch
// overrides what the kind needs. The order matters, because the switch replaces the ColKind set
// above it.
TqdGridColAttr columnAttr(const Column &d)
{
    TqdGridColAttr col;
    // Field names are plain ASCII, but the captions are Korean and must be read as UTF-8.
    col.FieldName = QString::fromLatin1(d.field);
    col.Caption = QString::fromUtf8(d.caption);
    col.Width = d.width;
    col.ReadOnly = d.readOnly;
    col.FontColor = clNone;
    col.Color = clNone;
    col.ColKind = 4;
    // A display-only column such as CUSNME, which comes from the joined I101 table and not from
    // L115, gets a different SaveKind from the stored columns.
    col.SaveKind = d.displayOnly ? 2 : 0;
    col.KeyKind = d.key ? 0 : 2;
    col.Length = d.length;
    switch (d.kind) {
    case Kind::RowNo:
        col.ColKind = 5;
        col.DataType = dttNumber;
        col.Align = 1;
        break;
    case Kind::Lookup:
        col.ColKind = 0;
        col.PopKind = 1;
        col.PopupSql = TLookupSql(QStringLiteral("select SABUNN[코드], CMPNME[업체명] from I101"));
        col.PopupTable = QStringLiteral("I101");
        break;
    case Kind::Date:
        col.ColKind = 0;
        col.PopKind = 2;
        col.DataType = dttDate;
        break;
    case Kind::Number:
        col.DataType = dttNumber;
        col.Align = 2;
        // Only the amount is shown with thousands separators, 12000 as 12,000; the line number
        // ATOSLN is a Number too but stays unmasked.
        if (col.FieldName == QLatin1String("CHKAMT"))
            col.Mask = QStringLiteral("#,##0");
        break;
    case Kind::Text: break;
    }
    return col;
}

// The area itself counts as inside, which isAncestorOf alone would deny, and a null widget is
// outside. The focus handler relies on both, since focusChanged passes null when no widget has the
// focus.
bool inside(const QWidget *w, const QWidget *area) { return w && (w == area || area->isAncestorOf(w)); }

// The LIKE pattern of "begins with `text`" for a bound parameter.
QString likePrefix(const QString &text)
{
    // Backslashes are doubled before the wildcards are escaped; the other way round, the
    // backslashes just added would be doubled too. For example "5%_a" becomes "5\%\_a%", where
    // only the last % is a wildcard.
    QString t = text;
    t.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    t.replace(QLatin1Char('%'), QLatin1String("\\%"));
    t.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return t + QLatin1Char('%');
}

// The digits 01 are copied literally by the format, so on 17 March 2025 this gives 20250301 and
// monthEnd gives 20250331.
QString monthStart() { return QDate::currentDate().toString(QStringLiteral("yyyyMM01")); }
QString monthEnd()
{
    const QDate d = QDate::currentDate();
    // daysInMonth takes leap years into account: 20240229 in February 2024, 20250228 a year later.
    return QDate(d.year(), d.month(), d.daysInMonth()).toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

TfLE1115::TfLE1115(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fLE1115"));
    setWindowTitle(QStringLiteral("C/S 및 A/S 수기등록-[LE1115]"));
    SetTag(1);
    resize(1000, 700);
    auto *page = new QVBoxLayout(this);

    auto *top = new QWidget(this);
    auto *topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(0, 0, 0, 0);
    CA = Named(new TqdNavigator(top), "CA", {});
    CA->SetDisType(2);
    CA->SetVisibleButtons(NickBit(FindB) | NickBit(NewB) | NickBit(SaveB) | NickBit(CancelB) | NickBit(DeleteB)
                          | NickBit(PrintB) | NickBit(Nick1B) | NickBit(CloseB) | NickBit(HelpB));
    CA->SetButtonCaption(Nick1B, QStringLiteral("엑셀일괄등록"));
    CA->SetDataSource(fKDM ? fKDM->db : nullptr);
    SetNavigator(CA);
    topRow->addWidget(CA, 1);
    finda = NamedButton(top, "finda", QStringLiteral("조회"));
    savea = NamedButton(top, "savea", QStringLiteral("저장"));
    cancela = NamedButton(top, "cancela", QStringLiteral("취소"));
    deletea = NamedButton(top, "deletea", QStringLiteral("삭제"));
    const std::pair<QPushButton *, TNickName> actions[] = {
        {finda, FindB}, {savea, SaveB}, {cancela, CancelB}, {deletea, DeleteB}};
    // These four buttons hand their action to CAClick together with the navigator, so they don't
    // call the Do methods themselves. SetButtons follows because the action may have changed the
    // navigator's state.
    for (const auto &[button, action] : actions) {
        topRow->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, button, action] {
            UsageRow(button->text());
            CAClick(CA, action);
            SetButtons();
        });
    }
    page->addWidget(top);

    BuildSearchArea();
    page->addWidget(SA);

    page1 = Named(new QTabWidget(this), "page1", {});
    DG = Named(new TqdPanel(page1), "DG", {});
    DG2 = Named(new TqdPanel(page1), "DG2", {});
    // Both grids come from the same column table; the flag makes the second one the read-only
    // print list. Each has its own area attributes, as Init is given their address.
    grd = BuildGrid(DG, m_dgAttr, false);
    grd2 = BuildGrid(DG2, m_dg2Attr, true);
    page1->addTab(DG, QStringLiteral("등록모드"));
    page1->addTab(DG2, QStringLiteral("출력모드"));
    page->addWidget(page1, 1);

    // The grid calls this when a row edit ends; setting cancel tells it that the row was not
    // accepted.
    grd->OnEndRowEdit = [this](TqdGrid *, int row, bool &cancel) { grdEndRowEdit(row, cancel); };
    connect(grd->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { CurrentCellChanged(); });
    // A model index counts rows and columns from 0, as ToggleMark expects.
    connect(grd2, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) { ToggleMark(i.column(), i.row()); });
    connect(CA, &TqdNavigator::OnNavChange, this, [this] { SetButtons(); });

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("pmPrint"));
    const std::pair<const char *, std::function<void()>> entries[] = {
        {"선택", [this] { MarkSelected(true); }},
        {"취소", [this] { MarkSelected(false); }},
        {"전체선택", [this] { MarkAll(true); }},
        {"전체취소", [this] { MarkAll(false); }},
    };
    for (const auto &[caption, run] : entries) {
        QAction *a = m_menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(caption));
        connect(a, &QAction::triggered, this, run);
    }
    grd2->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the menu position in viewport coordinates, so it is mapped from the
    // viewport and not from the grid.
    connect(grd2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { m_menu->popup(grd2->viewport()->mapToGlobal(p)); });

    // Leaving the entry grid for another control of the screen saves the open
    // row; entering a grid needs a company.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        // Saves only when the focus goes to a widget of this same window. A null target, as when
        // another program is activated, or a widget in a separate dialog leaves the row open.
        if (inside(old, grd) && now && !inside(now, grd) && isAncestorOf(now))
            grdExit(now);
        // Moving between the two grids, or within one, does not count as entering, so the company
        // check runs only on arrival from elsewhere.
        if (now && !inside(old, grd) && !inside(old, grd2) && (inside(now, grd) || inside(now, grd2)))
            GridEntered();
    });
    connect(uploadButton, &QPushButton::clicked, this, [this] {
        UsageRow(uploadButton->text());
        OpenImport();
    });
    connect(printButton, &QPushButton::clicked, this, [this] {
        UsageRow(printButton->text());
        PrintClick();
    });
}

void TfLE1115::BuildSearchArea()
{
    SA = Named(new TqdPanel(this), "SA", {});
    auto *row = new QHBoxLayout(SA);
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("L115"));
    m_saAttr.ActivationKind = 0;
    // The exit call only asks the event loop to end; it does not return from here, so the rest of
    // the area is still built.
    if (!SA->Init(&m_saAttr))
        qApp->exit(1);
    auto label = [&](const QString &text) { row->addWidget(NamedLabel(SA, "", text)); };

    label(QStringLiteral("업체"));
    PANCDE_SA = Named(new TqdPopEdit(SA), "PANCDE_SA", QStringLiteral("업체"));
    PANCDE_SA->setFixedWidth(80);
    PANNME_SA = Named(new TqdEdit(SA), "PANNME_SA", QStringLiteral("업체명"));
    PANNME_SA->setFixedWidth(120);
    PANNME_SA->setReadOnly(true);
    TqdPopEditAttr company =
        LookupAttr(QStringLiteral("PANCDE"), QStringLiteral("업체"),
                   TLookupSql(QStringLiteral("select SABUNN[코드], CMPNME[코드명] from I101")), QStringLiteral("I101"),
                   QStringLiteral("SABUNN"), PANNME_SA, SA);
    company.TrackChange = false;
    // The results gather in ok and are judged once, after the last edit. Later fields call their
    // Init before testing ok, so one failure doesn't keep the following fields from being
    // initialised.
    bool ok = PANCDE_SA->Init(&company) && InitTextEdit(PANNME_SA, QStringLiteral("PANNME"));
    row->addWidget(PANCDE_SA);
    row->addWidget(PANNME_SA);

    label(QStringLiteral("고객명"));
    MEMNME_SA = Named(new TqdEdit(SA), "MEMNME_SA", QStringLiteral("고객명"));
    ok = InitTextEdit(MEMNME_SA, QStringLiteral("MEMNME"), QStringLiteral("고객명")) && ok;
    MEMNME_SA->setFixedWidth(90);
    row->addWidget(MEMNME_SA);
    label(QStringLiteral("전화번호"));
    OWNTEL_SA = Named(new TqdEdit(SA), "OWNTEL_SA", QStringLiteral("전화번호"));
    ok = InitTextEdit(OWNTEL_SA, QStringLiteral("OWNTEL"), QStringLiteral("전화번호")) && ok;
    OWNTEL_SA->setFixedWidth(100);
    row->addWidget(OWNTEL_SA);

    label(QStringLiteral("등록일"));
    auto dateEdit = [&](const char *name, const char *field) {
        TqdCalEditAttr a;
        a.FieldName = QString::fromLatin1(field);
        // The dates are held as eight characters of YYYYMMDD text, the form in which DoFind
        // compares them with ADDDAT.
        a.DataType = dttText;
        a.Length = 8.0;
        a.Validate = false;
        a.TrackChange = false;
        a.ParentArea = SA;
        auto *e = Named(new TqdCalEdit(SA), name, QStringLiteral("등록일"));
        ok = e->Init(&a) && ok;
        e->setFixedWidth(112); // the whole date beside the calendar button
        row->addWidget(e);
        return e;
    };
    FRMDAT_SA = dateEdit("FRMDAT_SA", "FRMDAT");
    label(QStringLiteral("~"));
    TOODAT_SA = dateEdit("TOODAT_SA", "TOODAT");
    if (!ok)
        qApp->exit(1);

    uploadButton = NamedButton(SA, "btnUpload", QStringLiteral("엑셀업로드"));
    row->addWidget(uploadButton);
    cxComboBox1 = Named(new QComboBox(SA), "cxComboBox1", QStringLiteral("프린터"));
    cxComboBox1->setPlaceholderText(QStringLiteral("프린터를 지정해 주세요"));
    cxComboBox1->setMinimumWidth(160);
    row->addWidget(cxComboBox1);
    printButton = NamedButton(SA, "btnPrint", QStringLiteral("출력"));
    row->addWidget(printButton);
    row->addStretch(1);

    // The read-only company name is left out of this chain, so Tab goes from the company code
    // straight to the customer name.
    setTabOrder(PANCDE_SA, MEMNME_SA);
    setTabOrder(MEMNME_SA, OWNTEL_SA);
    setTabOrder(OWNTEL_SA, FRMDAT_SA);
    setTabOrder(FRMDAT_SA, TOODAT_SA);
}

TqdGrid *TfLE1115::BuildGrid(TqdPanel *area, TqdAreaAttr &attr, bool printing)
{
    auto *layout = new QVBoxLayout(area);
    SetAreaAttr(attr, amDG, 3, CA, QStringLiteral("L115"));
    attr.ActivationKind = 2;
    if (!area->Init(&attr))
        qApp->exit(1);
    auto *grid = Named(new TqdGrid(area), printing ? "grd2" : "grd", {});
    layout->addWidget(grid);
    TqdGridAttr ga;
    ga.ParentArea = area;
    ga.GridType = printing ? gtBrowse : gtEntry;
    ga.EntryType = etInGrid;
    ga.FocusColor = clYellow;
    ga.FocusFontColor = clBlack;
    TqdGridColAttrs cols;
    for (const Column &d : kColumns) {
        TqdGridColAttr col = columnAttr(d);
        if (printing) {
            col.ReadOnly = true;
            col.SaveKind = 2;
            // Lookup and date columns lose their ColKind 0 here and become like the text columns;
            // only the row number keeps its 5.
            col.ColKind = col.ColKind == 5 ? 5 : 4;
        }
        cols.Add(col);
        // The mark column goes in right after the row number, at index 1, and so shifts the later
        // columns of this grid by one. Columns are therefore looked up by name in either grid,
        // never by their place in kColumns.
        if (printing && col.FieldName == QLatin1String("COLCNT")) {
            TqdGridColAttr mark;
            mark.FieldName = QStringLiteral("CHKBOX");
            mark.Caption = QStringLiteral("출력");
            mark.Width = 35;
            mark.Align = 1;
            mark.ReadOnly = true;
            mark.ColKind = 4;
            mark.SaveKind = 2;
            mark.KeyKind = 2;
            mark.FontColor = clNone;
            mark.Color = clNone;
            cols.Add(mark);
        }
    }
    if (printing) {
        // Carries the receipt's combined key, which the query builds and PrintClick collects from
        // the marked rows.
        TqdGridColAttr key;
        key.FieldName = QStringLiteral("BACOD2");
        key.Caption = QStringLiteral("인덱스");
        key.Width = 180;
        key.ReadOnly = true;
        key.ColKind = 4;
        key.SaveKind = 2;
        key.KeyKind = 2;
        key.FontColor = clNone;
        key.Color = clNone;
        cols.Add(key);
    }
    if (!grid->Init(&ga, &cols))
        qApp->exit(1);
    // Whole rows are selected in the print list, which is what MarkSelected works on.
    if (printing)
        grid->SetRowSelect(true);
    return grid;
}

int TfLE1115::Say(const QString &text) { return ShowMsgDialog(text, mtWarning, mbOK, this, windowTitle()); }

void TfLE1115::UsageRow(const QString &action)
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, action);
}

QString TfLE1115::Cell(TqdGrid *grid, const char *field, int row) const
{
    // The row counts from 0 here, while the grid's data rows count from 1, hence the "- 1" at many
    // calls. An unknown field or a row out of range gives an empty string, so callers can compare
    // the result without checking first.
    const int c = grid->ColIndexByName(QString::fromLatin1(field));
    return c < 0 || row < 0 || row >= grid->Rows() ? QString() : grid->GetCell(c, row).toString();
}

void TfLE1115::showEvent(QShowEvent *e)
{
    TSuperForm::showEvent(e);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. They and later shows must not run InitForm again, as it would wipe the search
    // fields.
    if (e->spontaneous() || m_shown)
        return;
    m_shown = true;
    InitForm();
}

void TfLE1115::InitForm()
{
    for (TqdEdit *e : {PANNME_SA, MEMNME_SA, OWNTEL_SA})
        e->clear();
    PANCDE_SA->clear();
    const bool companyUser = !Session.CompanyCode.isEmpty();
    // A company's user gets the company preset and the field disabled, so that searches and new
    // receipts stay within it. Other users start with an empty code and must choose one before
    // RequireCompany lets a search through.
    if (companyUser) {
        PANCDE_SA->setText(Session.CompanyCode);
        PANNME_SA->setText(Session.CompanyName);
    }
    PANCDE_SA->setEnabled(!companyUser);
    // A company's user never moves a receipt to another company.
    if (TqdGridColAttr *col = grd->GetColAttr(grd->ColIndexByName(QStringLiteral("CUSCDE")) + 1))
        col->ReadOnly = companyUser;
    FRMDAT_SA->SetText(monthStart());
    TOODAT_SA->SetText(monthEnd());
    page1->setCurrentIndex(0);
    CA->SetCurStateMode(smBrowse);
    FRMDAT_SA->setFocus();
    FillPrinters();
    SetButtons();
}

void TfLE1115::FillPrinters()
{
    cxComboBox1->clear();
    cxComboBox1->addItems(Report::installedPrinters());
    // findText gives -1 when the remembered printer is not installed; index -1 selects nothing and
    // the box shows its placeholder.
    const int at = cxComboBox1->findText(Settings::read(kCurPrintName));
    cxComboBox1->setCurrentIndex(at);
}

void TfLE1115::SetButtons()
{
    // The two pairs are opposites: search and delete work only while browsing, save and cancel
    // only during an edit. The state is the navigator's, so this must be called again after each
    // change of it.
    const bool browsing = CA->GetCurStateMode() == smBrowse;
    finda->setEnabled(browsing);
    deletea->setEnabled(browsing);
    savea->setEnabled(!browsing);
    cancela->setEnabled(!browsing);
}

bool TfLE1115::RequireCompany()
{
    if (!PANCDE_SA->text().trimmed().isEmpty())
        return true;
    Say(kNoCompany);
    return false;
}

void TfLE1115::GridEntered()
{
    if (PANCDE_SA->text().trimmed().isEmpty()) {
        Say(kNoCompany);
        // The field is disabled for a company's user, and a disabled widget can't take the focus.
        if (PANCDE_SA->isEnabled())
            PANCDE_SA->setFocus();
    }
    SetButtons();
}

// ---- search ----------------------------------------------------------------

void TfLE1115::DoFind()
{
    if (!RequireCompany())
        return;
    // The visible tab decides which grid is filled; the other keeps the rows of its own last
    // search.
    const bool printing = page1->currentIndex() == 1;
    TqdGrid *grid = printing ? grd2 : grd;
    const QString from = FRMDAT_SA->Text(), to = TOODAT_SA->Text(), company = PANCDE_SA->text().trimmed();
    // The left join keeps a receipt whose company is not in I101, with an empty name. CHKBOX is
    // the constant 'N', so each load starts unmarked. BACOD2 joins company, date and line: "A01",
    // 20250317 and 4 give "A01202503174".
    QString sql = QStringLiteral(
        "SELECT A.CUSCDE, B.CMPNME AS CUSNME, A.ADDDAT, A.ATOSLN, A.PANNME, A.DEVNME, A.GIIYUK, A.GUUBUN, A.BALDAT, "
        "A.MEMNME, A.OWNADD, A.OWNTEL, A.MODTEL, A.ITMLST, A.BUNHOO, A.REQTXT, A.CHURII, A.CHRDAT, A.BASNME, "
        "A.JUPNME, A.REMARK, A.WONINN, A.CHKAMT, A.IPPDAT, 'N' AS CHKBOX, "
        "CONCAT(A.CUSCDE, A.ADDDAT, A.ATOSLN) AS BACOD2 "
        "FROM L115 A LEFT JOIN I101 B ON B.SABUNN = A.CUSCDE AND A.CUSCDE <> '' "
        "WHERE A.ADDDAT BETWEEN :FRMDAT AND :TOODAT AND A.CUSCDE = :CUSCDE");
    const QString name = MEMNME_SA->text().trimmed();
    // Hyphens are dropped from the input and, in the SQL, from both phone columns, so the way a
    // number was typed doesn't matter: "010-1234" becomes "0101234" and finds "010-1234-5678" as
    // well as "01012345678".
    const QString tel = OWNTEL_SA->text().trimmed().remove(QLatin1Char('-'));
    if (!name.isEmpty())
        sql += QStringLiteral(" AND A.MEMNME LIKE :MEMNME");
    if (!tel.isEmpty())
        sql += QStringLiteral(" AND (REPLACE(A.OWNTEL, '-', '') LIKE :TEL1 OR REPLACE(A.MODTEL, '-', '') LIKE :TEL2)");
    sql += QStringLiteral(" ORDER BY A.ADDDAT, A.ATOSLN");

    Net::TRequest *db = fKDM->db;
    Net::TQueryMan q(db);
    // Override cursors are stacked, so both the error path and the normal path must restore this
    // one exactly once.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        if (!db->Connected())
            db->Connect();
        q.setSQL(sql);
        q.setParam(QStringLiteral("FRMDAT"), from);
        q.setParam(QStringLiteral("TOODAT"), to);
        q.setParam(QStringLiteral("CUSCDE"), company);
        // The optional parameters are bound under the same conditions that added their
        // placeholders to the text; the two sets of tests must stay in step.
        if (!name.isEmpty())
            q.setParam(QStringLiteral("MEMNME"), LikeContains(name));
        if (!tel.isEmpty()) {
            // The phone number is matched from its beginning, whereas the name above is matched
            // anywhere in the field.
            q.setParam(QStringLiteral("TEL1"), likePrefix(tel));
            q.setParam(QStringLiteral("TEL2"), likePrefix(tel));
        }
        q.Open();
    } catch (const std::exception &e) {
        QGuiApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return;
    }
    const int rows = grid->LoadFromDataSet(&q);
    QGuiApplication::restoreOverrideCursor();
    CA->SetCurStateMode(smBrowse);
    if (printing) {
        // The print list remembers the period and company it was loaded with. PrintClick passes
        // these on, so changing the search fields after the search doesn't mix a new period with
        // the old rows.
        m_printFrom = from;
        m_printTo = to;
        m_printCompany = company;
    } else {
        // The registration date of stored rows is part of their key.
        if (TqdGridColAttr *col = grd->GetColAttr(grd->ColIndexByName(QStringLiteral("ADDDAT")) + 1))
            col->ReadOnly = rows > 0;
        if (rows > 0)
            grd->GotoCell(grd->ColIndexByName(QStringLiteral("ADDDAT")) + 1, 1);
        else
            grd->setFocus();
    }
    SetButtons();
}

// ---- rows --------------------------------------------------------------------

void TfLE1115::DoNew()
{
    if (page1->currentIndex() != 0)
        return;
    // An empty grid is searched first, so that receipts already stored for the period are listed
    // before the new row. DoFind returns no result, so the company is tested again here to stop
    // after its message.
    if (grd->RecordCount() == 0) {
        DoFind();
        if (PANCDE_SA->text().trimmed().isEmpty())
            return;
    }
    grd->setFocus();
    grd->NewRecord();
    // Called directly so that unlocking the date of the new row does not depend on the selection
    // signal.
    CurrentCellChanged();
    SetButtons();
}

// A new row's registration date is editable, a stored row's is not; an
// empty receiver is the signed-in user.
void TfLE1115::CurrentCellChanged()
{
    // Data rows count from 1; below 1 there is no current row and nothing to adjust.
    const int r = grd->CurrentDataRow();
    if (r < 1)
        return;
    // The row being inserted lies beyond the stored ones: with 5 records it is row 6. Moving back
    // to row 3 during the insert therefore locks the date again.
    const bool newRow = grd->GetStateMode() == smInsert && r > grd->RecordCount();
    if (TqdGridColAttr *col = grd->GetColAttr(grd->ColIndexByName(QStringLiteral("ADDDAT")) + 1))
        col->ReadOnly = !newRow;
    const int jup = grd->ColIndexByName(QStringLiteral("JUPNME"));
    // The name is filled in only when the cursor reaches the empty receiver cell, and through the
    // model in the edit role, as if the user had typed it.
    if (grd->CurrentDataCol() == jup + 1 && Cell(grd, "JUPNME", r - 1).isEmpty() && !Session.UserName.isEmpty())
        grd->model()->setData(grd->model()->index(r - 1, jup), Session.UserName, Qt::EditRole);
    SetButtons();
}

void TfLE1115::grdEndRowEdit(int dataRow, bool &cancel)
{
    const TStateMode state = grd->GetStateMode();
    // With nothing being edited this returns without touching cancel, so SaveCurrentRow counts it
    // as success and just moves on.
    if (state == smBrowse || dataRow < 1)
        return;
    const QString company = PANCDE_SA->text().trimmed();
    if (company.isEmpty()) {
        Say(kNoCompany);
        cancel = true;
        return;
    }
    // Validation comes before a line number is fetched, so a row that fails it costs no query.
    if (!grd->ValidateRow(dataRow)) {
        cancel = true;
        return;
    }
    const int dateCol = grd->ColIndexByName(QStringLiteral("ADDDAT"));
    bool saved = false;
    try {
        // Only a new row gets its company, date and line here; a changed row keeps the key it was
        // stored with. The order is fixed: NextLine numbers within a company and date, so the date
        // must be settled before it is asked.
        if (state == smInsert) {
            grd->SetCell(company, grd->ColIndexByName(QStringLiteral("CUSCDE")), dataRow - 1);
            grd->SetCell(PANNME_SA->text(), grd->ColIndexByName(QStringLiteral("CUSNME")), dataRow - 1);
            // a receipt without a registration date is registered today; stored
            // without one it would fall outside every period searched
            if (Cell(grd, "ADDDAT", dataRow - 1).trimmed().isEmpty()) {
                // The server's date is used so that a wrong clock on the workstation can't misdate
                // a receipt. An empty answer is thrown as an error and ends in the handler below,
                // with the row still unsaved.
                const QString today = fKDM->GetServerTime(QStringLiteral("YYYYMMDD"));
                if (today.isEmpty())
                    throw std::runtime_error("no server date");
                grd->SetCell(today, dateCol, dataRow - 1);
            }
            const int line = ReceiptRows::NextLine(*fKDM->db, company, Cell(grd, "ADDDAT", dataRow - 1));
            grd->SetCell(line, grd->ColIndexByName(QStringLiteral("ATOSLN")), dataRow - 1);
        }
        saved = grd->PostRow();
    } catch (const std::exception &) {
        Say(kSaveError);
        cancel = true;
        return;
    }
    if (!saved) {
        Say(kNotSaved);
        // Goes back to the registration date of the rejected row, so the user can correct it and
        // save again.
        grd->GotoCell(dateCol + 1, dataRow);
        cancel = true;
        return;
    }
    // Once stored, the date is part of the row's key and is locked at once, without waiting for
    // the cursor to move.
    if (TqdGridColAttr *col = grd->GetColAttr(dateCol + 1))
        col->ReadOnly = true;
}

bool TfLE1115::SaveCurrentRow(bool keepFocus)
{
    const int row = grd->CurrentDataRow();
    // No current row means there is nothing to save, which counts as success.
    if (row < 1)
        return true;
    bool cancel = false;
    grdEndRowEdit(row, cancel);
    if (cancel)
        return false;
    // After a save the cursor goes to the next row, or from the last row to the one before it: of
    // 5 records, row 2 leads to 3 and row 5 to 4. A single row stays at 1.
    const int target = row >= grd->RecordCount() ? std::max(1, row - 1) : row + 1;
    const int col = std::max(1, grd->CurrentDataCol());
    if (target <= grd->Rows()) {
        // When the user has moved to another control, only the current index is changed, since
        // that leaves the keyboard focus where it is. The model index counts from 0, hence the
        // subtractions.
        if (keepFocus)
            grd->GotoCell(col, target);
        else
            grd->setCurrentIndex(grd->model()->index(target - 1, col - 1));
    }
    SetButtons();
    return true;
}

void TfLE1115::DoSave()
{
    if (page1->currentIndex() != 0)
        return;
    SaveCurrentRow(true);
}

void TfLE1115::grdExit(QWidget *now)
{
    // Saving may show a message, which moves the focus and brings the handler back here. The flag
    // stops that second call from saving the same row again.
    if (m_saving || grd->GetStateMode() == smBrowse)
        return;
    m_saving = true;
    // The guarded pointer turns null if the control is destroyed meanwhile, so it can be tested
    // before the focus is returned.
    const QPointer<QWidget> target(now);
    if (grd->RowEditing()) {
        SaveCurrentRow(false);
    } else if (grd->HasPendingRow()) {
        // A pending row that is not being edited is dropped rather than stored, and the focus is
        // then put on the control the user chose.
        grd->CancelEdit();
        if (target)
            target->setFocus();
    }
    m_saving = false;
    SetButtons();
}

void TfLE1115::DoCancel()
{
    // The grid's edit is discarded before the navigator is set to browse, and SetButtons then
    // reads the new state.
    if (CA->GetCurStateMode() != smBrowse)
        grd->CancelEdit();
    CA->SetCurStateMode(smBrowse);
    SetButtons();
}

void TfLE1115::DoDelete()
{
    if (page1->currentIndex() != 0 || grd->RecordCount() == 0)
        return;
    if (ShowMsgDialog(QStringLiteral("자료를 삭제 하시겠습니까..?"), mtConfirmation, mbYes | mbNo, this,
                      QStringLiteral("삭제"))
        != mrYes)
        return;
    // Success is judged by the number of records: if it is the same after the call, the row wasn't
    // deleted and the user is told.
    const int before = grd->RecordCount();
    grd->DeleteRecord();
    if (grd->RecordCount() == before)
        Say(kNotSaved);
    SetButtons();
}

// ---- import ----------------------------------------------------------------------

void TfLE1115::OpenImport()
{
    if (!RequireCompany())
        return;
    TfLWEE15 dialog(this);
    // The company must be set before ShowModal, which returns only when the dialog is closed.
    dialog.CustomerCode = PANCDE_SA->text().trimmed();
    dialog.ShowModal();
}

// ---- print -------------------------------------------------------------------------

void TfLE1115::ToggleMark(int col, int row)
{
    // Clicks outside the mark column, during an edit or below the last record are ignored. A value
    // other than "Y", including an empty one, is turned into "Y".
    if (col != grd2->ColIndexByName(QStringLiteral("CHKBOX")) || CA->GetCurStateMode() != smBrowse || row < 0
        || row >= grd2->RecordCount())
        return;
    grd2->SetCell(Cell(grd2, "CHKBOX", row) == QLatin1String("Y") ? QStringLiteral("N") : QStringLiteral("Y"), col, row);
    grd2->viewport()->update();
}

void TfLE1115::MarkSelected(bool on)
{
    const int c = grd2->ColIndexByName(QStringLiteral("CHKBOX"));
    // SelectedRows counts from 1 and SetCell from 0. The range test skips selected rows that hold
    // no record.
    for (int dataRow : grd2->SelectedRows())
        if (dataRow >= 1 && dataRow <= grd2->RecordCount())
            grd2->SetCell(on ? QStringLiteral("Y") : QStringLiteral("N"), c, dataRow - 1);
    grd2->viewport()->update();
}

void TfLE1115::MarkAll(bool on)
{
    const int c = grd2->ColIndexByName(QStringLiteral("CHKBOX"));
    for (int r = 0; r < grd2->RecordCount(); ++r)
        grd2->SetCell(on ? QStringLiteral("Y") : QStringLiteral("N"), c, r);
    grd2->viewport()->update();
}

void TfLE1115::PrintClick()
{
    // Stops a second print from starting while the preview below is still running.
    if (m_printing)
        return;
    // The marks exist only in the print list, so printing from the entry tab is refused.
    if (page1->currentIndex() != 1) {
        Say(QStringLiteral("출력 모드에서 출력해 주세요."));
        return;
    }
    QStringList keys;
    for (int r = 0; r < grd2->RecordCount(); ++r)
        if (Cell(grd2, "CHKBOX", r) == QLatin1String("Y"))
            keys << Cell(grd2, "BACOD2", r);
    if (keys.isEmpty()) {
        Say(QStringLiteral("항목을 선택하지 않았습니다."));
        return;
    }
    m_printing = true;
    {
        // The inner block destroys the slip form before the flag is cleared and the list is loaded
        // again.
        TfLR5152 slips(this);
        // The keys travel as one text separated by '$', for example "A01202503174$A01202503175".
        slips.KeyList = keys.join(QLatin1Char('$'));
        slips.FromDate = m_printFrom;
        slips.ToDate = m_printTo;
        slips.Company = m_printCompany;
        slips.PrinterName = cxComboBox1->currentText();
        slips.Db = fKDM->db;
        slips.Preview(QStringLiteral("-v"));
    }
    m_printing = false;
    // The reload clears the marks, because the query returns 'N' for each row, so the next print
    // starts from a new selection. It uses the search fields as they are now, which may differ
    // from the period just printed.
    DoFind();
}
