// Credentials through the middleware: a session runs statements only once
// it is signed in, the desk account reaches no password hash, hand-off token,
// session key or update list, passwords are checked, counted and set on the
// server, and older stored hashes keep working.
#include "netfixture.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

constexpr const char *kPassword = "Credent1als99";

// Fixture users (prefix TCR_): two partner companies, a user in each, and
// the first company's head administrator.
struct Users {
    std::unique_ptr<Net::TRequest> super = NetTest::connect();
    Users()
    {
        add("TCR_P1", "TCRCO1", "N");
        add("TCR_H1", "TCRCO1", "Y");
        add("TCR_P2", "TCRCO2", "N");
    }
    ~Users()
    {
        try {
            for (const char *id : {"TCR_P1", "TCR_H1", "TCR_P2", "TCR_LOCK", "TCR_OLD", "TCR_OLD41", "TCR_OLDS"}) {
                super->Exec("DELETE FROM L001 WHERE USERID = ?", {id});
                super->Exec("DELETE FROM ERRLOG WHERE SVRIPP = ?", {id});
            }
        } catch (const std::exception &e) {
            ADD_FAILURE() << "cleanup: " << e.what();
        }
    }
    void add(const QString &id, const QString &company, const QString &head)
    {
        super->Exec("DELETE FROM L001 WHERE USERID = ?", {id});
        super->Exec("INSERT INTO L001 (USERID, USERNM, DAEPOO, SANGWI, GUUBUN, SUNGIN) VALUES (?, ?, ?, ?, '1', 'Y')",
                    {id, id, company, head});
        TestEnv::setPassword(*super, id, kPassword);
    }
};

std::unique_ptr<Net::TRequest> signedIn(const QString &id, const QString &password = kPassword)
{
    auto r = NetTest::connect(TestEnv::netPort(), 0, false, false);
    TestEnv::signIn(*r, id, password);
    return r;
}

QString signInResult(const QString &id, const QString &password)
{
    auto r = NetTest::connect(TestEnv::netPort(), 0, false, false);
    return r->Named("SignIn", {id, password, "127.0.0.1"}).value("result");
}

// The server's refusal text of a call, empty when it was not refused.
template <typename F> std::string refusal(F call)
{
    try {
        call();
    } catch (const Net::NetError &e) {
        return e.what();
    }
    return {};
}

} // namespace

TEST(Credentials, UnboundSessionRunsNoStatement)
{
    TALVORIN_REQUIRE_SERVICES();
    auto probe = NetTest::connect(TestEnv::netPort(), 0, false, false);
    for (const char *sql : {"SELECT NEWPASS FROM L001", "SELECT 1", "DELETE FROM L001",
                            "INSERT INTO HANDOFF (TOKHSH, USERID, EXPTIM) VALUES ('x', 'tvsuper', NOW())"}) {
        EXPECT_NE(refusal([&] { probe->Open(sql); }).find("sign in first"), std::string::npos) << sql;
        EXPECT_NE(refusal([&] { probe->Exec(sql); }).find("sign in first"), std::string::npos) << sql;
    }
    EXPECT_FALSE(probe->CallProc("gm_nextnum", {"01", 1}, {"n"}).ok);
    EXPECT_FALSE(probe->StartTransaction());
    QBuffer file;
    file.setData("planted");
    file.open(QIODevice::ReadOnly);
    EXPECT_FALSE(refusal([&] { probe->PutFile("UPDATE", "planted.bin", file); }).empty());
    EXPECT_FALSE(refusal([&] { probe->ListFiles("ANNOUNCEMENT"); }).empty());
    EXPECT_FALSE(refusal([&] { probe->Named("ArmHandoff"); }).empty());
    EXPECT_FALSE(refusal([&] { probe->Named("SetPassword", {"tvsuper", "Taken0ver1234"}); }).empty());
    // what a launcher needs before its sign-in still answers, on the same link
    EXPECT_FALSE(probe->Named("ServerTime").value("now").isEmpty());
    EXPECT_NO_THROW(probe->Named("UpdateList"));
    EXPECT_NO_THROW(probe->ListFiles("UPDATE"));
    EXPECT_TRUE(probe->Ping());
}

