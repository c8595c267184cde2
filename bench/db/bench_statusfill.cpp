// Times the whole-delivery board itself on the benchmark lines, through a
// middleware: the search with the fill of its first page (3,000 rows x 91
// columns) for the largest seller, 31 days by registration date, against
// fetching the same page statement alone through the same middleware; then
// the next page against fetching that page alone. Target: at most 1.5x the
// fetch each. Beside them, the same count and first page with the board
// indexes ignored (a full scan of L222), so the screen's search is also seen
// as a ratio to the scan. bench/db/run.sh runs it (offscreen).
#include "bench/headless.h"
#include "bench/signin.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdnumedit.h"
#include "core/framework/qdpopedit.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/status/LI5135.h"
#include "screens/status/boardstatement.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QString kBoard = QStringLiteral("판매자전체배송상황조회");
const QString kFrom = QStringLiteral("20240301"), kTo = QStringLiteral("20240331");

double medianMs(int times, const std::function<void()> &work)
{
    std::vector<double> ms;
    for (int i = 0; i < times; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// The statement with the board indexes ignored: the server scans L222.
QString Scanning(QString sql)
{
    return sql.replace(QStringLiteral("FROM L222 A"),
                       QStringLiteral("FROM L222 A IGNORE INDEX (L222_CUS_BOARD, L222_PAN_BOARD, L222_DEV_BOARD, "
                                      "L222_MAK_BOARD, L222_SHP_BOARD, L222_DATE_BOARD)"));
}

StatusBoard::Statement Page(StatusBoard::Statement st, int offset)
{
    st.params << offset << TfLI5135::kPageSize;
    return st;
}

} // namespace

int main(int argc, char **argv)
{
    useOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    TfKDM kdm;
    kdm.SetHost(qEnvironmentVariable("TALVORIN_NET_HOST", QStringLiteral("127.0.0.1")),
                qEnvironmentVariableIntValue("TALVORIN_NET_PORT"));
    kdm.db->setPassword(qEnvironmentVariable("TALVORIN_NET_PASSWORD"));
    kdm.db->setPingInterval(0);
    try {
        kdm.db->Connect();
        signInAsSuperUser(*kdm.db);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "connect: %s\n", e.what());
        return 1;
    }
    Session.UserId = QStringLiteral("BENCH");
    Session.UserKind = QStringLiteral("관리자");

    const Net::DataSet largest = kdm.db->Open(QStringLiteral(
        "SELECT PANCDE FROM L222 WHERE BACODE LIKE 'B%' GROUP BY PANCDE ORDER BY COUNT(*) DESC LIMIT 1"));
    if (largest.rowCount() == 0) {
        std::fprintf(stderr, "no benchmark lines\n");
        return 1;
    }
    const QString seller = largest.text(0, 0);

    TfLI5135 board(nullptr);
    board.SetBoardKind(kBoard);
    board.resize(1400, 900);
    board.show();
    const auto search = [&] {
        board.ComboBox1->setCurrentText(QStringLiteral("등록일자"));
        board.FRMDAT_SA->SetText(kFrom);
        board.TOODAT_SA->SetText(kTo);
        board.DEVCDE_SA->setText(seller);
        board.DoFind();
    };
    search();
    const int lines = int(board.NumTotCount->Value());
    if (board.cxGrid2->model()->recordCount() != std::min(lines, TfLI5135::kPageSize)) {
        std::fprintf(stderr, "the search listed %d rows of %d lines\n", board.cxGrid2->model()->recordCount(), lines);
        return 1;
    }

    StatusBoard::Conditions c;
    c.companyColumn = StatusBoard::CompanyColumn(kBoard);
    c.company = seller;
    c.fromDate = kFrom;
    c.toDate = kTo;
    const StatusBoard::Statement count = StatusBoard::CountStatement(c);
    const StatusBoard::Statement page = StatusBoard::PageStatement(c);
    const auto fetch = [&](const StatusBoard::Statement &st) { (void)kdm.db->Open(st.sql, st.params); };

    // screen and fetch taken in turns, so a change of the machine's load
    // falls on both
    std::vector<double> searchRuns, firstFetchRuns, nextRuns, nextFetchRuns;
    const auto timed = [](const std::function<void()> &work) {
        QElapsedTimer t;
        t.start();
        work();
        return double(t.nsecsElapsed()) / 1e6;
    };
    for (int i = 0; i < 9; ++i) {
        searchRuns.push_back(timed(search));
        nextRuns.push_back(timed([&] { board.FillNextPage(); }));
        firstFetchRuns.push_back(timed([&] { fetch(Page(page, 0)); }));
        nextFetchRuns.push_back(timed([&] { fetch(Page(page, TfLI5135::kPageSize)); }));
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double searchMs = median(searchRuns), firstFetchMs = median(firstFetchRuns);
    const double nextPageMs = median(nextRuns), nextFetchMs = median(nextFetchRuns);
    const double scanMs = medianMs(3, [&] {
        fetch({Scanning(count.sql), count.params});
        fetch(Page({Scanning(page.sql), page.params}, 0));
    });

    const double firstRatio = searchMs / firstFetchMs, nextRatio = nextPageMs / nextFetchMs;
    std::printf("status board screen, largest seller %s: %d lines in 20240301..20240331 by registration date, "
                "pages of %d rows x %d columns, through the middleware\n",
                qPrintable(seller), lines, TfLI5135::kPageSize, board.cxGrid2->model()->columns());
    std::printf("%-34s %10s %10s %7s %7s\n", "", "screen", "fetch", "ratio", "target");
    std::printf("%-34s %7.1f ms %7.1f ms %6.2fx %7s\n", "search + fill of the first page", searchMs, firstFetchMs,
                firstRatio, firstRatio <= 1.5 ? "met" : "NOT met");
    std::printf("%-34s %7.1f ms %7.1f ms %6.2fx %7s\n", "next page + fill", nextPageMs, nextFetchMs, nextRatio,
                nextRatio <= 1.5 ? "met" : "NOT met");
    std::printf("%-34s %7.1f ms (the screen's search is %.1fx faster)\n", "count + first page, indexes ignored",
                scanMs, scanMs / searchMs);
    return 0;
}
