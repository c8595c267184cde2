// The operator's staff ids against the private database through the
// middleware: the add dialog (its checks in order, the login with its staff
// row, rights and history in one transaction, its password on the server),
// save and delete with their history rows, the password dialog and the
// history list. Fixture rows carry "TAO".
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/shell/userkind.h"
#include "loginfixture.h"
#include "platform/grid/view.h"
#include "screens/admin/GE1114.h"
#include "screens/admin/IE1013.h"
#include "screens/admin/IE1013W.h"
#include "screens/admin/JWPASS2.h"
#include "screens/admin/history.h"
#include "screens/masters/mastersupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace LoginFixture;

namespace {
const QString kRule = " 패스워드는 영문 + 숫자 조합 10자리 이상 20자 이하여야 합니다.";
// Exactly ten characters with letters and digits, the shortest length the rule accepts.
const QString kPassword = "abcdefgh12";
} // namespace

// Fixture rows are found by their id prefix, so each login a test makes has to begin with "TAO" to
// be cleaned up. The tests also install triggers that make single writes fail, and these go with
// the same cleanup.
class TstIE1013 : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsFixture> m_fx;
    Net::TRequest &db() { return m_fx->db(); }

    QStringList listed(const TfIE1013 &w)
    {
        QStringList out;
        for (int r = 0; r < w.cxGrid1->model()->recordCount(); ++r)
            out << CellText(w.cxGrid1, r, "USERID");
        return out;
    }
    // Gives -1 for an id that is not listed, which the delete test uses as proof that the row is
    // gone.
    int row(const TfIE1013 &w, const QString &id) { return int(listed(w).indexOf(id)); }
    // The user's history rows, oldest first: code|changer|name.
    QStringList history(const QString &id)
    {
        QStringList out;
        const Net::DataSet ds =
            db().Open("SELECT CONCAT_WS('|', STATCD, ENTNME, KORNME) FROM G114 WHERE USERID = ? ORDER BY SLINEE", {id});
        for (int r = 0; r < ds.rowCount(); ++r)
            out << ds.text(r, 0);
        return out;
    }
    // Puts the same password into both fields, so ConfirmBtn accepts it unless the test changes
    // one of them afterwards. Since setText sends no key events, the key handling is left to
    // keysAndConfirmations.
    void fill(TfIE1013W &w, const QString &id, const QString &tel, const QString &mobile, const QString &dept,
              const QString &password = kPassword)
    {
        w.USERID_MR->setText(id);
        w.USERNM_MR->setText("TAO직원");
        w.DPTNME_MR->setText(dept);
        w.GIKGUP_MR->setText("과장");
        w.EEMAIL_MR->setText("tao@example.com");
        w.CMPTEL_MR->setText(tel);
        w.MODTEL_MR->setText(mobile);
        w.PASSWD_MR->setText(password);
        w.REPASS_MR->setText(password);
    }
    // Writes the login directly and so makes neither a staff row in L101 nor a history row: a test
    // that uses it starts from an empty history. The name is the id with 님 added, and the two
    // rights are what the delete test counts.
    void addStaff(const QString &id, const QString &use = "N")
    {
        TestDb::exec(db(), "INSERT INTO L001 (USERID, USERNM, CUSCHK, USERCK, SUNGIN, USEGBN, CMPTEL, EEMAIL) "
                           "VALUES (?, ?, 'N', 'N', 'Y', ?, '0212345678', 'staff@example.com')",
                     {id, id + "님", use});
        TestDb::exec(db(), "INSERT INTO J131 (USERID, PRDLVL, PRDNME) VALUES (?, '80', '공통'), (?, '8001', '공지사항')",
                     {id, id});
    }
    void dropFixtures()
    {
        // The triggers go first, because TAO_FAIL_J131 would refuse the delete of TAODEL2's rights
        // further down.
        for (const char *t : {"TAO_FAIL_L101", "TAO_FAIL_L001", "TAO_FAIL_J131"})
            TestEnv::ownerExec(QString("DROP TRIGGER IF EXISTS %1").arg(t));
        TestDb::exec(db(), "DELETE FROM G114 WHERE USERID LIKE 'TAO%'");
        TestDb::exec(db(), "DELETE FROM J131 WHERE USERID LIKE 'TAO%'");
        // The staff rows are found through the SABUNN of the logins, so they have to go before
        // L001 is emptied; afterwards nothing would link them to the fixture.
        TestDb::exec(db(), "DELETE FROM L101 WHERE SABUNN IN (SELECT SABUNN FROM L001 WHERE USERID LIKE 'TAO%')");
        TestDb::exec(db(), "DELETE FROM L001 WHERE USERID LIKE 'TAO%'");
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
        signInOperator();
        // Puts the acting code back to the signed-in operator before each test; the history and
        // staff rows are later expected to name tvmanager.
        Session.ActingCode = Session.UserId;
    }
    void cleanupTestCase()
    {
        if (m_fx)
            dropFixtures();
    }

    // Each row breaks one condition and expects one message. checkId and confirm say which of the
    // two buttons is clicked before RegBtn.
    void addDialogChecksInOrder_data()
    {
        QTest::addColumn<bool>("checkId");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("tel");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("text");
        const QString tel = "(021)2345-6789", mobile = "010-1234-5678";
        // Has as many digits as the good number, so only the area code can be what is refused.
        QTest::newRow("area code") << true << true << "(123)4567-8901" << mobile << "관리" << kPassword
                                   << " 전화번호의 지역번호 형식이 맞지 않습니다.";
        // Five characters, put in after the confirmation, so the rule itself is what stops the
        // registration.
        QTest::newRow("password rule") << true << true << tel << mobile << "관리" << "abc12" << kRule;
        QTest::newRow("id not checked") << false << true << tel << mobile << "관리" << kPassword
                                        << " 아이디 중복확인 버튼을 클릭해 주세요.";
        QTest::newRow("password not confirmed") << true << false << tel << mobile << "관리" << kPassword
                                                << " 패스워드 중복확인 버튼을 클릭해 주세요.";
        QTest::newRow("department") << true << true << tel << mobile << "" << kPassword << "부서(이)가 비어있습니다. ";
        QTest::newRow("telephone digits") << true << true << "(021)234" << mobile << "관리" << kPassword
                                          << " 전화번호 형식이 맞지 않습니다.";
        // Nine digits, two fewer than the good 010-1234-5678.
        QTest::newRow("mobile digits") << true << true << tel << "010-1234-56" << "관리" << kPassword
                                       << " 모바일번호  형식이 맞지 않습니다.";
    }

    void addDialogChecksInOrder()
    {
        QFETCH(bool, checkId);
        QFETCH(bool, confirm);
        QFETCH(QString, tel);
        QFETCH(QString, mobile);
        QFETCH(QString, dept);
        QFETCH(QString, password);
        QFETCH(QString, text);
        TfIE1013W w(nullptr);
        // Fills in the good password and not the row's own, so that ConfirmBtn can succeed. The
        // row's password replaces it further down, just before RegBtn.
        fill(w, "TAONEW1", tel, mobile, dept, kPassword);
        if (checkId)
            w.CheckBtn->click();
        if (confirm)
            w.ConfirmBtn->click();
        w.PASSWD_MR->setText(password);
        // Created after the two buttons have been clicked, so the journal holds RegBtn's answer
        // alone.
        DialogScript script;
        w.RegBtn->click();
        QCOMPARE(journalTexts(script), QStringList{text});
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L001 WHERE USERID = 'TAONEW1'"), 0);
    }

    void keysAndConfirmations()
    {
        DialogScript script;
        TfIE1013W w(nullptr);
        QTest::keyClicks(w.USERID_MR, "a b");
        // The expected "ab" needs both keys to be ignored: a space that got in would leave "a "
        // after the backspace, and a working backspace would leave "a".
        QTest::keyClick(w.USERID_MR, Qt::Key_Backspace);
        QCOMPARE(w.USERID_MR->text(), QString("ab"));
        w.CheckBtn->click();
        // An operator login that already exists, so the check reports a duplicate.
        w.USERID_MR->setText("tvmanager");
        w.CheckBtn->click();
        w.USERID_MR->setText("TAONEW1");
        w.CheckBtn->click();
        QVERIFY(w.idChecked());
        // One more typed character makes it another id, so the successful check has to lapse.
        QTest::keyClick(w.USERID_MR, Qt::Key_X);
        QVERIFY(!w.idChecked());
        // Three confirmations follow: with empty fields, with two passwords that differ in the
        // last digit, and with equal ones.
        w.ConfirmBtn->click();
        w.PASSWD_MR->setText(kPassword);
        w.REPASS_MR->setText("abcdefgh13");
        w.ConfirmBtn->click();
        w.REPASS_MR->setText(kPassword);
        w.ConfirmBtn->click();
        QVERIFY(w.passwordConfirmed());
        // Six clicks leave four messages, because a successful check and a successful confirmation
        // say nothing.
        QCOMPARE(journalTexts(script), (QStringList{" ID는 4자 이상이어야 합니다.", " 중복된 ID가 있습니다.",
                                                    " 패스워드를 입력해 주세요.", "패스워드 가 맞지 않습니다.  재입력해 주세요."}));
    }

    // Follows one registration through each table it writes, then signs in with the new password
    // and derives the user's kind from the stored values.
    void registrationWritesLoginStaffRowRightsAndHistory()
    {
        // Remembers the highest history number so far; COALESCE turns the NULL of an empty table
        // into 0, so the first number would be 1.
        const int before = m_fx->count("SELECT COALESCE(MAX(SLINEE), 0) FROM G114");
        DialogScript script;
        TfIE1013W w(nullptr);
        fill(w, "TAONEW1", "(021)2345-6789", "010-1234-5678", "관리");
        w.AutoRights->setChecked(true);
        w.CheckBtn->click();
        w.ConfirmBtn->click();
        w.RegBtn->click();
        QCOMPARE(journalTexts(script), QStringList{"완료 되었습니다. "});
        QVERIFY(w.USERID_MR->text().isEmpty() && w.PASSWD_MR->text().isEmpty());
        // The staff code is not typed anywhere. The dialog assigns it, and it links the login to
        // its row in L101.
        const QString code = m_fx->one("SELECT SABUNN FROM L001 WHERE USERID = 'TAONEW1'");
        QCOMPARE(code.size(), 7);
        // The telephone numbers are stored as bare digits. The password is dated today, not 90
        // days back as for a partner's temporary one, because the operator typed it himself; that
        // is why the sign-in below is accepted at once.
        QCOMPARE(m_fx->one("SELECT CONCAT_WS('|', CUSCHK, USERCK, SUNGIN, PASSCK, CMPTEL, MODTEL, PASDAT) FROM L001 "
                           "WHERE USERID = 'TAONEW1'"),
                 "N|N|Y|N|02123456789|01012345678|" + m_fx->one("SELECT DATE_FORMAT(NOW(), '%Y%m%d')"));
        // The form holds the department as the text 관리, while the staff row holds its code 102.
        // The name goes into both KORNME and KORNM1.
        QCOMPARE(m_fx->one("SELECT CONCAT_WS('|', DPTCDE, KORNME, KORNM1, SABTEL, ENTCDE) FROM L101 WHERE SABUNN = ?", {code}),
                 QString("102|TAO직원|TAO직원|02123456789|tvmanager"));
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM J131 WHERE USERID = 'TAONEW1'"),
                 m_fx->count("SELECT COUNT(*) FROM J130 WHERE PRONUM NOT LIKE '10%'"));
        // Needed beside the comparison of counts: a right from the "10" menu in place of another
        // would leave the total unchanged.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM J131 WHERE USERID = 'TAONEW1' AND PRDLVL LIKE '10%'"), 0);
        QCOMPARE(history("TAONEW1"), QStringList{"1|tvmanager|TAO직원"});
        // The query returns the number itself and not a count, so this checks that the new history
        // row took the next free number.
        QCOMPARE(m_fx->count("SELECT SLINEE FROM G114 WHERE USERID = 'TAONEW1'"), before + 1);
        QCOMPARE(signInResult("TAONEW1", kPassword), QString("ok/"));
        // the main client knows him as an operator administrator
        TLoginRow login;
        login.USERID = "TAONEW1";
        login.USERCK = "N";
        login.DELUSE = "N";
        login.SUNGIN = "Y";
        login.SABUNN = code;
        login.DPTCDE = m_fx->one("SELECT DPTCDE FROM L101 WHERE SABUNN = ?", {code});
        QCOMPARE(DeriveUserKind(login).kind, QString("관리자"));
    }

    void aFailedStaffRowWritesNothing()
    {
        // The name is the one fill types, so the trigger hits this registration and lets other
        // staff rows through.
        TestEnv::ownerExec("CREATE TRIGGER TAO_FAIL_L101 BEFORE INSERT ON L101 FOR EACH ROW BEGIN "
                           "IF NEW.KORNME = 'TAO직원' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF; END");
        DialogScript script;
        TfIE1013W w(nullptr);
        fill(w, "TAONEW2", "(021)2345-6789", "010-1234-5678", "관리");
        w.AutoRights->setChecked(true);
        w.CheckBtn->click();
        w.ConfirmBtn->click();
        w.RegBtn->click();
        QCOMPARE(journalTexts(script), QStringList{"데이타가 저장이 안되었습니다"});
        // The login, its rights and its history all have to be missing, whichever of them was
        // written before the refused staff row.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L001 WHERE USERID = 'TAONEW2'"), 0);
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM J131 WHERE USERID = 'TAONEW2'"), 0);
        QCOMPARE(history("TAONEW2"), QStringList{});
    }

    // Two good saves must leave one history row each, with a code that depends on what changed; a
    // refused save must leave none.
    void saveWritesItsHistory()
    {
        addStaff("TAOSTAFF");
        DialogScript script;
        TfIE1013 w(nullptr);
        w.show();
        // These two logins do not belong in the list of the operator's staff.
        QVERIFY(!listed(w).contains("tvsuper") && !listed(w).contains("tvseller"));
        int r = row(w, "TAOSTAFF");
        QVERIFY(r >= 0);
        w.setArea(TfIE1013::GridArea);
        w.cxGrid1->setFocusedRecord(r);
        w.cxGrid1->commitValue(r, w.cxGrid1->ColIndexByName(QStringLiteral("CMPTEL")), "02-555-1234");
        w.SaveBtn->click();
        // The cell holds 1 for in use and 0 for suspended, while the column stores 'Y' for
        // suspended; committing 0 therefore ends as 'Y' in the database.
        w.cxGrid1->commitValue(r, w.cxGrid1->ColIndexByName(QStringLiteral("USEGBN")), 0);
        w.SaveBtn->click();
        QCOMPARE(journalTexts(script), QStringList{" 프로그램 사용이 일시 정지 됩니다."});
        QCOMPARE(m_fx->one("SELECT CONCAT(USEGBN, CMPTEL) FROM L001 WHERE USERID = 'TAOSTAFF'"), QString("Y025551234"));
        // The telephone change gave code 1 and the suspension code 3, in the order of the saves.
        QCOMPARE(history("TAOSTAFF"), (QStringList{"1|tvmanager|TAOSTAFF님", "3|tvmanager|TAOSTAFF님"}));
        w.FindBtn->click();
        // The search reloads the grid, so the row is looked up again. A suspended user is then
        // shown on grey.
        r = row(w, "TAOSTAFF");
        Grid::Model *m = w.cxGrid1->model();
        QCOMPARE(m->data(m->index(r, 0), Qt::BackgroundRole).value<QColor>(), QColor(192, 192, 192));

        // Refuses only an update that sets EEMAIL to "fail", so the test chooses which save
        // breaks.
        TestEnv::ownerExec("CREATE TRIGGER TAO_FAIL_L001 BEFORE UPDATE ON L001 FOR EACH ROW BEGIN "
                           "IF NEW.USERID LIKE 'TAO%' AND NEW.EEMAIL = 'fail' THEN "
                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF; END");
        DialogScript failing;
        w.setArea(TfIE1013::GridArea);
        w.cxGrid1->setFocusedRecord(r);
        w.cxGrid1->commitValue(r, w.cxGrid1->ColIndexByName(QStringLiteral("USEGBN")), 1);
        w.cxGrid1->commitValue(r, w.cxGrid1->ColIndexByName(QStringLiteral("EEMAIL")), "fail");
        w.SaveBtn->click();
        QCOMPARE(journalTexts(failing), QStringList{"데이타가 저장이 안되었습니다"});
        // Still the two rows from before: the history entry is not kept when the login's own
        // update fails.
        QCOMPARE(history("TAOSTAFF").size(), 2);
    }

    // Deletes two users who differ only in the trigger. One must stay complete, the other must
    // lose his rights, leave the list and gain a history row.
    void deleteIsWholeOrNothing()
    {
        addStaff("TAODEL1");
        addStaff("TAODEL2");
        // Refuses the removal of the rights, a different table from the one holding the DELUSE
        // mark, so the test shows whether both changes are undone together.
        TestEnv::ownerExec("CREATE TRIGGER TAO_FAIL_J131 BEFORE DELETE ON J131 FOR EACH ROW BEGIN "
                           "IF OLD.USERID = 'TAODEL2' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF; END");
        DialogScript script;
        // One answer for each of the two deletes, queued before the questions open.
        script.answer("Yes\nYes\n");
        TfIE1013 w(nullptr);
        w.show();
        w.setArea(TfIE1013::GridArea);
        w.cxGrid1->setFocusedRecord(row(w, "TAODEL2"));
        w.DeleteBtn->click();
        QCOMPARE(journalTexts(script).last(), QString("데이타가 저장이 안되었습니다"));
        QCOMPARE(m_fx->one("SELECT DELUSE FROM L001 WHERE USERID = 'TAODEL2'"), QString("N"));
        // Both rights from addStaff are still there. With the mark, the history and the grid row
        // checked around it, the refused delete has left no trace.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM J131 WHERE USERID = 'TAODEL2'"), 2);
        QCOMPARE(history("TAODEL2"), QStringList{});
        QVERIFY(row(w, "TAODEL2") >= 0);

        w.setArea(TfIE1013::GridArea);
        w.cxGrid1->setFocusedRecord(row(w, "TAODEL1"));
        w.DeleteBtn->click();
        QCOMPARE(m_fx->one("SELECT DELUSE FROM L001 WHERE USERID = 'TAODEL1'"), QString("Y"));
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM J131 WHERE USERID = 'TAODEL1'"), 0);
        QCOMPARE(history("TAODEL1"), QStringList{"2|tvmanager|TAODEL1님"});
        // Checked before and after a new search: first that the grid dropped the row, then that
        // the query does not bring it back.
        QCOMPARE(row(w, "TAODEL1"), -1);
        w.FindBtn->click();
        QCOMPARE(row(w, "TAODEL1"), -1);
    }

    void passwordDialogUnlocksAndResets()
    {
        addStaff("TAOPASS");
        // Locks the login by hand, so that the 'N' below has to come from the dialog.
        TestDb::exec(db(), "UPDATE L001 SET PASSCK = 'Y' WHERE USERID = 'TAOPASS'");
        DialogScript script;
        {
            TfJWPASS2 w(nullptr, "TAOPASS");
            QCOMPARE(w.windowTitle(), QString("패스워드 재설정-[JWPASS]"));
            w.PASSWD->setText(kPassword);
            w.RegBtn->click();
        }
        QCOMPARE(m_fx->one("SELECT PASSCK FROM L001 WHERE USERID = 'TAOPASS'"), QString("N"));
        QCOMPARE(signInResult("TAOPASS", kPassword), QString("ok/"));
        // A second dialog for the reset. The script goes on, so its message comes after the first
        // dialog's and shownPassword has to find the password in the combined list.
        TfJWPASS2 w(nullptr, "TAOPASS");
        w.InitBtn->click();
        const QStringList texts = journalTexts(script);
        QCOMPARE(texts.value(0), QString(" 재설정 되었습니다."));
        QCOMPARE(signInResult("TAOPASS", shownPassword(texts)), QString("refused/age"));
        // The stored mail address is refused without the age reason, so the reset did not make it
        // the password.
        QCOMPARE(signInResult("TAOPASS", "staff@example.com"), QString("refused/"));
        // addStaff wrote no history either, so the empty list shows that neither the change nor
        // the reset adds a row.
        QCOMPARE(history("TAOPASS"), QStringList{});
    }

    void historyList()
    {
        addStaff("TAOHIS");
        // Differs from the name addStaff gave, so the rows below show which name each history
        // entry carries.
        TestDb::exec(db(), "UPDATE L001 SET USERNM = '새이름' WHERE USERID = 'TAOHIS'");
        AdminHistory::Append(db(), "TAOHIS", "1", "옛이름");
        // With an empty name the entry shows the login's current one, 새이름, whereas the entry
        // before it keeps the 옛이름 it was given.
        AdminHistory::Append(db(), "TAOHIS", "3", "");
        AdminHistory::Append(db(), "TAOHIS", "9", "코드없음");
        const int last = m_fx->count("SELECT MAX(SLINEE) FROM G114");
        QCOMPARE(m_fx->count("SELECT COUNT(DISTINCT SLINEE) FROM G114 WHERE USERID = 'TAOHIS'"), 3);
        // Three different numbers whose lowest is the highest minus two are consecutive: if the
        // last is 12, they are 10, 11 and 12.
        QCOMPARE(m_fx->count("SELECT MIN(SLINEE) FROM G114 WHERE USERID = 'TAOHIS'"), last - 2);
        TfGE1114 w(nullptr);
        w.show();
        // Joins seven cells, and an empty one still leaves its separator, so the position of a
        // date tells which column it is in.
        const auto shown = [&](int r) {
            QStringList cells;
            for (const char *c : {"USERID", "KORNME", "STATNM", "BUUDAT", "JUNDAT", "JONDAT", "ENTNM2"})
                cells << CellText(w.cxGrid1, r, c);
            return cells.join('|');
        };
        const QString today = m_fx->one("SELECT DATE_FORMAT(NOW(), '%Y-%m-%d')");
        // The newest entry comes first. Code 9 has no status name, so that cell and the three
        // dates stay empty, which makes five separators in a row.
        QCOMPARE(shown(0), QString("TAOHIS|코드없음|||||운영 관리자"));
        // A suspension puts its date into JUNDAT, while the registration in the next row has it in
        // BUUDAT.
        QCOMPARE(shown(1), "TAOHIS|새이름|사용중지||" + today + "||운영 관리자");
        QCOMPARE(shown(2), "TAOHIS|옛이름|사용(등록/저장)|" + today + "|||운영 관리자");
    }

    void emptyHistoryShowsAnEmptyGrid()
    {
        // the rows are kept in memory and put back (no schema change beside other tests)
        const Net::DataSet saved = db().Open("SELECT SLINEE, USERID, STATCD, WOKDAT, ENTNME, KORNME FROM G114");
        TestDb::exec(db(), "DELETE FROM G114");
        // Starts at a value no grid can have, so the final check cannot pass by accident.
        int shown = -1;
        {
            TfGE1114 w(nullptr);
            w.show();
            shown = w.cxGrid1->model()->recordCount();
        }
        // The rows go back before any QCOMPARE, since a failed comparison returns from the test at
        // once and would leave the table empty. They keep their old SLINEE, so the order and the
        // next number are as before.
        for (int r = 0; r < saved.rowCount(); ++r)
            TestDb::exec(db(), "INSERT INTO G114 (SLINEE, USERID, STATCD, WOKDAT, ENTNME, KORNME) VALUES (?, ?, ?, ?, ?, ?)",
                         {saved.value(r, 0), saved.text(r, 1), saved.text(r, 2), saved.text(r, 3), saved.text(r, 4),
                          saved.text(r, 5)});
        QCOMPARE(shown, 0);
        // Confirms that each saved row was inserted again.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM G114"), saved.rowCount());
    }
};

QTEST_MAIN(TstIE1013)
#include "tst_IE1013.moc"
