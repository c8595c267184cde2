/*
 * Runs a board screen: a search area and a grid of order lines, filled page by page from the
 * database and worked on through check marks. The constructor builds navigator, search fields,
 * bindings and grid in that order, because later steps use widgets made by earlier ones; the first
 * show sets the starting values. A search turns the fields into a Conditions value, counts the
 * matches and loads the first page through m_pager; FillRows appends it and every later page,
 * using the day kept in m_today. The bulk actions take the marked rows that pass the filter and
 * write the new state back into the same cells, with no new search.
 */
#include "screens/status/LI5235.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnumedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "core/shell/screentabs.h"
#include "core/util/dates.h"
#include "platform/grid/view.h"
#include "platform/net/neterror.h"
#include "platform/net/request.h"
#include "platform/settings/store.h"
#include "screens/masters/mastersupport.h"
#include "screens/status/boardpaging.h"
#include "screens/status/gridcsv.h"
#include "screens/status/gridlayout.h"
#include "screens/status/intangiblerows.h"
#include "screens/status/intangiblestatement.h"
#include "screens/status/searchcontrols.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kAll = QStringLiteral("전체");
const QString kColumnOrder = QStringLiteral("LI5235_column_order");
const QString kColumnSize = QStringLiteral("LI5235_column_size");

// Empty text skips the loop and is refused by the last line, so a blank batch never counts as a
// number. SearchBoard relies on this to drop typed text such as "3a".
bool IsDigits(const QString &text)
{
    for (QChar ch : text)
        if (!ch.isDigit())
            return false;
    return !text.isEmpty();
}

// Base of the grid's columns: NumberColumn starts from it and overrides kind, format and
// alignment. Whatever is not set here keeps the defaults of Grid::Column.
Grid::Column TextColumn(const char *name, const QString &caption, int width, bool visible = true)
{
    Grid::Column c;
    c.name = QString::fromLatin1(name);
    c.caption = caption;
    c.width = width;
    c.visible = visible;
    return c;
}

Grid::Column NumberColumn(const char *name, const QString &caption, int width, const char *format, Grid::Kind kind)
{
    Grid::Column c = TextColumn(name, caption, width);
    c.kind = kind;
    c.format = QString::fromLatin1(format);
    c.cellAlignment = Qt::AlignRight | Qt::AlignVCenter;
    return c;
}

} // namespace

TfLI5235::TfLI5235(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fLI5235"));
    setWindowTitle(QStringLiteral("전체배송 상황조회(무형상품)-[LI5235]"));
    move(0, 0);
    resize(800, 700);

    // Needed before the rest: BuildSearchArea puts CA into the header, and both areas receive it
    // with their attributes.
    CA = NewHiddenNavigator(this, NickBit(FindB) | NickBit(SaveB) | NickBit(Nick1B));
    CA->SetButtonCaption(Nick1B, QStringLiteral("엑셀데이터저장"));
    CA->SetEnableSet(NickBit(FindB) | NickBit(SaveB));
    // Has to be read before BindSearchArea, which picks the consignee lookup by this flag.
    m_ownCarriers = StatusBoard::HasOwnCarriers(this);
    BuildSearchArea();
    BindSearchArea();
    BuildGrid();
}

