/*
 * Lists order lines of a travel company for a period or an order number, and registers
 * completions, cancellations or new scheduled dates in bulk from a workbook with order numbers in
 * column A. An upload runs in a fixed order: UploadSheet checks company and guide, AskSheet reads
 * the cells, then for each usable sheet row LookUp finds and locks one open line and WriteLine
 * writes its changes in a transaction of its own. UploadSheet sets m_now and m_mobile once before
 * the loop, and WriteLine relies on both. The grid shows either the last search or the lines of
 * the last upload; its checked rows can then be confirmed as deliveries.
 */
#include "screens/scans/LE5340.h"

#include "core/data/consultline.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/data/statushistory.h"
#include "core/dialogs/filedialogs.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "core/util/dates.h"
#include "core/util/text.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "platform/sheet/application.h"
#include "platform/text/numberformat.h"
#include "screens/masters/mastersupport.h"
#include "screens/scans/deliveryconfirm.h"
#include "screens/scans/deliverystep.h"
#include "screens/scans/invoicerun.h"
#include "screens/scans/scanform.h"
#include "screens/scans/scangrid.h"
#include "screens/scans/scanscreen.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QVBoxLayout>

TALVORIN_REGISTER_SCREEN(TfLE5340);

namespace {

// The names are the keys of the row maps that Search and RowOf build, so a renamed column has to
// be renamed there too. The order matters as well: the three constants below are positions in this
// table.
const ScanScreen::Column kColumns[] = {
    {"COLCNT", "행번", 40, true},        {"CHKBOX", "지정", 35, false},    {"CHLSNO", "발주번호", 90, false},
    {"MEMNME", "고객명", 90, true},      {"ADDDAT", "등록일", 80, false},  {"YEADAT", "예정일", 80, true},
    {"BAODAT", "완료/취소일", 80, true}, {"BAEDAT", "완료일", 80, false},  {"BAETIM", "완료시간", 80, false},
    {"ORCDAT", "취소일", 80, false},     {"PRDCDE", "상품코드", 100, true}, {"BACODE", "입고라벨번호", 90, false},
    {"MATCDE", "매칭코드", 90, false},   {"DEVCDE", "랜드사", 120, false}, {"DEVNME", "랜드사", 120, true},
    {"BAESAB", "가이드코드", 60, false}, {"BAENME", "가이드", 60, true},   {"MODTEL", "연락처", 90, false},
    {"ORDCDE", "주문번호", 60, false},   {"ORDAMT", "상품금액", 80, true},
};
// These count from 1, COLCNT being 1, so BAESAB as the sixteenth entry is 16. Inserting or moving
// a column in kColumns shifts them, and the wrong column would then get the lookup, the editing or
// the number mask.
constexpr int kGuideColumn = 16;   // BAESAB, 1-based
constexpr int kProductColumn = 11; // PRDCDE
constexpr int kAmountColumn = 20;  // ORDAMT

const QString kSaveFailed = QStringLiteral("데이타가 저장이 안되었습니다");
const QString kAmountPattern = QStringLiteral("#,##0");

// Builds an edit and initialises it with the field name, which is the widget name up to its first
// underscore: "ORDCDE_SA" gives "ORDCDE". A failed initialisation asks the application to exit
// with code 1.
TqdEdit *TextEdit(QWidget *area, const char *name, const QString &caption)
{
    auto *e = Named(new TqdEdit(area), name, caption);
    if (!InitTextEdit(e, QString::fromLatin1(name).section(QLatin1Char('_'), 0, 0), caption))
        qApp->exit(1);
    return e;
}

// "YYYYMMDD" as "YYYY/MM/DD"; any other text as it is.
QString Slashed(const QString &date)
{
    static const QRegularExpression eight(QStringLiteral("^\\d{8}$"));
    if (!eight.match(date).hasMatch())
        return date;
    // "20240305" becomes "2024/03/05". Only the digit count is tested, not whether the date
    // exists.
    return date.left(4) + QLatin1Char('/') + date.mid(4, 2) + QLatin1Char('/') + date.mid(6, 2);
}

// Brings a stored amount into the same form as NewAmount, so that the two can be compared as text.
// Text that is no number converts to 0.
QString Amount(const QString &number) { return FormatNumber(kAmountPattern, number.toDouble()); }

// The new amount of a schedule row when it is one: digits, "," and "." only,
// an integer above 0 once "," is gone. Anything else, also text that is no
// number at all, is no amount change (empty).
QString NewAmount(const QString &cell)
{
    static const QRegularExpression numeric(QStringLiteral("^[0-9,.]+$"));
    const QString text = cell.trimmed();
    if (!numeric.match(text).hasMatch())
        return {};
    bool ok = false;
    // "12,000" becomes 12000 and comes back as "12,000". "12.5" passes the pattern above but fails
    // here, since toLongLong takes no decimal point; "0" and values too large for 64 bits are
    // turned down as well.
    const qlonglong value = QString(text).remove(QLatin1Char(',')).toLongLong(&ok);
    if (!ok || value <= 0)
        return {};
    return FormatNumber(kAmountPattern, double(value));
}

} // namespace

