// Form creation of the ticket screen: the search area, the list, the four
// areas with the memo and the amounts in a scroll box, and the buttons.
#include "screens/afterservice/AS1000.h"

#include "core/data/kdm.h"
#include "core/shell/screenregistry.h"
#include "platform/grid/view.h"
#include "screens/afterservice/asmodelfield.h"
#include "screens/afterservice/aspicklist.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QAbstractItemView>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <QWheelEvent>

TALVORIN_REGISTER_SCREEN(TfAS1000);

namespace {

// A captioned cell of a grid layout: the label, then the control.
template <class W> W *place(QGridLayout *g, int row, int col, const QString &caption, W *w, int span = 1)
{
    // The label gets no parent here; the grid reparents it to its own widget when it is added. The
    // control lands in the column right of the label, so one caption and control pair takes two
    // columns, and `span` widens only the control. The control comes back with its own type, which
    // lets BuildTicket assign a TAsPickList or a TAsModelField to its member without a cast.
    auto *l = new QLabel(caption);
    l->setAccessibleName(caption);
    l->setBuddy(w);
    g->addWidget(l, row, col, Qt::AlignRight);
    g->addWidget(w, row, col + 1, 1, span);
    return w;
}

// A maxLength of 0 means no limit is set, so QLineEdit's own default stays in force, as for
// SCHTXT_SA and PRDNME.
QLineEdit *edit(QWidget *parent, const char *name, const QString &caption, int maxLength = 0)
{
    auto *e = Named(new QLineEdit(parent), name, caption);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

TAsPickList *pick(QWidget *parent, const char *name, const QString &caption)
{
    return Named(new TAsPickList(parent), name, caption);
}

// Integer and Number columns get thousands grouping and right alignment; the other kinds keep the
// defaults of Grid::Column. In the ticket list this applies to ROWNUM and TOTAMT.
Grid::Column listColumn(const char *name, const QString &caption, int width, Grid::Kind kind = Grid::Kind::Text)
{
    Grid::Column c;
    c.name = QString::fromLatin1(name);
    c.caption = caption;
    c.width = width;
    c.kind = kind;
    if (kind == Grid::Kind::Integer || kind == Grid::Kind::Number) {
        c.format = QStringLiteral("#,0");
        c.cellAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    return c;
}

} // namespace

TfAS1000::TfAS1000(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fAS1000"));
    setWindowTitle(QStringLiteral("AS접수등록-[AS1000]"));
    SetTag(1);
    setGeometry(0, 0, 1200, 800);
    // The hidden navigator is given the Find bit alone. btnFind clicks it through CAClick, while
    // Enter in the search text calls DoFind directly.
    CA = NewHiddenNavigator(this, NickBit(FindB));

    auto *page = new QVBoxLayout(this);
    auto *top = new QWidget(this);
    BuildButtons(top);
    page->addWidget(top);
    SA = Named(new QWidget(this), "SA", {});
    BuildSearch(SA);
    page->addWidget(SA);
    // The list and the ticket share the spare width 5 to 6, so 1100 spare pixels would split into
    // about 500 and 600. The row itself takes all the height that the buttons and the search area
    // leave over.
    auto *body = new QHBoxLayout;
    page->addLayout(body, 1);
    auto *left = new QWidget(this);
    BuildList(left);
    body->addWidget(left, 5);
    // The scroll box has to exist before BuildTicket runs. BuildTicket installs this form as event
    // filter on several controls, and eventFilter dereferences sbTicket first for whatever object
    // it is called with, so an event arriving during the build would otherwise meet a null
    // pointer.
    sbTicket = Named(new QScrollArea(this), "sbTicket", {});
    sbTicket->setWidgetResizable(true);
    // It has no parent because setWidget hands it to the scroll area, which then owns it.
    // BuildTicket fills it beforehand, since QScrollArea wants the layout in place when setWidget
    // is called; a widget laid out afterwards would not show by itself.
    auto *ticket = new QWidget;
    BuildTicket(ticket);
    sbTicket->setWidget(ticket);
    // Wheel events of a scroll area arrive at its viewport, so a filter on sbTicket itself would
    // not see them there.
    sbTicket->viewport()->installEventFilter(this);
    body->addWidget(sbTicket, 6);
    // A .jpg dropped on the screen becomes the ticket's proof photo.
    setAcceptDrops(true);
}

void TfAS1000::BuildButtons(QWidget *parent)
{
    auto *row = new QHBoxLayout(parent);
    row->setContentsMargins(0, 0, 0, 0);
    // Each call appends to the row, so the order of the calls below is the order of the buttons
    // from left to right. The lambda captures by reference and must not outlive this method.
    auto add = [&](const char *name, const QString &caption) {
        QPushButton *b = NamedButton(parent, name, caption);
        row->addWidget(b);
        return b;
    };
    btnFind = add("btnFind", QStringLiteral("조회"));
    btnNew = add("btnNew", QStringLiteral("신규"));
    btnReceive = add("btnReceive", QStringLiteral("접 수"));
    btnTransfer = add("btnTransfer", QStringLiteral("이관출고"));
    btnStart = add("btnStart", QStringLiteral("수리시작"));
    btnCancelStart = add("btnCancelStart", QStringLiteral("수리시작취소"));
    btnAddLine = add("btnAddLine", QStringLiteral("수리내역추가"));
    btnComplete = add("btnComplete", QStringLiteral("수리완료"));
    btnCancelComplete = add("btnCancelComplete", QStringLiteral("수리완료취소"));
    btnShip = add("btnShip", QStringLiteral("출고완료"));
    btnCancelShip = add("btnCancelShip", QStringLiteral("출고완료취소"));
    btnSave = add("btnSave", QStringLiteral("저장"));
    btnCancelRecv = add("btnCancelRecv", QStringLiteral("접수취소"));
    btnDelete = add("btnDelete", QStringLiteral("삭제"));
    btnPrint = add("btnPrint", QStringLiteral("출력"));
    btnExcel = add("btnExcel", QStringLiteral("엑셀저장"));
    // The stretch takes up the spare width and keeps the buttons together at the left.
    row->addStretch(1);
    // These connections use the form as context object, so they end with it. The handlers read
    // members such as CA only at the click, which leaves the order of creation in the constructor
    // free in that respect.
    connect(btnFind, &QPushButton::clicked, this, [this] { CAClick(CA, FindB); });
    connect(btnNew, &QPushButton::clicked, this, &TfAS1000::NewTicket);
    connect(btnReceive, &QPushButton::clicked, this, &TfAS1000::Receive);
    connect(btnTransfer, &QPushButton::clicked, this, &TfAS1000::Transfer);
    connect(btnSave, &QPushButton::clicked, this, &TfAS1000::Save);
    connect(btnCancelRecv, &QPushButton::clicked, this, &TfAS1000::CancelReception);
    connect(btnDelete, &QPushButton::clicked, this, &TfAS1000::DeleteTicket);
    connect(btnExcel, &QPushButton::clicked, this, &TfAS1000::ExportExcel);
    connect(btnStart, &QPushButton::clicked, this, &TfAS1000::StartRepair);
    connect(btnCancelStart, &QPushButton::clicked, this, &TfAS1000::CancelStart);
    connect(btnComplete, &QPushButton::clicked, this, &TfAS1000::CompleteRepair);
    connect(btnCancelComplete, &QPushButton::clicked, this, &TfAS1000::CancelCompletion);
    connect(btnShip, &QPushButton::clicked, this, &TfAS1000::Ship);
    connect(btnAddLine, &QPushButton::clicked, this, &TfAS1000::AddLine);
    connect(btnCancelShip, &QPushButton::clicked, this, &TfAS1000::CancelShipping);
}

void TfAS1000::BuildSearch(QWidget *parent)
{
    auto *row = new QHBoxLayout(parent);
    row->setContentsMargins(0, 0, 0, 0);
    auto label = [&](const QString &t) { row->addWidget(NamedLabel(parent, "", t)); };
    label(QStringLiteral("접수일자"));
    FRDATE_SA = Named(new QDateEdit(parent), "FRDATE_SA", QStringLiteral("접수일자"));
    TODATE_SA = Named(new QDateEdit(parent), "TODATE_SA", QStringLiteral("~"));
    // Both ends of the date range get the same format and calendar. Nothing here sets a date or
    // ties one end to the other.
    for (QDateEdit *d : {FRDATE_SA, TODATE_SA}) {
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        d->setCalendarPopup(true);
        row->addWidget(d);
    }
    SCHGBN_SA = Named(new QComboBox(parent), "SCHGBN_SA", QStringLiteral("검색구분"));
    SCHGBN_SA->addItems({QStringLiteral("고객명"), QStringLiteral("전화번호"), QStringLiteral("접수번호"),
                         QStringLiteral("모델명"), QStringLiteral("주소")});
    row->addWidget(SCHGBN_SA);
    SCHTXT_SA = edit(parent, "SCHTXT_SA", QStringLiteral("검색어"));
    row->addWidget(SCHTXT_SA);
    // Enter in the search text starts the search without the detour through the navigator.
    connect(SCHTXT_SA, &QLineEdit::returnPressed, this, [this] { DoFind(); });
    label(QStringLiteral("대리점"));
    YIGCDE_SA = pick(parent, "YIGCDE_SA", QStringLiteral("대리점"));
    row->addWidget(YIGCDE_SA);
    label(QStringLiteral("브랜드"));
    BRNDCD_SA = pick(parent, "BRNDCD_SA", QStringLiteral("브랜드"));
    row->addWidget(BRNDCD_SA);
    label(QStringLiteral("PD구분"));
    PD_GBN_SA = pick(parent, "PD_GBN_SA", QStringLiteral("PD구분"));
    row->addWidget(PD_GBN_SA);
    row->addStretch(1);
    // The model list follows the brand of the search.
    connect(BRNDCD_SA, &QComboBox::currentIndexChanged, this, [this] {
        // currentIndexChanged also fires when code fills or resets the brand list. Without the
        // m_loading test each such change would refill the models in the middle of a load.
        if (!m_loading)
            FillModels();
    });
}

void TfAS1000::BuildList(QWidget *parent)
{
    auto *box = new QVBoxLayout(parent);
    box->setContentsMargins(0, 0, 0, 0);
    grdList = Named(new Grid::View(parent), "grdList", QStringLiteral("접수목록"));
    box->addWidget(grdList);
    using K = Grid::Kind;
    // The columns are added in the order written here. Text is the default kind, so only the two
    // numeric columns name theirs.
    for (const Grid::Column &c :
         {listColumn("ROWNUM", QStringLiteral("행번"), 40, K::Integer), listColumn("AS_NUM", QStringLiteral("접수번호"), 100),
          listColumn("ENTTIM", QStringLiteral("접수시간"), 120), listColumn("SURYDT", QStringLiteral("완료시간"), 120),
          listColumn("CUSTNM", QStringLiteral("고객명"), 80), listColumn("CUSTTL", QStringLiteral("전화번호"), 110),
          listColumn("PRDNME", QStringLiteral("모델명"), 140), listColumn("STATXT", QStringLiteral("진행상태"), 80),
          listColumn("JOBNME", QStringLiteral("작업구분"), 80), listColumn("SURYCD", QStringLiteral("수리코드"), 70),
          listColumn("FEETXT", QStringLiteral("유/무상"), 50), listColumn("TOTAMT", QStringLiteral("합계"), 80, K::Integer),
          listColumn("CHLDAT", QStringLiteral("출고시간"), 120), listColumn("CHNSTA", QStringLiteral("교환상황"), 70),
          listColumn("IMGYN", QStringLiteral("사진"), 40)})
        grdList->addColumn(c);
    // The focused record also moves while the list is being refilled, and m_loading keeps those
    // moves from loading a ticket. A negative record stands for no focused row and is ignored as
    // well.
    connect(grdList, &Grid::View::focusedRecordChanged, this, [this](int record, int) {
        if (!m_loading && record >= 0)
            LoadRow(record);
    });
}

void TfAS1000::BuildTicket(QWidget *parent)
{
    // The areas are stacked in this one column in the order they are added. The variable `g` is
    // reused for the grid of each area, so a control has to be placed before `g` is pointed at the
    // next area's grid.
    auto *box = new QVBoxLayout(parent);

    MR1 = Named(new QGroupBox(QStringLiteral("접수"), parent), "MR1", QStringLiteral("접수"));
    auto *g = new QGridLayout(MR1);
    CUSTNM = place(g, 0, 0, QStringLiteral("고객명"), edit(MR1, "CUSTNM", QStringLiteral("고객명"), 60));
    // A QLabel has no click signal. The frame and the tooltip show that it can be clicked, and
    // eventFilter turns the mouse release into a copy of the phone number; pnlAddr works the same
    // way for the address.
    pnlTel = Named(new QLabel(QStringLiteral("전화번호"), MR1), "pnlTel", QStringLiteral("전화번호"));
    pnlTel->setToolTip(QStringLiteral("전화번호 복사"));
    pnlTel->setFrameShape(QFrame::Panel);
    g->addWidget(pnlTel, 0, 2, Qt::AlignRight);
    auto *tel = new QHBoxLayout;
    // Each part holds at most four characters. The parts are kept apart on the screen and joined
    // with hyphens when the number is copied.
    CUSTTL1 = edit(MR1, "CUSTTL1", QStringLiteral("전화번호1"), 4);
    CUSTTL2 = edit(MR1, "CUSTTL2", QStringLiteral("전화번호2"), 4);
    CUSTTL3 = edit(MR1, "CUSTTL3", QStringLiteral("전화번호3"), 4);
    for (QLineEdit *e : {CUSTTL1, CUSTTL2, CUSTTL3}) {
        tel->addWidget(e);
        // The key releases of the parts go through eventFilter, which moves the focus on once a
        // part is full.
        e->installEventFilter(this);
    }
    g->addLayout(tel, 0, 3);
    pnlAddr = Named(new QLabel(QStringLiteral("주  소"), MR1), "pnlAddr", QStringLiteral("주  소"));
    pnlAddr->setToolTip(QStringLiteral("주소 복사"));
    pnlAddr->setFrameShape(QFrame::Panel);
    g->addWidget(pnlAddr, 1, 0, Qt::AlignRight);
    auto *addr = new QHBoxLayout;
    CUSTZP = edit(MR1, "CUSTZP", QStringLiteral("우편번호"), 10);
    CUSTZP->setFixedWidth(60);
    CUSTAD = edit(MR1, "CUSTAD", QStringLiteral("주소"), 200);
    btnAddress = NamedButton(MR1, "btnAddress", QStringLiteral("주소검색"));
    addr->addWidget(CUSTZP);
    addr->addWidget(btnAddress);
    addr->addWidget(CUSTAD, 1);
    // The address row spans columns 1 to 3, the width of the fields that place() adds with a span
    // of 3, so their right edges line up.
    g->addLayout(addr, 1, 1, 1, 3);
    CUSTA2 = place(g, 2, 0, QStringLiteral("상세주소"), edit(MR1, "CUSTA2", QStringLiteral("상세주소"), 200), 3);
    PRDCDE = place(g, 3, 0, QStringLiteral("접수모델"), Named(new TAsModelField(MR1), "PRDCDE", QStringLiteral("접수모델")));
    PRDNME = place(g, 3, 2, QStringLiteral("모델명"), edit(MR1, "PRDNME", QStringLiteral("모델명")));
    PRDNME->setReadOnly(true);
    // PRDCDE is created before PRDNME, so it can be handed the name field only here. Passing the
    // member earlier would pass a null pointer.
    PRDCDE->SetNameEdit(PRDNME);
    JEJOYM = place(g, 4, 0, QStringLiteral("제조번호"), edit(MR1, "JEJOYM", QStringLiteral("제조번호"), 60));
    // A plain text field, so it can be left empty or hold an unfinished date. Ten characters are
    // just enough for YYYY-MM-DD.
    SALEDT = place(g, 4, 2, QStringLiteral("구입일자"), edit(MR1, "SALEDT", QStringLiteral("구입일자"), 10));
    SALEDT->setPlaceholderText(QStringLiteral("YYYY-MM-DD"));
    CSFAIL = place(g, 5, 0, QStringLiteral("고장증상"), edit(MR1, "CSFAIL", QStringLiteral("고장증상"), 500), 3);
    AS_GBN = place(g, 6, 0, QStringLiteral("접수구분"), Named(new QComboBox(MR1), "AS_GBN", QStringLiteral("접수구분")));
    AS_GBN->addItems({QStringLiteral("AS서비스"), QStringLiteral("설치")});
    SALEGB = place(g, 6, 2, QStringLiteral("구입처"), pick(MR1, "SALEGB", QStringLiteral("구입처")));
    TAKCDE = place(g, 7, 0, QStringLiteral("택배사"), pick(MR1, "TAKCDE", QStringLiteral("택배사")));
    DUNCDE = place(g, 7, 2, QStringLiteral("운송장"), edit(MR1, "DUNCDE", QStringLiteral("운송장번호"), 60));
    DUNCDE->setPlaceholderText(QStringLiteral("운송장번호"));
    CHKAMT = place(g, 8, 0, QStringLiteral("착불"), edit(MR1, "CHKAMT", QStringLiteral("착불비용"), 20));
    CHKAMT->setPlaceholderText(QStringLiteral("착불비용"));
    SVCORD = place(g, 8, 2, QStringLiteral("서비스오더"), edit(MR1, "SVCORD", QStringLiteral("서비스오더"), 9));
    YIGSAU = place(g, 9, 0, QStringLiteral("이관사유"), pick(MR1, "YIGSAU", QStringLiteral("이관사유")));
    YIGCDE = place(g, 9, 2, QStringLiteral("이관대리점"), pick(MR1, "YIGCDE", QStringLiteral("이관대리점")));
    lblPeriod = Named(new QLabel(MR1), "lblPeriod", QStringLiteral("사용기간"));
    g->addWidget(lblPeriod, 10, 1, 1, 3);
    pnlTel->installEventFilter(this);
    pnlAddr->installEventFilter(this);
    // textChanged is used and not textEdited, so the period also follows a date that code puts
    // into the field, for instance on loading a ticket.
    connect(SALEDT, &QLineEdit::textChanged, this, [this] { UpdatePeriod(); });
    // Enter in the customer's name calls CopyLatestTicket; merely leaving the field does not.
    connect(CUSTNM, &QLineEdit::returnPressed, this, &TfAS1000::CopyLatestTicket);
    box->addWidget(MR1);

    MR2 = Named(new QGroupBox(QStringLiteral("수리시작"), parent), "MR2", QStringLiteral("수리시작"));
    g = new QGridLayout(MR2);
    DAMDNG = place(g, 0, 0, QStringLiteral("수리담당"), edit(MR2, "DAMDNG", QStringLiteral("수리담당"), 40));
    JOBGBN = place(g, 0, 2, QStringLiteral("작업구분"), pick(MR2, "JOBGBN", QStringLiteral("작업구분")));
    FAILGB = place(g, 1, 0, QStringLiteral("고장형태"), pick(MR2, "FAILGB", QStringLiteral("고장형태")));
    SUNHUI = place(g, 1, 2, QStringLiteral("순회"), pick(MR2, "SUNHUI", QStringLiteral("순회")));
    INITST = place(g, 2, 0, QStringLiteral("초기상태"), pick(MR2, "INITST", QStringLiteral("초기상태")));
    // The check box carries its own caption, so it is put straight into the caption column with
    // its detail field beside it. place() would add a second label.
    EXSRYN = Named(new QCheckBox(QStringLiteral("부속품"), MR2), "EXSRYN", QStringLiteral("부속품"));
    g->addWidget(EXSRYN, 2, 2);
    EXSRNM = edit(MR2, "EXSRNM", QStringLiteral("부속품내역"), 200);
    g->addWidget(EXSRNM, 2, 3);
    FAIL01 = place(g, 3, 0, QStringLiteral("증상1"), pick(MR2, "FAIL01", QStringLiteral("증상1")));
    FAIL02 = place(g, 3, 2, QStringLiteral("증상2"), pick(MR2, "FAIL02", QStringLiteral("증상2")));
    FAIL03 = place(g, 4, 0, QStringLiteral("증상3"), pick(MR2, "FAIL03", QStringLiteral("증상3")));
    FAIL04 = place(g, 4, 2, QStringLiteral("추가증상"), pick(MR2, "FAIL04", QStringLiteral("추가증상")));
    box->addWidget(MR2);

    MR3 = Named(new QGroupBox(QStringLiteral("수리결과"), parent), "MR3", QStringLiteral("수리결과"));
    g = new QGridLayout(MR3);
    SURYRM = place(g, 0, 0, QStringLiteral("수리내역"), edit(MR3, "SURYRM", QStringLiteral("수리내역"), 1000), 3);
    SURYST = place(g, 1, 0, QStringLiteral("수리결과"), pick(MR3, "SURYST", QStringLiteral("수리결과")));
    // The results are fixed texts filled once here, not codes read from the database at this
    // point.
    SURYST->FillTexts({QStringLiteral("무상교환"), QStringLiteral("유상교환"), QStringLiteral("무상수리"),
                       QStringLiteral("유상수리"), QStringLiteral("수리취소"), QStringLiteral("본사입고"),
                       QStringLiteral("제품설치"), QStringLiteral("유지보수"), QStringLiteral("제품회수"),
                       QStringLiteral("A/S처리"), QStringLiteral("이전해체"), QStringLiteral("이전설치"),
                       QStringLiteral("방문후취소")});
    SURYJS = place(g, 1, 2, QStringLiteral("지연사유"), pick(MR3, "SURYJS", QStringLiteral("지연사유")));
    SPCLCD = place(g, 2, 0, QStringLiteral("특이사항"), pick(MR3, "SPCLCD", QStringLiteral("특이사항")));
    SPCLNM = place(g, 2, 2, QStringLiteral("특이내역"), edit(MR3, "SPCLNM", QStringLiteral("특이내역"), 500));
    FEEGBN = place(g, 3, 0, QStringLiteral("유/무상"), pick(MR3, "FEEGBN", QStringLiteral("유/무상")));
    // removeItem(0) takes out whatever stands first after FillTexts. Both fee texts remain only as
    // long as FillTexts puts an entry of its own in front of them.
    FEEGBN->FillTexts({QStringLiteral("0) 무상"), QStringLiteral("1) 유상")});
    FEEGBN->removeItem(0); // always free or paid
    // Making the combo box editable gives it an inner QLineEdit. The search for line edits at the
    // end of this method finds that one too, so typing here marks the ticket as edited.
    FEEGBN->setEditable(true);
    // FEEAMT must exist before FEEGBN's text change is connected further down, because that
    // handler dereferences it. The handler looks for "유상" in the text: "1) 유상" enables the labour
    // fee and "0) 무상" disables it.
    FEEAMT = place(g, 3, 2, QStringLiteral("공임"), pick(MR3, "FEEAMT", QStringLiteral("공임")));
    box->addWidget(MR3);
    // BuildLines has to run before the next line, which adds the grdLines member to the column;
    // until it is created that member is null.
    BuildLines(parent);
    box->addWidget(grdLines);
    // editingFinished comes on Enter and on loss of focus, so PresetInstallation can run more than
    // once for the same name.
    connect(DAMDNG, &QLineEdit::editingFinished, this, &TfAS1000::PresetInstallation);
    // activated fires only when the user picks an entry. Setting the result from code, as a load
    // does, therefore does not run FeeFromResult; the labour fee below is connected in the same
    // way.
    connect(SURYST, &QComboBox::activated, this, &TfAS1000::FeeFromResult);
    // The labour fee is chosen for paid repairs only.
    connect(FEEGBN, &QComboBox::currentTextChanged, this,
            [this](const QString &text) { FEEAMT->setEnabled(text.contains(QStringLiteral("유상"))); });
    connect(FEEAMT, &QComboBox::activated, this, &TfAS1000::LabourChosen);

    MR4 = Named(new QGroupBox(QStringLiteral("출고"), parent), "MR4", QStringLiteral("출고"));
    g = new QGridLayout(MR4);
    CHLGBN = place(g, 0, 0, QStringLiteral("출고구분"), edit(MR4, "CHLGBN", QStringLiteral("출고구분"), 20));
    CHLTAK = place(g, 0, 2, QStringLiteral("출고택배사"), pick(MR4, "CHLTAK", QStringLiteral("출고택배사")));
    CHLDUN = place(g, 1, 0, QStringLiteral("출고송장"), edit(MR4, "CHLDUN", QStringLiteral("출고송장번호"), 60));
    CHLDUN->setPlaceholderText(QStringLiteral("송장번호"));
    box->addWidget(MR4);

    ASMEMO = Named(new QPlainTextEdit(parent), "ASMEMO", QStringLiteral("메모"));
    ASMEMO->setFixedHeight(70);
    box->addWidget(ASMEMO);
    pnlAmounts = Named(new QGroupBox(QStringLiteral("금액"), parent), "pnlAmounts", QStringLiteral("금액"));
    g = new QGridLayout(pnlAmounts);
    // The names serve as object names and as the keys of m_amounts, so code that looks an amount
    // up has to use exactly these spellings.
    const QList<QPair<const char *, QString>> amounts{
        {"GIMAMT", QStringLiteral("공임")},   {"OUTAMT", QStringLiteral("출장비")}, {"PRTAMT", QStringLiteral("부품비")},
        {"CHNAMT", QStringLiteral("교환차액")}, {"ETCAMT", QStringLiteral("기타")}, {"EXRAMT", QStringLiteral("부속품")},
        {"DSCAMT", QStringLiteral("할인")},   {"GONAMT", QStringLiteral("공급가")}, {"VATAMT", QStringLiteral("부가세")},
        {"TOTAMT", QStringLiteral("합계")}};
    int i = 0;
    for (const auto &[name, caption] : amounts) {
        // Two amounts go on each row, and each takes a caption column and a field column. EXRAMT
        // has i = 5, which gives row 2 and caption column 2, with its field in column 3.
        QLineEdit *e = place(g, i / 2, (i % 2) * 2, caption, edit(pnlAmounts, name, caption, 12));
        e->setAlignment(Qt::AlignRight);
        e->setText(QStringLiteral("0"));
        const QString field = QString::fromLatin1(name);
        // Only these four amounts can be typed; the others stay read-only. textEdited is not sent
        // for text set by code, so ShowEditedTotals can write totals into these fields without
        // calling itself again.
        const bool editable = field == QLatin1String("OUTAMT") || field == QLatin1String("ETCAMT")
                              || field == QLatin1String("EXRAMT") || field == QLatin1String("DSCAMT");
        e->setReadOnly(!editable);
        if (editable)
            connect(e, &QLineEdit::textEdited, this, &TfAS1000::ShowEditedTotals);
        // The amounts have no members of their own. This map, keyed by column name, is the way to
        // reach them.
        m_amounts.insert(field, e);
        ++i;
    }
    box->addWidget(pnlAmounts);
    auto *photo = Named(new QGroupBox(QStringLiteral("증빙사진"), parent), "pnlPhoto", QStringLiteral("증빙사진"));
    auto *photoBox = new QHBoxLayout(photo);
    imgPhoto = Named(new QLabel(photo), "imgPhoto", QStringLiteral("증빙사진"));
    imgPhoto->setFixedSize(100, 72);
    imgPhoto->setFrameShape(QFrame::Box);
    imgPhoto->setAlignment(Qt::AlignCenter);
    // The picture is a plain label, so its click also arrives through eventFilter, which calls
    // OpenPhoto.
    imgPhoto->installEventFilter(this);
    lblProof = Named(new QLabel(QStringLiteral("증빙서류"), photo), "lblProof", QStringLiteral("증빙서류"));
    lblDrag = Named(new QLabel(QStringLiteral("Drag Drop"), photo), "lblDrag", QStringLiteral("Drag Drop"));
    photoBox->addWidget(imgPhoto);
    photoBox->addWidget(lblProof);
    photoBox->addWidget(lblDrag);
    photoBox->addStretch(1);
    box->addWidget(photo);
    box->addStretch(1);

    // A change by the user of a loaded ticket enables the save.
    for (QLineEdit *e : parent->findChildren<QLineEdit *>())
        connect(e, &QLineEdit::textEdited, this, &TfAS1000::MarkEdited);
    // Both loops see only the controls that exist under `parent` now, so they must stay behind all
    // the building above; a field created later has to be connected separately. The search fields
    // sit under SA and are not touched. textEdited and activated come from the user only, so
    // loading a ticket does not mark it as edited.
    for (QComboBox *c : parent->findChildren<QComboBox *>())
        connect(c, &QComboBox::activated, this, &TfAS1000::MarkEdited);
    connect(EXSRYN, &QCheckBox::clicked, this, &TfAS1000::MarkEdited);
    // QPlainTextEdit has no signal for changes by the user alone, and textChanged also fires when
    // code sets the memo. The focus test tells the two apart, so a memo filled while the focus is
    // elsewhere does not count as an edit.
    connect(ASMEMO, &QPlainTextEdit::textChanged, this, [this] {
        if (ASMEMO->hasFocus())
            MarkEdited();
    });
}

bool TfAS1000::eventFilter(QObject *watched, QEvent *e)
{
    // 25 units per wheel step in the ticket's scroll box.
    if (watched == sbTicket->viewport() && e->type() == QEvent::Wheel) {
        // One notch of a common wheel is 120 angle units. Turned away from the user it gives steps
        // = 1 and the bar goes from 200 to 175; two notches the other way give -2 and add 50. The
        // scroll bar itself clamps the value to its range.
        auto *wheel = static_cast<QWheelEvent *>(e);
        const int steps = wheel->angleDelta().y() / 120;
        sbTicket->verticalScrollBar()->setValue(sbTicket->verticalScrollBar()->value() - steps * 25);
        // Reporting the event as handled keeps the scroll area from adding its own scrolling on
        // top.
        return true;
    }
    if (watched == imgPhoto && e->type() == QEvent::MouseButtonRelease) {
        OpenPhoto();
        return true;
    }
    if ((watched == pnlTel || watched == pnlAddr) && e->type() == QEvent::MouseButtonRelease) {
        if (watched == pnlTel) {
            QApplication::clipboard()->setText(CUSTTL1->text() + QLatin1Char('-') + CUSTTL2->text() + QLatin1Char('-')
                                               + CUSTTL3->text());
            Say(QStringLiteral("전화번호가 복사되었습니다."));
        } else {
            // Street address and detail address are joined with a space; the postal code in CUSTZP
            // is not copied.
            QApplication::clipboard()->setText(CUSTAD->text() + QLatin1Char(' ') + CUSTA2->text());
            Say(QStringLiteral("주소가 복사되었습니다."));
        }
        return true;
    }
    // The phone parts move on: the first at "02" or three characters, the second at four.
    if ((watched == CUSTTL1 || watched == CUSTTL2) && e->type() == QEvent::KeyRelease) {
        // The release is used because the digit is in the field's text only after the press has
        // been handled. This branch does not return, so the event still goes on to the base class.
        auto *key = static_cast<QKeyEvent *>(e);
        // Only digits move the focus. Arrow keys and Shift give an empty text and Backspace gives
        // a control character, so the user can go back into a full part and correct it without
        // being thrown forward.
        if (!key->text().isEmpty() && key->text().front().isDigit()) {
            // With "010" the first part stays put at "0" and "01" and moves on at the third digit,
            // while "02" moves on at the second. The middle part waits for its fourth digit.
            const QString t = static_cast<QLineEdit *>(watched)->text();
            if (watched == CUSTTL1 && (t == QLatin1String("02") || t.size() == 3))
                CUSTTL2->setFocus();
            else if (watched == CUSTTL2 && t.size() == 4)
                CUSTTL3->setFocus();
        }
    }
    return TSuperForm::eventFilter(watched, e);
}
