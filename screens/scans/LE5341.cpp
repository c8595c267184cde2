/*
 * Registers courier waybill numbers on order lines, from a sheet that pairs order numbers with
 * waybills. LoadSheet and Search share one select and fill the same grid, but the sheet load alone
 * adds the new number under DUNCDE. ConfirmRows then reads the grid back and, for checked rows,
 * writes the number to L222 and a dated row to M009. Search without a label or order number goes
 * by that M009 date, so it finds what earlier confirmations stored. The grid is the sole state
 * between loading and confirming: clearing it or removing rows drops pending work and leaves the
 * database alone.
 */
#include "screens/scans/LE5341.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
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
#include "core/util/text.h"
#include "platform/net/dataset.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "platform/sheet/application.h"
#include "screens/masters/mastersupport.h"
#include "screens/scans/scanform.h"
#include "screens/scans/scangrid.h"
#include "screens/scans/scanscreen.h"
#include "screens/scans/unmatchedlist.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

TALVORIN_REGISTER_SCREEN(TfLE5341);

namespace {

// The field names are also the keys of the row maps, so they have to match the aliases in
// kLineSelect. DUNCD2 is the waybill already stored on the line. DUNCDE is the new one, which the
// select does not return and LoadSheet puts in.
const ScanScreen::Column kColumns[] = {
    {"COLCNT", "행번", 40, true},       {"CHKBOX", "지정", 35, true},       {"INPDAT", "택배등록일", 80, true},
    {"BACODE", "라벨번호", 90, false},  {"ORDCDE", "주문번호", 160, true},  {"MATCDE", "매칭코드", 90, false},
    {"DUNCD2", "기송장번호", 100, true}, {"DUNCDE", "송장번호", 100, true}, {"DEVCDE", "배송사", 90, false},
    {"DEVNME", "배송사", 120, true},    {"BAEGBN", "배송방법", 60, true},   {"SHPCDE", " 쇼핑몰", 90, false},
    {"SHPNME", "쇼핑몰", 120, true},    {"MEMNME", "수취인명", 90, true},   {"OWNADD", "수취인주소", 280, true},
};

// Has to stay the same text that kLineSelect yields for BAEGBN '1', because ConfirmRows compares
// the grid cell with it and skips rows that differ.
const QString kParcel = QStringLiteral("택배");

// The lines with their stored waybill row, the row's carrier (the chained
// line's when the line was handed on) and the names; conditions follow.
const char kLineSelect[] =
    "SELECT 'N' AS CHKBOX, 0 AS COLCNT, COALESCE(W.INPDAT, '') AS INPDAT, A.BACODE, A.ORDCDE, A.MATCDE, "
    "A.DUNCDE AS DUNCD2, A.PANCDE, A.DEVCDE AS OWNDEV, "
    "IF(A.CHNCDE <> '', COALESCE(C.DEVCDE, ''), A.DEVCDE) AS DEVCDE, "
    "COALESCE((SELECT D.CMPNME FROM I101 D WHERE D.SABUNN <> '' AND "
    "D.SABUNN = IF(A.CHNCDE <> '', C.DEVCDE, A.DEVCDE) LIMIT 1), '') AS DEVNME, "
    "IF(A.BAEGBN = '1', '택배', '설치') AS BAEGBN, A.SHPCDE, "
    "COALESCE((SELECT S.CMPNME FROM I101 S WHERE S.SABUNN <> '' AND S.SABUNN = A.SHPCDE LIMIT 1), '') AS SHPNME, "
    "A.MEMNME, A.OWNADD, A.MODTEL FROM L222 A LEFT OUTER JOIN M009 W ON W.BACODE = A.BACODE "
    "LEFT OUTER JOIN L222 C ON A.CHNCDE <> '' AND C.ORDCDE = A.ORDCDE AND C.MATCDE = A.CHNCDE WHERE ";

// Turns one result row into a map keyed by column alias, with each value as text. An alias changed
// in the select therefore changes the key that the grid and the company test in LoadSheet look up.
QVariantMap RowOf(const Net::DataSet &ds, int r)
{
    QVariantMap row;
    for (int c = 0; c < ds.columnCount(); ++c)
        row.insert(ds.columns()[c].name, ds.text(r, c));
    return row;
}

} // namespace

