// The stock history screen: the search area, the two read-only views, the
// checks before a search, the daily and the detail search and the export.
#include "screens/afterservice/AS3033.h"

#include "core/data/kdm.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "core/util/dates.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/net/neterror.h"
#include "platform/net/request.h"
#include "screens/afterservice/asgridexport.h"
#include "screens/afterservice/assearcharea.h"
#include "screens/afterservice/asticket.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QDate>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

// Shows the stock movements of one item, either one by one or summed by day. The tab in front
// decides which search DoFind runs and which grid DoNick1 exports. Both searches pass through
// Checked, which fills the Query and may correct the end date, then load their data, start from
// the stock carried over from the day before the period, and hand a Result to Show. The radio
// buttons are read only in Show, so changing them takes effect with the next search.
TALVORIN_REGISTER_SCREEN(TfAS3033);

using namespace AsStockHistory;

namespace {

struct ColumnSpec {
    const char *name;
    const char *caption;
    int width;
};
const ColumnSpec kDaily[] = {
    {"COLCNT", "행번", 40},       {"SUBDAT", "재고일자", 90},  {"PRVQTY", "전일이월", 110},
    {"WIPQTY", "입고수량", 110},  {"OUTQTY", "출고수량", 110}, {"ASOQTY", "AS출고수량", 110},
    {"MOVQTY", "이동수량", 110},  {"STKQTY", "당일재고", 110},
};
// The fields shared with the daily list carry the same names plus a final 1; Show relies on this
// to fill both grids with one routine.
const ColumnSpec kDetail[] = {
    {"COLCNT1", "행번", 40},      {"SUBDAT1", "재고일자", 90},   {"SUBSER1", "일련번호", 70},
    {"WRKGBN1", "작업구분", 70},  {"FEEGBN1", "무/유상", 70},    {"OUTNME1", "출고대리점", 90},
    {"WIPNME1", "입고대리점", 90}, {"PRVQTY1", "전일이월", 90},   {"WIPQTY1", "입고수량", 90},
    {"OUTQTY1", "출고수량", 90},  {"ASOQTY1", "AS출고수량", 90}, {"MOVQTY1", "이동수량", 90},
    {"STKQTY1", "당일재고", 90},
};

QString kindName(Kind k)
{
    switch (k) {
    case Kind::Receipt: return QStringLiteral("입고");
    case Kind::Issue: return QStringLiteral("출고");
    case Kind::Exchange: return QStringLiteral("AS출고");
    case Kind::Move: return QStringLiteral("재고이동");
    }
    // Reached only by a value outside the four kinds, which then shows as an empty cell.
    return {};
}

} // namespace

TfAS3033::TfAS3033(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fAS3033"));
    setWindowTitle(QStringLiteral("재고 History-[AS3033]"));
    SetTag(1);
    resize(1000, 650);
    auto *page = new QVBoxLayout(this);
    CA = AsListNavigator(this, page, NickBit(FindB) | NickBit(Nick1B), QStringLiteral("엑셀저장"));
    BuildSearchArea();
    page->addWidget(SA);

    PC = Named(new QTabWidget(this), "PC", {});
    // The detail view must stay the first tab: DoFind and DoNick1 take index 0 to mean detail.
    grd1TV = BuildView(PC, true);
    grdTV = BuildView(PC, false);
    PC->addTab(grd1TV, QStringLiteral(" 상세보기 "));
    PC->addTab(grdTV, QStringLiteral(" 일자별 집계 "));
    page->addWidget(PC, 1);
}