// One order line as LookUp reads it, handed on to RowOf and WriteLine. The values stay database
// text. HasState tells whether the line already has an L333 row, which decides between UPDATE and
// INSERT in WriteLine.
struct TfLE5340::Line {
    QString BaCode, OrdCde, MatCde, ChlsNo, YeaDat, PrdCde, MemNme, OrdAmt;
    bool HasState = false;
};

// History starts without a connection and gets one in UploadSheet before anything is appended
// there. Notes takes its connection here, or null when fKDM does not exist yet.
TfLE5340::TfLE5340(QWidget *owner)
    : TSuperForm(owner), History(std::make_unique<StatusHistory::Writer>(nullptr)),
      Notes(std::make_unique<ConsultLine::Writer>(fKDM ? fKDM->db : nullptr))
{
    setObjectName(QStringLiteral("fLE5340"));
    setWindowTitle(QStringLiteral("완료/취소일괄등록-[LE5340]"));
    SetTag(1);
    auto *page = new QVBoxLayout(this);
    CA = NewHiddenNavigator(this, NickBit(FindB));

    auto *bar = new QHBoxLayout;
    bar->addStretch();
    finda = NamedButton(this, "finda", QStringLiteral("조회"));
    cxButton3 = NamedButton(this, "cxButton3", QStringLiteral("완료 업로드"));
    cxButton6 = NamedButton(this, "cxButton6", QStringLiteral("취소 업로드"));
    cxButton7 = NamedButton(this, "cxButton7", QStringLiteral("확인 업로드"));
    cxButton1 = NamedButton(this, "cxButton1", QStringLiteral("스캔등록확정"));
    cxButton2 = NamedButton(this, "cxButton2", QStringLiteral("스캔삭제"));
    cxButton4 = NamedButton(this, "cxButton4", QStringLiteral("전체삭제"));
    cxButton5 = NamedButton(this, "cxButton5", QStringLiteral("송장 수동발번    "));
    ScanForm::AddButtons(bar, {finda, cxButton3, cxButton6, cxButton7, cxButton1, cxButton2, cxButton4, cxButton5});
    page->addLayout(bar);

    SA = ScanForm::SearchArea(this, "SA", m_saAttr, CA, QStringLiteral("A102"));
    auto *sa = new QGridLayout(SA);
    ComboBox1 = Named(new QComboBox(SA), "ComboBox1", QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("등록일자"), QStringLiteral("취소일자"), QStringLiteral("완료일자")});
    ComboBox1->setCurrentIndex(0);
    FRMDAT_SA = ScanScreen::DateEdit(SA, "FRMDAT_SA", "FRMDAT");
    TOODAT_SA = ScanScreen::DateEdit(SA, "TOODAT_SA", "TOODAT");
    DEVCDE_SA = Named(new TqdPopEdit(SA), "DEVCDE_SA", QStringLiteral("업체코드"));
    DEVNME_SA = Named(new TqdEdit(SA), "DEVNME_SA", {});
    BAESAB_SA = Named(new TqdPopEdit(SA), "BAESAB_SA", QStringLiteral("가이드"));
    BAENME_SA = Named(new TqdEdit(SA), "BAENME_SA", {});
    // The companies of this screen are travel agencies and land operators.
    TqdPopEditAttr company = LookupAttr(
        QStringLiteral("DEVCDE"), QStringLiteral("배송사코드"),
        TLookupSql(QStringLiteral("select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN ('A', 'B') ")),
        QStringLiteral("I101"), QStringLiteral("SABUNN"), DEVNME_SA, SA);
    TqdPopEditAttr guide = ScanScreen::DriverCodeLookup(QStringLiteral("가이드"), BAENME_SA, SA);
    bool ok = DEVCDE_SA->Init(&company) && InitTextEdit(DEVNME_SA, QStringLiteral("DEVNME"));
    // The calls stand before "&& ok" so that the guide fields are initialised even when the
    // company fields failed.
    ok = BAESAB_SA->Init(&guide) && InitTextEdit(BAENME_SA, QStringLiteral("BAENME")) && ok;
    if (!ok)
        qApp->exit(1);
    ORDCDE_SA = TextEdit(SA, "ORDCDE_SA", QStringLiteral("주문번호"));
    NumCurCount = NamedLabel(SA, "NumCurCount", QStringLiteral("0"));
    Gauge2 = ScanForm::Gauge(SA, "Gauge2");

    sa->addWidget(ComboBox1, 0, 0);
    sa->addWidget(FRMDAT_SA, 0, 1);
    sa->addWidget(NamedLabel(SA, "TILDE_LB", QStringLiteral("~")), 0, 2);
    sa->addWidget(TOODAT_SA, 0, 3);
    sa->addWidget(NamedLabel(SA, "ORDCDE_LB", QStringLiteral("주문번호")), 0, 4);
    sa->addWidget(ORDCDE_SA, 0, 5);
    sa->addWidget(NamedLabel(SA, "DEVCDE_LB", QStringLiteral("업체코드")), 1, 0);
    sa->addWidget(DEVCDE_SA, 1, 1);
    sa->addWidget(DEVNME_SA, 1, 2, 1, 2);
    sa->addWidget(NamedLabel(SA, "BAESAB_LB", QStringLiteral("가이드")), 1, 4);
    sa->addWidget(BAESAB_SA, 1, 5);
    sa->addWidget(BAENME_SA, 1, 6);
    sa->addWidget(NamedLabel(SA, "NumCurCount_LB", QStringLiteral("조회된 레코드 :")), 2, 0);
    sa->addWidget(NumCurCount, 2, 1);
    sa->addWidget(Gauge2, 2, 2, 1, 5);
    page->addWidget(SA);

    DG = ScanForm::GridArea(this, "DG", m_dgAttr, CA, QStringLiteral("L333"));
    // Runs for the columns of the list and adjusts just the three named by the constants; col.No
    // counts from 1 as they do.
    grd = ScanScreen::ListGrid(DG, kColumns, [](TqdGridColAttr &col) {
        if (col.No == kProductColumn)
            col.ReadOnly = false;
        if (col.No == kAmountColumn) {
            col.DataType = dttNumber;
            col.Align = 2;
            col.Mask = kAmountPattern;
        }
        // Gives the guide column its first lookup. Later eventFilter passes this same column,
        // together with the company field, to NarrowDriverLookups.
        if (col.No == kGuideColumn) {
            col.PopupSql = ScanScreen::DriverLookup({}, "배송원명");
            col.PopupTable = QStringLiteral("T101");
        }
    });
    grd->SetRowSelect(true);
    page->addWidget(DG, 1);

    PopupMenu1 = ScanGrid::CheckMenu(this, grd);

    ScanForm::OnClick(this, finda, [this] { Search(); });
    ScanForm::OnClick(this, cxButton3, [this] { UploadSheet(Upload::Completion); });
    ScanForm::OnClick(this, cxButton6, [this] { UploadSheet(Upload::Cancellation); });
    ScanForm::OnClick(this, cxButton7, [this] { UploadSheet(Upload::Schedule); });
    ScanForm::OnClick(this, cxButton1, [this] { ConfirmRows(); });
    ScanForm::OnClick(this, cxButton2, [this] { DeleteScan(); });
    ScanForm::OnClick(this, cxButton4, [this] { DeleteAll(); });
    // The run is given the edits themselves, not their texts, so it works with what they hold at
    // the time of the click.
    ScanForm::OnClick(this, cxButton5,
           [this] { InvoiceRun::Run(this, InvoiceRun::Screen::CompletionBatch, DEVCDE_SA, FRMDAT_SA, TOODAT_SA); });
    // Without this the FocusIn and Enter handling in eventFilter would never see the guide field's
    // events.
    BAESAB_SA->installEventFilter(this);
}

