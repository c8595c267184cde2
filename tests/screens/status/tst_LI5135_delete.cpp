// The board's deletes against the private database through the middleware,
// the server clock fixed at 2026-03-04 10:00: the ordinary delete with its
// refusals, siblings and a failing row, the forced delete with the server's
// list of permitted users, and the edit dialog's delete. Fixture rows begin
// with "TD".
#include "boardfixture.h"
#include "core/framework/qdnumedit.h"
#include "core/framework/qdpopedit.h"
#include "platform/grid/model.h"
#include "screens/status/JW7117.h"
#include "screens/status/boardmenus.h"

#include <QFile>
#include <QPushButton>

namespace {

// Builds the real board form, shows it and fills its grid by hand, so a test decides which labels
// and statuses the grid holds whatever L222 contains. The deletes are then started through the
// form's own Menus object, and labels() and counters() read back what is left.
struct Board {
    // One record per label with its status; the counters at the record count.
    explicit Board(const QList<QPair<QString, QString>> &rows, const QString &company = "TDS01")
    {
        // The form is shown before the company check, which therefore looks at the field as show()
        // left it.
        b.show();
        // The field is left alone only when it is disabled and already holds the wanted company.
        // An enabled field is rewritten even with an equal text, and an empty company clears it,
        // as the "no company" row needs.
        if (b.DEVCDE_SA->isEnabled() || b.DEVCDE_SA->text() != company)
            b.DEVCDE_SA->setText(company);
        Grid::Model *m = b.cxGrid2->model();
        for (const auto &[label, status] : rows) {
            const int r = m->appendRecord();
            m->setText(r, m->ColIndexByName(u"BACODE"), label);
            m->setText(r, m->ColIndexByName(u"STATUS"), status);
        }
        // The rows did not come from a search, so the counters are set by hand. The tests expect
        // the deletes to lower them: five records with three removed must read 2 and 2.
        b.NumTotCount->SetValue(rows.size());
        b.NumCurCount->SetValue(rows.size());
    }
    void select(const QList<int> &records)
    {
        // The focus moves first and the selection is cleared afterwards, so that only the listed
        // records end up selected. The list must not be empty, because first() needs an element.
        b.cxGrid2->setFocusedRecord(records.first());
        b.cxGrid2->clearSelection();
        for (int r : records)
            b.cxGrid2->selectRecord(r, true);
    }
    QStringList labels() const { return Labels(b); }
    QPair<int, int> counters() const { return {int(b.NumTotCount->Value()), int(b.NumCurCount->Value())}; }
    TfLI5135 b{nullptr};
};

// The status the ordinary delete accepts. The refusals with 운송장출력 and 배송완료 show the other side.
const QString kReceived = QStringLiteral("주문접수");

} // namespace

