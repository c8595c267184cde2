// Version order of the update list, the names it may give, and the typing
// filters of the sign-up form.
#include "launcher/keyfilters.h"
#include "launcher/programupdate.h"

#include <gtest/gtest.h>

using namespace Launcher;

// Runs the launcher's plain helper functions over tables of cases, with no window or database. The
// EXPECT macros let a loop go on after a failure, and the streamed text names the failing case.
TEST(LauncherUnits, VersionsCompareNumberByNumber)
{
    struct Case { const char *a, *b; int sign; };
    // Parts compare as numbers, so 7.10 is above 7.9, and a part that is absent counts as 0. The
    // long parts such as 20261231103000 do not fit in 32 bits.
    const Case cases[] = {
        {"7.10", "7.9", 1}, {"7.150", "7.149", 1}, {"7.144", "7.144", 0}, {"7.1", "7.1.0", 0},
        {"7.1.1", "7.1", 1}, {"", "0", 0}, {"1", "", 1}, {"1.20261231103000", "1.20261231102959", 1},
    };
    for (const Case &c : cases) {
        const int r = CompareVersions(c.a, c.b);
        // Only the sign counts: any positive result becomes 1, any negative one -1.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
        EXPECT_EQ((CompareVersions(c.b, c.a) > 0) - (CompareVersions(c.b, c.a) < 0), -c.sign);
    }
}

TEST(LauncherUnits, OnlyBareFileNames)
{
    for (const char *good : {"Talvorin", "Talvorin.exe", "tv_core-1.2.dll", "a"})
        EXPECT_TRUE(IsBareFileName(good)) << good;
    for (const char *bad : {"", ".", "..", "../Talvorin", "bin/Talvorin", "a..b", "C:Talvorin", "\\x", "a b",
                            "/etc/passwd", "프로그램"})
        EXPECT_FALSE(IsBareFileName(QString::fromUtf8(bad))) << bad;
}

TEST(LauncherUnits, TypingFilters)
{
    for (QChar c : QStringLiteral("aZ09@~%^*$()-_\\|[];:?.<>`,!"))
        EXPECT_TRUE(IsUserIdChar(c)) << int(c.unicode());
    for (QChar c : QString::fromUtf8(" '\"{}&#+한"))
        EXPECT_FALSE(IsUserIdChar(c)) << int(c.unicode());
    for (QChar c : QString::fromUtf8(",\"\\'`"))
        EXPECT_FALSE(IsTextChar(c)) << int(c.unicode());
    // This is "한", which free text accepts although the id filter above refuses it.
    EXPECT_TRUE(IsTextChar(QChar(0xD55C)));
    EXPECT_TRUE(IsPhoneChar('-'));
    EXPECT_FALSE(IsPhoneChar('a'));
}