void TfLI5235::BuildSearchArea()
{
    // Passing this as the parent makes the box the form's own layout. BuildGrid fetches it again
    // through layout() and casts it to QVBoxLayout, so it must stay a vertical box.
    auto *page = new QVBoxLayout(this);
    auto *header = new QHBoxLayout;
    header->addWidget(CA);
    CA->setMinimumWidth(240);   // its three buttons side by side
    CA->show();
    header->addWidget(NamedLabel(this, "Panel3", QStringLiteral("- 배송정보상세조회 -")));
    header->addStretch();
    auto *panel4 = Named(new QWidget(this), "Panel4", {});
    auto *panelButtons = new QHBoxLayout(panel4);
    panelButtons->setContentsMargins(0, 0, 0, 0);
    finda = NamedButton(panel4, "finda", QStringLiteral("조회(F2)"));
    savea = NamedButton(panel4, "savea", QStringLiteral("저장(F4)"));
    panelButtons->addWidget(finda);
    panelButtons->addWidget(savea);
    header->addWidget(panel4);
    page->addLayout(header);

    SA = Named(new TqdPanel(this), "SA", {});
    auto *g = new QGridLayout(SA);
    ComboBox1 = Named(new QComboBox(SA), "ComboBox1", QStringLiteral("일자구분"));
    ComboBox1->addItems(IntangibleBoard::DateKindItems());   // its four items only
    FRMDAT_SA = StatusBoard::SearchDateEdit(SA, "FRMDAT_SA", "FRMDAT", QStringLiteral("시작일자"));
    TOODAT_SA = StatusBoard::SearchDateEdit(SA, "TOODAT_SA", "TOODAT", QStringLiteral("종료일자"));
    DEVCDE_SA = Named(new TqdPopEdit(SA), "DEVCDE_SA", QStringLiteral("배송사코드"));
    DEVNME_SA = StatusBoard::SearchTextEdit(SA, "DEVNME_SA", "DEVNME", QStringLiteral("수탁업체명"));
    PANCDE_SA = Named(new TqdPopEdit(SA), "PANCDE_SA", QStringLiteral("판매처코드"));
    PANNME_SA = StatusBoard::SearchTextEdit(SA, "PANNME_SA", "PANNME", QStringLiteral("위탁업체명"));
    SHPCDE_SA = Named(new TqdPopEdit(SA), "SHPCDE_SA", QStringLiteral("쇼핑몰코드"));
    SHPNME_SA = StatusBoard::SearchTextEdit(SA, "SHPNME_SA", "SHPNME", QStringLiteral("쇼 핑 몰"));
    BIZSAB_SA = Named(new TqdPopEdit(SA), "BIZSAB_SA", QStringLiteral("대리점"));
    BIZNME_SA = StatusBoard::SearchTextEdit(SA, "BIZNME_SA", "BIZNME", QStringLiteral("대 리 점"));
    MEMNME_SA = StatusBoard::SearchTextEdit(SA, "MEMNME_SA", "MEMNME", QStringLiteral("고 객 명"));
    ORDCDE_SA = StatusBoard::SearchTextEdit(SA, "ORDCDE_SA", "ORDCDE", QStringLiteral("주문번호"));
    GOODA1_SA = StatusBoard::SearchDateEdit(SA, "GOODA1_SA", "GOODA1", QStringLiteral("고객주문일"));
    GOODA2_SA = StatusBoard::SearchDateEdit(SA, "GOODA2_SA", "GOODA2", QStringLiteral("고객주문일까지"));
    ADMCHH_SA = Named(new QComboBox(SA), "ADMCHH_SA", QStringLiteral("생성차수"));
    // Editable, so a batch above the listed 1 to 20 can be typed. SearchBoard takes a text made of
    // digits as the batch and treats anything else as no condition.
    ADMCHH_SA->setEditable(true);
    ADMCHH_SA->addItem(kAll);
    for (int i = 1; i <= 20; ++i)
        ADMCHH_SA->addItem(QString::number(i));
    edichk = NamedCheckBox(SA, "edichk", QStringLiteral("edi등록"));
    // The paging widgets are created here, but their row is placed last, once the action buttons
    // have been added to it.
    const StatusBoard::PagingControls paging = StatusBoard::NewPagingControls(SA);
    NumTotCount = paging.total;
    NumCurCount = paging.current;
    SpeedButton2 = paging.next;
    opena = NamedButton(SA, "opena", QStringLiteral(" 파일저장"));
    cxButton1 = NamedButton(SA, "cxButton1", QStringLiteral("선택오더완료처리"));
    cxButton2 = NamedButton(SA, "cxButton2", QStringLiteral("선택오더취소처리"));
    cxButton3 = NamedButton(SA, "cxButton3", QStringLiteral("선택오더진행중처리"));

    auto label = [this](const char *name, const QString &text) { return NamedLabel(SA, name, text); };
    const auto pair = StatusBoard::CodeNamePair;
    // r is the current grid row. Six columns hold three pairs of caption and field, which is why
    // the batch box further down spans two columns and the counter row all six.
    int r = 0;
    g->addWidget(ComboBox1, r, 0);
    g->addLayout(StatusBoard::PeriodRow(SA, FRMDAT_SA, TOODAT_SA), r, 1);
    g->addWidget(label("DEVCDE_LB", QStringLiteral("수탁업체명")), r, 2);
    g->addLayout(pair(DEVCDE_SA, DEVNME_SA), r, 3);
    g->addWidget(label("PANCDE_LB", QStringLiteral("위탁업체명")), r, 4);
    g->addLayout(pair(PANCDE_SA, PANNME_SA), r, 5);
    ++r;
    g->addWidget(label("SHPCDE_LB", QStringLiteral("쇼 핑 몰")), r, 0);
    g->addLayout(pair(SHPCDE_SA, SHPNME_SA), r, 1);
    // Kept in a member, unlike the other captions, because InitForm hides it together with the
    // agency fields.
    BIZSAB_LB = label("BIZSAB_LB", QStringLiteral("대 리 점"));
    g->addWidget(BIZSAB_LB, r, 2);
    g->addLayout(pair(BIZSAB_SA, BIZNME_SA), r, 3);
    g->addWidget(label("MEMNME_LB", QStringLiteral("고 객 명")), r, 4);
    g->addWidget(MEMNME_SA, r, 5);
    ++r;
    g->addWidget(label("ORDCDE_LB", QStringLiteral("주문번호")), r, 0);
    g->addWidget(ORDCDE_SA, r, 1);
    g->addWidget(label("GOODA1_LB", QStringLiteral("고객주문일")), r, 2);
    g->addLayout(pair(GOODA1_SA, GOODA2_SA), r, 3);
    auto *batch = new QHBoxLayout;
    batch->addWidget(label("ADMCHH_LB", QStringLiteral("생성차수")));
    batch->addWidget(ADMCHH_SA);
    batch->addWidget(edichk);
    g->addLayout(batch, r, 4, 1, 2);
    ++r;
    QHBoxLayout *counters = paging.row;
    counters->addStretch();
    counters->addWidget(opena);
    counters->addWidget(cxButton1);
    counters->addWidget(cxButton2);
    counters->addWidget(cxButton3);
    g->addLayout(counters, r, 0, 1, 6);
    page->addWidget(SA);

    // These four lookups send their events through eventFilter, where a FocusIn updates the EDI
    // box. The casts give the braced list one common element type, without which the loop would
    // not compile.
    for (QWidget *w : {static_cast<QWidget *>(DEVCDE_SA), static_cast<QWidget *>(PANCDE_SA),
                       static_cast<QWidget *>(SHPCDE_SA), static_cast<QWidget *>(BIZSAB_SA)})
        w->installEventFilter(this);
    StatusBoard::OnClickWithUsageRow(finda, [this] { DoFind(); });
    StatusBoard::OnClickWithUsageRow(savea, [this] { DoSave(); });
    StatusBoard::OnClickWithUsageRow(opena, [this] { DoNick1(); });
    StatusBoard::OnClickWithUsageRow(cxButton1, [this] { CloseCheckedOrders(IntangibleBoard::Closing::Completion); });
    StatusBoard::OnClickWithUsageRow(cxButton2, [this] { CloseCheckedOrders(IntangibleBoard::Closing::Cancellation); });
    StatusBoard::OnClickWithUsageRow(cxButton3, [this] { PushCheckedOrders(); });
    connect(SpeedButton2, &QToolButton::clicked, this, &TfLI5235::LoadNextPage);
}