// Builds the search bar and the grid and ties the buttons to the methods below. It runs no search;
// the field defaults follow on the first show.
TfLE5341::TfLE5341(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fLE5341"));
    setWindowTitle(QStringLiteral("택배송장등록 -[LE5341]"));
    SetTag(1);
    auto *page = new QVBoxLayout(this);
    CA = NewHiddenNavigator(this, NickBit(FindB));

    auto *bar = new QHBoxLayout;
    bar->addWidget(NamedLabel(this, "cxLabel1", QStringLiteral("A칼럼: 주문번호, B:칼럼 송장번호 입니다.")));
    bar->addStretch();
    finda = NamedButton(this, "finda", QStringLiteral("조회"));
    cxButton3 = NamedButton(this, "cxButton3", QStringLiteral("엑셀불러오기"));
    cxButton1 = NamedButton(this, "cxButton1", QStringLiteral("스캔등록확정"));
    cxButton2 = NamedButton(this, "cxButton2", QStringLiteral("스캔삭제"));
    cxButton4 = NamedButton(this, "cxButton4", QStringLiteral("전체삭제"));
    ScanForm::AddButtons(bar, {finda, cxButton3, cxButton1, cxButton2, cxButton4});
    page->addLayout(bar);

    SA = ScanForm::SearchArea(this, "SA", m_saAttr, CA, QStringLiteral("A102"));
    auto *sa = new QGridLayout(SA);
    FRMDAT_SA = ScanScreen::DateEdit(SA, "FRMDAT_SA", "FRMDAT");
    TOODAT_SA = ScanScreen::DateEdit(SA, "TOODAT_SA", "TOODAT");
    ORDCDE_SA = Named(new TqdEdit(SA), "ORDCDE_SA", QStringLiteral("주문번호"));
    BACODE_SA = Named(new TqdEdit(SA), "BACODE_SA", QStringLiteral("입고라벨(송장)번호"));
    DEVCDE_SA = Named(new TqdPopEdit(SA), "DEVCDE_SA", QStringLiteral("업체코드"));
    DEVNME_SA = Named(new TqdEdit(SA), "DEVNME_SA", {});
    TAKCDE_SA = Named(new TqdPopEdit(SA), "TAKCDE_SA", QStringLiteral("택배사코드"));
    TAKNME_SA = Named(new TqdEdit(SA), "TAKNME_SA", {});
    TqdPopEditAttr company = ScanScreen::CarrierLookup(DEVNME_SA, SA);
    // Starting lookup for the courier code: the I101 entries with BAEGBN '1', whatever the
    // company. NarrowCourierLookup replaces this query once a company code has been entered.
    TqdPopEditAttr courier = LookupAttr(
        QStringLiteral("TAKCDE"), QStringLiteral("택배사코드"),
        TLookupSql(QStringLiteral("select SABUNN[코드], CMPNME[코드명] from I101 WHERE BAEGBN = '1' ")),
        QStringLiteral("I101"), QStringLiteral("SABUNN"), TAKNME_SA, SA);
    // In the lines that follow, ok stands last in each condition so that an earlier failure does
    // not short-circuit the remaining set-up calls. One failure is enough to ask the application
    // to exit with code 1.
    bool ok = InitTextEdit(ORDCDE_SA, QStringLiteral("ORDCDE"), QStringLiteral("주문번호"));
    ok = InitTextEdit(BACODE_SA, QStringLiteral("BACODE"), QStringLiteral("입고라벨(송장)번호")) && ok;
    ok = DEVCDE_SA->Init(&company) && InitTextEdit(DEVNME_SA, QStringLiteral("DEVNME")) && ok;
    ok = TAKCDE_SA->Init(&courier) && InitTextEdit(TAKNME_SA, QStringLiteral("TAKNME")) && ok;
    if (!ok)
        qApp->exit(1);
    ORDCDE_SA->setMaxLength(40);
    BACODE_SA->setMaxLength(30);
    NumCurCount = NamedLabel(SA, "NumCurCount", QStringLiteral("0"));
    Gauge2 = ScanForm::Gauge(SA, "Gauge2");
    sa->addWidget(NamedLabel(SA, "FRMDAT_LB", QStringLiteral("등록일자")), 0, 0);
    sa->addWidget(FRMDAT_SA, 0, 1);
    sa->addWidget(NamedLabel(SA, "TILDE_LB", QStringLiteral("~")), 0, 2);
    sa->addWidget(TOODAT_SA, 0, 3);
    sa->addWidget(NamedLabel(SA, "ORDCDE_LB", QStringLiteral("주문번호")), 0, 4);
    sa->addWidget(ORDCDE_SA, 0, 5);
    sa->addWidget(NamedLabel(SA, "BACODE_LB", QStringLiteral("입고라벨(송장)번호")), 0, 6);
    sa->addWidget(BACODE_SA, 0, 7);
    sa->addWidget(NamedLabel(SA, "DEVCDE_LB", QStringLiteral("업체코드")), 1, 0);
    sa->addWidget(DEVCDE_SA, 1, 1);
    sa->addWidget(DEVNME_SA, 1, 2, 1, 2);
    sa->addWidget(NamedLabel(SA, "TAKCDE_LB", QStringLiteral("택배사코드")), 1, 4);
    sa->addWidget(TAKCDE_SA, 1, 5);
    sa->addWidget(TAKNME_SA, 1, 6, 1, 2);
    sa->addWidget(NamedLabel(SA, "NumCurCount_LB", QStringLiteral("조회된 레코드 :")), 2, 0);
    sa->addWidget(NumCurCount, 2, 1);
    sa->addWidget(Gauge2, 2, 2, 1, 6);
    page->addWidget(SA);

    DG = ScanForm::GridArea(this, "DG", m_dgAttr, CA, QStringLiteral("L222"));
    grd = ScanScreen::ListGrid(DG, kColumns, [](TqdGridColAttr &col) {
        col.Length = 60;
    });
    grd->SetRowSelect(true);
    page->addWidget(DG, 1);

    PopupMenu1 = ScanGrid::CheckMenu(this, grd);

    ScanForm::OnClick(this, finda, [this] { Search(); });
    ScanForm::OnClick(this, cxButton3, [this] { LoadSheet(); });
    ScanForm::OnClick(this, cxButton1, [this] { ConfirmRows(); });
    ScanForm::OnClick(this, cxButton2, [this] { DeleteScan(); });
    connect(cxButton4, &QPushButton::clicked, this, &TfLE5341::DeleteAll);
    // Without this filter eventFilter would not see the field gain focus, and the lookup would
    // keep its starting query.
    TAKCDE_SA->installEventFilter(this);
}

