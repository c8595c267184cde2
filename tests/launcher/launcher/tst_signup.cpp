// The member sign-up form against the database of the test run: an approved
// company without a head administrator gets one (company row, user row and
// the programs of its kind), duplicates are refused, and a registration that
// fails midway leaves nothing behind.
#include "launcher/le9002.h"
#include "fixturedb.h"
#include "launcher/lbserver.h"
#include "launcherfixture.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Drives a real sign-up form through child widgets found by object name and compares the messages
// the fixture collects with the expected ones. initTestCase seeds the companies and clears the
// user ids. Each test then builds its own form, hands it the launcher's connection, and reads the
// outcome back from the tables through the fixture's database. Registrations use separate
// companies and ids, because a successful one leaves its company with a head administrator and
// would block the next.
const QString kPassword = "Member4Passw0rd";
const QString kNotSaved = QString::fromUtf8("데이타가 저장이 안되었습니다");

// Filled by position in initTestCase, so the member order matters. A row that gives only three
// values is approved through the default "Y".
struct Company {
    QString bizNo, sabunn, kind, sungin = "Y";
};

} // namespace

class TstSignUp : public QObject {
    Q_OBJECT
    LauncherFixture f;
    // The forms work on this connection, while the tests seed and read tables through f.db. It is
    // a member so that it outlives the forms, which hold a pointer to it.
    Net::TRequest m_launcherDb;

    // Deletes the number first, so a row left by an interrupted run cannot get in the way. USERID
    // is not given, which is what makes the company one without a head administrator. The name is
    // the code plus a suffix, as in "LTSC01상사", and the registration test expects that text in the
    // form.
    void addCompany(const Company &c)
    {
        TestDb::exec(*f.db, "DELETE FROM I101 WHERE SAUPNM = ?", {c.bizNo});
        TestDb::exec(*f.db, "INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN, SUNGIN) VALUES (?, ?, ?, ?, ?)",
                   {c.bizNo, c.sabunn, c.sabunn + "상사", c.kind, c.sungin});
    }

    void set(TfLE9002 &form, const char *name, const QString &text)
    {
        // setText sends no key events and no textEdited signal, so steps that depend on real
        // typing use QTest::keyClicks instead. The name must belong to an existing QLineEdit, as
        // the pointer is used at once.
        form.findChild<QLineEdit *>(name)->setText(text);
    }
    // QPushButton::click does nothing on a disabled button.
    void click(TfLE9002 &form, const char *name) { form.findChild<QPushButton *>(name)->click(); }

    // Fills the whole form and presses every check; answers the messages.
    QStringList fillAndCheck(TfLE9002 &form, const QString &bizNo, const QString &id)
    {
        form.ResetClick();
        set(form, "SAUPNM_MR", bizNo);
        // Each check is pressed right after its own value is set, since a check counts only for
        // the value it saw.
        click(form, "btnBizCheck");
        set(form, "USERID_MR", id);
        click(form, "btnIdCheck");
        set(form, "PASSWD_MR", kPassword);
        set(form, "REPASS_MR", kPassword);
        click(form, "btnPassCheck");
        set(form, "KORNME_MR", "홍길동");
        set(form, "DPTNME_MR", "관리부");
        set(form, "GIKGUP_MR", "과장");
        set(form, "CMPTEL_MR", "02-123-4567");
        set(form, "MODTEL_MR", "010-1234-5678");
        set(form, "EEMAIL_MR", "hong@example.com");
        // Holds the messages of all three checks together; an empty list means that each of them
        // passed silently.
        return f.takeTexts();
    }

    QStringList grants(const QString &id)
    {
        const Net::DataSet r = f.db->Open("SELECT PRDLVL FROM J131 WHERE USERID = ? ORDER BY PRDLVL", {id});
        QStringList g;
        for (int i = 0; i < r.rowCount(); ++i)
            g << r.text(i, 0);
        return g;
    }

    void forget(const QString &id)
    {
        TestDb::exec(*f.db, "DELETE FROM L001 WHERE USERID = ?", {id});
        TestDb::exec(*f.db, "DELETE FROM J131 WHERE USERID = ?", {id});
    }

private slots:
    void initTestCase()
    {
        LAUNCHER_REQUIRE_SERVICES();
        QVERIFY(f.dir.isValid());
        f.setUp();
        Launcher::SetUpConnection(m_launcherDb);
        // Only 9990000003 is unapproved. The first two differ in kind, which decides the programs
        // granted; 9990000004 serves the failing registration and 9990000005 the refused ones.
        addCompany({"9990000001", "LTSC01", "B"});
        addCompany({"9990000002", "LTSC02", "A"});
        addCompany({"9990000003", "LTSC03", "1", "N"});
        addCompany({"9990000004", "LTSC04", "2"});
        addCompany({"9990000005", "LTSC05", "5"});
        // Users and grants of an earlier run would make the id check report a duplicate.
        for (const char *id : {"ltsmemberb", "ltsmembera", "ltsmember4", "ltsmember5", "ltstaken"})
            forget(id);
    }

