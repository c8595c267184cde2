// The grid's row buffer column against a plain vector of values: loaded rows
// read in place from a result, row numbers and constants, cells written,
// rows appended, removed, reordered and cut off in any order, and a reload
// over rows that held values of their own.
#include "core/framework/qdgridbuffer.h"
#include "platform/net/dataset.h"
#include "platform/net/wire.h"

#include <gtest/gtest.h>
#include <cstring>
#include <numeric>
#include <random>

namespace {

// A one-column result: per row its text, nullptr for NULL.
std::shared_ptr<const Net::DataSet> result(const std::vector<const char *> &cells)
{
    auto ds = std::make_shared<Net::DataSet>();
    QVector<Net::Column> cols(1);
    cols[0].name = QStringLiteral("V");
    ds->setColumns(cols);
    Net::Wire::Writer w;
    for (const char *cell : cells) {
        if (!cell) {
            // A cell is preceded by its byte length plus one, which leaves 0 free for NULL. An
            // empty string is therefore 1 with no bytes after it, and "abc" is 4 followed by three
            // bytes.
            w.varint(0);
        } else {
            w.varint(std::strlen(cell) + 1);
            w.raw(cell);
        }
    }
    ds->appendRows(w.data(), uint32_t(cells.size()));
    return ds;
}

// What setSource makes of the same cells, on the plain vector.
void loadInto(QVector<QVariant> &model, const std::vector<const char *> &cells, bool number, qsizetype first)
{
    // Cells that would land beyond the vector are dropped. With five rows, first 3 and four cells,
    // only rows 3 and 4 are written.
    for (size_t p = 0; p < cells.size() && first + qsizetype(p) < model.size(); ++p) {
        // NULL and the empty text become the same value here: an empty string in a text column,
        // 0.0 in a number column.
        const QString text = QString::fromUtf8(cells[p] ? cells[p] : "");
        model[first + qsizetype(p)] = number ? QVariant(text.isEmpty() ? 0.0 : text.toDouble()) : QVariant(text);
    }
}

} // namespace

TEST(GridColumn, LoadedRowsReadTheirResult)
{
    const std::vector<const char *> texts{"가나", nullptr, "", "abc"};
    const std::vector<const char *> numbers{"12.5", nullptr, "", "-3"};
    TqdGridColumn text(6), number(6), serial(6), fixed(6);
    // The four cells start at row 1 of six, so rows 0 and 5 are never given a value and must stay
    // invalid.
    text.setSource(result(texts), 0, TqdGridColumn::Kind::Text, 1);
    number.setSource(result(numbers), 0, TqdGridColumn::Kind::Number, 1);
    // The number is the row's position plus one, not a count from the start of the range: row 1
    // reads 2.
    serial.setRowNumbers(1, 4);
    fixed.setConstant(QString(), 1, 4);
    const QVariant none;
    EXPECT_EQ(text.toVector(), (QVector<QVariant>{none, QStringLiteral("가나"), QString(), QString(),
                                                   QStringLiteral("abc"), none}));
    EXPECT_EQ(number.toVector(), (QVector<QVariant>{none, 12.5, 0.0, 0.0, -3.0, none}));
    EXPECT_EQ(serial.toVector(), (QVector<QVariant>{none, 2, 3, 4, 5, none}));
    // A constant empty string is a valid value and differs from an unassigned row. Row 4 is the
    // last one covered, since the range is four rows from row 1.
    EXPECT_EQ(fixed.value(4), QVariant(QString()));
    EXPECT_FALSE(fixed.value(5).isValid());
    // Rows outside the column read as invalid through value(), on both sides of the range.
    EXPECT_FALSE(text.value(-1).isValid());
    EXPECT_FALSE(text.value(6).isValid());
    // Values read by reference stay apart while a few more are read.
    const QVariant &first = std::as_const(text)[1];
    // Both references are held at once. If the second read reused the storage of the first, the
    // sum would be "abcabc".
    const QVariant &last = std::as_const(text)[4];
    EXPECT_EQ(first.toString() + last.toString(), QStringLiteral("가나abc"));
}

TEST(GridColumn, ReloadDropsWrittenValues)
{
    TqdGridColumn col(3);
    col.setSource(result({"a", "b", "c"}), 0, TqdGridColumn::Kind::Text, 0);
    col[1] = QStringLiteral("written");
    QVariant &held = col[2];
    held = 7;
    EXPECT_EQ(col.toVector(), (QVector<QVariant>{QStringLiteral("a"), QStringLiteral("written"), 7}));
    // The new range covers exactly the two rows written by hand, and row 0 keeps reading from the
    // first result, so the column now draws on two results.
    col.setSource(result({"x", "y"}), 0, TqdGridColumn::Kind::Text, 1);
    EXPECT_EQ(col.toVector(), (QVector<QVariant>{QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("y")}));
    // Iterating without const gives writable values, also for rows that were so far only read from
    // a result.
    for (QVariant &v : col)
        v = v.toString() + QStringLiteral("!");
    EXPECT_EQ(col.toVector(), (QVector<QVariant>{QStringLiteral("a!"), QStringLiteral("x!"), QStringLiteral("y!")}));
}