// Sets the defaults on the first show only, so a form that is hidden and shown again keeps what
// the user typed.
void TfLE5341::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{DEVCDE_SA, DEVNME_SA, TAKCDE_SA, TAKNME_SA, ORDCDE_SA,
                                                          BACODE_SA})
        e->clear();
    // Comes after the clearing loop, which would otherwise wipe values preset in the company
    // fields.
    ScanScreen::PresetSearch(FRMDAT_SA, TOODAT_SA, DEVCDE_SA, DEVNME_SA);
}

// Refreshes the courier lookup at the moment the field gets focus, so it follows the company code
// as it stands then. The event is still passed on to the base class.
bool TfLE5341::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TAKCDE_SA && event->type() == QEvent::FocusIn)
        NarrowCourierLookup();
    return TSuperForm::eventFilter(watched, event);
}

// The company's own couriers, once a company is named.
void TfLE5341::NarrowCourierLookup()
{
    const QString company = DEVCDE_SA->text().trimmed();
    if (company.isEmpty())
        return;
    if (TqdPopEditAttr *a = TAKCDE_SA->GetAttribute())
        a->Query = TLookupSql(QStringLiteral("select DEVCDE[택배사코드], DEVNME[택배사명] from L005 WHERE CUSCDE = "
                                             ":CUSCDE AND BAEGBN = '1' ORDER BY DEVNME "))
                       .Bind(QStringLiteral("CUSCDE"), company);
}

int TfLE5341::Say(const QString &text) { return ScanForm::Say(this, text); }

