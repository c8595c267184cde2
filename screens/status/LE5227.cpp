/*
 * Builds a search screen with two tabs over one shipment grid, runs the search of the current tab
 * and has the selected shipment's details loaded below. The search button, Enter in a text box,
 * the radio buttons and DoFind meet in SearchCsProgress, which connects the database if needed and
 * picks SearchShipments or SearchLines by the tab. Both collect criteria, get a statement from
 * CsProgress, run it through LoadInto and, if that succeeds, finish in AfterLoad. Navigators must
 * exist before the areas that take them, and the grid before PC1Change runs. InitForm fills the
 * restriction codes which the shipment search and AgencyScope read later.
 */
#include "screens/status/LE5227.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "core/shell/screentabs.h"
#include "core/util/colors.h"
#include "core/util/dates.h"
#include "core/util/general.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

// One pair shared by all windows of this class. InitForm sets at most one of them per call, by the
// user kind: the agency code for an agency user, the customer code for other kinds. An empty
// CustomerRestriction means that the user is not tied to one customer.
QString TfLE5227::CustomerRestriction;
QString TfLE5227::AgencyRestriction;

namespace {

// One grid column as data. A column with number set is given dttNumber in BuildShipmentGrid;
// otherwise the data type stays as TqdGridColAttr sets it.
struct ShipmentColumn {
    const char *field;
    const char16_t *caption;
    int width;
    std::uint8_t align;   // 0 left, 1 centre, 2 right
    bool visible;
    bool number;
};

// The order here is the order in the grid, and COLCNT must stay first because BuildShipmentGrid
// treats column 1 as the row number. Other code finds columns by field name, so a renamed field
// must also be changed in FormatPhones, PC1Change, grdDblClick and the lower half. Hidden entries
// are still needed: BACODE, MATCDE and CUSCDE are read from the selected row.
const ShipmentColumn kColumns[] = {
    {"COLCNT", u"행번", 40, 1, true, true},       {"ADDDAT", u"등록일자", 60, 1, true, false},
    {"DCHDAT", u"사원출고일자", 60, 1, true, false}, {"BAEDA2", u"배송일자", 60, 1, true, false},
    {"MATCDE", u"매칭코드", 60, 1, false, false},  {"STATUS", u"배송현황", 60, 1, true, false},
    {"DEVNME", u"배송사", 60, 1, true, false},     {"PANNME", u"판매자", 60, 1, true, false},
    {"SHPNME", u"쇼핑몰", 60, 1, true, false},     {"BACODE", u"입고라벨번호", 100, 1, false, false},
    {"ORDCDE", u"주문번호", 100, 0, true, false},  {"CUSRMK", u"문의내역", 240, 1, false, false},
    {"RESRMK", u"처리내역", 240, 1, false, false}, {"MEMNME", u"수화인", 120, 1, true, false},
    {"OWNADD", u"주소", 200, 0, true, false},      {"OWNTEL", u"자택전화", 120, 0, true, false},
    {"MODTEL", u"휴대폰", 120, 0, true, false},    {"JUUTEL", u"주문자전화", 120, 0, true, false},
    {"JUUMOD", u"주문자휴대폰", 120, 0, true, false}, {"ITMLST", u"품목", 150, 0, true, false},
    {"ITMOPT", u"옵션", 90, 0, true, false},       {"ORDQTY", u"주문수량", 60, 2, true, true},
    {"SUNAMT", u"선불비", 60, 2, true, true},      {"CHKAMT", u"착불비", 60, 2, true, true},
    {"SUUNME", u"수정자", 90, 0, true, false},     {"CUSCDE", u"", 0, 0, false, false},
};

// The bytes run blue, green, red, so the red F0 stands last and the blue FF first.
constexpr TColor kRowNumberColor = 0xFFF4F0;   // #F0F4FF
constexpr TColor kEvenRowColor = 0xF1F1F1;

// Makes a date box for eight characters, the yyyyMMdd form that InitForm writes. Validation is
// switched off in the box itself; SearchShipments checks its two dates before it builds a
// statement.
TqdCalEdit *DateEdit(QWidget *area, const char *name, const char *field, const QString &caption)
{
    TqdCalEditAttr a;
    a.FieldName = QString::fromLatin1(field);
    a.Caption = caption;
    a.DataType = dttText;
    a.Length = 8.0;
    a.Validate = false;
    a.ParentArea = area;
    auto *e = Named(new TqdCalEdit(area), name, caption);
    // exit only asks the event loop to end with code 1. The function still returns the editor, so
    // callers get a usable pointer for their layouts even then.
    if (!e->Init(&a))
        qApp->exit(1);
    return e;
}

TqdEdit *TextEdit(QWidget *area, const char *name, const char *field, const QString &caption)
{
    auto *e = Named(new TqdEdit(area), name, caption);
    if (!InitTextEdit(e, QString::fromLatin1(field), caption))
        qApp->exit(1);
    return e;
}

// A phone as the grid shows it: formatted when its digits are all digits.
QString PhoneText(const QString &stored)
{
    // Dashes go first, so a number stored with them is formatted anew from its digits: 12-34 is
    // tested and formatted as 1234.
    const QString digits = QString(stored).remove(QLatin1Char('-'));
    if (digits.isEmpty())
        return stored;
    // One character that is no digit, such as a blank or a letter, is enough to return the stored
    // text unchanged, so a remark kept in a phone field stays readable.
    for (const QChar ch : digits)
        if (!ch.isDigit())
            return stored;
    try {
        // A number that cannot be formatted is shown as stored. An exception let out here would
        // break off FormatPhones in the middle of the rows.
        return FormatPhoneNo(digits);
    } catch (const std::exception &) {
        return stored;
    }
}

// Agency users see the lines of their agency's customers only.
CsProgress::Restriction AgencyScope()
{
    // For other user kinds the restriction stays as constructed. The customer part is not set
    // here: SearchShipments adds it, while SearchLines passes the customer box as an ordinary
    // criterion.
    CsProgress::Restriction r;
    if (Session.UserKind == u"대리점")
        r.agency = TfLE5227::AgencyRestriction;
    return r;
}

} // namespace