void TfLI5235::BindSearchArea()
{
    SetAreaAttr(m_saAttr, amSA, 0, CA, QStringLiteral("L111"));
    bool ok = SA->Init(&m_saAttr);
    // A company with its own carriers looks consignees up in L005 by DEVCDE, any other in I101 by
    // SABUNN. Statement, table and key column hang on the same flag and must be changed together.
    TqdPopEditAttr consignee = LookupAttr(QStringLiteral("DEVCDE"), QStringLiteral("배송사코드"),
                                          StatusBoard::ConsigneeLookup(m_ownCarriers),
                                          m_ownCarriers ? QStringLiteral("L005") : QStringLiteral("I101"),
                                          m_ownCarriers ? QStringLiteral("DEVCDE") : QStringLiteral("SABUNN"), DEVNME_SA, SA);
    TqdPopEditAttr consignor = LookupAttr(
        QStringLiteral("PANCDE"), QStringLiteral("판매처코드"),
        TLookupSql(QStringLiteral("Select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN ('A') ORDER BY CMPNME")),
        QStringLiteral("I101"), QStringLiteral("SABUNN"), PANNME_SA, SA);
    TqdPopEditAttr mall = LookupAttr(
        QStringLiteral("SHPCDE"), QStringLiteral("쇼핑몰코드"),
        TLookupSql(QStringLiteral("Select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN ('4') ORDER BY CMPNME")),
        QStringLiteral("I101"), QStringLiteral("SABUNN"), SHPNME_SA, SA);
    TqdPopEditAttr agency =
        LookupAttr(QStringLiteral("BIZSAB"), QStringLiteral("대리점"),
                   TLookupSql(QStringLiteral("Select SABUNN[코드], KORNME[코드명] from L101")), QStringLiteral("L101"),
                   QStringLiteral("SABUNN"), BIZNME_SA, SA);
    // Init stands to the left of && so that it runs even when ok is already false. Written as ok
    // && Init, the first failure would leave the remaining lookups uninitialised.
    ok = DEVCDE_SA->Init(&consignee) && ok;
    ok = PANCDE_SA->Init(&consignor) && ok;
    ok = SHPCDE_SA->Init(&mall) && ok;
    ok = BIZSAB_SA->Init(&agency) && ok;
    // exit only asks the event loop to end with code 1 and then returns, so the constructor
    // carries on and BuildGrid still runs.
    if (!ok)
        qApp->exit(1);
}

