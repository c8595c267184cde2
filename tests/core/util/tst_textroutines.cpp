// Text routines, character classes and the legacy code-page byte counts.
#include "platform/text/codepage.h"
#include "core/util/colors.h"
#include "core/util/text.h"

#include <gtest/gtest.h>

// Literal texts go through the text, code-page and colour routines and the exact results are
// compared, blanks included. The tests share no state. Several cases depend on Hangul counting as
// two bytes in the legacy code page, so lengths there are bytes and not characters.
TEST(TextRoutines, RemovalRestartsAtTheBeginning)
{
    EXPECT_EQ(DelString("aabb", "ab"), "");
    EXPECT_EQ(DelString("abc", ""), "abc");
    // Only blanks are removed; the tab stays.
    EXPECT_EQ(DelSpace(" a b\tc "), "ab\tc");
    EXPECT_EQ(ReplaceString("2024-01-02", "-", ""), "20240102");
    EXPECT_EQ(ReplaceString("a..b", "..", "."), "a.b");
    EXPECT_EQ(DeleteWords("(주)한빛상사 주식회사", "(주)$주식회사$ "), "한빛상사 "); // a blank word is skipped
    EXPECT_EQ(DeleteWords("abc", ""), "abc");
}

TEST(TextRoutines, StripBracketPart)
{
    // A bracketed part leaves one blank behind. Brackets that do not form a pair in the right
    // order stay.
    EXPECT_EQ(StripBracketPart("상품(특가)A(특가)"), "상품 A ");
    EXPECT_EQ(StripBracketPart("x)y(z"), "x)y(z");
    EXPECT_EQ(StripBracketPart("x)y(z[w]"), "x)y(z ");
    EXPECT_EQ(StripBracketPart("plain"), "plain");
}

TEST(TextRoutines, LikeContainsEscapesItsWildcards)
{
    EXPECT_EQ(LikeContains(""), "%%");
    EXPECT_EQ(LikeContains("냉장고"), "%냉장고%");
    // The backslash is escaped like the two wildcards, or it would act as an escape itself.
    EXPECT_EQ(LikeContains("50%_a\\b"), "%50\\%\\_a\\\\b%");
    EXPECT_EQ(LikeBegins(""), "%");
    EXPECT_EQ(LikeBegins("50%_a"), "50\\%\\_a%");
}

TEST(TextRoutines, PaddingCountsLegacyBytes)
{
    EXPECT_EQ(LPadZero("123", 6), "000123");
    EXPECT_EQ(LPadZero("123", 2), "123");
    // The syllable fills two of the four bytes, leaving room for two zeros.
    EXPECT_EQ(LPadZero("가", 4), "00가");
    // The filler sorts above the digits, so the padded month compares after each of its days.
    EXPECT_EQ(RPadHigh("202401", 8), QString("202401") + QChar(0xFF) + QChar(0xFF));
    EXPECT_EQ(RPadHigh("20240131", 8), "20240131");
}

TEST(TextRoutines, SplitAndTokens)
{
    // Blank parts are dropped, but a text without a separator comes back whole, even when empty.
    EXPECT_EQ(SplitString("a$ $b$", '$'), (QStringList{"a", "b"}));
    EXPECT_EQ(SplitString("", '$'), QStringList{""});
    EXPECT_EQ(SplitString(" x ", '$'), QStringList{" x "});
    EXPECT_EQ(SplitString(" a $b", '$'), (QStringList{" a ", "b"}));

    EXPECT_EQ(GetToken("10.20.30", 1), "20");
    EXPECT_EQ(GetToken("10.20.30", 0), "10");
    // Tokens count from 0. An index past the end gives the last token, a negative one nothing.
    EXPECT_EQ(GetToken("10.20.30", 5), "30");
    EXPECT_EQ(GetToken("10.20.30", -1), "");
    EXPECT_EQ(GetToken("", 0), "");
    EXPECT_EQ(GetToken("a+b;c:d", 3), "d");
    EXPECT_EQ(TokenCount("10.20.30"), 3);
    EXPECT_EQ(TokenCount("abc"), 1);
    EXPECT_EQ(TokenCount(""), 0);
}

TEST(TextRoutines, CharacterClasses)
{
    struct Case { const char *text; bool number; };
    // Blanks may only follow the digits.
    for (const Case &c : {Case{"123", true}, {"123 ", true}, {"007", true}, {"", false}, {" 12", false},
                          {"1 2", false}, {"12a", false}, {"   ", false}})
        EXPECT_EQ(IsNumber(QString::fromUtf8(c.text)), c.number) << c.text;

    EXPECT_EQ(KeepValidChars("서울시 (강남구) #12-3"), "서울시 (강남구) 12-3");
    EXPECT_EQ(KeepValidChars("ㄱA!&=+/\"'Ｂ|,"), "A|,");
    EXPECT_TRUE(IsHangulChar(QChar(0xAC00)));
    EXPECT_TRUE(IsHangulChar(QChar(0xD7A3)));
    EXPECT_FALSE(IsHangulChar(QChar(0x3131)));
    EXPECT_TRUE(IsAlphaChar('z'));
    EXPECT_FALSE(IsAlphaChar(QChar(0xFF21)));
    // Counting over all of ASCII fixes the size of the set, so adding or losing a character shows
    // here.
    int specials = 0;
    for (char16_t u = 0; u < 128; ++u)
        specials += IsSpecialChar(QChar(u)) ? 1 : 0;
    EXPECT_EQ(specials, 22);
}

TEST(CodePage, HangulTakesTwoBytes)
{
    EXPECT_EQ(CodePage::byteLength("abc"), 3);
    EXPECT_EQ(CodePage::byteLength("가나다"), 6);
    EXPECT_EQ(CodePage::byteLength("똠a"), 3); // outside the older national set, still two bytes
    EXPECT_EQ(CodePage::toLegacy("가").toHex(), "b0a1");
    EXPECT_EQ(CodePage::fromLegacy(QByteArray::fromHex("b0a141")), "가A");
    // The third syllable would need byte six; it is left out rather than cut in half.
    EXPECT_EQ(CodePage::leftBytes("가나다", 5), "가나");
}

TEST(Colors, BgrRoundTrip)
{
    EXPECT_EQ(BgrToColor(255), QColor(255, 0, 0));
    // Red is the lowest byte: 16774384 is hex FFF4F0, read backwards as F0, F4, FF.
    EXPECT_EQ(BgrToColor(16774384), QColor(0xF0, 0xF4, 0xFF));
    EXPECT_EQ(ColorToBgr(QColor(255, 255, 0)), clYellow);
    EXPECT_FALSE(BgrToColor(clNone).isValid());
}
