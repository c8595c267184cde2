// Speed of TqdGrid on a middleware result of 10,000 rows x 20 columns (text,
// number and date columns with display masks): the raw fetch alone, the load
// into an empty grid with its first screen painted, the same reloading a grid
// whose every cell was read, releasing the rows of such a grid, and scrolling
// from top to bottom with every page painted. Target: load and first screen
// add at most 50% to the fetch, into an empty grid and on a reload alike.
// Reads the middleware's address from the environment run.sh exports.
#include "bench/headless.h"
#include "core/framework/attr.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdpanel.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRows = 10000;
constexpr int kRuns = 9;
const char *const kSelect = "SELECT * FROM QDGRID_BENCH ORDER BY ID";

QString env(const char *name, const char *fallback = "")
{
    const QByteArray v = qgetenv(name);
    return v.isEmpty() ? QString::fromLatin1(fallback) : QString::fromLocal8Bit(v);
}

void prepare(Net::TRequest &conn, int rows)
{
    conn.Exec(QStringLiteral("DROP TABLE IF EXISTS QDGRID_BENCH"));
    QString create = QStringLiteral("CREATE TABLE QDGRID_BENCH (ID INT PRIMARY KEY");
    QString fill = QStringLiteral("INSERT INTO QDGRID_BENCH SELECT seq");
    for (int c = 1; c < 20; ++c) {
        if (c % 5 == 0) {
            create += QStringLiteral(", N%1 DECIMAL(12,2) NOT NULL DEFAULT 0").arg(c);
            fill += QStringLiteral(", seq * %1.25").arg(c);
        } else if (c % 7 == 0) {
            create += QStringLiteral(", D%1 CHAR(8) NOT NULL DEFAULT ''").arg(c);
            fill += QStringLiteral(", DATE_FORMAT(DATE_ADD('2026-01-01', INTERVAL seq % 365 DAY), '%Y%m%d')");
        } else {
            create += QStringLiteral(", C%1 VARCHAR(40) NOT NULL DEFAULT ''").arg(c);
            fill += c % 4 == 0 ? QStringLiteral(", CONCAT('한글', seq)")
                               : QStringLiteral(", CONCAT('value', %1, '-', seq)").arg(c);
        }
    }
    conn.Exec(create + QStringLiteral(") DEFAULT CHARSET=utf8mb4"));
    conn.Exec(fill + QStringLiteral(" FROM seq_1_to_%1").arg(rows));
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void columns(TqdGridColAttrs &cols)
{
    TqdGridColAttr c;
    c.FieldName = QStringLiteral("ID");
    c.Caption = QStringLiteral("번호");
    c.DataType = dttNumber;
    c.Mask = QStringLiteral("#,##0");
    cols.Add(c);
    for (int i = 1; i < 20; ++i) {
        TqdGridColAttr col;
        col.Width = 90;
        if (i % 5 == 0) {
            col.FieldName = QStringLiteral("N%1").arg(i);
            col.DataType = dttNumber;
            col.Mask = QStringLiteral("#,##0.00");
            col.Align = 2;
        } else if (i % 7 == 0) {
            col.FieldName = QStringLiteral("D%1").arg(i);
            col.DataType = dttDate;
            col.Mask = QStringLiteral("####-##-##");
        } else {
            col.FieldName = QStringLiteral("C%1").arg(i);
        }
        col.Caption = col.FieldName;
        cols.Add(col);
    }
}

} // namespace