TfLE5227::TfLE5227(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fLE5227"));
    setWindowTitle(QStringLiteral("CS진행내역조회-"));
    setGeometry(0, 0, 1000, 700);
    // Two navigators keep two states apart: CA serves the search areas and the read-only grids,
    // CA1 the editing of consultation lines. Both are made first because the build methods below
    // hand them to SetAreaAttr.
    CA = NewHiddenNavigator(this, NickBit(FindB));
    CA1 = NewHiddenNavigator(this, NickBit(SaveB) | NickBit(CancelB) | NickBit(DeleteB));
    CA1->setObjectName(QStringLiteral("CA1"));
    auto *page = new QVBoxLayout(this);
    auto *header = new QHBoxLayout;
    PC1 = Named(new QTabWidget(this), "PC1", {});
    header->addWidget(PC1, 1);
    auto *buttons = new QVBoxLayout;
    cxButton1 = NamedButton(this, "cxButton1", QStringLiteral("조회(F2)"));
    cxButton2 = NamedButton(this, "cxButton2", QStringLiteral("화물 추적 조회"));
    buttons->addWidget(cxButton1);
    buttons->addWidget(cxButton2);
    buttons->addStretch();
    header->addLayout(buttons);
    page->addLayout(header);
    BuildSearchAreas();

    auto *split = new QSplitter(Qt::Vertical, this);
    DG = Named(new TqdPanel(split), "DG", {});
    SetAreaAttr(m_dgAttr, amDG, 2, CA, QStringLiteral("L111"));
    // A failure is acted on after the lower half is built, so the pointers of both halves are set
    // by then.
    bool ok = DG->Init(&m_dgAttr);
    BuildShipmentGrid();
    // the lower half: the shipment's consultation lines, history and memos
    BuildLowerHalf(new QWidget(split));
    page->addWidget(split, 1);
    if (!ok)
        qApp->exit(1);

    // The log entry is tied to the button. A search started by Enter, a radio button or DoFind
    // goes to SearchCsProgress without it.
    connect(cxButton1, &QPushButton::clicked, this, [this] {
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, cxButton1->text());
        SearchCsProgress();
    });
    // Connected after the tabs and the grid are built: adding the first tab already emits
    // currentChanged, and PC1Change would then use a null grd.
    connect(PC1, &QTabWidget::currentChanged, this, &TfLE5227::PC1Change);
    // clicked is used because it answers the user alone. toggled would fire for the button
    // switched off as well as the one switched on, and so search twice.
    for (QRadioButton *rb : {RB1, RB2, RB3})
        connect(rb, &QRadioButton::clicked, this, [this] { SearchCsProgress(); });
    // The filter lets Enter in these four boxes start the search; see eventFilter.
    for (QWidget *w : {static_cast<QWidget *>(MEMNME_SA), static_cast<QWidget *>(OWNTEL_SA),
                       static_cast<QWidget *>(ORDCDE_SA), static_cast<QWidget *>(BACODE_SA)})
        w->installEventFilter(this);
}

