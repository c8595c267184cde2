// The launcher's sign-in against the database of the test run: the order of
// the checks and their messages, the usage rows, the lock-out counted per
// user id on the server, the forced password change and the start of the
// main client with an armed hand-off token.
#include "core/shell/handoff.h"
#include "fixturedb.h"
#include "launcher/lb9001.h"
#include "launcherfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <csignal>

namespace {

// These texts are compared character by character, so the trailing blanks and line breaks in them
// matter. kRetype comes as a second message after most refusals.
const QString kRetype = QString::fromUtf8("유저아이디와 패스워드를 정확하게 입력하여 주십시요.");
const QString kNoId = QString::fromUtf8("등록된 아이디가 없습니다. 다시 확인해 주세요.  ");
const QString kLocked = QString::fromUtf8("더 이상 로그인이 불가합니다. 관리자에게 문의해 주세요.  ");
const QString kRule = QString::fromUtf8("패스워드 설정 규칙이 변경되었습니다.\n영문자 + 숫자조합 10자리 이상 20 이하여야 합니다.  ");
// 14 characters with letters and digits, so it meets the rule quoted in kRule.
const QString kGood = "Right4Passw0rd";

// Builds the text for n attempts left: after the first wrong password n is 5 - 1 = 4.
QString remaining(int n) { return QString::fromUtf8("5회 입력 오류시(현재%1회 남음) 로그인 불가합니다. ").arg(n); }

} // namespace

// Qt Test runs the slots in the order they are declared, all on one fixture. The tests keep apart
// by giving their users different ids, since lock state and usage rows are stored per id.
class TstSignIn : public QObject {
    Q_OBJECT
    LauncherFixture f;

    // A fresh launcher window, as after a start of the program.
    std::unique_ptr<TfLB9001> launcher() { return std::make_unique<TfLB9001>(); }

    // Works the real widgets, found by object name. The click's handlers run before click()
    // returns, so callers can read the journal right after.
    void signIn(TfLB9001 &w, const QString &id, const QString &password)
    {
        w.findChild<QLineEdit *>("USERID_LG")->setText(id);
        w.findChild<QLineEdit *>("PASSWD_LG")->setText(password);
        w.findChild<QPushButton *>("imgLogin_LG")->click();
    }

private slots:
    void initTestCase()
    {
        LAUNCHER_REQUIRE_SERVICES();
        QVERIFY(f.dir.isValid());
        f.setUp();
        // nothing in the update list is newer than this installation
        f.info().setValue("version", "99999");
    }

    void unknownIdAndEmptyFields()
    {
        // No addUser() call clears the usage rows for this id, so rows of an earlier run have to
        // be removed here.
        TestDb::exec(*f.db, "DELETE FROM ERRLOG WHERE SVRIPP = 'LTS_NOBODY'");
        auto w = launcher();
        signIn(*w, "LTS_NOBODY", "whatever123");
        QCOMPARE(f.takeTexts(), (QStringList{kNoId, kRetype}));
        QCOMPARE(f.usageRows("LTS_NOBODY"), (QStringList{"LOGIN", "LOGIN FAIL"}));

        // An id of blanks counts as empty: the text about an unknown id does not appear, only the
        // request to type again.
        signIn(*w, "  ", "whatever123");
        QCOMPARE(f.takeTexts(), QStringList{kRetype});
    }

    void fifthWrongPasswordLocksAcrossRestarts()
    {
        // addUser() deletes and inserts the row again, so a lock or count from an earlier run is
        // gone.
        f.addUser("LTS_LOCK", kGood);
        for (int i = 1; i <= 4; ++i) {
            auto w = launcher(); // every attempt in a new launcher run
            signIn(*w, "LTS_LOCK", "wrong" + QString::number(i) + "abcdef");
            QCOMPARE(f.takeTexts(), (QStringList{remaining(5 - i), kRetype}));
        }
        auto w = launcher();
        signIn(*w, "LTS_LOCK", "wrong5abcdef");
        QCOMPARE(f.takeTexts(), (QStringList{kLocked, kRetype}));
        QCOMPARE(f.userValue("LTS_LOCK", "PASSCK"), QString("Y"));
        // Nine rows in all: four pairs for the first four attempts, then a lone "LOGIN FAIL", as
        // the attempt that locks writes no "LOGIN" row.
        QStringList expected;
        for (int i = 0; i < 4; ++i)
            expected << "LOGIN" << "LOGIN FAIL";
        expected << "LOGIN FAIL";
        QCOMPARE(f.usageRows("LTS_LOCK"), expected);

        // locked: even the right password is refused, and nothing more is counted
        signIn(*w, "LTS_LOCK", kGood);
        QCOMPARE(f.takeTexts(), (QStringList{kLocked, kRetype}));
        // The error count reads 0 while the user is locked, so the lock rests on PASSCK and not on
        // this number.
        QCOMPARE(f.userValue("LTS_LOCK", "PASERR"), QString("0"));
    }

