/*
 * Runs the delivery scan screen, where the grid is a work list for pending scans and also shows
 * search results. A scan run checks carrier and driver, empties the grid and opens the popup with
 * the codes and the work kind taken from the form. ConfirmScans then walks the grid and hands
 * pending rows one by one to ConfirmRow, which writes each in its own transaction. Rows loaded by
 * Search carry a different CHKBOX value, and the confirmation passes over them. Radio1 matters
 * twice, when the popup opens and again when rows are confirmed, so it has to stay on the same
 * kind in between.
 */
#include "screens/scans/LE5338.h"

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
#include "core/util/text.h"
#include "platform/net/dataset.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "screens/masters/radiogroup.h"
#include "screens/scans/LE5215W.h"
#include "screens/scans/LE5216W.h"
#include "screens/scans/deliverystep.h"
#include "screens/scans/scangrid.h"
#include "screens/scans/scanscreen.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TALVORIN_REGISTER_SCREEN(TfLE5338);

namespace {

// The names tie the grid to the aliases in Search's SELECT and to the cells that ConfirmRow reads
// by name, such as BACODE, DCRDAT and MODTEL. Renaming one here means changing it there too.
const ScanScreen::Column kColumns[] = {
    {"COLCNT", "행번", 40},        {"CHKBOX", "지정", 90},          {"BACODE", "입고라벨번호", 90},
    {"ORDCDE", "주문번호", 120},   {"MATCDE", "매칭코드", 90},      {"BANDAT", "반품일자", 80},
    {"BAEDAT", "배송일자", 80},    {"BAETIM", "배송시간", 60},      {"DCRDAT", "배송출발일", 80},
    {"DCRTIM", "출발시간", 70},    {"SHPCDE", "쇼핑몰", 120},       {"SHPNME", "쇼핑몰", 120},
    {"CHLSNO", "발주번호", 100},   {"DEVCDE", "배송사", 120},       {"DEVNME", "배송사", 120},
    {"BAESAB", "배송사원코드", 60}, {"BAENME", "배송사원", 60},      {"MODTEL", "배송사원번호", 60},
    {"MEMNME", "수취인명", 90},    {"OWNADD", "수취인주소", 280},   {"DUNCDE", "운송장번호", 100},
};
// Has to follow the order of kColumns: BAESAB is the sixteenth entry, after DEVNME. A column
// inserted before it shifts the number, and both the lookup set-up in the constructor and
// NarrowDriverLookups would then address a neighbour.
constexpr int kDriverColumn = 16;   // BAESAB, 1-based

const QString kSaveFailed = QStringLiteral("데이타가 저장이 안되었습니다");


// Derives the data field from the widget name by cutting at the first underscore, so "ORDCDE_SA"
// is bound to "ORDCDE". A widget name therefore has to begin with its field name. A length of 0 or
// less sets no limit.
TqdEdit *TextEdit(QWidget *area, const char *name, const QString &caption, int length)
{
    auto *e = Named(new TqdEdit(area), name, caption);
    if (!InitTextEdit(e, QString::fromLatin1(name).section(QLatin1Char('_'), 0, 0), caption))
        qApp->exit(1);
    if (length > 0)
        e->setMaxLength(length);
    return e;
}

} // namespace