void TfAS3033::BuildSearchArea()
{
    SA = Named(new TqdPanel(this), "SA", {});
    auto *row = new QHBoxLayout(SA);
    SetAreaAttr(m_saAttr, amSA, 0, CA, QStringLiteral("AS30"));
    TAsSearchRow search(SA, row);
    search.Require(SA->Init(&m_saAttr));

    search.Label(QStringLiteral("재고일자"));
    FRMDAT_SA = search.DateEdit("FRMDAT_SA", "FRMDAT", QStringLiteral("재고일자"), QStringLiteral("출고일자"));
    search.Label(QStringLiteral("~"));
    TOODAT_SA = search.DateEdit("TOODAT_SA", "TOODAT", QStringLiteral("재고일자"), QStringLiteral("출고일자"));

    search.Label(QStringLiteral("품목코드"));
    PRDCDE_SA = Named(new TqdPopEdit(SA), "PRDCDE_SA", QStringLiteral("품목코드"));
    PRDCDE_SA->setFixedWidth(100);
    PRDNME_SA = Named(new TqdEdit(SA), "PRDNME_SA", QStringLiteral("품목명"));
    PRDNME_SA->setFixedWidth(160);
    PRDNME_SA->setReadOnly(true);
    // The customer code is bound while the screen is built. PRDNME_SA is created before this
    // because the lookup is given it as the field for the name.
    TqdPopEditAttr item = LookupAttr(
        QStringLiteral("PRDCDE"), QStringLiteral("품목코드"),
        TLookupSql(QStringLiteral("select PRDCDE[품목], PRDNME[품목명] from TALVR_AS_DB.AS01 "
                                  "where CUSCDE = :CUSCDE and NO_USE <> 'Y'"))
            .Bind(QStringLiteral("CUSCDE"), AsTicket::BaseCustomerCode()),
        QStringLiteral("TALVR_AS_DB.AS01"), QStringLiteral("PRDCDE"), PRDNME_SA, SA);
    item.TrackChange = false;
    item.Length = 16;
    // If the first Init fails, && skips the second; Require gets a single result for the pair.
    search.Require(PRDCDE_SA->Init(&item) && InitTextEdit(PRDNME_SA, QStringLiteral("PRDNME")));
    row->addWidget(PRDCDE_SA);
    row->addWidget(PRDNME_SA);

    search.Label(QStringLiteral("유무상구분"));
    RB_MU = Named(new QRadioButton(QStringLiteral("무상"), SA), "RB_MU", QStringLiteral("무상"));
    RB_YU = Named(new QRadioButton(QStringLiteral("유상"), SA), "RB_YU", QStringLiteral("유상"));
    RB_ALL = Named(new QRadioButton(QStringLiteral("무상|유상"), SA), "RB_ALL", QStringLiteral("무상|유상"));
    RB_MU->setChecked(true);
    for (QRadioButton *b : {RB_MU, RB_YU, RB_ALL})
        row->addWidget(b);
    row->addStretch(1);
    // Checked once after all the fields are set up; exit(1) only asks the event loop to stop, so
    // construction still goes on to the end.
    if (!search.Ok())
        qApp->exit(1);
}

// detail selects both the object name and the column set; apart from these the two views are set
// up alike.
Grid::View *TfAS3033::BuildView(QWidget *parent, bool detail)
{
    auto *view = Named(new Grid::View(parent), detail ? "grd1TV" : "grdTV", {});
    view->setMultiSelect(true);
    const auto add = [view](const ColumnSpec &c) {
        view->addColumn({.name = QString::fromLatin1(c.name),
                         .caption = QString::fromUtf8(c.caption),
                         .width = c.width,
                         .headerAlignment = Qt::AlignCenter,
                         .cellAlignment = Qt::AlignCenter});
    };
    if (detail)
        for (const ColumnSpec &c : kDetail)
            add(c);
    else
        for (const ColumnSpec &c : kDaily)
            add(c);
    return view;
}

