#pragma once
// The company and users the login-list tests share: company "TAL" (business
// number 9990200001) with its registered head administrator TALHEAD and a
// second user, each with a few rights, and a user of another company.
// Sign-ins on links of their own tell the stored passwords apart.
#include "fixturedb.h"
#include "tests/screens/masters/settingsfixture.h"

#include <QRegularExpression>

namespace LoginFixture {

inline const QString kCompany = QStringLiteral("TALCO");
inline const QString kNumber = QStringLiteral("9990200001");

inline void create(Net::TRequest &db)
{
    TestDb::exec(db, "INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN, SUNGIN, USERID, KORNME, CMPTEL) VALUES "
                     "('9990200001', 'TALCO', 'TAL판매', '1', 'Y', 'TALHEAD', '대표', '0212345678'), "
                     "('9990200002', 'TALOT', 'TAL배송', '2', 'Y', 'TALOTHER', '', '')");
    TestDb::exec(db, "INSERT INTO L001 (USERID, USERNM, CUSCHK, SUNGIN, SANGWI, DAEPOO, SAUPNM, GUUBUN, CMPNME, CMPTEL, "
                     "MODTEL, DPTNME, GIKGUP, EEMAIL) VALUES "
                     "('TALHEAD', '김대표', 'Y', 'Y', 'Y', 'TALCO', '9990200001', '1', 'TAL판매', '0212345678', "
                     "'01012345678', '영업', '팀장', 'head@example.com'), "
                     "('TALUSR1', '이직원', 'Y', 'Y', 'N', 'TALCO', '9990200001', '1', 'TAL판매', '', '', '', '', ''), "
                     "('TALGONE', '박퇴사', 'Y', 'Y', 'N', 'TALCO', '9990200001', '1', 'TAL판매', '', '', '', '', ''), "
                     "('TALOTHER', '최배송', 'Y', 'Y', 'Y', 'TALOT', '9990200002', '2', 'TAL배송', '', '', '', '', '')");
    TestDb::exec(db, "UPDATE L001 SET DELUSE = 'Y' WHERE USERID = 'TALGONE'");
    TestDb::exec(db, "INSERT INTO J131 (USERID, PRDLVL, PRDNME) SELECT 'TALHEAD', PRONUM, REPLACE(PRONME, ' ', '') "
                     "FROM J130 WHERE PRONUM IN ('30', '3001', '40', '4001', '80', '8001')");
    TestDb::exec(db, "INSERT INTO J131 (USERID, PRDLVL, PRDNME) SELECT 'TALUSR1', PRONUM, REPLACE(PRONME, ' ', '') "
                     "FROM J130 WHERE PRONUM IN ('80', '8001')");
}

inline void drop(Net::TRequest &db)
{
    TestEnv::ownerExec("DROP TRIGGER IF EXISTS TAL_FAIL_U");
    TestDb::exec(db, "DELETE FROM J131 WHERE USERID LIKE 'TAL%'");
    TestDb::exec(db, "DELETE FROM L001 WHERE USERID LIKE 'TAL%'");
    TestDb::exec(db, "DELETE FROM I101 WHERE SAUPNM IN ('9990200001', '9990200002')");
}

// The company's head administrator at his desk.
inline void signInHead()
{
    Session = TSession{};
    Session.UserId = QStringLiteral("TALHEAD");
    Session.UserKind = QStringLiteral("판매자");
    Session.CompanyCode = kCompany;
    Session.CompanyName = QStringLiteral("TAL판매");
    Session.HeadAdmin = QStringLiteral("Y");
}

// An operator administrator (tvmanager's row gives the offered programs).
inline void signInOperator(const QString &id = QStringLiteral("tvmanager"))
{
    Session = TSession{};
    Session.UserId = id;
    Session.UserKind = QStringLiteral("관리자");
}

// The sign-in's answer for the id and password on a link of its own, as
// result/reason ("ok/", "refused/age" for a password dated 90 days back, ...).
inline QString signInResult(const QString &id, const QString &password)
{
    Net::TRequest link;
    link.setHost(QString::fromStdString(TestEnv::netHost()));
    link.setPort(TestEnv::netPort());
    link.setPassword(QString::fromStdString(TestEnv::netPassword()));
    link.setPingInterval(0);
    link.Connect();
    const Net::NamedResult r = link.Named(QStringLiteral("SignIn"), {id, password, QStringLiteral("127.0.0.1")});
    return r.value(QStringLiteral("result")) + QLatin1Char('/') + r.value(QStringLiteral("reason"));
}

// The temporary password a message showed ("임시 패스워드: " + it), else empty.
inline QString shownPassword(const QStringList &texts)
{
    static const QRegularExpression line(QStringLiteral("임시 패스워드: ([A-Za-z0-9]+)"));
    for (const QString &t : texts)
        if (const QRegularExpressionMatch m = line.match(t); m.hasMatch())
            return m.captured(1);
    return {};
}

// A trigger refusing updates of L001 rows whose e-mail becomes "fail".
inline void failUpdatesOfMailFail()
{
    TestEnv::ownerExec("DROP TRIGGER IF EXISTS TAL_FAIL_U");
    TestEnv::ownerExec("CREATE TRIGGER TAL_FAIL_U BEFORE UPDATE ON L001 FOR EACH ROW BEGIN "
                       "IF NEW.USERID LIKE 'TAL%' AND NEW.EEMAIL = 'fail' THEN "
                       "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused by the test'; END IF; END");
}

} // namespace LoginFixture