    void rightPasswordStartsTheCountAgain()
    {
        f.addUser("LTS_RESET", kGood);
        f.addUser("LTS_OTHER", kGood);
        // One window serves both ids, which shows that the count belongs to the id and not to the
        // window.
        auto w = launcher();
        for (int i = 0; i < 4; ++i)
            signIn(*w, "LTS_RESET", "wrongpass11");
        // another id's wrong password is its own
        signIn(*w, "LTS_OTHER", "wrongpass11");
        // The four earlier failures left two texts each, so mid(8) skips them and leaves those of
        // LTS_OTHER, which still has four attempts.
        QCOMPARE(f.takeTexts().mid(8), (QStringList{remaining(4), kRetype}));
        signIn(*w, "LTS_RESET", kGood);
        // stubArgs() waits up to 100 times 50 ms for the file and then deletes it, so a later
        // check cannot see this start again.
        QCOMPARE(f.stubArgs().value(1), QString("LTS_RESET"));
        signIn(*w, "LTS_RESET", "wrongpass11");
        // Four failures came before the good sign-in. Had the count gone on, this one would have
        // locked the user; four attempts left shows it began again.
        QCOMPARE(f.takeTexts(), (QStringList{remaining(4), kRetype}));
        QCOMPARE(f.userValue("LTS_RESET", "PASSCK"), QString("N"));
    }

    // Each row gives addUser() a piece of an SQL SET list with one placeholder, the value for it,
    // the expected message and the page shown afterwards.
    void refusalsAfterTheRightPassword_data()
    {
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("page");
        QTest::newRow("suspended") << "USEGBN = ?" << QVariantList{"Y"}
                                   << QString::fromUtf8("사용권한이 일시 중지 되었습니다. 해당 사업장 관리자에게 문의해 주세요.  ")
                                   << int(TfLB9001::LoginPage);
        QTest::newRow("withdrawn") << "CUSCHK = 'Y', SUNGIN = ?" << QVariantList{"N"}
                                   << QString::fromUtf8("승인 권한이 해제되었습니다.  ") << int(TfLB9001::LoginPage);
        QTest::newRow("empty lock flag") << "PASSCK = ?" << QVariantList{""} << kLocked << int(TfLB9001::LoginPage);
        // The lower edge of the limit: 90 days is refused here, while
        // passwordRulesForceTheChange() signs in with 89.
        QTest::newRow("90 days") << "PASDAT = DATE_FORMAT(NOW() - INTERVAL ? DAY, '%Y%m%d')" << QVariantList{90}
                                 << QString::fromUtf8("패스워드는 90일 마다 변경해 줘야 합니다. 암호변경을 해주세요.  ")
                                 << int(TfLB9001::OptionPage);
    }

    void refusalsAfterTheRightPassword()
    {
        QFETCH(QString, columns);
        QFETCH(QVariantList, values);
        QFETCH(QString, message);
        QFETCH(int, page);
        f.addUser("LTS_REFUSED", kGood, columns, values);
        auto w = launcher();
        signIn(*w, "LTS_REFUSED", kGood);
        // Even though the password is right, the request to type again follows the reason.
        QCOMPARE(f.takeTexts(), (QStringList{message, kRetype}));
        // The page travels through the data table as an int, so the enum is converted for the
        // comparison.
        QCOMPARE(int(w->CurrentPage()), page);
        QCOMPARE(f.usageRows("LTS_REFUSED"), (QStringList{"LOGIN", "LOGIN FAIL"}));
        QVERIFY(!QFile::exists(f.argsPath()));
    }

