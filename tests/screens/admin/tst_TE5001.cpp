// User registration against the private database through the middleware:
// who is listed, a rename that keeps the user's row and rights, taken ids,
// the soft delete, the tree refused while a new row is open, the offer of an
// administrator and the super user's bulk grant and withdrawal.
// Fixture rows carry "WUR".
#include "../../core/qdgrid/gridfixture.h"
#include "core/framework/qdgrid.h"
#include "loginfixture.h"
#include "testdesk.h"
#include "screens/admin/TE5001.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace LoginFixture;

namespace {
// The refusal text is compared in full, so a change of wording in the screen has to be repeated
// here.
const QString kTaken = "이미 사용하는 ID 입니다.";
const QString kPassword = "abcdefgh12";
} // namespace

// Every test builds its own form over fixture rows that init() has just rewritten, so a test may
// rename, delete or grant without putting anything back. The form and the checks look at the same
// database; what a test asserts is mostly read back through db() and not from the form.
class TstTE5001 : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsFixture> m_fx;
    // Dereferences m_fx, so it may be called only once initTestCase() has created the fixture.
    Net::TRequest &db() { return m_fx->db(); }

    // Deleting by prefix also removes ids that a test made itself, such as WURA2 and WURNEW. The
    // T003 pattern starts with "3" because the fixture carrier's code is "3WURD".
    void dropFixtures()
    {
        TestDb::exec(db(), "DELETE FROM J131 WHERE USERID LIKE 'WUR%'");
        TestDb::exec(db(), "DELETE FROM L001 WHERE USERID LIKE 'WUR%'");
        TestDb::exec(db(), "DELETE FROM T002 WHERE PANCDE LIKE 'WUR%'");
        TestDb::exec(db(), "DELETE FROM T003 WHERE DEVCDE LIKE '3WUR%'");
    }
    void createFixtures()
    {
        TestDb::exec(db(), "INSERT INTO T002 (PANCDE, PANNME) VALUES ('WURP1', 'WUR판매')");
        TestDb::exec(db(), "INSERT INTO T003 (DEVCDE, DEVNME) VALUES ('3WURD', 'WUR배송')");
        // WURA has a seller and no carrier, WURB a carrier and no seller, so the bulk ranges "1"
        // and "2" reach one of them each. WURSUPER (USERCK 'Y') and WURGONE (DELUSE 'Y') match the
        // prefix search too and must still be left out of the list.
        TestDb::exec(db(), "INSERT INTO L001 (USERID, USERNM, USERCK, DELUSE, SANGWI, DAEPOO, EEMAIL, PANCDE, DEVCDE) "
                           "VALUES ('WURA', 'WUR가', 'N', 'N', 'Y', 'WURCO', 'a@example.com', 'WURP1', ''), "
                           "('WURB', 'WUR나', 'N', 'N', 'N', '', '', '', '3WURD'), "
                           "('WURSUPER', 'WUR슈퍼', 'Y', 'N', 'N', '', '', '', ''), "
                           "('WURGONE', 'WUR퇴사', 'N', 'Y', 'N', '', '', '', '')");
        TestEnv::setPassword(db(), "WURA", kPassword);
        // Both users hold "80" but only WURA holds "8001"; that difference shows whether the tree
        // follows the focused row.
        TestDb::exec(db(), "INSERT INTO J131 (USERID, PRDLVL, PRDNME) VALUES ('WURA', '80', '공통'), ('WURA', '8001', '공지사항'), "
                           "('WURB', '80', '공통')");
    }
    // Sorted by PRDLVL, so the result can be compared with a literal list; an id without rights
    // gives an empty list.
    QStringList rightsOf(const QString &id)
    {
        QStringList out;
        const Net::DataSet ds = db().Open("SELECT PRDLVL FROM J131 WHERE USERID = ? ORDER BY PRDLVL", {id});
        for (int r = 0; r < ds.rowCount(); ++r)
            out << ds.text(r, 0);
        return out;
    }
    // The pattern matches the level itself as well as everything below it: "40" becomes "40%",
    // which finds "40" and also "4001".
    QStringList inUseUnder(const QString &level)
    {
        QStringList out;
        const Net::DataSet ds =
            db().Open("SELECT PRONUM FROM J130 WHERE USEGBN = 'Y' AND PRONUM LIKE ? ORDER BY PRONUM", {level + "%"});
        for (int r = 0; r < ds.rowCount(); ++r)
            out << ds.text(r, 0);
        return out;
    }
    // The screen shown, listing the fixture users.
    void open(TfTE5001 &w)
    {
        QVERIFY(showActive(w));
        w.USERNM_SA->setText("WUR");
        w.DoFind();
        w.grd->setFocus();
        QCoreApplication::processEvents();
    }
    // Turns the zero-based position in the list into the one-based row that typeCell() and
    // GotoCell() are given here: WURB at index 1 gives row 2. An id that is not listed gives 0.
    int rowOf(TfTE5001 &w, const QString &id) { return int(w.listedUsers().indexOf(id)) + 1; }

