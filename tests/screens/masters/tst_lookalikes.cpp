// The look-alike characters of the item screens' free texts.
#include "core/util/text.h"

#include <gtest/gtest.h>

// Both ' and ` become U+2032, the comma becomes U+FF0C and the double quote U+2033. Hangul and an
// already full-width quote pass unchanged.
TEST(LookAlikes, ReplacesTheFourCharacters)
{
    const struct {
        const char *in, *out;
    } cases[] = {
        {"A'B,C", "A′B，C"},
        {"`x`", "′x′"},
        {"say \"hi\"", "say ″hi″"},
        {"plain 한글 ＂", "plain 한글 ＂"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReplaceLookAlikes(QString::fromUtf8(c.in)).toStdString(), std::string(c.out)) << c.in;
}
