#pragma once
// Fixture of the launcher tests: a temporary settings folder pointing the
// launcher at the middleware of the test run, the dialog journal with default
// answers, a stub main client that writes its arguments to a file, and a few
// rows helpers over the test's own connection.
#include "core/data/kdm.h"
#include "platform/settings/store.h"
#include "tests/core/shell/shellfixture.h"
#include "fixturedb.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class LauncherFixture {
public:
    QTemporaryDir dir;
    std::unique_ptr<Net::TRequest> db;

    // Settings, journal, answers and program folder of this test process.
    void setUp()
    {
        qputenv("TALVORIN_SETTINGS_DIR", dir.filePath("settings").toUtf8());
        qputenv("TALVORIN_DIALOG_JOURNAL", journalPath().toUtf8());
        qputenv("TALVORIN_DIALOG_ANSWERS", dir.filePath("answers.txt").toUtf8());
        QDir().mkpath(programDir());
        info().setValue("curServer", QString::fromStdString(TestEnv::netHost()));
        writeStub();
        db = ShellFixture::connect();
    }

    QString journalPath() const { return dir.filePath("journal.txt"); }
    QString programDir() const { return dir.filePath("bin"); }
    QString argsPath() const { return dir.filePath("args.txt"); }
    static Settings::Store info() { return Settings::Store(Settings::Key::TalvorinInfo); }

    // The dialog texts since the last call.
    QStringList takeTexts()
    {
        const QStringList texts = ShellFixture::journalTexts(journalPath());
        QFile::remove(journalPath());
        return texts;
    }

    // A main client that only writes its arguments, one a line.
    void writeStub()
    {
        QFile stub(programDir() + "/Talvorin");
        QVERIFY(stub.open(QIODevice::WriteOnly | QIODevice::Truncate));
        stub.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.part' && mv '%1.part' '%1'\n")
                       .arg(argsPath())
                       .toUtf8());
        stub.close();
        stub.setPermissions(stub.permissions() | QFile::ExeOwner);
        qputenv("TALVORIN_PROGRAM_DIR", programDir().toUtf8());
    }

    // The arguments the stub was started with (waits a little for it).
    QStringList stubArgs()
    {
        for (int i = 0; i < 100 && !QFile::exists(argsPath()); ++i)
            QTest::qWait(50);
        QFile f(argsPath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList args = QString::fromUtf8(f.readAll()).split('\n');
        args.removeAll(QString());
        f.close();
        QFile::remove(argsPath());
        return args;
    }

    // A user of the launcher tests with a stored SHA-256 password.
    void addUser(const QString &id, const QString &password, const QString &extraSql = {},
                 const QVariantList &extra = {})
    {
        TestDb::exec(*db, "DELETE FROM L001 WHERE USERID = ?", {id});
        TestDb::exec(*db, "DELETE FROM ERRLOG WHERE SVRIPP = ?", {id});
        TestDb::exec(*db, "INSERT INTO L001 (USERID, USERNM, USERCK, PASDAT) "
                 "VALUES (?, ?, 'Y', DATE_FORMAT(NOW(), '%Y%m%d'))",
                 {id, id});
        // Stored as older rows hold it (a bare SHA-256): the server wraps it
        // at the first sign-in, as it does for every such row at its start.
        TestEnv::ownerExec("UPDATE L001 SET NEWPASS = " + TestEnv::sqlText(TfKDM::Sha256Hex(password))
                           + " WHERE USERID = " + TestEnv::sqlText(id));
        if (!extraSql.isEmpty())
            TestDb::exec(*db, "UPDATE L001 SET " + extraSql + " WHERE USERID = ?", QVariantList(extra) << id);
    }

    QString userValue(const QString &id, const QString &column)
    {
        const Net::DataSet r = db->Open("SELECT " + column + " FROM L001 WHERE USERID = ?", {id});
        return r.rowCount() ? r.text(0, 0) : QString();
    }

    // Whether the password is the user's (a sign-in on a link of its own
    // answers ok or a forced change).
    bool passwordIs(const QString &id, const QString &password)
    {
        auto link = ShellFixture::connect();
        const QString result = link->Named("SignIn", {id, password, "127.0.0.1"}).value("result");
        return result == "ok" || result == "change";
    }

    QStringList usageRows(const QString &id)
    {
        const Net::DataSet r = db->Open("SELECT CURLOG FROM ERRLOG WHERE SVRIPP = ? ORDER BY NUM", {id});
        QStringList rows;
        for (int i = 0; i < r.rowCount(); ++i)
            rows << r.text(i, 0);
        return rows;
    }
};

#define LAUNCHER_REQUIRE_SERVICES() SHELL_REQUIRE_SERVICES()
