// Fills 100,000 rows x 91 columns (the width of the main status board), applies
// a "contains" filter, sorts by one column and scrolls, in our grid and in a
// plain QTableView over a QStandardItemModel, and prints each time side by side.
// Usage: bench_grid [rows]   (offscreen by itself when there is no display)
#include "bench/headless.h"
#include "platform/grid/view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QFile>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kColumns = 91;
constexpr int kFilterColumn = 9;   // receiver names
constexpr int kSortColumn = 16;    // order numbers
constexpr int kScrollPages = 200;
constexpr int kColumnWidth = 80;
// One of the given names in makeVocabulary. The filter column must hold names for this text to
// match anything.
const QString kNeedle = QStringLiteral("철수");

// Cell texts like the board's: names, addresses, numbers, dates, repeating as real rows do.
std::vector<QString> makeVocabulary()
{
    const QStringList family = {"김", "이", "박", "최", "정", "강", "조", "윤"};
    const QStringList given = {"철수", "영희", "민준", "서연", "지훈", "수빈", "도윤", "하은"};
    std::vector<QString> words;
    // The four kinds are interleaved, so i % 4 tells the kind of words[i], and cell() relies on
    // that when it computes an index. For example i = 2 gives "ORD20260074" (2 * 37 = 74) and i =
    // 3 gives "2026-04-04". A new kind or another order here needs the same change in cell().
    for (int i = 0; i < 4096; ++i) {
        switch (i % 4) {
        case 0: words.push_back(family[i % 8] + given[(i / 8) % 8]); break;
        case 1: words.push_back(QStringLiteral("서울시 강남구 테헤란로 %1길 %2").arg(i % 97).arg(i)); break;
        case 2: words.push_back(QStringLiteral("ORD%1").arg(20260000 + i * 37 % 100000)); break;
        default: words.push_back(QStringLiteral("2026-%1-%2").arg(1 + i % 12, 2, 10, QChar('0')).arg(1 + i % 28, 2, 10, QChar('0')));
        }
    }
    return words;
}

// Returns a reference into words, so the vector must outlive its use. No text is built during a
// timed fill, and both grids get the same text for the same row and column.
const QString &cell(const std::vector<QString> &words, int r, int c)
{
    // Column c keeps one kind of text: (c % 4) picks names, addresses, numbers or dates.
    const size_t n = words.size() / 4;
    // With 4096 words n is 1024. The row multiplier is odd, so any 1024 consecutive rows of a
    // column reach each word of its kind once, in scattered order. Row 1, column 9 gives pick 416.
    const size_t pick = (size_t(r) * 2654435761u + size_t(c) * 40503u) % n;
    // Remainders 0 and 1 both read names, 2 reads order numbers and 3 reads dates. Column 9 has
    // remainder 1 and so holds names, as the filter needs: pick 416 reads words[1664], "김철수",
    // which passes. One name in eight contains the needle.
    return words[pick * 4 + size_t(c % 4 == 1 ? 0 : c % 4)];
}