TEST(Credentials, PartnerUserReachesNoCredential)
{
    TALVORIN_REQUIRE_SERVICES();
    Users users;
    auto p1 = signedIn("TCR_P1");
    for (const char *sql : {"SELECT NEWPASS FROM L001 WHERE USERID = 'tvsuper'", "SELECT * FROM L001",
                            "SELECT NEWPASS FROM I101", "SELECT * FROM HANDOFF", "SELECT * FROM SESSKEY",
                            "SELECT * FROM S100"})
        EXPECT_NE(refusal([&] { p1->Open(sql); }).find("denied"), std::string::npos) << sql;
    for (const char *sql : {"UPDATE L001 SET NEWPASS = 'x' WHERE USERID = 'tvsuper'",
                            "UPDATE L001 SET PASERR = 0 WHERE USERID = 'TCR_P1'",
                            "INSERT INTO HANDOFF (TOKHSH, USERID, EXPTIM) VALUES ('x', 'tvsuper', NOW())",
                            "INSERT INTO S100 (PROGID, LSTVER) VALUES ('planted', '99')"})
        EXPECT_NE(refusal([&] { p1->Exec(sql); }).find("denied"), std::string::npos) << sql;
    // the business columns of the user table stay readable
    EXPECT_EQ(p1->Open("SELECT DAEPOO FROM L001 WHERE USERID = 'TCR_P1'").text(0, 0), "TCRCO1");

    QBuffer file;
    file.setData("planted");
    file.open(QIODevice::ReadOnly);
    EXPECT_NE(refusal([&] { p1->PutFile("UPDATE", "Talvorin", file); }).find("read-only"), std::string::npos);
    EXPECT_FALSE(refusal([&] { p1->DeleteFile("UPDATE", "Talvorin"); }).empty());

    // a token is armed for the signed-in user only: another id cannot redeem it
    const QString token = p1->Named("ArmHandoff").value("token");
    auto main = NetTest::connect(TestEnv::netPort(), 0, false, false);
    EXPECT_EQ(main->Named("RedeemHandoff", {"tvsuper", token}).value("result"), "refused");
    EXPECT_EQ(main->Named("RedeemHandoff", {"TCR_P1", token}).value("result"), "ok");
    EXPECT_EQ(main->Named("RedeemHandoff", {"TCR_P1", token}).value("result"), "refused");   // once

    EXPECT_FALSE(refusal([&] { p1->Named("SetPassword", {"TCR_P2", "Taken0ver1234"}); }).empty());
    EXPECT_FALSE(refusal([&] { p1->Named("ChangePassword", {"TCR_P2", kPassword, "Taken0ver1234"}); }).empty());
    EXPECT_EQ(signInResult("TCR_P2", kPassword), "ok");
}

TEST(Credentials, AdministratorsSetPasswords)
{
    TALVORIN_REQUIRE_SERVICES();
    Users users;
    auto head = signedIn("TCR_H1");
    EXPECT_NO_THROW(head->Named("SetPassword", {"TCR_P1", "HeadSet4Pass1"}));
    EXPECT_EQ(signInResult("TCR_P1", "HeadSet4Pass1"), "ok");
    EXPECT_NE(signInResult("TCR_P1", kPassword), "ok");
    // another company's user is not his
    EXPECT_NE(refusal([&] { head->Named("SetPassword", {"TCR_P2", "HeadSet4Pass1"}); }).find("may not"),
              std::string::npos);
    EXPECT_EQ(signInResult("TCR_P2", kPassword), "ok");
    // the rule holds for an administrator too
    EXPECT_FALSE(refusal([&] { head->Named("SetPassword", {"TCR_P1", "short1"}); }).empty());

    // a temporary password is answered once and dated 90 days back, so its
    // sign-in sends the user to choose his own first
    const QString temporary = head->Named("ResetPassword", {"TCR_P1"}).value("password");
    EXPECT_EQ(temporary.size(), 12);
    auto desk = NetTest::connect(TestEnv::netPort(), 0, false, false);
    const Net::NamedResult aged = desk->Named("SignIn", {"TCR_P1", temporary, "127.0.0.1"});
    EXPECT_EQ(aged.value("result") + "/" + aged.value("reason"), "refused/age");
    EXPECT_EQ(desk->Named("ChangePassword", {"TCR_P1", temporary, "Own4Password1"}).value("result"), "ok");
    EXPECT_EQ(signInResult("TCR_P1", "Own4Password1"), "ok");

    // operator staff set anyone's
    EXPECT_NO_THROW(users.super->Named("SetPassword", {"TCR_P2", "StaffSet4Pass1"}));
    EXPECT_EQ(signInResult("TCR_P2", "StaffSet4Pass1"), "ok");
}

