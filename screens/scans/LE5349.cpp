/*
 * Builds the two-tab return screen and runs its first tab, where a label is checked against L222
 * and L117 and then collected in `grd`. Scanning writes nothing to the database; a row holds what
 * its later confirmation needs. ConfirmScans takes rows from the top, and ConfirmScanRow reads the
 * line again and writes its state and history in one transaction. The event filter, InitForm,
 * CheckCompanyStaff, NarrowStaff and SetGauge serve both tabs. Both confirmations share the
 * `History` writer, which has no connection until a confirmation hands it one.
 */
#include "screens/scans/LE5349.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/data/statushistory.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "core/util/colors.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "screens/scans/returnstep.h"
#include "screens/scans/scangrid.h"
#include "screens/scans/scanscreen.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TALVORIN_REGISTER_SCREEN(TfLE5349);

namespace {

// Field name, caption and width of the scan list. Codes and their names are separate columns:
// BuildScanTab hides BACODE, BAECDE, DEVCDE and BASCDE, but ConfirmScanRow reads them by field
// name, so they must stay here.
const ScanScreen::Column kScanColumns[] = {
    {"COLCNT", "행번", 40},      {"ORDCDE", "주문번호", 120}, {"BACODE", "라벨번호", 90},
    {"JNGCDE", "스캔등록", 80},  {"BAECDE", "물품현황", 40},  {"BAECDEDSC", "물품현황", 80},
    {"SCNDAT", "스캔일자", 80},  {"SCNTIM", "스캔시간", 60},  {"DEVCDE", "배송사", 80},
    {"DEVNME", "배송사", 120},   {"BASCDE", "배송사원", 80},  {"BASNME", "배송사원", 90},
    {"MEMNME", "수취인명", 90},  {"OWNADD", "수취인주소", 280},
};

const QString kSaveFailed = QStringLiteral("데이타가 저장이 안되었습니다");
// Shown when a scanned label has no tie to the entered company, and again at confirmation when the
// line no longer belongs to the row's company.
const QString kNoMatch = QStringLiteral("조건에 맞는 데이터가 없습니다..");

// The field name is the part of the object name before the first underscore, so "DEVNME_SA" gives
// DEVNME. A new edit must follow that pattern or it is set up under a wrong field.
TqdEdit *TextEdit(QWidget *area, const char *name, const QString &caption, int length = 0)
{
    auto *e = Named(new TqdEdit(area), name, caption);
    // exit() only tells the event loop to end, so the code goes on and the caller still gets a
    // valid pointer.
    if (!InitTextEdit(e, QString::fromLatin1(name).section(QLatin1Char('_'), 0, 0), caption))
        qApp->exit(1);
    // A length of 0 means that no limit is set.
    if (length > 0)
        e->setMaxLength(length);
    return e;
}

// The lookup is built without a company. NarrowStaff replaces its query when the edit gets the
// focus, because the company may change at any time before that.
TqdPopEdit *StaffEdit(QWidget *area, const char *name, TqdEdit *nameEdit)
{
    auto *e = Named(new TqdPopEdit(area), name, QStringLiteral("배송사원코드"));
    TqdPopEditAttr a = LookupAttr(QStringLiteral("BAESAB"), QStringLiteral("배송사원코드"),
                                  ScanScreen::DriverLookup({}, ""), QStringLiteral("T101"), QStringLiteral("BASCDE"),
                                  nameEdit, area);
    if (!e->Init(&a))
        qApp->exit(1);
    return e;
}

TqdPopEdit *CompanyEdit(QWidget *area, const char *name, TqdEdit *nameEdit)
{
    auto *e = Named(new TqdPopEdit(area), name, QStringLiteral("배송사코드"));
    TqdPopEditAttr a = ScanScreen::CarrierLookup(nameEdit, area);
    if (!e->Init(&a))
        qApp->exit(1);
    return e;
}

} // namespace

