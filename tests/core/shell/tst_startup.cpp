// Black-box runs of the Talvorin program against the database of the test
// run: the exits of the start-up road with their messages, and the one-shot
// hand-off token.
#include "core/shell/handoff.h"
#include "fixturedb.h"
#include "platform/settings/store.h"
#include "shellfixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

namespace {

// The slots prepare users, settings and hand-off tokens, start the real program through run(), and
// judge each start by whether the process ended by itself and by the dialog texts it journalled. A
// refused start ends by itself. An accepted one is recognised by the stored token turning into the
// disarmed value, and is then killed. The settings directory and the user rows are shared by the
// slots and by the started programs, so what one start leaves in the store is what the next one
// finds.
const QString kNotExecutable = QString::fromUtf8("실행할 수 없는 파일입니다. 실행파일은  Talvorin.exe 입니다. ");
const QString kLoginError = QString::fromUtf8("료그인 도중 오류가 발생하였습니다. ");
// Compared as a whole journal entry, so the closing line break is part of the expected text.
const QString kNotByLauncher = QString::fromUtf8("정상적인 접속방법이 아닙니다.\n");

struct Run {
    bool finished = false; // ended by itself (else stopped by the test once accepted)
    QStringList texts;     // the dialog journal
};

} // namespace

class TstStartup : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<Net::TRequest> m_db;

    QString journal() const { return m_dir.filePath("journal.txt"); }
    // A new Store is opened for each read, because the polling in run() has to see what the other
    // process has written meanwhile.
    QString hashcode() const { return Settings::Store(Settings::Key::TalvorinInfo).text("hashcode"); }

    // Starts the program; waits until it ends, or until it has consumed the
    // token (then it is stopped).
    Run run(const QStringList &args)
    {
        // The port case expects no texts right after a run that journalled one; a leftover journal
        // would be read as its own.
        QFile::remove(journal());
        QFile answers(m_dir.filePath("answers.txt"));
        answers.open(QIODevice::WriteOnly | QIODevice::Truncate); // every dialog takes its default answer
        answers.close();
        QProcess p;
        // Taken after initTestCase has set TALVORIN_SETTINGS_DIR, so the program inherits the
        // directory in which the test reads and writes the token.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TALVORIN_DIALOG_JOURNAL", journal());
        env.insert("TALVORIN_DIALOG_ANSWERS", answers.fileName());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        // an accepted start overwrites the armed token
        const bool armed = hashcode() != QLatin1String(Handoff::kDisarmed);
        // The token is looked at before this point because the program may overwrite it at any
        // moment once started.
        p.start(QCoreApplication::applicationDirPath() + "/Talvorin", args);
        Run r;
        if (!p.waitForStarted(10000))
            return r;
        QElapsedTimer clock;
        clock.start();
        // The 100 ms wait for the end doubles as the polling interval for the token.
        while (clock.elapsed() < 30000) {
            if (p.waitForFinished(100)) {
                r.finished = true;
                break;
            }
            // If the token was already disarmed before the start, finding it disarmed says nothing
            // about this run; then only the end of the process counts.
            if (armed && hashcode() == QLatin1String(Handoff::kDisarmed)) {
                QTest::qWait(300); // let the road finish
                break;
            }
        }
        if (!r.finished) {
            // The process must be gone before its journal is read and before another run uses the
            // same settings.
            p.kill();
            p.waitForFinished(5000);
        }
        r.texts = ShellFixture::journalTexts(journal());
        return r;
    }

    QStringList startArgs(const QString &user, const QString &word = "START") const
    {
        return {word, user, QString::fromStdString(TestEnv::netHost()), "13025"};
    }

