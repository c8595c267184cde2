// Company approval against the private database through the middleware,
// with the message journal and scripted answers: new and existing companies,
// their code and interface key, the checks, the users' copies of approval
// and kind written with the company or not at all, the immediate toggles,
// delete and the export. Fixture business numbers begin with "99901".
#include "../../core/framework/dialogscript.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpopedit.h"
#include "fixturedb.h"
#include <QPushButton>
#include "platform/grid/view.h"
#include "platform/sheet/celltext.h"
#include "platform/sheet/reader.h"
#include "screens/admin/IE1010.h"
#include "screens/admin/gridexport.h"
#include "testenv.h"
#include "testsignin.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The data module whose numbering can be made to answer nothing.
class TestKdm : public TfKDM {
public:
    // While true, every procedure call through this module fails, whatever its name. The module is
    // shared by all the tests, so a test that sets it must set it back.
    bool noNumbers = false;

protected:
    // The failing branch returns before the base class is reached, so the database sees no call.
    // The result carries the failure flag, a message and no output values.
    Net::ProcResult CallProc(const QString &name, const QVariantList &args, const QStringList &outs) override
    {
        if (noNumbers)
            return Net::ProcResult{false, QStringLiteral("injected"), {}};
        return TfKDM::CallProc(name, args, outs);
    }
};

// Both notices are compared whole, so the space at the end counts.
const QString kApprovedNotice = QStringLiteral("해당 회사의 시스템 사용이 가능해짐. ");
const QString kWithdrawnNotice = QStringLiteral("해제하면 입력및 조회되지 않음. ");

// The journal's texts; the notices of the approval box only with all = true.
QStringList texts(const DialogScript &script, bool all = false)
{
    // Setting the approval box can log a notice, which would get in the way of tests that compare
    // the whole list of messages. They are left out by exact text, and the other messages keep
    // their order.
    QStringList out;
    for (const QJsonObject &e : script.journal()) {
        const QString text = e.value(QStringLiteral("text")).toString();
        if (all || (text != kApprovedNotice && text != kWithdrawnNotice))
            out << text;
    }
    return out;
}

} // namespace

// Qt Test runs the private slots as tests, apart from initTestCase, init and cleanupTestCase,
// which it calls by name. One connection, made in initTestCase, serves them all. A test makes its
// DialogScript, opens the screen, edits through the grid as a user would, and then reads the
// tables directly with one() to see what was really stored.
class TstIE1010 : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Null until initTestCase has got past its check of the services, which is why init and
    // cleanupTestCase test it first. db() follows it without a check.
    std::unique_ptr<TestKdm> m_kdm;

    Net::TRequest &db() { return *m_kdm->db; }
    QString one(const QString &sql, const QVariantList &params = {})
    {
        const Net::DataSet ds = db().Open(sql, params);
        return ds.rowCount() ? ds.text(0, 0) : QStringLiteral("<none>");
    }
    int col(const TfIE1010 &w, const char *name) { return w.cxGrid1->ColIndexByName(QString::fromLatin1(name)); }
    // Commits the value as an edit in the cell would, so the screen's own handlers run: some
    // columns write to the database at once, without save().
    void set(TfIE1010 &w, int r, const char *name, const QVariant &v) { w.cxGrid1->commitValue(r, col(w, name), v); }
    // "저장" on the record: the grid posts the edited row, its before-post event saves it.
    void save(TfIE1010 &w, int r)
    {
        // The button works on the focused record, so the focus is set first.
        w.cxGrid1->setFocusedRecord(r);
        w.SaveBtn->click();
    }
    // Looks for the number as the grid holds it, with its dashes: "999-01-00001", not the stored
    // 9990100001. Gives -1 when no record has it.
    int recordOf(const TfIE1010 &w, const QString &shown)
    {
        for (int r = 0; r < w.cxGrid1->model()->recordCount(); ++r)
            if (w.cxGrid1->model()->text(r, col(w, "SAUPNM")) == shown)
                return r;
        return -1;
    }
    // A new row typed in: number, name, kind, approval and interface.
    int newRow(TfIE1010 &w, const QString &number, bool approved, bool api, const QString &kind = "1")
    {
        // AddRow leaves the focus on the new record, and that is how its index is found. The row
        // is not stored until save() is called with this index.
        w.AddRow();
        const int r = w.cxGrid1->focusedRecord();
        set(w, r, "SAUPNM", number);
        set(w, r, "CMPNME", "TAE회사");
        set(w, r, "GUUBUN", kind);
        set(w, r, "SUNGIN", approved);
        set(w, r, "APIUSE", api);
        return r;
    }
    // The name searched for is the one newRow() types, so Find() brings back the companies a test
    // has saved under it. The number field is emptied so that it does not narrow the search.
    std::unique_ptr<TfIE1010> screen()
    {
        auto w = std::make_unique<TfIE1010>(nullptr);
        w->show();
        w->SAUPNM_SA->setText("");
        w->CMPNME_SA->setText("TAE회사");
        w->Find();
        return w;
    }

