#pragma once
// Fixture rows and helpers of the main-client tests: users of every kind in
// L001 (with staff rows in L101 and companies in I101), written through the
// middleware of the test run, and the hand-off token armed as the launcher
// does it.
#include "core/data/kdm.h"
#include "core/shell/handoff.h"
#include "platform/net/request.h"
#include "testenv.h"
#include "testsignin.h"
#include "fixturedb.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace ShellFixture {

inline bool servicesUp() { return TestEnv::servicesUp(); }

inline std::unique_ptr<Net::TRequest> connect()
{
    auto db = std::make_unique<Net::TRequest>();
    db->setHost(QString::fromStdString(TestEnv::netHost()));
    db->setPort(TestEnv::netPort());
    db->setPassword(QString::fromStdString(TestEnv::netPassword()));
    db->setClientUserName(QStringLiteral("shell-fixture"));
    db->Connect();
    TestEnv::signIn(*db);
    return db;
}

struct User {
    QString id;
    QString userck = "N", deluse = "N", sungin = "Y", sangwi = "N";
    QString daepoo, guubun, dptcde, junchk = "N";
    QString password = "secret12345";
};

inline void addUser(Net::TRequest &db, const User &u)
{
    const QString staff = u.dptcde.isEmpty() ? QString() : u.id + "S";
    TestDb::exec(db, "REPLACE INTO L001 (USERID, USERNM, DELUSE, SUNGIN, SANGWI, DAEPOO, GUUBUN, CMPNME, "
            "USERCK, SABUNN) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {u.id, u.id + "이름", u.deluse, u.sungin, u.sangwi, u.daepoo, u.guubun,
             u.daepoo.isEmpty() ? QString() : u.daepoo + "상사", u.userck, staff});
    TestEnv::setPassword(db, u.id, u.password);
    if (!staff.isEmpty())
        TestDb::exec(db, "REPLACE INTO L101 (SABUNN, KORNME, DPTCDE) VALUES (?, ?, ?)", {staff, u.id + "직원", u.dptcde});
    if (!u.daepoo.isEmpty())
        TestDb::exec(db, "REPLACE INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN, SUNGIN, JUNCHK) VALUES (?, ?, ?, ?, 'Y', ?)",
                {u.daepoo, u.daepoo, u.daepoo + "상사", u.guubun, u.junchk});
}

// Arms the hand-off token for the user as the launcher does: signed in as
// that user on a link of its own. Answers the token.
inline QString arm(const QString &userId, const QString &password = QStringLiteral("secret12345"))
{
    Net::TRequest db;
    db.setHost(QString::fromStdString(TestEnv::netHost()));
    db.setPort(TestEnv::netPort());
    db.setPassword(QString::fromStdString(TestEnv::netPassword()));
    db.setClientUserName(QStringLiteral("shell-fixture"));
    db.Connect();
    // The launcher's sign-in writes a usage row; the tests count only the main client's.
    TestEnv::signIn(db, userId, password);
    const QString token = Handoff::Arm(db);
    db.Exec("DELETE FROM ERRLOG WHERE SVRIPP = ? AND CURLOG = 'LOGIN' ORDER BY NUM DESC LIMIT 1", {userId});
    return token;
}

// Dialog journal of a run: one JSON object per line.
inline QList<QJsonObject> readJournal(const QString &path)
{
    QList<QJsonObject> entries;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return entries;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            entries << QJsonDocument::fromJson(line).object();
    return entries;
}

inline QStringList journalTexts(const QString &path)
{
    QStringList texts;
    for (const QJsonObject &e : readJournal(path))
        texts << e.value("text").toString();
    return texts;
}

} // namespace ShellFixture

// Qt Test: at the top of a test that needs the database and the middleware.
#define SHELL_REQUIRE_SERVICES() TALVORIN_QREQUIRE_SERVICES()