// The writer starts without a connection; ConfirmScans and ConfirmChecked set the current one
// before their first row.
TfLE5349::TfLE5349(QWidget *owner) : TSuperForm(owner), History(std::make_unique<StatusHistory::Writer>(nullptr))
{
    setObjectName(QStringLiteral("fLE5349"));
    setWindowTitle(QStringLiteral("반품입출고 등록-[LE5349]"));
    SetTag(1);
    move(0, 0);
    resize(800, 700);
    auto *layout = new QVBoxLayout(this);
    // The navigator must exist before the tabs are built, since each panel's area attribute is
    // given CA.
    CA = NewHiddenNavigator(this, NickBit(FindB) | NickBit(SaveB) | NickBit(CancelB));
    CA->SetButtonCaption(Nick1B, QStringLiteral("등 록"));

    PC1 = Named(new QTabWidget(this), "PC1", {});
    auto *scanPage = new QWidget(PC1);
    scanPage->setObjectName(QStringLiteral("TabSheet1"));
    auto *searchPage = new QWidget(PC1);
    searchPage->setObjectName(QStringLiteral("TabSheet2"));
    PC1->addTab(scanPage, QStringLiteral("개별입력"));
    PC1->addTab(searchPage, QStringLiteral("조회입력"));
    layout->addWidget(PC1);
    BuildScanTab(scanPage);
    BuildSearchTab(searchPage);
    // Comes after BuildSearchTab, because the menu is attached to `grd2`, which that method
    // creates.
    BuildSearchMenu();
}

// Defined here and not in the header, where StatusHistory::Writer is only declared: the unique_ptr
// needs the complete type to delete it.
TfLE5349::~TfLE5349() = default;

void TfLE5349::BuildScanTab(QWidget *page)
{
    auto *column = new QVBoxLayout(page);
    SA = Named(new TqdPanel(page), "SA", {});
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("A102"));
    if (!SA->Init(&m_saAttr))
        qApp->exit(1);
    auto *sa = new QGridLayout(SA);
    // The name edit is made before the code edit, whose lookup is given a pointer to it. The same
    // holds for the staff and condition pairs below.
    DEVNME_SA = TextEdit(SA, "DEVNME_SA", {});
    DEVCDE_SA = CompanyEdit(SA, "DEVCDE_SA", DEVNME_SA);
    BAESABDSC_SA = TextEdit(SA, "BAESABDSC_SA", {});
    BAESAB_SA = StaffEdit(SA, "BAESAB_SA", BAESABDSC_SA);
    SCNGBN_SA = Named(new QComboBox(SA), "SCNGBN_SA", QStringLiteral("스캔현황"));
    // Items are added in the order of kKinds, so the combo index is the kind index. KindChanged
    // and ScanEntered use it directly as an array index; sorting or inserting items here would
    // shift the steps.
    for (const ReturnStep::Kind &k : ReturnStep::kKinds)
        SCNGBN_SA->addItem(QString::fromUtf8(k.caption));
    // Adding the first item to an empty combo box selects it, so the selection is taken back to
    // make the user choose a step. The signal is connected further down, so KindChanged does not
    // run yet.
    SCNGBN_SA->setCurrentIndex(-1);
    BAECDEDSC_SA = TextEdit(SA, "BAECDEDSC_SA", {});
    BAECDE_SA = Named(new TqdPopEdit(SA), "BAECDE_SA", QStringLiteral("물품현황"));
    // Offers the J104 codes of job D-001, the same job from which the search on the second tab
    // takes its condition names.
    TqdPopEditAttr condition =
        LookupAttr(QStringLiteral("BAECDE"), QStringLiteral("물품현황"),
                   TLookupSql(QStringLiteral("select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'D-001' ")),
                   QStringLiteral("J104"), QStringLiteral("CDEKEY"), BAECDEDSC_SA, SA);
    condition.CodeKind = QStringLiteral("D-001");
    if (!BAECDE_SA->Init(&condition))
        qApp->exit(1);
    BACODE_SA = TextEdit(SA, "BACODE_SA", QStringLiteral("입고라벨번호"), 30);
    sa->addWidget(NamedLabel(SA, "DEVCDE_LB", QStringLiteral("배송사코드")), 0, 0);
    sa->addWidget(DEVCDE_SA, 0, 1);
    sa->addWidget(DEVNME_SA, 0, 2);
    sa->addWidget(NamedLabel(SA, "BAESAB_LB", QStringLiteral("배송사원코드")), 0, 3);
    sa->addWidget(BAESAB_SA, 0, 4);
    sa->addWidget(BAESABDSC_SA, 0, 5);
    sa->addWidget(NamedLabel(SA, "SCNGBN_LB", QStringLiteral("스캔현황")), 1, 0);
    sa->addWidget(SCNGBN_SA, 1, 1);
    sa->addWidget(NamedLabel(SA, "BAECDE_LB", QStringLiteral("물품현황")), 1, 3);
    sa->addWidget(BAECDE_SA, 1, 4);
    sa->addWidget(BAECDEDSC_SA, 1, 5);
    sa->addWidget(NamedLabel(SA, "BACODE_LB", QStringLiteral("입고라벨번호")), 2, 0);
    sa->addWidget(BACODE_SA, 2, 1, 1, 2);
    Gauge2 = Named(new QProgressBar(SA), "Gauge2", QStringLiteral("Gauge2"));
    Gauge2->setRange(0, 100);
    Gauge2->setValue(0);
    sa->addWidget(Gauge2, 2, 3, 1, 3);
    column->addWidget(SA);

    auto *bar = new QHBoxLayout;
    bar->addStretch();
    cxButton1 = NamedButton(page, "cxButton1", QStringLiteral("스캔확정"));
    cxButton2 = NamedButton(page, "cxButton2", QStringLiteral("삭제"));
    cxButton4 = NamedButton(page, "cxButton4", QStringLiteral("전체삭제"));
    // In a dialog an auto-default button can react to Enter, which here belongs to the label edit.
    for (QPushButton *b : {cxButton1, cxButton2, cxButton4}) {
        b->setAutoDefault(false);
        bar->addWidget(b);
    }
    column->addLayout(bar);

    DG = Named(new TqdPanel(page), "DG", {});
    SetAreaAttr(m_dgAttr, amDG, 3, CA, QStringLiteral("L333"));
    m_dgAttr.ActivationKind = 2;
    if (!DG->Init(&m_dgAttr))
        qApp->exit(1);
    // The code columns are hidden, not left out: the user sees the names while ConfirmScanRow
    // reads the codes.
    grd = ScanScreen::ListGrid(DG, kScanColumns, [](TqdGridColAttr &col) {
        const QString f = col.FieldName;
        col.Visible = f != QLatin1String("BACODE") && f != QLatin1String("BAECDE") && f != QLatin1String("DEVCDE")
                      && f != QLatin1String("BASCDE");
    });
    column->addWidget(DG, 1);

    connect(SCNGBN_SA, &QComboBox::currentIndexChanged, this, &TfLE5349::KindChanged);
    connect(cxButton1, &QPushButton::clicked, this, &TfLE5349::ConfirmScans);
    connect(cxButton2, &QPushButton::clicked, this, [this] {
        ScanScreen::UsageRow(this, cxButton2->text());
        DeleteScan();
    });
    connect(cxButton4, &QPushButton::clicked, this, [this] {
        ScanScreen::UsageRow(this, cxButton4->text());
        DeleteAll();
    });
    // The label edit is watched for Enter, the staff edit for getting the focus; see eventFilter.
    BACODE_SA->installEventFilter(this);
    BAESAB_SA->installEventFilter(this);
}

