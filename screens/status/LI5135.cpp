/*
 * Runs the board of all deliveries: it gathers the search fields into conditions, reads a total
 * and a first page, and fills the grid, which the user then pages, filters, exports or opens line
 * by line. DoFind decides between a new search on the server and a filter on the rows already
 * loaded. The pager and m_today are shared by the first and later pages, and ClearResult resets
 * the pager before a new search. The constructor builds the controls, while the first show sets
 * their defaults, captions and column layout.
 */
#include "screens/status/LI5135.h"
#include "screens/status/JW7228.h"
#include "screens/status/LR5327.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdnumedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "core/shell/screentabs.h"
#include "core/util/colors.h"
#include "core/util/dates.h"
#include "core/util/general.h"
#include "platform/grid/view.h"
#include "platform/sheet/writer.h"
#include "platform/net/neterror.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "platform/grid/layout.h"
#include "platform/settings/store.h"
#include "screens/status/boardcolumns.h"
#include "screens/status/boarddelete.h"
#include "screens/status/boardedits.h"
#include "screens/status/boardfill.h"
#include "screens/status/boardmenus.h"
#include "screens/status/boardpaging.h"
#include "screens/status/gridcsv.h"
#include "screens/status/gridlayout.h"
#include "screens/status/LI5135P.h"
#include "screens/status/LI5135X.h"
#include "screens/status/notificationsheet.h"
#include "screens/status/searchcontrols.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Serves as the first entry of the batch list, as its default and as the text BuildConditions
// takes for no batch, so the three cannot drift apart.
const QString kAll = QStringLiteral("전체");
// Editable columns draw on this light green (BGR); it is also the board's
// highlight style 14286010.
constexpr TColor kEditableBgr = 0x00D9FCBA;
// Per-user values of the board in the program's settings key.
const QString kColumnOrder = QStringLiteral("LI5135_column_order");
const QString kColumnSize = QStringLiteral("LI5135_column_size");
const QString kFilterSearch = QStringLiteral("filter_search");

// An empty text is refused, as are signs and blanks: "12" passes, "-1" and "1a" do not.
bool IsDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar ch : text)
        if (!ch.isDigit())
            return false;
    return true;
}

// The popup statement of the company field for the menu entry opened last.
TLookupSql CompanyLookupFor(const QString &menuNumber)
{
    // Stays null for a menu number not listed below, and the general customer list is used then.
    // Menu "6001", for example, narrows the popup to companies with GUUBUN '4'.
    const char *kinds = nullptr;
    if (menuNumber == QLatin1String("4013"))
        kinds = "'1', '3', '7', '8'";
    else if (menuNumber == QLatin1String("503010"))
        kinds = "'2', '3', '6', '7'";
    else if (menuNumber == QLatin1String("6001"))
        kinds = "'4'";
    else if (menuNumber == QLatin1String("7010"))
        kinds = "'5', '6', '7', '8'";
    if (!kinds)
        return fKDM->GetCustomerSql();
    return TLookupSql(QStringLiteral("Select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN (%1) ORDER BY CMPNME")
                          .arg(QLatin1String(kinds)));
}

// The first row's text of a named column ("" when there is none).
QString FirstText(const Net::DataSet &rows, const char *column)
{
    // columnIndex is tested for a negative result and the rows for being empty, so callers can
    // compare the text without checking either first.
    const int c = rows.columnIndex(QString::fromLatin1(column));
    return rows.rowCount() && c >= 0 ? rows.text(0, c) : QString();
}

} // namespace

TfLI5135::TfLI5135(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fLI5135"));
    setWindowTitle(QStringLiteral("전체배송 상황조회-[LI5135]"));
    SetTag(1);
    move(0, 0);
    resize(800, 700);

    CA = NewHiddenNavigator(this, NickBit(FindB) | NickBit(Nick1B));
    CA->SetButtonCaption(Nick1B, QStringLiteral("엑셀데이터저장"));
    // These three depend on their order: the first creates the edits, the second finds out whether
    // the company keeps its own makers and sellers, and the third binds the popups according to
    // that.
    BuildSearchArea();
    LoadCompanySets();
    BindSearchArea();

    DG = Named(new TqdPanel(this), "DG", {});
    SetAreaAttr(m_dgAttr, amDG, 3, CA, QStringLiteral("L111"));
    // exit only tells the event loop to stop, so the constructor still runs to its end after a
    // failed Init.
    if (!DG->Init(&m_dgAttr))
        qApp->exit(1);
    auto *dg = new QVBoxLayout(DG);
    dg->setContentsMargins(0, 0, 0, 0);
    cxGrid2 = Named(new Grid::View(DG), "cxGrid2", {});
    cxGrid2->setMultiSelect(true);
    StatusBoard::AddBoardColumns(cxGrid2, BgrToColor(kEditableBgr));
    // A user of this kind does not get the amount column. ApplyColumnSettings hides it again,
    // because the stored visibility could switch it back on.
    if (Session.UserKind == u"배송사")
        cxGrid2->setColumnVisible(cxGrid2->ColIndexByName(u"ORDAMT"), false);
    dg->addWidget(cxGrid2);
    Panel_Making = Named(new QLabel(QStringLiteral("자 료 생 성 중"), DG), "Panel_Making", QStringLiteral("자 료 생 성 중"));
    Panel_Making->hide();

    pc1 = Named(new QTabWidget(this), "pc1", {});
    pc1->addTab(DG, QStringLiteral("배송정보"));
    layout()->addWidget(pc1);
    // The cast relies on BuildSearchArea having given the window a vertical layout. The stretch
    // lets the grid take the height left by the search area.
    static_cast<QVBoxLayout *>(layout())->setStretchFactor(pc1, 1);

    const int label = cxGrid2->ColIndexByName(u"BACODE");
    // Passes the column's present background back in, so that the text colour changes and the
    // background does not.
    cxGrid2->model()->setColumnStyle(label, cxGrid2->model()->column(label).background, Qt::red);
    // Kept in a member so that DownloadClick does not depend on this dialog. The answer must be
    // one of the two texts compared there; anything else does nothing.
    AskDownload = [this] {
        TfLI5135X chooser(this);
        chooser.exec();
        return chooser.Answer();
    };
    Edits = new StatusBoard::BoardEdits(this);
    Menus = new StatusBoard::BoardMenus(this);
    connect(cxGrid2, &Grid::View::filterChanged, this, &TfLI5135::UpdateCounters);
    // The two names are also read in RestoreLayout; both places have to use the same pair.
    StatusBoard::KeepColumnLayout(cxGrid2, kColumnOrder, kColumnSize);
    connect(SpeedButton2, &QToolButton::clicked, this, &TfLI5135::NextPageClick);
    connect(cxGrid2, &Grid::View::cellDoubleClicked, this, [this](int record, int) { OpenTracking(record); });
    // The grid reports buttons of any column, so the handler checks for JUNBIN before it opens the
    // image.
    connect(cxGrid2, &Grid::View::buttonClicked, this, [this](int record, int column) {
        if (column == cxGrid2->ColIndexByName(u"JUNBIN"))
            OpenProofImage(this, m_boardKind, cxGrid2, record);
    });
    // The tick is saved at once as "Y" or "N". RestoreLayout takes nothing but "Y" as ticked, so a
    // user without a stored value starts unticked.
    connect(filter_search, &QCheckBox::toggled, this, [](bool on) {
        Settings::Store(Settings::Key::TalvorinInfo).setValue(kFilterSearch, on ? QStringLiteral("Y") : QStringLiteral("N"));
    });
}