void TfLE5227::BuildSearchAreas()
{
    auto *tab1 = new QWidget(PC1);
    auto *tab1Row = new QVBoxLayout(tab1);
    SA = Named(new TqdPanel(tab1), "SA", {});
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("L222"));
    bool ok = SA->Init(&m_saAttr);
    auto *g = new QGridLayout(SA);
    FRMDAT_SA = DateEdit(SA, "FRMDAT_SA", "FRMDAT", QStringLiteral("시작일자"));
    TOODAT_SA = DateEdit(SA, "TOODAT_SA", "TOODAT", QStringLiteral("종료일자"));
    MEMNME_SA = TextEdit(SA, "MEMNME_SA", "MEMNME", QStringLiteral("의뢰인"));
    OWNTEL_SA = TextEdit(SA, "OWNTEL_SA", "OWNTEL", QStringLiteral("전화번호"));
    ORDCDE_SA = TextEdit(SA, "ORDCDE_SA", "ORDCDE", QStringLiteral("주문번호"));
    BACODE_SA = TextEdit(SA, "BACODE_SA", "BACODE", QStringLiteral("접수번호"));
    CheckBox1 = NamedCheckBox(SA, "CheckBox1", QStringLiteral("like 조건사용"));
    ComboBox1 = Named(new QComboBox(SA), "ComboBox1", {});
    // SearchShipments passes the index, not the text, to CsProgress::DateColumn, so the order of
    // the two entries must agree with that function.
    ComboBox1->addItems({QStringLiteral("등록일자"), QStringLiteral("배송완료일자")});
    auto *period = new QHBoxLayout;
    period->addWidget(ComboBox1);
    period->addWidget(FRMDAT_SA);
    period->addWidget(NamedLabel(SA, "TildeLB", QStringLiteral("~")));
    period->addWidget(TOODAT_SA);
    period->addWidget(CheckBox1);
    period->addStretch();
    g->addLayout(period, 0, 0, 1, 8);
    // c advances twice per editor, so four label and editor pairs fill columns 0 to 7. The period
    // row above spans 8 columns to match.
    int c = 0;
    for (TqdEdit *e : {MEMNME_SA, OWNTEL_SA, ORDCDE_SA, BACODE_SA}) {
        g->addWidget(NamedLabel(SA, "", e->accessibleName()), 1, c++);
        g->addWidget(e, 1, c++);
    }
    tab1Row->addWidget(SA);
    PC1->addTab(tab1, QStringLiteral("화물정보 조회"));

    auto *tab2 = new QWidget(PC1);
    auto *tab2Row = new QVBoxLayout(tab2);
    SAA = Named(new TqdPanel(tab2), "SAA", {});
    SetAreaAttr(m_saaAttr, amSA, 1, CA, QStringLiteral("L222"));
    // Init stands left of && so that it runs even after an earlier failure; the other way round,
    // the short circuit would skip it.
    ok = SAA->Init(&m_saaAttr) && ok;
    auto *g2 = new QGridLayout(SAA);
    FRMDA2_SA = DateEdit(SAA, "FRMDA2_SA", "FRMDA2", QStringLiteral("시작일자"));
    TOODA2_SA = DateEdit(SAA, "TOODA2_SA", "TOODA2", QStringLiteral("종료일자"));
    CUSCD2_SA = Named(new TqdPopEdit(SAA), "CUSCD2_SA", QStringLiteral("배송사코드"));
    CUSNM2_SA = TextEdit(SAA, "CUSNM2_SA", "DEVNME", QStringLiteral("배송사명"));
    CSSCDE_SA = Named(new TqdPopEdit(SAA), "CSSCDE_SA", QStringLiteral("상담유형"));
    CSSCDEDSC_SA = TextEdit(SAA, "CSSCDEDSC_SA", "CSSCDEDSC", QStringLiteral("상담유형명"));
    // The name editors CUSNM2_SA and CSSCDEDSC_SA are passed into the lookups, so they must be
    // created before this point.
    TqdPopEditAttr customer = LookupAttr(QStringLiteral("DEVCDE"), QStringLiteral("배송사코드"), fKDM->GetCustomerSql(),
                                         QStringLiteral("I101"), QStringLiteral("SABUNN"), CUSNM2_SA, SAA);
    TqdPopEditAttr type = LookupAttr(QStringLiteral("CSSCDE"), QStringLiteral("상담유형"), CsProgress::TypeLookup(),
                                     QStringLiteral("J104"), QStringLiteral("CDEKEY"), CSSCDEDSC_SA, SAA);
    // LineSelect reads the names of CSSCDE from the same J104 group, so the search box and the
    // consultation lines share one set of codes.
    type.CodeKind = QStringLiteral("C-032");
    ok = CUSCD2_SA->Init(&customer) && ok;
    ok = CSSCDE_SA->Init(&type) && ok;
    RB1 = Named(new QRadioButton(QStringLiteral("진행"), SAA), "RB1", QStringLiteral("진행"));
    RB2 = Named(new QRadioButton(QStringLiteral("완료"), SAA), "RB2", QStringLiteral("완료"));
    RB3 = Named(new QRadioButton(QStringLiteral("전체"), SAA), "RB3", QStringLiteral("전체"));
    RB3->setChecked(true);
    auto *row = new QHBoxLayout;
    row->addWidget(FRMDA2_SA);
    row->addWidget(NamedLabel(SAA, "TildeLB2", QStringLiteral("~")));
    row->addWidget(TOODA2_SA);
    row->addWidget(NamedLabel(SAA, "", QStringLiteral("배송사코드")));
    row->addWidget(CUSCD2_SA);
    row->addWidget(CUSNM2_SA);
    row->addWidget(NamedLabel(SAA, "", QStringLiteral("상담유형")));
    row->addWidget(CSSCDE_SA);
    row->addWidget(CSSCDEDSC_SA);
    for (QRadioButton *rb : {RB1, RB2, RB3})
        row->addWidget(rb);
    row->addStretch();
    g2->addLayout(row, 0, 0);
    tab2Row->addWidget(SAA);
    PC1->addTab(tab2, QStringLiteral("CS 진행사항 조회"));
    if (!ok)
        qApp->exit(1);
}