// The tests share one fixture and one database. Each starts from the state init() sets up and
// signs in again where it needs another kind of user.
class TestLI5135Delete : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Has to come before the fixture is built. When the function ends here, m_fx stays null,
        // which is what cleanupTestCase checks for.
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<BoardFixture>();
    }
    // Qt Test runs this before every test function and before every data row, so each row of
    // refusals() starts without lines or archived copies from the one before.
    void init()
    {
        auto &f = *m_fx;
        f.clear(QStringLiteral("TD"));
        // The archived copies must go as well, since the tests count and list L222_DEL rows by
        // label.
        f.exec("DELETE FROM L222_DEL WHERE BACODE LIKE 'TD%'");
        // Two companies that differ in DELUSE: TDS01 may delete, while TDN01 is refused in the
        // "DELUSE N" row.
        f.exec("INSERT INTO I101 (SABUNN, CMPNME, SAUPNM, DELUSE) VALUES ('TDS01', 'TD판매', 'TDS01', 'Y'), "
               "('TDN01', 'TD불가', 'TDN01', 'N')");
        // forcedDelete leaves tvseller in this list. Emptying it here keeps that permission from
        // reaching another test or the next run.
        TestEnv::ownerExec("UPDATE J104 SET CDENME = '' WHERE JOBCDE = 'L-120' AND CDEKEY = 'ForceDeleteUserIds'");
        BoardFixture::signIn("판매자", "TDS01", "TD판매");
    }
    void cleanupTestCase()
    {
        // Null when initTestCase ended before creating the fixture, in which case there is nothing
        // to clean up.
        if (!m_fx)
            return;
        m_fx->clear(QStringLiteral("TD"));
        m_fx->exec("DELETE FROM L222_DEL WHERE BACODE LIKE 'TD%'");
        TestEnv::ownerExec("UPDATE J104 SET CDENME = '' WHERE JOBCDE = 'L-120' AND CDEKEY = 'ForceDeleteUserIds'");
        // A trigger left in the database would make later inserts of its label into L222_DEL fail,
        // so it is dropped here too.
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS TD_DEL_FAIL_T");
    }

    // Deletes TD1 and checks the traces: the archived copy, the rows kept in other tables, the
    // grid, the usage log and the single question. TDX exists only in the grid and shows that an
    // unselected record stays.
    void ordinaryDeleteOfOneLine()
    {
        auto &f = *m_fx;
        f.line("TD1", {{"PANCDE", "TDS01"}, {"OWNTEL", "010-1234-5678"}});
        // These three rows carry the label of the deleted line. They are expected to survive,
        // because the delete removes the L222 row only.
        f.row("L333", {{"ORDCDE", "OTD1"}, {"MATCDE", "MTD1"}, {"BACODE", "TD1"}});
        f.row("L111_JOBS", {{"BACODE", "TD1"}});
        f.row("L117", {{"ORDCDE", "OTD1"}, {"MATCDE", "MTD1"}, {"ORDSLN", 1}, {"BACODE", "TD1"}});
        DialogScript script;
        script.answer("Yes\n");
        Board board({{"TD1", kReceived}, {"TDX", kReceived}});
        board.select({0});
        board.b.Menus->DeleteSelectedRows();
        QCOMPARE(f.one("SELECT COUNT(*) FROM L222 WHERE BACODE = 'TD1'"), QString("0"));
        // The archived copy carries the fixed server time, the user and the company. The telephone
        // number reads back as digits only: 010-1234-5678 becomes 01012345678. CONCAT_WS skips
        // NULL columns, so a NULL in any of them would shorten the text and fail the comparison.
        QCOMPARE(f.one("SELECT CONCAT_WS('|', ADDDAT, USERID, SABUNN, ORDCDE, ENTTME, OWNTEL) FROM L222_DEL "
                       "WHERE BACODE = 'TD1'"),
                 QString("20260304|TBUSER|TDS01|OTD1|20260304 10:00|01012345678"));
        for (const char *table : {"L333", "L111_JOBS", "L117"})
            QCOMPARE(f.one(QString("SELECT COUNT(*) FROM %1 WHERE BACODE = 'TD1'").arg(table)), QString("1"));
        QCOMPARE(board.labels(), QStringList{"TDX"});
        QCOMPARE(board.counters(), qMakePair(1, 1));
        // The highest NUM is the user's latest log row. Only its ending is compared.
        QVERIFY(f.one("SELECT CURLOG FROM ERRLOG WHERE SVRIPP = 'TBUSER' ORDER BY NUM DESC LIMIT 1").endsWith(":관리자삭제"));
        QCOMPARE(JournalTexts(script).size(), 1);
        QCOMPARE(script.journal()[0].value("title").toString(), QString("삭제"));
    }

    // A filled message means the delete stops before asking. An empty one means the question
    // appears and nothing else is said, whether the line is then kept or deleted.
    void refusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QVariantMap>("line");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("deleted");
        const QVariantMap own{{"PANCDE", "TDS01"}};
        QTest::newRow("no company") << "슈퍼" << "" << own << kReceived << "" << "업체코드가 들어가 있어야 합니다. " << false;
        QTest::newRow("DELUSE N") << "판매자" << "TDN01" << own << kReceived << "" << "사용권한이 없습니다. " << false;
        QTest::newRow("agency") << "대리점" << "TDS01" << own << kReceived << "" << "작업권한이 없습니다.. " << false;
        QTest::newRow("answer No") << "판매자" << "TDS01" << own << kReceived << "No" << "" << false;
        // The line belongs to the signed-in company, yet ENTCDE EDI01 alone is enough to keep it,
        // without a message even after Yes.
        QTest::newRow("EDI") << "판매자" << "TDS01" << QVariantMap{{"PANCDE", "TDS01"}, {"ENTCDE", "EDI01"}} << kReceived
                             << "Yes" << "" << false;
        QTest::newRow("other seller") << "판매자" << "TDS01" << QVariantMap{{"PANCDE", "TDO01"}} << kReceived << "Yes" << ""
                                      << false;
        QTest::newRow("other mall") << "판매자" << "TDS01" << QVariantMap{{"SHPCDE", "TDM01"}} << kReceived << "Yes" << ""
                                    << false;
        // The status is put in the grid record only. The L222 row is the same as in the "answer
        // No" row.
        QTest::newRow("printed") << "판매자" << "TDS01" << own << "운송장출력" << "Yes" << "" << false;
        QTest::newRow("delivered") << "판매자" << "TDS01" << own << "배송완료" << "Yes" << "" << false;
        // The counterpart of "other seller": PANCDE is again TDO01, but with NEWSAB filled the
        // line is deleted. It is the only row here that ends in a delete.
        QTest::newRow("other seller with NEWSAB")
            << "판매자" << "TDS01" << QVariantMap{{"PANCDE", "TDO01"}, {"NEWSAB", "MTDZ"}} << kReceived << "Yes" << ""
            << true;
    }
    void refusals()
    {
        QFETCH(QString, kind);
        QFETCH(QString, company);
        QFETCH(QVariantMap, line);
        QFETCH(QString, status);
        QFETCH(QString, answer);
        QFETCH(QString, message);
        QFETCH(bool, deleted);
        auto &f = *m_fx;
        f.line("TDR", line);
        // Replaces the sign-in made by init(). The 슈퍼 user gets no company, whatever the row says.
        BoardFixture::signIn(kind, kind == "슈퍼" ? QString() : company, "TD");
        DialogScript script;
        script.answer((answer + "\n").toUtf8());
        Board board({{"TDR", status}}, company);
        board.select({0});
        // ERRLOG keeps rows from earlier tests, so the count is taken as a difference. It is read
        // after the board is built, so that only what the delete writes is measured.
        const QString usage = f.one("SELECT COUNT(*) FROM ERRLOG WHERE SVRIPP = 'TBUSER'");
        board.b.Menus->DeleteSelectedRows();
        const QStringList texts = JournalTexts(script);
        if (!message.isEmpty())
            QCOMPARE(texts, QStringList{message});
        else
            QCOMPARE(texts.size(), 1);   // the question only
        QCOMPARE(f.one("SELECT COUNT(*) FROM L222 WHERE BACODE = 'TDR'"), deleted ? QString("0") : QString("1"));
        QCOMPARE(f.one("SELECT COUNT(*) FROM L222_DEL WHERE BACODE = 'TDR'"), deleted ? QString("1") : QString("0"));
        QCOMPARE(board.labels().size(), deleted ? 0 : 1);
        // The usage row depends on the answer, not on the outcome: "printed" answers Yes, keeps
        // its line and still adds one row, while a No or a refusal before the question adds none.
        QCOMPARE(f.one("SELECT COUNT(*) FROM ERRLOG WHERE SVRIPP = 'TBUSER'").toInt() - usage.toInt(),
                 answer == "Yes" ? 1 : 0);
    }

    // A selected line takes along the lines that share its ORDCDE, PANCDE and OWNTEL. From TDA1
    // that reaches TDA2, but not TDA3 with another PANCDE or TDA4 with another telephone.
    void siblingsGoWithTheirLine()
    {
        auto &f = *m_fx;
        f.line("TDA1", {{"ORDCDE", "OTDA"}, {"PANCDE", "TDS01"}, {"OWNTEL", "0212345678"}});
        f.line("TDA2", {{"ORDCDE", "OTDA"}, {"PANCDE", "TDS01"}, {"OWNTEL", "0212345678"}});
        f.line("TDA3", {{"ORDCDE", "OTDA"}, {"PANCDE", "TDO01"}, {"OWNTEL", "0212345678"}});
        f.line("TDA4", {{"ORDCDE", "OTDA"}, {"PANCDE", "TDS01"}, {"OWNTEL", "01099998888"}});
        // The number must match whole: 02)123-4567 has the digits 021234567, which are only the
        // beginning of TDB2's 0212345670, so TDB2 stays.
        f.line("TDB1", {{"ORDCDE", "OTDB"}, {"PANCDE", "TDS01"}, {"OWNTEL", "02)123-4567"}});
        f.line("TDB2", {{"ORDCDE", "OTDB"}, {"PANCDE", "TDS01"}, {"OWNTEL", "0212345670"}});
        DialogScript script;
        script.answer("Yes\n");
        Board board({{"TDA1", kReceived}, {"TDA2", kReceived}, {"TDA3", kReceived}, {"TDB1", kReceived},
                     {"TDB2", kReceived}});
        // Records 0 and 3 are TDA1 and TDB1. TDA2 is not selected and leaves the grid as a
        // sibling.
        board.select({0, 3});
        board.b.Menus->DeleteSelectedRows();
        QCOMPARE(f.one("SELECT GROUP_CONCAT(BACODE ORDER BY BACODE) FROM L222_DEL WHERE BACODE LIKE 'TD%'"),
                 QString("TDA1,TDA2,TDB1"));
        QCOMPARE(f.one("SELECT GROUP_CONCAT(BACODE ORDER BY BACODE) FROM L222 WHERE BACODE LIKE 'TD%'"),
                 QString("TDA3,TDA4,TDB2"));
        QCOMPARE(board.labels(), (QStringList{"TDA3", "TDB2"}));
        QCOMPARE(board.counters(), qMakePair(2, 2));
    }

    // The ordinary delete works row by row. TDF1 is gone for good, TDF2 fails on its archive
    // insert and stays, and TDF3 is not deleted after the error. The grid must agree with the
    // database.
    void aFailingRowKeepsWhatWentBefore()
    {
        auto &f = *m_fx;
        for (const char *label : {"TDF1", "TDF2", "TDF3"})
            f.line(label, {{"PANCDE", "TDS01"}});
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS TD_DEL_FAIL_T");
        // The trigger raises an error only for TDF2, so the failure falls in the middle of the
        // three selected records.
        TestEnv::ownerExec("CREATE TRIGGER TD_DEL_FAIL_T BEFORE INSERT ON L222_DEL FOR EACH ROW "
                           "BEGIN IF NEW.BACODE = 'TDF2' THEN "
                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'injected failure'; END IF; END");
        DialogScript script;
        script.answer("Yes\n");
        Board board({{"TDF1", kReceived}, {"TDF2", kReceived}, {"TDF3", kReceived}});
        board.select({0, 1, 2});
        board.b.Menus->DeleteSelectedRows();
        // Dropped before the first check, because a failing QCOMPARE leaves the function at once
        // and would skip the drop.
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS TD_DEL_FAIL_T");
        QCOMPARE(f.one("SELECT GROUP_CONCAT(BACODE ORDER BY BACODE) FROM L222 WHERE BACODE LIKE 'TDF%'"),
                 QString("TDF2,TDF3"));
        QCOMPARE(board.labels(), (QStringList{"TDF2", "TDF3"}));
        QCOMPARE(board.counters(), qMakePair(2, 2));
        QCOMPARE(JournalTexts(script).last(), QString("작업도중 에러가 발생하였습니다. "));
    }

    // Covers the permission, the button that follows the server's list, the seed script, and a run
    // that fails and then one that succeeds. The later parts rely on tvseller still being in the
    // list.
    void forcedDelete()
    {
        auto &f = *m_fx;
        // TDC1 points to its continuation by CHNCDE, which equals the MATCDE of TDC2 within the
        // same order OTDC.
        f.line("TDC1", {{"ORDCDE", "OTDC"}, {"CHNCDE", "MTDC2"}});
        f.line("TDC2", {{"ORDCDE", "OTDC"}, {"MATCDE", "MTDC2"}});
        f.line("TDC3", {});
        BoardFixture::signIn("판매자", "TDS01", "TD");
        // Set after signIn, so that the sign-in cannot put another user in its place.
        Session.UserId = QStringLiteral("tvseller");
        {
            DialogScript script;
            Board board({{"TDC1", kReceived}});
            QVERIFY(board.b.Button1->isHidden());
            board.select({0});
            // Called directly although the button is hidden: the method has to refuse by itself,
            // and the attempt is still logged.
            board.b.Menus->ForceDelete();
            QCOMPARE(JournalTexts(script), QStringList{"삭제 권한이 없습니다. "});
            QVERIFY(f.one("SELECT CURLOG FROM ERRLOG WHERE SVRIPP = 'tvseller' ORDER BY NUM DESC LIMIT 1")
                        .endsWith(":관리자강제삭제"));
        }
        // the list on the server decides at every show; entries compare whole
        const auto list = [](const QString &ids) {
            TestEnv::ownerExec(QString("UPDATE J104 SET CDENME = '%1' WHERE JOBCDE = 'L-120' AND "
                                       "CDEKEY = 'ForceDeleteUserIds'").arg(ids));
        };
        // "tv" is only the beginning of tvseller and must not match, while the blanks around an
        // entry are ignored. A new board is built for each list because the list is read at show.
        for (const auto &[ids, shown] : std::vector<std::pair<QString, bool>>{
                 {"tv", false}, {"admin, tvseller ", true}, {"admin", false}}) {
            list(ids);
            Board board({});
            QCOMPARE(!board.b.Button1->isHidden(), shown);
        }
        // applying the seed again keeps a filled list
        list("tvseller");
        // The seed must not overwrite a list that is already filled. tvseller therefore stays
        // permitted for the runs below.
        QFile seed(QStringLiteral(TALVORIN_MIGRATIONS_DIR "/0401_force_delete_users.sql"));
        QVERIFY(seed.open(QIODevice::ReadOnly));
        TestEnv::ownerExec(QString::fromUtf8(seed.readAll()));
        QCOMPARE(f.one("SELECT CDENME FROM J104 WHERE JOBCDE = 'L-120' AND CDEKEY = 'ForceDeleteUserIds'"),
                 QString("tvseller"));

        // a failure inside the run leaves everything
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS TD_DEL_FAIL_T");
        TestEnv::ownerExec("CREATE TRIGGER TD_DEL_FAIL_T BEFORE INSERT ON L222_DEL FOR EACH ROW "
                           "BEGIN IF NEW.BACODE = 'TDC3' THEN "
                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'injected failure'; END IF; END");
        DialogScript script;
        // One script serves both runs below: Yes, an empty line, and Yes again.
        script.answer("Yes\n\nYes\n");
        // TDC1 is delivered, a status the ordinary delete refuses. The forced delete takes it.
        Board board({{"TDC1", "배송완료"}, {"TDC3", kReceived}});
        board.select({0, 1});
        board.b.Menus->ForceDelete();
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS TD_DEL_FAIL_T");
        // TDC1 comes before the failing TDC3 and is still there, so the forced delete keeps all or
        // nothing, unlike the ordinary one.
        QCOMPARE(f.one("SELECT COUNT(*) FROM L222 WHERE BACODE LIKE 'TDC%'"), QString("3"));
        QCOMPARE(board.labels().size(), 2);
        QCOMPARE(JournalTexts(script).last(), QString("작업도중 에러가 발생하였습니다. "));
        // the line with its continuation: both gone, one record
        board.select({0});
        board.b.Menus->ForceDelete();
        QCOMPARE(JournalTexts(script).last(), QString("삭제 되었습니다. "));
        QCOMPARE(f.one("SELECT GROUP_CONCAT(BACODE ORDER BY BACODE) FROM L222 WHERE BACODE LIKE 'TDC%'"), QString("TDC3"));
        // Only TDC1 is archived. Its continuation TDC2 leaves L222 without a copy.
        QCOMPARE(f.one("SELECT GROUP_CONCAT(BACODE) FROM L222_DEL WHERE BACODE LIKE 'TDC%'"), QString("TDC1"));
        QCOMPARE(board.labels(), QStringList{"TDC3"});
        QCOMPARE(board.counters(), qMakePair(1, 1));
    }

    // Runs the edit dialog's delete on a printed line, which is kept, and then on TDD1, which
    // takes its sibling TDD2 along.
    void dialogDelete()
    {
        auto &f = *m_fx;
        f.line("TDD1", {{"ORDCDE", "OTDD"}, {"PANCDE", "TDS01"}, {"OWNTEL", "0211112222"}});
        f.line("TDD2", {{"ORDCDE", "OTDD"}, {"PANCDE", "TDS01"}, {"OWNTEL", "0211112222"}});
        f.line("TDP", {{"PANCDE", "TDS01"}});
        DialogScript script;
        script.answer("Yes\nYes\n");
        Board board({{"TDP", "운송장출력"}, {"TDD1", kReceived}, {"TDD2", kReceived}});
        // Record 1 is still TDD1 in the second pass, because the refused TDP stays at record 0.
        for (int record : {0, 1}) {
            board.b.cxGrid2->setFocusedRecord(record);
            TfJW7117 d(&board.b, board.b.cxGrid2, "TDS01");
            // The dialog reports the deleted labels and the board removes the records. The dialog
            // ends with each pass, before the board it refers to.
            d.LinesDeleted = [&board](const QStringList &labels) { board.b.Menus->RemoveRecords(labels); };
            d.show();
            d.DeleteClick();
            // The dialog closes as accepted in both passes, so the result does not tell whether
            // anything was deleted.
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        QCOMPARE(f.one("SELECT GROUP_CONCAT(BACODE ORDER BY BACODE) FROM L222 WHERE BACODE LIKE 'TD%'"), QString("TDP"));
        QCOMPARE(f.one("SELECT GROUP_CONCAT(BACODE ORDER BY BACODE) FROM L222_DEL WHERE BACODE LIKE 'TD%'"),
                 QString("TDD1,TDD2"));
        QCOMPARE(board.labels(), QStringList{"TDP"});
        QCOMPARE(board.counters(), qMakePair(1, 1));
    }

private:
    std::unique_ptr<BoardFixture> m_fx;
};

// The Q_OBJECT class is declared in this source file, so the moc output has to be included after
// it.
QTEST_MAIN(TestLI5135Delete)
#include "tst_LI5135_delete.moc"
