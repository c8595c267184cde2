// The data module's helpers that need no server: waybill texts, the password
// rule, phone numbers, masking, spreadsheet column letters, statement quoting.
#include "core/data/kdm.h"
#include "core/data/sqlquote.h"

#include <gtest/gtest.h>

// Checks the TfKDM text helpers and SqlQuote with fixed inputs and literal results, so it needs no
// connection and leaves no state behind. Number, password and column cases sit in small tables
// walked by a loop, while the others compare call by call. No test depends on another.
TEST(KdmText, FormatWaybillNo)
{
    struct Case { const char *kind; qint64 prefix, serial; const char *text; };
    // The kind decides how far the serial is zero-filled after the prefix: 01 pads 1234 to nine
    // digits, 05 pads 7 to six. A longer serial is kept whole, so 1234567890 after prefix 1 gives
    // eleven digits.
    for (const Case &c : {Case{"77", 3, 45, "3000000045153"}, {"05", 1, 7, "1000007"}, {"01", 6, 1234, "6000001234"},
                          {"07", 2, 1, "2000000001"}, {"06", 9, 1234567, "91234567"}, {"01", 1, 1234567890, "11234567890"}})
        EXPECT_EQ(TfKDM::FormatWaybillNo(c.kind, c.prefix, c.serial), c.text) << c.kind << "/" << c.serial;
}

TEST(KdmText, PasswordRule)
{
    struct Case { const char *text; bool valid; };
    // Lengths 10 and 20 pass and 21 fails. The rows with a blank, =, a single quote or Hangul have
    // a good length, a letter and a digit, so the odd character alone fails them.
    for (const Case &c : {Case{"abcdefghi1", true}, {"abcdefghij", false}, {"1234567890", false},
                          {"abcdefghij1234567890x", false}, {"abcdefghij123456789x", true}, {"abcdefghi", false},
                          {"abcd efgh12", false}, {"_________1", false}, {"abc@~%^*$()1", true},
                          {"a1-_\\|[];:?.<>`,!&#+", true}, {"abcdefgh1=", false}, {"abcdefgh1'", false},
                          {"가나다라마바사아1a", false}, {"", false}})
        EXPECT_EQ(TfKDM::IsValidPassword(QString::fromUtf8(c.text)), c.valid) << c.text;
}

TEST(KdmText, PhoneMaskAndDates)
{
    EXPECT_EQ(TfKDM::FormatTelNo("0212345678", "x"), "02-1234-5678");
    EXPECT_EQ(TfKDM::FormatTelNo("0311234567", "x"), "031-123-4567");
    EXPECT_EQ(TfKDM::FormatTelNo("021234567", "x"), "02-123-4567");
    EXPECT_EQ(TfKDM::FormatTelNo("01012345678", "x"), "010-1234-5678");
    EXPECT_EQ(TfKDM::FormatTelNo("15881234", "x"), "1588-1234");
    EXPECT_EQ(TfKDM::FormatTelNo("12345", "fallback"), "fallback");
    EXPECT_EQ(TfKDM::MaskTail("01012345678", 4), "0101234****");
    EXPECT_EQ(TfKDM::MaskTail("홍길동", 1), "홍길*");
    // The mask keeps its full length even when the text is shorter.
    EXPECT_EQ(TfKDM::MaskTail("ab", 5), "*****");
    EXPECT_EQ(TfKDM::MaskTail("ab", 0), "ab");
    EXPECT_EQ(TfKDM::StripDateChars("2024/01.02, 10:30-1"), "2024010210301");
}

TEST(KdmText, ColumnLetters)
{
    struct Case { int index; const char *letters; };
    for (const Case &c : {Case{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"}}) {
        EXPECT_EQ(TfKDM::ColIndexToLetters(c.index), c.letters);
        EXPECT_EQ(TfKDM::ColLettersToIndex(c.letters), c.index);
    }
    // Two letters end at 26 * 26 + 26 = 702.
    EXPECT_EQ(TfKDM::ColIndexToLetters(703), "");
    EXPECT_EQ(TfKDM::ColIndexToLetters(0), "");
    // Only the first two characters count: 1 * 26 + 2 = 28. A character outside A to Z adds 0, so
    // "1B" gives 2.
    EXPECT_EQ(TfKDM::ColLettersToIndex("ABC"), 28);
    EXPECT_EQ(TfKDM::ColLettersToIndex("a"), 0);
    EXPECT_EQ(TfKDM::ColLettersToIndex("1B"), 2);
    EXPECT_EQ(TfKDM::ColLettersToIndex(""), 0);
}

TEST(KdmText, SqlQuote)
{
    EXPECT_EQ(SqlQuote("A1"), "'A1'");
    // Quotes get a backslash instead of being doubled.
    EXPECT_EQ(SqlQuote("x' OR '1'='1"), "'x\\' OR \\'1\\'=\\'1'");
    EXPECT_EQ(SqlQuote("a\\b\"c\n"), "'a\\\\b\\\"c\\n'");
}