// Only the first show resets the form. Later ones, such as coming back to the screen, keep the
// entries and the lists.
void TfLE5349::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    if (m_shown)
        return;
    // Set before InitForm, so another show event during its work, for example while an error
    // message is open, does not start it again.
    m_shown = true;
    InitForm();
}

void TfLE5349::InitForm()
{
    // The search reaches nested children too, so it also empties line edits inside composite
    // controls. Combo boxes are not covered by it and are reset separately below.
    for (TqdPanel *area : {SA, SAA})
        for (QLineEdit *e : area->findChildren<QLineEdit *>())
            e->clear();
    SCNGBN_SA->setCurrentIndex(-1);
    // Entry 0 is the blank one, which Search treats as no filter on the condition.
    BAECDE_SAA->setCurrentIndex(0);
    PC1->setCurrentIndex(0);
    // A partner user works for the session's company only, so the code is filled in and locked on
    // both tabs. This has to follow the clearing loop, which would wipe it.
    if (IsPartnerUser()) {
        for (auto [code, name] : {std::pair{DEVCDE_SA, DEVNME_SA}, std::pair{DEVCDE_SAA, DEVNME_SAA}}) {
            code->setText(Session.CompanyCode);
            name->setText(Session.CompanyName);
            code->setEnabled(false);
        }
    }
    // Called directly because setCurrentIndex(-1) emits no signal when the index is already -1,
    // and the condition edit would then stay enabled.
    KindChanged(-1);
    try {
        // Without fKDM the date stays empty, and Search then asks for one. Otherwise both ends of
        // the range start on the server's day, not the workstation's.
        const QString today = fKDM ? fKDM->GetServerTime(QStringLiteral("YYYYMMDD")) : QString();
        FRMDAT_SAA->SetText(today);
        TOODAT_SAA->SetText(today);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

bool TfLE5349::eventFilter(QObject *watched, QEvent *event)
{
    // Narrowing at focus time makes the staff lookup follow the company as it stands now. The
    // event is not consumed, so the edit still handles its focus normally.
    if (event->type() == QEvent::FocusIn) {
        if (watched == BAESAB_SA)
            NarrowStaff(DEVCDE_SA, BAESAB_SA);
        else if (watched == BAESAB_SAA)
            NarrowStaff(DEVCDE_SAA, BAESAB_SAA);
    }
    if (event->type() == QEvent::KeyPress && (watched == BACODE_SA || watched == BACODE_SAA)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Return and the keypad's Enter are different key codes, and both count. The result true
        // keeps the key from reaching the edit or the base class.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            SetSkipKeyMove(true);
            if (watched == BACODE_SA)
                ScanEntered();
            else
                Search();
            return true;
        }
    }
    return TSuperForm::eventFilter(watched, event);
}

// The goods condition belongs to "회수완료" and "배송완료" only.
void TfLE5349::KindChanged(int index)
{
    // The index is tested first because -1, no selection, must not be used on kKinds.
    const bool condition = index >= 0 && ReturnStep::kKinds[index].condition;
    BAECDE_SA->setEnabled(condition);
    // ScanEntered copies the condition edits into the row whatever the kind is, so a leftover code
    // would be stored with a step that takes none.
    if (!condition) {
        BAECDE_SA->clear();
        BAECDEDSC_SA->clear();
    }
}

// Changes the query inside the edit's own attribute, so no new Init is needed. An edit without an
// attribute is left alone.
void TfLE5349::NarrowStaff(TqdPopEdit *company, TqdPopEdit *staff)
{
    if (TqdPopEditAttr *a = staff->GetAttribute())
        a->Query = ScanScreen::DriverLookup(company->text().trimmed(), "사원명");
}

int TfLE5349::Say(const QString &text) { return ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

void TfLE5349::SetGauge(QProgressBar *gauge, int percent)
{
    gauge->setValue(percent);
    // Lets the gauge repaint during a long loop but holds back clicks and keys, so the user cannot
    // start a second confirmation or delete rows while the loop walks the list.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Tests only that both codes are filled in, not that they exist. It reports the first gap, company
// before staff, and puts the focus there.
bool TfLE5349::CheckCompanyStaff(TqdPopEdit *company, TqdPopEdit *staff)
{
    if (company->text().trimmed().isEmpty()) {
        Say(QStringLiteral("업체코드를 등록해 주세요"));
        company->setFocus();
        return false;
    }
    if (staff->text().trimmed().isEmpty()) {
        Say(QStringLiteral("사원을 등록해 주세요"));
        staff->setFocus();
        return false;
    }
    return true;
}

// Empties the edit and keeps the focus in it, so the next scan does not run on behind the refused
// label.
void TfLE5349::RefuseLabel(const QString &text)
{
    Say(text);
    BACODE_SA->clear();
    BACODE_SA->setFocus();
}

// ---- scan entry ------------------------------------------------------------

void TfLE5349::ScanEntered()
{
    // The checks run from cheap to costly: the edits first, then the line, its owner, its history,
    // and last the list itself. Every refusal returns before the row is added.
    if (!CheckCompanyStaff(DEVCDE_SA, BAESAB_SA))
        return;
    const int kind = SCNGBN_SA->currentIndex();
    if (kind < 0) {
        Say(QStringLiteral("스캔현황을 등록해 주세요"));
        SCNGBN_SA->setFocus();
        return;
    }
    if (ReturnStep::kKinds[kind].condition && BAECDE_SA->text().trimmed().isEmpty()) {
        Say(QStringLiteral("물품구분을 등록해  주세요"));
        BAECDE_SA->setFocus();
        return;
    }
    const QString label = BACODE_SA->text().trimmed();
    const QString company = DEVCDE_SA->text().trimmed();
    QString now;
    Net::DataSet line;
    try {
        line = fKDM->db->Open(QStringLiteral("SELECT ORDCDE, MATCDE, PIKCHK, DEVCDE, NEWCDE, NEWSAB, CHNSAB, MEMNME, "
                                             "OWNADD FROM L222 WHERE BACODE = ? LIMIT 1"),
                              {label});
        if (line.rowCount() == 0) {
            RefuseLabel(QStringLiteral("존재하지 않는 라벨번호 입니다. 다시 등록해 주세요."));
            return;
        }
        const auto field = [&line](const char *name) { return line.text(0, line.columnIndex(QString::fromLatin1(name))); };
        // Only return and pick-up lines carry "2" here; any other line is refused.
        if (field("PIKCHK") != QLatin1String("2")) {
            RefuseLabel(QStringLiteral("해당 스캔은 반품접수건만 가능합니다."));
            return;
        }
        QString key;
        // Finds the match code under which this company's history is kept. With DEVCDE 10, MATCDE
        // M1, NEWCDE 20 and NEWSAB M2, company 10 is looked up under M1 and company 20 under M2.
        // DEVCDE is tested first, so it wins if both codes are equal.
        if (company == field("DEVCDE"))
            key = field("MATCDE");
        else if (company == field("NEWCDE"))
            key = field("NEWSAB");
        else if (company == field("CHNSAB")) {
            RefuseLabel(QStringLiteral("본사 데이터건을 위탁택배사가 등록할순 없습니다. 할당된 라벨번호로 다시 등록해 주세요."));
            return;
        } else {
            RefuseLabel(kNoMatch);
            return;
        }
        // Looks for the same step by the same company on that match code. Another step on the same
        // line gives a count of 0 and passes.
        const Net::DataSet seen =
            fKDM->db->Open(QStringLiteral("SELECT COUNT(*) FROM L117 WHERE MATCDE = ? AND SABUNN = ? AND JNGNUM = ?"),
                           {key, company, QString::fromLatin1(ReturnStep::kKinds[kind].number)});
        if (seen.rowCount() && seen.text(0, 0).toInt() > 0) {
            RefuseLabel(QStringLiteral("이미 중복된 스캔값이 존재 합니다."));
            return;
        }
        // Compares the label alone, so a label waiting in the list with one step cannot be added
        // with another until its row is confirmed or removed. This case beeps and shows no
        // message, so scanning can go on.
        if (ScanGrid::Find(grd, QStringLiteral("BACODE"), label) >= 0) {
            ++m_beeps;
            QApplication::beep();
            BACODE_SA->clear();
            BACODE_SA->setFocus();
            return;
        }
        // The text has the date in positions 0 to 7, a blank at 8 and the time from 9 to 12, which
        // is how left(8) and mid(9, 4) split it below.
        now = fKDM->GetServerTime(QStringLiteral("YYYYMMDD HHNN"));
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    const auto field = [&line](const char *name) { return line.text(0, line.columnIndex(QString::fromLatin1(name))); };
    // The row keeps the company, staff and condition of its own scan, so changing the edits later
    // does not alter rows already listed. JNGCDE holds the caption of the step, which
    // ConfirmScanRow turns back into a kind.
    ScanGrid::Append(grd, {{QStringLiteral("ORDCDE"), field("ORDCDE")},
                           {QStringLiteral("MEMNME"), field("MEMNME")},
                           {QStringLiteral("OWNADD"), field("OWNADD")},
                           {QStringLiteral("BACODE"), label},
                           {QStringLiteral("JNGCDE"), SCNGBN_SA->currentText()},
                           {QStringLiteral("BAECDE"), BAECDE_SA->text().trimmed()},
                           {QStringLiteral("BAECDEDSC"), BAECDEDSC_SA->text()},
                           {QStringLiteral("SCNDAT"), now.left(8)},
                           {QStringLiteral("SCNTIM"), now.mid(9, 4)},
                           {QStringLiteral("DEVCDE"), company},
                           {QStringLiteral("DEVNME"), DEVNME_SA->text()},
                           {QStringLiteral("BASCDE"), BAESAB_SA->text().trimmed()},
                           {QStringLiteral("BASNME"), BAESABDSC_SA->text()}});
    // The newest scan stands first.
    grd->SortColumn(0, true);
    grd->ShowBuffer();
    BACODE_SA->clear();
    BACODE_SA->setFocus();
}

void TfLE5349::DeleteScan()
{
    // The current row counts from 1 and the list from 0: row 3 becomes index 2. With no current
    // row the result is -1, and the first row is taken instead.
    const int row = grd->CurrentDataRow() - 1;
    ScanGrid::Remove(grd, row >= 0 ? row : 0);
}

void TfLE5349::DeleteAll() { ScanGrid::Clear(grd); }

// ---- confirmation of the scan list -------------------------------------------

void TfLE5349::ConfirmScans()
{
    if (!CheckCompanyStaff(DEVCDE_SA, BAESAB_SA))
        return;
    ScanScreen::UsageRow(this, cxButton1->text());
    Gauge2->setValue(0);
    // The writer gets the same connection on which ConfirmScanRow opens its transaction, so
    // history rows are committed or undone together with the state.
    History->SetConnection(fKDM->db);
    // Taken before the loop, because RecordCount shrinks with each confirmed row.
    const int total = grd->RecordCount();
    for (int done = 0; grd->RecordCount() > 0; ++done) {
        // The first failure stops the run. Rows before it are committed and gone from the list;
        // the failed row stays on top with the rest below it, ready for another try.
        if (!ConfirmScanRow(0, ScanGrid::Text(grd, 0, QStringLiteral("DEVNME")))) {
            Gauge2->setValue(0);
            return;
        }
        // Committed: the row leaves the list, so confirming again after a
        // later failure never writes its history rows twice.
        ScanGrid::Remove(grd, 0);
        SetGauge(Gauge2, total ? done * 100 / total : 0);
    }
    ScanGrid::Clear(grd);
    Say(QStringLiteral("완료 되었습니다..\r"));
    Gauge2->setValue(0);
}

bool TfLE5349::ConfirmScanRow(int row, const QString &companyName)
{
    const auto cell = [this, row](const char *field) { return ScanGrid::Text(grd, row, QString::fromLatin1(field)); };
    ReturnStep::Event event;
    // An unknown caption gives a negative kind, which is refused below before anything is written.
    event.Kind = ReturnStep::KindOf(cell("JNGCDE"));
    event.Date = cell("SCNDAT");
    event.Time = cell("SCNTIM");
    event.Company = cell("DEVCDE");
    event.CompanyName = companyName;
    event.Staff = cell("BASCDE");
    event.Condition = cell("BAECDE");
    Net::TRequest *db = fKDM->db;
    bool noTarget = false;
    try {
        TServerTransaction tx(db);
        if (!tx.Started() || event.Kind < 0) {
            Say(kSaveFailed);
            return false;
        }
        // Reads the line again inside the transaction, since its company may have changed after
        // the scan. The self join adds the label of the assigned line, the one whose match code is
        // NEWSAB; without such a line BACODW is empty.
        const Net::DataSet ds = db->Open(
            QStringLiteral("SELECT A.ORDCDE, A.MATCDE, A.BACODE, A.DEVCDE, A.NEWCDE, A.NEWSAB, "
                           "COALESCE(N.BACODE, '') AS BACODW FROM L222 A LEFT OUTER JOIN L222 N "
                           "ON A.NEWSAB <> '' AND N.ORDCDE = A.ORDCDE AND N.MATCDE = A.NEWSAB "
                           "WHERE A.BACODE = ? LIMIT 1"),
            {cell("BACODE")});
        const auto field = [&ds](const char *name) { return ds.text(0, ds.columnIndex(QString::fromLatin1(name))); };
        const ReturnStep::Line self{ds.rowCount() ? field("ORDCDE") : QString(), ds.rowCount() ? field("MATCDE") : QString(),
                                    ds.rowCount() ? field("BACODE") : QString()};
        const ReturnStep::Line assigned{self.OrdCde, ds.rowCount() ? field("NEWSAB") : QString(),
                                        ds.rowCount() ? field("BACODW") : QString()};
        QList<ReturnStep::Line> lines;   // the target first, then the second line
        // The company decides which line is the target. With DEVCDE 10 and NEWCDE 20, a scan by 10
        // gives the line itself and then the assigned one; a scan by 20 gives the reverse order.
        // With NEWCDE empty, company 10 gets the line itself only.
        if (ds.rowCount() && field("DEVCDE") == event.Company) {
            lines << self;
            if (!field("NEWCDE").isEmpty())
                lines << assigned;
        } else if (ds.rowCount() && !field("NEWCDE").isEmpty() && field("NEWCDE") == event.Company) {
            lines << assigned << self;
        } else {
            // The line changed hands after the scan.
            noTarget = true;
            tx.Rollback();
        }
        if (!noTarget) {
            // Only the first line gets the new state, while every line in the list gets a history
            // row. The order in which `lines` was filled therefore matters.
            ReturnStep::WriteState(db, lines.first(), event);
            for (const ReturnStep::Line &line : lines)
                ReturnStep::AppendHistory(*History, line, event);
            // A commit that returns false falls through to the save message, just like an
            // exception.
            if (tx.Commit())
                return true;
        }
    } catch (const std::exception &) {
    }
    // Reached after the transaction object has left its scope, so the message box does not wait
    // with it still alive.
    Say(noTarget ? kNoMatch : kSaveFailed);
    return false;
}
