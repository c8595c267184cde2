// The program update after a sign-in, against the file service of the test
// run: newer rows of the update list are downloaded, checked by their
// SHA-256 and put in place, and the installed version is written; a file
// whose hash does not match, or a name that is not a bare file name, is
// refused and the old files stay.
#include "launcher/lb9001.h"
#include "fixturedb.h"
#include "launcherfixture.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kGood = "Update4Passw0rd";

struct Row {
    QString name, version, downck;
    QByteArray content; // put on the file service
    QString hash = {};  // listed; the content's own when empty
};

} // namespace

class TstUpdate : public QObject {
    Q_OBJECT
    LauncherFixture f;

    QString programFile(const QString &name) const { return f.programDir() + "/" + name; }

    QByteArray readProgram(const QString &name) const
    {
        QFile file(programFile(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    void writeProgram(const QString &name, const QByteArray &content) const
    {
        QFile file(programFile(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // The update list and folder are the set-up's: written beside the middleware.
    void clearList() { TestEnv::ownerExec("DELETE FROM S100 WHERE PROGID LIKE '%tvl%' AND PROGID <> '!tvl'"); }
    static QString updateFolder() { return qEnvironmentVariable("TALVORIN_FILES_ROOT") + "/UPDATE"; }

    void listRows(const QList<Row> &rows)
    {
        clearList();
        for (const Row &r : rows) {
            if (!r.name.contains('/') && !r.name.contains(".."))
            {
                QDir().mkpath(updateFolder());
                QFile file(updateFolder() + "/" + r.name);
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                file.write(r.content);
            }
            const QString hash = r.hash.isEmpty()
                                     ? QString::fromLatin1(QCryptographicHash::hash(r.content, QCryptographicHash::Sha256).toHex())
                                     : r.hash;
            TestEnv::ownerExec("INSERT INTO S100 (PROGID, LSTVER, DOWNCK, HASHSUM) VALUES (" + TestEnv::sqlText(r.name)
                               + ", " + TestEnv::sqlText(r.version) + ", " + TestEnv::sqlText(r.downck) + ", "
                               + TestEnv::sqlText(hash) + ")");
        }
    }

    // Signs in on a new launcher window; answers it for further looks.
    std::unique_ptr<TfLB9001> signIn()
    {
        auto w = std::make_unique<TfLB9001>();
        w->findChild<QLineEdit *>("USERID_LG")->setText("LTU_USER");
        w->findChild<QLineEdit *>("PASSWD_LG")->setText(kGood);
        w->findChild<QPushButton *>("imgLogin_LG")->click();
        return w;
    }

    QStringList leftovers() const
    {
        return QDir(f.programDir()).entryList({"*.part"}, QDir::Files | QDir::Hidden);
    }

private slots:
    void initTestCase()
    {
        LAUNCHER_REQUIRE_SERVICES();
        QVERIFY(f.dir.isValid());
        f.setUp();
        f.addUser("LTU_USER", kGood);
        // The main client's lock form compares the first row of the list with
        // its installed version; a row without a version that sorts first
        // keeps tests of that form running meanwhile unaffected.
        TestEnv::ownerExec("REPLACE INTO S100 (PROGID, LSTVER, DOWNCK, HASHSUM) VALUES ('!tvl', '', '*', '')");
    }

    void newerFilesReplaceTheOldOnes()
    {
        f.info().setValue("version", "9.100");
        writeProgram("tvl_prog_a", "old program a");
        listRows({{"tvl_prog_a", "9.150", "", "new program a"},
                  {"tvl_prog_b", "9.149", "", ""}, // an empty file: a total of 0 bytes
                  {"tvl_prog_c", "99.1", "*", "never"},
                  {"tvl_prog_d", "9.99", "", "older than installed"}});
        auto w = signIn();
        QCOMPARE(f.takeTexts(), QStringList{});
        QCOMPARE(readProgram("tvl_prog_a"), QByteArray("new program a"));
        QCOMPARE(readProgram("tvl_prog_b"), QByteArray());
        QVERIFY(!QFile::exists(programFile("tvl_prog_c")));
        QVERIFY(!QFile::exists(programFile("tvl_prog_d")));
        QVERIFY(QFileInfo(programFile("tvl_prog_b")).isExecutable());
        // the version of the last row read
        QCOMPARE(f.info().text("version"), QString("9.149"));
        QCOMPARE(f.stubArgs().value(1), QString("LTU_USER"));
        QCOMPARE(leftovers(), QStringList{});

        // nothing newer: the main client starts at once, the version stays
        f.info().setValue("version", "9.150");
        writeProgram("tvl_prog_a", "local program a");
        auto again = signIn();
        QCOMPARE(f.stubArgs().value(1), QString("LTU_USER"));
        QCOMPARE(readProgram("tvl_prog_a"), QByteArray("local program a"));
        QCOMPARE(f.info().text("version"), QString("9.150"));
    }

    void refusedFilesKeepTheOldOnes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hash");
        QTest::addColumn<QString>("message");
        const QString mismatch = QString::fromUtf8("받은 파일의 확인값(SHA-256)이 맞지 않아 설치하지 않았습니다: ");
        const QString badName = QString::fromUtf8("업데이트 목록의 파일 이름이 올바르지 않아 받지 않았습니다: ");
        QTest::newRow("hash mismatch") << "tvl_prog_a" << QString(64, 'a') << mismatch + "tvl_prog_a";
        QTest::newRow("no hash") << "tvl_prog_a" << " " << mismatch + "tvl_prog_a";
        QTest::newRow("slash") << "bin/tvl_prog_a" << "" << badName + "bin/tvl_prog_a";
        QTest::newRow("dots") << "../tvl_prog_a" << "" << badName + "../tvl_prog_a";
    }

    void refusedFilesKeepTheOldOnes()
    {
        QFETCH(QString, name);
        QFETCH(QString, hash);
        QFETCH(QString, message);
        f.info().setValue("version", "9.100");
        writeProgram("tvl_prog_a", "old program a");
        listRows({{name, "9.200", "", "tampered program", hash}});
        auto w = signIn();
        QCOMPARE(f.takeTexts(), QStringList{message});
        QCOMPARE(readProgram("tvl_prog_a"), QByteArray("old program a"));
        QVERIFY(!QFile::exists(f.dir.filePath("tvl_prog_a")));
        QCOMPARE(leftovers(), QStringList{});
        QCOMPARE(f.info().text("version"), QString("9.100"));
        QCOMPARE(w->CurrentPage(), TfLB9001::UpdatePage);
        QVERIFY(!QFile::exists(f.argsPath()));
    }

    void theButtonAsksForConsent()
    {
        f.info().setValue("version", "9.100");
        listRows({{"tvl_prog_a", "9.300", "", "", QString(64, 'b')}});
        auto w = signIn();
        f.takeTexts();
        auto *consent = w->findChild<QCheckBox *>("chkAgree");
        auto *button = w->findChild<QPushButton *>("btnUpdate");
        QVERIFY(button->isEnabled());
        consent->setChecked(false);
        QVERIFY(!button->isEnabled());
        QVERIFY(!w->RunUpdate());
        QCOMPARE(w->findChild<QLabel *>("lblMessage")->text(),
                 QString::fromUtf8("업데이트 동의 체크하시고, 업데이트 하세요."));
        // the right file on the server now: the button downloads and starts
        listRows({{"tvl_prog_a", "9.300", "", "fixed program a"}});
        consent->setChecked(true);
        button->click();
        QCOMPARE(f.takeTexts(), QStringList{QString::fromUtf8("받은 파일의 확인값(SHA-256)이 맞지 않아 설치하지 않았습니다: tvl_prog_a")});
        // the list read at sign-in still holds the old hash; a new sign-in reads it again
        auto fresh = signIn();
        QCOMPARE(readProgram("tvl_prog_a"), QByteArray("fixed program a"));
        QCOMPARE(f.stubArgs().value(1), QString("LTU_USER"));
    }

    // A sign-in whose update failed leaves the window on the Update page; what
    // happens to the fields afterwards must not start the main client for
    // anyone but the user who passed the check.
    void onlyTheSignedInUserIsStarted_data()
    {
        QTest::addColumn<QString>("otherId");
        QTest::addColumn<QString>("otherPassword");
        QTest::addColumn<bool>("signInAgain");
        QTest::addColumn<int>("page");
        // another id typed in, the consent ticked again and the button pressed
        QTest::newRow("id swapped") << "LTU_OTHER" << QString() << false << int(TfLB9001::UpdatePage);
        QTest::newRow("password changed") << QString() << "SomethingElse9" << false << int(TfLB9001::UpdatePage);
        // a second user whose password breaks the rule is routed to the change
        QTest::newRow("forced change") << "LTU_RULE" << "short1" << true << int(TfLB9001::OptionPage);
    }

    void onlyTheSignedInUserIsStarted()
    {
        QFETCH(QString, otherId);
        QFETCH(QString, otherPassword);
        QFETCH(bool, signInAgain);
        QFETCH(int, page);
        f.addUser("LTU_OTHER", kGood);
        f.addUser("LTU_RULE", "short1");
        f.info().setValue("version", "9.100");
        listRows({{"tvl_prog_a", "9.300", "", "", QString(64, 'c')}});
        auto w = signIn();
        f.takeTexts();
        QCOMPARE(w->CurrentPage(), TfLB9001::UpdatePage);
        auto *button = w->findChild<QPushButton *>("btnUpdate");
        auto *consent = w->findChild<QCheckBox *>("chkAgree");
        QVERIFY(button->isEnabled());

        listRows({{"tvl_prog_a", "9.300", "", "good program a"}}); // the update would pass now
        if (!otherId.isEmpty())
            w->findChild<QLineEdit *>("USERID_LG")->setText(otherId);
        if (!otherPassword.isEmpty())
            w->findChild<QLineEdit *>("PASSWD_LG")->setText(otherPassword);
        if (signInAgain) {
            w->findChild<QPushButton *>("imgLogin_LG")->click();
            f.takeTexts();
        }
        QCOMPARE(int(w->CurrentPage()), page);
        QVERIFY(!button->isEnabled());
        consent->setChecked(false);
        consent->setChecked(true);
        QVERIFY(!button->isEnabled());
        w->UpdateClick(); // as if the button could still be pressed
        QCOMPARE(f.takeTexts(), QStringList{QString::fromUtf8("로그인 먼저 하십시오.")});
        QVERIFY(!QFile::exists(f.argsPath()));
        QCOMPARE(TestEnv::ownerQuery("SELECT COUNT(*) FROM HANDOFF WHERE USERID IN ('LTU_OTHER', 'LTU_RULE')"),
                 QString("0"));

        // the next sign-in that passes starts the one who passed it
        QVERIFY(!consent->isChecked()); // the refusal took the consent back
        consent->setChecked(true);
        w->findChild<QLineEdit *>("USERID_LG")->setText("LTU_USER");
        w->findChild<QLineEdit *>("PASSWD_LG")->setText(kGood);
        w->findChild<QPushButton *>("imgLogin_LG")->click();
        QCOMPARE(f.stubArgs().value(1), QString("LTU_USER"));
        QCOMPARE(f.info().text("LastID"), QString("LTU_USER"));
    }

    void cleanupTestCase()
    {
        if (!f.db)
            return;
        clearList();
        TestEnv::ownerExec("DELETE FROM S100 WHERE PROGID = '!tvl'");
        for (const char *id : {"LTU_USER", "LTU_OTHER", "LTU_RULE"}) {
            TestDb::exec(*f.db, "DELETE FROM L001 WHERE USERID = ?", {id});
            TestDb::exec(*f.db, "DELETE FROM ERRLOG WHERE SVRIPP = ?", {id});
            TestEnv::ownerExec("DELETE FROM HANDOFF WHERE USERID = " + TestEnv::sqlText(id));
        }
        for (const char *name : {"tvl_prog_a", "tvl_prog_b", "tvl_prog_c", "tvl_prog_d"})
            QFile::remove(updateFolder() + "/" + name);
    }
};

QTEST_MAIN(TstUpdate)
#include "tst_update.moc"