// The history writer starts without a connection; ConfirmScans supplies one before the first row
// is written.
TfLE5338::TfLE5338(QWidget *owner) : TSuperForm(owner), History(std::make_unique<StatusHistory::Writer>(nullptr))
{
    setObjectName(QStringLiteral("fLE5338"));
    setWindowTitle(QStringLiteral("배송스캔등록-[LE5338]"));
    SetTag(1);
    auto *page = new QVBoxLayout(this);
    CA = NewHiddenNavigator(this, NickBit(FindB) | NickBit(Nick1B));
    CA->SetButtonCaption(Nick1B, QStringLiteral("등 록"));

    auto *bar = new QHBoxLayout;
    Radio1 = new TRadioGroup(QStringLiteral("Radio1"), QStringLiteral("작업구분"),
                             {QStringLiteral("배송출발"), QStringLiteral("배송완료")}, this);
    Radio1->SetItemIndexQuietly(0);
    bar->addWidget(Radio1);
    bar->addStretch();
    finda = NamedButton(this, "finda", QStringLiteral("조회"));
    cxButton3 = NamedButton(this, "cxButton3", QStringLiteral("스캔등록"));
    cxButton1 = NamedButton(this, "cxButton1", QStringLiteral("스캔확정"));
    cxButton2 = NamedButton(this, "cxButton2", QStringLiteral("스캔삭제"));
    cxButton4 = NamedButton(this, "cxButton4", QStringLiteral("전체삭제"));
    // In a dialog, Enter presses an auto-default button. That is switched off because Enter has
    // its own meaning in the driver and label fields, handled in eventFilter.
    for (QPushButton *b : {finda, cxButton3, cxButton1, cxButton2, cxButton4}) {
        b->setAutoDefault(false);
        bar->addWidget(b);
    }
    page->addLayout(bar);

    SA = Named(new TqdPanel(this), "SA", {});
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("A102"));
    if (!SA->Init(&m_saAttr))
        qApp->exit(1);
    auto *sa = new QGridLayout(SA);
    FRMDAT_SA = ScanScreen::DateEdit(SA, "FRMDAT_SA", "FRMDAT");
    TOODAT_SA = ScanScreen::DateEdit(SA, "TOODAT_SA", "TOODAT");
    BACODE_SA = TextEdit(SA, "BACODE_SA", QStringLiteral("입고라벨(송장)번호"), 30);
    ORDCDE_SA = TextEdit(SA, "ORDCDE_SA", QStringLiteral("주문번호"), 13);
    DEVCDE_SA = Named(new TqdPopEdit(SA), "DEVCDE_SA", QStringLiteral("업체코드"));
    DEVNME_SA = Named(new TqdEdit(SA), "DEVNME_SA", {});
    BAESAB_SA = Named(new TqdPopEdit(SA), "BAESAB_SA", QStringLiteral("배송사원코드"));
    BAENME_SA = Named(new TqdEdit(SA), "BAENME_SA", {});
    // Both lookups take a pointer to their name field, which is why the four fields are created
    // first.
    TqdPopEditAttr carrier = ScanScreen::CarrierLookup(DEVNME_SA, SA);
    TqdPopEditAttr driver = LookupAttr(QStringLiteral("BAESAB"), QStringLiteral("배송사원코드"), ScanScreen::DriverLookup({}, ""),
                                       QStringLiteral("T101"), QStringLiteral("BASCDE"), BAENME_SA, SA);
    bool ok = DEVCDE_SA->Init(&carrier) && InitTextEdit(DEVNME_SA, QStringLiteral("DEVNME"));
    ok = BAESAB_SA->Init(&driver) && InitTextEdit(BAENME_SA, QStringLiteral("BAENME")) && ok;
    if (!ok)
        qApp->exit(1);
    cxComboBox1 = Named(new QComboBox(SA), "cxComboBox1", QStringLiteral("cxComboBox1"));
    // Search compares the text of the chosen entry, not its index, so a changed caption has to be
    // changed there as well. Index 1, the departure entry, is preselected.
    cxComboBox1->addItems({QStringLiteral("배송완료"), QStringLiteral("배송출발")});
    cxComboBox1->setCurrentIndex(1);
    Gauge2 = Named(new QProgressBar(SA), "Gauge2", QStringLiteral("Gauge2"));
    Gauge2->setRange(0, 100);
    Gauge2->setValue(0);
    NumCurCount = NamedLabel(SA, "NumCurCount", QStringLiteral("0"));

    sa->addWidget(cxComboBox1, 0, 0);
    sa->addWidget(FRMDAT_SA, 0, 1);
    sa->addWidget(NamedLabel(SA, "TILDE_LB", QStringLiteral("~")), 0, 2);
    sa->addWidget(TOODAT_SA, 0, 3);
    sa->addWidget(NamedLabel(SA, "BACODE_LB", QStringLiteral("입고라벨(송장)번호")), 0, 4);
    sa->addWidget(BACODE_SA, 0, 5);
    sa->addWidget(NamedLabel(SA, "ORDCDE_LB", QStringLiteral("주문번호")), 0, 6);
    sa->addWidget(ORDCDE_SA, 0, 7);
    sa->addWidget(NamedLabel(SA, "DEVCDE_LB", QStringLiteral("업체코드")), 1, 0);
    sa->addWidget(DEVCDE_SA, 1, 1);
    sa->addWidget(DEVNME_SA, 1, 2, 1, 2);
    sa->addWidget(NamedLabel(SA, "BAESAB_LB", QStringLiteral("배송사원코드")), 1, 4);
    sa->addWidget(BAESAB_SA, 1, 5);
    sa->addWidget(BAENME_SA, 1, 6, 1, 2);
    sa->addWidget(NamedLabel(SA, "NumCurCount_LB", QStringLiteral("조회된 레코드 :")), 2, 0);
    sa->addWidget(NumCurCount, 2, 1);
    sa->addWidget(Gauge2, 2, 2, 1, 6);
    page->addWidget(SA);

    DG = Named(new TqdPanel(this), "DG", {});
    SetAreaAttr(m_dgAttr, amDG, 3, CA, QStringLiteral("L333"));
    m_dgAttr.ActivationKind = 2;
    if (!DG->Init(&m_dgAttr))
        qApp->exit(1);
    // The callback leaves the other columns as ListGrid set them and gives BAESAB alone the driver
    // lookup on T101, joined to the BAENME column.
    grd = ScanScreen::ListGrid(DG, kColumns, [](TqdGridColAttr &col) {
        if (col.No != kDriverColumn)
            return;
        col.ColKind = 0;
        col.PopKind = 1;
        col.PopupSql = ScanScreen::DriverLookup({}, "배송원명");
        col.PopupTable = QStringLiteral("T101");
        col.JoinField = QStringLiteral("BAENME");
    });
    page->addWidget(DG, 1);

    setTabOrder(FRMDAT_SA, TOODAT_SA);
    setTabOrder(TOODAT_SA, BACODE_SA);
    setTabOrder(BACODE_SA, ORDCDE_SA);
    setTabOrder(ORDCDE_SA, DEVCDE_SA);
    setTabOrder(DEVCDE_SA, BAESAB_SA);

    connect(finda, &QPushButton::clicked, this, &TfLE5338::Search);
    // The usage row is written here and not in StartScanRun, because the navigator reaches
    // StartScanRun through DoNick1 without a button click.
    connect(cxButton3, &QPushButton::clicked, this, [this] {
        UsageRow(cxButton3->text());
        StartScanRun();
    });
    connect(cxButton1, &QPushButton::clicked, this, &TfLE5338::ConfirmScans);
    connect(cxButton2, &QPushButton::clicked, this, &TfLE5338::DeleteScan);
    connect(cxButton4, &QPushButton::clicked, this, &TfLE5338::DeleteAll);
    // eventFilter tells these two fields apart by pointer; another field needs its own filter
    // installed here before a branch for it can take effect.
    BACODE_SA->installEventFilter(this);
    BAESAB_SA->installEventFilter(this);
}

