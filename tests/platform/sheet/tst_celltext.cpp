// Cell-to-text rules of the sheet readers, date serials and format codes.
#include "platform/sheet/celltext.h"

#include <gtest/gtest.h>

using namespace Sheet;

// Fills worksheets in memory and compares exact results: cell values turned to text under three
// rules, date serials turned to QDate and back, format codes sorted into date or not, and the used
// extent of a sheet. The tests share no state and write no files, so they pin the conversion rules
// apart from the readers and writers that rely on them. Rows and columns are counted from 1.
TEST(CellText, RulesByCellKind)
{
    Worksheet s(QStringLiteral("t"));
    s.setText(1, 1, QStringLiteral("  주문번호 "));
    s.setNumber(1, 2, 1234.5);
    s.setNumber(1, 3, 0.12345);
    // With 0.12345 the rules part: both plain rules give 0.123, at most three decimals, while
    // Value gives 0.12345.
    s.setNumber(1, 4, 1e20);
    s.setNumber(1, 5, -3.0);
    s.setNumber(1, 6, 45047, 0, true);  // 2023-05-01
    s.setError(1, 7, 7);
    s.setBoolean(1, 8, true);
    s.setNumber(1, 9, 12345678901.0);
    s.setNumber(1, 10, 2.0005);
    // Rounds up in the third decimal: 2.0005 becomes 2.001 under the plain rules.
    s.setNumber(1, 11, -0.0001);
    // Rounds to zero at three decimals, and the minus sign must go with it: the text is 0, not -0.
    s.setNumber(1, 12, 45047.75, 0, true);

    struct Case { int col; const char *plain; const char *shortYear; const char *value; };
    const Case cases[] = {
        {1, "  주문번호 ", "  주문번호 ", "  주문번호 "},
        {2, "1234.5", "1234.5", "1234.5"},
        {3, "0.123", "0.123", "0.12345"},
        {4, "100000000000000000000", "100000000000000000000", "1E20"},
        {5, "-3", "-3", "-3"},
        {6, "2023-05-01", "2023-05-01", "2023-05-01"},
        {7, "", "", ""},
        {8, "TRUE", "TRUE", "True"},
        {9, "12345678901", "12345678901", "12345678901"},
        {10, "2.001", "2.001", "2.0005"},
        {11, "0", "0", "-0.0001"},
        {12, "2023-05-01", "2023-05-01", "2023-05-01 18:00:00"},
        {13, "", "", ""},  // no cell at all
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.col);
        EXPECT_EQ(cellText(s, 1, c.col, TextRule::Plain), QString::fromUtf8(c.plain));
        EXPECT_EQ(cellText(s, 1, c.col, TextRule::PlainShortYear), QString::fromUtf8(c.shortYear));
        EXPECT_EQ(cellText(s, 1, c.col, TextRule::Value), QString::fromUtf8(c.value));
    }
}

TEST(CellText, DateSerials)
{
    struct Case { double serial; QDate date; bool date1904; };
    // The 1900 system counts a February 29, 1900 that never existed, so serial 60 has no real date
    // and is left out: 59 is February 28 and 61 is March 1. The 1904 system starts at 0 and runs
    // 1462 days behind, 45047 - 1462 = 43585.
    const Case cases[] = {
        {1, QDate(1900, 1, 1), false},
        {59, QDate(1900, 2, 28), false},
        {61, QDate(1900, 3, 1), false},
        {45047, QDate(2023, 5, 1), false},
        {0, QDate(1904, 1, 1), true},
        {43585, QDate(2023, 5, 1), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.serial);
        EXPECT_EQ(serialToDate(c.serial, c.date1904), c.date);
        EXPECT_EQ(dateToSerial(c.date, c.date1904), c.serial);
    }
}

TEST(CellText, DateFormatCodes)
{
    const char *dates[] = {"yyyy-mm-dd", "yyyy\\-mm\\-dd;@", "[$-412]yyyy\"년\" m\"월\" d\"일\"", "h:mm AM/PM",
                           "[h]:mm:ss", "mm/dd/yy", "dd-mmm"};
    // Letters alone must not decide: the d in [Red] belongs to a colour and the quoted "day" is
    // literal text, so neither makes a date.
    const char *numbers[] = {"General", "0.00", "#,##0", "@", "0.00E+00", "[Red]#,##0", "\"day\"0",
                             "#,##0;[Red]-#,##0", "_(* #,##0_)"};
    for (const char *d : dates)
        EXPECT_TRUE(isDateFormatCode(QString::fromUtf8(d))) << d;
    for (const char *n : numbers)
        EXPECT_FALSE(isDateFormatCode(QString::fromUtf8(n))) << n;
    EXPECT_TRUE(isDateFormatId(14));
    EXPECT_TRUE(isDateFormatId(22));
    EXPECT_FALSE(isDateFormatId(0));
    EXPECT_FALSE(isDateFormatId(49));
}

TEST(CellText, UsedRangeStartsAtTheFirstUsedRow)
{
    Worksheet s(QStringLiteral("t"));
    EXPECT_EQ(s.usedRowCount(), 0);
    EXPECT_EQ(s.lastRow(), 0);
    s.setText(3, 2, QStringLiteral("a"));
    // The empty rows between count too: 7 - 3 + 1 = 5.
    s.setText(7, 4, QStringLiteral("b"));
    EXPECT_EQ(s.usedRowCount(), 5);  // rows 3 to 7
    EXPECT_EQ(s.lastRow(), 7);
    const Range r = s.usedRange();
    EXPECT_EQ(r.firstCol, 2);
    EXPECT_EQ(r.lastCol, 4);
}
