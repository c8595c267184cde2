// Times the intangible-goods board on the benchmark lines, through a
// middleware. First its search with the fill of the first page of 3,000
// rows for the largest travel agency among the generated sellers (a share
// of them made kind "A" by generate.sh's BENCH_TRAVEL_SHARE), 61 days by
// registration date, against fetching the same page statement alone
// (target: at most 1.5x). Then the completion of 1,000 checked orders by
// the board's button against the same statements run for the same orders
// from a plain loop without the grid (target: at most 1.3x); the orders
// are made anew before each run. Screen and peer are taken in turns.
// bench/db/run.sh runs it (offscreen).
#include "bench/headless.h"
#include "bench/signin.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdnumedit.h"
#include "core/framework/qdpopedit.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/status/LI5235.h"
#include "screens/status/intangibleactions.h"
#include "screens/status/intangiblestatement.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// March and April together, 31 + 30 = 61 days, with both ends included.
const QString kFrom = QStringLiteral("20240301"), kTo = QStringLiteral("20240430");
// The completion's own orders: 1,000 open lines of one agency on one day.
const QString kAgency = QStringLiteral("BTRAVEL"), kDay = QStringLiteral("20231201");
// Must stay within one page of the board, because the run requires the grid to list all of these
// orders at once.
constexpr int kOrders = 1000;

// Wall-clock time of one call in milliseconds. An exception thrown by the work passes through, so
// a failed run yields no figure.
double timed(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e6;
}

// Takes a copy, so sorting leaves the caller's order alone. With 9 runs it returns v[4], with 3
// runs v[1]; the vector must not be empty.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Puts the orders back to their open state. Completing them changes that state, so the button and
// the loop each need a fresh set to do equal work.
void makeOrders(Net::TRequest &db)
{
    // The prefix BT marks this benchmark's own orders, so deleting by it spares the generated
    // lines, whose codes begin with B0.
    for (const char *table : {"L117", "L114", "L111_JOBS", "L333", "L222"})
        db.Exec(QStringLiteral("DELETE FROM %1 WHERE BACODE LIKE 'BT%'").arg(QLatin1String(table)));
    // The recursive series counts from 1 to kOrders and names the orders BT000001 to BT001000. The
    // placeholders take the day, the agency and the day again, the last becoming "20231201 10:00".
    db.Exec(QStringLiteral(
                "INSERT INTO L222 (BACODE, ORDCDE, MATCDE, ADDDAT, ADMCHH, ADMSER, PANCDE, DEVCDE, ORDAMT, MEMNME, "
                "MODTEL, ENTTME) SELECT CONCAT('BT', LPAD(seq, 6, '0')), CONCAT('BTO', seq), CONCAT('BTM', seq), ?, 1, "
                "seq, ?, '', 10000, '벤치고객', '01012345678', CONCAT(?, ' 10:00') FROM (WITH RECURSIVE S (seq) AS "
                "(SELECT 1 UNION ALL SELECT seq + 1 FROM S WHERE seq < %1) SELECT seq FROM S) G")
                .arg(kOrders),
            {kDay, kAgency, kDay});
    // Gives every order one job row with STATRD -1. The check after the button run expects 2 in
    // the same column.
    db.Exec(QStringLiteral("INSERT INTO L111_JOBS (BACODE, STATRD) SELECT BACODE, '-1' FROM L222 WHERE BACODE LIKE 'BT%'"));
}

} // namespace

int run();

int main(int argc, char **argv)
{
    useOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    // Catches what run does not handle itself, such as a failing statement. With the work in a
    // function of its own, the board and the connection are destroyed before QApplication.
    try {
        return run();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "benchmark failed: %s\n", e.what());
        return 1;
    }
}