// Defined here because the header only declares StatusHistory::Writer, and unique_ptr needs the
// complete type to delete it.
TfLE5338::~TfLE5338() = default;

void TfLE5338::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // The carrier is preset before the driver lookups are narrowed, since the narrowing is given
    // the carrier field. Both happen on the first show alone, so later shows keep the user's
    // entries.
    ScanScreen::PresetSearch(FRMDAT_SA, TOODAT_SA, DEVCDE_SA, DEVNME_SA);
    NarrowDriverLookups();
    BAESAB_SA->setFocus();
}

bool TfLE5338::eventFilter(QObject *watched, QEvent *event)
{
    // The carrier may have changed since the last visit to this field, so the lookups are narrowed
    // again on entry.
    if (watched == BAESAB_SA && event->type() == QEvent::FocusIn)
        NarrowDriverLookups();
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Return and the keypad's Enter are separate key codes in Qt, so both are tested.
        // Returning true ends the handling of the key here.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (watched == BAESAB_SA) {
                SetSkipKeyMove(true);
                DriverEntered();
                return true;
            }
            // With an empty label field the key falls through to the base class and no search is
            // started.
            if (watched == BACODE_SA && !BACODE_SA->text().trimmed().isEmpty()) {
                SetSkipKeyMove(true);
                Search();
                return true;
            }
        }
    }
    return TSuperForm::eventFilter(watched, event);
}