int main(int argc, char **argv)
{
    useOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::max(1, atoi(argv[1])) : kRows;
    Net::TRequest conn;
    conn.setHost(env("TALVORIN_NET_HOST", "127.0.0.1"));
    conn.setPort(env("TALVORIN_NET_PORT", "13025").toInt());
    conn.setPassword(env("TALVORIN_NET_PASSWORD"));
    conn.setPingInterval(0);
    conn.setTimeOut(0);
    try {
        conn.Connect();
        prepare(conn, rows);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_qdgrid: %s\n", e.what());
        return 1;
    }

    QWidget window;
    window.resize(1280, 800);
    auto *nav = new TqdNavigator(&window);
    auto *area = new TqdPanel(&window);
    area->setGeometry(0, 40, 1280, 760);
    TqdAreaAttr areaAttr;
    areaAttr.Navigator = nav;
    areaAttr.TableName = QStringLiteral("QDGRID_BENCH");
    area->Init(&areaAttr);
    auto *grid = new TqdGrid(area);
    grid->setGeometry(0, 0, 1280, 760);
    TqdGridAttr gridAttr;
    gridAttr.ParentArea = area;
    gridAttr.GridType = gtBrowse;
    gridAttr.EntryType = etOutBatch;
    TqdGridColAttrs cols;
    columns(cols);
    if (!grid->Init(&gridAttr, &cols))
        return 1;
    window.show();
    app.processEvents();

    // Opens the statement untimed and returns the time LoadFromDataSet takes
    // and the time the first screen takes to paint after it.
    auto timedLoad = [&](double &loaded, double &shown) {
        Net::TQueryMan q(&conn);
        q.setSQL(QString::fromLatin1(kSelect));
        q.Open();
        QElapsedTimer t;
        t.start();
        grid->LoadFromDataSet(&q);
        loaded = t.nsecsElapsed() / 1e6;
        app.processEvents();
        shown = t.nsecsElapsed() / 1e6 - loaded;
    };
    // Reads every cell, as a scroll through every page does.
    auto timedScroll = [&] {
        QElapsedTimer t;
        t.start();
        QScrollBar *bar = grid->verticalScrollBar();
        for (int v = 0; v <= bar->maximum(); v += std::max(1, bar->pageStep())) {
            bar->setValue(v);
            grid->viewport()->repaint();
        }
        return t.nsecsElapsed() / 1e6;
    };

    std::vector<double> fetch, load, show, scroll, release, reload, reshow;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer t;
        t.start();
        {
            Net::TQueryMan q(&conn);
            q.setSQL(QString::fromLatin1(kSelect));
            q.Open();
        }
        fetch.push_back(t.nsecsElapsed() / 1e6);

        // A load into an empty grid: the rows of the previous run, every one
        // of them read, are released apart first.
        t.restart();
        grid->ClearRows();
        release.push_back(t.nsecsElapsed() / 1e6);
        double l = 0, p = 0;
        timedLoad(l, p);
        load.push_back(l);
        show.push_back(p);
        scroll.push_back(timedScroll());

        // A reload of the grid just read through: the old rows go with it.
        timedLoad(l, p);
        reload.push_back(l);
        reshow.push_back(p);
        timedScroll();
    }
    const double f = median(fetch), l = median(load), p = median(show), s = median(scroll);
    const double rl = median(reload), rp = median(reshow);
    release.erase(release.begin());   // the first run had nothing to release
    std::printf("TqdGrid, %d rows x 20 columns through the middleware (median of %d runs)\n", grid->RecordCount(),
                kRuns);
    std::printf("  raw dataset fetch          %8.1f ms\n", f);
    std::printf("  into an empty grid:\n");
    std::printf("    LoadFromDataSet          %8.1f ms\n", l);
    std::printf("    first screen painted     %8.1f ms\n", p);
    std::printf("    the grid adds            %8.1f ms  (+%.0f%% of the fetch; target at most +50%%)\n", l + p,
                100.0 * (l + p) / f);
    std::printf("    fetch + load + show      %8.1f ms\n", f + l + p);
    std::printf("  reloading a fully read grid:\n");
    std::printf("    LoadFromDataSet          %8.1f ms\n", rl);
    std::printf("    first screen painted     %8.1f ms\n", rp);
    std::printf("    the grid adds            %8.1f ms  (+%.0f%% of the fetch; target at most +50%%)\n", rl + rp,
                100.0 * (rl + rp) / f);
    std::printf("  releasing a fully read grid %7.1f ms  (ClearRows after a scroll through every row)\n",
                median(release));
    const int pages = grid->verticalScrollBar()->maximum() / std::max(1, grid->verticalScrollBar()->pageStep()) + 1;
    std::printf("  scroll top to bottom       %8.1f ms  (%d pages painted, %.1f ms a page)\n", s, pages, s / pages);
    conn.Exec(QStringLiteral("DROP TABLE IF EXISTS QDGRID_BENCH"));
    return 0;
}
