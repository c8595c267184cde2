// Data areas against the private database through the middleware: insert,
// update by key, a key change (new key tested first, delete and insert as one
// unit), a master with its detail area and the cascading delete, the
// duplicate key and required-field messages, and a value with quotes and
// Hangul saved unchanged. The tables are temporary tables of the test's own
// connection.
#include "../framework/dialogscript.h"
#include "fixturedb.h"
#include "areafixture.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "testenv.h"
#include "testsignin.h"

#include <QtTest>

// Qt Test runs initTestCase once and init before each test and each data row. The tests share the
// one connection in m_db, because the temporary tables exist on that connection alone; a second
// TRequest would not see them.
class TestAreasDb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void insertThenUpdateByKey();
    void duplicateKeyIsRefused();
    void requiredFieldIsReported();
    void keyChangeMovesTheRow();
    void keyChangeToAnExistingKeyKeepsBothRows();
    void keyChangeWithAFailingInsertKeepsTheOldRow_data();
    void keyChangeWithAFailingInsertKeepsTheOldRow();
    void detailDeleteCascadesOnlyAfterALoad();

private:
    QString one(const QString &sql, const QVariantList &params = {});
    int count(const QString &table);

    Net::TRequest m_db;
};

namespace {

// The master record area of TVA_M.
struct Master {
    // The order of the members matters: form comes first because the edits are created on its
    // panel, and the edits follow in the order in which the area lists its columns.
    AreaForm form{QStringLiteral("TVA_M")};
    TqdEdit *code = addText(form.panel, "MCODE", "코드", 0);
    TqdEdit *name = addText(form.panel, "MNAME", "이름");
    TqdNumEdit *amount = addNumber(form.panel, "AMOUNT", "금액");
    TqdCalEdit *date = addDate(form.panel, "REGDAT", "등록일");
    explicit Master(Net::TRequest *db)
    {
        // The panel is handed no connection of its own. The navigator named in attr is the link
        // from the area to db, so it gets the data source before the area is initialised.
        form.nav->SetDataSource(db);
        form.init();
    }
    // Sets the current values as typed input would, without touching the previous ones. That is
    // why a new code given after a save counts as a key change.
    void fill(const QString &c, const QString &n, double a = 10, const QString &d = QStringLiteral("20240131"))
    {
        code->setText(c);
        name->setText(n);
        amount->SetValue(a);
        date->SetText(d);
    }
};

} // namespace

QString TestAreasDb::one(const QString &sql, const QVariantList &params)
{
    const Net::DataSet ds = m_db.Open(sql, params);
    return ds.rowCount() ? ds.text(0, 0) : QStringLiteral("<none>");
}