// Pending events are processed before the clock is read, so repaints and layout that the work only
// queued are charged to the step that caused them.
double timeIt(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

void scrollPages(QTableView *table);

// Pages down from the top, painting each page; the best of three runs, as
// other work on the machine makes single runs noisy.
double scroll(QTableView *table)
{
    double best = 0;
    for (int run = 0; run < 3; ++run) {
        // Going back to the top and painting it happens outside the timed part, so each run covers
        // the same pages.
        table->verticalScrollBar()->setValue(0);
        QCoreApplication::processEvents();
        const double ms = timeIt([table] { scrollPages(table); });
        // The first run seeds best; its initial 0 would otherwise win every comparison.
        best = run == 0 ? ms : std::min(best, ms);
    }
    return best;
}

// repaint() paints at once, whereas update() would let Qt merge several pages into one paint. The
// scroll bar clamps its value, so with few rows the later rounds repaint the last page.
void scrollPages(QTableView *table)
{
    QScrollBar *bar = table->verticalScrollBar();
    for (int i = 0; i < kScrollPages; ++i) {
        bar->setValue(bar->value() + bar->pageStep());
        table->viewport()->repaint();
    }
}

// Reads the resident size in kB from the VmRSS line of /proc, which Linux provides. Where the file
// or the line is missing it gives 0, and the memory figures then come out as 0.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Times are in milliseconds. memoryKb is the growth over the fill, not the size of the process.
// rowHeight is set only by runOurs, and passing serves to check that both filters kept the same
// rows.
struct Figures {
    double fill = 0, filter = 0, unfilter = 0, sort = 0, scroll = 0;
    long memoryKb = 0;
    int rowHeight = 0;
    int passing = 0;
};

Figures runOurs(const std::vector<QString> &words, int rows)
{
    Figures f;
    // Taken before the view exists, so the memory figure includes the widget and its columns as
    // well as the cells.
    const long before = residentKb();
    auto view = std::make_unique<Grid::View>();
    for (int c = 0; c < kColumns; ++c)
        view->addColumn({.name = QStringLiteral("COL%1").arg(c), .caption = QStringLiteral("열%1").arg(c), .width = kColumnWidth});
    view->resize(1400, 900);
    view->show();
    Grid::Model *model = view->model();
    f.rowHeight = view->tableView()->verticalHeader()->defaultSectionSize();
    f.fill = timeIt([&] {
        model->beginUpdate();
        model->setRecordCount(rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < kColumns; ++c)
                model->setText(r, c, cell(words, r, c));
        model->endUpdate();
    });
    // Read before the filter and the sort, so whatever they allocate stays out of the figure.
    f.memoryKb = residentKb() - before;
    f.filter = timeIt([&] { model->setFilterRowText(kFilterColumn, kNeedle); });
    f.passing = model->filteredCount();
    // The filter is cleared before the sort, so the sort and the scroll work on all rows; passing
    // had to be read before this.
    f.unfilter = timeIt([&] { model->clearFilter(); });
    f.sort = timeIt([&] { model->sortBy(kSortColumn); });
    f.scroll = scroll(view->tableView());
    return f;
}

Figures runStandard(const std::vector<QString> &words, int rows, int rowHeight)
{
    Figures f;
    const long before = residentKb();
    QTableView table;
    // The same cell geometry as the grid, so both paint the same number of cells a page.
    table.verticalHeader()->setDefaultSectionSize(rowHeight);
    table.horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    table.resize(1400, 900);
    table.show();
    QStandardItemModel model;
    QSortFilterProxyModel proxy;
    f.fill = timeIt([&] {
        model.setColumnCount(kColumns);
        model.setRowCount(rows);
        // The model takes ownership of each item, so none is deleted here.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < kColumns; ++c)
                model.setItem(r, c, new QStandardItem(cell(words, r, c)));
        // The proxy and the table are attached only after the items are in, so the fill sends them
        // no change notice per cell. Attaching them is still part of the fill time.
        proxy.setSourceModel(&model);
        table.setModel(&proxy);
    });
    f.memoryKb = residentKb() - before;
    proxy.setFilterKeyColumn(kFilterColumn);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    f.filter = timeIt([&] { proxy.setFilterFixedString(kNeedle); });
    f.passing = proxy.rowCount();
    // An empty fixed string matches every row, which is how this proxy's filter is cleared.
    f.unfilter = timeIt([&] { proxy.setFilterFixedString(QString()); });
    f.sort = timeIt([&] { proxy.sort(kSortColumn); });
    f.scroll = scroll(&table);
    // The table is declared before the models and so is destroyed after them; it lets go of the
    // proxy first.
    table.setModel(nullptr);
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    useOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    // atoi gives 0 for text that is not a number, and the lower bound turns that, like a negative
    // count, into a run of 1 row.
    const int rows = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    const std::vector<QString> words = makeVocabulary();

    std::printf("grid benchmark: %d rows x %d columns, filter \"contains\" on column %d, sort on column %d, "
                "scroll %d pages\n", rows, kColumns, kFilterColumn, kSortColumn, kScrollPages);
    const Figures ours = runOurs(words, rows);
    // Runs second because it needs the row height measured by runOurs.
    const Figures standard = runStandard(words, rows, ours.rowHeight);
    // Different counts would mean the two filter times stand for different work. This only warns;
    // the exit code depends on the targets alone.
    if (ours.passing != standard.passing)
        std::printf("WARNING: the filters passed %d and %d rows\n", ours.passing, standard.passing);

    std::printf("\n%-22s %14s %22s\n", "step", "Grid::View ms", "QStandardItemModel ms");
    auto line = [](const char *step, double a, double b) { std::printf("%-22s %14.1f %22.1f\n", step, a, b); };
    line("fill", ours.fill, standard.fill);
    line("filter (contains)", ours.filter, standard.filter);
    line("clear filter", ours.unfilter, standard.unfilter);
    line("sort one column", ours.sort, standard.sort);
    line("scroll", ours.scroll, standard.scroll);
    std::printf("%-22s %14.1f %22.1f\n", "memory after fill MB", ours.memoryKb / 1024.0, standard.memoryKb / 1024.0);
    std::printf("rows passing the filter: %d\n\n", ours.passing);

    bool met = true;
    // Prints one verdict and folds it into met, which stays false after the first miss, so all
    // targets are still reported.
    auto target = [&met](const char *what, bool ok) {
        std::printf("target %-44s %s\n", what, ok ? "met" : "MISSED");
        met = met && ok;
    };
    target("fill no slower than QStandardItemModel", ours.fill <= standard.fill);
    target("filter no slower than QStandardItemModel", ours.filter <= standard.filter);
    target("sort no slower than QStandardItemModel", ours.sort <= standard.sort);
    target("scroll no slower than QStandardItemModel", ours.scroll <= standard.scroll);
    // Written as a product: a filter of 40 ms meets the target from a fill of 400 ms upwards.
    target("filter at most a tenth of the fill", ours.filter * 10 <= ours.fill);
    target("sort at most a tenth of the fill", ours.sort * 10 <= ours.fill);
    // A missed target becomes exit code 1, so a calling script can notice it.
    return met ? 0 : 1;
}