// The rows passing the grid filter (all rows without one) and their quantity.
void TfLI5135::UpdateCounters()
{
    // Follows the grid filter. NumTotCount and totamt_mr are left alone, since they hold the
    // totals of the whole search as counted on the server.
    NumCurCount->SetValue(cxGrid2->model()->filteredCount());
    totqty_mr->SetValue(cxGrid2->model()->sum(cxGrid2->ColIndexByName(u"ORDQTY")));
}

// Column order and widths as the user left them, and the grid-filter tick.
// A stored order that lacks columns (the grid gained some since) gets them
// appended behind the stored ones in creation order.
void TfLI5135::RestoreLayout()
{
    Settings::Store store(Settings::Key::TalvorinInfo);
    filter_search->setChecked(store.text(kFilterSearch) == QLatin1String("Y"));
    const QString order = store.text(kColumnOrder);
    // With no stored order the columns keep the order in which they were created, but stored
    // widths are still applied.
    if (order.isEmpty()) {
        cxGrid2->restoreLayout({}, store.text(kColumnSize));
        return;
    }
    QList<Grid::LayoutEntry> entries = Grid::parseLayoutText(order);
    QSet<QString> stored;
    for (const Grid::LayoutEntry &e : entries)
        stored.insert(e.name);
    const Grid::Model *m = cxGrid2->model();
    // Numbering goes on behind the stored entries: with 40 stored names and a grid of 42 columns,
    // the two absent ones get positions 40 and 41.
    int next = int(entries.size());
    if (next < m->columns())
        for (int c = 0; c < m->columns(); ++c)
            if (!stored.contains(m->column(c).name))
                entries.append({m->column(c).name, next++});
    cxGrid2->restoreLayout(Grid::layoutText(entries), store.text(kColumnSize));
}