TfLE5340::~TfLE5340() = default;

// Qt sends a show event each time the form appears. m_shown limits the reset to the first one, so
// search values survive hiding and showing the form again.
void TfLE5340::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    InitForm();
}

void TfLE5340::InitForm()
{
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{DEVCDE_SA, DEVNME_SA, BAESAB_SA, BAENME_SA, ORDCDE_SA})
        e->clear();
    // Comes after the clearing, because the company fields are among those cleared and anything
    // preset in them would be lost the other way round.
    ScanScreen::PresetSearch(FRMDAT_SA, TOODAT_SA, DEVCDE_SA, DEVNME_SA);
    BAESAB_SA->setFocus();
}

bool TfLE5340::eventFilter(QObject *watched, QEvent *event)
{
    // Done on each entry into the field, because the company may have changed since the last one.
    // The event is not consumed and goes on to the base class.
    if (watched == BAESAB_SA && event->type() == QEvent::FocusIn)
        ScanScreen::NarrowDriverLookups(DEVCDE_SA, BAESAB_SA, grd, kGuideColumn);
    if (watched == BAESAB_SA && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            SetSkipKeyMove(true);
            GuideEntered();
            // Enter ends here: the edit itself does not get the key, since GuideEntered has dealt
            // with it.
            return true;
        }
    }
    return TSuperForm::eventFilter(watched, event);
}

int TfLE5340::Say(const QString &text) { return ScanForm::Say(this, text); }