// Turns kColumns into the grid's attributes. Every column is read-only and gets SaveKind 2, the
// value BuildLineGrid gives to columns that are not written.
void TfLE5227::BuildShipmentGrid()
{
    grd = Named(new TqdGrid(DG), "grd", {});
    (new QVBoxLayout(DG))->addWidget(grd);
    TqdGridAttr ga;
    ga.ParentArea = DG;
    ga.GridType = 2;
    ga.EntryType = 4;
    TqdGridColAttrs cols;
    int no = 0;
    for (const ShipmentColumn &s : kColumns) {
        TqdGridColAttr col;
        col.No = ++no;
        col.FieldName = QString::fromLatin1(s.field);
        col.Caption = QString::fromUtf16(s.caption);
        col.Width = s.width;
        col.Align = s.align;
        col.Visible = s.visible;
        col.ReadOnly = true;
        // The same kinds as in the line grid: 5 for the row number, 4 for cells that are just
        // shown.
        col.ColKind = no == 1 ? 5 : 4;
        col.SaveKind = 2;
        col.KeyKind = 4;
        col.FontColor = clNone;
        if (s.number)
            col.DataType = dttNumber;
        if (no == 1)
            col.Color = kRowNumberColor;
        cols.Add(col);
    }
    if (!grd->Init(&ga, &cols))
        qApp->exit(1);
    // Odd rows are white and even rows grey, so row 3 is white and row 4 grey. Column 1 is left
    // out to keep the colour set in its attribute.
    grd->OnCellColor = [](TqdGrid *, int colNo, int dataRow, TColor &background, TColor &) {
        if (colNo != 1)
            background = dataRow % 2 ? clWhite : kEvenRowColor;
    };
    // Rows count from 1 here, so 0 is no row. The record count is tested too because an empty load
    // leaves an unassigned buffer row that belongs to no shipment.
    grd->OnRowChanged = [this](TqdGrid *, int, int newRow) {
        if (newRow > 0 && grd->RecordCount() > 0)
            LoadDetails();
    };
    connect(grd, &QAbstractItemView::doubleClicked, this, [this] { grdDblClick(); });
}

