// The statements a data area builds from its edits: the rendered shape of
// every kind, the values bound apart from the text, the declared order of
// the edits whatever their stacking, the previous key in DELETE, and the
// lookup joins of the SELECT kind.
#include "areafixture.h"

#include <QtTest>

// No database is needed: BuildSql returns the statement with its values written in, BuildStatement
// the text with placeholders and the values beside it. Comparisons are exact, so blanks and upper
// or lower case in the expected texts count.
class TestAreaStatements : public QObject {
    Q_OBJECT
private slots:
    void shapesOfEveryKind_data();
    void shapesOfEveryKind();
    void valuesAreBoundNotSpliced();
    void declaredOrderSurvivesRaise();
    void areaWithoutKeyEndsInBareWhere();
    void lookupJoinsInSelect();
    void numberTextsAreShortest();
};

namespace {

// Key BASCDE, name KORNME (a quote in it), amount, date, a read-only column,
// one left out of SELECT, one outside the statements.
struct Row {
    // form stands first because the edits are created on its panel. The order of the edits below
    // is the column order that the tests expect.
    AreaForm form{QStringLiteral("T101")};
    TqdEdit *key = addText(form.panel, "BASCDE", "코드", 0);
    TqdEdit *name = addText(form.panel, "KORNME", "성명");
    TqdNumEdit *amount = addNumber(form.panel, "AMOUNT", "금액");
    TqdCalEdit *date = addDate(form.panel, "REGDAT", "등록일");
    TqdEdit *readOnly = addText(form.panel, "USERID", "등록자", 4, 1);
    TqdEdit *noSelect = addText(form.panel, "MEMO", "메모", 3);
    TqdEdit *outside = addText(form.panel, "TEMP", "임시", 4, 2);
    Row()
    {
        form.init();
        // LoadValue sets the text and the previous value; setText at the end changes the text
        // alone. The key thus holds 0002 with 0001 as its previous value, which shows which of the
        // two a statement uses.
        key->LoadValue(QStringLiteral("0001"));
        name->setText(QStringLiteral("KIM"));
        amount->SetValue(1234.5);
        date->SetText(QStringLiteral("20240131"));
        readOnly->setText(QStringLiteral("admin"));
        noSelect->setText(QStringLiteral("m"));
        key->setText(QStringLiteral("0002"));   // typed over: DELETE keeps 0001
    }
};

} // namespace

void TestAreaStatements::shapesOfEveryKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rendered");
    QTest::newRow("insert") << 0
                            << "INSERT INTO T101 (BASCDE,KORNME,AMOUNT,REGDAT,MEMO) "
                               "VALUES('0002','KIM',1234.5,'20240131','m')";
    // UPDATE looks for the new key 0002, not the stored 0001, so it cannot move a row by itself. A
    // changed key has to be saved as a delete of the old row and an insert of the new one.
    QTest::newRow("update") << 1
                            << "UPDATE T101 SET BASCDE='0002',KORNME='KIM',AMOUNT=1234.5,REGDAT='20240131',"
                               "MEMO='m' WHERE BASCDE='0002'";
    QTest::newRow("delete") << 2 << "DELETE FROM T101  WHERE BASCDE='0001'";
    // USERID appears here although INSERT and UPDATE skip it, and MEMO is the reverse case. TEMP
    // is in none of the statements.
    QTest::newRow("select") << 3
                            << "SELECT T101.BASCDE,T101.KORNME,T101.AMOUNT,T101.REGDAT,T101.USERID From T101 "
                               "WHERE T101.BASCDE='0002'";
    QTest::newRow("key test") << 4 << "Select * From T101 Where BASCDE ='0002'";
    // A kind outside the known ones gives an empty text.
    QTest::newRow("other") << 7 << "";
}

void TestAreaStatements::shapesOfEveryKind()
{
    QFETCH(int, kind);
    QFETCH(QString, rendered);
    Row row;
    QCOMPARE(row.form.panel->BuildSql(kind), rendered);
}

void TestAreaStatements::valuesAreBoundNotSpliced()
{
    Row row;
    row.name->setText(QStringLiteral("O'Neil \"홍\" \\"));
    const TqdStatement st = row.form.panel->BuildStatement(0);
    QVERIFY(!st.Sql.contains(QStringLiteral("O'Neil")));
    // Placeholders are numbered from 1 in column order while Values counts from 0: KORNME is :P2
    // and Values[1], AMOUNT is :P3 and Values[2].
    QCOMPARE(st.Sql, QStringLiteral("INSERT INTO T101 (BASCDE,KORNME,AMOUNT,REGDAT,MEMO) VALUES(:P1,:P2,:P3,:P4,:P5)"));
    QCOMPARE(st.Values.at(1).toString(), QStringLiteral("O'Neil \"홍\" \\"));
    QCOMPARE(st.Values.at(2).toDouble(), 1234.5);
    // The rendered form does hold the value, with both quotes and the backslash escaped by a
    // backslash.
    QVERIFY(st.Rendered().contains(QStringLiteral("'O\\'Neil \\\"홍\\\" \\\\'")));
    // A number first in the list is preceded by a blank.
    AreaForm form(QStringLiteral("T9"));
    addNumber(form.panel, "QTY", "수량");
    form.init();
    // An untouched number edit is written as 0, never as an empty text or NULL.
    QCOMPARE(form.panel->BuildSql(0), QStringLiteral("INSERT INTO T9 (QTY) VALUES( 0)"));
}