private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        // Set before the data module and the screens are made, so that settings go to the
        // temporary directory and not to the user's own.
        qputenv("TALVORIN_SETTINGS_DIR", m_dir.filePath("settings").toUtf8());
        m_kdm = std::make_unique<TestKdm>();
        m_kdm->SetHost(QString::fromStdString(TestEnv::netHost()), TestEnv::netPort());
        m_kdm->db->setPassword(QString::fromStdString(TestEnv::netPassword()));
        m_kdm->db->setPingInterval(0);
        m_kdm->db->Connect();
        TestEnv::signIn(*m_kdm->db);
        // Session is global, so it is rebuilt from empty and then given just the fields these
        // tests need.
        Session = TSession{};
        Session.UserId = TestEnv::superUserId();
        Session.UserKind = "슈퍼";
        Session.ExcelSave = true;
        // Needs the connection made above. It clears what an earlier run that broke off may have
        // left.
        cleanupTestCase();
    }

    // Runs before each test, so the tests can use fixed business numbers and do not depend on one
    // another.
    void init()
    {
        if (m_kdm)
            cleanupTestCase();
    }

    void cleanupTestCase()
    {
        if (!m_kdm)
            return;
        // A trigger left by a failed test would refuse later updates of TAEU2.
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS TAE_FAIL_T");
        // Has to come before the companies are deleted, because the codes of the L009 rows are
        // looked up in I101. The empty code is left out so that rows without one are not matched.
        TestDb::exec(db(), "DELETE FROM L009 WHERE CUSCDE IN (SELECT SABUNN FROM I101 WHERE SAUPNM LIKE '99901%' "
                           "AND SABUNN <> '')");
        TestDb::exec(db(), "DELETE FROM J131 WHERE USERID LIKE 'TAEU%'");
        TestDb::exec(db(), "DELETE FROM L001 WHERE USERID LIKE 'TAEU%'");
        // Last, since the first delete still reads this table.
        TestDb::exec(db(), "DELETE FROM I101 WHERE SAUPNM LIKE '99901%'");
    }

    void approvedNewCompanyGetsCodeAndKey()
    {
        DialogScript script;
        auto w = screen();
        int r = newRow(*w, "999-01-00001", true, true);
        save(*w, r);
        // Typed with dashes, stored as digits alone.
        QCOMPARE(one("SELECT SAUPNM FROM I101 WHERE SAUPNM = '9990100001'"), QString("9990100001"));
        const QString code = one("SELECT SABUNN FROM I101 WHERE SAUPNM = '9990100001'");
        const QString key = one("SELECT APIKEY FROM I101 WHERE SAUPNM = '9990100001'");
        QVERIFY2(QRegularExpression("^\\d{7}$").match(code).hasMatch(), qPrintable(code));
        QVERIFY2(QRegularExpression("^[0-9a-f]{20}$").match(key).hasMatch(), qPrintable(key));
        Grid::Model *m = w->cxGrid1->model();
        QCOMPARE(m->displayText(r, col(*w, "SAUPNM")), QString("999-01-00001"));
        // The mask is as long as the key, 20 characters, and is there right after the save,
        // without a new search.
        QCOMPARE(m->displayText(r, col(*w, "APIKEY")), QString(20, '*'));
        QCOMPARE(m->displayText(r, col(*w, "SABUNN")), code);

        // saved again (Yes): both kept
        script.answer("Yes\n");
        save(*w, r);
        QCOMPARE(one("SELECT CONCAT(SABUNN, '/', APIKEY) FROM I101 WHERE SAUPNM = '9990100001'"), code + "/" + key);
        // The list holds one question for two saves: the first save of a new row asks nothing, the
        // second asks before it updates.
        QCOMPARE(texts(script), QStringList{"정보를 갱신하시겠습니까?. "});

        // a second approved company: its own key
        r = newRow(*w, "999-01-00002", true, true);
        save(*w, r);
        const QString other = one("SELECT APIKEY FROM I101 WHERE SAUPNM = '9990100002'");
        QCOMPARE(other.size(), 20);
        QVERIFY(other != key);

        // found again: shown grouped, the key masked, the rows of approved companies unpainted
        w->Find();
        // Find() loads the rows again, so the old index may no longer be right.
        r = recordOf(*w, "999-01-00001");
        QVERIFY(r >= 0);
        // The model keeps the real key in text(); just displayText() is masked.
        QCOMPARE(m->text(r, col(*w, "APIKEY")), key);
        QCOMPARE(m->displayText(r, col(*w, "APIKEY")), QString(20, '*'));
        QVERIFY(m->boolean(r, col(*w, "SUNGIN")));
    }

    void unapprovedThenApprovedAndTheChecks()
    {
        DialogScript script;
        auto w = screen();
        // Grouped differently from the other test on purpose of input: 99901-00003 still has to be
        // stored as 9990100003.
        int r = newRow(*w, "99901-00003", false, true);
        set(*w, r, "CUSADD", "a,b'c");
        save(*w, r);
        // The brackets make empty fields visible: "[][]" means neither code nor key, although the
        // interface box was ticked, because the company is not approved. In the address the comma
        // and the apostrophe come back as the look-alikes ， and ′.
        QCOMPARE(one("SELECT CONCAT('[', SABUNN, '][', APIKEY, ']', CUSADD) FROM I101 WHERE SAUPNM = '9990100003'"),
                 QString("[][]a，b′c"));
        // approved later: the code then, and the key now that it has one
        script.answer("Yes\nYes\n");
        set(*w, r, "SUNGIN", true);
        // The first of the two queued answers is used here, the second by the save below, which
        // must keep the code.
        save(*w, r);
        const QString code = one("SELECT SABUNN FROM I101 WHERE SAUPNM = '9990100003'");
        QCOMPARE(code.size(), 7);
        QCOMPARE(one("SELECT LENGTH(APIKEY) FROM I101 WHERE SAUPNM = '9990100003'"), QString("20"));
        save(*w, r);
        QCOMPARE(one("SELECT SABUNN FROM I101 WHERE SAUPNM = '9990100003'"), code);

        // Each row leaves one required field empty and fills the others, so the message can be due
        // to that field alone.
        const struct {
            const char *number, *name, *kind, *message;
        } refused[] = {{"", "n", "1", "사업자 번호는 필수 입력 입니다. "},
                       {"99901-00004", "", "1", "회사명은  필수 입력 입니다. "},
                       {"99901-00004", "n", "", "사업구분은  필수 입력 입니다. "}};
        for (const auto &c : refused) {
            // A script for each case, so that value(0) is the message of this save and not of an
            // earlier one.
            DialogScript checks;
            w->AddRow();
            const int n = w->cxGrid1->focusedRecord();
            set(*w, n, "SAUPNM", QString::fromUtf8(c.number));
            set(*w, n, "CMPNME", QString::fromUtf8(c.name));
            set(*w, n, "GUUBUN", QString::fromUtf8(c.kind));
            save(*w, n);
            QCOMPARE(texts(checks).value(0), QString::fromUtf8(c.message));
            // The refused row is still in the grid, unsaved, and is taken out before the next one
            // is added.
            w->cxGrid1->model()->removeRecord(n);
        }
        QCOMPARE(one("SELECT COUNT(*) FROM I101 WHERE SAUPNM = '9990100004'"), QString("0"));
    }

    void withdrawalReachesTheUsersOrNothing()
    {
        DialogScript script;
        auto w = screen();
        const int r = newRow(*w, "99901-00005", true, true);
        save(*w, r);
        // Code and key joined, to show below that withdrawing the approval changes neither.
        const QString before = one("SELECT CONCAT(SABUNN, '/', APIKEY) FROM I101 WHERE SAUPNM = '9990100005'");
        TestDb::exec(db(), "INSERT INTO L001 (USERID, SAUPNM, SUNGIN, GUUBUN, CUSCHK) VALUES "
                           "('TAEU1', '9990100005', 'Y', '1', 'Y'), ('TAEU2', '9990100005', 'Y', '1', 'Y')");
        script.answer("Yes\n");
        set(*w, r, "SUNGIN", false);
        set(*w, r, "GUUBUN", "3");
        save(*w, r);
        QCOMPARE(one("SELECT CONCAT(SUNGIN, SABUNN, '/', APIKEY) FROM I101 WHERE SAUPNM = '9990100005'"), "N" + before);
        // Each user gives approval and kind together, so N3 means that both were copied from the
        // company.
        QCOMPARE(one("SELECT GROUP_CONCAT(CONCAT(SUNGIN, GUUBUN) ORDER BY USERID) FROM L001 WHERE SAUPNM = '9990100005'"),
                 QString("N3,N3"));

        // a user update refused: the company stays as it was
        TestEnv::ownerExec("CREATE TRIGGER TAE_FAIL_T BEFORE UPDATE ON L001 FOR EACH ROW "
                           "BEGIN IF NEW.USERID = 'TAEU2' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; "
                           "END IF; END");
        // A new journal, so the list below begins with this save's question, which mid(1) passes
        // over.
        DialogScript failing;
        failing.answer("Yes\n");
        set(*w, r, "SUNGIN", true);
        save(*w, r);
        // Dropped before the comparisons, because a failing QCOMPARE returns from the test at
        // once.
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS TAE_FAIL_T");
        QCOMPARE(texts(failing).mid(1), QStringList{"데이타가 저장이 안되었습니다"});
        QCOMPARE(one("SELECT SUNGIN FROM I101 WHERE SAUPNM = '9990100005'"), QString("N"));
        // The trigger lets TAEU1 through and stops TAEU2, so two N's and the company's own N show
        // that no part of the save was kept.
        QCOMPARE(one("SELECT GROUP_CONCAT(SUNGIN) FROM L001 WHERE SAUPNM = '9990100005'"), QString("N,N"));
    }

    void noCodeMeansNotApproved()
    {
        DialogScript script;
        auto w = screen();
        const int r = newRow(*w, "99901-00006", true, true);
        m_kdm->noNumbers = true;
        save(*w, r);
        // Reset before the comparisons, since a failing one would return and leave the shared
        // module without numbers.
        m_kdm->noNumbers = false;
        QCOMPARE(texts(script), QStringList{"데이타가 저장이 안되었습니다"});
        // The company is not stored as unapproved either: without a code the whole save is given
        // up.
        QCOMPARE(one("SELECT COUNT(*) FROM I101 WHERE SAUPNM = '9990100006'"), QString("0"));
    }

    void immediateToggles()
    {
        DialogScript script;
        auto w = screen();
        // Saved without approval, so it has no code, and the box tried next depends on one.
        int r = newRow(*w, "99901-00007", false, false);
        save(*w, r);
        set(*w, r, "SONBAL", true);
        QCOMPARE(texts(script), QStringList{"승인 사번이 등록된 이후에 지정해 주세요. "});
        // The refused tick is also taken back in the grid, so the row does not show what was not
        // stored.
        QVERIFY(!w->cxGrid1->model()->boolean(r, col(*w, "SONBAL")));

        r = newRow(*w, "99901-00008", true, false);
        save(*w, r);
        const QString code = one("SELECT SABUNN FROM I101 WHERE SAUPNM = '9990100008'");
        set(*w, r, "SONBAL", true);
        // No save() in between: ticking the box adds the L009 row for the company's code at once,
        // and clearing it deletes the row again.
        QCOMPARE(one("SELECT COUNT(*) FROM L009 WHERE CUSCDE = ?", {code}), QString("1"));
        set(*w, r, "SONBAL", false);
        QCOMPARE(one("SELECT COUNT(*) FROM L009 WHERE CUSCDE = ?", {code}), QString("0"));
        set(*w, r, "URLYES", true);
        // Written at once as well, but to a column of the company's own row.
        QCOMPARE(one("SELECT URLYES FROM I101 WHERE SAUPNM = '9990100008'"), QString("Y"));
        set(*w, r, "URLYES", false);
        QCOMPARE(one("SELECT URLYES FROM I101 WHERE SAUPNM = '9990100008'"), QString("N"));
        // The full journal is asked for, as the notice is otherwise filtered out.
        QVERIFY(texts(script, true).contains(kApprovedNotice));
        w->cxGrid1->cancelEdit();
    }

    void deleteCompany()
    {
        DialogScript script;
        auto w = screen();
        int r = newRow(*w, "99901-00009", true, false);
        save(*w, r);
        const QString code = one("SELECT SABUNN FROM I101 WHERE SAUPNM = '9990100009'");
        TestDb::exec(db(), "INSERT INTO L001 (USERID, DAEPOO, SAUPNM) VALUES ('TAEU3', ?, '9990100009'), "
                           "('TAEU4', ?, '9990100009')",
                     {code, code});
        TestDb::exec(db(), "INSERT INTO J131 (USERID, PRDLVL) VALUES ('TAEU3', '40'), ('TAEU4', '4001')");
        r = newRow(*w, "99901-00010", false, false);
        save(*w, r);
        // This company has no code and its user has an empty DAEPOO. A delete that matched users
        // by the empty code would catch this row.
        TestDb::exec(db(), "INSERT INTO L001 (USERID, DAEPOO, SAUPNM) VALUES ('TAEU5', '', '9990100010')");
        w->Find();

        // the marker on the search area: nothing
        w->setArea(TfIE1010::SearchArea);
        w->cxGrid1->setFocusedRecord(recordOf(*w, "999-01-00009"));
        // Marked again after the record is focused, so that the click surely comes with the search
        // area marked.
        w->setArea(TfIE1010::SearchArea);
        w->DeleteBtn->click();
        QCOMPARE(texts(script), QStringList{});

        // These two lines are all the answers given for the two deletes below.
        script.answer("Yes\nYes\n");
        w->setArea(TfIE1010::GridArea);
        w->DeleteBtn->click();
        // The users' rows stay and are marked as deleted, while their rights and the company
        // itself are removed.
        QCOMPARE(one("SELECT GROUP_CONCAT(DELUSE) FROM L001 WHERE DAEPOO = ?", {code}), QString("Y,Y"));
        QCOMPARE(one("SELECT COUNT(*) FROM J131 WHERE USERID IN ('TAEU3', 'TAEU4')"), QString("0"));
        QCOMPARE(one("SELECT COUNT(*) FROM I101 WHERE SAUPNM = '9990100009'"), QString("0"));
        QCOMPARE(recordOf(*w, "999-01-00009"), -1);

        // without a code: no user touched
        w->cxGrid1->setFocusedRecord(recordOf(*w, "999-01-00010"));
        w->setArea(TfIE1010::GridArea);
        w->DeleteBtn->click();
        QCOMPARE(one("SELECT COUNT(*) FROM I101 WHERE SAUPNM = '9990100010'"), QString("0"));
        // The insert gave no DELUSE, so N is the value the column starts with, unchanged by the
        // delete.
        QCOMPARE(one("SELECT DELUSE FROM L001 WHERE USERID = 'TAEU5'"), QString("N"));
    }

    void exportLeavesTheKeyOut()
    {
        DialogScript script;
        auto w = screen();
        const int r = newRow(*w, "99901-00011", true, true);
        save(*w, r);
        w->Find();
        const QString path = m_dir.filePath("companies");
        // The name is given without an ending; the export adds .xls, as the read below expects.
        script.answer(path.toUtf8() + "\n");
        w->ExcelBtn->click();
        QCOMPARE(texts(script).last(), QString("완료 되었습니다. "));
        auto book = Sheet::readWorkbook(path + ".xls");
        QVERIFY(book);
        const Sheet::Worksheet &sheet = *book->activeSheet();
        // Every cell goes into one list, so the checks do not depend on where a column stands in
        // the sheet.
        QStringList cells;
        for (int row = 1; row <= sheet.lastRow(); ++row)
            for (int c = 1; c <= sheet.lastColumn(); ++c)
                cells << Sheet::cellText(*book, sheet, row, c, Sheet::TextRule::Value);
        QVERIFY(cells.contains("사업자번호"));
        QVERIFY(cells.contains("999-01-00011"));
        QVERIFY(!cells.contains("API 키값"));
        const QString key = one("SELECT APIKEY FROM I101 WHERE SAUPNM = '9990100011'");
        QCOMPARE(key.size(), 20);
        // Searches inside each text, so a key that is part of a longer cell is found too.
        for (const QString &text : cells)
            QVERIFY(!text.contains(key));
    }
};

QTEST_MAIN(TstIE1010)
#include "tst_IE1010.moc"