    void registersTheHeadAdministratorByKind_data()
    {
        QTest::addColumn<QString>("bizNo");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("sabunn");
        QTest::addColumn<QString>("kind");
        // This number has dashes and the next has none; both must find a company stored as ten
        // bare digits.
        QTest::newRow("travel, land") << "999-00-00001" << "ltsmemberb" << "LTSC01" << "B";
        QTest::newRow("travel, sales") << "9990000002" << "ltsmembera" << "LTSC02" << "A";
    }

    void registersTheHeadAdministratorByKind()
    {
        QFETCH(QString, bizNo);
        QFETCH(QString, id);
        QFETCH(QString, sabunn);
        QFETCH(QString, kind);
        TfLE9002 form;
        form.SetConnection(&m_launcherDb);
        QCOMPARE(fillAndCheck(form, bizNo, id), QStringList{});
        QVERIFY(form.BizConfirmed() && form.IdConfirmed() && form.PassConfirmed());
        // The test never sets this field: the business number check fills it from the company row.
        QCOMPARE(form.findChild<QLineEdit *>("CMPNME_MR")->text(), sabunn + QString::fromUtf8("상사"));
        click(form, "btnRegister");
        QCOMPARE(f.takeTexts(), QStringList{QString::fromUtf8("완료 되었습니다. ")});

        // The date comparison is done by the database and yields 1 when STRDAT is today, so the
        // last expected value is "1" and the test needs no date of its own.
        const Net::DataSet u = f.db->Open(
            "SELECT USERNM, DAEPOO, SANGWI, SAUPNM, GUUBUN, CMPTEL, MODTEL, SUNGIN, CUSCHK, PASSCK, DELUSE, "
            "STRDAT = DATE_FORMAT(NOW(), '%Y%m%d') FROM L001 WHERE USERID = ?",
            {id});
        QCOMPARE(u.rowCount(), 1);
        QStringList row;
        for (int c = 0; c < u.columnCount(); ++c)
            row << u.text(0, c);
        QVERIFY(f.passwordIs(id, kPassword));
        // The phone numbers are stored without dashes: "02-123-4567" becomes "021234567".
        // QString::remove changes bizNo in place, so from here on the travel, land row also uses
        // the bare number 9990000001.
        QCOMPARE(row, (QStringList{QString::fromUtf8("홍길동"), sabunn, "Y",
                                   bizNo.remove('-'), kind, "021234567", "01012345678", "Y", "Y", "N", "N", "1"}));
        const Net::DataSet c = f.db->Open("SELECT USERID FROM I101 WHERE SAUPNM = ?", {bizNo.remove('-')});
        QCOMPARE(c.text(0, 0), id);

        const QStringList granted = grants(id);
        // Both kinds get these three programs and neither gets the three on the next line; 7202
        // and 3005 must be there for kind A and absent for kind B.
        QVERIFY(granted.contains("7201") && granted.contains("3001") && granted.contains("8001"));
        QVERIFY(!granted.contains("8005") && !granted.contains("8003") && !granted.contains("4001"));
        QCOMPARE(granted.contains("7202"), kind == "A");
        QCOMPARE(granted.contains("3005"), kind == "A");

        // the company has its head administrator now
        set(form, "SAUPNM_MR", bizNo);
        click(form, "btnBizCheck");
        QCOMPARE(f.takeTexts(), QStringList{QString::fromUtf8("이미 해당 아이디로  상위관리자가 등록  되어있습니다.  ")});
        QVERIFY(!form.BizConfirmed());
        // once that administrator is deleted, a new one may sign up
        TestDb::exec(*f.db, "UPDATE L001 SET DELUSE = 'Y' WHERE USERID = ?", {id});
        // The company row still names the deleted user, so the check has to look at DELUSE in L001
        // and not just at whether I101.USERID is filled.
        click(form, "btnBizCheck");
        QCOMPARE(f.takeTexts(), QStringList{});
        QVERIFY(form.BizConfirmed());
    }