TEST(Credentials, FiveWrongPasswordsLockOnTheServer)
{
    TALVORIN_REQUIRE_SERVICES();
    Users users;
    users.add("TCR_LOCK", "TCRCO1", "N");
    // each attempt on a new link, as a desk that forgets its count would make them
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(signInResult("TCR_LOCK", "Wrong4Pass" + QString::number(i)), "refused");
    EXPECT_EQ(signInResult("TCR_LOCK", "Wrong4Pass5"), "locked");
    EXPECT_EQ(signInResult("TCR_LOCK", kPassword), "refused");
    EXPECT_EQ(users.super->Open("SELECT PASSCK FROM L001 WHERE USERID = 'TCR_LOCK'").text(0, 0), "Y");
    // a password an administrator sets lifts the lock
    users.super->Named("SetPassword", {"TCR_LOCK", "Unlocked4Pass"});
    EXPECT_EQ(signInResult("TCR_LOCK", "Unlocked4Pass"), "ok");
}

TEST(Credentials, OlderStoredHashesKeepTheirPasswords)
{
    TALVORIN_REQUIRE_SERVICES();
    Users users;
    users.add("TCR_OLD", "TCRCO1", "N");
    users.add("TCR_OLD41", "TCRCO1", "N");
    users.add("TCR_OLDS", "TCRCO1", "N");
    TestEnv::ownerExec("UPDATE L001 SET NEWPASS = SHA2('Older4Pass1', 256) WHERE USERID IN ('TCR_OLD', 'TCR_OLDS')");
    TestEnv::ownerExec("UPDATE L001 SET NEWPASS = PASSWORD('Older4Pass2') WHERE USERID = 'TCR_OLD41'");
    // a row written in an older form while the server runs: wrapped at its sign-in
    EXPECT_EQ(signInResult("TCR_OLD", "Older4Pass1"), "ok");
    EXPECT_EQ(signInResult("TCR_OLD41", "Older4Pass2"), "ok");
    EXPECT_EQ(TestEnv::ownerQuery("SELECT CONCAT(USERID, ':', NEWPASS LIKE '$argon2id$%', NEWPASS LIKE '*$argon2id$%') "
                                  "FROM L001 WHERE USERID IN ('TCR_OLD', 'TCR_OLD41') ORDER BY USERID")
                  .toStdString(),
              "TCR_OLD:10\nTCR_OLD41:01");
    EXPECT_EQ(signInResult("TCR_OLD", "Older4Pass1"), "ok");
    EXPECT_EQ(signInResult("TCR_OLD41", "Older4Pass2"), "ok");
    EXPECT_EQ(signInResult("TCR_OLD41", "Older4Pass1"), "refused");

    // every such row is wrapped when a server starts
    NetTest::OwnServer own;
    for (int i = 0; i < 100 && TestEnv::ownerQuery("SELECT LEFT(NEWPASS, 10) FROM L001 WHERE USERID = 'TCR_OLDS'")
                                   != "$argon2id$";
         ++i)
        QThread::msleep(50);
    EXPECT_EQ(TestEnv::ownerQuery("SELECT LEFT(NEWPASS, 10) FROM L001 WHERE USERID = 'TCR_OLDS'").toStdString(),
              "$argon2id$");
    EXPECT_EQ(signInResult("TCR_OLDS", "Older4Pass1"), "ok");
}