private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<SettingsFixture>();
        InstallLookupHooks();
    }
    void init()
    {
        dropFixtures();
        createFixtures();
        // Session is global and outlives a test. Resetting it here undoes the sign-in as
        // administrator that one of the tests makes.
        Session = TSession{};
        Session.UserId = "tvsuper";
        Session.UserKind = "슈퍼";
    }
    void cleanupTestCase()
    {
        // m_fx is still null if initTestCase() ended before creating it, and dropFixtures() would
        // dereference it.
        if (m_fx)
            dropFixtures();
    }

    void listsLiveUsersButNoSuperUser()
    {
        TfTE5001 w(nullptr);
        open(w);
        QCOMPARE(w.listedUsers(), (QStringList{"WURA", "WURB"}));
        // GetCell() takes the column first and counts rows from 0, unlike GotoCell(). The L001
        // rows hold just the codes, so these names must come from T002 and T003.
        QCOMPARE(w.grd->GetCell(w.grd->ColIndexByName("PANNME"), 0).toString(), QString("WUR판매"));
        QCOMPARE(w.grd->GetCell(w.grd->ColIndexByName("DEVNME"), 1).toString(), QString("WUR배송"));
        QVERIFY(w.GrantBtn->isVisible() && w.RevokeBtn->isVisible());
        // the first row's rights in the tree
        QCOMPARE(w.TreeView1->nodeOf("8001")->image, TRightsTree::kGranted);
        // the pop-up offers what the node allows: the withdrawal of a held
        // program, the grant of one not held
        const auto menuState = [&](const QString &pronum) {
            w.TreeView1->setCurrentItem(w.TreeView1->nodeOf(pronum));
            // Run after the node is made current, because the two actions are enabled for the
            // current node. Action 0 is the withdrawal and action 1 the grant, so "10" means that
            // only the withdrawal is open.
            w.TreeView1->preparePopup();
            const QList<QAction *> actions = w.TreeView1->popup()->actions();
            return QString("%1%2").arg(actions[0]->isEnabled()).arg(actions[1]->isEnabled());
        };
        QCOMPARE(menuState("8001"), QString("10"));
        QCOMPARE(menuState("40"), QString("01"));
        // the rights follow the row
        w.grd->GotoCell(1, 2);
        // Row 2 is WURB, who holds "80" alone: the mark on "8001" must go while the one on "80"
        // stays.
        QCOMPARE(w.TreeView1->nodeOf("8001")->image, TRightsTree::kNotGranted);
        QCOMPARE(w.TreeView1->nodeOf("80")->image, TRightsTree::kGranted);
        // all demo users but the super user, with the template login
        w.USERNM_SA->clear();
        w.DoFind();
        QVERIFY(!w.listedUsers().contains("tvsuper"));
        QVERIFY(w.listedUsers().contains("tvmanager") && w.listedUsers().contains("tvagency"));
    }

    void renameKeepsRowAndRights()
    {
        DialogScript script;
        TfTE5001 w(nullptr);
        open(w);
        typeCell(w.grd, 1, rowOf(w, "WURA"), "WURA2");
        w.DoSave();
        QCOMPARE(messages(script), QStringList{});
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L001 WHERE USERID = 'WURA'"), 0);
        // The untouched columns are read back under the new id, which shows that the old row was
        // carried over and not replaced by a blank one.
        QCOMPARE(m_fx->one("SELECT CONCAT_WS('|', USERNM, SANGWI, DAEPOO, EEMAIL, PANCDE) FROM L001 "
                           "WHERE USERID = 'WURA2'"),
                 QString("WUR가|Y|WURCO|a@example.com|WURP1"));
        // the password stays with him
        QCOMPARE(signInResult("WURA2", kPassword), QString("ok/"));
        // J131 refers to the user by USERID, so the rename has to move these rows as well.
        QCOMPARE(rightsOf("WURA2"), (QStringList{"80", "8001"}));
        QCOMPARE(rightsOf("WURA"), QStringList{});

        // renaming to a taken id, and a new row with one, are refused
        typeCell(w.grd, 1, rowOf(w, "WURB"), "WURA2");
        w.DoSave();
        QCOMPARE(messages(script), QStringList{kTaken});
        // The refused rename must not have moved WURB's rights to the other id.
        QCOMPARE(rightsOf("WURB"), QStringList{"80"});
        w.DoNew();
        QVERIFY(w.grd->HasPendingRow());
        typeCell(w.grd, 1, w.grd->Rows(), "WURB");
        w.DoSave();
        // The messages pile up over the test, so the second refusal shows as a second entry.
        QCOMPARE(messages(script), (QStringList{kTaken, kTaken}));
        // Four is the number of users createFixtures() inserts; the rename and both refusals leave
        // it unchanged, and the deleted WURGONE is counted too.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L001 WHERE USERID LIKE 'WUR%'"), 4);
    }

    void newRowSavedAndTreeRefusedWhileOpen()
    {
        DialogScript script;
        TfTE5001 w(nullptr);
        open(w);
        w.DoNew();
        typeCell(w.grd, 1, w.grd->Rows(), "WURNEW");
        // The id is typed but the row is not yet saved, so the grant is answered with a message.
        // The name and the save that follow show that the refusal left the open row usable.
        w.RunRights(RightsRun::Grant);
        QCOMPARE(messages(script), QStringList{"사용자등록을 완료하신후 작업하여 주세요..."});
        typeCell(w.grd, 2, w.grd->Rows(), "WUR새");
        w.DoSave();
        QCOMPARE(m_fx->one("SELECT CONCAT_WS('|', USERNM, USERCK, DELUSE) FROM L001 WHERE USERID = 'WURNEW'"),
                 QString("WUR새|N|N"));
    }

    void deleteMarksTheUserAndDropsHisRights()
    {
        DialogScript script;
        TfTE5001 w(nullptr);
        open(w);
        w.grd->GotoCell(1, rowOf(w, "WURB"));
        // The answer is queued before the call because DoDelete() asks its question while it runs.
        script.answer("Yes\n");
        w.DoDelete();
        QCOMPARE(messages(script), QStringList{"자료를 삭제 하시겠습니까..?"});
        // The user's row stays and is only marked, whereas his J131 rows are really removed.
        QCOMPARE(m_fx->one("SELECT DELUSE FROM L001 WHERE USERID = 'WURB'"), QString("Y"));
        QCOMPARE(rightsOf("WURB"), QStringList{});
        QCOMPARE(w.listedUsers(), QStringList{"WURA"});
    }

    void anAdministratorIsOfferedNoOperatorOnlyPrograms()
    {
        Session.UserId = "tvmanager";
        Session.UserKind = "관리자";
        TfTE5001 w(nullptr);
        open(w);
        QVERIFY(!w.GrantBtn->isVisible());
        QVERIFY(w.TreeView1->nodeOf("10") == nullptr);
        QVERIFY(w.TreeView1->nodeOf("40") != nullptr);
        DialogScript script;
        // The service is called directly, past the screen, to show that "10" is refused by the
        // service itself and not merely absent from the tree.
        Rights::Service service(db(), Rights::Profile::OperatorIds);
        QVERIFY(service.Load(nullptr));
        QCOMPARE(service.Grant("WURA", "10", nullptr), Rights::Outcome::NotOffered);
        QCOMPARE(rightsOf("WURA"), (QStringList{"80", "8001"}));
    }

    void bulkButtonsByLevelAndRange()
    {
        DialogScript script;
        TfTE5001 w(nullptr);
        open(w);
        QVERIFY(w.TreeView1->nodeOf("10") != nullptr);
        // Read from J130 instead of written out, so the test follows the seeded programs. More
        // than one entry is required, or the bulk grant could not be told from a grant of the
        // level alone.
        const QStringList under40 = inUseUnder("40");
        QVERIFY(under40.size() > 1);
        // an empty level does nothing
        script.answer("\n");
        w.BulkClick(true);
        QCOMPARE(rightsOf("WURA"), (QStringList{"80", "8001"}));
        // range "1": only the rows with a seller
        script.answer("40\n1\n");
        w.BulkClick(true);
        // The expected lists are joined in this order because rightsOf() sorts and "40..." comes
        // before "80".
        QCOMPARE(rightsOf("WURA"), (under40 + QStringList{"80", "8001"}));
        QCOMPARE(rightsOf("WURB"), QStringList{"80"});
        // range "2": rows whose carrier begins with "3"
        script.answer("40\n2\n");
        w.BulkClick(true);
        // WURB's carrier is "3WURD", so range "2" reaches him where range "1" did not.
        QCOMPARE(rightsOf("WURB"), (under40 + QStringList{"80"}));
        // "잠금" for every row
        script.answer("40\n9\n");
        w.BulkClick(false);
        // The withdrawal is limited to the level entered: everything under "40" goes for both
        // users, and the rights under "80" from the fixture remain.
        QCOMPARE(rightsOf("WURA"), (QStringList{"80", "8001"}));
        QCOMPARE(rightsOf("WURB"), QStringList{"80"});
    }
};

QTEST_MAIN(TstTE5001)
#include "tst_TE5001.moc"