int TfLE5227::Say(const QString &text)
{
    return ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle());
}

void TfLE5227::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    // Show events come again whenever the window is shown after being hidden. The flag limits the
    // reset to the first one, so typed criteria and found rows survive a later show.
    if (m_shown)
        return;
    m_shown = true;
    InitForm();
    const QString kind = Session.UserKind;
    cxButton2->setText(kind == u"여행사/판매" || kind == u"여행사/랜드" ? QStringLiteral("상황 조회")
                                                                      : QStringLiteral("화물 추적 조회"));
    // Setting index 0 while it is already 0 emits no currentChanged, so PC1Change is called by
    // hand to hide the two remark columns.
    PC1->setCurrentIndex(0);
    PC1Change(0);
}

void TfLE5227::InitForm()
{
    // Clearing comes before the dates are set, or it would wipe them from SA again. SAA is not
    // cleared as a whole; its dates and, for a restricted customer, its company boxes are set
    // below.
    SA->ClearValues();
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // Both tabs start with the same period of 31 days up to today: on the 31st of March it begins
    // on the last day of February.
    const QString from = AddDays(today, -31);
    FRMDAT_SA->SetText(from);
    FRMDA2_SA->SetText(from);
    TOODAT_SA->SetText(today);
    TOODA2_SA->SetText(today);
    if (!Session.CompanyCode.isEmpty()) {
        if (Session.UserKind == u"대리점")
            AgencyRestriction = Session.CompanyCode;
        else
            CustomerRestriction = Session.CompanyCode;
    }
    // A customer user gets his own company in a disabled box. Both searches read that box, tab 1
    // for its restriction and tab 2 as a criterion, so it has to be filled before the first
    // search.
    if (!CustomerRestriction.isEmpty()) {
        CUSCD2_SA->setText(Session.CompanyCode);
        CUSNM2_SA->setText(Session.CompanyName);
        CUSCD2_SA->setEnabled(false);
    } else {
        CUSCD2_SA->setEnabled(true);
    }
    CA->SetCurStateMode(smBrowse);
}

bool TfLE5227::eventFilter(QObject *watched, QEvent *event)
{
    // Focus in the line grid makes it CA1's current area. DoSave, DoCancel and DoDelete return at
    // once while the area mode is anything but amMG.
    if (watched == grd1 && event->type() == QEvent::FocusIn)
        CA1->SetCurAreaMode(amMG);
    if (watched == cxMemo1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // saved as it stands before the Enter goes in
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            SaveMemo();
        // The key is handed on instead of being consumed here, so that Enter can still add its
        // line break to the memo.
        return TSuperForm::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress &&
        (watched == MEMNME_SA || watched == OWNTEL_SA || watched == ORDCDE_SA || watched == BACODE_SA)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SearchCsProgress();
            // true consumes the key, so the editor does not handle the Enter that has just started
            // a search.
            return true;
        }
    }
    return TSuperForm::eventFilter(watched, event);
}