void TfLE5338::NarrowDriverLookups()
{
    ScanScreen::NarrowDriverLookups(DEVCDE_SA, BAESAB_SA, grd, kDriverColumn);
}

bool TfLE5338::StartKind() const { return Radio1->ItemIndex() == 0; }

void TfLE5338::UsageRow(const QString &button)
{
    ScanScreen::UsageRow(this, button);
}

void TfLE5338::SetCount(int n) { NumCurCount->setText(QString::number(n)); }

int TfLE5338::Say(const QString &text) { return ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

// ---- scan run --------------------------------------------------------------

bool TfLE5338::CheckScanRun() { return ScanScreen::CheckCarrierDriver(this, DEVCDE_SA, BAESAB_SA); }

// Used by the button and the navigator. It differs from DriverEntered in asking for the
// announcement before the popup.
void TfLE5338::StartScanRun()
{
    if (!CheckScanRun())
        return;
    OpenScanPopup(true);
}

void TfLE5338::DriverEntered()
{
    // Unlike the old screen, an empty driver or a missing carrier never opens
    // the popup: a delivery is always recorded with its driver.
    if (!CheckScanRun())
        return;
    OpenScanPopup(false);
}

void TfLE5338::OpenScanPopup(bool announce)
{
    // A run begins with an empty grid, so pending rows of the previous run have to be confirmed
    // before the popup is opened again.
    ScanGrid::Clear(grd);
    const QString kind = StartKind() ? QStringLiteral("배송출발") : QStringLiteral("배송완료");
    if (announce) {
        TfLE5216W notice(this, kind + QStringLiteral("스캔"), QStringLiteral("시작합니다."));
        notice.ShowModal();
    }
    // The run is filled from the fields at this moment. The popup works on grd itself, so what it
    // adds is still there for ConfirmScans after the popup has closed.
    TDeliveryScanRun run;
    run.Grid = grd;
    run.Carrier = DEVCDE_SA->text().trimmed();
    run.Driver = BAESAB_SA->text().trimmed();
    run.DriverName = BAENME_SA->text();
    run.Start = StartKind();
    run.HostCaption = windowTitle();
    TfLE5215W popup(this, run);
    if (announce) {
        popup.cxGroupBox1->setTitle(kind);
        popup.cxGroupBox1->setAccessibleName(kind);
    }
    popup.ShowModal();
}

// ---- confirmation ------------------------------------------------------------

bool TfLE5338::ConfirmRow(int row)
{
    // Reads the work kind from the radio and with it the pair of cells that holds date and time:
    // DCRDAT and DCRTIM for a departure, BAEDAT and BAETIM for a completed delivery. True lets
    // ConfirmScans take the row out of the grid, false makes it stop.
    const bool start = StartKind();
    const auto cell = [this, row](const char *field) { return ScanGrid::Text(grd, row, QString::fromLatin1(field)); };
    const QString label = cell("BACODE"), driver = cell("BAESAB");
    const QString date = start ? cell("DCRDAT") : cell("BAEDAT");
    const QString time = start ? cell("DCRTIM") : cell("BAETIM");
    // Without a date for the chosen kind nothing is written, and the caller goes on to the next
    // row.
    if (date.isEmpty())
        return true;
    Net::TRequest *db = fKDM->db;
    try {
        // The transaction object lives inside the try block, so every way out destroys it, and the
        // method reports success for a written row only if Commit does.
        TServerTransaction tx(db);
        if (!tx.Started())
            return false;
        DeliveryStep::Scan scan;
        scan.Start = start;
        scan.Label = label;
        scan.Date = date;
        scan.Time = time;
        scan.Driver = driver;
        scan.Carrier = cell("DEVCDE");
        scan.CarrierName = cell("DEVNME");
        scan.DriverName = cell("BAENME");
        scan.Mobile = cell("MODTEL");
        // The history writer is passed along with db so that both writes belong to this
        // transaction. That holds because ConfirmScans has set the writer to the same connection,
        // fKDM->db.
        DeliveryStep::Write(db, *History, scan);
        return tx.Commit();
    } catch (const std::exception &) {
        // The exception text is dropped here; the user sees the general message in kSaveFailed.
        return false;
    }
}

void TfLE5338::ConfirmScans()
{
    UsageRow(cxButton1->text());
    Gauge2->setValue(0);
    History->SetConnection(fKDM->db);
    // Taken once, because RecordCount shrinks with each removed row and the gauge needs a fixed
    // base.
    const int total = grd->RecordCount();
    int done = 0;
    int row = 0;
    // The index moves on past skipped rows only, since a removal brings the next row to the same
    // index. With rows Y, N, N, row 0 is skipped, row 1 is written and removed, the last row
    // becomes row 1 and is written too, and the loop ends at one remaining row.
    while (row < grd->RecordCount()) {
        if (ScanGrid::Text(grd, row, QStringLiteral("CHKBOX")) != QLatin1String("N")) {
            ++row;
            ++done;
            continue;
        }
        // Rows before this one are already committed and gone. The failed row and those after it
        // stay in the grid, so the user can confirm again.
        if (!ConfirmRow(row)) {
            Say(kSaveFailed);
            Gauge2->setValue(0);
            return;
        }
        // Committed: the row leaves the grid, so a second confirmation after
        // a later failure never writes it again.
        ScanGrid::Remove(grd, row);
        // Integer percentage of the rows handled before this one: for the third of four rows done
        // is 2, which gives 2 * 100 / 4 = 50.
        Gauge2->setValue(total ? done * 100 / total : 0);
        ++done;
        // Lets the gauge repaint. User input is held back, because a click on delete or search
        // would change the grid in the middle of the loop.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // What is left at this point are the rows the loop skipped.
    ScanGrid::Clear(grd);
    Say(QStringLiteral("완료 되었습니다..\r"));
    Gauge2->setValue(0);
}

void TfLE5338::DeleteScan()
{
    UsageRow(cxButton2->text());
    // CurrentDataRow counts from 1 and the ScanGrid helpers from 0. With no current row the result
    // is negative and the last row is taken instead, so repeated clicks remove scans from the end.
    // No statement is issued here.
    const int row = grd->CurrentDataRow() - 1;
    ScanGrid::Remove(grd, row >= 0 ? row : grd->RecordCount() - 1);
}

void TfLE5338::DeleteAll()
{
    UsageRow(cxButton4->text());
    ScanGrid::Clear(grd);
}

// ---- search --------------------------------------------------------------------

void TfLE5338::Search()
{
    // The start date is required even when a label or an order number will replace the date range.
    if (FRMDAT_SA->Text().trimmed().isEmpty()) {
        Say(QStringLiteral("조회일자를 입력하여 주세요"));
        FRMDAT_SA->setFocus();
        return;
    }
    SetCount(0);
    // Carrier and driver go into common and so narrow each kind of search, including one by label:
    // a parcel recorded under another driver is not found while the driver field is filled.
    QStringList common;
    QVariantMap params;
    const QString carrier = DEVCDE_SA->text().trimmed(), driver = BAESAB_SA->text().trimmed();
    if (!carrier.isEmpty()) {
        common << QStringLiteral("G.SABUNN = :SABUNN");
        params.insert(QStringLiteral("SABUNN"), carrier);
    }
    if (!driver.isEmpty()) {
        common << QStringLiteral("G.BAESAB = :BAESAB");
        params.insert(QStringLiteral("BAESAB"), driver);
    }
    const QString label = BACODE_SA->text().trimmed(), order = ORDCDE_SA->text().trimmed();
    QStringList mains;
    if (!label.isEmpty()) {
        // Two alternatives for the same entry, tried in this order by the loop below. They share
        // the placeholder MAINKEY, so one parameter serves both statements.
        mains << QStringLiteral("G.BACODE = :MAINKEY") << QStringLiteral("A.DUNCDE = :MAINKEY");
        params.insert(QStringLiteral("MAINKEY"), label);
    } else if (!order.isEmpty()) {
        mains << QStringLiteral("G.ORDCDE = :MAINKEY");
        params.insert(QStringLiteral("MAINKEY"), order);
    } else {
        const QString column = cxComboBox1->currentText() == QStringLiteral("배송완료") ? QStringLiteral("G.BAEDAT")
                                                                                       : QStringLiteral("G.DCHDAT");
        mains << column + QStringLiteral(" BETWEEN :FRMDAT AND :TOODAT");
        params.insert(QStringLiteral("FRMDAT"), FRMDAT_SA->Text());
        params.insert(QStringLiteral("TOODAT"), RPadHigh(TOODAT_SA->Text(), 8));
    }
    Net::TQueryMan q(fKDM->db);
    try {
        for (const QString &main : mains) {
            QStringList conditions = common;
            conditions << main;
            // 'Y' marks the rows as recorded, which ConfirmScans relies on. T101 is joined with an
            // outer join, so a record without a known driver is still listed, while one without an
            // L222 row is not. CHLSNO is the mall number with the lowest MALLSEQ.
            q.setSQL(QStringLiteral(
                         "SELECT 0 AS COLCNT, 'Y' AS CHKBOX, G.BACODE, G.ORDCDE, G.MATCDE, G.BANDAT, G.BAEDAT, "
                         "G.BAETIM, G.BAESAB, G.DCRDAT, G.DCRTIM, A.SHPCDE, A.MEMNME, A.OWNADD, A.DUNCDE, A.DEVCDE, "
                         "(SELECT S.CMPNME FROM I101 S WHERE S.SABUNN <> '' AND S.SABUNN = A.SHPCDE LIMIT 1) AS SHPNME, "
                         "(SELECT D.CMPNME FROM I101 D WHERE D.SABUNN <> '' AND D.SABUNN = A.DEVCDE LIMIT 1) AS DEVNME, "
                         "T.KORNME AS BAENME, T.MODTEL, "
                         "(SELECT M.CHLSNO FROM L222_MALL M WHERE M.BACODE = G.BACODE ORDER BY M.MALLSEQ LIMIT 1) "
                         "AS CHLSNO FROM L333 G INNER JOIN L222 A ON A.BACODE = G.BACODE "
                         "LEFT OUTER JOIN T101 T ON T.BASCDE <> '' AND T.BASCDE = G.BAESAB WHERE ")
                     + conditions.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY A.MEMNME"));
            // A parameter is set only if its placeholder occurs in the current statement.
            for (auto it = params.cbegin(); it != params.cend(); ++it)
                if (q.SQL().contains(QLatin1Char(':') + it.key()))
                    q.setParam(it.key(), it.value());
            q.Open();
            // The courier waybill number is tried only when the label finds nothing.
            if (q.RecordCount() > 0)
                break;
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // q holds the result of the last statement opened, which is the one that found rows or,
    // failing that, the empty last attempt.
    const int n = grd->LoadFromDataSet(&q);
    SetCount(n);
    if (n == 0)
        grd->setFocus();
}
