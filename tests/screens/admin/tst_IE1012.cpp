// Administrator information against the private database through the
// middleware: opened from the company approval's double click in one tab,
// the kind radio, a failing save, the delete of a company's only user with
// the company's reset, and the succession dialog's checks and its
// transaction. Fixture rows carry "TAL" (loginfixture.h).
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/shell/lm0002.h"
#include "loginfixture.h"
#include "platform/grid/view.h"
#include "screens/admin/IE1010.h"
#include "screens/admin/IE1012.h"
#include "screens/admin/IE1012W.h"
#include "screens/masters/mastersupport.h"
#include "screens/masters/radiogroup.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace LoginFixture;

// Rows are rebuilt and the operator signed in before each test. The succession test changes to the
// head administrator halfway, which init undoes for the next one.
class TstIE1012 : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsFixture> m_fx;
    Net::TRequest &db() { return m_fx->db(); }

    // Keeps the grid's row order, so the comparisons check sorting too.
    QStringList listed(const TfIE1012 &w)
    {
        QStringList out;
        for (int r = 0; r < w.cxGrid1->model()->recordCount(); ++r)
            out << CellText(w.cxGrid1, r, "USERID");
        return out;
    }
    // Counts the user's rights in the "30" menu; the pattern takes in the menu entry 30 as well as
    // programs such as 3001. The count comes back as text, so compare it with "0" and not with a
    // number.
    QString thirty(const QString &id)
    {
        return m_fx->one("SELECT COUNT(*) FROM J131 WHERE USERID = ? AND PRDLVL LIKE '30%'", {id});
    }