void TfLI5235::BuildGrid()
{
    DG = Named(new TqdPanel(this), "DG", {});
    SetAreaAttr(m_dgAttr, amDG, 2, CA, QStringLiteral("L111"));
    if (!DG->Init(&m_dgAttr))
        qApp->exit(1);
    auto *dg = new QVBoxLayout(DG);
    dg->setContentsMargins(0, 0, 0, 0);
    cxGrid2 = Named(new Grid::View(DG), "cxGrid2", {});
    // CheckSelected and the test for more than one selected row in RowRightClick depend on
    // multiple selection.
    cxGrid2->setMultiSelect(true);
    cxGrid2->setEnterMovesToNextCell(true);

    Grid::Column row = NumberColumn("COLCNT", QStringLiteral("행번"), 40, "#,#", Grid::Kind::Integer);
    Grid::Column check = TextColumn("CHKBOX", QStringLiteral("지정"), 40);
    check.kind = Grid::Kind::Boolean;
    check.editor = Grid::Editor::CheckBox;
    // The bulk actions find their rows through this column, so it has to take input. The other
    // columns leave editable at its default.
    check.editable = true;
    Grid::Column happy = TextColumn("HPYCAL", QStringLiteral("해피콜\r여부"), 40, false);
    happy.kind = Grid::Kind::Boolean;
    happy.editor = Grid::Editor::CheckBox;
    Grid::Column progress = TextColumn("STATJN", QStringLiteral("등록설정"), 220);
    progress.kind = Grid::Kind::Integer;
    progress.editor = Grid::Editor::RadioGroup;
    progress.items = {QStringLiteral("진행"), QStringLiteral("취소및변경"), QStringLiteral("완료")};
    // Captions and values pair up by position: 진행 is 0, 취소및변경 is 1, 완료 is 2. CloseCheckedOrders
    // writes 1 or 2 into this column, so a renumbering has to be carried over there.
    progress.itemValues = {0, 1, 2};
    Grid::Column quantity = NumberColumn("ORDQTY", QStringLiteral("주문수량"), 50, "#,0", Grid::Kind::Integer);
    quantity.headerAlignment = Qt::AlignRight | Qt::AlignVCenter;
    Grid::Column amount = NumberColumn("ORDAMT", QStringLiteral("상품금액"), 50, "#,0", Grid::Kind::Number);
    amount.headerAlignment = Qt::AlignRight | Qt::AlignVCenter;
    Grid::Column label = TextColumn("BACODE", QStringLiteral("입고라벨번호"), 80);
    label.headerForeground = Qt::red;
    label.foreground = Qt::red;

    // Hidden columns are in use too: PushCheckedOrders reads PANCDE and OpenOrderStatus reads
    // MATCDE. The methods of this class find cells by name, so a renamed column breaks them
    // without any compile error.
    const QList<Grid::Column> columns = {
        row, check, happy,
        TextColumn("STATUS", QStringLiteral("진행현황"), 70),
        progress,
        TextColumn("ADDDAT", QStringLiteral("등록일자"), 100),
        TextColumn("YEADAT", QStringLiteral("예정일"), 80),
        TextColumn("BAODAT", QStringLiteral("완료/취소일"), 80),
        TextColumn("JUUHAK", QStringLiteral("할당일"), 80),
        TextColumn("PRDCDE", QStringLiteral("상품코드"), 120, false),
        TextColumn("ITMLST", QStringLiteral("상품명"), 320),
        quantity, amount,
        TextColumn("JUUNME", QStringLiteral("주문자명"), 90),
        TextColumn("OWNTEL", QStringLiteral("수취인전화1"), 95),
        TextColumn("MODTEL", QStringLiteral("수취전화2"), 95),
        TextColumn("PANCDE", QStringLiteral("위탁업체"), 130, false),
        TextColumn("PANNME", QStringLiteral("위탁업체"), 130),
        TextColumn("DEVCDE", QStringLiteral("수탁업체"), 130, false),
        TextColumn("DEVNME", QStringLiteral("수탁업체"), 130),
        TextColumn("KORNME", QStringLiteral("가이드"), 100),
        TextColumn("ORDCDE", QStringLiteral("주문번호"), 110),
        TextColumn("MEMNME", QStringLiteral("고객명"), 70),
        TextColumn("OWNADD", QStringLiteral("주소"), 300),
        label,
        TextColumn("MATCDE", QStringLiteral("운송장번호"), 90, false),
        TextColumn("ENTNME", QStringLiteral("등록자"), 90, false),
        TextColumn("ADMEMO", QStringLiteral("메모"), 90),
        TextColumn("SONBAL", QStringLiteral("발번여부"), 90, false),
    };
    for (const Grid::Column &c : columns)
        cxGrid2->addColumn(c);
    dg->addWidget(cxGrid2);
    pln = Named(new QLabel(QStringLiteral("자 료 생 성 중"), DG), "pln", QStringLiteral("자 료 생 성 중"));
    pln->hide();

    pc1 = Named(new QTabWidget(this), "pc1", {});
    // DG was created as a child of the form; addTab moves it into the tab widget, which owns it
    // from here on.
    pc1->addTab(DG, QStringLiteral("배송정보"));
    layout()->addWidget(pc1);
    // The header and SA were added without a stretch factor, so the spare height of the window
    // goes to the grid's tab.
    static_cast<QVBoxLayout *>(layout())->setStretchFactor(pc1, 1);

    // Looked up after the addColumn loop, because the name has no index before that. The hook
    // captures the number by value and is right only as long as the model's columns keep their
    // indexes.
    const int status = cxGrid2->ColIndexByName(u"STATUS");
    cxGrid2->model()->setCellStyleHook([this, status](int record, int c, Grid::CellStyle &style) {
        if (c == status && cxGrid2->model()->text(record, c) == u"장기미처리") {
            style.background = Qt::yellow;
            style.foreground = Qt::black;
        }
    });
    // The current count follows the filter and not the loading: with 3000 rows loaded and 40
    // passing the filter it shows 40.
    connect(cxGrid2, &Grid::View::filterChanged, this,
            [this] { NumCurCount->SetValue(cxGrid2->model()->filteredCount()); });
    StatusBoard::KeepColumnLayout(cxGrid2, kColumnOrder, kColumnSize);
    connect(cxGrid2, &Grid::View::cellDoubleClicked, this, [this](int record, int) { OpenOrderStatus(record); });
    connect(cxGrid2, &Grid::View::cellClicked, this,
            [this](int, int, Qt::MouseButton button, const QPoint &globalPos) {
                if (button == Qt::RightButton)
                    RowRightClick(globalPos);
            });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(QStringLiteral("선택"), this, [this] { CheckSelected(true); })->setObjectName(QStringLiteral("N1"));
    PopupMenu1->addAction(QStringLiteral("취소"), this, [this] { CheckSelected(false); })->setObjectName(QStringLiteral("N2"));
    PopupMenu1->addAction(QStringLiteral("전체선택"), this, [this] { CheckFiltered(true); })->setObjectName(QStringLiteral("N3"));
    PopupMenu1->addAction(QStringLiteral("전체취소"), this, [this] { CheckFiltered(false); })->setObjectName(QStringLiteral("N4"));
    PopupMenu1->addSeparator();
}

