// A result as the connection fills it: rows kept in the batches they came
// in, NULL apart from an empty text, copies that share the rows, batches
// that do not hold what they announce.
#include "platform/net/dataset.h"
#include "platform/net/wire.h"

#include <gtest/gtest.h>
#include <cstring>

using Net::DataSet;
using Net::Wire::WireError;
using Net::Wire::Writer;

namespace {

// A row batch as the server writes it: per cell a varint of length + 1, 0 for NULL.
std::string batch(const std::vector<std::vector<const char *>> &rows)
{
    Writer w;
    for (const auto &row : rows)
        for (const char *cell : row) {
            if (!cell) {
                w.varint(0);
            } else {
                w.varint(std::strlen(cell) + 1);
                w.raw(cell);
            }
        }
    return w.data();
}

DataSet twoColumns()
{
    DataSet ds;
    QVector<Net::Column> cols(2);
    cols[0].name = QStringLiteral("Id");
    cols[0].kind = Net::Wire::Kind::Int;
    cols[1].name = QStringLiteral("txt");
    ds.setColumns(cols);
    return ds;
}

}  // namespace

TEST(DataSet, RowsAcrossBatchesNullsAndLongValues)
{
    const std::string longText(300, 'x');  // a length prefix of two bytes
    DataSet ds = twoColumns();
    ds.appendRows(batch({{"1", "가나다"}, {"2", nullptr}}), 2);
    ds.appendRows(batch({{"3", ""}, {nullptr, longText.c_str()}}), 2);
    ASSERT_EQ(ds.rowCount(), 4);
    EXPECT_EQ(ds.columnIndex(QStringLiteral("TXT")), 1);
    EXPECT_EQ(ds.value(0, 0), QVariant(qlonglong(1)));
    EXPECT_EQ(ds.text(0, 1), QStringLiteral("가나다"));
    EXPECT_TRUE(ds.isNull(1, 1));
    EXPECT_FALSE(ds.value(1, 1).isValid());
    EXPECT_FALSE(ds.isNull(2, 1));
    EXPECT_EQ(ds.raw(2, 1), std::string_view());
    EXPECT_TRUE(ds.isNull(3, 0));
    EXPECT_EQ(ds.raw(3, 1), longText);
}

TEST(DataSet, CopiesShareRowsAndStayApart)
{
    DataSet original = twoColumns();
    original.appendRows(batch({{"1", "a"}}), 1);
    DataSet copy = original;
    copy.appendRows(batch({{"2", "b"}}), 1);
    EXPECT_EQ(original.rowCount(), 1);
    ASSERT_EQ(copy.rowCount(), 2);
    original = DataSet();
    EXPECT_EQ(copy.text(0, 1), QStringLiteral("a"));
    EXPECT_EQ(copy.text(1, 1), QStringLiteral("b"));
    EXPECT_EQ(original.rowCount(), 0);
    EXPECT_EQ(original.columnIndex(QStringLiteral("ID")), -1);
}

TEST(DataSet, BatchesThatDoNotHoldWhatTheyAnnounceAreRefused)
{
    const std::string good = batch({{"1", "abc"}});
    const std::string cases[] = {
        good.substr(0, good.size() - 1),  // the last value cut short
        good + "\x01",                     // a byte beyond the announced rows
        std::string("\x80", 1),            // a length prefix cut short
        std::string("\x02" "1" "\x85\x80\x80\x80\x10", 7),  // a value longer than any allowed
    };
    for (const std::string &bytes : cases) {
        DataSet ds = twoColumns();
        ds.appendRows(batch({{"7", "before"}}), 1);
        EXPECT_THROW(ds.appendRows(bytes, 1), WireError) << bytes.size();
        // A refused batch leaves the set as it was.
        ds.appendRows(batch({{"8", "after"}}), 1);
        ASSERT_EQ(ds.rowCount(), 2);
        EXPECT_EQ(ds.text(0, 1), QStringLiteral("before"));
        EXPECT_EQ(ds.text(1, 1), QStringLiteral("after"));
    }
    DataSet ds = twoColumns();
    EXPECT_THROW(ds.appendRows(good, 2), WireError);  // fewer rows than announced
}
