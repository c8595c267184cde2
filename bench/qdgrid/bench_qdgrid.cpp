// Speed of TqdGrid on middleware results of 10,000, 100,000 and 1,000,000
// rows x 20 columns (text, number and date columns with display masks): the
// raw fetch alone, the load into an empty grid with its first screen
// painted, the same reloading a grid scrolled through, releasing the rows of
// such a grid, and scrolling with every page painted (top to
// bottom at 10,000 rows, 200 pages spread over the rows above that); and the
// memory the grid keeps per loaded cell beside the fetched result. Target:
// load and first screen add at most 50% to the fetch, into an empty grid and
// on a reload alike, at every size.
// Usage: bench_qdgrid [rows...]   (default 10000 100000 1000000)
// Reads the middleware's address from the environment run.sh exports.
#include "bench/headless.h"
#include "bench/signin.h"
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
#include <malloc.h>
#include <vector>

namespace {

constexpr int kEveryPageUpTo = 10000;
constexpr int kSpreadPages = 200;

QString selectRows(int rows)
{
    return QStringLiteral("SELECT * FROM QDGRID_BENCH WHERE ID <= %1 ORDER BY ID").arg(rows);
}

// Bytes of the heap in use (small blocks and mapped large ones).
double heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks) + double(m.hblkhd);
}

QString env(const char *name, const char *fallback = "")
{
    const QByteArray v = qgetenv(name);
    return v.isEmpty() ? QString::fromLatin1(fallback) : QString::fromLocal8Bit(v);
}

void create(Net::TRequest &conn)
{
    conn.Exec(QStringLiteral("DROP TABLE IF EXISTS QDGRID_BENCH"));
    QString create = QStringLiteral("CREATE TABLE QDGRID_BENCH (ID INT PRIMARY KEY");
    for (int c = 1; c < 20; ++c) {
        if (c % 5 == 0)
            create += QStringLiteral(", N%1 DECIMAL(12,2) NOT NULL DEFAULT 0").arg(c);
        else if (c % 7 == 0)
            create += QStringLiteral(", D%1 CHAR(8) NOT NULL DEFAULT ''").arg(c);
        else
            create += QStringLiteral(", C%1 VARCHAR(40) NOT NULL DEFAULT ''").arg(c);
    }
    conn.Exec(create + QStringLiteral(") DEFAULT CHARSET=utf8mb4"));
}