// Shows the two remark columns on tab 2 and hides them on tab 1. ColIndexByName counts from 0 but
// GetColAttr from 1, hence c + 1. The attribute and the view are changed together so that they
// agree.
void TfLE5227::PC1Change(int index)
{
    for (const char *field : {"CUSRMK", "RESRMK"}) {
        const int c = grd->ColIndexByName(QString::fromLatin1(field));
        if (TqdGridColAttr *col = grd->GetColAttr(c + 1)) {
            col->Visible = index == 1;
            grd->setColumnHidden(c, index != 1);
        }
    }
}

void TfLE5227::SearchCsProgress()
{
    // The connection is checked before any criterion is read. If connecting fails, the error is
    // shown and the rows on screen stay as they are.
    try {
        if (!fKDM->db->Connected())
            fKDM->db->Connect();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    if (PC1->currentIndex() == 1)
        SearchLines();
    else
        SearchShipments();
}

// The order of the checks matters: first that a text box is filled, then the label, then the
// dates. A label search thus works whatever the date boxes hold, while the other searches need two
// valid dates within the 365-day range.
void TfLE5227::SearchShipments()
{
    CsProgress::Restriction r = AgencyScope();
    CsProgress::ShipmentSearch s;
    s.name = MEMNME_SA->text().trimmed();
    s.phone = OWNTEL_SA->text().trimmed();
    s.order = ORDCDE_SA->text().trimmed();
    s.label = BACODE_SA->text().trimmed();
    s.beginsWith = CheckBox1->isChecked();
    QString companyKind;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The customer's kind is read from I101 because DateColumn takes it into account below. It
        // stays empty without a customer restriction or when the company is not found.
        if (!CustomerRestriction.isEmpty()) {
            r.customer = CUSCD2_SA->text();
            const Net::DataSet kind = fKDM->db->Open(
                QStringLiteral("SELECT GUUBUN FROM I101 WHERE SABUNN = ? LIMIT 1"), {CustomerRestriction});
            companyKind = kind.rowCount() ? kind.text(0, 0) : QString();
        }
    } catch (const std::exception &e) {
        // Override cursors are stacked, so each way out must take off the one set above. It goes
        // before the error is shown, or the user would face the message with a wait cursor.
        QApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return;
    }
    QApplication::restoreOverrideCursor();
    if (MEMNME_SA->text().isEmpty() && OWNTEL_SA->text().isEmpty() && ORDCDE_SA->text().isEmpty() &&
        BACODE_SA->text().isEmpty()) {
        Say(QStringLiteral("하나이상의 조건을 입력하여 주세요..."));
        return;
    }
    const QString from = FRMDAT_SA->Text(), to = TOODAT_SA->Text();
    m_labelSearch = !s.label.isEmpty();
    // A label outranks name, phone and order number: it alone goes into the statement, together
    // with the restriction. AfterLoad(true) leaves the details on screen if the label is not
    // found.
    if (m_labelSearch) {
        if (LoadInto(CsProgress::LabelStatement(s.label, r)))
            AfterLoad(true);
        return;
    }
    // The start date is judged first. With two bad dates the focus goes to FRMDAT_SA; only a valid
    // start date sends it to TOODAT_SA.
    if (!IsValidDate(from) || !IsValidDate(to)) {
        Say(QStringLiteral("적합한 값이 아닙니다."));
        (IsValidDate(from) ? TOODAT_SA : FRMDAT_SA)->setFocus();
        return;
    }
    if (!IsInDayRange(from, to, 365)) {
        Say(QStringLiteral("조회일자 기간은 1년 이내여야 합니다. "));
        return;
    }
    s.dateColumn = CsProgress::DateColumn(ComboBox1->currentIndex(), companyKind);
    // one statement ordered by month: the rows of the month-by-month search
    // in its order, with one scan of the table instead of one per month
    if (LoadInto(CsProgress::RangeStatement(s, r, from, to, true)))
        AfterLoad(false);
}

