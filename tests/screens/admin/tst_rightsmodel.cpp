// The rights service against the private database through the middleware:
// the programs offered on the seeded J130 by profile and kind, grants and
// withdrawals written into J131 (on a program list of the test's own), the
// head-administrator rule, one transaction per write, and the refusal of a
// program outside the offered tree. Fixture users carry the prefix "TAR".
#include "fixturedb.h"
#include "programlist.h"
#include "screens/admin/rightsmodel.h"
#include "screens/admin/rightstree.h"
#include "tests/screens/masters/settingsfixture.h"

using Rights::Outcome;
using Rights::Profile;

// Most tests use the service with a fixed program list, so they need neither a signed-in user nor
// the seeded J130. The offer tests instead add an L001 row, sign in as that user and let the
// service read the seed.
class TstRightsModel : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsFixture> m_fx;

    Net::TRequest &db() { return m_fx->db(); }

    // Gives "number=caption" pairs, such as "40=판매자", so one comparison covers both which rights
    // were written and the name stored with them.
    QStringList rights(const QString &user)
    {
        QStringList out;
        const Net::DataSet ds = db().Open("SELECT CONCAT(PRDLVL, '=', PRDNME) FROM J131 WHERE USERID = ? ORDER BY PRDLVL",
                                          {user});
        for (int r = 0; r < ds.rowCount(); ++r)
            out << ds.text(r, 0);
        return out;
    }

    // Keeps the order of the rows, which offeredOnTheSeed() relies on to check the sorting.
    QStringList numbers(const QList<TNodeData> &rows)
    {
        QStringList out;
        for (const TNodeData &d : rows)
            out << d.PRONUM;
        return out;
    }

    // Deletes the id first so that it can be added again: init() clears J131 but leaves L001, and
    // offeredOnTheSeed() adds TARVIEW once per data row. The id also serves as the user's name.
    void addUser(const QString &id, const QString &cuschk, const QString &kind, const QString &company = "TARCO",
                 const QString &sangwi = "N", const QString &deleted = "N")
    {
        TestDb::exec(db(), "DELETE FROM L001 WHERE USERID = ?", {id});
        TestDb::exec(db(), "INSERT INTO L001 (USERID, USERNM, CUSCHK, GUUBUN, DAEPOO, SANGWI, DELUSE) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)",
                     {id, id, cuschk, kind, company, sangwi, deleted});
    }

    // Starts from an empty session so that nothing is left from an earlier sign-in. It changes the
    // global alone; a test that needs the user's L001 row has to call addUser() as well.
    void signInAs(const QString &id, const QString &kind, const QString &company = {}, const QString &asCustomer = {})
    {
        Session = TSession{};
        Session.UserId = id;
        Session.UserKind = kind;
        Session.CompanyCode = company;
        Session.AsCustomerCode = asCustomer;
    }

    // The service with the test's program list.
    std::unique_ptr<Rights::Service> listService()
    {
        auto s = std::make_unique<Rights::Service>(db(), Profile::LoginIds);
        // The list is handed over instead of calling Load(), so the outcome does not depend on who
        // is signed in.
        s->SetPrograms(testPrograms());
        return s;
    }

