// Times the CS progress inquiry's shipment search on the benchmark lines,
// through a middleware: a staff user's 365-day search by a receiver name
// (date column JUUHAK, no index for the name or the date) as the screen runs
// it, next to one unordered statement with the same conditions over the
// whole period, and the month-by-month form (13 statements, one per
// calendar month) beside them. Target: the screen at most 1.5x the
// unordered statement. bench/db/run.sh runs it (offscreen).
#include "bench/signin.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "screens/status/LE5227.h"
#include "screens/status/csstatement.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QString kFrom = QStringLiteral("20240705"), kTo = QStringLiteral("20250704");
const QString kName = QStringLiteral("수취인123");

int Fetch(Net::TRequest *db, const CsProgress::Statement &st)
{
    Net::TQueryMan q(db);
    q.setSQL(st.sql);
    for (int i = 0; i < st.params.size(); ++i)
        q.setParam(QStringLiteral("P%1").arg(i + 1), st.params[i]);
    q.Open();
    return q.RecordCount();
}

double Timed(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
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

    TfLE5227 screen(nullptr);
    screen.resize(1400, 900);
    screen.show();
    const auto search = [&] {
        screen.PC1->setCurrentIndex(0);
        screen.ComboBox1->setCurrentIndex(0);
        screen.FRMDAT_SA->SetText(kFrom);
        screen.TOODAT_SA->SetText(kTo);
        screen.MEMNME_SA->setText(kName);
        screen.SearchCsProgress();
    };

    CsProgress::ShipmentSearch s;
    s.name = kName;
    s.dateColumn = CsProgress::DateColumn(0, {});
    const CsProgress::Statement whole = CsProgress::RangeStatement(s, {}, kFrom, kTo, false);
    int rows = 0;
    try {
        search();
        rows = Fetch(kdm.db, whole);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "search: %s\n", e.what());
        return 1;
    }
    if (rows == 0 || screen.grd->RecordCount() != rows) {
        std::fprintf(stderr, "the screen listed %d rows, the statement %d\n", screen.grd->RecordCount(), rows);
        return 1;
    }
    const auto chunks = CsProgress::MonthChunks(kFrom, kTo);

    // taken in turns, so a change of the machine's load falls on all three
    std::vector<double> screenRuns, wholeRuns, monthRuns;
    for (int i = 0; i < 5; ++i) {
        screenRuns.push_back(Timed(search));
        wholeRuns.push_back(Timed([&] { Fetch(kdm.db, whole); }));
        monthRuns.push_back(Timed([&] {
            for (const auto &[a, b] : chunks)
                Fetch(kdm.db, CsProgress::RangeStatement(s, {}, a, b, false));
        }));
    }
    const double screenMs = Median(screenRuns), wholeMs = Median(wholeRuns), monthMs = Median(monthRuns);
    const double ratio = screenMs / wholeMs;
    std::printf("CS progress inquiry, staff search by receiver \"%s\", %s..%s by JUUHAK: %d rows, through the "
                "middleware\n",
                qPrintable(kName), qPrintable(kFrom), qPrintable(kTo), rows);
    std::printf("%-40s %10s %7s %7s\n", "", "time", "ratio", "target");
    std::printf("%-40s %7.1f ms %6.2fx %7s\n", "screen (one statement ordered by month)", screenMs, ratio,
                ratio <= 1.5 ? "met" : "NOT met");
    std::printf("%-40s %7.1f ms %6.2fx\n", "one unordered statement", wholeMs, 1.0);
    std::printf("%-40s %7.1f ms %6.2fx\n", qPrintable(QStringLiteral("%1 month statements").arg(chunks.size())),
                monthMs, monthMs / wholeMs);
    return 0;
}