// Adds rows from .. to.
void fill(Net::TRequest &conn, int from, int to)
{
    QString values = QStringLiteral("seq");
    for (int c = 1; c < 20; ++c) {
        if (c % 5 == 0)
            values += QStringLiteral(", seq * %1.25").arg(c);
        else if (c % 7 == 0)
            values += QStringLiteral(", DATE_FORMAT(DATE_ADD('2026-01-01', INTERVAL seq % 365 DAY), '%Y%m%d')");
        else
            values += c % 4 == 0 ? QStringLiteral(", CONCAT('한글', seq)")
                                 : QStringLiteral(", CONCAT('value', %1, '-', seq)").arg(c);
    }
    // Numbered by a recursive query: the desk account reads no sequence tables.
    conn.Exec(QStringLiteral("SET STATEMENT max_recursive_iterations = %2 FOR "
                             "INSERT INTO QDGRID_BENCH WITH RECURSIVE s(seq) AS (SELECT %1 UNION ALL "
                             "SELECT seq + 1 FROM s WHERE seq < %2) SELECT %3 FROM s")
                  .arg(from)
                  .arg(to)
                  .arg(values));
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
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::max(1, atoi(argv[i])));
    if (sizes.empty())
        sizes = {10000, 100000, 1000000};
    std::sort(sizes.begin(), sizes.end());
    Net::TRequest conn;
    conn.setHost(env("TALVORIN_NET_HOST", "127.0.0.1"));
    conn.setPort(env("TALVORIN_NET_PORT", "13025").toInt());
    conn.setPassword(env("TALVORIN_NET_PASSWORD"));
    conn.setPingInterval(0);
    conn.setTimeOut(0);
    try {
        conn.Connect();
        signInAsSuperUser(conn);
        create(conn);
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

    int filled = 0;
    for (const int rows : sizes) {
        try {
            fill(conn, filled + 1, rows);
        } catch (const std::exception &e) {
            std::fprintf(stderr, "bench_qdgrid: %s\n", e.what());
            return 1;
        }
        filled = rows;
        const QString select = selectRows(rows);
        const int runs = rows <= 10000 ? 9 : rows <= 100000 ? 5 : 3;

        // Opens the statement untimed and returns the time LoadFromDataSet
        // takes and the time the first screen takes to paint after it; the
        // heap the grid takes beside the fetched result goes to `grew`.
        auto timedLoad = [&](double &loaded, double &shown, double *grew = nullptr) {
            Net::TQueryMan q(&conn);
            q.setSQL(select);
            q.Open();
            const double before = heapInUse();
            QElapsedTimer t;
            t.start();
            grid->LoadFromDataSet(&q);
            loaded = t.nsecsElapsed() / 1e6;
            app.processEvents();
            shown = t.nsecsElapsed() / 1e6 - loaded;
            if (grew)
                *grew = heapInUse() - before;
        };
        // Paints page after page: every page up to kEveryPageUpTo rows,
        // kSpreadPages pages spread over the rows above that.
        auto timedScroll = [&](int &pages) {
            QElapsedTimer t;
            t.start();
            QScrollBar *bar = grid->verticalScrollBar();
            const int page = std::max(1, bar->pageStep());
            const int step = rows <= kEveryPageUpTo ? page : std::max(page, bar->maximum() / kSpreadPages);
            pages = 0;
            for (int v = 0; v <= bar->maximum(); v += step, ++pages) {
                bar->setValue(v);
                grid->viewport()->repaint();
            }
            return t.nsecsElapsed() / 1e6;
        };

        std::vector<double> fetch, fetched, load, show, scroll, release, reload, reshow, grew;
        int pages = 0;
        for (int run = 0; run < runs; ++run) {
            // A load into an empty grid: the rows of the previous size or
            // run, every one of them read, are released apart first.
            QElapsedTimer t;
            t.start();
            grid->ClearRows();
            release.push_back(t.nsecsElapsed() / 1e6);

            const double empty = heapInUse();
            t.restart();
            {
                Net::TQueryMan q(&conn);
                q.setSQL(select);
                q.Open();
                fetch.push_back(t.nsecsElapsed() / 1e6);
                fetched.push_back(heapInUse() - empty);
            }

            double l = 0, p = 0, g = 0;
            timedLoad(l, p, &g);
            load.push_back(l);
            show.push_back(p);
            grew.push_back(g);
            scroll.push_back(timedScroll(pages));

            // A reload of the grid just read through: the old rows go with it.
            timedLoad(l, p);
            reload.push_back(l);
            reshow.push_back(p);
            timedScroll(pages);
        }
        const double f = median(fetch), l = median(load), p = median(show), s = median(scroll);
        const double rl = median(reload), rp = median(reshow);
        const double cells = double(rows) * 20;
        release.erase(release.begin());   // the first run released nothing or the size before
        std::printf("TqdGrid, %d rows x 20 columns through the middleware (median of %d runs)\n",
                    grid->RecordCount(), runs);
        std::printf("  raw dataset fetch          %8.1f ms\n", f);
        std::printf("  into an empty grid:\n");
        std::printf("    LoadFromDataSet          %8.1f ms\n", l);
        std::printf("    first screen painted     %8.1f ms\n", p);
        std::printf("    the grid adds            %8.1f ms  (+%.0f%% of the fetch; target at most +50%%)\n", l + p,
                    100.0 * (l + p) / f);
        std::printf("    fetch + load + show      %8.1f ms\n", f + l + p);
        std::printf("  reloading a grid scrolled through:\n");
        std::printf("    LoadFromDataSet          %8.1f ms\n", rl);
        std::printf("    first screen painted     %8.1f ms\n", rp);
        std::printf("    the grid adds            %8.1f ms  (+%.0f%% of the fetch; target at most +50%%)\n", rl + rp,
                    100.0 * (rl + rp) / f);
        if (!release.empty())
            std::printf("  releasing a grid scrolled through %5.1f ms  (ClearRows)\n",
                        median(release));
        std::printf("  scroll                     %8.1f ms  (%d pages painted, %.1f ms a page)\n", s, pages,
                    s / std::max(1, pages));
        std::printf("  memory per loaded cell: the grid keeps %.1f bytes beside the fetched result's %.1f\n",
                    median(grew) / cells, median(fetched) / cells);
        std::fflush(stdout);
    }
    conn.Exec(QStringLiteral("DROP TABLE IF EXISTS QDGRID_BENCH"));
    return 0;
}