private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<SettingsFixture>();
        // The cleanup also runs at the start, since an aborted run may have left users, rights or
        // the failing trigger behind.
        cleanupTestCase();
    }

    void init()
    {
        if (m_fx)
            TestDb::exec(db(), "DELETE FROM J131 WHERE USERID LIKE 'TAR%'");
    }

    void cleanupTestCase()
    {
        if (!m_fx)
            return;
        // Dropped here again in case a run stopped between creating the trigger and dropping it.
        // It is removed under the same account that creates it.
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS TAR_FAIL_T");
        TestDb::exec(db(), "DELETE FROM J131 WHERE USERID LIKE 'TAR%'");
        TestDb::exec(db(), "DELETE FROM L001 WHERE USERID LIKE 'TAR%'");
    }

    void offeredOnTheSeed_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<QString>("cuschk");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("userKind");
        QTest::addColumn<QString>("asCustomer");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QStringList>("notOffered");
        // The profiles travel as int because the data column is declared as int; the test casts
        // them back.
        const int login = int(Profile::LoginIds), staff = int(Profile::OperatorIds);
        QTest::newRow("B") << login << "Y" << "B" << "" << "" << QStringList{"72", "7201", "80"}
                           << QStringList{"7202", "3005"};
        QTest::newRow("A") << login << "Y" << "A" << "" << "" << QStringList{"7202"} << QStringList{"8003"};
        // This row and the next differ in the A/S customer code alone: without it "8100" is
        // withheld, with it "8100" and "810001" are offered.
        QTest::newRow("2") << login << "Y" << "2" << "" << "" << QStringList{"81", "8101"} << QStringList{"8100"};
        QTest::newRow("2 A/S customer") << login << "Y" << "2" << "" << "TARCO" << QStringList{"81", "8100", "810001"}
                                        << QStringList{};
        // The two operator kinds are told apart by "10", which 슈퍼 is offered and 관리자 is not.
        QTest::newRow("관리자") << staff << "N" << "" << "관리자" << "" << QStringList{"20"} << QStringList{"10"};
        QTest::newRow("슈퍼") << staff << "N" << "" << "슈퍼" << "" << QStringList{"10", "20"} << QStringList{};
    }

    void offeredOnTheSeed()
    {
        QFETCH(int, profile);
        QFETCH(QString, cuschk);
        QFETCH(QString, kind);
        QFETCH(QString, userKind);
        QFETCH(QString, asCustomer);
        QFETCH(QStringList, offered);
        QFETCH(QStringList, notOffered);
        addUser("TARVIEW", cuschk, kind);
        // Rows with an empty userKind sign in as 판매자, and a company code is set only for CUSCHK
        // "Y".
        signInAs("TARVIEW", userKind.isEmpty() ? "판매자" : userKind, cuschk == "Y" ? "TARCO" : "", asCustomer);
        // Starts as true, so the check below passes only if the call has really cleared it.
        bool noRow = true;
        const QList<TNodeData> rows = Rights::OfferedPrograms(db(), Profile(profile), &noRow);
        QVERIFY(!noRow);
        const QStringList got = numbers(rows);
        for (const QString &p : offered)
            QVERIFY2(got.contains(p), qPrintable(p));
        for (const QString &p : notOffered)
            QVERIFY2(!got.contains(p), qPrintable(p));
        // String order places a parent ahead of its children, as "72" before "7201".
        QStringList sorted = got;
        sorted.sort();
        QCOMPARE(got, sorted);
    }

    void noOwnRowNoTree()
    {
        DialogScript script;
        // Makes sure that the signed-in user has no L001 row, which is the case under test.
        TestDb::exec(db(), "DELETE FROM L001 WHERE USERID = 'TARNONE'");
        signInAs("TARNONE", "관리자");
        Rights::Service s(db(), Profile::LoginIds);
        QVERIFY(!s.Load(nullptr));
        QVERIFY(s.nodes().isEmpty());
        QCOMPARE(journalTexts(script), QStringList{" 사용권한이 없습니다.  "});
        TRightsTree t;
        // Building from the empty node list must work and leave a new tree without items.
        t.Build(s.nodes());
        QCOMPARE(t.topLevelItemCount(), 0);
    }

    void grantAndWithdraw()
    {
        DialogScript script;
        auto s = listService();
        QCOMPARE(s->Grant("TARU", "4001", nullptr), Outcome::Done);
        // Granting a second-level program writes its parent, itself and its children. The captions
        // are stored without blanks: the list's "주문 등록" becomes "주문등록".
        QCOMPARE(rights("TARU"), (QStringList{"40=판매자", "4001=주문접수", "400101=주문등록", "400102=일괄업로드"}));

        QCOMPARE(s->Withdraw("TARU", "400102", nullptr), Outcome::Done);
        // One of two children is withdrawn; "400101" is still held, so "4001" and "40" stay.
        QCOMPARE(rights("TARU"), (QStringList{"40=판매자", "4001=주문접수", "400101=주문등록"}));
        QCOMPARE(s->Withdraw("TARU", "400101", nullptr), Outcome::Done);
        // With the last child gone, its parent and the root are withdrawn along with it.
        QCOMPARE(rights("TARU"), QStringList{});

        // the root goes with the last third-level node even with "4002" still granted
        QCOMPARE(s->Grant("TARU", "4001", nullptr), Outcome::Done);
        QCOMPARE(s->Grant("TARU", "4002", nullptr), Outcome::Done);
        QCOMPARE(s->Withdraw("TARU", "400102", nullptr), Outcome::Done);
        QCOMPARE(s->Withdraw("TARU", "400101", nullptr), Outcome::Done);
        QCOMPARE(rights("TARU"), QStringList{"4002=배송조회"});

        // a withdrawn second-level node with a granted sibling keeps the root
        QCOMPARE(s->Grant("TARU", "40", nullptr), Outcome::Done);
        QCOMPARE(s->Withdraw("TARU", "4001", nullptr), Outcome::Done);
        // "4002" was already held when "40" was granted, and it still appears just once.
        QCOMPARE(rights("TARU"), (QStringList{"40=판매자", "4002=배송조회"}));
        QVERIFY(script.journal().isEmpty());
    }

    void onlyChildOfAParentLeavesTheParentAlone()
    {
        auto s = listService();
        // "30" has one child: one granted descendant equals one child
        QCOMPARE(s->Grant("TARONE", "3001", nullptr), Outcome::Done);
        // Unlike "4001" under "40", this grant writes no row for the parent.
        QCOMPARE(rights("TARONE"), QStringList{"3001=아이디추가"});
        // The parent's row is put in by hand with a caption of its own, so that a rewrite or a
        // removal by the next grant would show.
        TestDb::exec(db(), "INSERT INTO J131 (USERID, PRDLVL, PRDNME) VALUES ('TARONE', '30', 'old')");
        QCOMPARE(s->Grant("TARONE", "3001", nullptr), Outcome::Done);
        QCOMPARE(rights("TARONE"), (QStringList{"30=old", "3001=아이디추가"}));
    }

    void allUsersAndTheFocusedRow()
    {
        DialogScript script;
        auto s = listService();
        TRightsTree tree;
        tree.Build(s->nodes());
        tree.setCurrentItem(tree.nodeOf("4002"));
        // The users are followed by the index of the focused one, 1 for TARA2, and by the flag for
        // all users. The program is not passed: it is the tree's current node.
        RightsRun run{s.get(), &tree, {"TARA1", "TARA2", "TARA3"}, 1, true, nullptr};
        run.run(RightsRun::Grant);
        for (const QString &u : run.users)
            QCOMPARE(rights(u), (QStringList{"40=판매자", "4002=배송조회"}));
        QCOMPARE(tree.nodeOf("4002")->image, TRightsTree::kGranted);

        // From here only the focused user is meant: TARA2 loses both rows, because "4002" was the
        // last one held under "40", and TARA1 keeps his two.
        run.allUsers = false;
        run.run(RightsRun::Withdraw);
        QCOMPARE(rights("TARA2"), QStringList{});
        QCOMPARE(rights("TARA1").size(), 2);
        // The image shows the focused user's state, although the other two still hold the program.
        QCOMPARE(tree.nodeOf("4002")->image, TRightsTree::kNotGranted);

        // no focused row: the profile's message and nothing written
        run.focused = -1;
        // The withdrawal and the grant each have their own message, so the expected texts follow
        // the order of these two calls.
        run.run(RightsRun::Withdraw);
        run.run(RightsRun::Grant);
        QCOMPARE(journalTexts(script), (QStringList{" 사용자를 선택해  주세요.", " 해당 열을 먼저 지정해 주세요."}));
        QCOMPARE(rights("TARA2"), QStringList{});
        // no users: nothing at all
        run.users.clear();
        run.run(RightsRun::Grant);
        // The count is still the two messages from before: an empty user list is passed over
        // silently, even with no focused row.
        QCOMPARE(journalTexts(script).size(), 2);
    }

    void headAdministrators()
    {
        DialogScript script;
        // TARHA carries the flag but is deleted and so does not count, which leaves TARHB as the
        // last head administrator of TARCO.
        addUser("TARHA", "Y", "1", "TARCO", "Y", "Y"); // deleted
        addUser("TARHB", "Y", "1", "TARCO", "Y");
        addUser("TARHC", "Y", "1", "TARCO");
        // One right inside the "30" group and one outside it, to show later which of them goes
        // with the flag.
        TestDb::exec(db(), "INSERT INTO J131 (USERID, PRDLVL, PRDNME) VALUES ('TARHB', '3001', 'x'), ('TARHB', '4001', 'y')");
        QCOMPARE(Rights::SetHeadAdmin(db(), "TARHB", false, nullptr), Rights::HeadOutcome::LastOne);
        QCOMPARE(m_fx->one("SELECT SANGWI FROM L001 WHERE USERID = 'TARHB'"), QString("Y"));
        // The same rule guards deletion: the last head administrator may not be deleted, while
        // TARHC, who has no flag yet, may be.
        QVERIFY(!Rights::MayDeleteUser(db(), "TARHB"));
        QVERIFY(Rights::MayDeleteUser(db(), "TARHC"));

        QCOMPARE(Rights::SetHeadAdmin(db(), "TARHC", true, nullptr), Rights::HeadOutcome::Done);
        QCOMPARE(m_fx->one("SELECT SANGWI FROM L001 WHERE USERID = 'TARHC'"), QString("Y"));
        // one row per "30" program, in use or not
        QCOMPARE(m_fx->one("SELECT GROUP_CONCAT(PRDLVL ORDER BY PRDLVL) FROM J131 WHERE USERID = 'TARHC'"),
                 m_fx->one("SELECT GROUP_CONCAT(PRONUM ORDER BY PRONUM) FROM J130 WHERE PRONUM LIKE '30%'"));
        // TARHC now holds the flag too, so TARHB is no longer the last one and the answer changes.
        QVERIFY(Rights::MayDeleteUser(db(), "TARHB"));

        // now B may drop the flag: his "30" rows go, the others stay
        QCOMPARE(Rights::SetHeadAdmin(db(), "TARHB", false, nullptr), Rights::HeadOutcome::Done);
        QCOMPARE(m_fx->one("SELECT SANGWI FROM L001 WHERE USERID = 'TARHB'"), QString("N"));
        QCOMPARE(rights("TARHB"), QStringList{"4001=y"});
        QVERIFY(script.journal().isEmpty());
    }

    void failedStatementRollsTheGrantBack()
    {
        DialogScript script;
        // A trigger left by an aborted run would make the CREATE below fail.
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS TAR_FAIL_T");
        // Only one of the four rows that a grant of "4001" writes is made to fail. That none of
        // them is found afterwards shows that the grant is written as a whole or not at all.
        TestEnv::ownerExec("CREATE TRIGGER TAR_FAIL_T BEFORE INSERT ON J131 FOR EACH ROW "
                           "BEGIN IF NEW.USERID = 'TARFAIL' AND NEW.PRDLVL = '400101' THEN "
                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'injected failure'; END IF; END");
        auto s = listService();
        // The outcome is kept and compared after the trigger is dropped, because a failing
        // QCOMPARE leaves the function at once and the trigger would stay.
        const Outcome outcome = s->Grant("TARFAIL", "4001", nullptr);
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS TAR_FAIL_T");
        QCOMPARE(outcome, Outcome::Failed);
        QCOMPARE(rights("TARFAIL"), QStringList{});
        const QStringList texts = journalTexts(script);
        // The failure is reported once, and the report carries the database's own text.
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts[0].contains("injected failure"), qPrintable(texts[0]));
    }

    void programOutsideTheOfferIsRefused()
    {
        addUser("TAROP", "N", "");
        signInAs("TAROP", "관리자");
        Rights::Service s(db(), Profile::OperatorIds);
        QVERIFY(s.Load(nullptr));
        // Shows that the tree was really loaded, so the refusals below do not come from an empty
        // one.
        QVERIFY(s.nodes().find("20") >= 0);
        QCOMPARE(s.Grant("TARX", "10", nullptr), Outcome::NotOffered);
        // The child of a program that is not offered is refused just like the program itself.
        QCOMPARE(s.Grant("TARX", "1001", nullptr), Outcome::NotOffered);
        QCOMPARE(s.Withdraw("TARX", "10", nullptr), Outcome::NotOffered);
        QCOMPARE(rights("TARX"), QStringList{});
        QCOMPARE(s.Grant("TARX", "2001", nullptr), Outcome::Done);
        // The expected caption is put through RightCaption() because J131 stores the converted
        // name and not PRONME as it stands.
        QVERIFY(rights("TARX").contains("2001=" + Rights::RightCaption(m_fx->one("SELECT PRONME FROM J130 WHERE PRONUM = '2001'"))));
    }
};

QTEST_MAIN(TstRightsModel)
#include "tst_rightsmodel.moc"