int TfLI5235::ColumnIndexByName(const QString &name) const { return cxGrid2->ColIndexByName(name); }

void TfLI5235::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    // A form can be shown again and again, but the start values belong to the first time only; a
    // second InitForm would wipe what the user has typed. The flag is raised before the work, so a
    // show event arriving during it also stops here.
    if (m_shown)
        return;
    m_shown = true;
    opena->setVisible(Session.ExcelSave);
    InitForm();
    StatusBoard::RestoreColumnLayout(cxGrid2, kColumnOrder, kColumnSize);
    pc1->setCurrentIndex(0);
    pln->hide();
    NumTotCount->setEnabled(false);
    NumCurCount->setEnabled(false);
}

void TfLI5235::InitForm()
{
    // Clearing comes first, since it would otherwise wipe the dates, the batch choice and the
    // fixed company code set below.
    SA->ClearValues();
    ADMCHH_SA->setCurrentText(kAll);
    // The client's date, eight digits without separators, serves only as a starting value. The day
    // that the search works with comes from ServerToday.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    FRMDAT_SA->SetText(today);
    TOODAT_SA->SetText(today);
    FRMDAT_SA->setFocus();
    // Puts the session's company into a lookup and locks the code. The name stays enabled because
    // SearchBoard reads the code field and not the name.
    const auto fix = [](TqdPopEdit *code, TqdEdit *name) {
        code->setText(Session.CompanyCode);
        name->setText(Session.CompanyName);
        code->setEnabled(false);
    };
    // The user kind decides which code is fixed. An agency keeps its own fields on screen; any
    // other session with a company code loses the agency caption and fields, even when its kind
    // matches none of the three tests. Without a company code, such a session gets no fixed field
    // and the agency fields stay visible.
    if (Session.UserKind == u"대리점") {
        fix(BIZSAB_SA, BIZNME_SA);
    } else if (!Session.CompanyCode.isEmpty()) {
        if (Session.UserKind == u"여행사/판매")
            fix(PANCDE_SA, PANNME_SA);
        else if (Session.UserKind == u"여행사/랜드")
            fix(DEVCDE_SA, DEVNME_SA);
        else if (Session.UserKind == u"쇼핑몰")
            fix(SHPCDE_SA, SHPNME_SA);
        BIZSAB_LB->hide();
        BIZSAB_SA->hide();
        BIZNME_SA->hide();
    } else {
        DEVCDE_SA->setEnabled(true);
    }
}

// Entering a lookup edit: orders of one consignee are never EDI-only.
void TfLI5235::LookupEntered()
{
    const bool consignee = !DEVCDE_SA->text().trimmed().isEmpty();
    // Unchecking matters as much as disabling: SearchBoard reads isChecked(), which a disabled box
    // still answers with its old mark, so the EDI condition would stay in the search.
    if (consignee)
        edichk->setChecked(false);
    edichk->setEnabled(!consignee);
}

bool TfLI5235::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        LookupEntered();
    // The event is only observed. The base class decides the result, so the field still gets its
    // focus event; returning true here would swallow it.
    return TSuperForm::eventFilter(watched, event);
}

