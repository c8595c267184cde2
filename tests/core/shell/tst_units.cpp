// The screen-class registry, the user-kind table and the idle rounding.
#include "core/shell/biztimer.h"
#include "core/shell/screenregistry.h"
#include "core/shell/userkind.h"

#include <gtest/gtest.h>

namespace {
// Two empty widgets are registered under neighbouring names, so that the lookup of a screen id can
// be seen choosing between an exact class and the shorter one. The user-kind test builds login
// rows in memory and compares what DeriveUserKind makes of them, and the idle test passes plain
// numbers to a static method. None of them needs a database, a running timer or a visible window.
class TfZZ1000 : public QWidget {
public:
    explicit TfZZ1000(QWidget *owner) : QWidget(owner) {}
};
class TfZZ1000W : public QWidget {
public:
    explicit TfZZ1000W(QWidget *owner) : QWidget(owner) {}
};
TALVORIN_REGISTER_SCREEN(TfZZ1000);
TALVORIN_REGISTER_SCREEN(TfZZ1000W);
} // namespace

TEST(ScreenRegistry, ResolvesWholeIdThenSixCharacters)
{
    // The whole id is tried first, giving TfZZ1000W. ZZ1000X finds no class that way and is cut to
    // ZZ1000, giving TfZZ1000.
    EXPECT_EQ(Shell::screenClassFor("ZZ1000W"), "TfZZ1000W");
    EXPECT_EQ(Shell::screenClassFor("ZZ1000X"), "TfZZ1000"); // no class of its own
    EXPECT_EQ(Shell::screenClassFor("ZZ1000_1"), "TfZZ1000");
    EXPECT_FALSE(Shell::isScreenRegistered("TfZZ9999"));
    // An unknown name yields a null pointer, which callers have to expect.
    EXPECT_EQ(Shell::createScreen("TfZZ9999", nullptr), nullptr);
    // the first registration of a name wins
    EXPECT_FALSE(Shell::registerScreen("TfZZ1000", [](QWidget *) { return nullptr; }));
}

TEST(UserKind, DerivedInTableOrder)
{
    struct Case {
        const char *name;
        TLoginRow row;
        bool ok;
        // ok false with an empty refusal is a result of its own: no kind was found and there is
        // nothing to tell the user.
        const char *kind, *company, *acting, *refusal;
    };
    auto row = [](const char *userck, const char *dptcde, const char *daepoo, const char *guubun,
                  const char *sungin) {
        TLoginRow r;
        r.USERID = "u1";
        r.USERCK = userck;
        r.DPTCDE = dptcde;
        // A department code brings an employee number and name with it, and a company code a
        // company name, so a case only names the codes.
        r.SABUNN = *dptcde ? "S77" : "";
        r.KORNME = *dptcde ? "대리점직원" : "";
        r.DAEPOO = daepoo;
        r.CMPNME = *daepoo ? "거래처" : "";
        r.GUUBUN = guubun;
        r.SUNGIN = sungin;
        r.SANGWI = "Y";
        return r;
    };
    // Several rows fit more than one kind, and the order decides. The first has the super mark,
    // agency department 701 and seller company C1, yet comes out as super. Department 102 with a
    // company is a partner; without one it is the administrator.
    const Case cases[] = {
        {"super wins over everything", row("Y", "701", "C1", "1", "Y"), true, "슈퍼", "", "u1", ""},
        {"agency before partner", row("N", "701", "C1", "1", "Y"), true, "대리점", "S77", "S77", ""},
        {"seller", row("N", "", "C1", "1", "Y"), true, "판매자", "C1", "", ""},
        {"travel land", row("N", "", "C1", "B", "Y"), true, "여행사/랜드", "C1", "", ""},
        {"partner before administrator", row("N", "102", "C1", "5", "Y"), true, "제조사", "C1", "", ""},
        {"approval withdrawn", row("N", "", "C1", "1", "N"), false, "", "", "", "승인 권한이 해제 되었습니다."},
        {"unknown company kind", row("N", "", "C1", "9", "Y"), false, "", "", "", "사용권한이 없습니다."},
        {"administrator", row("N", "102", "", "", ""), true, "관리자", "", "u1", ""},
        {"no kind, no message", row("N", "", "", "", ""), false, "", "", "", ""},
    };
    for (const Case &c : cases) {
        const TUserKind k = DeriveUserKind(c.row);
        EXPECT_EQ(k.ok, c.ok) << c.name;
        EXPECT_EQ(k.kind, QString::fromUtf8(c.kind)) << c.name;
        EXPECT_EQ(k.companyCode, QString::fromUtf8(c.company)) << c.name;
        EXPECT_EQ(k.actingCode, QString::fromUtf8(c.acting)) << c.name;
        EXPECT_EQ(k.refusal, QString::fromUtf8(c.refusal)) << c.name;
    }
    // every partner kind by its company kind code
    const std::pair<const char *, const char *> partners[] = {
        {"1", "판매자"},   {"2", "배송사"},         {"3", "판매/배송"}, {"4", "쇼핑몰"},      {"5", "제조사"},
        {"6", "제조/배송"}, {"7", "제조/벤더/배송"}, {"8", "제조/벤더"}, {"A", "여행사/판매"}, {"B", "여행사/랜드"},
    };
    for (const auto &[code, name] : partners)
        EXPECT_EQ(DeriveUserKind(row("N", "", "C1", code, "Y")).kind, QString::fromUtf8(name)) << code;
    // With no company in the row, the company name is taken from the employee's name.
    const TUserKind agency = DeriveUserKind(row("N", "701", "", "", ""));
    EXPECT_EQ(agency.agencyDept, "701");
    EXPECT_EQ(agency.companyName, "대리점직원");
    EXPECT_TRUE(agency.lookUpAsCustomer);
    // The helper sets SANGWI to "Y" in each row, and that is the value expected here.
    EXPECT_EQ(DeriveUserKind(row("N", "", "C1", "3", "Y")).headAdmin, "Y");
    EXPECT_TRUE(DeriveUserKind(row("N", "", "C1", "3", "Y")).lookUpAsCustomer);
    EXPECT_FALSE(DeriveUserKind(row("Y", "", "", "", "")).lookUpAsCustomer);
}

TEST(BizTimer, LocksWhenRoundedIdleReachesThreshold)
{
    // Idle time is in milliseconds, the threshold in seconds. 7199'400 rounds down to 7199 and
    // stays open; 7199'600 rounds up to 7200 and locks, since reaching the threshold is enough.
    EXPECT_FALSE(TbizTimer::ReachesLock(7199'000, 7200));
    EXPECT_FALSE(TbizTimer::ReachesLock(7199'400, 7200));
    EXPECT_TRUE(TbizTimer::ReachesLock(7199'600, 7200));
    EXPECT_TRUE(TbizTimer::ReachesLock(7300'000, 7200));
}
