// The grid against the private database through the middleware, as a
// detail grid under a master record area: new rows numbered by AutoSerial
// with the master's key, edits of a non-key and of a key cell (no other row
// touched), duplicates refused, deletes with the master cascade, and keys
// of a date and a check-box column bound by their type.
#include "../framework/dialogscript.h"
#include "fixturedb.h"
#include "core/lookup/editpopup.h"
#include "gridfixture.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "testenv.h"
#include "testsignin.h"

#include <QLineEdit>
#include <QtTest>

// Qt Test runs initTestCase once and init before each test and each data row, so every test starts
// from the same stored rows and does not depend on the order of the slots.
class TestQdGridDb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void loadAppendAndSort();
    void newRowsWithAutoSerial();
    void editNonKeyCell();
    void editKeyCell();
    void duplicateRefused();
    void failedDuplicateTestFailsTheSave();
    void deleteRowsAndMaster();
    void dateAndCheckBoxKey();
    void lookupCellCode();
    void leavingRows_data();
    void leavingRows();

private:
    void exec(const QString &sql, const QVariantList &params = {}) { TestDb::exec(*m_conn, sql, params); }
    QStringList rows(const QString &sql);
    // A detail grid of TQG_DET under the master TQG_MST, loaded for M1.
    void detailGrid(GridForm &f, bool autoSerial);
    void load(GridForm &f, const QString &sql);
    // One connection serves the grid, the test's own statements and the queries that read the
    // tables back, so a transaction left open by the grid can be seen on it.
    std::unique_ptr<Net::TRequest> m_conn;
};


void TestQdGridDb::initTestCase()
{
    TALVORIN_QREQUIRE_SERVICES();
    InstallLookupHooks();
    m_conn = std::make_unique<Net::TRequest>();
    m_conn->setHost(QString::fromStdString(TestEnv::netHost()));
    m_conn->setPort(TestEnv::netPort());
    m_conn->setPassword(QString::fromStdString(TestEnv::netPassword()));
    m_conn->setPingInterval(0);
    m_conn->Connect();
    TestEnv::signIn(*m_conn);
    // The tables belong to this test: made afresh on every run.
    exec(QStringLiteral("DROP TABLE IF EXISTS TQG_MST, TQG_DET, TQG_CODE, TQG_DCK"));
    exec(QStringLiteral("CREATE TABLE IF NOT EXISTS TQG_MST (MSTCDE VARCHAR(10) NOT NULL PRIMARY KEY, "
                        "MSTNME VARCHAR(40) NOT NULL DEFAULT '')"));
    // The key is master plus number, so M1 and M2 may both have a row 1. A statement that forgot
    // the master would reach the other's row.
    exec(QStringLiteral("CREATE TABLE IF NOT EXISTS TQG_DET (MSTCDE VARCHAR(10) NOT NULL, SEQ INT NOT NULL, "
                        "NAME VARCHAR(40) NOT NULL DEFAULT '', AMT DECIMAL(12,2) NOT NULL DEFAULT 0, "
                        "PRIMARY KEY (MSTCDE, SEQ))"));
    exec(QStringLiteral("CREATE TABLE IF NOT EXISTS TQG_CODE (CODENO VARCHAR(10) NOT NULL PRIMARY KEY, "
                        "NAME VARCHAR(40) NOT NULL DEFAULT '')"));
    // The doubled quote is SQL's way of writing one, so the stored code is C'2. This table is only
    // read by the tests, which is why init does not refill it.
    exec(QStringLiteral("INSERT INTO TQG_CODE VALUES ('C1', 'one'), ('C''2', 'quoted')"));
    // Dates are stored as eight digits and the check box as one character; the grid shows both
    // differently, so its keys must be turned back into this form.
    exec(QStringLiteral("CREATE TABLE IF NOT EXISTS TQG_DCK (WRKDAT CHAR(8) NOT NULL, USECHK CHAR(1) NOT NULL, "
                        "NAME VARCHAR(40) NOT NULL DEFAULT '', PRIMARY KEY (WRKDAT, USECHK))"));
}