void TfLI5235::Inform(const QString &text) { ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

void TfLI5235::DoFind()
{
    // Stops before anything is cleared, so the rows and counters stay as they were. SearchBoard
    // does not repeat this test for its direct callers.
    if (cxGrid2->model()->isFiltered()) {
        Inform(QStringLiteral("필터를 해제하고 작업해 주세요. "));
        return;
    }
    SearchBoard();
}

void TfLI5235::SearchBoard()
{
    const QString from = FRMDAT_SA->Text(), to = TOODAT_SA->Text();
    const int dateKind = IntangibleBoard::DateKindIndex(ComboBox1->currentText());
    // A negative index means that the text is none of the date kinds. It has to be caught here,
    // because the cast to DateKind below would take any number.
    if (dateKind < 0) {
        Inform(QStringLiteral("조회일자를 확인해 주세요. "));
        return;
    }
    if (!StatusBoard::CheckTravelPeriod(this, from, to))
        return;
    IntangibleBoard::Conditions c;
    c.dateKind = IntangibleBoard::DateKind(dateKind);
    c.fromDate = from;
    c.toDate = to;
    c.consignee = DEVCDE_SA->text().trimmed();
    c.mall = SHPCDE_SA->text().trimmed();
    c.customer = MEMNME_SA->text().trimmed();
    c.consignor = PANCDE_SA->text().trimmed();
    c.order = ORDCDE_SA->text().trimmed();
    if (const QString batch = ADMCHH_SA->currentText().trimmed(); batch != kAll && IsDigits(batch))
        c.batch = batch;
    // The customer's order period is passed on only as a pair. With one end empty, both stay unset
    // and the end that was filled in has no effect.
    if (!GOODA1_SA->Text().isEmpty() && !GOODA2_SA->Text().isEmpty()) {
        c.orderFrom = GOODA1_SA->Text();
        c.orderTo = GOODA2_SA->Text();
    }
    c.agency = BIZSAB_SA->text().trimmed();
    c.edi = edichk->isChecked();

    Grid::Model *m = cxGrid2->model();
    // Old rows, page position and counters go before the queries run, so a failed search cannot
    // leave earlier rows standing under new conditions.
    m->clear();
    m_pager.Reset();
    NumTotCount->SetValue(0);
    NumCurCount->SetValue(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const QString today = StatusBoard::ServerToday();
        // The total needs a count of its own, since the rows come through m_pager, built with a
        // page size of 3000. With 7200 matches the total reads 7200 while the current count starts
        // at 3000.
        const StatusBoard::Statement count = IntangibleBoard::CountStatement(c);
        const Net::DataSet total = fKDM->db->Open(count.sql, count.params);
        NumTotCount->SetValue(total.rowCount() ? total.text(0, 0).toDouble() : 0);
        const Net::DataSet rows = m_pager.First(fKDM->db, IntangibleBoard::PageStatement(c, today));
        // Must be set before FillRows, which hands it to RowFill. Keeping it in a member means
        // later pages are filled against the same day as the first, even when they are loaded
        // after midnight.
        m_today = today;
        NumCurCount->SetValue(rows.rowCount());
        FillRows(rows, 0);
    } catch (const std::exception &e) {
        // Override cursors stack, so every way out has to restore exactly once. Here it comes
        // before the error is shown, so the user does not answer a dialog under a wait cursor.
        QApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return;
    }
    QApplication::restoreOverrideCursor();
}

// Appends one page below the rows already there. first offsets the visible row number: with first
// = 3000, result row 0 is numbered 3001.
void TfLI5235::FillRows(const Net::DataSet &rows, int first)
{
    Grid::Model *m = cxGrid2->model();
    const IntangibleBoard::RowFill fill(m, rows, m_today);
    m->beginUpdate();
    // The whole page is appended in one go and the first new record comes back, so result row r
    // belongs to record + r.
    const int record = m->appendRecords(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r) {
        // The try sits inside the loop so that a row that fails does not cost the rows after it,
        // and endUpdate is still reached to close beginUpdate.
        try {
            fill.fill(record + r, r, first + r + 1);
        } catch (const std::exception &) {
            // the row keeps what was written before the failure
        }
    }
    m->endUpdate();
}

void TfLI5235::LoadNextPage()
{
    // The helper supplies the start number and the rows; the lambda sends them through FillRows,
    // so later pages are written just like the first one.
    StatusBoard::LoadNextPage(this, cxGrid2, m_pager, NumTotCount, NumCurCount,
                              [this](const Net::DataSet &rows, int start) { FillRows(rows, start); });
}

void TfLI5235::CheckSelected(bool checked)
{
    Grid::Model *m = cxGrid2->model();
    const int c = ColumnIndexByName(QStringLiteral("CHKBOX"));
    for (int record : cxGrid2->selectedRecords())
        m->setValue(record, c, checked);
}

// Rows hidden by the filter keep the mark they have. That does no harm to the bulk actions, which
// look at the filtered rows only.
void TfLI5235::CheckFiltered(bool checked)
{
    Grid::Model *m = cxGrid2->model();
    const int c = ColumnIndexByName(QStringLiteral("CHKBOX"));
    for (int record : m->filteredRecords())
        m->setValue(record, c, checked);
}

void TfLI5235::RowRightClick(const QPoint &globalPos)
{
    Grid::Model *m = cxGrid2->model();
    const int c = ColumnIndexByName(QStringLiteral("CHKBOX"));
    int checked = 0;
    for (int record : m->filteredRecords())
        checked += m->value(record, c).toBool() ? 1 : 0;
    // Either count is enough: one selected row with two marked rows opens the menu, while one
    // selected row with a single mark goes on to the edit dialog.
    if (cxGrid2->selectedCount() > 1 || checked > 1) {
        PopupMenu1->popup(globalPos);
        return;
    }
    const int focused = cxGrid2->focusedRecord();
    if (focused < 0)
        return;
    const QString label = m->text(focused, ColumnIndexByName(QStringLiteral("BACODE")));
    // The closing dates are read from the database and not from the grid, because the order may
    // have been closed elsewhere since the search. The LEFT JOINs keep the label's row even
    // without a job or an L333 entry, so no row at all means that L222 does not hold the label.
    try {
        const Net::DataSet state = fKDM->db->Open(
            QStringLiteral("SELECT A.BACODE, B.ORCDAT, B.ORCDA2, C.BAEDAT FROM L222 A"
                           " LEFT JOIN L111_JOBS B ON B.BACODE = A.BACODE"
                           " LEFT JOIN L333 C ON C.MATCDE = A.MATCDE AND C.ORDCDE = A.ORDCDE WHERE A.BACODE = ?"),
            {label});
        if (!state.rowCount())
            return;
        // Cancellation is tested before completion, so an order with both dates is reported as
        // cancelled.
        if (!state.text(0, state.columnIndex(QStringLiteral("ORCDA2"))).isEmpty()) {
            Inform(QStringLiteral("주문취소가 확정된 데이터는 수정이 불가합니다. "));
            return;
        }
        if (!state.text(0, state.columnIndex(QStringLiteral("BAEDAT"))).isEmpty()) {
            Inform(QStringLiteral("완료가 확정된 데이터는 수정이 불가합니다. "));
            return;
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // The order edit dialog works on the board's focused row.
    if (QWidget *dialog = Shell::createScreen(QStringLiteral("TfJW7112"), this)) {
        dialog->resize(461, 623);
        // exec returns only when the dialog has been closed, so the delete below comes after its
        // use. A screen that is not a QDialog is not run and goes straight to the delete.
        if (auto *modal = qobject_cast<QDialog *>(dialog))
            modal->exec();
        delete dialog;
    }
}

// The order status window on the row's order, reused when one is open.
void TfLI5235::OpenOrderStatus(int record)
{
    Grid::Model *m = cxGrid2->model();
    // Both tests are needed before the cells are read: the board may be empty, and a negative
    // record stands for no row.
    if (m->recordCount() == 0 || record < 0)
        return;
    const auto cell = [m, record](const char *column) {
        return m->text(record, m->ColIndexByName(QString::fromLatin1(column)));
    };
    const QString order = cell("ORDCDE"), label = cell("BACODE"), match = cell("MATCDE");
    // The phone number is handed over without dashes, so 12-34 becomes 1234.
    const QString phone = cell("OWNTEL").remove(QLatin1Char('-'));
    Shell::OpenScreenTab(
        {QStringLiteral("TfLI5128"), QStringLiteral("오더조회"), QStringLiteral("TfLI5128")}, this,
        [&](QWidget *window) {
            const auto set = [window](const char *name, const QString &value) {
                // The fields are found by object name, since the window's class is not known here.
                // A name that is not found is skipped without a message, so a renamed field over
                // there simply stays unfilled.
                if (auto *edit = window->findChild<QLineEdit *>(QLatin1String(name)))
                    edit->setText(value);
            };
            set("ORDCDE_SA", order);
            set("OWNTEL_SA", phone);
            set("BACODE_SA", label);
            set("GUUBUN_SA", QStringLiteral("1"));
            set("MATCDE_SA", match);
        },
        "FindOrder");
}

bool TfLI5235::Ask(const QString &question, const QString &title)
{
    // Only Yes counts as consent; any other result, such as a dismissed box, is taken as No.
    return ShowMsgDialog(question, mtConfirmation, mbYes | mbNo, this, title) == mrYes;
}

std::vector<int> TfLI5235::CheckedRows() const
{
    const Grid::Model *m = cxGrid2->model();
    const int check = ColumnIndexByName(QStringLiteral("CHKBOX"));
    // The records are copied into a list of their own, so CloseCheckedOrders can clear marks while
    // walking it without depending on the filter list staying the same.
    std::vector<int> rows;
    for (int record : m->filteredRecords())
        if (m->value(record, check).toBool())
            rows.push_back(record);
    return rows;
}

void TfLI5235::CloseCheckedOrders(IntangibleBoard::Closing kind)
{
    const bool completion = kind == IntangibleBoard::Closing::Completion;
    const QString question =
        (completion ? QStringLiteral("선택한 오더를 일괄 완료 처리하시겠습니까..? ")
                    : QStringLiteral("선택한 오더를 일괄 취소 처리하시겠습니까..? ")) +
        QStringLiteral("\r지정된 건 중에서 취소및 완료된 건들은 자동제외 됩니다.");
    if (!Ask(question, QStringLiteral("삭제")))
        return;
    IntangibleBoard::Closer who{Session.CompanyCode, Session.UserId, Session.UserName, {}, {}};
    try {
        const QString now = fKDM->GetServerTime(QStringLiteral("YYYYMMDD HH:MM"));
        // "YYYYMMDD HH:MM" has 14 characters: eight for the date, a space and five for the time.
        // left(8) therefore takes the date and mid(9) starts behind the space. Any other length is
        // thrown as an error, which the catch below reports before any order has been touched.
        if (now.size() != 14)
            throw Net::NetError(Net::NetError::ConnectionLost, "the server time could not be read");
        who.today = now.left(8);
        who.time = now.mid(9);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // A cell still being edited has to reach the model first, because CheckedRows reads the marks
    // from there.
    cxGrid2->post();
    Grid::Model *m = cxGrid2->model();
    const auto column = [this](const char *name) { return ColumnIndexByName(QString::fromLatin1(name)); };
    const int check = column("CHKBOX");
    // Turns YYYYMMDD into YYYY/MM/DD for the 완료/취소일 cell.
    const QString shownDate = who.today.left(4) + u'/' + who.today.mid(4, 2) + u'/' + who.today.mid(6, 2);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m->beginUpdate();
    try {
        for (int record : CheckedRows()) {
            const QString label = m->text(record, column("BACODE"));
            // False leaves status, date and STATJN as they are, so the row changes on screen only
            // when CloseOrder reports success.
            if (IntangibleBoard::CloseOrder(fKDM->db, kind, who, label, m->text(record, column("MODTEL")))) {
                m->setText(record, column("STATUS"), completion ? QStringLiteral("여행완료") : QStringLiteral("취소대기"));
                m->setText(record, column("BAODAT"), shownDate);
                m->setValue(record, column("STATJN"), completion ? 2 : 1);
            }
            // The mark goes whether or not the order was closed. If CloseOrder throws, the failing
            // row and those after it keep theirs, so a second run takes up where this one stopped.
            m->setValue(record, check, false);
        }
    } catch (const std::exception &) {
        // The update block is closed and the cursor restored before the message, because a modal
        // box runs its own event loop and the grid may have to repaint behind it.
        m->endUpdate();
        QApplication::restoreOverrideCursor();
        Inform(QStringLiteral("데이터 업데이트 오류 : 다시 실행해 주시기 바랍니다"));
        return;
    }
    m->endUpdate();
    QApplication::restoreOverrideCursor();
}

void TfLI5235::PushCheckedOrders()
{
    if (!Ask(QStringLiteral("선택한 오더를 일괄 진행중 처리로 등록하시겠습니까..? "), QString()))
        return;
    cxGrid2->post();
    Grid::Model *m = cxGrid2->model();
    const auto column = [this](const char *name) { return ColumnIndexByName(QString::fromLatin1(name)); };
    const int check = column("CHKBOX");
    int accepted = 0, refused = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m->beginUpdate();
    try {
        const std::vector<int> rows(m->filteredRecords().begin(), m->filteredRecords().end());
        for (int record : rows) {
            const QString consignor = m->text(record, column("PANCDE"));
            // A marked row without a consignor code is not sent and enters neither count, but it
            // loses its mark below like the others.
            if (m->value(record, check).toBool() && !consignor.isEmpty()) {
                // Each order has its own try: a failure counts as refused and the loop goes on,
                // unlike CloseCheckedOrders, which ends at the first error.
                try {
                    const QString reply =
                        IntangibleBoard::PushOrder(fKDM->db, consignor, m->text(record, column("ORDCDE")));
                    if (reply == u"OK") {
                        // The table is updated before the cell, so an UPDATE that throws leaves
                        // the shown status unchanged.
                        fKDM->db->Exec(QStringLiteral("UPDATE L111_JOBS SET SONBAL = 'Y' WHERE BACODE = ?"),
                                       {m->text(record, column("BACODE"))});
                        m->setText(record, column("STATUS"), QStringLiteral("진행중"));
                        ++accepted;
                    } else {
                        ++refused;
                    }
                } catch (const std::exception &) {
                    ++refused;
                    // The wait cursor is lifted for the message and set again afterwards, which
                    // keeps the stack balanced for the single restore after the loop.
                    QApplication::restoreOverrideCursor();
                    Inform(QStringLiteral("송장수동발번이 처리되지 못했습니다. 다시 실행해 주세요.."));
                    QApplication::setOverrideCursor(Qt::WaitCursor);
                }
            }
            // Runs for every row that passes the filter, marked or not, so no mark is left among
            // them after a full run.
            m->setValue(record, check, false);
        }
    } catch (const std::exception &) {
        m->endUpdate();
        QApplication::restoreOverrideCursor();
        Inform(QStringLiteral("데이터 업데이트 오류 : 다시 실행해 주시기 바랍니다"));
        return;
    }
    m->endUpdate();
    QApplication::restoreOverrideCursor();
    // The first arg fills %1 and the second %2: three accepted and one refused give "수락 3건, 미수락
    // 1건".
    Inform(QStringLiteral("진행중 처리 작업이 완료되었습니다. 다시 실행해 주세요..\n(수락 %1건, 미수락 %2건)")
               .arg(accepted)
               .arg(refused));
}

void TfLI5235::DoNick1() { StatusBoard::SaveGridAsCsv(this, cxGrid2); }

TALVORIN_REGISTER_SCREEN(TfLI5235);