void TfLE5340::GuideEntered()
{
    ScanScreen::DriverEntered(this, DEVCDE_SA, BAESAB_SA, grd, QStringLiteral("해당 가이드사원이 포함된 여행사가 맞지 않습니다."));
}

// Chooses the L222 column that holds the given company: A.PANCDE when its GUUBUN is "A", otherwise
// A.DEVCDE, also for a code I101 does not know. The result is one of two fixed texts and is joined
// into SQL, so the calling query must use the alias A for L222. It reads the database and can
// throw, which is why both callers have it inside a try.
QString TfLE5340::CompanyColumn(const QString &company)
{
    const Net::DataSet ds =
        fKDM->db->Open(QStringLiteral("SELECT GUUBUN FROM I101 WHERE SABUNN = ? LIMIT 1"), {company});
    return ds.rowCount() && ds.text(0, 0) == QLatin1String("A") ? QStringLiteral("A.PANCDE")
                                                                : QStringLiteral("A.DEVCDE");
}

// ---- search -------------------------------------------------------------------------

void TfLE5340::Search()
{
    if (FRMDAT_SA->Text().trimmed().isEmpty()) {
        Say(QStringLiteral("조회일자를 입력하여 주세요"));
        FRMDAT_SA->setFocus();
        return;
    }
    NumCurCount->setText(QStringLiteral("0"));
    const QString order = ORDCDE_SA->text().trimmed(), company = DEVCDE_SA->text().trimmed();
    QStringList where;
    QVariantList params;
    // An order number replaces the date range altogether. Conditions and params must grow in the
    // same order, as the placeholders are bound by position.
    if (!order.isEmpty()) {
        where << QStringLiteral("A.ORDCDE = ?");
        params << order;
    } else {
        // The column comes from this fixed list; every value is bound.
        static const char *const dateColumns[] = {"A.ADDDAT", "Y.ORCDAT", "G.BAEDAT"};
        where << QString::fromLatin1(dateColumns[qBound(0, ComboBox1->currentIndex(), 2)])
                     + QStringLiteral(" BETWEEN ? AND ?");
        // The date column is picked by position, so the items of ComboBox1 and dateColumns must
        // stay in the same order: index 1, "취소일자", searches Y.ORCDAT. An index of -1 is raised to
        // 0, the registration date. Searching by cancellation or completion date leaves out lines
        // without a matching L111_JOBS or L333 row, although the joins are outer ones.
        params << FRMDAT_SA->Text() << RPadHigh(TOODAT_SA->Text(), 8);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QList<QVariantMap> rows;
    try {
        // A partner user finds only his company's orders, by number too.
        if (!company.isEmpty() && (order.isEmpty() || IsPartnerUser())) {
            where << CompanyColumn(company) + QStringLiteral(" = ?");
            params << company;
        }
        // BAODAT is the completion date when there is one, otherwise the cancellation date. Jobs,
        // state and guide are outer joins, so a line that has none of them is still listed, with
        // blanks in those columns.
        const Net::DataSet ds = fKDM->db->Open(
            QStringLiteral(
                "SELECT 'N' AS CHKBOX, (SELECT M.CHLSNO FROM L222_MALL M WHERE M.BACODE = A.BACODE ORDER BY "
                "M.MALLSEQ LIMIT 1) AS CHLSNO, A.MEMNME, A.ADDDAT, A.YEADAT, COALESCE(G.BAEDAT, '') AS BAEDAT, "
                "COALESCE(G.BAETIM, '') AS BAETIM, COALESCE(Y.ORCDAT, '') AS ORCDAT, COALESCE(Y.PRDCDE, '') AS PRDCDE, "
                "A.BACODE, A.MATCDE, A.DEVCDE, CASE WHEN COALESCE(G.BAEDAT, '') <> '' THEN G.BAEDAT "
                "ELSE COALESCE(Y.ORCDAT, '') END AS BAODAT, A.ORDAMT, COALESCE(T.MODTEL, '') AS MODTEL, "
                "COALESCE(T.KORNME, '') AS BAENME, COALESCE((SELECT D.CMPNME FROM I101 D WHERE D.SABUNN <> '' AND "
                "D.SABUNN = A.DEVCDE LIMIT 1), '') AS DEVNME, COALESCE(G.BAESAB, '') AS BAESAB, A.ORDCDE "
                "FROM L222 A LEFT OUTER JOIN L111_JOBS Y ON Y.BACODE = A.BACODE "
                "LEFT OUTER JOIN L333 G ON G.ORDCDE = A.ORDCDE AND G.MATCDE = A.MATCDE "
                "LEFT OUTER JOIN T101 T ON T.BASCDE <> '' AND T.BASCDE = G.BAESAB WHERE ")
                + where.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY A.ADDDAT, A.ORDCDE, A.MATCDE"),
            params);
        for (int r = 0; r < ds.rowCount(); ++r) {
            QVariantMap row;
            for (int c = 0; c < ds.columnCount(); ++c)
                row.insert(ds.columns()[c].name, ds.text(r, c));
            // Only these three get slashes. BAEDAT keeps its stored form, and ConfirmRows tests it
            // just for being empty.
            for (const char *date : {"BAODAT", "YEADAT", "ADDDAT"})
                row.insert(QString::fromLatin1(date), Slashed(row.value(QString::fromLatin1(date)).toString()));
            rows << row;
        }
    } catch (const std::exception &e) {
        // The override cursor is restored before the message on this path and after filling on the
        // other; each setOverrideCursor needs exactly one restore, or the wait cursor stays.
        QApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return;
    }
    ScanGrid::Fill(grd, rows);
    QApplication::restoreOverrideCursor();
    NumCurCount->setText(QString::number(rows.size()));
    if (rows.isEmpty())
        grd->setFocus();
}

// ---- uploads --------------------------------------------------------------------------

bool TfLE5340::AskSheet(QList<QStringList> &rows)
{
    // Opens in the folder of the last chosen workbook, or on the desktop the first time. False
    // means cancelled or unreadable; an unreadable file has already been reported, so the caller
    // simply returns.
    const QString folder =
        m_lastFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) : m_lastFolder;
    const QString path =
        OpenFileDialog(this, QStringLiteral("Open Excel File"), folder, QStringLiteral("excel|*.xls; *.xlsx"));
    if (path.isEmpty())
        return false;
    m_lastFolder = QFileInfo(path).absolutePath();
    try {
        ::Sheet::Application app;
        app.openWorkbook(path);
        // Every row to the last used one, also below empty first rows.
        const int last = app.activeSheet().lastRow();
        // Columns A to C are read for every kind of upload, so a row always has three cells, blank
        // ones included. Rows without an order number are dropped later in UploadSheet.
        for (int row = 1; row <= last; ++row)
            rows << QStringList{app.text(row, 1).trimmed(), app.text(row, 2).trimmed(), app.text(row, 3).trimmed()};
        app.quit();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return false;
    }
    return true;
}

