// The login ids of a partner company against the private database through
// the middleware: the add dialog's checks in their order and its insert with
// the administrator's rights and a temporary password, the password dialog,
// and the list's save, head-administrator box and delete. Fixture rows carry
// "TAL" (loginfixture.h).
#include "core/framework/qdpopedit.h"
#include "loginfixture.h"
#include "platform/grid/view.h"
#include "screens/admin/IE1011.h"
#include "screens/admin/IE1011W.h"
#include "screens/admin/JWPASS.h"
#include "screens/masters/mastersupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace LoginFixture;

namespace {
// The leading space belongs to the expected text, since journal entries are compared whole and a
// trimmed constant would not match.
const QString kRule = " 패스워드는 영문 + 숫자 조합 10자리 이상 20자 이하여야 합니다.";
}

// One fixture connection serves the whole run, while the rows behind it are rebuilt and the head
// administrator signed in again before each test. A test may therefore delete users or change
// passwords without the next one seeing it.
class TstIE1011 : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsFixture> m_fx;
    // Valid once initTestCase has filled m_fx; code that may run earlier has to test the pointer
    // first, as cleanupTestCase does.
    Net::TRequest &db() { return m_fx->db(); }

    // Reads the ids from the grid's model in row order, so comparing the result checks the sorting
    // as well as which users are there.
    QStringList listed(const TfIE1011 &w)
    {
        QStringList out;
        for (int r = 0; r < w.cxGrid1->model()->recordCount(); ++r)
            out << CellText(w.cxGrid1, r, "USERID");
        return out;
    }
    // Gives -1 for an id that is not listed. The number is a position in the current list, so it
    // has to be looked up again once rows have gone or been reloaded.
    int row(const TfIE1011 &w, const QString &id) { return int(listed(w).indexOf(id)); }
    // The levels sort as text, which puts a menu before its own programs: "40", "4001", "80",
    // "8001". Expected lists have to be written in that order.
    QStringList rightsOf(const QString &id)
    {
        QStringList out;
        const Net::DataSet ds = db().Open("SELECT PRDLVL FROM J131 WHERE USERID = ? ORDER BY PRDLVL", {id});
        for (int r = 0; r < ds.rowCount(); ++r)
            out << ds.text(r, 0);
        return out;
    }
    // Uses setText, which sends no key events, so whatever the id field does on typing stays out
    // of the way. The business number is not set here because the dialog gets it through its
    // constructor.
    void fill(TfIE1011W &w, const QString &id, const QString &tel, const QString &mobile, const QString &dept)
    {
        w.USERID->setText(id);
        w.USERNM->setText("신입");
        w.DPTNME->setText(dept);
        w.GIKGUP->setText("사원");
        w.EEMAIL->setText("new@example.com");
        w.CMPTEL->setText(tel);
        w.MODTEL->setText(mobile);
    }

