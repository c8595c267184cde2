// The save checks of the staff masters (mobile number, name bytes), the
// display of stored mobile numbers, and how the driver and guide kinds differ
// in their list columns.
#include "screens/masters/staffmaster.h"
#include "screens/masters/staffoutput.h"

#include <gtest/gtest.h>

namespace {

// One typed entry and the first problem it must report. The texts are UTF-8 literals, and the
// mobile number is as typed, before StripMobile.
struct EntryCase {
    const char *staffCode;
    const char *name;
    const char *typedMobile;
    TStaffProblem expected;
};

} // namespace

TEST(StaffRules, SaveChecksInOrder)
{
    const QString tenHangul = QStringLiteral("가나다라마바사아자차");
    // The checks run in the order staff code, mobile, empty name, name length, and the first
    // failure wins. The last two rows show it: with everything wrong the missing code is reported;
    // with a code given, the 13 digits are reported before the empty name.
    const EntryCase cases[] = {
        {"", "김기사", "010-1234-5678", TStaffProblem::NoStaffCode},
        {"100001", "김기사", "010-1234-5678", TStaffProblem::None},
        {"100001", "김기사", " 010 1234 5678 ", TStaffProblem::None},
        {"100001", "김기사", "010-1234-56789", TStaffProblem::MobileFormat},   // 12 digits
        {"100001", "김기사", "010.1234.5678", TStaffProblem::MobileFormat},    // not digits
        {"100001", "김기사", "O1O12345678", TStaffProblem::MobileFormat},
        {"100001", "김기사", "", TStaffProblem::None},                         // left to the required check
        {"100001", "", "01012345678", TStaffProblem::NameEmpty},
        {"100001", "가나다라마바사아자차카", "010", TStaffProblem::NameTooLong}, // 22 bytes
        {"100001", "ABCDEFGHIJKLMNOPQRSTU", "010", TStaffProblem::NameTooLong},
        {"100001", "ABCDEFGHIJKLMNOPQRST", "010", TStaffProblem::None},
        {"100001", "가나다라마바사아자ABC", "010", TStaffProblem::NameTooLong},
        {"", "", "1234567890123", TStaffProblem::NoStaffCode},
        {"100001", "", "1234567890123", TStaffProblem::MobileFormat},
    };
    for (const EntryCase &c : cases) {
        // CheckStaffEntry takes the number already stripped. Blanks and hyphens go, dots stay and
        // then fail as non-digits. Up to 11 digits pass, so 010 is accepted as well.
        const QString mobile = StripMobile(QString::fromUtf8(c.typedMobile));
        EXPECT_EQ(CheckStaffEntry(QString::fromUtf8(c.staffCode), QString::fromUtf8(c.name), mobile), c.expected)
            << c.name << " / " << c.typedMobile;
    }
    // The name limit is 20 bytes with Hangul counted as two: ten syllables just fit, while nine
    // syllables and ABC make 21.
    EXPECT_EQ(CheckStaffEntry("100001", tenHangul, "01012345678"), TStaffProblem::None);
    EXPECT_EQ(StripMobile(" 010 - 1234-5678"), "01012345678");
    EXPECT_EQ(StaffProblemText(TStaffProblem::MobileFormat), QStringLiteral("모바일 번호 형식이 맞지 않습니다. "));
    EXPECT_EQ(StaffProblemText(TStaffProblem::NameTooLong), QStringLiteral("글자크기는 10자를 넘을수 없습니다. "));
}

TEST(StaffRules, DisplayOfStoredNumbersNeverThrows)
{
    EXPECT_EQ(DisplayMobile("01012345678"), "010-1234-5678");
    // A number starting with 02 has a two-digit area code, so its 10 digits split as 2-4-4 and not
    // 3-4-4.
    EXPECT_EQ(DisplayMobile("0212345678"), "02-1234-5678");
    // Rows saved before the digits-only rule: shown as stored.
    EXPECT_EQ(DisplayMobile("010(123)4567"), "010(123)4567");
    // With its dots this is 11 characters long, the same as a full mobile number, so the length
    // alone must not decide on the hyphens.
    EXPECT_EQ(DisplayMobile("010.1234.56"), "010.1234.56");
    EXPECT_EQ(DisplayMobile(""), "");
}

TEST(StaffRules, GuideListHasNoSameDayColumnAndPartnersNoCompany)
{
    // Joins the field names in column order. With visibleOnly false the hidden columns are listed
    // too, such as ENTTME.
    auto fields = [](const QList<TStaffColumn> &cols, bool visibleOnly) {
        QStringList out;
        for (const TStaffColumn &c : cols)
            if (c.Visible || !visibleOnly)
                out << c.Field;
        return out.join(',');
    };
    EXPECT_EQ(fields(StaffColumns(DriverKind(), false), false),
              "COLCNT,DEVCDE,DEVNME,BASCDE,PSWORD,KORNME,MODTEL,CARNUM,DANCHK,SEMAIL,STRDAT,ENDDAT,ENTTME,TONNME");
    EXPECT_EQ(fields(StaffColumns(GuideKind(), false), true),
              "COLCNT,DEVCDE,DEVNME,BASCDE,PSWORD,KORNME,MODTEL,CARNUM,SEMAIL,STRDAT,ENDDAT,TONNME");
    // The partner's list drops DEVCDE and DEVNME and keeps the rest of the visible driver columns
    // in order.
    EXPECT_EQ(fields(StaffColumns(DriverKind(), true), true),
              "COLCNT,BASCDE,PSWORD,KORNME,MODTEL,CARNUM,DANCHK,SEMAIL,STRDAT,ENDDAT,TONNME");
    // Index 3 is BASCDE: guides share the driver's field but have a caption of their own.
    EXPECT_EQ(StaffColumns(GuideKind(), false)[3].Caption, QStringLiteral("가이드사번"));
}

TEST(StaffRules, CardFields)
{
    const TReca card{"100001", "김기사"};
    // Two fields carry the code, one the name and duncd2 both with a blank between; a field the
    // card does not know gives an empty text.
    EXPECT_EQ(CardValue(card, u"duncde"), "100001");
    EXPECT_EQ(CardValue(card, u"duncd2"), QStringLiteral("100001 김기사"));
    EXPECT_EQ(CardValue(card, u"baesab"), "100001");
    EXPECT_EQ(CardValue(card, u"baenme"), QStringLiteral("김기사"));
    EXPECT_EQ(CardValue(card, u"memnme"), "");
}