int run()
{
    QTemporaryDir dialogs;
    qputenv("TALVORIN_DIALOG_ANSWERS", dialogs.filePath(QStringLiteral("answers")).toUtf8());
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
    // Filled before the board is created; the plain loop later closes orders under the same user
    // id and name.
    Session.UserId = QStringLiteral("BENCH");
    Session.UserName = QStringLiteral("벤치");
    Session.UserKind = QStringLiteral("관리자");

    // Only kind A sellers with generated lines qualify, and the one with the most lines wins. The
    // B0 prefix keeps leftover BT orders of an earlier run out of the count.
    const Net::DataSet largest = kdm.db->Open(QStringLiteral(
        "SELECT A.PANCDE, COUNT(*) FROM L222 A JOIN I101 H ON H.SABUNN = A.PANCDE AND H.GUUBUN = 'A' "
        "WHERE A.BACODE LIKE 'B0%' GROUP BY A.PANCDE ORDER BY COUNT(*) DESC LIMIT 1"));
    if (largest.rowCount() == 0) {
        std::fprintf(stderr, "no travel agency among the benchmark sellers (BENCH_TRAVEL_SHARE)\n");
        return 1;
    }
    const QString agency = largest.text(0, 0);
    // Deleting first avoids a second row for the agency if an earlier run stopped before its
    // clean-up. The new row has kind A, like the agencies selected above.
    kdm.db->Exec(QStringLiteral("DELETE FROM I101 WHERE SABUNN = ?"), {kAgency});
    kdm.db->Exec(QStringLiteral("INSERT INTO I101 (SAUPNM, CMPNME, GUUBUN, SUNGIN, SABUNN) VALUES ('BENCHT', '벤치여행', "
                                "'A', 'Y', ?)"),
                 {kAgency});

    TfLI5235 board(nullptr);
    board.resize(1400, 900);
    board.show();
    // Used for the page measurement and for listing the orders to complete, so both go through the
    // board's own fields and DoFind.
    const auto search = [&](const QString &from, const QString &to, const QString &consignor) {
        board.FRMDAT_SA->SetText(from);
        board.TOODAT_SA->SetText(to);
        board.PANCDE_SA->setText(consignor);
        board.DoFind();
    };
    // This first search is not timed. It supplies the line count and checks the fill before any
    // measurement.
    search(kFrom, kTo, agency);
    const int lines = int(board.NumTotCount->Value());
    // The grid holds one page at most: with a page size of 3,000, 5,200 lines must show 3,000 rows
    // and 1,800 lines must show 1,800.
    if (board.cxGrid2->model()->recordCount() != std::min(lines, TfLI5235::kPageSize)) {
        std::fprintf(stderr, "the search listed %d rows of %d lines\n", board.cxGrid2->model()->recordCount(), lines);
        return 1;
    }
    IntangibleBoard::Conditions c;
    c.fromDate = kFrom;
    c.toDate = kTo;
    c.consignor = agency;
    const QString today = kdm.GetServerTime(QStringLiteral("YYYYMMDD"));
    StatusBoard::Statement page = IntangibleBoard::PageStatement(c, today);
    // The last two parameters are the start row and the number of rows, so the peer fetches the
    // same first page as the board.
    page.params << 0 << TfLI5235::kPageSize;

    std::vector<double> searchRuns, fetchRuns;
    for (int i = 0; i < 9; ++i) {
        searchRuns.push_back(timed([&] { search(kFrom, kTo, agency); }));
        fetchRuns.push_back(timed([&] { (void)kdm.db->Open(page.sql, page.params); }));
    }

    // the completion: the board's button against the plain loop
    IntangibleBoard::Closer who{QString(), Session.UserId, Session.UserName, {}, {}};
    std::vector<double> buttonRuns, loopRuns;
    for (int i = 0; i < 3; ++i) {
        // New orders and a new search come before each button run, both off the clock.
        makeOrders(*kdm.db);
        search(kDay, kDay, kAgency);
        // With fewer orders in the grid the button would do less work than the loop, and the ratio
        // would mean nothing.
        if (board.cxGrid2->model()->recordCount() != kOrders) {
            std::fprintf(stderr, "the board listed %d of the %d orders\n", board.cxGrid2->model()->recordCount(), kOrders);
            return 1;
        }
        // Ticks the listed rows beforehand, so the measured time starts with the click.
        board.CheckFiltered(true);
        QFile answers(dialogs.filePath(QStringLiteral("answers")));
        answers.open(QIODevice::WriteOnly);
        // The answer file is rewritten in each round and closed before the click, so the button's
        // question finds its Yes on disk.
        answers.write("Yes\n");
        answers.close();
        buttonRuns.push_back(timed([&] { board.cxButton1->click(); }));
        // Counts in the database, not in the grid, that every order reached STATRD 2; a cancelled
        // or partial completion ends the benchmark here.
        const QString done = kdm.GetSqlStr(QStringLiteral("SELECT COUNT(*) FROM L111_JOBS WHERE BACODE LIKE 'BT%' AND STATRD = '2'"));
        if (done.toInt() != kOrders) {
            std::fprintf(stderr, "the button completed %s of %d orders\n", qPrintable(done), kOrders);
            return 1;
        }

        makeOrders(*kdm.db);
        // Order codes and phone numbers are read before the clock starts, since the board already
        // holds its rows when the button is pressed.
        const Net::DataSet labels =
            kdm.db->Open(QStringLiteral("SELECT BACODE, MODTEL FROM L222 WHERE BACODE LIKE 'BT%' ORDER BY BACODE"));
        loopRuns.push_back(timed([&] {
            // One server call serves all orders. For "20231201 10:00", left(8) gives the date and
            // mid(9) skips the blank and gives "10:00".
            const QString now = kdm.GetServerTime(QStringLiteral("YYYYMMDD HH:MM"));
            who.today = now.left(8);
            who.time = now.mid(9);
            for (int r = 0; r < labels.rowCount(); ++r)
                IntangibleBoard::CloseOrder(kdm.db, IntangibleBoard::Closing::Completion, who, labels.text(r, 0),
                                            labels.text(r, 1));
        }));
    }
    // Remaking the orders first removes what the last loop wrote, in all five tables. Only the
    // fresh rows in L111_JOBS and L222 are then left to delete.
    makeOrders(*kdm.db);
    for (const char *table : {"L111_JOBS", "L222"})
        kdm.db->Exec(QStringLiteral("DELETE FROM %1 WHERE BACODE LIKE 'BT%'").arg(QLatin1String(table)));
    kdm.db->Exec(QStringLiteral("DELETE FROM I101 WHERE SABUNN = ?"), {kAgency});

    // Medians and not means, so one slow run does not shift the result.
    const double searchMs = median(searchRuns), fetchMs = median(fetchRuns);
    const double buttonMs = median(buttonRuns), loopMs = median(loopRuns);
    std::printf("intangible-goods board, largest travel agency %s: %d lines in %s..%s by registration date, "
                "first page of %d rows x %d columns, through the middleware\n",
                qPrintable(agency), lines, qPrintable(kFrom), qPrintable(kTo), TfLI5235::kPageSize,
                board.cxGrid2->model()->columns());
    std::printf("%-36s %10s %10s %7s %7s\n", "", "screen", "peer", "ratio", "target");
    std::printf("%-36s %7.1f ms %7.1f ms %6.2fx %7s\n", "search + fill / page fetch alone", searchMs, fetchMs,
                searchMs / fetchMs, searchMs / fetchMs <= 1.5 ? "met" : "NOT met");
    // The word met or NOT met is the only verdict; the exit code stays 0 either way. 1,300 ms
    // against 1,000 ms is still met.
    std::printf("%-36s %7.1f ms %7.1f ms %6.2fx %7s\n", "complete 1,000 checked / plain loop", buttonMs, loopMs,
                buttonMs / loopMs, buttonMs / loopMs <= 1.3 ? "met" : "NOT met");
    return 0;
}