void TfLE5227::SearchLines()
{
    m_labelSearch = false;
    CsProgress::LineSearch s;
    s.from = FRMDA2_SA->Text();
    s.to = TOODA2_SA->Text();
    // RB1 gives 1, RB2 gives 2, and RB3 falls through to an empty text, which stands for no
    // choice.
    s.progress = RB1->isChecked() ? QStringLiteral("1") : RB2->isChecked() ? QStringLiteral("2") : QString();
    s.customer = CUSCD2_SA->text().trimmed();
    s.type = CSSCDE_SA->text().trimmed();
    if (LoadInto(CsProgress::LineStatement(s, AgencyScope())))
        AfterLoad(false);
}

// Replaces the grid's rows by the statement's; a failing statement leaves
// the rows as they were.
bool TfLE5227::LoadInto(const CsProgress::Statement &st)
{
    Net::TQueryMan q(fKDM->db);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        q.setSQL(st.sql);
        // Parameters are bound by position under the names P1, P2 and so on: params[0] goes to P1.
        // A statement from CsProgress must name them in the order of its list.
        for (int i = 0; i < st.params.size(); ++i)
            q.setParam(QStringLiteral("P%1").arg(i + 1), st.params[i]);
        q.Open();
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return false;
    }
    grd->LoadFromDataSet(&q);
    // Works on cells already in the grid, so it must follow LoadFromDataSet.
    FormatPhones();
    // an empty load keeps one unassigned buffer row, which ShowBuffer would count
    if (grd->RecordCount() > 0)
        grd->ShowBuffer();
    QApplication::restoreOverrideCursor();
    return true;
}

// The phones of the rows as the grid shows them (it numbers the rows itself).
void TfLE5227::FormatPhones()
{
    // Both columns are looked up once, before the loop. Cells are addressed by column first, then
    // by a row counted from 0. The orderer's phones, JUUTEL and JUUMOD, stay as stored.
    const int home = grd->ColIndexByName(QStringLiteral("OWNTEL"));
    const int mobile = grd->ColIndexByName(QStringLiteral("MODTEL"));
    for (int r = 0; r < grd->RecordCount(); ++r) {
        grd->SetCell(PhoneText(grd->GetCell(home, r).toString()), home, r);
        grd->SetCell(PhoneText(grd->GetCell(mobile, r).toString()), mobile, r);
    }
}

void TfLE5227::AfterLoad(bool keepDetails)
{
    // With no rows the details would belong to a shipment that is no longer listed, so they are
    // emptied unless the caller asks to keep them.
    if (grd->RecordCount() == 0) {
        if (!keepDetails)
            ClearDetails();
        Say(QStringLiteral("조회된 결과가 없습니다..."));
        return;
    }
    grd->setFocus();
    // Called outright, without counting on OnRowChanged: after a new load the current row may have
    // the same number but hold another shipment.
    LoadDetails();
}

void TfLE5227::grdDblClick()
{
    // The current row counts from 1 and GetCell from 0, so the third row is read with index 2.
    const int row = grd->CurrentDataRow();
    if (grd->RecordCount() == 0 || row <= 0)
        return;
    const auto cell = [&](const char *field) {
        return grd->GetCell(grd->ColIndexByName(QString::fromLatin1(field)), row - 1).toString();
    };
    const QString order = cell("ORDCDE"), match = cell("MATCDE");
    // FormatPhones put dashes into this cell for display; they are taken out again before the
    // number is used as a search value.
    const QString phone = cell("OWNTEL").remove(QLatin1Char('-'));
    // The boxes of the opened screen are found by object name, and a name without a QLineEdit is
    // passed over silently. BACODE_SA is emptied so that no label from an earlier use stays beside
    // the new order.
    Shell::OpenScreenTab({QStringLiteral("TfLI5126"), QStringLiteral("배송추적조회"), QStringLiteral("TfLI5126")}, this,
                         [&](QWidget *w) {
                             const auto set = [w](const char *name, const QString &text) {
                                 if (auto *e = w->findChild<QLineEdit *>(QString::fromLatin1(name)))
                                     e->setText(text);
                             };
                             set("BACODE_SA", {});
                             set("ORDCDE_SA", order);
                             set("MATCDE_SA", match);
                             set("OWNTEL_SA", phone);
                             set("GUUBUN_SA", QStringLiteral("1"));
                         },
                         "FindShipment");
}

TALVORIN_REGISTER_SCREEN(TfLE5227);