void TestAreaStatements::declaredOrderSurvivesRaise()
{
    Row row;
    // raise() moves the key to the end of the panel's child list and lower() moves the amount to
    // its front. An area that simply walked its children would now list AMOUNT first and BASCDE
    // last.
    row.key->raise();            // reorders the widget's children
    row.amount->lower();
    QCOMPARE(row.form.panel->GetKeyFields(), QStringList{"BASCDE"});
    QVERIFY(row.form.panel->BuildSql(0).startsWith(QStringLiteral("INSERT INTO T101 (BASCDE,KORNME,AMOUNT,REGDAT")));
    QCOMPARE(row.form.panel->FindEditByField(QStringLiteral("AMOUNT")), static_cast<TqdBoundEdit *>(row.amount));
    // Field names are matched with regard to case.
    QCOMPARE(row.form.panel->FindEditByField(QStringLiteral("amount")), nullptr);
    // A nested edit belongs to its own container, not to the area.
    auto *inner = new QWidget(row.form.panel);
    addText(inner, "NESTED", "내부");
    QCOMPARE(row.form.panel->FindEditByField(QStringLiteral("NESTED")), nullptr);
}

void TestAreaStatements::areaWithoutKeyEndsInBareWhere()
{
    AreaForm form(QStringLiteral("T9"));
    addText(form.panel, "A", "가");
    form.init();
    // Without a key edit nothing follows WHERE. Such a text is not valid SQL, so the server
    // rejects it instead of changing or deleting every row of T9.
    QCOMPARE(form.panel->BuildSql(1), QStringLiteral("UPDATE T9 SET A='' WHERE "));
    QCOMPARE(form.panel->BuildSql(2), QStringLiteral("DELETE FROM T9  WHERE "));
    QCOMPARE(form.panel->BuildSql(4), QStringLiteral("Select * From T9 Where"));
}

// Covers the two forms of a lookup. With a CodeKind the table is a shared code table, filtered by
// that kind and joined on CDEKEY; without one it is joined on a column with the edit's own field
// name.
void TestAreaStatements::lookupJoinsInSelect()
{
    AreaForm form(QStringLiteral("E101"));
    addText(form.panel, "ITMCDE", "품목", 0)->LoadValue(QStringLiteral("A1"));
    auto *unit = new TqdPopEdit(form.panel);
    // Save kind 2 keeps UNTNME from being read as a column of E101. Its field name serves as the
    // alias for the name fetched from J104.
    auto *unitName = addText(form.panel, "UNTNME", "단위명", 4, 2);
    TqdPopEditAttr pa;
    pa.FieldName = QStringLiteral("UNTCDE");
    pa.Caption = QStringLiteral("단위");
    pa.Length = 3;
    pa.PopupType = 0;
    pa.TableCode = QStringLiteral("J104");
    pa.CodeField = QStringLiteral("JOBCDE");
    pa.CodeKind = QStringLiteral("C-001");
    pa.NameEdit = unitName;
    pa.SaveKind = 1;
    QVERIFY(unit->Init(&pa));
    auto *maker = new TqdPopEdit(form.panel);
    // The same record is used again, so it is reset first; otherwise the C-001 kind and the name
    // edit of the unit would carry over to the maker.
    pa.SetDefaults();
    pa.FieldName = QStringLiteral("MAKCDE");
    pa.Length = 5;
    pa.PopupType = 0;
    // Here CodeField is the name column to show, B005.MAKNME. For the unit it was the column that
    // holds the code kind, J104.JOBCDE.
    pa.TableCode = QStringLiteral("B005");
    pa.CodeField = QStringLiteral("MAKNME");
    pa.KeyKind = 3;   // still listed: lookup edits always are
    QVERIFY(maker->Init(&pa));
    form.init();
    QVERIFY(unit->isEnabled());
    QCOMPARE(form.panel->BuildSql(3),
             QStringLiteral("SELECT E101.ITMCDE,E101.UNTCDE,J104.CDENME AS UNTNME,E101.MAKCDE,B005.MAKNME "
                            "From E101,J104,B005 WHERE E101.ITMCDE='A1' and J104.JOBCDE='C-001' and "
                            "E101.UNTCDE=J104.CDEKEY  and E101.MAKCDE=B005.MAKCDE"));
}

// The texts must be plain decimals without an exponent, rounding noise or negative zero. In a
// double 0.1 + 0.2 is 0.30000000000000004, and 0.00001 would be 1e-05 in the common short form.
void TestAreaStatements::numberTextsAreShortest()
{
    QCOMPARE(SqlNumberText(1234.5), QStringLiteral("1234.5"));
    QCOMPARE(SqlNumberText(999999999999.0), QStringLiteral("999999999999"));
    QCOMPARE(SqlNumberText(0.1 + 0.2), QStringLiteral("0.3"));
    QCOMPARE(SqlNumberText(0.00001), QStringLiteral("0.00001"));
    QCOMPARE(SqlNumberText(-0.0), QStringLiteral("0"));
}

QTEST_MAIN(TestAreaStatements)
#include "tst_areastatements.moc"