// Finds the first line of the order, by MATCDE and BACODE, that belongs to the company and is
// neither completed nor cancelled. One call gives one line: if an order has two open lines and
// stands twice in a completion sheet, the first row completes one line and the second row finds
// the other. A new upload of the same sheet likewise takes whatever line is still open. FOR UPDATE
// holds the line until the transaction ends, so this has to be called within one.
bool TfLE5340::LookUp(const QString &order, const QString &companyColumn, Line &line)
{
    const Net::DataSet ds = fKDM->db->Open(
        QStringLiteral("SELECT A.BACODE, A.ORDCDE, A.MATCDE, (SELECT M.CHLSNO FROM L222_MALL M WHERE M.BACODE = "
                       "A.BACODE ORDER BY M.MALLSEQ LIMIT 1) AS CHLSNO, A.YEADAT, Y.PRDCDE, A.MEMNME, A.ORDAMT, "
                       "G.ORDCDE AS HASSTATE FROM L222 A INNER JOIN L111_JOBS Y ON Y.BACODE = A.BACODE "
                       "LEFT OUTER JOIN L333 G ON G.ORDCDE = A.ORDCDE AND G.MATCDE = A.MATCDE "
                       "WHERE A.ORDCDE = ? AND Y.ORDCNL <> 'Y' AND COALESCE(Y.ORCDA2, '') = '' AND ")
            + companyColumn
            + QStringLiteral(" = ? AND COALESCE(G.BAEDAT, '') = '' ORDER BY A.MATCDE, A.BACODE LIMIT 1 FOR UPDATE"),
        {order, DEVCDE_SA->text().trimmed()});
    if (ds.rowCount() == 0)
        return false;
    line.BaCode = ds.text(0, 0);
    line.OrdCde = ds.text(0, 1);
    line.MatCde = ds.text(0, 2);
    line.ChlsNo = ds.text(0, 3);
    line.YeaDat = ds.text(0, 4);
    line.PrdCde = ds.text(0, 5);
    line.MemNme = ds.text(0, 6);
    line.OrdAmt = ds.text(0, 7);
    // G.ORDCDE is part of the join condition, so it is null exactly when no L333 row was joined.
    line.HasState = !ds.isNull(0, 8);
    return true;
}