    void passwordRulesForceTheChange()
    {
        // 89 days and the server's older hash still sign in, but the password breaks the rule
        f.addUser("LTS_RULE", "short1", "PASDAT = DATE_FORMAT(NOW() - INTERVAL 89 DAY, '%Y%m%d')");
        // Has to follow addUser(), which stores a SHA-256 value that this statement replaces.
        TestEnv::ownerExec("UPDATE L001 SET NEWPASS = PASSWORD('short1') WHERE USERID = 'LTS_RULE'");
        auto w = launcher();
        signIn(*w, "LTS_RULE", "short1");
        QCOMPARE(f.takeTexts(), QStringList{kRule});
        QCOMPARE(w->CurrentPage(), TfLB9001::OptionPage);
        auto *id = w->findChild<QLineEdit *>("USERID_CH");
        auto *current = w->findChild<QLineEdit *>("PASSWD_CH");
        QCOMPARE(id->text(), QString("LTS_RULE"));
        // With both fields locked, the change can only be made for the user and password that just
        // signed in.
        QVERIFY(!id->isEnabled() && !current->isEnabled());
        // A forced change is not logged as a failure, unlike the refusals tested above.
        QCOMPARE(f.usageRows("LTS_RULE"), QStringList{"LOGIN"});
        // the Update page's button does not get round the change
        w->findChild<QPushButton *>("btnUpdate")->setEnabled(true);
        // click() has no effect on a disabled button; enabling it first makes sure that the
        // handler itself refuses.
        w->findChild<QPushButton *>("btnUpdate")->click();
        QCOMPARE(f.takeTexts(), QStringList{QString::fromUtf8("로그인 먼저 하십시오.")});
        QVERIFY(!QFile::exists(f.argsPath()));

        auto *fresh = w->findChild<QLineEdit *>("PASSW2_CH");
        // Six characters, too short for the rule, so the change is turned down and the page stays
        // usable for the second try.
        fresh->setText("short2");
        w->findChild<QPushButton *>("imgApply_CH")->click();
        QCOMPARE(f.takeTexts(), QStringList{kRule});
        fresh->setText(kGood);
        w->findChild<QPushButton *>("imgApply_CH")->click();
        QCOMPARE(f.takeTexts(), QStringList{QString::fromUtf8("패스워드가 변경되었습니다. 다시 로그인하여 주세요.")});
        QCOMPARE(w->CurrentPage(), TfLB9001::LoginPage);
        // The change itself starts nothing; the main client comes up only after a new sign-in with
        // the new password.
        signIn(*w, "LTS_RULE", kGood);
        QCOMPARE(f.stubArgs().value(1), QString("LTS_RULE"));
    }

    void initialPasswordAndChangeGuesses()
    {
        // The password is the SAUPNM value without its hyphens: "123-45-67890" becomes
        // "1234567890".
        f.addUser("LTS_FIRST", "1234567890", "CUSCHK = 'Y', SUNGIN = 'Y', SAUPNM = ?", {"123-45-67890"});
        auto w = launcher();
        signIn(*w, "LTS_FIRST", "1234567890");
        QCOMPARE(f.takeTexts(), QStringList{QString::fromUtf8(" 처음 사용자는 패스워드를 변경등록 하셔야 합니다.")});
        QCOMPARE(w->CurrentPage(), TfLB9001::OptionPage);
        // No usage row is written at all here, whereas a password that breaks the rule still
        // leaves a "LOGIN" row.
        QCOMPARE(f.usageRows("LTS_FIRST"), QStringList{});

        // wrong current passwords on the change page count towards the lock
        w->findChild<QLineEdit *>("PASSWD_CH")->setText("guess");
        w->findChild<QLineEdit *>("PASSW2_CH")->setText(kGood);
        for (int i = 0; i < 5; ++i)
            w->findChild<QPushButton *>("imgApply_CH")->click();
        // Written out because it ends in one blank where kLocked ends in two.
        QCOMPARE(f.takeTexts().last(), QString::fromUtf8("더 이상 로그인이 불가합니다. 관리자에게 문의해 주세요. "));
        QCOMPARE(f.userValue("LTS_FIRST", "PASSCK"), QString("Y"));
    }