private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<SettingsFixture>();
        cleanupTestCase();
    }
    void init()
    {
        // Dropping first matters because a failed test leaves its changed rows behind, and create
        // would meet them.
        LoginFixture::drop(db());
        LoginFixture::create(db());
        signInOperator();
    }
    void cleanupTestCase()
    {
        if (m_fx)
            LoginFixture::drop(db());
    }

    void companyDoubleClickOpensOneTab()
    {
        DialogScript script;
        TfLM0002 main(m_fx->kdm.get(), {});
        // The double click opens its tab through this global pointer. It is cleared at the end of
        // the test because main lives on the stack and would otherwise leave it dangling.
        Session.MainWindow = &main;
        auto *companies = new TfIE1010(nullptr);
        main.AddScreenTab(companies, "사업자승인등록/조회", "TfIE1010");
        companies->show();
        // Narrows the search to one company, so that row 0 in the double clicks below is known to
        // be that one.
        companies->SAUPNM_SA->setText(kNumber);
        companies->Find();
        QCOMPARE(companies->cxGrid1->model()->recordCount(), 1);
        emit companies->cxGrid1->cellDoubleClicked(0, 0);
        QCOMPARE(main.pc1()->count(), 2);
        auto *w = qobject_cast<TfIE1012 *>(main.FindChildWindow("fIE1012"));
        QVERIFY(w);
        QCOMPARE(w->SAUPNM_SA->text(), kNumber);
        QCOMPARE(w->CMPNME_SA->text(), QString("TAL판매"));
        QCOMPARE(listed(*w), (QStringList{"TALHEAD", "TALUSR1"}));
        // Going back to the first tab makes the second double click prove something: the count
        // stays at 2, the index moves to 1 and the pointer is the same, so the open screen was
        // reused.
        main.pc1()->setCurrentIndex(0);
        emit companies->cxGrid1->cellDoubleClicked(0, 0);
        QCOMPARE(main.pc1()->count(), 2);
        QCOMPARE(main.pc1()->currentIndex(), 1);
        QCOMPARE(qobject_cast<TfIE1012 *>(main.FindChildWindow("fIE1012")), w);
        Session.MainWindow = nullptr;
    }

    void kindRadioSearchesAgain()
    {
        TfIE1012 w(nullptr);
        w.show();
        QVERIFY(listed(w).contains("TALHEAD") && listed(w).contains("TALOTHER"));
        // No FindBtn click follows, so changing the radio starts the search itself. Index 2
        // selects rows whose GUUBUN is 2.
        w.GUUBUN_SA->SetItemIndex(2); // 배송사
        const QStringList carriers = listed(w);
        QVERIFY(carriers.contains("TALOTHER") && !carriers.contains("TALHEAD"));
        // The database may hold other carriers than the fixture's, so each listed id is checked
        // instead of comparing with a fixed list.
        for (const QString &id : carriers)
            QCOMPARE(m_fx->one("SELECT GUUBUN FROM L001 WHERE USERID = ?", {id}), QString("2"));
        w.SANGWI_SA->setChecked(true);
        w.SAUPNM_SA->setText(kNumber);
        w.FindBtn->click();
        QCOMPARE(listed(w), QStringList{});
        // Index 0 lifts the kind filter while the number and the head-administrator box still
        // apply, which leaves TALHEAD and not TALUSR1.
        w.GUUBUN_SA->SetItemIndex(0);
        QCOMPARE(listed(w), QStringList{"TALHEAD"});
    }

    void saveWritesContactsAndFailsLoudly()
    {
        DialogScript script;
        TfIE1012 w(nullptr);
        // Set before show(), because showing the screen runs the first search and that already
        // uses the filter.
        w.SAUPNM_SA->setText(kNumber);
        w.show();
        const int r = int(listed(w).indexOf("TALUSR1"));
        w.cxGrid1->setFocusedRecord(r);
        w.cxGrid1->commitValue(r, w.cxGrid1->ColIndexByName(QStringLiteral("USERNM")), "이주임");
        w.cxGrid1->commitValue(r, w.cxGrid1->ColIndexByName(QStringLiteral("MODTEL")), "010-9999-8888");
        w.SaveBtn->click();
        QCOMPARE(m_fx->one("SELECT CONCAT(USERNM, MODTEL) FROM L001 WHERE USERID = 'TALUSR1'"), QString("이주임01099998888"));
        // A good save says nothing on this screen, so the failure text below can be compared as
        // the script's one entry.
        QVERIFY(journalTexts(script).isEmpty());
        failUpdatesOfMailFail();
        w.cxGrid1->commitValue(r, w.cxGrid1->ColIndexByName(QStringLiteral("EEMAIL")), "fail");
        w.SaveBtn->click();
        QCOMPARE(journalTexts(script), QStringList{"데이타가 저장이 안되었습니다"});
    }

    void deletingTheOnlyUserResetsTheCompany()
    {
        DialogScript script;
        // One answer for the delete question and one for the company reset that follows when the
        // last user goes.
        script.answer("Yes\nYes\n");
        // Gives the user a right first; without it, finding no J131 rows at the end would prove
        // nothing.
        TestDb::exec(db(), "INSERT INTO J131 (USERID, PRDLVL, PRDNME) VALUES ('TALOTHER', '80', '공통')");
        TfIE1012 w(nullptr);
        w.SAUPNM_SA->setText("9990200002");
        w.show();
        QCOMPARE(listed(w), QStringList{"TALOTHER"});
        w.setArea(TfIE1012::GridArea);
        w.cxGrid1->setFocusedRecord(0);
        w.DeleteBtn->click();
        QCOMPARE(journalTexts(script),
                 (QStringList{"Are you sure you want to delete the user?", "해당 사업자의 승인정보를 초기화 하시겠습니까? "}));
        // CONCAT yields NULL as soon as one column is NULL, so "[|N]" asks for empty strings in
        // the three contact fields, with the approval back at 'N'.
        QCOMPARE(m_fx->one("SELECT CONCAT('[', USERID, KORNME, CMPTEL, '|', SUNGIN, ']') FROM I101 WHERE SAUPNM = '9990200002'"),
                 QString("[|N]"));
        QCOMPARE(m_fx->one("SELECT DELUSE FROM L001 WHERE USERID = 'TALOTHER'"), QString("Y"));
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM J131 WHERE USERID = 'TALOTHER'"), 0);
        QCOMPARE(listed(w), QStringList{});
    }

    // Each row ends without a confirmed id. The first four are refused by ConfirmBtn, the last
    // never clicks it and is refused by RegBtn.
    void successionChecks_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "" << true << " 아이디를 등록해 주세요.";
        QTest::newRow("unknown") << "TALNONE" << true << " 해당 아이디는 존재하지 않습니다.";
        // This id exists, but under another company, and gets the same answer as an unknown one.
        QTest::newRow("other company") << "TALOTHER" << true << " 해당 아이디는 존재하지 않습니다.";
        QTest::newRow("already head") << "TALHEAD" << true << " 해당 아이디는 이미 상위관리자 입니다.";
        QTest::newRow("not confirmed") << "TALUSR1" << false << " 아이디  확인 버튼을 클릭해 주세요.";
    }

    void successionChecks()
    {
        QFETCH(QString, id);
        QFETCH(bool, confirm);
        QFETCH(QString, text);
        DialogScript script;
        TfIE1012W w(nullptr, kNumber);
        w.USERID->setText(id);
        if (confirm)
            w.ConfirmBtn->click();
        QVERIFY(!w.confirmed());
        w.RegBtn->click();
        // Only the first message is compared, since RegBtn may add its own after ConfirmBtn has
        // refused. With an empty journal value(0) gives an empty string, so the comparison fails
        // cleanly.
        QCOMPARE(journalTexts(script).value(0), text);
        QCOMPARE(thirty("TALUSR1"), QString("0"));
    }

    void successionByTheRegisteredAdministratorOnly()
    {
        DialogScript script;
        // The successor already holds one right of the "30" menu. The final count must still equal
        // the number of J130 entries, so the transaction may not insert 3001 a second time.
        TestDb::exec(db(), "INSERT INTO J131 (USERID, PRDLVL, PRDNME) VALUES ('TALUSR1', '3001', '아이디추가등록')");
        {
            TfIE1012W w(nullptr, kNumber);
            w.USERID->setText("TALUSR1");
            w.ConfirmBtn->click();
            // Index 1 hands the office over. Left at its default, the dialog adds a further head
            // administrator, as the last test does.
            w.Radio1->SetItemIndex(1);
            w.RegBtn->click(); // tvmanager is not the company's registered administrator
        }
        QCOMPARE(journalTexts(script), QStringList{" 관리자 승계 권한이 없습니다."});
        QCOMPARE(m_fx->one("SELECT USERID FROM I101 WHERE SAUPNM = ?", {kNumber}), QString("TALHEAD"));
        QCOMPARE(m_fx->one("SELECT SANGWI FROM L001 WHERE USERID = 'TALUSR1'"), QString("N"));

        // The same steps are repeated with only the signed-in user changed, so the refusal above
        // depended on who asked.
        signInHead();
        DialogScript done;
        TfIE1012W w(nullptr, kNumber);
        w.USERID->setText("TALUSR1");
        w.ConfirmBtn->click();
        w.Radio1->SetItemIndex(1);
        w.RegBtn->click();
        QCOMPARE(journalTexts(done), QStringList{"완료 되었습니다. "});
        QCOMPARE(w.ModalResult(), int(mrOk));
        // The company row takes the successor's name along with his id.
        QCOMPARE(m_fx->one("SELECT CONCAT_WS('|', USERID, KORNME) FROM I101 WHERE SAUPNM = ?", {kNumber}),
                 QString("TALUSR1|이직원"));
        QCOMPARE(m_fx->one("SELECT SANGWI FROM L001 WHERE USERID = 'TALHEAD'"), QString("N"));
        QCOMPARE(thirty("TALHEAD"), QString("0"));
        QCOMPARE(m_fx->one("SELECT SANGWI FROM L001 WHERE USERID = 'TALUSR1'"), QString("Y"));
        // The expected number is read from the menu table, so adding programs to the "30" menu
        // does not break the test.
        QCOMPARE(thirty("TALUSR1"), m_fx->one("SELECT COUNT(*) FROM J130 WHERE PRONUM LIKE '30%'"));
    }

    // An operator may do this without being the registered administrator. Both users end with the
    // flag, and the company row goes on naming TALHEAD.
    void addingAHeadAdministratorKeepsTheFirst()
    {
        DialogScript script;
        TfIE1012W w(nullptr, kNumber);
        w.USERID->setText("TALUSR1");
        w.ConfirmBtn->click();
        w.RegBtn->click();
        QCOMPARE(journalTexts(script), QStringList{"완료 되었습니다. "});
        // The ORDER BY inside GROUP_CONCAT fixes the order of the joined ids; without it the
        // server could return them either way round.
        QCOMPARE(m_fx->one("SELECT GROUP_CONCAT(USERID ORDER BY USERID) FROM L001 WHERE SANGWI = 'Y' AND DAEPOO = 'TALCO'"),
                 QString("TALHEAD,TALUSR1"));
        QCOMPARE(m_fx->one("SELECT USERID FROM I101 WHERE SAUPNM = ?", {kNumber}), QString("TALHEAD"));
    }
};

QTEST_MAIN(TstIE1012)
#include "tst_IE1012.moc"
