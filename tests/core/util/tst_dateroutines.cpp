// Date routines on "YYYYMMDD" texts and the phone-number patterns.
#include "core/util/dates.h"
#include "core/util/errors.h"
#include "core/util/general.h"

#include <gtest/gtest.h>

// The date and phone routines are called with literal texts and their results compared, mostly
// from case tables that name the failing input. The tests share no state and can run in any order.
// They also fix how bad input is reported: the validity check returns false, while the calculating
// routines throw EConvertError.
TEST(DateRoutines, Validity)
{
    struct Case { const char *text; bool valid; };
    // The dashed form passes here although AddDays rejects it. 1900 is divisible by 100 but not by
    // 400, so it has no 29 February; 2000 has one.
    for (const Case &c : {Case{"2024-02-29", true}, {"20230229", false}, {"2024021", false}, {"20241301", false},
                          {"20240431", false}, {"2024a101", false}, {"", false}, {"19000229", false},
                          {"20000229", true}})
        EXPECT_EQ(IsValidDate(c.text), c.valid) << c.text;
}

TEST(DateRoutines, Arithmetic)
{
    EXPECT_EQ(AddDays("20240228", 1), "20240229");
    EXPECT_EQ(AddDays("20240101", -1), "20231231");
    // The result is the first date minus the second: 1 March less 1 February 2024 is 29, and
    // swapping them turns the sign.
    EXPECT_DOUBLE_EQ(DaysBetween("20240301", "20240201"), 29.0);
    EXPECT_DOUBLE_EQ(DaysBetween("20240201", "20240301"), -29.0);
    // The two days lie 30 apart, so a limit of 30 still includes them and 29 does not.
    EXPECT_TRUE(IsInDayRange("20240101", "20240131", 30));
    EXPECT_FALSE(IsInDayRange("20240101", "20240131", 29));
    EXPECT_EQ(DaysInMonth("202402"), "29");
    EXPECT_EQ(DaysInMonth("19000215"), "28");
    EXPECT_EQ(DaysInMonth("200002"), "29");
    EXPECT_EQ(DaysInMonth("202404"), "30");
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_THROW(AddDays("2024-01-01", 1), EConvertError);
    EXPECT_THROW(DaysInMonth("abcd01"), EConvertError);
    // Caught by hand because the message is checked too; FAIL covers the case that nothing is
    // thrown.
    try {
        DaysBetween("x", "20240101");
        FAIL();
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.message(), "'x' is not a valid date");
    }
}

TEST(PhoneNumbers, PatternsByLengthAndPrefix)
{
    struct Case { const char *in; const char *out; };
    // Length picks the pattern, then the prefix: ten digits split 2-4-4 after 02 but 3-3-4 after
    // 031. Eight digits and a number that already has dashes come back unchanged.
    for (const Case &c : {Case{"021234567", "02-123-4567"}, {"0212345678", "02-1234-5678"},
                          {"0311234567", "031-123-4567"}, {"05012345678", "0501-234-5678"},
                          {"01012345678", "010-1234-5678"}, {"15881234567", "15-88-123-4567"},
                          {"050512345678", "0505-1234-5678"}, {"158812345678", "15-88-1234-5678"},
                          {"12345678", "12345678"}, {"02-123-4567", "02-123-4567"}, {"", ""}})
        EXPECT_EQ(FormatPhoneNo(c.in), c.out) << c.in;
    EXPECT_THROW(FormatPhoneNo("02123456a"), EConvertError);
}

#include "core/util/dateformat.h"

TEST(DateFormat, LegacyPatterns)
{
    // Month 12 and minute 05 differ, so a mix-up of the two shows in the text.
    const QDateTime t(QDate(2026, 12, 26), QTime(22, 5, 9, 7));
    struct Case { const char *pattern; const char *text; };
    // MM is the month except after the hours, where it means minutes: "YYYYMMDD HHMM" uses both. A
    // slash prints as the dash separator, and quoted letters are copied as they are.
    for (const Case &c : {Case{"YYYYMMDD", "20261226"}, {"HH:MM", "22:05"}, {"HHNN", "2205"},
                          {"YYYYMMDD HHMM", "20261226 2205"}, {"YYYYMMDD HH:NN", "20261226 22:05"},
                          {"YYYYMMDDHHNNSS", "20261226220509"}, {"YYYYMM", "202612"}, {"yyyy-mm-dd", "2026-12-26"},
                          {"yy/m/d", "26-12-26"}, {"MMDD HHNN", "1226 2205"}, {"hh:nn:ss.zzz", "22:05:09.007"},
                          {"\"Y\"yyyy", "Y2026"}, {"ddddd", "2026-12-26"}})
        EXPECT_EQ(FormatDateTime(c.pattern, t), c.text) << c.pattern;
    EXPECT_EQ(DateToStr(QDate(2024, 2, 9)), "2024-02-09");
}