    void failedPasswordUpdateIsReported()
    {
        // "short1" breaks the password rule, so signing in leads to the change page with the
        // current password already filled in; only the new one is typed below.
        f.addUser("LTS_NOSAVE", "short1");
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS LTS_NOSAVE_T");
        // Created after addUser(), whose own update of NEWPASS it would reject. It fires only for
        // this id and only when NEWPASS changes, so other updates of L001 go through.
        TestEnv::ownerExec("CREATE TRIGGER LTS_NOSAVE_T BEFORE UPDATE ON L001 FOR EACH ROW "
                           "BEGIN IF NEW.USERID = 'LTS_NOSAVE' AND NEW.NEWPASS <> OLD.NEWPASS THEN "
                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF; END");
        auto w = launcher();
        signIn(*w, "LTS_NOSAVE", "short1");
        f.takeTexts();
        w->findChild<QLineEdit *>("PASSW2_CH")->setText(kGood);
        w->findChild<QPushButton *>("imgApply_CH")->click();
        // Dropped before the comparisons, because a failing QCOMPARE leaves the function at once
        // and the trigger would stay in the database.
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS LTS_NOSAVE_T");
        QCOMPARE(f.takeTexts(), QStringList{QString::fromUtf8("데이타가 저장이 안되었습니다")});
        QCOMPARE(w->CurrentPage(), TfLB9001::OptionPage);
        // Both passwords are tried over new connections: the old one still works and the new one
        // does not, so the refused update changed nothing for the user.
        QVERIFY(f.passwordIs("LTS_NOSAVE", "short1"));
        QVERIFY(!f.passwordIs("LTS_NOSAVE", kGood));
    }

    void successStartsTheMainClientWithAnArmedToken()
    {
        f.addUser("LTS_START", kGood);
        auto w = launcher();
        // Shown first so that the isVisible() check below means something; a window never shown
        // would be invisible anyway.
        w->show();
        signIn(*w, "LTS_START", kGood);
        QCOMPARE(f.takeTexts(), QStringList{});
        const QString host = QString::fromStdString(TestEnv::netHost());
        // The full list is compared, which also shows that the token is not among the arguments;
        // it is handed over in the "hashcode" setting.
        QCOMPARE(f.stubArgs(), (QStringList{"START", "LTS_START", host, "13025"}));
        QCOMPARE(f.info().text("LastID"), QString("LTS_START"));
        QCOMPARE(f.usageRows("LTS_START"), QStringList{"LOGIN"});
        QVERIFY(!w->isVisible());
        const QString token = f.info().text("hashcode");
        QVERIFY(Handoff::IsWellFormed(token));
        auto main = ShellFixture::connect();
        // The first use succeeds and the second is refused, so a token serves for one start only.
        QVERIFY(Handoff::Consume(*main, "LTS_START", token));
        QVERIFY(!Handoff::Consume(*main, "LTS_START", token));
    }

    void realMainClientAcceptsTheToken()
    {
        f.addUser("LTS_REAL", kGood);
        qunsetenv("TALVORIN_PROGRAM_DIR"); // the programs beside this one
        auto w = launcher();
        signIn(*w, "LTS_REAL", kGood);
        const qint64 pid = w->LaunchedPid();
        QVERIFY(pid > 0);
        // The main client runs as a process of its own, so its progress is seen through the shared
        // settings: within 30 seconds the token must be replaced by the disarmed mark.
        QTRY_COMPARE_WITH_TIMEOUT(f.info().text("hashcode"), QString(Handoff::kDisarmed), 30000);
        ::kill(pid_t(pid), SIGTERM);
        // Also sets TALVORIN_PROGRAM_DIR again, so later tests start the stub and not the real
        // program.
        f.writeStub();
        QVERIFY(!f.takeTexts().contains(QString::fromUtf8("정상적인 접속방법이 아닙니다.\n")));
    }

    void unreachableServer()
    {
        // a connection file whose port nothing listens on
        const QByteArray conf = qgetenv("TALVORIN_CLIENT_CONF");
        QFile closed(f.dir.filePath("closed.conf"));
        QVERIFY(closed.open(QIODevice::WriteOnly));
        closed.write("net_host=127.0.0.1\nnet_port=1\nnet_password=x\n");
        closed.close();
        qputenv("TALVORIN_CLIENT_CONF", closed.fileName().toUtf8());
        f.info().setValue("SupportTel", "02-000-0000");
        auto w = launcher();
        signIn(*w, "LTS_START", kGood);
        // Restored before the comparisons, so a failure there does not leave the rest of the run,
        // including passwordIs(), with the closed port.
        qputenv("TALVORIN_CLIENT_CONF", conf);
        // A single text is expected: a failed connection does not ask the user to type again. The
        // number at its end comes from the SupportTel setting.
        QCOMPARE(f.takeTexts(),
                 QStringList{QString::fromUtf8("Login Server에 접근 할 수 없습니다. \n인터넷 연결상태를 먼저 확인해 보시고 "
                                               "아래로 연락주세요.\n   (주)메라코소프트 : 02-000-0000")});
        QVERIFY(!QFile::exists(f.argsPath()));
    }

    void cleanupTestCase()
    {
        // The connection is still null if initTestCase() stopped before setUp() had made it.
        if (f.db)
            for (const char *id : {"LTS_NOBODY", "LTS_LOCK", "LTS_RESET", "LTS_OTHER", "LTS_REFUSED", "LTS_RULE",
                                   "LTS_FIRST", "LTS_NOSAVE", "LTS_START", "LTS_REAL"}) {
                TestDb::exec(*f.db, "DELETE FROM L001 WHERE USERID = ?", {id});
                TestDb::exec(*f.db, "DELETE FROM ERRLOG WHERE SVRIPP = ?", {id});
                // The tokens are kept per user id in a table of their own, so deleting the user
                // does not stand in for this step.
                TestEnv::ownerExec("DELETE FROM HANDOFF WHERE USERID = " + TestEnv::sqlText(id));
            }
    }
};

QTEST_MAIN(TstSignIn)
#include "tst_signin.moc"
