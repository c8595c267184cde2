// The sales-agency screen against the private database through the
// middleware: the agency row with its code, stamp and name checks, the
// agency's login (created with the template's rights, renamed with its
// rights, refused when the id is taken, its password checked by sign-in),
// the delete that reaches only the agency's own login, and the driver
// re-assignment in one transaction. Fixture rows carry "WAG".
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/shell/userkind.h"
#include "loginfixture.h"
#include "screens/admin/LE5011.h"
#include "screens/admin/agencyops.h"
#include "screens/masters/LI5700.h"
#include "testdesk.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>

using namespace LoginFixture;

namespace {
// These texts are compared whole, so their leading spaces and line break are part of the
// expectation.
const QString kDone = " 데이터 처리가 완료 되었습니다.";
const QString kFailed = "데이타 처리가 완료되지 않았습니다\n관리자에게 문의하여 주세요";
// Ten letters and two digits make twelve characters, within the 10 to 20 that the password message
// names.
const QString kPassword = "abcdefgh12";
const QString kQuestion = " 아이디 및 패스워드를 입력 및 수정하시겠습니까.?";
} // namespace

class TstLE5011 : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsFixture> m_fx;
    Net::TRequest &db() { return m_fx->db(); }

    // Runs before each test and after the last one. Agencies get generated codes, so they are
    // found by their contact name instead: each contact saved here must begin with WAG, or its
    // L101 row stays behind. Logins are found by a USERID with the same prefix.
    void dropFixtures()
    {
        for (const char *t : {"WAG_FAIL_J131", "WAG_FAIL_L333"})
            TestEnv::ownerExec(QString("DROP TRIGGER IF EXISTS %1").arg(t));
        TestDb::exec(db(), "DELETE FROM J131 WHERE USERID LIKE 'WAG%'");
        TestDb::exec(db(), "DELETE FROM L001 WHERE USERID LIKE 'WAG%'");
        TestDb::exec(db(), "DELETE FROM L101 WHERE KORNM1 LIKE 'WAG%' AND DPTCDE = '701'");
        for (const char *t : {"L117", "L333", "L222"})
            TestDb::exec(db(), QString("DELETE FROM %1 WHERE ORDCDE LIKE 'WAG%'").arg(t));
        TestDb::exec(db(), "DELETE FROM T101 WHERE BASCDE LIKE 'WAG%'");
    }
    // A new agency saved through the record area; its code.
    QString addAgency(TfLE5011 &w, const QString &name, const QString &contact = "WAG담당")
    {
        w.DoNew();
        w.KORNME_MR->setText(name);
        w.KORNM1_MR->setText(contact);
        w.SABTEL_MR->setText("02-1234-5678");
        // The hyphen is typed on purpose; the stored value is expected as 04524.
        w.SABZIP_MR->setText("045-24");
        w.DoSave();
        // Read back from the record area, as the code is assigned during the save. After a refused
        // save the result does not identify a stored agency.
        return w.SABUNN_MR->text();
    }
    // The answer is queued before the click, because btn3Click asks its question while it runs. An
    // empty password means a temporary one for a new login and the unchanged one for a rename.
    void saveLogin(TfLE5011 &w, DialogScript &script, const QString &id, const QString &password = {})
    {
        script.answer("Yes\n");
        w.IDENME_MG->setText(id);
        w.PASSWD_MG->setText(password);
        w.btn3Click();
    }
    // One "PRDLVL|PRDNME" text per right, ordered by PRDLVL so that the lists of two users can be
    // compared directly. A user without rights gives an empty list.
    QStringList rightsOf(const QString &id)
    {
        QStringList out;
        const Net::DataSet ds = db().Open("SELECT CONCAT(PRDLVL, '|', PRDNME) FROM J131 WHERE USERID = ? ORDER BY PRDLVL", {id});
        for (int r = 0; r < ds.rowCount(); ++r)
            out << ds.text(r, 0);
        return out;
    }

