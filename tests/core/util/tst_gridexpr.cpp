// Column formulas: strictly left to right, operators stay in force.
#include "core/util/errors.h"
#include "core/util/gridexpr.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {
// A fixed row of four cells stands in for a grid line, and CalcGridExpr fetches its operands from
// it by column number or field name. The cells cover a number, a numeric text, a plain text and an
// empty value.
class Row : public TExprRow {
public:
    QStringList fields{"QTY", "PRICE", "NOTE", "EMPTY"};
    QVariantList values{QVariant(3), QVariant("1500"), QVariant("abc"), QVariant()};
    std::optional<QVariant> cellByNo(int no) const override
    {
        // Columns count from 1. No value means there is no such column, which is an error; an
        // empty cell is a value and counts as 0 in a sum.
        if (no < 1 || no > values.size())
            return std::nullopt;
        return values.at(no - 1);
    }
    std::optional<QVariant> cellByField(const QString &f) const override
    {
        const qsizetype i = fields.indexOf(f);
        if (i < 0)
            return std::nullopt;
        return values.at(i);
    }
};
} // namespace

TEST(GridExpr, LeftToRight)
{
    const Row row;
    struct Case { const char *expr; double result; };
    // No operator precedence: [1] + [2] * <2> is (3 + 1500) * 2 = 3006. An operand without an
    // operator repeats the last one, so [QTY]+[PRICE][1] is 3 + 1500 + 3 = 1506.
    for (const Case &c : {Case{"[QTY]*[PRICE]", 4500}, {"<100>-[1]", 97}, {"[QTY]+[PRICE][1]", 1506},
                          {"[1] + [2] * <2>", 3006}, {"<10>/<4>", 2.5}, {"", 0}, {"[EMPTY]+<1>", 1}})
        EXPECT_DOUBLE_EQ(CalcGridExpr(row, c.expr), c.result) << c.expr;
    EXPECT_THROW(CalcGridExpr(row, "[NONE]"), EGridExprError);
    EXPECT_THROW(CalcGridExpr(row, "[9]"), EGridExprError);
    EXPECT_THROW(CalcGridExpr(row, "[NOTE]+<1>"), EGridExprError);
    EXPECT_THROW(CalcGridExpr(row, "[QTY]/<0>"), EGridExprError);
}