    void refusedChecks()
    {
        TfLE9002 form;
        form.SetConnection(&m_launcherDb);
        const QString notApproved =
            QString::fromUtf8("Talvorin 으로 부터 승인이 아직 떨어지지 않았습니다. 해당 영업자에게 연락 주세요.");
        struct Case { const char *field, *value, *button; QString message; };
        // The two "not approved" cases differ only in where the space stands: in front for a
        // well-formed number with no company row, behind for a company whose SUNGIN is "N". That
        // tells the two paths apart. The last case relies on tvsuper already being in the
        // database.
        const Case cases[] = {
            {"SAUPNM_MR", "123-45-678", "btnBizCheck", QString::fromUtf8("사업자 번호 형식에 맞지 않습니다.")},
            {"SAUPNM_MR", "999-99-99999", "btnBizCheck", " " + notApproved},
            {"SAUPNM_MR", "9990000003", "btnBizCheck", notApproved + " "},
            {"USERID_MR", "abc", "btnIdCheck", QString::fromUtf8(" ID는 4자 이상이어야 합니다.")},
            {"USERID_MR", "tvsuper", "btnIdCheck", QString::fromUtf8(" 중복된 ID가 있습니다.")},
        };
        for (const Case &c : cases) {
            // Starts each case from a reset form, so nothing confirmed or typed for the case
            // before it counts.
            form.ResetClick();
            set(form, c.field, QString::fromUtf8(c.value));
            click(form, c.button);
            QCOMPARE(f.takeTexts(), QStringList{c.message});
        }
        QVERIFY(!form.BizConfirmed() && !form.IdConfirmed());

        // a password of 4 to 9 characters passes its check but not the registration
        fillAndCheck(form, "9990000005", "ltsmember5");
        set(form, "PASSWD_MR", "abc12");
        set(form, "REPASS_MR", "abc12");
        click(form, "btnPassCheck");
        // The texts are taken only after both clicks, so the single expected message also proves
        // that the check accepted the five characters of "abc12" without a word.
        click(form, "btnRegister");
        QCOMPARE(f.takeTexts(),
                 QStringList{QString::fromUtf8(" 패스워드는 영문 + 숫자 조합 10자리 이상 20자 이하여야 합니다.")});
        // an empty field is named by its hint; a changed id needs a new check
        set(form, "PASSWD_MR", kPassword);
        set(form, "REPASS_MR", kPassword);
        click(form, "btnPassCheck");
        set(form, "GIKGUP_MR", "");
        click(form, "btnRegister");
        QCOMPARE(f.takeTexts(), QStringList{QString::fromUtf8("직급(이)가 비어있습니다. ")});
        // Typed as a key, which turns the checked id into "ltsmember5x". GIKGUP_MR is still empty,
        // so the message expected below also shows that the id check is asked for before empty
        // fields are reported.
        QTest::keyClicks(form.findChild<QLineEdit *>("USERID_MR"), "x");
        click(form, "btnRegister");
        QCOMPARE(f.takeTexts(), QStringList{QString::fromUtf8(" 아이디 중복확인 버튼을 클릭해 주세요.")});
        QCOMPARE(grants("ltsmember5"), QStringList{});
    }

    void failureMidwayLeavesNothing()
    {
        TfLE9002 form;
        form.SetConnection(&m_launcherDb);
        // The id must still be free here, otherwise the check itself would refuse it and the
        // registration would never be reached.
        QCOMPARE(fillAndCheck(form, "9990000004", "ltsmember4"), QStringList{});
        // someone else takes the id between the check and the registration
        TestDb::exec(*f.db, "INSERT INTO L001 (USERID, USERNM) VALUES ('ltsmember4', 'other')");
        click(form, "btnRegister");
        QCOMPARE(f.takeTexts(), QStringList{kNotSaved});
        const Net::DataSet c = f.db->Open("SELECT USERID, KORNME FROM I101 WHERE SAUPNM = '9990000004'");
        // Both columns must read as empty: the company may not keep an administrator whose user
        // row was never written.
        QCOMPARE(c.text(0, 0) + c.text(0, 1), QString());
        QCOMPARE(f.userValue("ltsmember4", "USERNM"), QString("other"));
        QCOMPARE(grants("ltsmember4"), QStringList{});
    }

    void typingFilters()
    {
        TfLE9002 form;
        auto *id = form.findChild<QLineEdit *>("USERID_MR");
        auto *name = form.findChild<QLineEdit *>("KORNME_MR");
        auto *tel = form.findChild<QLineEdit *>("CMPTEL_MR");
        QTest::keyClicks(id, "ab c'd");
        QTest::keyClicks(name, "a,b\"c'd");
        QTest::keyClicks(tel, "02-12x3");
        QCOMPARE(id->text(), QString("abcd"));
        QCOMPARE(name->text(), QString("abcd"));
        QCOMPARE(tel->text(), QString("02-123"));
        // Editing keys must get past the filter too, so Backspace still shortens "abcd" to "abc".
        QTest::keyClick(id, Qt::Key_Backspace);
        QCOMPARE(id->text(), QString("abc"));
    }

    void cleanupTestCase()
    {
        // Qt Test calls this even when initTestCase stopped early, and then there may be no
        // database to clean.
        if (!f.db)
            return;
        for (const char *id : {"ltsmemberb", "ltsmembera", "ltsmember4", "ltsmember5"})
            forget(id);
        // The prefix covers the five seeded numbers, 9990000001 to 9990000005.
        TestDb::exec(*f.db, "DELETE FROM I101 WHERE SAUPNM LIKE '999000000%'");
    }
};

QTEST_MAIN(TstSignUp)
#include "tst_signup.moc"