// Reads the sheet into a local list and fills the grid once at the end, so a read or query that
// fails midway shows no partial result. Nothing is written to the database here.
void TfLE5341::LoadSheet()
{
    const QString company = DEVCDE_SA->text().trimmed();
    // The company code decides which lines are taken. An empty one would match lines whose seller
    // or carrier column is blank.
    if (company.isEmpty()) {
        Say(QStringLiteral("업체코드를 입력하여 주세요"));
        DEVCDE_SA->setFocus();
        return;
    }
    // The old rows go before the file dialog opens, so cancelling the dialog leaves an empty grid.
    ScanGrid::Clear(grd);
    m_unmatched.clear();
    const QString folder =
        m_lastFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) : m_lastFolder;
    const QString path =
        OpenFileDialog(this, QStringLiteral("Open Excel File"), folder, QStringLiteral("excel|*.xls; *.xlsx"));
    if (path.isEmpty())
        return;
    // Kept for the next dialog even if reading this file fails.
    m_lastFolder = QFileInfo(path).absolutePath();
    QList<QVariantMap> rows;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        Sheet::Application app;
        app.openWorkbook(path);
        // Every used row, also below empty first rows.
        const int last = app.activeSheet().lastRow();
        // Rows count from 1, and a last row of 0 skips the loop and with it the division by last.
        // With 200 rows, row 51 sets the gauge to 50 * 100 / 200 = 25.
        for (int r = 1; r <= last; ++r) {
            const QString order = app.text(r, 1).trimmed(), waybill = app.text(r, 2).trimmed();
            ScanForm::SetGauge(Gauge2, (r - 1) * 100 / last);
            if (order.isEmpty())
                continue;
            const Net::DataSet lines = fKDM->db->Open(
                QString::fromUtf8(kLineSelect) + QStringLiteral("A.ORDCDE = ? ORDER BY A.MATCDE"), {order});
            // An order without lines goes to the list shown at the end, unless the cell is the
            // column heading itself. A first row reading "주문번호" is thus passed over silently.
            if (lines.rowCount() == 0) {
                if (order != QStringLiteral("주문번호"))
                    m_unmatched << order;
                continue;
            }
            // An order can have several lines, and each one that matches the company gets the same
            // waybill number. An order listed twice in the sheet adds its lines twice.
            for (int i = 0; i < lines.rowCount(); ++i) {
                QVariantMap row = RowOf(lines, i);
                // A line qualifies if the company is its seller, its own carrier or the carrier it
                // was handed on to. If the own carrier is K1 and the chained line's carrier is K2,
                // DEVCDE holds K2 and OWNDEV holds K1, so either company can load it. Lines of
                // other companies are skipped without entering the unmatched list.
                if (row.value(QStringLiteral("PANCDE")).toString() != company
                    && row.value(QStringLiteral("DEVCDE")).toString() != company
                    && row.value(QStringLiteral("OWNDEV")).toString() != company)
                    continue;
                // Replaces the select's 'N' with an empty mark. ConfirmRows takes rows marked "Y",
                // so a loaded row has to be checked first.
                row.insert(QStringLiteral("CHKBOX"), QString());
                // May be empty when column B is blank; the row is still shown, but ConfirmRows
                // passes over it.
                row.insert(QStringLiteral("DUNCDE"), waybill);
                rows << row;
            }
        }
        app.quit();
    } catch (const std::exception &e) {
        // Restored before the error is shown, so the message does not appear under the wait
        // cursor.
        QApplication::restoreOverrideCursor();
        Gauge2->setValue(0);
        ShowProgramError(this, e);
        return;
    }
    ScanGrid::Fill(grd, rows);
    QApplication::restoreOverrideCursor();
    Gauge2->setValue(0);
    if (!m_unmatched.isEmpty()) {
        TfLB5200W list(this, m_unmatched);
        list.ShowModal();
    }
    Say(QStringLiteral("완료 하였습니다. "));
}