private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<SettingsFixture>();
        dropFixtures();
    }
    void init()
    {
        dropFixtures();
        // Starts each test from a fresh session, so nothing carries over from the previous one.
        // The user id set here is the one expected in ENTCDE of a new agency.
        Session = TSession{};
        Session.UserId = "tvsuper";
        Session.UserKind = "슈퍼";
        Session.ActingCode = "tvsuper";
    }
    void cleanupTestCase()
    {
        // The fixture is null if initTestCase ended before creating it, and db() would then
        // dereference a null pointer.
        if (m_fx)
            dropFixtures();
    }

    void newAgencyGetsCodeStampAndDepartment()
    {
        DialogScript script;
        TfLE5011 w(nullptr);
        const QString code = addAgency(w, "WAG 대리점");
        QCOMPARE(journalTexts(script), QStringList{kDone});
        QVERIFY2(QRegularExpression("^\\d{7}$").match(code).hasMatch(), qPrintable(code));
        // CONCAT_WS leaves out NULL columns together with their separator, so a column that was
        // not filled shortens the text and fails the comparison.
        QCOMPARE(m_fx->one("SELECT CONCAT_WS('|', DPTCDE, KORNME, KORNM1, SABZIP, ENTCDE) FROM L101 WHERE SABUNN = ?", {code}),
                 QString("701|WAG 대리점|WAG담당|04524|tvsuper"));
        const QString stamp = m_fx->one("SELECT ENTTME FROM L101 WHERE SABUNN = ?", {code});
        // The stamp is text down to the minute, without seconds.
        QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d$").match(stamp).hasMatch(), qPrintable(stamp));
        // the list shows it, its login box empty
        QCOMPARE(w.grd->GetCell(w.grd->ColIndexByName("SABUNN"), w.grd->CurrentDataRow() - 1).toString(), code);
        QVERIFY(w.IDENME_MG->text().isEmpty());

        // an edit of the shown row updates it in place
        w.USERNM_SA->setText("WAG담당");
        w.DoFind();
        // Exactly one row, because init() removed the agencies of earlier tests that share this
        // contact name.
        QCOMPARE(w.grd->RecordCount(), 1);
        // The window is not shown in this test, so area and state are set directly instead of
        // through focus changes. They must be set before DoSave for it to update the shown row.
        w.CA->SetCurAreaMode(amMR);
        w.CA->SetCurStateMode(smEdit);
        w.SABADD_MR->setText("서울 중구");
        w.DoSave();
        // The name is read along with the address to show that the edit left it as it was.
        QCOMPARE(m_fx->one("SELECT CONCAT_WS('|', KORNME, SABADD) FROM L101 WHERE SABUNN = ?", {code}),
                 QString("WAG 대리점|서울 중구"));
    }

    void zipCodeLookupFillsCodeAndAddress()
    {
        DialogScript script;
        TfLE5011 w(nullptr);
        // The last check reads the focus widget, which needs a shown and active window.
        QVERIFY(showActive(w));
        w.DoNew();
        // Registered before SABZIPClick, since the popup is modal and the click does not return
        // until it closes. A failing QVERIFY in here leaves only the lambda, not the test.
        whenModal([](QWidget *popup) {
            auto *zip = qobject_cast<TfLI5700 *>(popup);
            QVERIFY(zip);
            zip->SearchEdit->setText("역삼동");
            zip->DoFind();
            zip->DoNick1();
        });
        w.SABZIPClick();
        QCOMPARE(w.SABZIP_MR->text(), QString("06236"));
        QCOMPARE(w.SABADD_MR->text(), QString("서울특별시 강남구 역삼동"));
        QCOMPARE(w.focusWidget(), static_cast<QWidget *>(w.SABADD_MR));
    }

    void areaRules()
    {
        DialogScript script;
        TfLE5011 w(nullptr);
        // The rules below are triggered by focus moving between areas, so the window has to be
        // active.
        QVERIFY(showActive(w));
        // entering the list from an open record saves it first
        w.DoNew();
        w.KORNME_MR->setFocus();
        w.KORNME_MR->setText("WAG 영역");
        w.KORNM1_MR->setText("WAG영역담당");
        w.grd->setFocus();
        // No save is called in this test; the single message comes from moving the focus to the
        // grid.
        QCOMPARE(journalTexts(script), QStringList{kDone});
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L101 WHERE KORNM1 = 'WAG영역담당'"), 1);
        // leaving the search area in browse state searches
        w.grd->ClearRows();
        w.USERNM_SA->setFocus();
        w.USERNM_SA->setText("WAG영역");
        w.KORNM1_MR->setFocus();
        // The grid was emptied before the focus moved, so this row can only come from the search
        // that the move started. The typed "WAG영역" is just the beginning of the contact "WAG영역담당",
        // so a partial name is enough.
        QCOMPARE(w.grd->RecordCount(), 1);
        QCOMPARE(w.KORNME_MR->text(), QString("WAG 영역"));
    }

    void agencyNameChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rows");
        // The limit counts two bytes for a Hangul syllable: ten of them make 20 and pass. The next
        // row adds one Latin letter, which makes 21 bytes and is refused.
        QTest::newRow("10 Hangul, 20 bytes") << "가나다라마바사아자차" << kDone << 1;
        QTest::newRow("21 bytes") << "가나다라마바사아자차a" << "글자크기는 10자를 넘을수 없습니다. " << 0;
        QTest::newRow("empty") << "" << "사원명을 입력하세요 " << 0;
    }
    void agencyNameChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, rows);
        DialogScript script;
        TfLE5011 w(nullptr);
        // The contact stays the same while the name varies, so the row can be counted even when
        // the name is empty.
        addAgency(w, name, "WAG이름");
        QCOMPARE(journalTexts(script), QStringList{text});
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L101 WHERE KORNM1 = 'WAG이름'"), rows);
    }

    void loginCreatedRenamedAndRefused()
    {
        DialogScript script;
        TfLE5011 w(nullptr);
        const QString code = addAgency(w, "WAG로그인", "WAG한대리");
        const QStringList templateRights = rightsOf("시스템영업대리점");
        // Without this check the comparisons of rights below would also pass with two empty lists.
        QVERIFY(!templateRights.isEmpty());

        // a new login: the contact's name, the agency, the template's rights exactly
        saveLogin(w, script, "WAGLOG1", kPassword);
        // mid(1) skips the message from saving the agency, which is first in the journal.
        QCOMPARE(journalTexts(script).mid(1), (QStringList{kQuestion, kDone}));
        // CMPTEL is the agency's 02-1234-5678 with the hyphens removed.
        QCOMPARE(m_fx->one("SELECT CONCAT_WS('|', USERNM, SABUNN, USERCK, CMPTEL, DELUSE) FROM L001 WHERE USERID = 'WAGLOG1'"),
                 "WAG한대리|" + code + "|N|0212345678|N");
        QCOMPARE(rightsOf("WAGLOG1"), templateRights);
        QCOMPARE(signInResult("WAGLOG1", kPassword), QString("ok/"));
        // The row is filled by hand with the values the new login should have, and only the
        // department is read from the agency. It shows that such a login is classed as an agency
        // user.
        TLoginRow login;
        login.USERID = "WAGLOG1";
        login.USERCK = "N";
        login.SABUNN = code;
        login.DPTCDE = m_fx->one("SELECT DPTCDE FROM L101 WHERE SABUNN = ?", {code});
        QCOMPARE(DeriveUserKind(login).kind, QString("대리점"));

        // taken ids: another user's and the agency's own
        for (const QString id : {"tvmanager", "WAGLOG1"}) {
            // The journal keeps growing through the test, so its length is noted here and only the
            // messages of this attempt are compared.
            const int before = int(journalTexts(script).size());
            saveLogin(w, script, id);
            QCOMPARE(journalTexts(script).mid(before),
                     (QStringList{kQuestion, id + "에 중복된 ID가  있습니다. 다른 이름으로 등록하세요 "}));
        }
        // Neither refused attempt added a second login for the agency.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L001 WHERE SABUNN = ?", {code}), 1);

        // a typed password must pass the rule; nothing is written otherwise
        saveLogin(w, script, "WAGLOG2", "abc12");
        QCOMPARE(journalTexts(script).last(), QString(" 패스워드는 영문 + 숫자 조합 10자리 이상 20자 이하여야 합니다."));
        // "abc12" has only five characters. As nothing was written, the agency still owns WAGLOG1,
        // and the next save is a rename rather than a new login.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L001 WHERE USERID = 'WAGLOG2'"), 0);

        // a rename keeps the password and moves the rights
        saveLogin(w, script, "WAGLOG2");
        QCOMPARE(journalTexts(script).last(), kDone);
        // The old id has to disappear: a rename that inserted WAGLOG2 beside it would leave the
        // agency with two logins.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L001 WHERE USERID = 'WAGLOG1'"), 0);
        QCOMPARE(m_fx->one("SELECT SABUNN FROM L001 WHERE USERID = 'WAGLOG2'"), code);
        QCOMPARE(rightsOf("WAGLOG2"), templateRights);
        QCOMPARE(rightsOf("WAGLOG1"), QStringList{});
        // The rename was saved with an empty password box, yet the first password still signs in
        // under the new id.
        QCOMPARE(signInResult("WAGLOG2", kPassword), QString("ok/"));
        // and the login box follows the row
        w.USERNM_SA->setText("WAG한대리");
        w.DoFind();
        QCOMPARE(w.IDENME_MG->text(), QString("WAGLOG2"));
    }

    void newLoginWithoutPasswordGetsATemporaryOne()
    {
        DialogScript script;
        TfLE5011 w(nullptr);
        addAgency(w, "WAG임시", "WAG임시담당");
        saveLogin(w, script, "WAGTMP1");
        // The generated password is known only from the message shown to the user, so it is taken
        // from the journal.
        const QString shown = shownPassword(journalTexts(script));
        QVERIFY(!shown.isEmpty());
        // The temporary password does not give a normal sign-in; the expected answer is a refusal
        // with "age" as its reason.
        QCOMPARE(signInResult("WAGTMP1", shown), QString("refused/age"));
    }

    void aFailedRightsCopyLeavesNoLogin()
    {
        // The trigger refuses the insert of rights for this one user id, so the save fails after
        // the agency itself was stored normally. dropFixtures removes it before the next test.
        TestEnv::ownerExec("CREATE TRIGGER WAG_FAIL_J131 BEFORE INSERT ON J131 FOR EACH ROW BEGIN "
                           "IF NEW.USERID = 'WAGFAIL' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF; END");
        DialogScript script;
        TfLE5011 w(nullptr);
        addAgency(w, "WAG실패", "WAG실패담당");
        saveLogin(w, script, "WAGFAIL", kPassword);
        QCOMPARE(journalTexts(script).last(), kFailed);
        // A login row that stayed here would be a user without rights, so the login and its rights
        // must be written or undone together.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L001 WHERE USERID = 'WAGFAIL'"), 0);
    }

    void deleteReachesOnlyTheAgencysOwnLogin()
    {
        DialogScript script;
        TfLE5011 w(nullptr);
        const QString code = addAgency(w, "WAG삭제", "WAG삭제담당");
        saveLogin(w, script, "WAGDEL1", kPassword);
        QCOMPARE(journalTexts(script).last(), kDone);
        // Puts a foreign id into the login box without saving it. The delete must go by the login
        // stored for the agency, not by this text.
        w.IDENME_MG->setText("tvmanager");
        w.CA->SetCurAreaMode(amMR);
        script.answer("Yes\n");
        w.DoDelete();
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L101 WHERE SABUNN = ?", {code}), 0);
        // The agency row is removed, but the login row stays and is only marked as deleted, while
        // its rights are gone.
        QCOMPARE(m_fx->one("SELECT DELUSE FROM L001 WHERE USERID = 'WAGDEL1'"), QString("Y"));
        QCOMPARE(rightsOf("WAGDEL1"), QStringList{});
        QCOMPARE(m_fx->one("SELECT DELUSE FROM L001 WHERE USERID = 'tvmanager'"), QString("N"));
        QCOMPARE(w.grd->RecordCount(), 0);
    }

    void driversReassignedInOneTransaction()
    {
        // lines: 1 and 5 of carrier C1 in the period, 2 of the excluded
        // carrier, 3 outside the period, 4 whose phone is a driver of another carrier
        const QList<QStringList> lines{{"WAGL1", "WAGC1", "19990102", "010-7777-0001"},
                                       {"WAGL2", "WAGX", "19990102", "010-7777-0009"},
                                       {"WAGL3", "WAGC1", "19981231", "010-7777-0001"},
                                       {"WAGL4", "WAGC2", "19990103", "010-7777-0001"},
                                       {"WAGL5", "WAGC1", "19990105", "01077770002"}};
        // Each entry holds order code, carrier, date and phone. The order code also serves as
        // BACODE, and MATCDE is the same everywhere, so the three rows of an entry belong
        // together.
        for (const QStringList &l : lines) {
            TestDb::exec(db(), "INSERT INTO L222 (BACODE, ORDCDE, MATCDE, DEVCDE) VALUES (?, ?, 'M1', ?)", {l[0], l[0], l[1]});
            TestDb::exec(db(), "INSERT INTO L333 (ORDCDE, MATCDE, BACODE) VALUES (?, 'M1', ?)", {l[0], l[0]});
            TestDb::exec(db(), "INSERT INTO L117 (ORDCDE, MATCDE, ORDSLN, JNGNUM, JNGDAT, POSTTE) VALUES (?, 'M1', 1, '19', ?, ?)",
                         {l[0], l[2], l[3]});
        }
        // Driver phones are stored without hyphens, while four of the five lines have them, so
        // matching has to ignore the hyphens. WAGD9 fits the phone of WAGL2, which leaves the
        // excluded carrier as the only reason to skip that line.
        TestDb::exec(db(), "INSERT INTO T101 (DEVCDE, BASCDE, KORNME, MODTEL) VALUES ('WAGC1', 'WAGD1', '기사1', '01077770001'), "
                           "('WAGC1', 'WAGD2', '기사2', '01077770002'), ('WAGX', 'WAGD9', '기사9', '01077770009')");
        // The bounds test both ends: WAGL3 lies one day before the start and stays out, while
        // WAGL5 falls on the last day and is included.
        Settings::write(AgencyOps::kPeriodFrom, QString("19990101"));
        Settings::write(AgencyOps::kPeriodTo, QString("19990105"));
        Settings::write(AgencyOps::kExcludedCarrier, QString("WAGX"));
        // Gives one "order:BAESAB/SABUNN" text per line. An unassigned line reads "WAGL1:/", which
        // requires empty strings in both columns, because CONCAT returns NULL if one of them is
        // NULL.
        const auto drivers = [&] {
            QStringList out;
            const Net::DataSet ds =
                db().Open("SELECT CONCAT(ORDCDE, ':', BAESAB, '/', SABUNN) FROM L333 WHERE ORDCDE LIKE 'WAGL%' ORDER BY ORDCDE");
            for (int r = 0; r < ds.rowCount(); ++r)
                out << ds.text(r, 0);
            return out;
        };
        const QStringList untouched{"WAGL1:/", "WAGL2:/", "WAGL3:/", "WAGL4:/", "WAGL5:/"};

        // the second line's update fails: the first stays as it was
        TestEnv::ownerExec("CREATE TRIGGER WAG_FAIL_L333 BEFORE UPDATE ON L333 FOR EACH ROW BEGIN "
                           "IF NEW.ORDCDE = 'WAGL5' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF; END");
        DialogScript script;
        TfLE5011 w(nullptr);
        w.Button1Click();
        // WAGL1 is not touched by the trigger, so it would show a driver here if the updates were
        // committed one by one.
        QCOMPARE(drivers(), untouched);
        QVERIFY(!journalTexts(script).contains("완료되었습니다. "));

        // With the trigger gone, the same click on the same data must succeed, so the failed
        // attempt left nothing that blocks a repeat.
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS WAG_FAIL_L333");
        w.Button1Click();
        QCOMPARE(journalTexts(script).last(), QString("완료되었습니다. "));
        // WAGL1 has phone 010-7777-0001, which is WAGD1 of its carrier WAGC1; WAGL5 has
        // 01077770002, which is WAGD2. WAGL4 has the phone of WAGD1 too, but its carrier is WAGC2,
        // so it stays empty.
        QCOMPARE(drivers(), (QStringList{"WAGL1:WAGD1/WAGC1", "WAGL2:/", "WAGL3:/", "WAGL4:/", "WAGL5:WAGD2/WAGC1"}));
    }
};

QTEST_MAIN(TstLE5011)
#include "tst_LE5011.moc"