// Every change in a long mixed sequence, on the column and on a plain vector.
TEST(GridColumn, BehavesAsAPlainVectorOfValues)
{
    // The fixed seed makes each run repeat the same changes, so a reported sequence and step can
    // be reproduced.
    std::mt19937 random(24);
    // Gives 0 to n - 1, and 0 when n is 0, so an empty column needs no special case where 0 is an
    // allowed start or count.
    auto pick = [&](int n) { return int(random() % unsigned(std::max(1, n))); };
    std::vector<std::string> pool;
    // Mixes whole and fractional texts: i = 1 gives "7", i = 3 gives "21.5". The cells below point
    // into these strings, so the pool must not change after this loop.
    for (int i = 0; i < 40; ++i)
        pool.push_back(std::to_string(i * 7 % 23) + (i % 3 ? "" : ".5"));
    for (int sequence = 0; sequence < 30; ++sequence) {
        TqdGridColumn col(5);
        QVector<QVariant> model(5);
        for (int step = 0; step < 60; ++step) {
            const int n = int(model.size());
            switch (pick(9)) {
            case 0: {   // a load or an appended page
                std::vector<const char *> cells;
                // pick runs once, as the start value, giving 1 to 12 cells.
                for (int i = pick(12); i >= 0; --i)
                    cells.push_back(pick(6) == 0 ? nullptr : pool[size_t(pick(40))].c_str());
                const bool number = pick(2) == 0;
                // May equal n, which places the load directly behind the last row.
                const qsizetype first = pick(n + 1);
                if (pick(2) == 0) {   // else the rows beyond the column are left out
                    // Grows but never shrinks: with 5 rows, first 4 and 3 cells the column gets 7
                    // rows.
                    col.resize(std::max<qsizetype>(n, first + qsizetype(cells.size())));
                    model.resize(col.size());
                }
                col.setSource(result(cells), 0, number ? TqdGridColumn::Kind::Number : TqdGridColumn::Kind::Text,
                              first);
                loadInto(model, cells, number, first);
                break;
            }
            case 1: {
                // The count runs from 0 up to all rows left after first, so empty ranges are tried
                // too.
                const int first = pick(n), count = pick(n - first + 1);
                col.setRowNumbers(first, count);
                for (int p = 0; p < count && first + p < n; ++p)
                    model[first + p] = first + p + 1;
                break;
            }
            case 2:
                // pick(0) returns 0, which is no valid row in an empty column, hence the guard
                // here and in the other single-row cases.
                if (n > 0) {
                    const int r = pick(n);
                    col[r] = QStringLiteral("w%1").arg(step);
                    model[r] = QStringLiteral("w%1").arg(step);
                }
                break;
            case 3:
                col.append(step);
                model.append(step);
                break;
            case 4:
                if (n > 0) {
                    const int r = pick(n);
                    col.remove(r);
                    model.remove(r);
                }
                break;
            case 5: {
                std::vector<int> order(static_cast<size_t>(n));
                std::iota(order.begin(), order.end(), 0);
                std::shuffle(order.begin(), order.end(), random);
                order.resize(size_t(std::max(0, n - pick(2))));   // sometimes one row short
                col.reorder(order);
                // Entry i of the order names the old row that moves to row i, and the size stays
                // n. With three rows and the order 2, 0 the new rows are old 2, old 0 and an
                // unassigned one; old row 1 is lost.
                QVector<QVariant> next(n);
                for (size_t i = 0; i < order.size(); ++i)
                    next[qsizetype(i)] = model[order[i]];
                model = next;
                break;
            }
            case 6: {
                // Gives 0 to 2n + 1, so an emptied column can grow again.
                const int rows = pick(2 * n + 2);
                col.resize(rows);
                model.resize(rows);
                break;
            }
            case 7:
                if (n > 0) {
                    const int r = pick(n);
                    EXPECT_EQ(col.value(r), model.value(r));
                }
                break;
            default: {
                const int first = pick(n), count = pick(n - first + 1);
                col.setConstant(0.0, first, count);
                for (int p = 0; p < count && first + p < n; ++p)
                    model[first + p] = 0.0;
            }
            }
            // Checked after each step, so a failure points at the change that caused it and not at
            // a later one.
            ASSERT_EQ(col.size(), model.size()) << sequence << " " << step;
            ASSERT_EQ(col.toVector(), model) << sequence << " " << step;
        }
    }
}