// Saves row by row, one transaction each, and stops at the first failure. Rows saved before that
// stay committed, and the grid keeps its rows so the run can be repeated.
void TfLE5341::ConfirmRows()
{
    QString today;
    try {
        // Read once before the loop, so the rows of one run share the server's date and not the
        // workstation's.
        today = fKDM->GetServerTime(QStringLiteral("YYYYMMDD"));
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    Gauge2->setValue(0);
    Net::TRequest *db = fKDM->db;
    const QString company = DEVCDE_SA->text().trimmed();
    const int total = grd->RecordCount();
    for (int row = 0; row < total; ++row) {
        const auto cell = [this, row](const char *field) { return ScanGrid::Text(grd, row, QString::fromLatin1(field)); };
        // Three conditions must hold: the row is checked, it has a new waybill and it is a parcel
        // delivery. Rows from Search carry no DUNCDE value from the select, and installation lines
        // show "설치" and drop out here.
        if (cell("CHKBOX") != QLatin1String("Y") || cell("DUNCDE").isEmpty() || cell("BAEGBN") != kParcel)
            continue;
        bool ok = false;
        try {
            // Both statements belong to one transaction, so a line cannot get its waybill without
            // the M009 row that Search finds by date. If the transaction does not start, ok stays
            // false and the run stops.
            TServerTransaction tx(db);
            if (tx.Started()) {
                db->Exec(QStringLiteral("UPDATE L222 SET DUNCDE = ? WHERE ORDCDE = ? AND MATCDE = ?"),
                         {cell("DUNCDE"), cell("ORDCDE"), cell("MATCDE")});
                // REPLACE removes a stored row with the same unique key before inserting, so
                // confirming again overwrites it instead of failing as a duplicate. CUSCDE records
                // the company that Search later matches as W.CUSCDE.
                db->Exec(QStringLiteral("REPLACE INTO M009 (BACODE, DUNCDE, ORDCDE, INPDAT, CUSCDE) "
                                        "VALUES (?, ?, ?, ?, ?)"),
                         {cell("BACODE"), cell("DUNCDE"), cell("ORDCDE"), today, company});
                // The length is tested before Commit, so a server date that is not eight
                // characters long leaves the block uncommitted and counts as a failure.
                ok = today.size() == 8 && tx.Commit();
            }
        } catch (const std::exception &) {
            ok = false;
        }
        if (!ok) {
            Say(QStringLiteral("데이타가 저장이 안되었습니다"));
            Gauge2->setValue(0);
            return;
        }
        ScanForm::SetGauge(Gauge2, row * 100 / total);
    }
    // Empties the whole grid after a full run, including the rows that were skipped.
    ScanGrid::Clear(grd);
    Say(QStringLiteral("완료 되었습니다..\r"));
    Gauge2->setValue(0);
}

void TfLE5341::DeleteScan()
{
    // CurrentDataRow counts from 1 and the grid helper from 0: row 3 becomes index 2. With no
    // current row, 0 becomes -1 and the last row is removed instead, index 4 of five.
    const int row = grd->CurrentDataRow() - 1;
    ScanGrid::Remove(grd, row >= 0 ? row : grd->RecordCount() - 1);
}

void TfLE5341::DeleteAll() { ScanGrid::Clear(grd); }

// Picks one kind of search by priority: label, then order number, then the date range. The company
// condition is added to whichever applies.
void TfLE5341::Search()
{
    // Required even when a label or order number is given, although the dates are then not part of
    // the query.
    if (FRMDAT_SA->Text().trimmed().isEmpty()) {
        Say(QStringLiteral("조회일자를 입력하여 주세요"));
        FRMDAT_SA->setFocus();
        return;
    }
    NumCurCount->setText(QStringLiteral("0"));
    QStringList common;
    QVariantList commonParams;
    const QString company = DEVCDE_SA->text().trimmed();
    // This test differs from the one in LoadSheet, which compares the seller and carrier columns.
    // The brackets keep the OR together when further conditions are joined with AND.
    if (!company.isEmpty()) {
        // The company's own lines, and the waybills it registered.
        common << QStringLiteral("(A.CUSCDE = ? OR W.CUSCDE = ?)");
        commonParams << company << company;
    }
    QList<QPair<QString, QVariantList>> tries;
    const QString label = BACODE_SA->text().trimmed(), order = ORDCDE_SA->text().trimmed();
    // Two attempts, run in this order until one returns rows.
    if (!label.isEmpty()) {
        tries << qMakePair(QStringLiteral("A.BACODE = ?"), QVariantList{label});
        tries << qMakePair(QStringLiteral("A.DUNCDE = ?"), QVariantList{label});
    } else if (!order.isEmpty()) {
        tries << qMakePair(QStringLiteral("A.ORDCDE = ?"), QVariantList{order});
    } else {
        // Testing W.INPDAT also drops lines without an M009 row, since their date is NULL after
        // the outer join. This branch therefore lists registered waybills only.
        QString where = QStringLiteral("W.INPDAT BETWEEN ? AND ?");
        QVariantList params{FRMDAT_SA->Text(), RPadHigh(TOODAT_SA->Text(), 8)};
        // The courier narrows the date search alone; it is ignored when a label or order number is
        // given.
        if (!TAKCDE_SA->text().trimmed().isEmpty()) {
            where += QStringLiteral(" AND A.CHNSAB = ?");
            params << TAKCDE_SA->text().trimmed();
        }
        tries << qMakePair(where, params);
    }
    Net::DataSet found;
    try {
        for (const auto &[condition, params] : tries) {
            // The company condition comes first in the text, so its parameters must come first
            // too. Company K1 with label 77 gives the values K1, K1, 77 for the three
            // placeholders.
            QStringList conditions = common;
            conditions << condition;
            found = fKDM->db->Open(QString::fromUtf8(kLineSelect) + conditions.join(QStringLiteral(" AND "))
                                       + QStringLiteral(" ORDER BY A.MEMNME"),
                                   commonParams + params);
            // A label that finds nothing is tried as a courier waybill number.
            if (found.rowCount() > 0)
                break;
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    QList<QVariantMap> rows;
    for (int r = 0; r < found.rowCount(); ++r)
        rows << RowOf(found, r);
    // Reached only after the queries succeed, so a failed search leaves the previous rows in the
    // grid.
    ScanGrid::Clear(grd);
    ScanGrid::Fill(grd, rows);
    NumCurCount->setText(QString::number(rows.size()));
    if (rows.isEmpty())
        grd->setFocus();
}