void TestQdGridDb::init()
{
    exec(QStringLiteral("DELETE FROM TQG_MST"));
    exec(QStringLiteral("DELETE FROM TQG_DET"));
    exec(QStringLiteral("DELETE FROM TQG_DCK"));
    exec(QStringLiteral("INSERT INTO TQG_MST VALUES ('M1', 'master one'), ('M2', 'master two')"));
    // The M2 row is there to stay untouched: the tests edit M1 and check in several places that it
    // survives.
    exec(QStringLiteral("INSERT INTO TQG_DET VALUES ('M1', 1, 'a', 10), ('M1', 2, 'b', 20), ('M2', 1, 'other', 0)"));
}

QStringList TestQdGridDb::rows(const QString &sql)
{
    // Reads the table with a query of its own, so the result shows what was stored and not what
    // the grid believes. Cells are joined with a bar, and a DECIMAL keeps its two places, as in
    // "10.00".
    Net::TQueryMan q(m_conn.get());
    q.setSQL(sql);
    q.Open();
    QStringList out;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList cells;
        for (int i = 0; i < q.FieldCount(); ++i)
            cells << q.Fields(i).AsString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

void TestQdGridDb::detailGrid(GridForm &f, bool autoSerial)
{
    // Each test sets the connection on the navigator before it initialises the grid.
    f.nav->SetDataSource(m_conn.get());
    // KeyKind 1 marks the key part that comes from the master, and 0 on the next column the part
    // that belongs to the row itself.
    f.add(gridCol("MSTCDE", "마스터", dttText, 1));
    TqdGridColAttr seq = gridCol("SEQ", "순번", dttNumber, 0);
    seq.AutoSerial = autoSerial;
    seq.Length = 3;
    f.add(seq);
    TqdGridColAttr name = gridCol("NAME", "성명");
    name.Required = true;
    f.add(name);
    f.add(gridCol("AMT", "금액", dttNumber));
    // A failed check in this helper returns only from the helper; the calling test goes on.
    QVERIFY(f.init());
    f.show();
    // New rows take their MSTCDE from this edit, so it has to hold M1 before a test adds one.
    f.masterKey->LoadValue(QStringLiteral("M1"));
    load(f, QStringLiteral("SELECT MSTCDE, SEQ, NAME, AMT FROM TQG_DET WHERE MSTCDE = 'M1' ORDER BY SEQ"));
}

void TestQdGridDb::load(GridForm &f, const QString &sql)
{
    // The query ends with this function while the tests go on reading the rows, so the loaded
    // values must not depend on it.
    Net::TQueryMan q(m_conn.get());
    q.setSQL(sql);
    q.Open();
    f.grid->LoadFromDataSet(&q);
}

void TestQdGridDb::loadAppendAndSort()
{
    GridForm f(QStringLiteral("TQG_DET"), QStringLiteral("TQG_MST"));
    f.nav->SetDataSource(m_conn.get());
    // Not part of any result loaded below; the grid fills it with row numbers itself.
    TqdGridColAttr no = gridCol("NO", "행번", dttNumber);
    no.ColKind = 5;
    no.SaveKind = 2;
    no.SortFlag = 1;
    f.add(no);
    f.add(gridCol("NAME", "성명"));
    TqdGridColAttr amount = gridCol("AMT", "금액", dttNumber);
    amount.Mask = QStringLiteral("#,##0");
    f.add(amount);
    // Neither this column nor the next exists in the results. The text one must read as an empty
    // string and the number one as 0.
    f.add(gridCol("MISSING", "없음"));
    f.add(gridCol("GONE", "없는수", dttNumber));
    QVERIFY(f.init());
    // Matches no row: the record count is 0, yet the buffer keeps one row.
    load(f, QStringLiteral("SELECT NAME, IF(SEQ = 2, NULL, AMT) AS AMT FROM TQG_DET WHERE MSTCDE = 'none'"));
    QCOMPARE(f.grid->RecordCount(), 0);
    QCOMPARE(f.grid->Rows(), 0);
    QCOMPARE(f.grid->Buffer[1].size(), 1);
    load(f, QStringLiteral("SELECT NAME, IF(SEQ = 2, NULL, AMT) AS AMT FROM TQG_DET ORDER BY MSTCDE, SEQ"));
    QCOMPARE(f.grid->RecordCount(), 3);
    QCOMPARE(f.grid->Buffer[0].toVector(), (QVector<QVariant>{1, 2, 3}));
    // In the order by master and number, buffer row 1 is M1's second row, the one whose amount the
    // query turns into NULL.
    QCOMPARE(f.grid->Buffer[2][1], QVariant(0.0));   // NULL number
    QCOMPARE(f.grid->CellText(3, 2), QStringLiteral("0"));
    QCOMPARE(f.grid->Buffer[3][0], QVariant(QString()));
    QCOMPARE(f.grid->Buffer[4][0], QVariant(0.0));
    QCOMPARE(f.grid->Snapshot.value(1).toString(), QStringLiteral("a"));
    {
        Net::TQueryMan q(m_conn.get());
        q.setSQL(QStringLiteral("SELECT NAME, AMT FROM TQG_DET WHERE MSTCDE = 'M1' ORDER BY SEQ"));
        q.Open();
        // Returns the total after appending, 3 + 2 = 5, and not the two rows added.
        QCOMPARE(f.grid->AppendFromDataSet(&q), 5);
    }
    // The numbering goes on across the appended rows and does not start again at 1.
    QCOMPARE(f.grid->Buffer[0][4].toInt(), 5);
    QCOMPARE(f.grid->Buffer[1][4].toString(), QStringLiteral("b"));
    // Sorting and removing rows move the loaded values with their rows.
    f.grid->SortColumn(1, true);
    // The sort is descending and mixes rows of both results, so each value has to be found through
    // its moved row.
    QCOMPARE(f.grid->Buffer[1].toVector(),
             (QVector<QVariant>{QStringLiteral("other"), QStringLiteral("b"), QStringLiteral("b"), QStringLiteral("a"),
                                QStringLiteral("a")}));
    // The row numbers stay in place while the other columns are reordered.
    QCOMPARE(f.grid->Buffer[0].toVector(), (QVector<QVariant>{1, 2, 3, 4, 5}));
    // Removes "other" from the buffer only; ShowBuffer then brings the record count in line.
    f.grid->DeleteBufferRow(0);
    f.grid->ShowBuffer();
    QCOMPARE(f.grid->RecordCount(), 4);
    QCOMPARE(f.grid->Buffer[1][0].toString(), QStringLiteral("b"));
    double total = 0;
    for (const QVariant &v : f.grid->Buffer[2].toVector())
        total += v.toDouble();
    // The remaining amounts are 0 and 20 for the two b rows and 10 and 10 for the a rows. The 0 is
    // the NULL of the first result.
    QCOMPARE(total, 40.0);
    // Reloading over rows already read shows only the new values (the old
    // rows left over read as unassigned); values taken before stay intact.
    const QString kept = f.grid->Buffer[1][0].toString();
    // Two rows replace four, in reversed order, so a value left over from the old load would show
    // up in the comparisons below.
    load(f, QStringLiteral("SELECT NAME, AMT FROM TQG_DET WHERE MSTCDE = 'M1' ORDER BY SEQ DESC"));
    QCOMPARE(f.grid->RecordCount(), 2);
    QCOMPARE(f.grid->Buffer[0].toVector(), (QVector<QVariant>{1, 2}));
    QCOMPARE(f.grid->Buffer[1].toVector(), (QVector<QVariant>{QStringLiteral("b"), QStringLiteral("a")}));
    QCOMPARE(f.grid->Buffer[2].toVector(), (QVector<QVariant>{20.0, 10.0}));
    QCOMPARE(f.grid->Buffer[3].toVector(), (QVector<QVariant>{QString(), QString()}));
    load(f, QStringLiteral("SELECT NAME, AMT FROM TQG_DET WHERE MSTCDE = 'none'"));
    // An empty reload leaves one buffer row, and here it must be unassigned and not hold the
    // values of the former first row.
    QCOMPARE(f.grid->Buffer[1].size(), 1);
    QVERIFY(!f.grid->Buffer[1][0].isValid());
    QVERIFY(!f.grid->Buffer[2][0].isValid());
    // The text was copied out before the two reloads, which must not change it.
    QCOMPARE(kept, QStringLiteral("b"));
}

void TestQdGridDb::newRowsWithAutoSerial()
{
    GridForm f(QStringLiteral("TQG_DET"), QStringLiteral("TQG_MST"));
    detailGrid(f, true);
    QCOMPARE(f.grid->RecordCount(), 2);
    // Two rounds show that the second number builds on the first stored row: 3, then 4.
    for (const char *name : {"c", "d"}) {
        QVERIFY(f.grid->NewRecord());
        // Only the name is typed. The master key and the number have to come from the grid, and
        // the amount is stored as 0.
        typeInto(f.grid, 3, f.grid->Rows(), QString::fromLatin1(name));
        // Validation comes before the save, as NAME is a required column.
        QVERIFY(f.grid->ValidateRow(f.grid->Rows()));
        QVERIFY(f.grid->PostRow());
        QCOMPARE(f.grid->GetStateMode(), smBrowse);
    }
    QCOMPARE(f.grid->RecordCount(), 4);
    QCOMPARE(rows(QStringLiteral("SELECT MSTCDE, SEQ, NAME, AMT FROM TQG_DET ORDER BY MSTCDE, SEQ")),
             (QStringList{"M1|1|a|10.00", "M1|2|b|20.00", "M1|3|c|0.00", "M1|4|d|0.00", "M2|1|other|0.00"}));
}

void TestQdGridDb::editNonKeyCell()
{
    GridForm f(QStringLiteral("TQG_DET"), QStringLiteral("TQG_MST"));
    detailGrid(f, true);
    // The quote has to reach the table as part of the text.
    typeInto(f.grid, 3, 2, QStringLiteral("b'2"));
    // The grouping comma is accepted in typing but is not stored: 1,234.5 becomes 1234.50.
    typeInto(f.grid, 4, 2, QStringLiteral("1,234.5"));
    // Two cells of the same row form one edit, which a single PostRow stores.
    QCOMPARE(f.grid->GetStateMode(), smEdit);
    QVERIFY(f.grid->PostRow());
    QCOMPARE(rows(QStringLiteral("SELECT SEQ, NAME, AMT FROM TQG_DET WHERE MSTCDE = 'M1' ORDER BY SEQ")),
             (QStringList{"1|a|10.00", "2|b'2|1234.50"}));
    // The stored row vanished behind the grid's back: the save fails.
    exec(QStringLiteral("DELETE FROM TQG_DET WHERE MSTCDE = 'M1' AND SEQ = 1"));
    typeInto(f.grid, 3, 1, QStringLiteral("gone"));
    // An update that finds no row must count as a failure. The grid stays in edit, so the typed
    // text is not lost.
    QVERIFY(!f.grid->PostRow());
    QCOMPARE(f.grid->GetStateMode(), smEdit);
    // Saving the same values again still succeeds.
    f.grid->CancelEdit();
    // Some servers report zero changed rows when the values are the same. This must not be taken
    // for the missing row of the case above.
    typeInto(f.grid, 3, 2, QStringLiteral("b'2"));
    QVERIFY(f.grid->PostRow());
}

void TestQdGridDb::editKeyCell()
{
    DialogScript script;
    GridForm f(QStringLiteral("TQG_DET"), QStringLiteral("TQG_MST"));
    // Without AutoSerial the number is typed by the user, so the key itself can be edited.
    detailGrid(f, false);
    const QString all = QStringLiteral("SELECT MSTCDE, SEQ, NAME FROM TQG_DET ORDER BY MSTCDE, SEQ");
    // The stored row is still found by its old key 1, although the cell already reads 5.
    typeInto(f.grid, 2, 1, QStringLiteral("5"));
    QVERIFY(f.grid->PostRow());
    QCOMPARE(rows(all), (QStringList{"M1|2|b", "M1|5|a", "M2|1|other"}));
    // Onto the key of another row: refused, the other row untouched.
    typeInto(f.grid, 2, 1, QStringLiteral("2"));
    // PostRow refuses without a message: the single journal entry counted below comes from
    // SaveRow.
    QVERIFY(!f.grid->PostRow());
    QCOMPARE(rows(all), (QStringList{"M1|2|b", "M1|5|a", "M2|1|other"}));
    // The refused number is still in the cell, so SaveRow meets the same duplicate.
    QVERIFY(!f.grid->SaveRow(1));
    QCOMPARE(script.journal().size(), 1);
    QCOMPARE(script.journal()[0]["title"].toString(), QStringLiteral("중복체크"));
    // SaveRow with a free key replaces the row in one transaction.
    typeInto(f.grid, 2, 1, QStringLiteral("7"));
    QVERIFY(f.grid->SaveRow(1));
    QCOMPARE(rows(all), (QStringList{"M1|2|b", "M1|7|a", "M2|1|other"}));
    // The replacement must end its transaction on success; the same check follows the failure
    // below.
    QVERIFY(!m_conn->InTransaction());
    // The new row refused by the server (name too long): the old row stays.
    typeInto(f.grid, 2, 1, QStringLiteral("8"));
    // NAME holds 40 characters and this text has 50, so storing the new row fails although its key
    // 8 is free.
    typeInto(f.grid, 3, 1, QString(50, QLatin1Char('x')));
    QVERIFY(!f.grid->SaveRow(1));
    // Row 7 is still there, so removing the old row was undone together with the failed insert.
    QCOMPARE(rows(all), (QStringList{"M1|2|b", "M1|7|a", "M2|1|other"}));
    QVERIFY(!m_conn->InTransaction());
}

void TestQdGridDb::duplicateRefused()
{
    DialogScript script;
    GridForm f(QStringLiteral("TQG_DET"), QStringLiteral("TQG_MST"));
    detailGrid(f, false);
    QVERIFY(f.grid->NewRecord());
    // Two rows were loaded, so the new one is data row 3. Its number 2 already exists under M1.
    typeInto(f.grid, 2, 3, QStringLiteral("2"));
    typeInto(f.grid, 3, 3, QStringLiteral("dup"));
    QVERIFY(!f.grid->SaveRow(0));
    const auto journal = script.journal();
    QCOMPARE(journal.size(), 1);
    QCOMPARE(journal[0]["text"].toString(), QStringLiteral("이미 입력된 데이타가 존재합니다..."));
    QCOMPARE(journal[0]["kind"].toInt(), 0);
    // The stored name is still "b": the refused row neither replaced nor changed it.
    QCOMPARE(rows(QStringLiteral("SELECT NAME FROM TQG_DET WHERE MSTCDE = 'M1' AND SEQ = 2")), QStringList{"b"});
    // The new row stays open after the refusal, so correcting the number is enough to save it.
    typeInto(f.grid, 2, 3, QStringLiteral("3"));
    QVERIFY(f.grid->SaveRow(0));
    QCOMPARE(rows(QStringLiteral("SELECT NAME FROM TQG_DET WHERE MSTCDE = 'M1' AND SEQ = 3")), QStringList{"dup"});
}

void TestQdGridDb::failedDuplicateTestFailsTheSave()
{
    DialogScript script;
    GridForm f(QStringLiteral("TQG_DET"), QStringLiteral("TQG_MST"));
    f.nav->SetDataSource(m_conn.get());
    // Here the master code is typed in the row itself, unlike in detailGrid, where it comes from
    // the master.
    f.add(gridCol("MSTCDE", "마스터", dttText, 0));
    f.add(gridCol("SEQ", "순번", dttNumber, 0));
    TqdGridColAttr unknown = gridCol("NOSUCH", "없음", dttText, 0);
    unknown.SaveKind = 2;   // not written, but a key of the duplicate test
    f.add(unknown);
    QVERIFY(f.init());
    f.show();
    QVERIFY(f.grid->NewRecord());
    typeInto(f.grid, 1, 1, QStringLiteral("M3"));
    typeInto(f.grid, 2, 1, QStringLiteral("1"));
    // The table has no field NOSUCH, so the test for duplicates cannot be run. That result is kept
    // apart from "found" and "not found".
    QCOMPARE(f.grid->TestKey(), TqdKeyTest::Failed);
    // A duplicate test that could not be run blocks the save; treating it as "not found" would let
    // an unchecked key through.
    QVERIFY(!f.grid->SaveRow(0));
    // The refusal shows no duplicate message, since no duplicate was found.
    QVERIFY(script.journal().isEmpty());
    QVERIFY(rows(QStringLiteral("SELECT SEQ FROM TQG_DET WHERE MSTCDE = 'M3'")).isEmpty());
}

void TestQdGridDb::deleteRowsAndMaster()
{
    GridForm f(QStringLiteral("TQG_DET"), QStringLiteral("TQG_MST"));
    detailGrid(f, false);
    // Deleted while its key was being edited: keyed on the stored key, and
    // the row leaves the grid.
    typeInto(f.grid, 2, 2, QStringLiteral("9"));
    // The cell reads 9, but only number 2 is stored. A delete built from the edited cell would
    // find no row and leave number 2 in the table.
    f.grid->DeleteRecord();
    QCOMPARE(f.grid->Rows(), 1);
    QCOMPARE(f.grid->RecordCount(), 1);
    // Deleting also ends the edit that was open on the row.
    QCOMPARE(f.grid->GetStateMode(), smBrowse);
    QCOMPARE(rows(QStringLiteral("SELECT SEQ FROM TQG_DET WHERE MSTCDE = 'M1'")), QStringList{"1"});
    // The last row goes with its master's record.
    f.grid->setCurrentIndex(f.grid->model()->index(0, 2));
    f.grid->DeleteRecord();
    QCOMPARE(f.grid->RecordCount(), 0);
    // The tables declare no foreign key, so the master's record is removed by the grid's own
    // delete and not by the server.
    QCOMPARE(rows(QStringLiteral("SELECT MSTCDE FROM TQG_MST ORDER BY MSTCDE")), QStringList{"M2"});
    // M2 and its row remain, so both deletes were limited to the master M1.
    QCOMPARE(rows(QStringLiteral("SELECT MSTCDE, SEQ FROM TQG_DET")), QStringList{"M2|1"});
}

void TestQdGridDb::dateAndCheckBoxKey()
{
    DialogScript script;
    // Stored behind the grid as eight digits and Y; the new row below has to be recognised as the
    // same key.
    exec(QStringLiteral("INSERT INTO TQG_DCK VALUES ('20260101', 'Y', 'stored')"));
    GridForm f(QStringLiteral("TQG_DCK"), QStringLiteral("TQG_MST"));
    f.nav->SetDataSource(m_conn.get());
    TqdGridColAttr date = gridCol("WRKDAT", "일자", dttDate, 0);
    date.Mask = QStringLiteral("####-##-##");
    f.add(date);
    f.add(gridCol("USECHK", "사용", dttCheck, 0));
    f.add(gridCol("NAME", "성명"));
    QVERIFY(f.init());
    f.show();
    load(f, QStringLiteral("SELECT WRKDAT, USECHK, NAME FROM TQG_DCK"));
    QCOMPARE(f.grid->CellText(1, 1), QStringLiteral("2026-01-01"));
    QVERIFY(f.grid->NewRecord());
    // Typed with the dashes of the mask, while the table holds 20260101. The duplicate is found
    // only if the key is compared in its stored form.
    typeInto(f.grid, 1, 2, QStringLiteral("2026-01-01"));
    // A check box is set through the model's check state and not through a text editor. Model row
    // 1, column 1 is USECHK of the second record.
    QVERIFY(f.grid->model()->setData(f.grid->model()->index(1, 1), Qt::Checked, Qt::CheckStateRole));
    typeInto(f.grid, 3, 2, QStringLiteral("new"));
    QVERIFY(!f.grid->SaveRow(0));
    // Exactly one message, from the refused duplicate.
    QCOMPARE(script.journal().size(), 1);
    // Changing the date alone frees the key, although the check box still equals that of the
    // stored row.
    typeInto(f.grid, 1, 2, QStringLiteral("2026-01-02"));
    QVERIFY(f.grid->SaveRow(0));
    // The new date went in without dashes and the check mark as Y, like the row stored by hand.
    QCOMPARE(rows(QStringLiteral("SELECT WRKDAT, USECHK, NAME FROM TQG_DCK ORDER BY WRKDAT")),
             (QStringList{"20260101|Y|stored", "20260102|Y|new"}));
}

void TestQdGridDb::lookupCellCode()
{
    DialogScript script;
    GridForm f(QStringLiteral("TQG_DET"), QStringLiteral("TQG_MST"));
    f.nav->SetDataSource(m_conn.get());
    TqdGridColAttr code = gridCol("CODENO", "코드");
    code.ColKind = 0;
    code.PopKind = 1;
    // The column aliases in brackets are the captions of the two grid columns.
    code.PopupSql = QStringLiteral("select codeno[코드], name[명칭] from TQG_CODE where 1=1 order by codeno");
    f.add(code);
    f.add(gridCol("NAME", "명칭"));
    QVERIFY(f.init());
    f.show();
    f.fill({{"", ""}});
    // Entering a known code fills the name beside it.
    typeInto(f.grid, 1, 1, QStringLiteral("C1"));
    QCOMPARE(f.grid->Buffer[1][0].toString(), QStringLiteral("one"));
    // The quote belongs to the code and must be looked up literally.
    typeInto(f.grid, 1, 1, QStringLiteral("C'2"));
    QCOMPARE(f.grid->Buffer[1][0].toString(), QStringLiteral("quoted"));
    QVERIFY(f.grid->ValidateRow(1));
    typeInto(f.grid, 1, 1, QStringLiteral("' OR ''='"));
    // Taken as one plain value, the text matches no code, so the code cell and the name from the
    // previous lookup are both emptied.
    QCOMPARE(f.grid->Buffer[0][0].toString(), QString());
    QCOMPARE(f.grid->Buffer[1][0].toString(), QString());
    // After an unknown code the editor stays open for another try, and no message appears.
    QVERIFY(openEditor(f.grid) && openEditor(f.grid)->isVisible());
    QVERIFY(script.journal().isEmpty());
    // Closes the editor left open above before the rows are replaced.
    QTest::keyClick(openEditor(f.grid), Qt::Key_Escape);
    f.fill({{"ZZ", ""}});
    // The code was put into the buffer without typing, so no lookup has seen it yet; ValidateRow
    // has to check it itself and name the column.
    QVERIFY(!f.grid->ValidateRow(1));
    QCOMPARE(script.journal().value(0)["text"].toString(), QStringLiteral("코드 칼럼의 코드값은 유효하지 않습니다."));
    QCOMPARE(script.journal().value(0)["title"].toString(), QStringLiteral("코드Error"));
}

// Edit sequences over rows 1 to 3 of M1, with the screen's end-of-row
// handler saving the row it leaves ("save") or without one ("none"); the
// rows of the table afterwards show which row each statement reached.
void TestQdGridDb::leavingRows_data()
{
    // steps is a blank-separated script run by leavingRows, answers is what the message box is
    // told, and gridRows counts the rows the grid shows at the end.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("saveOnLeave");
    QTest::addColumn<QByteArray>("answers");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("gridRows");
    const QStringList untouched{"1|a", "2|b", "3|c"};
    // Without a handler the edit of row 1 is dropped on leaving; x must reach neither row 1 nor
    // row 3.
    QTest::newRow("edit-move-edit none") << "edit1 goto3 edit3 post" << false << QByteArray()
                                         << QStringList{"1|a", "2|b", "3|z"} << 3;
    // With the handler the edit of row 1 is stored as the cursor leaves, before row 3 is edited.
    QTest::newRow("edit-move-edit save") << "edit1 goto3 edit3 post" << true << QByteArray()
                                         << QStringList{"1|x", "2|b", "3|z"} << 3;
    // The delete must take row 3, where the cursor is, and not row 1, where the edit began.
    QTest::newRow("edit-move-delete none") << "edit1 goto3 delete" << false << QByteArray()
                                           << QStringList{"1|a", "2|b"} << 2;
    QTest::newRow("edit-move-delete save") << "edit1 goto3 delete" << true << QByteArray()
                                           << QStringList{"1|x", "2|b"} << 2;
    QTest::newRow("edit-move-cancel none") << "edit1 goto3 cancel edit3 post" << false << QByteArray()
                                           << QStringList{"1|a", "2|b", "3|z"} << 3;
    // The argument of SaveRow is not a row number: the cursor is on row 3, and row 3 is the one
    // stored.
    QTest::newRow("edit-move-save1 none") << "edit1 goto3 edit3 save1" << false << QByteArray()
                                          << QStringList{"1|a", "2|b", "3|z"} << 3;
    // The screen keeps the navigator in edit while the user only moves.
    QTest::newRow("edit-state-move-delete") << "state-edit goto3 delete" << false << QByteArray()
                                            << QStringList{"1|a", "2|b"} << 2;
    // The handler saves the new row, so no question is asked.
    QTest::newRow("insert-type-leave save") << "new type4 goto1" << true << QByteArray()
                                            << QStringList{"1|a", "2|b", "3|c", "4|d"} << 4;
    QTest::newRow("insert-type-leave yes") << "new type4 goto1" << false << QByteArray("Yes\n")
                                           << QStringList{"1|a", "2|b", "3|c", "4|d"} << 4;
    // No drops the new row from the grid, which is back to three rows.
    QTest::newRow("insert-type-leave no") << "new type4 goto1" << false << QByteArray("No\n") << untouched << 3;
    // Cancel keeps the cursor on the new row, which stays in the grid unsaved: four rows shown,
    // three stored.
    QTest::newRow("insert-type-leave cancel") << "new type4 goto1 stays4" << false << QByteArray("Cancel\n")
                                              << untouched << 4;
    // Only the state says insert; no new row was added. Leaving the last row must then neither ask
    // nor remove it.
    QTest::newRow("insert-leave-last-row") << "state-insert goto3 goto2" << false << QByteArray() << untouched
                                           << 3;
}

void TestQdGridDb::leavingRows()
{
    QFETCH(QString, steps);
    QFETCH(bool, saveOnLeave);
    QFETCH(QByteArray, answers);
    QFETCH(QStringList, stored);
    QFETCH(int, gridRows);
    DialogScript script;
    // Given before any step runs, since the question comes up in the middle of a cursor move.
    script.answer(answers);
    // Added before the grid loads, as init stores only two rows for M1.
    exec(QStringLiteral("INSERT INTO TQG_DET VALUES ('M1', 3, 'c', 30)"));
    GridForm f(QStringLiteral("TQG_DET"), QStringLiteral("TQG_MST"));
    detailGrid(f, false);
    // A failed PostRow sets cancel, which asks the grid to stay on the row.
    if (saveOnLeave)
        f.grid->OnEndRowEdit = [](TqdGrid *g, int, bool &cancel) { cancel = !g->PostRow(); };
    // Turns a row counted from 1 into a model index in the NAME column. "goto3" passes 3 and
    // reaches model row 2.
    auto go = [&](int row) { f.grid->setCurrentIndex(f.grid->model()->index(row - 1, 2)); };
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        if (step == QLatin1String("edit1"))
            typeInto(f.grid, 3, 1, QStringLiteral("x"));
        else if (step == QLatin1String("edit3"))
            typeInto(f.grid, 3, 3, QStringLiteral("z"));
        else if (step.startsWith(QLatin1String("goto")))
            go(step.mid(4).toInt());
        else if (step == QLatin1String("post"))
            QVERIFY(f.grid->PostRow());
        else if (step == QLatin1String("save1"))
            QVERIFY(f.grid->SaveRow(1));
        else if (step == QLatin1String("delete"))
            f.grid->DeleteRecord();
        else if (step == QLatin1String("cancel"))
            f.grid->CancelEdit();
        else if (step == QLatin1String("state-edit"))
            f.nav->SetCurStateMode(smEdit);
        else if (step == QLatin1String("state-insert"))
            f.nav->SetCurStateMode(smInsert);
        else if (step == QLatin1String("new"))
            QVERIFY(f.grid->NewRecord());
        else if (step == QLatin1String("type4")) {
            // The number is typed because AutoSerial is off; both texts belong to the same unsaved
            // row.
            typeInto(f.grid, 2, 4, QStringLiteral("4"));
            typeInto(f.grid, 3, 4, QStringLiteral("d"));
        } else if (step == QLatin1String("stays4"))
            QCOMPARE(f.grid->CurrentDataRow(), 4);
        else
            QFAIL(qPrintable(step));
    }
    QCOMPARE(rows(QStringLiteral("SELECT SEQ, NAME FROM TQG_DET WHERE MSTCDE = 'M1' ORDER BY SEQ")), stored);
    // The comparison below stops at the shorter of grid and table, so the unsaved fourth row of
    // the cancel case is not compared.
    QCOMPARE(f.grid->Rows(), gridRows);
    // What the grid shows of the stored rows is what the table holds.
    for (int r = 0; r < std::min<int>(gridRows, stored.size()); ++r)
        QCOMPARE(f.grid->Buffer[1][r].toString() + QLatin1Char('|') + f.grid->Buffer[2][r].toString(),
                 stored[r]);
    // A question may appear only where an answer was prepared, and then exactly once.
    QCOMPARE(script.journal().size(), answers.isEmpty() ? 0 : 1);
}

QTEST_MAIN(TestQdGridDb)
#include "tst_qdgriddb.moc"