private slots:
    void initTestCase()
    {
        SHELL_REQUIRE_SERVICES();
        QVERIFY(m_dir.isValid());
        // Must come before the first Store is opened or a token armed, or the test would work on
        // settings outside its temporary directory.
        qputenv("TALVORIN_SETTINGS_DIR", m_dir.filePath("settings").toUtf8());
        m_db = ShellFixture::connect();
        using ShellFixture::User;
        auto user = [](const char *id) { User u; u.id = id; return u; };
        User super = user("SHB_SUPER");
        super.userck = "Y";
        // The super mark is set as well, so it is the deletion that refuses this user and not a
        // missing kind.
        User deleted = user("SHB_DELETED");
        deleted.userck = "Y";
        deleted.deluse = "Y";
        // Company and kind "1" would make a seller; only the approval "N" stands in the way.
        User withdrawn = user("SHB_WITHDRAWN");
        withdrawn.daepoo = "SHBC01";
        withdrawn.guubun = "1";
        withdrawn.sungin = "N";
        User unknownKind = user("SHB_UNKNOWN");
        unknownKind.daepoo = "SHBC02";
        unknownKind.guubun = "9";
        User noKind = user("SHB_NOKIND");
        for (const User &u : {super, deleted, withdrawn, unknownKind, noKind})
            ShellFixture::addUser(*m_db, u);
    }

    void exitsBeforeTheConnection()
    {
        Run none = run({});
        QVERIFY(none.finished);
        QCOMPARE(none.texts, QStringList{kNotExecutable});

        // Differs from a regular start in the port alone, 13026 for 13025, and must end without
        // any dialog.
        Run port = run({"START", "SHB_SUPER", "127.0.0.1", "13026"});
        QVERIFY(port.finished);
        QCOMPARE(port.texts, QStringList{});
    }

    void handoffTokenServesOneStart()
    {
        ShellFixture::arm("SHB_SUPER");
        // The start word is accepted in lower case too.
        const Run first = run(startArgs("SHB_SUPER", "start"));
        QVERIFY2(!first.finished, qPrintable(first.texts.join(" | ")));
        QVERIFY(!first.texts.contains(kNotByLauncher));
        QCOMPARE(Settings::Store(Settings::Key::TalvorinInfo).text("LastID"), QString("SHB_SUPER"));

        // Same arguments as before, but the first start has spent the token.
        const Run second = run(startArgs("SHB_SUPER", "start"));
        QVERIFY(second.finished);
        QCOMPARE(second.texts, QStringList{kNotByLauncher});

        // a token of the right form that the server never issued
        Settings::Store(Settings::Key::TalvorinInfo).setValue("hashcode", Handoff::NewToken());
        const Run madeUp = run(startArgs("SHB_SUPER"));
        QVERIFY(madeUp.finished);
        QCOMPARE(madeUp.texts, QStringList{kNotByLauncher});

        // an expired token
        const QString expired = Handoff::NewToken();
        // The table holds the hash while the settings hold the token itself. The expiry is set
        // from the database's own clock, so a clock difference to the test machine does not
        // matter.
        TestEnv::ownerExec("INSERT INTO HANDOFF (TOKHSH, USERID, EXPTIM) VALUES ('" + Handoff::TokenHash(expired)
                           + "', 'SHB_SUPER', NOW() - INTERVAL 1 SECOND)");
        Settings::Store(Settings::Key::TalvorinInfo).setValue("hashcode", expired);
        const Run late = run(startArgs("SHB_SUPER"));
        QVERIFY(late.finished);
        QCOMPARE(late.texts, QStringList{kNotByLauncher});

        // a token armed for another user does not open this one
        ShellFixture::arm("SHB_NOKIND");
        // This user is a super user like SHB_SUPER, so the refusal can only come from the token
        // belonging to someone else.
        ShellFixture::addUser(*m_db, [] { ShellFixture::User u; u.id = "SHB_SUPER2"; u.userck = "Y"; return u; }());
        const Run other = run(startArgs("SHB_SUPER2"));
        QVERIFY(other.finished);
        QCOMPARE(other.texts, QStringList{kNotByLauncher});

        // A fresh token for the right user leaves the word as the only thing wrong.
        ShellFixture::arm("SHB_SUPER");
        const Run word = run(startArgs("SHB_SUPER", "BEGIN"));
        QVERIFY(word.finished);
        QCOMPARE(word.texts, QStringList{QString::fromUtf8("실행할 수 없는 파일입니다. ")});
    }

    void retiredServerSendsBackToTheLauncher()
    {
        Settings::Store info(Settings::Key::TalvorinInfo);
        info.setValue("version", "7.150");
        info.setValue("RetiredServer", QString::fromStdString(TestEnv::netHost()));
        info.setValue("ReplacementServer", "192.0.2.7");
        // Written out before the start, since another process reads these values.
        info.sync();
        ShellFixture::arm("SHB_SUPER");
        const Run r = run(startArgs("SHB_SUPER"));
        QVERIFY(r.finished);
        QCOMPARE(r.texts, (QStringList{QString::fromUtf8("서버 주소가 변경되었습니다. 다시 로그인 해주세요."), kLoginError}));
        Settings::Store after(Settings::Key::TalvorinInfo);
        for (const char *name : {"Serverip", "updateServerip1", "curServer"})
            QCOMPARE(after.text(name), QString("192.0.2.7"));
        // an older installed version keeps the old address
        after.setValue("version", "7.143");
        after.sync();
        // No new token is armed, so this start lives on the one from above: the redirect must have
        // left it unspent.
        QVERIFY(!run(startArgs("SHB_SUPER")).finished);
        // The later slots connect to the same host and would be redirected too if this entry
        // stayed.
        after.remove("RetiredServer");
        after.remove("version");
        after.sync();
    }

    void refusedSignIns_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("deleted id") << "SHB_DELETED"
                                    << QStringList{QString::fromUtf8(" 삭제된 아이디로는 로그인이 불가합니다."), kLoginError};
        QTest::newRow("approval withdrawn")
            << "SHB_WITHDRAWN" << QStringList{QString::fromUtf8("승인 권한이 해제 되었습니다."), kLoginError};
        QTest::newRow("unknown company kind")
            << "SHB_UNKNOWN" << QStringList{QString::fromUtf8("사용권한이 없습니다."), kLoginError};
        // A user without any kind gets the general error alone, with no reason before it.
        QTest::newRow("no kind") << "SHB_NOKIND" << QStringList{kLoginError};
        QTest::newRow("no such user")
            << "SHB_NOBODY"
            << QStringList{QString::fromUtf8("접속실패 - 관리자에게 문의하여 주세요..(인증실패)"), kLoginError};
    }

    void refusedSignIns()
    {
        QFETCH(QString, user);
        QFETCH(QStringList, texts);
        if (user == "SHB_NOBODY") {
            // removed between the launcher's sign-in and the start
            ShellFixture::addUser(*m_db, [] { ShellFixture::User u; u.id = "SHB_NOBODY"; u.userck = "Y"; return u; }());
            ShellFixture::arm(user);
            // The token outlives the user row, so the start gets past the token and fails at the
            // sign-in, as the expected text shows.
            m_db->Exec("DELETE FROM L001 WHERE USERID = 'SHB_NOBODY'");
        } else {
            ShellFixture::arm(user);
        }
        const Run r = run(startArgs(user));
        QVERIFY(r.finished);
        // The whole list is compared in order: the particular reason first, then the general login
        // error.
        QCOMPARE(r.texts, texts);
    }
};

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
