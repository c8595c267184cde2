// Temporary passwords: the generator's output passes the password rule and
// does not repeat; a reset through the administration routine stores only a
// hash dated 90 days back, so that the launcher, tried with the id and the
// temporary password as a new user would, asks for his own password first
// and starts the main client only with that one.
#include "fixturedb.h"
#include "launcher/lb9001.h"
#include "platform/net/credentials.h"
#include "screens/admin/userinput.h"
#include "tests/launcher/launcher/launcherfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSet>

namespace {
// The comparison is exact, so the two spaces at the end belong to the expected message.
const QString kAge = QString::fromUtf8("패스워드는 90일 마다 변경해 줘야 합니다. 암호변경을 해주세요.  ");
const QString kOwn = "MyOwnPass42";
} // namespace

class TstTempPassword : public QObject {
    Q_OBJECT
    LauncherFixture f;

    // Signs in through the login page's own widgets. It returns nothing: callers read the outcome
    // from the collected texts, the current page and the arguments file.
    void signIn(TfLB9001 &w, const QString &id, const QString &password)
    {
        w.findChild<QLineEdit *>("USERID_LG")->setText(id);
        w.findChild<QLineEdit *>("PASSWD_LG")->setText(password);
        w.findChild<QPushButton *>("imgLogin_LG")->click();
    }

private slots:
    void generatedPasswordsPassTheRuleAndDiffer()
    {
        QSet<QString> seen;
        for (int i = 0; i < 1000; ++i) {
            const QString p = Net::NewTemporaryPassword();
            QCOMPARE(p.size(), 12);
            QVERIFY2(AdminInput::IsValidAdminPassword(p), qPrintable(p));
            // isLetterOrNumber() also accepts letters outside ASCII, such as Hangul, so the code
            // limit of 128 is needed to hold the password to plain letters and digits.
            for (QChar c : p)
                QVERIFY(c.isLetterOrNumber() && c.unicode() < 128);
            seen.insert(p);
        }
        // A set drops duplicates, so 1000 entries after 1000 inserts means that no password came
        // twice.
        QCOMPARE(seen.size(), 1000);
    }

    void newUserMustChooseHisOwnPassword()
    {
        LAUNCHER_REQUIRE_SERVICES();
        QVERIFY(f.dir.isValid());
        f.setUp();
        f.info().setValue("version", "99999");
        // The account starts with PASSCK 'Y' and, by the next statement, a password dated today.
        // The 'N' and the date 90 days back checked below can therefore come from nothing but the
        // reset.
        f.addUser("TATNEW", "Unused4Now99", "CUSCHK = 'Y', SUNGIN = 'Y', PASSCK = 'Y', USERCK = 'N'");
        TestDb::exec(*f.db, "UPDATE L001 SET PASDAT = DATE_FORMAT(NOW(), '%Y%m%d') WHERE USERID = 'TATNEW'");

        const QString temp = AdminInput::ResetToTemporaryPassword(*f.db, "TATNEW");
        QVERIFY(AdminInput::IsValidAdminPassword(temp));
        const QString stored = TestEnv::ownerQuery("SELECT NEWPASS FROM L001 WHERE USERID = 'TATNEW'");
        QVERIFY(!stored.isEmpty() && !stored.contains(temp));
        QCOMPARE(f.userValue("TATNEW", "PASSCK"), QString("N"));
        QCOMPARE(f.userValue("TATNEW", "PASERR"), QString("0"));
        // The expected date is computed by the database too, so both sides use the server's
        // calendar and not this machine's.
        QCOMPARE(f.userValue("TATNEW", "PASDAT"),
                 f.db->Open("SELECT DATE_FORMAT(NOW() - INTERVAL 90 DAY, '%Y%m%d')").text(0, 0));

        auto w = std::make_unique<TfLB9001>();
        signIn(*w, "TATNEW", temp);
        QCOMPARE(f.takeTexts().value(0), kAge);
        QCOMPARE(w->CurrentPage(), TfLB9001::OptionPage);
        // No arguments file means that the main client was not started; it must still be missing
        // after the password change, until the sign-in with the new password.
        QVERIFY(!QFile::exists(f.argsPath()));

        auto *id = w->findChild<QLineEdit *>("USERID_CH");
        auto *current = w->findChild<QLineEdit *>("PASSWD_CH");
        id->setText("TATNEW");
        current->setText(temp);
        w->findChild<QLineEdit *>("PASSW2_CH")->setText(kOwn);
        w->findChild<QPushButton *>("imgApply_CH")->click();
        QCOMPARE(f.takeTexts(), QStringList{QString::fromUtf8("패스워드가 변경되었습니다. 다시 로그인하여 주세요.")});
        QVERIFY(!QFile::exists(f.argsPath()));
        signIn(*w, "TATNEW", kOwn);
        QCOMPARE(f.stubArgs().value(1), QString("TATNEW"));
        TestDb::exec(*f.db, "DELETE FROM L001 WHERE USERID = 'TATNEW'");
    }
};

QTEST_MAIN(TstTempPassword)
#include "tst_temppassword.moc"