int TfAS3033::Say(const QString &text) { return ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

void TfAS3033::showEvent(QShowEvent *e)
{
    TSuperForm::showEvent(e);
    // A show that comes from the window system, such as a restore, must not clear the user's
    // search.
    if (!e->spontaneous())
        InitForm();
}

void TfAS3033::InitForm()
{
    SA->ClearValues();
    // The period runs from the first of the month to today by the server's clock: 202403 plus 01
    // gives 20240301. The dates are set after ClearValues so that they remain in the fields.
    FRMDAT_SA->SetText(fKDM->GetServerTime(QStringLiteral("YYYYMM")) + QStringLiteral("01"));
    TOODAT_SA->SetText(fKDM->GetServerTime(QStringLiteral("YYYYMMDD")));
    PC->setCurrentIndex(0);
}

Half TfAS3033::ShownHalf() const
{
    // Free stock is the fallback when neither of the other buttons is checked.
    return RB_ALL->isChecked() ? Half::Both : RB_YU->isChecked() ? Half::Paid : Half::Free;
}

// ---- search ------------------------------------------------------------------

void TfAS3033::DoFind()
{
    if (PC->currentIndex() == 0)
        SearchDetail();
    else
        SearchDaily();
}

// Returns false after telling the user and focusing the field at fault; q is complete only when it
// returns true.
bool TfAS3033::Checked(Query &q)
{
    q.customer = AsTicket::BaseCustomerCode();
    q.item = PRDCDE_SA->text().trimmed();
    if (q.item.isEmpty()) {
        Say(QStringLiteral("품목코드를 입력하여 주세요..."));
        PRDCDE_SA->setFocus();
        return false;
    }
    q.start = StartDate(*fKDM->db, q.customer);
    q.from = FRMDAT_SA->Text().trimmed();
    // Dates written as yyyyMMdd sort as text in calendar order, so plain string comparison works:
    // with a start of 20230101, 20221231 is refused. An empty start date sets no limit.
    if (!q.start.isEmpty() && q.from < q.start) {
        Say(QStringLiteral("재고관리 시작일자(") + q.start + QStringLiteral(") 이전의 조회는 불가 합니다."));
        FRMDAT_SA->setFocus();
        return false;
    }
    // A reversed period is not refused; the end is moved up to the start. From 20240310 to
    // 20240301 becomes the single day 20240310, and the field shows the change before q.to is
    // read.
    if (q.from > TOODAT_SA->Text().trimmed())
        TOODAT_SA->SetText(q.from);
    q.to = TOODAT_SA->Text().trimmed();
    return true;
}

// A statement that failed: the error's kind and text; neither grid keeps a
// result that would read as the answer to this search.
void TfAS3033::Failed(const std::exception &e)
{
    // Both grids are emptied, so DoNick1 also refuses to export until a search succeeds again.
    grdTV->model()->clear();
    grd1TV->model()->clear();
    // The cast tells by the object's actual type, so a class derived from NetError is reported as
    // NetError too.
    const char *kind = dynamic_cast<const Net::NetError *>(&e) ? "NetError" : "Exception";
    Say(QStringLiteral("오류발생:") + QString::fromLatin1(kind) + QLatin1Char(':') + QString::fromUtf8(e.what()));
}

void TfAS3033::SearchDaily()
{
    Query q;
    if (!Checked(q))
        return;
    Net::TRequest &db = *fKDM->db;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QList<QPair<QString, QString>> days;
    try {
        // Rejects text that is no calendar date, such as 20240230, before it reaches a query. The
        // throw lands in the catch just below, which leaves both grids as they were.
        if (!QDate::fromString(q.from, QStringLiteral("yyyyMMdd")).isValid())
            throw std::runtime_error("'" + q.from.toStdString() + "' is not a valid date");
        days = CalendarDays(db, q);
    } catch (const std::exception &e) {
        QGuiApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return;
    }
    Result res;
    // From here on a failure goes to Failed, which clears the grids, unlike one in the block
    // above.
    try {
        // The opening stock is that of the day before the period: for a start of 20240301, the
        // stock of 20240229.
        const Pair carry = CarryOver(db, q, AddDays(q.from, -1));
        QHash<QString, Pair> sums[4];
        // The kind's number less one is the array index, so the four kinds must be numbered 1 to
        // 4, and Daily gets the sums in that order.
        for (Kind k : {Kind::Receipt, Kind::Issue, Kind::Exchange, Kind::Move})
            sums[int(k) - 1] = DailySums(db, q, k);
        res = Daily(days, carry, sums);
    } catch (const std::exception &e) {
        QGuiApplication::restoreOverrideCursor();
        Failed(e);
        return;
    }
    // The wait cursor stays until the grid is filled, and the restore here balances the one set
    // before the queries.
    Show(grdTV, res, false);
    QGuiApplication::restoreOverrideCursor();
}

void TfAS3033::SearchDetail()
{
    Query q;
    if (!Checked(q))
        return;
    Net::TRequest &db = *fKDM->db;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Declared outside the try because the second block consumes it.
    std::vector<Row> movements;
    try {
        if (!QDate::fromString(q.from, QStringLiteral("yyyyMMdd")).isValid())
            throw std::runtime_error("'" + q.from.toStdString() + "' is not a valid date");
        movements = Movements(db, q);
    } catch (const std::exception &e) {
        QGuiApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return;
    }
    Result res;
    try {
        // The rows are moved, not copied, into Detail; movements must not be read after this.
        res = Detail(std::move(movements), CarryOver(db, q, AddDays(q.from, -1)));
    } catch (const std::exception &e) {
        QGuiApplication::restoreOverrideCursor();
        Failed(e);
        return;
    }
    Show(grd1TV, res, true);
    QGuiApplication::restoreOverrideCursor();
}

// Writes the rows and the totals row into a view, in one update.
void TfAS3033::Show(Grid::View *view, const Result &res, bool detail)
{
    Grid::Model *m = view->model();
    const Half half = ShownHalf();
    // Turns "PRVQTY" into "PRVQTY1" for the detail grid and leaves it alone for the daily one.
    // Columns that exist only in the detail grid are looked up only when detail is set.
    const QString suffix = detail ? QStringLiteral("1") : QString();
    auto col = [&](const char *name) { return m->ColIndexByName(QString::fromLatin1(name) + suffix); };
    const int cNo = col("COLCNT"), cDate = col("SUBDAT"), cPrev = col("PRVQTY"), cIn = col("WIPQTY"),
              cOut = col("OUTQTY"), cAs = col("ASOQTY"), cMove = col("MOVQTY"), cStock = col("STKQTY");
    m->beginUpdate();
    m->clear();
    const int n = int(res.rows.size());
    // One record more than the rows, for the totals: three rows give records 0 to 2 and the totals
    // at 3. Even a search without rows leaves one record.
    m->setRecordCount(n + 1);
    // Shared by ordinary rows and the totals, so both show the same half in the same format.
    auto figures = [&](int r, const Row &row) {
        m->setText(r, cPrev, CellText(row.prev, half));
        m->setText(r, cIn, CellText(row.in, half));
        m->setText(r, cOut, CellText(row.out, half));
        m->setText(r, cAs, CellText(row.exchange, half));
        m->setText(r, cMove, CellText(row.move, half));
        m->setText(r, cStock, CellText(row.stock, half));
    };
    for (int r = 0; r < n; ++r) {
        const Row &row = res.rows[size_t(r)];
        m->setText(r, cNo, QString::number(r + 1));
        m->setText(r, cDate, row.label);
        figures(r, row);
        if (detail) {
            m->setText(r, col("SUBSER"), row.serial);
            m->setText(r, col("WRKGBN"), kindName(row.kind));
            // Only a fee of exactly "0" counts as free; any other value, an empty one included, is
            // shown as paid.
            m->setText(r, col("FEEGBN"), row.fee == QLatin1String("0") ? QStringLiteral("무상") : QStringLiteral("유상"));
            m->setText(r, col("OUTNME"), row.issuing);
            m->setText(r, col("WIPNME"), row.receiving);
        }
    }
    // The totals continue the numbering, so after three rows they carry the number 4.
    m->setText(n, cNo, QString::number(n + 1));
    m->setText(n, cDate, res.totals.label);
    figures(n, res.totals);
    m->endUpdate();
}

// ---- export ----------------------------------------------------------------------

void TfAS3033::DoNick1()
{
    const Grid::View *view = PC->currentIndex() == 0 ? grd1TV : grdTV;
    // As a finished search leaves at least the totals record, a count of zero means that this tab
    // has not been searched or that its last result was cleared.
    if (view->model()->recordCount() == 0) {
        Say(QStringLiteral("생성할 데이터가 없습니다. 조회를 먼저 하세요"));
        return;
    }
    const QString path = AsGridExport::AskPath(this);
    if (path.isEmpty())
        return;
    if (AsGridExport::Write(view, path))
        Say(QStringLiteral("엑셀파일 저장 완료 되었습니다. "));
    else
        Say(QStringLiteral("저장중 에러가 발생하였습니다. "));
}