// A table name cannot be a bound parameter, so it is joined to the text; pass literal names of the
// test tables.
int TestAreasDb::count(const QString &table) { return one(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }

void TestAreasDb::initTestCase()
{
    TALVORIN_QREQUIRE_SERVICES();
    m_db.setHost(QString::fromStdString(TestEnv::netHost()));
    m_db.setPort(TestEnv::netPort());
    m_db.setPassword(QString::fromStdString(TestEnv::netPassword()));
    m_db.setPingInterval(0);
    m_db.Connect();
    TestEnv::signIn(m_db);
    // Other tests lean on these column rules: the primary key on MCODE makes a second 0001 a
    // duplicate, and the 20 characters of MNAME make an overlong name fail.
    TestDb::exec(m_db, QStringLiteral("CREATE TEMPORARY TABLE TVA_M (MCODE CHAR(4) NOT NULL PRIMARY KEY,"
                             " MNAME VARCHAR(20) NOT NULL DEFAULT '', AMOUNT DECIMAL(15,2) NOT NULL DEFAULT 0,"
                             " REGDAT CHAR(8) NOT NULL DEFAULT '')"));
    TestDb::exec(m_db, QStringLiteral("CREATE TEMPORARY TABLE TVA_D (MCODE CHAR(4) NOT NULL, DSEQ CHAR(3) NOT NULL,"
                             " DNOTE VARCHAR(40) NOT NULL DEFAULT '', PRIMARY KEY (MCODE, DSEQ))"));
}

void TestAreasDb::init()
{
    // Tests reuse the key 0001 and count rows from zero, so both tables must be empty before each
    // of them.
    TestDb::exec(m_db, QStringLiteral("DELETE FROM TVA_M"));
    TestDb::exec(m_db, QStringLiteral("DELETE FROM TVA_D"));
}

void TestAreasDb::insertThenUpdateByKey()
{
    DialogScript script;
    Master m(&m_db);
    // Both kinds of quote, a backslash and Hangul in one value: any slip in quoting or in the
    // character set changes the text read back or breaks the statement.
    const QString tricky = QStringLiteral("O'Neil \"홍길동\" \\ 끝");
    m.fill(QStringLiteral("0001"), tricky, 1234.5);
    m.form.panel->SetStateMode(smInsert);
    QVERIFY(m.form.panel->CheckInput());
    // The argument picks the kind of save: 0 inserts and 1 updates, the same numbers that BuildSql
    // takes for these statements.
    QVERIFY(m.form.panel->SaveRecord(0));
    QCOMPARE(m.form.panel->RecordCount(), 1);
    QCOMPARE(one(QStringLiteral("SELECT MNAME FROM TVA_M WHERE MCODE='0001'")), tricky);
    // The column is DECIMAL(15,2), so 1234.5 comes back as 1234.50. No WHERE is needed, as the
    // table holds one row.
    QCOMPARE(one(QStringLiteral("SELECT CONCAT(AMOUNT,'/',REGDAT) FROM TVA_M")), QStringLiteral("1234.50/20240131"));
    QCOMPARE(m.code->PriviousValue(), QStringLiteral("0001"));   // saved values become the previous ones

    // The key text stays 0001 and equals its previous value, so this save is a plain UPDATE and
    // the row count below must remain 1.
    m.name->setText(QStringLiteral("김철수"));
    m.amount->SetValue(7);
    QVERIFY(m.form.panel->SaveRecord(1));
    QCOMPARE(one(QStringLiteral("SELECT CONCAT(MNAME,'/',AMOUNT) FROM TVA_M WHERE MCODE='0001'")),
             QStringLiteral("김철수/7.00"));
    QCOMPARE(count("TVA_M"), 1);

    // Loading it back through the area's own SELECT.
    Master loaded(&m_db);
    // Find() takes its condition from the key's current text, so typing the code is enough to pick
    // the row.
    loaded.code->setText(QStringLiteral("0001"));
    QCOMPARE(loaded.form.panel->Find(), 1);
    QCOMPARE(loaded.name->text(), QStringLiteral("김철수"));
    // The previous value is checked as well as the text: a loaded record must set both, or the
    // next save could not tell a changed value from a loaded one.
    QCOMPARE(loaded.amount->PriviousValue(), 7.0);
    QCOMPARE(loaded.date->Text(), QStringLiteral("20240131"));
    QVERIFY(script.journal().isEmpty());
}

// A duplicate can be met in two places: by the save itself, and earlier by CheckInput when a key
// edit carries the tag for it. Both are tried against the same stored row 0001.
void TestAreasDb::duplicateKeyIsRefused()
{
    DialogScript script;
    Master m(&m_db);
    m.fill(QStringLiteral("0001"), QStringLiteral("first"));
    QVERIFY(m.form.panel->SaveRecord(0));
    // Only the name changes; the code is still 0001, so a second insert meets the row just saved.
    m.name->setText(QStringLiteral("second"));
    QVERIFY(!m.form.panel->SaveRecord(0));
    QCOMPARE(one(QStringLiteral("SELECT MNAME FROM TVA_M")), QStringLiteral("first"));
    auto journal = script.journal();
    QCOMPARE(journal.size(), 1);
    QCOMPARE(journal[0].value("text").toString(), QStringLiteral("이미 입력된 데이타가 존재합니다..."));
    QCOMPARE(journal[0].value("title").toString(), QStringLiteral("중복체크"));

    // The input check reports it on the key edit tagged 9999, and not while editing.
    m.form.panel->SetStateMode(smInsert);
    QVERIFY(m.form.panel->CheckInput());   // no tagged key edit: left to the save
    m.code->SetTag(9999);
    QVERIFY(!m.form.panel->CheckInput());
    journal = script.journal();
    QCOMPARE(journal.last().value("text").toString(), QStringLiteral("코드 의 키가 중복되었습니다.\n재입력 하십시요"));
    QCOMPARE(journal.last().value("title").toString(), QStringLiteral("키중복에러"));
    // While editing, the row found under 0001 is the record on the screen, so the same values that
    // failed in insert mode must pass here.
    m.form.panel->SetStateMode(smEdit);
    QVERIFY(m.form.panel->CheckInput());
}

void TestAreasDb::requiredFieldIsReported()
{
    DialogScript script;
    Master m(&m_db);
    TqdEditAttr a;
    a.FieldName = QStringLiteral("MNAME");
    a.Caption = QStringLiteral("이름");
    a.Required = true;
    // Master has already initialised this edit as not required. A second Init replaces that record
    // with one that has Required set.
    m.name->Init(&a);
    // Three blanks, not an empty text: a required text made up of blanks counts as missing.
    m.fill(QStringLiteral("0009"), QStringLiteral("   "));
    m.form.panel->SetStateMode(smInsert);
    QVERIFY(!m.form.panel->CheckInput());
    QCOMPARE(script.journal().value(0).value("text").toString(),
             QStringLiteral("이름 은(는) 필수 입력항목입니다.\n재입력 하십시요"));
    QCOMPARE(script.journal().value(0).value("title").toString(), QStringLiteral("필수입력에러"));
    // CheckInput only judges the input; a refused check must leave the table empty.
    QCOMPARE(count("TVA_M"), 0);
}

void TestAreasDb::keyChangeMovesTheRow()
{
    Master m(&m_db);
    m.fill(QStringLiteral("0001"), QStringLiteral("moved"));
    QVERIFY(m.form.panel->SaveRecord(0));
    m.code->setText(QStringLiteral("0003"));
    // KeyChanged compares the key's text with its previous value, here 0003 against the 0001 left
    // by the save.
    QVERIFY(m.form.panel->KeyChanged());
    QVERIFY(m.form.panel->SaveRecord(1));
    // GROUP_CONCAT joins the rows of the whole table, so an old row 0001 left behind would show up
    // in the result too.
    QCOMPARE(one(QStringLiteral("SELECT GROUP_CONCAT(MCODE,MNAME) FROM TVA_M")), QStringLiteral("0003moved"));
    // After the move the previous key is 0003, so the area no longer sees a change, and the
    // transaction around delete and insert must be closed.
    QVERIFY(!m.form.panel->KeyChanged());
    QVERIFY(!m_db.InTransaction());
}

void TestAreasDb::keyChangeToAnExistingKeyKeepsBothRows()
{
    DialogScript script;
    Master m(&m_db);
    m.fill(QStringLiteral("0002"), QStringLiteral("other"));
    QVERIFY(m.form.panel->SaveRecord(0));
    // Clears the previous key 0002 along with the text, so the next record starts as a new one.
    m.form.panel->ClearValues();
    m.fill(QStringLiteral("0001"), QStringLiteral("mine"));
    QVERIFY(m.form.panel->SaveRecord(0));
    m.code->setText(QStringLiteral("0002"));
    // The change from 0001 to 0002 must be refused with the old row still there: deleting 0001
    // before finding 0002 taken would lose "mine".
    QVERIFY(!m.form.panel->SaveRecord(1));
    QCOMPARE(one(QStringLiteral("SELECT GROUP_CONCAT(MCODE,MNAME ORDER BY MCODE) FROM TVA_M")),
             QStringLiteral("0001mine,0002other"));
    QCOMPARE(script.journal().value(0).value("title").toString(), QStringLiteral("중복체크"));
}

void TestAreasDb::keyChangeWithAFailingInsertKeepsTheOldRow_data()
{
    QTest::addColumn<bool>("inScreenTransaction");
    // Alone, the area has to open and end a transaction itself; in the other row it works inside
    // one that the caller opened and still owns.
    QTest::newRow("alone") << false;
    QTest::newRow("inside the screen's transaction") << true;
}

void TestAreasDb::keyChangeWithAFailingInsertKeepsTheOldRow()
{
    QFETCH(bool, inScreenTransaction);
    Master m(&m_db);
    m.fill(QStringLiteral("0001"), QStringLiteral("kept"));
    QVERIFY(m.form.panel->SaveRecord(0));
    if (inScreenTransaction)
        QVERIFY(m_db.StartTransaction());
    m.code->setText(QStringLiteral("0004"));
    // The text has 27 characters and MNAME takes 20, while the new key 0004 is free. The failure
    // therefore comes at the insert, not at the key test.
    m.name->setText(QStringLiteral("far too long for the column"));   // the insert is refused
    QVERIFY(!m.form.panel->SaveRecord(1));
    // The state must be as before the save: closed when the area worked alone, still open when the
    // caller had started it. In the second case the caller's Commit must not make the delete of
    // 0001 permanent, so the row is read after it.
    QCOMPARE(m_db.InTransaction(), inScreenTransaction);
    if (inScreenTransaction)
        QVERIFY(m_db.Commit());
    QCOMPARE(one(QStringLiteral("SELECT GROUP_CONCAT(MCODE,MNAME) FROM TVA_M")), QStringLiteral("0001kept"));
}

// The detail area shares MCODE with the master and adds DSEQ. One master row and two detail rows
// are saved, then one detail row is deleted through an area that never ran Find and the other
// through one that did.
void TestAreasDb::detailDeleteCascadesOnlyAfterALoad()
{
    Master m(&m_db);
    auto *detailArea = new TqdPanel(&m.form.window);
    auto *mcode = addText(detailArea, "MCODE", "코드", 1);
    auto *seq = addText(detailArea, "DSEQ", "순번", 0);
    addText(detailArea, "DNOTE", "내용");
    TqdAreaAttr da;
    da.AreaMode = amDR;
    da.Navigator = m.form.nav;
    da.TableName = QStringLiteral("TVA_D");
    // Init uses this link in both directions: the master then reports the detail as its child
    // area, and the detail lists MCODE, its edit of key kind 1, as the parent's key.
    da.ParentArea = m.form.panel;
    QVERIFY(detailArea->Init(&da));
    QCOMPARE(m.form.panel->GetChildArea(), static_cast<TqdAreaCore *>(detailArea));
    QCOMPARE(detailArea->ParentKeyFields(), QStringList{"MCODE"});

    m.fill(QStringLiteral("0001"), QStringLiteral("master"));
    QVERIFY(m.form.panel->SaveRecord(0));
    for (const char *s : {"001", "002"}) {
        mcode->setText(QStringLiteral("0001"));
        seq->setText(QString::fromLatin1(s));
        QVERIFY(detailArea->SaveRecord(0));
    }
    // Never loaded: deleting a row does not take the master with it.
    auto *fresh = new TqdPanel(&m.form.window);
    // LoadValue sets the previous values that DELETE takes its condition from, so the area can
    // delete row 002 without a Find. It has the same ParentArea as the other detail area, which
    // leaves the missing load as the difference.
    addText(fresh, "MCODE", "코드", 1)->LoadValue(QStringLiteral("0001"));
    addText(fresh, "DSEQ", "순번", 0)->LoadValue(QStringLiteral("002"));
    QVERIFY(fresh->Init(&da));
    fresh->DeleteRecord();
    QCOMPARE(count("TVA_D"), 1);
    QCOMPARE(count("TVA_M"), 1);

    // The focus check at the end needs an active window.
    m.form.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&m.form.window));
    TqdStatement rows;
    // Bind keeps the value in the statement and returns the text that stands for it in the SQL.
    rows.Sql = QStringLiteral("SELECT MCODE,DSEQ,DNOTE FROM TVA_D WHERE MCODE=") + rows.Bind(QStringLiteral("0001"));
    QCOMPARE(detailArea->Find(rows), 1);
    QCOMPARE(seq->PriviousValue(), QStringLiteral("001"));
    // The loaded area deletes its last row, 001. With it go the master row, the master's edit
    // texts and the edit state, and the focus returns to the master's key.
    detailArea->DeleteRecord();
    QCOMPARE(count("TVA_D"), 0);
    QCOMPARE(count("TVA_M"), 0);
    QCOMPARE(m.code->text(), QString());
    QTRY_COMPARE(m.form.window.focusWidget(), static_cast<QWidget *>(m.code));
    QCOMPARE(m.form.nav->GetCurStateMode(), smBrowse);
}

QTEST_MAIN(TestAreasDb)
#include "tst_areasdb.moc"