// Creates the search controls, lays them out in a grid of five rows and wires their signals.
// Controls are created before the rows that place them, and code elsewhere in the class relies on
// the members set here.
void TfLI5135::BuildSearchArea()
{
    // Becomes the layout of the window itself; the constructor later adds the tabs below the
    // search area through it.
    auto *page = new QVBoxLayout(this);
    auto *header = new QHBoxLayout;
    header->addWidget(NamedLabel(this, "HeaderLB", QStringLiteral("- 배송정보상세조회 -")));
    header->addStretch();
    altalkbtn = NamedButton(this, "altalkbtn", QStringLiteral("알림톡저장"));
    finda = NamedButton(this, "finda", QStringLiteral("조회(F2)"));
    header->addWidget(altalkbtn);
    header->addWidget(finda);
    page->addLayout(header);

    SA = Named(new TqdPanel(this), "SA", {});
    auto *g = new QGridLayout(SA);
    ComboBox1 = Named(new QComboBox(SA), "ComboBox1", QStringLiteral("일자구분"));
    ComboBox1->addItems(StatusBoard::DateKindItems());
    FRMDAT_SA = StatusBoard::SearchDateEdit(SA, "FRMDAT_SA", "FRMDAT", QStringLiteral("시작일자"));
    TOODAT_SA = StatusBoard::SearchDateEdit(SA, "TOODAT_SA", "TOODAT", QStringLiteral("종료일자"));
    DEVCDE_SA = Named(new TqdPopEdit(SA), "DEVCDE_SA", QStringLiteral("업체코드"));
    DEVNME_SA = StatusBoard::SearchTextEdit(SA, "DEVNME_SA", "DEVNME", QStringLiteral("업체명"));
    opena = NamedButton(SA, "opena", QStringLiteral(" 파일저장"));
    cxButton1 = NamedButton(SA, "cxButton1", QStringLiteral("화면설정"));
    WIITAK = NamedCheckBox(SA, "WIITAK", QStringLiteral("위탁출고"));
    Button1 = NamedButton(SA, "Button1", QStringLiteral("관리자강제삭제"));
    MEMNME_SA = StatusBoard::SearchTextEdit(SA, "MEMNME_SA", "MEMNME", QStringLiteral("수 화 인"));
    filter_search = NamedCheckBox(SA, "filter_search", QStringLiteral("그리드필터"));
    MAKCDE_SA = Named(new TqdPopEdit(SA), "MAKCDE_SA", QStringLiteral("생 산 처"));
    MAKNME_SA = StatusBoard::SearchTextEdit(SA, "MAKNME_SA", "MAKNME", QStringLiteral("생산처명"));
    edichk = NamedCheckBox(SA, "edichk", QStringLiteral("edi등록"));
    gauge1 = Named(new QProgressBar(SA), "gauge1", {});
    OWNTEL_SA = StatusBoard::SearchTextEdit(SA, "OWNTEL_SA", "OWNTEL", QStringLiteral("전화번호"));
    PANCDE_SA = Named(new TqdPopEdit(SA), "PANCDE_SA", QStringLiteral("판 매 처"));
    PANNME_SA = StatusBoard::SearchTextEdit(SA, "PANNME_SA", "PANNME", QStringLiteral("판매처명"));
    ORDNME_SA = StatusBoard::SearchTextEdit(SA, "ORDNME_SA", "ORDNME", QStringLiteral("쇼핑몰명"));
    ADMCHH_SA = Named(new QComboBox(SA), "ADMCHH_SA", QStringLiteral("생성차수"));
    // Editable, so the text need not be one of the entries; BuildConditions therefore checks that
    // it consists of digits.
    ADMCHH_SA->setEditable(true);
    ADMCHH_SA->addItem(kAll);
    for (int i = 1; i <= 20; ++i)
        ADMCHH_SA->addItem(QString::number(i));
    cxord = Named(new QGroupBox(SA), "cxord", QStringLiteral("번호구분"));
    auto *radios = new QHBoxLayout(cxord);
    cxordOrder = Named(new QRadioButton(QStringLiteral("주문번호"), cxord), "cxord0", QStringLiteral("주문번호"));
    cxordMall = Named(new QRadioButton(QStringLiteral("발주번호"), cxord), "cxord1", QStringLiteral("발주번호"));
    cxordWaybill = Named(new QRadioButton(QStringLiteral("운송장번호"), cxord), "cxord2", QStringLiteral("운송장번호"));
    radios->addWidget(cxordOrder);
    radios->addWidget(cxordMall);
    radios->addWidget(cxordWaybill);
    // One choice is set from the start. The searches test the first two buttons and treat anything
    // else as the waybill number.
    cxordOrder->setChecked(true);
    BRDNME_SA = StatusBoard::SearchTextEdit(SA, "BRDNME_SA", "BRDNME", QStringLiteral("번호"));
    BRDNME_SA->setMaxLength(99);
    GOODA1_SA = StatusBoard::SearchDateEdit(SA, "GOODA1_SA", "GOODA1", QStringLiteral("고객주문일"));
    GOODA2_SA = StatusBoard::SearchDateEdit(SA, "GOODA2_SA", "GOODA2", QStringLiteral("고객주문일까지"));
    JUUNME_SA = StatusBoard::SearchTextEdit(SA, "JUUNME_SA", "JUUNME", QStringLiteral("주문자"));
    const StatusBoard::PagingControls paging = StatusBoard::NewPagingControls(SA);
    // The paging row comes ready made with its two counters and the next button; the quantity and
    // amount counters are appended to the same row further down.
    NumTotCount = paging.total;
    NumCurCount = paging.current;
    SpeedButton2 = paging.next;
    totqty_mr = StatusBoard::SearchCounter(SA, "totqty_mr", QStringLiteral("총수량"));
    totamt_mr = StatusBoard::SearchCounter(SA, "totamt_mr", QStringLiteral("총판매가"));

    auto label = [this](const char *name, const QString &text) { return NamedLabel(SA, name, text); };
    const auto pair = StatusBoard::CodeNamePair;
    int r = 0;
    g->addWidget(ComboBox1, r, 0);
    g->addLayout(StatusBoard::PeriodRow(SA, FRMDAT_SA, TOODAT_SA), r, 1);
    g->addWidget(label("DEVCDE_LB", QStringLiteral("업체코드")), r, 2);
    g->addLayout(pair(DEVCDE_SA, DEVNME_SA), r, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(opena);
    buttons->addWidget(cxButton1);
    buttons->addWidget(WIITAK);
    buttons->addWidget(Button1);
    g->addLayout(buttons, r, 4);
    ++r;
    g->addWidget(label("MEMNME_LB", QStringLiteral("수 화 인")), r, 0);
    g->addWidget(MEMNME_SA, r, 1);
    g->addWidget(label("MAKCDE_LB", QStringLiteral("생 산 처")), r, 2);
    g->addLayout(pair(MAKCDE_SA, MAKNME_SA), r, 3);
    auto *flags = new QHBoxLayout;
    flags->addWidget(filter_search);
    flags->addWidget(edichk);
    flags->addWidget(gauge1);
    g->addLayout(flags, r, 4);
    ++r;
    g->addWidget(label("OWNTEL_LB", QStringLiteral("전화번호")), r, 0);
    g->addWidget(OWNTEL_SA, r, 1);
    g->addWidget(label("PANCDE_LB", QStringLiteral("판 매 처")), r, 2);
    g->addLayout(pair(PANCDE_SA, PANNME_SA), r, 3);
    auto *mall = new QHBoxLayout;
    mall->addWidget(label("ORDNME_LB", QStringLiteral("쇼핑몰명")));
    mall->addWidget(ORDNME_SA);
    mall->addWidget(label("ADMCHH_LB", QStringLiteral("생성차수")));
    mall->addWidget(ADMCHH_SA);
    g->addLayout(mall, r, 4);
    ++r;
    g->addWidget(cxord, r, 0, 1, 1);
    g->addWidget(BRDNME_SA, r, 1);
    g->addWidget(label("GOODA1_LB", QStringLiteral("고객주문일")), r, 2);
    g->addLayout(pair(GOODA1_SA, GOODA2_SA), r, 3);
    auto *orderer = new QHBoxLayout;
    orderer->addWidget(label("JUUNME_LB", QStringLiteral("주문자")));
    orderer->addWidget(JUUNME_SA);
    g->addLayout(orderer, r, 4);
    ++r;
    QHBoxLayout *counters = paging.row;
    counters->addWidget(label("totqty_LB", QStringLiteral("총수량")));
    counters->addWidget(totqty_mr);
    counters->addWidget(label("totamt_LB", QStringLiteral("총판매가")));
    counters->addWidget(totamt_mr);
    counters->addStretch();
    g->addLayout(counters, r, 0, 1, 5);
    page->addWidget(SA);

    // Enter in one of these six fields starts the search through eventFilter. A field added to the
    // area needs an entry here to behave the same way.
    for (QWidget *w : {static_cast<QWidget *>(MEMNME_SA), static_cast<QWidget *>(ORDNME_SA),
                       static_cast<QWidget *>(BRDNME_SA), static_cast<QWidget *>(OWNTEL_SA),
                       static_cast<QWidget *>(JUUNME_SA), static_cast<QWidget *>(MAKCDE_SA)})
        w->installEventFilter(this);
    connect(finda, &QPushButton::clicked, this, &TfLI5135::FindClick);
    // Both signals are needed: one reports a pick from the popup, the other a code typed by hand.
    // editingFinished also fires when the field loses focus, so CompanyPicked can run several
    // times for one code.
    connect(DEVCDE_SA, &TqdPopEdit::PopBtnclick, this, &TfLI5135::CompanyPicked);
    connect(DEVCDE_SA, &QLineEdit::editingFinished, this, &TfLI5135::CompanyPicked);
    connect(PANCDE_SA, &TqdPopEdit::PopBtnclick, this, &TfLI5135::SellerPicked);
    connect(cxButton1, &QPushButton::clicked, this, &TfLI5135::ColumnSettingsClick);
    connect(opena, &QPushButton::clicked, this, &TfLI5135::DownloadClick);
    connect(altalkbtn, &QPushButton::clicked, this, &TfLI5135::NotificationSheetClick);
    // Starts hidden, and showEvent brings it up after the right has been confirmed.
    Button1->hide();
}

// Reads the column defaults, the company's own column rows and whether it has makers and sellers
// of its own. All reads share one try block, so a failure skips those after it and the window
// still opens.
void TfLI5135::LoadCompanySets()
{
    const QString company = Session.CompanyCode;
    try {
        m_columnDefaults = fKDM->db->Open(QStringLiteral("SELECT * FROM J104 WHERE JOBCDE = 'L-315'"));
        // One row is enough to answer whether the company has a list, hence the limit.
        m_hasOwnMakers =
            fKDM->db->Open(QStringLiteral("SELECT * FROM L006 WHERE CUSCDE = ? LIMIT 1"), {company}).rowCount() > 0;
        m_hasOwnSellers =
            fKDM->db->Open(QStringLiteral("SELECT * FROM L007 WHERE CUSCDE = ? LIMIT 1"), {company}).rowCount() > 0;
        m_companyColumns = fKDM->db->Open(QStringLiteral("SELECT * FROM L315 WHERE CUSCDE = ?"), {company});
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

void TfLI5135::BindSearchArea()
{
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("L111"));
    bool ok = SA->Init(&m_saAttr);
    // A company with its own L006 rows chooses from those; others get the general company list
    // filtered by GUUBUN. The sellers below follow the same pattern with L007.
    const TLookupSql makers =
        m_hasOwnMakers
            ? TLookupSql(QStringLiteral("Select MAKCDE[코드], MAKNME[코드명] from L006 WHERE CUSCDE = :CUSCDE ORDER BY MAKNME"))
                  .Bind(QStringLiteral("CUSCDE"), Session.CompanyCode)
            : TLookupSql(QStringLiteral(
                  "Select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN ('5', '6', '7', '8') ORDER BY CMPNME"));
    const TLookupSql sellers =
        m_hasOwnSellers
            ? TLookupSql(QStringLiteral("Select PANCDE[코드], PANNME[코드명] from L007 WHERE CUSCDE = :CUSCDE ORDER BY PANNME"))
                  .Bind(QStringLiteral("CUSCDE"), Session.CompanyCode)
            : TLookupSql(QStringLiteral(
                  "Select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN ('1', '3', '7', '8', 'A') ORDER BY CMPNME"));
    TqdPopEditAttr company = LookupAttr(QStringLiteral("DEVCDE"), QStringLiteral("배송사코드"), fKDM->GetCustomerSql(),
                                        QStringLiteral("I101"), QStringLiteral("SABUNN"), DEVNME_SA, SA);
    // Table and code column have to name the same source as the popup statement, so both depend on
    // the flag that chose the statement.
    TqdPopEditAttr maker = LookupAttr(QStringLiteral("MAKCDE"), QStringLiteral("제조사코드"), makers,
                                      m_hasOwnMakers ? QStringLiteral("L006") : QStringLiteral("I101"),
                                      m_hasOwnMakers ? QStringLiteral("MAKCDE") : QStringLiteral("SABUNN"), MAKNME_SA, SA);
    TqdPopEditAttr seller = LookupAttr(QStringLiteral("PANCDE"), QStringLiteral("판매처코드"), sellers,
                                       m_hasOwnSellers ? QStringLiteral("L007") : QStringLiteral("I101"),
                                       m_hasOwnSellers ? QStringLiteral("PANCDE") : QStringLiteral("SABUNN"), PANNME_SA, SA);
    // Init stands before "&& ok" on purpose: the other way round, one failure would leave the
    // remaining popups without initialisation.
    ok = DEVCDE_SA->Init(&company) && ok;
    ok = MAKCDE_SA->Init(&maker) && ok;
    ok = PANCDE_SA->Init(&seller) && ok;
    if (!ok)
        qApp->exit(1);
}

// Splits the work: the delete right is checked at each show, everything behind the m_shown test
// happens once. Returning to the window therefore keeps the criteria and the rows.
void TfLI5135::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    // the forced delete's right is read on the server at every show
    try {
        Button1->setVisible(StatusBoard::MayForceDelete());
    } catch (const std::exception &e) {
        // If the right cannot be read, the button is hidden, whatever the previous show allowed.
        Button1->hide();
        ShowProgramError(this, e);
    }
    if (m_shown)
        return;
    m_shown = true;
    // Taken from the menu caption unless a kind was set before. It selects the company column of
    // the conditions, so it has to be known before the first search.
    if (m_boardKind.isEmpty())
        m_boardKind = property("MenuCaption").toString();
    InitForm();
    // Comes after InitForm, which has by then set the captions and the visibility of the columns.
    RestoreLayout();
    pc1->setCurrentIndex(0);
    Panel_Making->hide();
    NumTotCount->setEnabled(false);
    NumCurCount->setEnabled(false);
}

// Sets the starting values of the search area, the company popup and the columns. The area is
// cleared first, because clearing after the defaults would wipe them.
void TfLI5135::InitForm()
{
    opena->setVisible(Session.ExcelSave);
    SA->ClearValues();
    for (TqdNumEdit *counter : {NumTotCount, NumCurCount, totqty_mr, totamt_mr})
        counter->SetValue(0);
    ADMCHH_SA->setCurrentText(kAll);
    // The starting period uses the date of the PC; a search takes the server's date for its own
    // limits.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    FRMDAT_SA->SetText(today);
    TOODAT_SA->SetText(today);
    FRMDAT_SA->setFocus();
    // the popup first: binding the edit again enables it
    TqdPopEditAttr company = *DEVCDE_SA->GetAttribute();
    // Works on a copy of the binding made in BindSearchArea and changes its query alone, so the
    // rest of the binding stays. BindSearchArea must have run before.
    company.Query = CompanyLookupFor(Session.LastProgramNo);
    DEVCDE_SA->SetAttribute(&company);
    // A user with a company is tied to it and cannot change the code; one without may choose
    // freely. Users of the kind named here skip both and are limited by the agency condition in
    // BuildConditions instead.
    if (Session.UserKind != u"대리점") {
        if (!Session.CompanyCode.isEmpty()) {
            // setText does not emit editingFinished, so CompanyPicked does not run for this code;
            // the notification button is set from the user's own company below.
            DEVCDE_SA->setText(Session.CompanyCode);
            DEVNME_SA->setText(Session.CompanyName);
            DEVCDE_SA->setEnabled(false);
        } else {
            DEVCDE_SA->setEnabled(true);
        }
    }
    if (Session.LastProgramNo == QLatin1String("6001"))
        edichk->setChecked(true);
    try {
        const Net::DataSet own =
            fKDM->db->Open(QStringLiteral("SELECT ALTALK, CMPTEL FROM I101 WHERE SABUNN = ?"), {Session.CompanyCode});
        // A company without a row gives an empty text, which hides the button.
        altalkbtn->setVisible(FirstText(own, "ALTALK") == QLatin1String("Y"));
        ApplyColumnSettings();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

// Captions from B005 of the company in the search area; visibility from the
// session company's L315 rows, else from the defaults of J104 "L-315".
void TfLI5135::ApplyColumnSettings()
{
    const Net::DataSet captions =
        fKDM->db->Open(QStringLiteral("SELECT * FROM B005 WHERE CUSCDE = ?"), {DEVCDE_SA->text().trimmed()});
    // Gives the first row whose key matches, or -1 if the key or the key column is missing. The
    // callers test for that before they read from the row.
    const auto rowOf = [](const Net::DataSet &rows, const char *keyColumn, const QString &key) {
        const int c = rows.columnIndex(QString::fromLatin1(keyColumn));
        for (int r = 0; c >= 0 && r < rows.rowCount(); ++r)
            if (rows.text(r, c) == key)
                return r;
        return -1;
    };
    const auto text = [](const Net::DataSet &rows, int r, const char *column) {
        return rows.text(r, rows.columnIndex(QString::fromLatin1(column)));
    };
    Grid::Model *m = cxGrid2->model();
    for (int c = 0; c < m->columns(); ++c) {
        const QString name = m->column(c).name;
        if (const int r = rowOf(captions, "OPTCDE", name); r >= 0)
            m->setCaption(c, text(captions, r, "OPTNME"));
        const int defaults = rowOf(m_columnDefaults, "CDEKEY", name);
        // A column without a default row counts as shown; this matters when its company row leaves
        // the visibility empty.
        const bool shownByDefault = defaults < 0 || text(m_columnDefaults, defaults, "REMAR2") == QLatin1String("Y");
        // The company's row goes first: with the default at "Y", a VISLNO of "N" hides the column
        // and an empty one shows it. Without a company row the default applies, and with neither
        // the visibility is not touched.
        if (const int r = rowOf(m_companyColumns, "FLDNME", name); r >= 0) {
            const QString visible = text(m_companyColumns, r, "VISLNO");
            cxGrid2->setColumnVisible(c, visible.isEmpty() ? shownByDefault : visible == QLatin1String("Y"));
        } else if (defaults >= 0) {
            cxGrid2->setColumnVisible(c, shownByDefault);
        }
    }
    // Has to stay behind the loop, which may just have switched this column on.
    if (Session.UserKind == u"배송사")
        cxGrid2->setColumnVisible(cxGrid2->ColIndexByName(u"ORDAMT"), false);
}

void TfLI5135::CompanyPicked()
{
    const QString code = DEVCDE_SA->text().trimmed();
    // A company and the edi tick exclude each other: a code clears and locks the tick, and
    // emptying the code unlocks it without setting it again.
    if (!code.isEmpty())
        edichk->setChecked(false);
    edichk->setEnabled(code.isEmpty());
    if (code.isEmpty())
        return;
    try {
        const Net::DataSet picked = fKDM->db->Open(QStringLiteral("SELECT ALTALK FROM I101 WHERE SABUNN = ?"), {code});
        // Company and seller write the same button, so whichever was picked last decides whether
        // it is shown.
        altalkbtn->setVisible(FirstText(picked, "ALTALK") == QLatin1String("Y"));
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

// A seller picked in PANCDE_SA: the notification button by his participation.
void TfLI5135::SellerPicked()
{
    try {
        const Net::DataSet picked = fKDM->db->Open(QStringLiteral("SELECT ALTALK FROM I101 WHERE SABUNN = ?"),
                                                   {PANCDE_SA->text().trimmed()});
        altalkbtn->setVisible(FirstText(picked, "ALTALK") == QLatin1String("Y"));
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

void TfLI5135::ColumnSettingsClick()
{
    fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, cxButton1->text());
    const QString company = DEVCDE_SA->text().trimmed();
    // The settings are kept per company, so the window needs a code and is not opened without one.
    if (company.isEmpty()) {
        Inform(QStringLiteral("업체코드를 등록해 주세요. "));
        return;
    }
    auto *settings = new TfLI5135P(this, company);
    settings->show();
}

// Logs the click, asks for the kind of download and starts the matching export. A cancelled choice
// falls through both comparisons.
void TfLI5135::DownloadClick()
{
    fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, opena->text());
    const QString answer = AskDownload();
    if (answer == QStringLiteral("엑셀")) {
        DoNick1();
    } else if (answer == QStringLiteral("사진")) {
        // the photo sheet is never shown: it reads the board's rows, moves
        // the board's progress bar and is freed when done
        TfLR5327 photos(this);
        photos.hide();
        // The grid and the progress bar have to be handed over before the sheet is built, since it
        // works on them.
        photos.SetBoard(cxGrid2, gauge1);
        photos.BuildPhotoSheet();
    }
}

void TfLI5135::DoNick1()
{
    const QString chosen = StatusBoard::ChooseCsvTarget(this);
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    // The extension is replaced to fit the format written. completeBaseName cuts at the last dot,
    // so "may.list.csv" becomes "may.list.xls".
    const QString path = info.dir().filePath(info.completeBaseName() + QStringLiteral(".xls"));
    QString why;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = StatusBoard::WriteGridSheet(cxGrid2, path, Sheet::Format::Xls, &why);
    // Restored whether or not the file was written; the result and its reason go to the closing
    // step.
    QApplication::restoreOverrideCursor();
    StatusBoard::FinishCsvExport(this, path, written, why);
}

void TfLI5135::NotificationSheetClick()
{
    fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, altalkbtn->text());
    // The sheet is made from the rows in the grid and not from a new query, so a search has to
    // come first, and pages not yet loaded are missing from it.
    if (cxGrid2->model()->recordCount() == 0) {
        Inform(QStringLiteral("알림톡으로 생성활 데이터를 먼저 조회해 주세요."));
        return;
    }
    Inform(QStringLiteral("조회된 데이터 중에서 취소확정 또는 배송완료건은 제외됩니다."));
    const QString path = StatusBoard::ChooseXlsxTarget(this);
    if (path.isEmpty())
        return;
    // year, month and seconds, as the service's sheets have always been named
    const QString sheet = QStringLiteral("알림톡") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ss"));
    QString why;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Builds the workbook from the grid's model and writes it in one step; on failure the reason
    // comes back in why and is shown together with the path.
    const bool written = Sheet::writeWorkbook(StatusBoard::NotificationWorkbook(*cxGrid2->model(), sheet), path,
                                              Sheet::Format::Xlsx, &why);
    QApplication::restoreOverrideCursor();
    if (!written) {
        ShowMsgDialog(QStringLiteral("파일을 저장하지 못했습니다.\n") + path + QStringLiteral("\n") + why, mtError, mbOK, this,
                      windowTitle());
        return;
    }
    Inform(QStringLiteral("파일 생성이 완료 되었습니다."));
}

// Receives the keys of the six fields registered in BuildSearchArea. Return and the keypad's Enter
// are separate keys in Qt. The event is passed on afterwards, so the edit still handles it.
bool TfLI5135::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            DoFind();
    }
    return TSuperForm::eventFilter(watched, event);
}

// Writes the usage row and then searches; Enter goes to DoFind directly and leaves no such row.
void TfLI5135::FindClick()
{
    fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, finda->text());
    DoFind();
}

// With the filter tick off it searches the server, but refuses while the grid is filtered. With
// the tick on, it searches if the grid is empty and unfiltered, and otherwise narrows the loaded
// rows without a new search.
void TfLI5135::DoFind()
{
    Grid::Model *m = cxGrid2->model();
    if (!filter_search->isChecked()) {
        if (m->isFiltered()) {
            Inform(QStringLiteral("아래 그리드의 필터를 해제하고 작업해 주세요. "));
            return;
        }
        RunSearch();
        return;
    }
    if (m->recordCount() == 0 && !m->isFiltered()) {
        RunSearch();
        return;
    }
    FilterLoadedRows();
}

// Turns the filled fields into grid conditions. Period, company, maker and the other criteria are
// not looked at here, since they were applied when the rows were loaded.
void TfLI5135::FilterLoadedRows()
{
    try {
        // The cast is unchecked, so the widget passed must really be a TqdEdit.
        const auto add = [this](QWidget *edit, const char *column) {
            const QString value = static_cast<TqdEdit *>(edit)->text().trimmed();
            if (!value.isEmpty())
                ApplyGridFilter(value, QString::fromLatin1(column));
        };
        add(JUUNME_SA, "JUUNME");
        add(MEMNME_SA, "MEMNME");
        if (const QString number = BRDNME_SA->text().trimmed(); !number.isEmpty()) {
            if (cxordOrder->isChecked()) {
                ApplyGridFilter(number, QStringLiteral("ORDCDE"));
            } else if (cxordMall->isChecked()) {
                // The grid is filtered by label, so the mall's number is translated first. If no
                // label is known for it, no condition is added and the rows stay as they are.
                const Net::DataSet mall =
                    fKDM->db->Open(QStringLiteral("SELECT BACODE FROM L222_MALL WHERE CHLSNO = ? ORDER BY MALLSEQ LIMIT 1"),
                                   {number});
                if (mall.rowCount() && !mall.text(0, 0).isEmpty())
                    ApplyGridFilter(mall.text(0, 0), QStringLiteral("BACODE"));
            } else {
                // Here the condition is added in any case, with an empty label when none of the
                // three number columns knows the number.
                ApplyGridFilter(FindLabelByNumber(number), QStringLiteral("BACODE"));
            }
        }
        if (QString phone = OWNTEL_SA->text().trimmed(); !phone.isEmpty()) {
            phone.remove(QLatin1Char('-'));
            try {
                // Dashes are removed and the number is formatted anew, so "01012345678" and
                // "010-1234-5678" give the same filter. If formatting throws, the variable keeps
                // the bare digits.
                phone = FormatPhoneNo(phone);
            } catch (const std::exception &) {
                // not a phone pattern: filter on the digits as typed
            }
            ApplyGridFilter(phone, QStringLiteral("OWNTEL"));
        }
        add(ORDNME_SA, "ORDNME");
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

void TfLI5135::ApplyGridFilter(const QString &value, const QString &column)
{
    // An order number matches from its start, so "2024" finds "2024-77". A phone matches anywhere,
    // which allows the last digits alone; other columns must be equal.
    const Grid::Match match = column == QLatin1String("ORDCDE")   ? Grid::Match::BeginsWith
                              : column == QLatin1String("OWNTEL") ? Grid::Match::Contains
                                                                  : Grid::Match::Equals;
    Grid::Model *m = cxGrid2->model();
    m->addCondition(m->ColIndexByName(column), match, value);
}

// Gives the label with the lowest MALLSEQ for a mall order number, or an empty text. Errors pass
// to the caller, which reports them.
QString TfLI5135::MallOrderLabel(const QString &number)
{
    const Net::DataSet mall = fKDM->db->Open(
        QStringLiteral("SELECT BACODE FROM L222_MALL WHERE CHLSNO = ? ORDER BY MALLSEQ LIMIT 1"), {number});
    return mall.rowCount() ? mall.text(0, 0) : QString();
}

QString TfLI5135::FindLabelByNumber(const QString &number)
{
    const QString wanted = number.trimmed();
    if (wanted.isEmpty())
        return {};
    const QString company = DEVCDE_SA->text().trimmed();
    // The company limit is optional, and the kind of board decides which column it applies to. The
    // text and its value are added under the same test, which keeps placeholders and values in
    // step.
    const QString within = company.isEmpty()
                               ? QString()
                               : QStringLiteral(" AND %1 = ?").arg(StatusBoard::CompanyColumn(m_boardKind));
    // Tries one column after the other, and the first hit ends the search: a number found as
    // MATCDE is not looked up as CHNCDE or NEWSAB. The column names come from this list, so they
    // can go into the text directly.
    for (const char *column : {"MATCDE", "CHNCDE", "NEWSAB"}) {
        QVariantList params{wanted};
        if (!company.isEmpty())
            params << company;
        const Net::DataSet found = fKDM->db->Open(
            QStringLiteral("SELECT BACODE FROM L222 WHERE %1 = ?").arg(QLatin1String(column)) + within +
                QStringLiteral(" LIMIT 1"),
            params);
        if (found.rowCount())
            return found.text(0, 0);
    }
    return {};
}

// Copies the search area into the conditions and may correct the period on the way. It has to run
// before the count and page statements, which are both made from its result.
void TfLI5135::BuildConditions(StatusBoard::Conditions &c, const QString &today)
{
    const auto set = [](const TqdEdit *e) { return e->text().trimmed(); };
    const bool person = !set(MEMNME_SA).isEmpty() || !set(OWNTEL_SA).isEmpty() || !set(BRDNME_SA).isEmpty() ||
                        !set(JUUNME_SA).isEmpty();
    QString from = FRMDAT_SA->Text(), to = TOODAT_SA->Text();
    // Without a person or number to narrow the search, a period of more than 31 days falls back to
    // today: 20240101 to 20240315 is 74 days and is replaced, exactly 31 days is kept.
    if (!person && DaysBetween(to, from) > 31)
        from = to = today;
    if (person) {
        const QString yearAgo = AddDays(today, -365);
        // Dates are YYYYMMDD text, so text order is date order. With today 20240315 the limit is
        // 20230316: a start of 20240301 is widened to the whole year, while a start of 20230101
        // leaves the period as entered.
        if (from >= yearAgo) {
            from = yearAgo;
            to = today;
        }
        c.byRegistration = true;
    }
    // The period is written back so that the user sees the one really searched.
    FRMDAT_SA->SetText(from);
    TOODAT_SA->SetText(to);
    c.fromDate = from;
    c.toDate = to;
    c.dateKind = StatusBoard::DateKindOf(ComboBox1->currentText());
    c.companyColumn = StatusBoard::CompanyColumn(m_boardKind);
    c.company = DEVCDE_SA->text().trimmed();
    c.mallName = set(ORDNME_SA);
    c.receiver = set(MEMNME_SA);
    c.seller = PANCDE_SA->text().trimmed();
    const QString batch = ADMCHH_SA->currentText().trimmed();
    // The "all" entry and typed text that is not a number leave the batch empty, which means no
    // limit.
    if (batch != kAll && IsDigits(batch))
        c.batch = batch;
    c.maker = MAKCDE_SA->text().trimmed();
    if (const QString number = set(BRDNME_SA); !number.isEmpty()) {
        if (cxordOrder->isChecked()) {
            c.orderPrefix = number;
        } else {
            // Set even if no label is found, so a number that is unknown can be told from one that
            // was not entered.
            c.labelSearch = true;
            c.label = cxordMall->isChecked() ? MallOrderLabel(number) : FindLabelByNumber(number);
        }
    }
    // Both ends are needed; a single date is ignored.
    if (!GOODA1_SA->Text().isEmpty() && !GOODA2_SA->Text().isEmpty()) {
        c.orderFrom = GOODA1_SA->Text();
        c.orderTo = GOODA2_SA->Text();
    }
    c.consigned = WIITAK->isChecked();
    c.edi = edichk->isChecked();
    // The dashes are removed from a copy, so the field keeps what was typed: "010-1234" is
    // searched as "0101234".
    c.phoneDigits = OWNTEL_SA->text().remove(QLatin1Char('-')).trimmed();
    c.orderer = set(JUUNME_SA);
    if (Session.UserKind == u"대리점")
        c.agency = Session.CompanyCode;
}

// Checks the phone, clears the board, counts the hits and loads the first page. Count and page
// come from the same conditions, so the total belongs to the rows shown.
void TfLI5135::RunSearch()
{
    const QString phone = OWNTEL_SA->text();
    // The length is taken as typed, dashes included. The test comes before ClearResult, so a
    // refused search leaves the rows on the board.
    if (!phone.isEmpty() && phone.size() < 4) {
        Inform(QStringLiteral("전화번호는 4자리이상이어야 합니다. "));
        return;
    }
    ClearResult();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const QString today = StatusBoard::ServerToday();
        StatusBoard::Conditions c;
        BuildConditions(c, today);
        const StatusBoard::Statement count = StatusBoard::CountStatement(c);
        const Net::DataSet total = fKDM->db->Open(count.sql, count.params);
        // The amount is shown to users of other kinds, and to carriers on this one board;
        // otherwise the counter stays at 0.
        const bool showAmount = m_boardKind == u"판매자전체배송상황조회" ||
                                Session.UserKind != u"배송사";
        // Starts the pager on this statement; FillNextPage carries on with the same pager.
        const Net::DataSet rows = m_pager.First(fKDM->db, StatusBoard::PageStatement(c));
        // Has to be set before FillRows, which hands it to the code that fills the rows.
        m_today = today;
        NumTotCount->SetValue(FirstText(total, "M").toDouble());
        totamt_mr->SetValue(showAmount ? FirstText(total, "ORDAMT").toDouble() : 0);
        FillRows(rows, 0, true);
        NumCurCount->SetValue(rows.rowCount());
        totqty_mr->SetValue(cxGrid2->model()->sum(cxGrid2->ColIndexByName(u"ORDQTY")));
    } catch (const std::exception &e) {
        // Drops rows and counters that were already written, so a failed search does not look like
        // a short result.
        ClearResult();
        QApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return;
    }
    QApplication::restoreOverrideCursor();
}

void TfLI5135::ClearResult()
{
    Grid::Model *m = cxGrid2->model();
    m->clear();
    // Without the reset, the next-page button would go on with the previous search.
    m_pager.Reset();
    for (TqdNumEdit *counter : {NumTotCount, NumCurCount, totqty_mr, totamt_mr})
        counter->SetValue(0);
}

// Appends one page to the grid. number is the count of rows before it: after 500 rows the first
// new one gets 501, while the first page passes 0 and starts at 1.
void TfLI5135::FillRows(const Net::DataSet &rows, int number, bool firstPage)
{
    Grid::Model *m = cxGrid2->model();
    const StatusBoard::RowFill fill(m, rows, {m_today, Session.UserKind, DEVCDE_SA->text().trimmed()});
    m->beginUpdate();
    // All records are appended at once and then filled by index, so first + r is the grid row of
    // result row r.
    const int first = m->appendRecords(rows.rowCount());
    try {
        for (int r = 0; r < rows.rowCount(); ++r) {
            try {
                fill.fill(first + r, r, number + r + 1);
            } catch (const std::exception &) {
                // the row shows what was written before the failure
                if (!firstPage)
                    throw;
            }
        }
    } catch (...) {
        // The update must be closed before the error leaves, or the grid would stay in its update
        // state.
        m->endUpdate();
        throw;
    }
    m->endUpdate();
}

void TfLI5135::NextPageClick()
{
    FillNextPage();
    // The sum is taken over the model again, as it now covers more rows than before.
    totqty_mr->SetValue(cxGrid2->model()->sum(cxGrid2->ColIndexByName(u"ORDQTY")));
}

void TfLI5135::FillNextPage()
{
    StatusBoard::LoadNextPage(this, cxGrid2, m_pager, NumTotCount, NumCurCount,
                              [this](const Net::DataSet &rows, int start) {
                                  // The date is read again for each page, so a page loaded after
                                  // midnight uses the new day. An empty answer keeps the date
                                  // known so far.
                                  if (const QString today = fKDM->GetServerTime(QStringLiteral("YYYYMMDD"));
                                      !today.isEmpty())
                                      m_today = today;
                                  FillRows(rows, start, false);
                              });
}

// The tracking window on the line of the row, reused when one is open.
void TfLI5135::OpenTracking(int record)
{
    Grid::Model *m = cxGrid2->model();
    // Double clicks may come without a valid row, and the cells below are read by that index.
    if (m->recordCount() == 0 || record < 0)
        return;
    const auto cell = [m, record](const char *column) { return m->text(record, m->ColIndexByName(QString::fromLatin1(column))); };
    const QString order = cell("ORDCDE"), label = cell("BACODE"), match = cell("MATCDE"), status = cell("STATUS");
    const QString phone = cell("OWNTEL").remove(QLatin1Char('-'));
    // The tracking window's fields are filled by object name first, and FindShipment is named as
    // the call to follow, because it reads them. A name the window does not have is skipped.
    Shell::OpenScreenTab(
        {QStringLiteral("TfLI5126"), QStringLiteral("배송추적조회"), QStringLiteral("TfLI5126")}, this,
        [&](QWidget *tracking) {
            const auto set = [tracking](const char *name, const QString &value) {
                if (auto *edit = tracking->findChild<QLineEdit *>(QLatin1String(name)))
                    edit->setText(value);
            };
            set("ORDCDE_SA", order);
            set("BACODE_SA", label);
            set("OWNTEL_SA", phone);
            set("MATCDE_SA", match);
            set("GUUBUN_SA", QStringLiteral("1"));
            // The text must match the declared property of TfLI5126; Qt would otherwise just
            // attach a new dynamic property, and the status would not arrive.
            tracking->setProperty("RowStatus", status);
        },
        "FindShipment");
}

void TfLI5135::Inform(const QString &text) { ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

// Registers the board by its class name, which is how the shell creates screens that are opened by
// text.
TALVORIN_REGISTER_SCREEN(TfLI5135);