// The part of a grid row that is the same for all uploads. Company code and name come from the
// search fields, not from the line; WriteLine adds date, time and guide for completions and
// cancellations.
QVariantMap TfLE5340::RowOf(const Line &line) const
{
    return {{QStringLiteral("CHKBOX"), QStringLiteral("N")}, {QStringLiteral("CHLSNO"), line.ChlsNo},
            {QStringLiteral("MEMNME"), line.MemNme},        {QStringLiteral("YEADAT"), line.YeaDat},
            {QStringLiteral("PRDCDE"), line.PrdCde},        {QStringLiteral("BACODE"), line.BaCode},
            {QStringLiteral("MATCDE"), line.MatCde},        {QStringLiteral("ORDAMT"), line.OrdAmt},
            {QStringLiteral("ORDCDE"), line.OrdCde},        {QStringLiteral("DEVCDE"), DEVCDE_SA->text().trimmed()},
            {QStringLiteral("DEVNME"), DEVNME_SA->text()}};
}

void TfLE5340::UploadSheet(Upload kind)
{
    m_registered = 0;
    const QString company = DEVCDE_SA->text().trimmed(), guide = BAESAB_SA->text().trimmed();
    if (company.isEmpty()) {
        Say(QStringLiteral("업체코드를 입력하여 주세요"));
        DEVCDE_SA->setFocus();
        return;
    }
    Say(kind == Upload::Schedule ? QStringLiteral("엑셀열의 A열: 주문번호, B열:예정일로 정리해서 업로드 하여 주십시오. ")
                                 : QStringLiteral("업로드할 때 엑셀파일의 A열은 주문번호로 되어 있어야 합니다.  "));
    QString column;
    try {
        column = CompanyColumn(company);
        // Only a completion needs a guide, and one that belongs to the company. The other two
        // uploads go ahead with the guide field empty.
        if (kind == Upload::Completion) {
            if (guide.isEmpty()) {
                Say(QStringLiteral("가이드 코드를 입력하여 주세요"));
                BAESAB_SA->setFocus();
                return;
            }
            if (!ScanScreen::DriverOfCarrier(guide, company)) {
                Say(QStringLiteral("해당 가이드가  포함된 여행사가 맞지 않습니다."));
                return;
            }
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // Clears before the file is chosen, so the earlier list is gone even if the dialog is
    // cancelled.
    ScanGrid::Clear(grd);
    QList<QStringList> cells;
    if (!AskSheet(cells))
        return;
    try {
        // Taken once, so all lines of a run carry the same server date and time even if it passes
        // midnight. The format fixes the positions WriteLine cuts at: in "20240305 1430" the date
        // is the first eight characters and the time starts at index 9.
        m_now = fKDM->GetServerTime(QStringLiteral("YYYYMMDD HHMM"));
        const Net::DataSet ds =
            fKDM->db->Open(QStringLiteral("SELECT MODTEL FROM T101 WHERE BASCDE = ?"), {guide});
        // Blank without a guide or when T101 does not have the code; the history row then carries
        // no phone number.
        m_mobile = !guide.isEmpty() && ds.rowCount() ? ds.text(0, 0) : QString();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    Net::TRequest *db = fKDM->db;
    History->SetConnection(db);
    QList<QVariantMap> shown;
    // Shared by the failure exit and the normal end, and must run once on either, as it also takes
    // back the override cursor set below. It runs before the message so that the user already sees
    // the registered lines behind it.
    const auto finish = [&] {
        ScanGrid::Fill(grd, shown);
        QApplication::restoreOverrideCursor();
        Gauge2->setValue(0);
        NumCurCount->setText(QString::number(shown.size()));
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QStringList &row = cells[i];
        // A schedule row also needs a date in column B: "2024-03-05", "2024.03.05" and
        // "2024/03/05" are all tested as "20240305". A heading row therefore drops out here for
        // schedules; for the other kinds its text is looked up like an order number.
        const bool wanted =
            !row[0].isEmpty()
            && (kind != Upload::Schedule
                || IsValidDate(QString(row[1]).remove(QRegularExpression(QStringLiteral("[./-]"))).trimmed()));
        if (wanted) {
            bool ok = false, registered = false;
            QVariantMap gridRow;
            try {
                // One transaction per sheet row, so a failure cannot undo rows already committed.
                // If it does not start, ok stays false and the run stops. An order without an open
                // line is no failure: nothing is written or committed, and the loop goes on.
                TServerTransaction tx(db);
                if (tx.Started()) {
                    Line line;
                    ok = true;
                    if (LookUp(row[0], column, line)) {
                        registered = WriteLine(kind, line, row, gridRow);
                        ok = tx.Commit();
                    }
                }
            } catch (const std::exception &) {
                ok = false;
            }
            // The first failure ends the run, whether it was an exception, a refused start or a
            // failed commit. The sheet rows after it are not tried.
            if (!ok) {
                // Lines committed before stay, and so does their row.
                finish();
                Say(kSaveFailed);
                return;
            }
            if (registered) {
                // Shown only once committed.
                gridRow.insert(QStringLiteral("COLCNT"), shown.size() + 1);
                shown << gridRow;
                ++m_registered;
            }
        }
        // Counts skipped rows too: with three rows the gauge goes 33, 66, 100. An empty sheet
        // never enters the loop, so there is no division by zero.
        ScanForm::SetGauge(Gauge2, int((i + 1) * 100 / cells.size()));
    }
    finish();
    Say(m_registered > 0 ? QStringLiteral("완료 하였습니다. ") : QStringLiteral("등록된 자료가 없습니다. "));
}

// Writes one line's changes and fills its grid row. It must run inside the caller's transaction
// with the line LookUp has just locked; errors leave as exceptions and keep the caller from
// committing. The return value is true on every path, also when a schedule row changes nothing.
bool TfLE5340::WriteLine(Upload kind, const Line &line, const QStringList &cells, QVariantMap &row)
{
    Net::TRequest *db = fKDM->db;
    const QString date = m_now.left(8), time = m_now.mid(9, 4);
    const QString company = DEVCDE_SA->text().trimmed(), guide = BAESAB_SA->text().trimmed();
    row = RowOf(line);
    StatusHistory::Row event;
    event.OrdCde = line.OrdCde;
    event.MatCde = line.MatCde;
    event.BaCode = line.BaCode;
    event.JngTim = time;
    // The history row carries the company of the logged-in user, whereas SABUNN in L333 gets the
    // company from the search field.
    event.SabUnn = Session.CompanyCode;

    if (kind == Upload::Completion || kind == Upload::Cancellation) {
        const bool done = kind == Upload::Completion;
        row.insert(QStringLiteral("BAODAT"), date);
        row.insert(done ? QStringLiteral("BAEDAT") : QStringLiteral("ORCDAT"), date);
        row.insert(QStringLiteral("BAETIM"), time);
        row.insert(QStringLiteral("MODTEL"), m_mobile);
        row.insert(QStringLiteral("BAESAB"), guide);
        row.insert(QStringLiteral("BAENME"), BAENME_SA->text());
        // A line without a state row gets the same codes an update sets, so
        // one event never leaves two different states.
        if (done && line.HasState)
            db->Exec(QStringLiteral("UPDATE L333 SET BAECDE = '01', BAEDAT = ?, BAETIM = ?, BAESAB = ?, SABUNN = ? "
                                    "WHERE ORDCDE = ? AND MATCDE = ?"),
                     {date, time, guide, company, line.OrdCde, line.MatCde});
        else if (done)
            db->Exec(QStringLiteral("INSERT INTO L333 (BACODE, ORDCDE, MATCDE, BAEDAT, BAETIM, SABUNN, BAESAB, BAECDE) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, '01')"),
                     {line.BaCode, line.OrdCde, line.MatCde, date, time, company, guide});
        else if (line.HasState)
            db->Exec(QStringLiteral("UPDATE L333 SET MIICDE = '07', BAECDE = '02', NOOCDE = '03', MIIDAT = ? "
                                    "WHERE ORDCDE = ? AND MATCDE = ?"),
                     {date, line.OrdCde, line.MatCde});
        else
            db->Exec(QStringLiteral("INSERT INTO L333 (BACODE, ORDCDE, MATCDE, MIICDE, BAECDE, NOOCDE, MIIDAT) "
                                    "VALUES (?, ?, ?, '07', '02', '03', ?)"),
                     {line.BaCode, line.OrdCde, line.MatCde, date});
        event.JngNum = QString::fromLatin1(done ? StatusHistory::Event::DeliveryComplete
                                                : StatusHistory::Event::OrderCancelled);
        event.JngCde = done ? StatusHistory::Text::DeliveryComplete : StatusHistory::Text::OrderCancelled;
        event.JngDat = date;
        event.PostNm = DEVNME_SA->text();
        event.PostSa = guide;
        event.PostTe = m_mobile;
        // Repeats the NOOCDE and MIICDE values a cancellation writes to L333 above; the two places
        // have to change together.
        if (!done) {
            event.NooCde = QStringLiteral("03");
            event.MiiNum = QStringLiteral("07");
        }
        History->Append(event);
        // For a cancellation, ORDCNL = 'Y' is what keeps LookUp from finding the line again. The
        // L333 row alone would not, because a cancellation leaves BAEDAT blank. A completion is
        // shut out by its BAEDAT instead.
        if (done)
            StatusHistory::InsertElseUpdate(db, QStringLiteral("L111_JOBS"), {"BACODE", "STATRD"},
                                            {line.BaCode, QStringLiteral("2")}, {"BACODE"}, {line.BaCode}, {"STATRD"},
                                            {QStringLiteral("2")});
        else
            StatusHistory::InsertElseUpdate(
                db, QStringLiteral("L111_JOBS"), {"BACODE", "STATRD", "ORCDAT", "ORDCNL"},
                {line.BaCode, QStringLiteral("1"), date, QStringLiteral("Y")}, {"BACODE"}, {line.BaCode},
                {"STATRD", "ORCDAT", "ORDCNL"}, {QStringLiteral("1"), date, QStringLiteral("Y")});
        return true;
    }

    // The scheduled date: column B without its separators; the amount in C
    // only notes a change.
    const QString scheduled = QString(cells[1]).remove(QRegularExpression(QStringLiteral("[./-]"))).trimmed();
    QString note;
    // Compared as text without separators, so "2024/03/05" in the sheet equals a stored "20240305"
    // and counts as no change.
    if (scheduled != line.YeaDat) {
        note = QStringLiteral("예정일변경");
        if (line.HasState)
            db->Exec(QStringLiteral("UPDATE L333 SET DCHDAT = ? WHERE ORDCDE = ? AND MATCDE = ?"),
                     {scheduled, line.OrdCde, line.MatCde});
        else
            db->Exec(QStringLiteral("INSERT INTO L333 (ORDCDE, MATCDE, BACODE, DCHDAT) VALUES (?, ?, ?, ?)"),
                     {line.OrdCde, line.MatCde, line.BaCode, scheduled});
        event.JngNum = QString::fromLatin1(StatusHistory::Event::DeliveryStart);
        event.JngCde = QStringLiteral("출발예정");
        // The history row is dated with the new scheduled day, not with today; its time is still
        // the time of the upload.
        event.JngDat = scheduled;
        event.PostNm = Session.UserName;
        History->Append(event);
    }
    const QString amount = NewAmount(cells.value(2));
    // Both sides have the same mask, so "12000" in the sheet and a stored "12,000" or "12000" do
    // not differ merely by the comma. When date and amount both change, the note reads "예정일변경/상품금액
    // 수정".
    if (!amount.isEmpty() && amount != Amount(line.OrdAmt))
        note += note.isEmpty() ? QStringLiteral("상품금액 수정") : QStringLiteral("/상품금액 수정");
    // Neither date nor amount differs, so nothing is written. The line is still shown and counted
    // as registered.
    if (note.isEmpty())
        return true;
    // Reached for an amount change alone too; scheduled then equals the stored date and the value
    // stays as it was.
    db->Exec(QStringLiteral("UPDATE L222 SET YEADAT = ? WHERE BACODE = ?"), {scheduled, line.BaCode});
    if (note == QStringLiteral("예정일변경"))
        StatusHistory::InsertElseUpdate(db, QStringLiteral("L111_JOBS"), {"BACODE", "STATRD"},
                                        {line.BaCode, QStringLiteral("1")}, {"BACODE"}, {line.BaCode}, {"STATRD"},
                                        {QStringLiteral("1")});
    ConsultLine::Line cs;
    cs.BaCode = line.BaCode;
    cs.OrdCde = line.OrdCde;
    cs.SabUnn = Session.CompanyCode;
    cs.Sabun2 = Session.UserId;
    cs.KorNme = Session.UserName;
    cs.CssDat = m_now.left(8);
    // The consultation line wants the time with a colon, "14:30", while the history row above
    // takes "1430" from the same m_now.
    cs.CssTim = m_now.mid(9, 2) + QLatin1Char(':') + m_now.mid(11, 2);
    cs.CssCde = QString::fromLatin1(ConsultLine::ChangeNoteType);
    cs.CssGbn = QStringLiteral("2");
    cs.ResRmk = note;
    Notes->Append(cs);
    return true;
}

// ---- rows -------------------------------------------------------------------------

void TfLE5340::DeleteScan()
{
    // The grid counts its rows from 1, Remove from 0. Without a current row the last one goes:
    // with five records and no current row, index 4. Remove is given only the grid, so this takes
    // a row off the list and does not undo an upload.
    const int row = grd->CurrentDataRow() - 1;
    ScanGrid::Remove(grd, row >= 0 ? row : grd->RecordCount() - 1);
}

void TfLE5340::DeleteAll() { ScanGrid::Clear(grd); }

// Works on the checked rows of the grid, from a search or an upload alike. Rows of a cancellation
// upload have ORCDAT but no BAEDAT, so the first function answers false for them as it does for
// open lines.
void TfLE5340::ConfirmRows()
{
    // Lines completed already (by an upload too) are passed over by the
    // delivery step itself; the guide's code is the history row's POSTSA.
    DeliveryConfirm::CheckedRows(
        this, grd, Gauge2, *History, [](const DeliveryConfirm::Cell &cell) { return !cell("BAEDAT").isEmpty(); },
        [](const DeliveryConfirm::Cell &cell) {
            DeliveryStep::Scan scan = DeliveryConfirm::RowScan(cell);
            scan.DriverName = cell("BAESAB");
            scan.NotePrevious = false;
            scan.ActingCompany = Session.CompanyCode;
            return scan;
        });
}