private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<SettingsFixture>();
        // Clears rows left by a run that broke off. It has to come after m_fx is assigned, because
        // cleanupTestCase does nothing while the pointer is null.
        cleanupTestCase();
    }
    void init()
    {
        LoginFixture::drop(db());
        LoginFixture::create(db());
        signInHead();
    }
    void cleanupTestCase()
    {
        // Qt calls this slot even when initTestCase ended early, and then there may be no fixture
        // to work with.
        if (m_fx)
            LoginFixture::drop(db());
    }

    // Each row spoils one thing in an otherwise good form. The texts column is the whole expected
    // journal: first what CheckBtn reports, if it is clicked, then what RegBtn reports.
    void addDialogChecksInOrder_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("check");
        QTest::addColumn<bool>("typedAfter");
        QTest::addColumn<QString>("tel");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QStringList>("texts");
        const QString tel = "(021)2345-6789", mobile = "010-1234-5678";
        const QString noCheck = " 아이디 중복확인 버튼을 클릭해 주세요.";
        // Three characters, one below the minimum of four. CheckBtn refuses the id, which leaves
        // it unchecked, so RegBtn adds the second message.
        QTest::newRow("short id") << "abc" << true << false << tel << mobile << "영업"
                                  << QStringList{" ID는 4자 이상이어야 합니다.", noCheck};
        QTest::newRow("taken id") << "TALUSR1" << true << false << tel << mobile << "영업"
                                  << QStringList{" 중복된 ID가 있습니다.", noCheck};
        QTest::newRow("not checked") << "TALNEW1" << false << false << tel << mobile << "영업" << QStringList{noCheck};
        // The key press turns the checked TALNEW1 into TALNEW12, an id nobody has looked up, so
        // the earlier check must no longer count.
        QTest::newRow("typed after the check") << "TALNEW1" << true << true << tel << mobile << "영업"
                                               << QStringList{noCheck};
        // Has eleven digits like the good number (021)2345-6789, so the area code is what gets it
        // refused and not the length.
        QTest::newRow("area code") << "TALNEW1" << true << false << "(123)4567-8901" << mobile << "영업"
                                   << QStringList{" 전화번호의 지역번호 형식이 맞지 않습니다."};
        QTest::newRow("department") << "TALNEW1" << true << false << tel << mobile << ""
                                    << QStringList{"부서(이)가 비어있습니다. "};
        // Keeps the good area code 021 but has six digits in all, so it passes the area code check
        // and stops at the length.
        QTest::newRow("telephone digits") << "TALNEW1" << true << false << "(021)234" << mobile << "영업"
                                          << QStringList{" 전화번호 형식이 맞지 않습니다."};
        QTest::newRow("mobile digits") << "TALNEW1" << true << false << tel << "010-1234-5" << "영업"
                                       << QStringList{" 모바일번호  형식이 맞지 않습니다."};
    }

    void addDialogChecksInOrder()
    {
        QFETCH(QString, id);
        QFETCH(bool, check);
        QFETCH(bool, typedAfter);
        QFETCH(QString, tel);
        QFETCH(QString, mobile);
        QFETCH(QString, dept);
        QFETCH(QStringList, texts);
        DialogScript script;
        TfIE1011W w(nullptr, kNumber);
        fill(w, id, tel, mobile, dept);
        if (check)
            w.CheckBtn->click();
        if (typedAfter)
            QTest::keyClick(w.USERID, Qt::Key_2);
        w.RegBtn->click();
        // Comparing the complete list also proves that registration stops at its first failed
        // check; a second complaint would make the list longer.
        QCOMPARE(journalTexts(script), texts);
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L001 WHERE USERID LIKE 'TALNEW%'"), 0);
    }

    void idFieldKeepsOnlyItsCharacters()
    {
        TfIE1011W w(nullptr, kNumber);
        // Of the nine typed characters the space, the comma and the apostrophe are dropped, while
        // the @ stays.
        QTest::keyClicks(w.USERID, "a b,c'd@e");
        QCOMPARE(w.USERID->text(), QString("abcd@e"));
    }

    // Follows one good registration from the form to the stored row, the copied rights and the
    // sign-in with the password shown in the message.
    void registrationCopiesRightsAndGivesATemporaryPassword()
    {
        DialogScript script;
        TfIE1011W w(nullptr, kNumber);
        fill(w, "TALNEW1", "(021)2345-6789", "010-1234-5678", "영업");
        w.AutoRights->setChecked(true);
        w.CheckBtn->click();
        QVERIFY(w.idChecked());
        w.RegBtn->click();
        const QStringList texts = journalTexts(script);
        QCOMPARE(texts.size(), 1);
        // Only the beginning is fixed, because the generated password follows in the same message.
        QVERIFY(texts[0].startsWith("완료 되었습니다. "));
        // CONCAT_WS skips NULL columns, so a NULL would shorten the string and fail the
        // comparison. The telephone numbers are stored as bare digits, and the company's code,
        // number, kind and name are not typed by fill: the dialog supplies them.
        QCOMPARE(m_fx->one("SELECT CONCAT_WS('|', USERNM, CUSCHK, SUNGIN, SANGWI, DAEPOO, SAUPNM, GUUBUN, CMPNME, CMPTEL, "
                           "MODTEL, DPTNME, GIKGUP, EEMAIL, PASSCK, DELUSE, USEGBN) FROM L001 WHERE USERID = 'TALNEW1'"),
                 QString("신입|Y|Y|N|TALCO|9990200001|1|TAL판매|02123456789|01012345678|영업|사원|new@example.com|N|N|N"));
        // The head administrator also holds 3001, yet the new id does not get it: the "30" menu
        // goes with SANGWI, which is 'N' here.
        QCOMPARE(rightsOf("TALNEW1"), (QStringList{"40", "4001", "80", "8001"}));
        // Dating the password 90 days back makes it too old from the start, which is what forces
        // the new user to choose another at the first sign-in.
        QCOMPARE(m_fx->one("SELECT PASDAT FROM L001 WHERE USERID = 'TALNEW1'"),
                 m_fx->one("SELECT DATE_FORMAT(NOW() - INTERVAL 90 DAY, '%Y%m%d')"));
        const QString temporary = shownPassword(texts);
        QCOMPARE(temporary.size(), 12);
        QCOMPARE(signInResult("TALNEW1", temporary), QString("refused/age")); // choose his own first
        // The business number gets a plain refusal without the age reason, so it is a wrong
        // password and not merely an old one.
        QCOMPARE(signInResult("TALNEW1", kNumber), QString("refused/"));
        // the fields are emptied for the next id
        QVERIFY(w.USERID->text().isEmpty() && !w.idChecked());
    }

    void passwordDialog()
    {
        DialogScript script;
        // Sets the flag beforehand, so that the 'N' found later must come from the dialog.
        TestDb::exec(db(), "UPDATE L001 SET PASSCK = 'Y' WHERE USERID = 'TALUSR1'");
        {
            TfJWPASS w(nullptr, "TALUSR1");
            // Five characters break the rule and leave changed() false. The next attempt,
            // abcdefgh12, has exactly ten and so tests the lower limit.
            w.PASSWD->setText("abc12");
            w.RegBtn->click();
            QVERIFY(!w.changed());
            w.PASSWD->setText("abcdefgh12");
            w.RegBtn->click();
            QVERIFY(w.changed());
        }
        QCOMPARE(journalTexts(script), (QStringList{kRule, " 재설정 되었습니다."}));
        QCOMPARE(m_fx->one("SELECT PASSCK FROM L001 WHERE USERID = 'TALUSR1'"), QString("N"));
        // A password the user's administrator types is dated today, so the sign-in below succeeds
        // instead of being refused for age.
        QCOMPARE(m_fx->one("SELECT PASDAT FROM L001 WHERE USERID = 'TALUSR1'"),
                 m_fx->one("SELECT DATE_FORMAT(NOW(), '%Y%m%d')"));
        QCOMPARE(signInResult("TALUSR1", "abcdefgh12"), QString("ok/"));

        // A new script starts a journal of its own, so the reset message is its first entry.
        DialogScript second;
        TfJWPASS reset(nullptr, "TALUSR1");
        reset.InitBtn->click();
        const QStringList texts = journalTexts(second);
        QVERIFY(texts.value(0).startsWith(" 초기화 되었습니다."));
        QCOMPARE(signInResult("TALUSR1", shownPassword(texts)), QString("refused/age"));
        QCOMPARE(signInResult("TALUSR1", kNumber), QString("refused/"));
    }

    void listShowsTheCompanysLiveUsers()
    {
        TfIE1011 w(nullptr);
        w.show();
        // A head administrator is bound to his own company, so the company field is locked and the
        // list shows that company alone; the fixture's TALOTHER stays out.
        QVERIFY(!w.DAEPOO_SA->isEnabled());
        QCOMPARE(listed(w), (QStringList{"TALHEAD", "TALUSR1"}));
        // the focused user's rights are marked in the tree
        w.cxGrid1->setFocusedRecord(row(w, "TALHEAD"));
        // The tree leaves out 3001 even though the focused TALHEAD holds that right.
        QVERIFY(w.TreeView1->nodeOf("4001") && !w.TreeView1->nodeOf("3001"));
        QCOMPARE(w.TreeView1->nodeOf("4001")->image, TRightsTree::kGranted);
        w.cxGrid1->setFocusedRecord(row(w, "TALUSR1"));
        // The same node changes its image when the focus moves, so the marks are worked out again
        // for each focused user.
        QCOMPARE(w.TreeView1->nodeOf("4001")->image, TRightsTree::kNotGranted);
    }

    void saveSuspendsAndFailsLoudly()
    {
        DialogScript script;
        TfIE1011 w(nullptr);
        w.show();
        const int r = row(w, "TALUSR1");
        w.cxGrid1->setFocusedRecord(r);
        w.cxGrid1->commitValue(r, w.cxGrid1->ColIndexByName(QStringLiteral("USEGBN")), "Y");
        // Typed with hyphens but stored as 025551234, which gives "Y025551234" together with the
        // suspension flag.
        w.cxGrid1->commitValue(r, w.cxGrid1->ColIndexByName(QStringLiteral("CMPTEL")), "02-555-1234");
        w.SaveBtn->click();
        QCOMPARE(journalTexts(script), (QStringList{" 프로그램 사용이 일시 정지 됩니다.", " 저장되었습니다."}));
        QCOMPARE(m_fx->one("SELECT CONCAT(USEGBN, CMPTEL) FROM L001 WHERE USERID = 'TALUSR1'"), QString("Y025551234"));

        // From here the database refuses an update that sets EEMAIL to "fail"; the earlier save
        // had to go through first.
        failUpdatesOfMailFail();
        DialogScript failing;
        // This valid change travels in the same save as the refused mail. USEGBN still being 'Y'
        // afterwards shows that nothing was written in part.
        w.cxGrid1->commitValue(r, w.cxGrid1->ColIndexByName(QStringLiteral("USEGBN")), "N");
        w.cxGrid1->commitValue(r, w.cxGrid1->ColIndexByName(QStringLiteral("EEMAIL")), "fail");
        w.SaveBtn->click();
        QCOMPARE(journalTexts(failing), QStringList{"데이타가 저장이 안되었습니다"});
        QCOMPARE(m_fx->one("SELECT USEGBN FROM L001 WHERE USERID = 'TALUSR1'"), QString("Y"));
    }

    void theOnlyHeadAdministratorStays()
    {
        DialogScript script;
        TfIE1011 w(nullptr);
        w.show();
        const int r = row(w, "TALHEAD");
        const int box = w.cxGrid1->ColIndexByName(QStringLiteral("SANGWI"));
        // The refused commit has to leave three places as they were: the cell, SANGWI in the
        // database and the rights of the "30" menu.
        w.cxGrid1->commitValue(r, box, false);
        QVERIFY(w.cxGrid1->model()->boolean(r, box));
        QCOMPARE(journalTexts(script), QStringList{"상위 관리자 1명은 지정되 있어야 합니다. "});
        QCOMPARE(m_fx->one("SELECT SANGWI FROM L001 WHERE USERID = 'TALHEAD'"), QString("Y"));
        QVERIFY(rightsOf("TALHEAD").contains("3001"));
        // a second head administrator takes the "30" menu
        w.cxGrid1->commitValue(row(w, "TALUSR1"), box, true);
        QVERIFY(rightsOf("TALUSR1").contains("3001"));
        QCOMPARE(m_fx->one("SELECT SANGWI FROM L001 WHERE USERID = 'TALUSR1'"), QString("Y"));
    }

    void deleteLeavesNoRights()
    {
        DialogScript script;
        // The answers are queued beforehand because the question opens inside the DeleteBtn click,
        // where the test cannot step in.
        script.answer("Yes\nYes\n");
        TfIE1011 w(nullptr);
        w.show();
        w.setArea(TfIE1011::GridArea);
        w.cxGrid1->setFocusedRecord(row(w, "TALHEAD"));
        w.DeleteBtn->click();
        // Looks at the last entry because the journal also holds the question that was answered
        // before the refusal.
        QCOMPARE(journalTexts(script).last(), QString("상위 관리자는 한명 이상이 었어야 합니다."));
        QCOMPARE(m_fx->one("SELECT DELUSE FROM L001 WHERE USERID = 'TALHEAD'"), QString("N"));

        w.setArea(TfIE1011::GridArea);
        w.cxGrid1->setFocusedRecord(row(w, "TALUSR1"));
        w.DeleteBtn->click();
        // The login row stays and is only marked, while its rights are really removed.
        QCOMPARE(m_fx->one("SELECT DELUSE FROM L001 WHERE USERID = 'TALUSR1'"), QString("Y"));
        QVERIFY(rightsOf("TALUSR1").isEmpty());
        QCOMPARE(listed(w), QStringList{"TALHEAD"});
        // The first comparison shows that the row left the grid; searching again shows that the
        // query leaves out marked users too.
        w.FindBtn->click();
        QCOMPARE(listed(w), QStringList{"TALHEAD"});
    }

    void addAndPasswordNeedACompany()
    {
        DialogScript script;
        // Replaces the sign-in from init: an operator belongs to no partner company, so neither
        // action knows which company is meant.
        signInOperator();
        TfIE1011 w(nullptr);
        w.show();
        w.AddBtn->click();
        w.cxGrid1->setFocusedRecord(0);
        w.PasswordClick();
        QCOMPARE(journalTexts(script), (QStringList{"사업자 번호가 없습니다.", "해당 아이디가 등록되 있는 대표코드를 먼저 넣어주셔요."}));
        // with a company the add dialog gets its business number
        w.DAEPOO_SA->setText(kCompany);
        QString number;
        // Runs while AddBtn's click is still being handled, which is the one moment the test can
        // read the dialog.
        w.onDialog = [&](QWidget *dialog) {
            auto *add = qobject_cast<TfIE1011W *>(dialog);
            number = add ? add->SAUPNM->text() : QString();
            // Queued instead of clicked directly, so that the close arrives once the dialog's own
            // event loop is running.
            QTimer::singleShot(0, dialog, [add] { add->CloseBtn->click(); });
        };
        w.AddBtn->click();
        QCOMPARE(number, kNumber);
        QCOMPARE(listed(w), (QStringList{"TALHEAD", "TALUSR1"}));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TstIE1011)
#include "tst_IE1011.moc"
