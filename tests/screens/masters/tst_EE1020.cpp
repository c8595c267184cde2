// The item-code map against the private database through the middleware:
// the six-key save and delete, which key columns are editable when, the
// option headings, and the bulk registration with its duplicates (within the
// sheet and against stored rows), an empty row, a refused insert that is
// listed, and the duplicates workbook that loads back whole.
#include "core/framework/qdpopedit.h"
#include "fixturedb.h"
#include "itemfixture.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/sheet/reader.h"
#include "screens/masters/EE1020.h"
#include "screens/masters/LWEE16.h"

#include <QPushButton>

namespace {

QList<QStringList> templateHeadings()
{
    QStringList second{"행번", "쇼핑몰코드", "쇼핑몰명", "쇼핑몰상품코드", "구분", "상품명", "업체코드",
                       "업체명", "상품코드", "구분", "상품명"};
    for (int n = 1; n <= 9; ++n)
        second << QStringLiteral("기타옵션%1").arg(n);
    return {{"쇼핑몰", "", "", "", "", "", "판매자", "", "", "", "", "기타"}, second};
}

// A sheet row: mall, mall item code and kind, seller item code and kind, seller item name.
QStringList sheetRow(const QString &mall, const char *shpicd, const char *dancde, const char *cusicd,
                     const char *dancd2, const QString &itmlst = QStringLiteral("상품"))
{
    QStringList r{"", mall, "몰이름", shpicd, dancde, "몰상품", "아무개", "아무개명", cusicd, dancd2, itmlst};
    for (int n = 1; n <= 9; ++n)
        r << QStringLiteral("옵%1").arg(n);
    return r;
}

} // namespace

class TestEE1020 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ITEMS_REQUIRE_SERVICES();
        m_kdm = connectDataModule();
    }
    void init()
    {
        script = std::make_unique<DialogScript>();
        fx = std::make_unique<ItemFixture>(QStringLiteral("TVIY"));
        fx->company("C1", QStringLiteral("판매일"), "1");
        fx->company("M1", QStringLiteral("몰일"), "4");
        fx->company("M2", QStringLiteral("몰이"), "4");
        signIn(QStringLiteral("슈퍼"));
    }
    void cleanup()
    {
        fx.reset();
        script.reset();
    }
    void sixKeySaveAndDelete();
    void keyColumnsAndOptionHeadings();
    void bulkDuplicatesAndFailedRows();

private:
    void open(TfEE1020 &s)
    {
        QVERIFY(showActive(s));
        if (Session.CompanyCode.isEmpty())
            child<TqdPopEdit>(s, "PANCDE_SA")->setText(fx->code("C1"));
    }
    void type(TfEE1020 &s, int record, const char *column, const QString &value)
    {
        Grid::View *g = s.GridView();
        g->commitValue(record, g->ColIndexByName(QString::fromLatin1(column)), value);
    }
    bool editable(TfEE1020 &s, const char *column)
    {
        Grid::Model *m = s.GridView()->model();
        return m->isEditingAllowed(0, m->ColIndexByName(QString::fromLatin1(column)));
    }
    QStringList stored()
    {
        return fx->rows(QStringLiteral("SELECT SHPCDE, SHPICD, DANCDE, CUSICD, DANCD2, ITMLST, GIOPT1 FROM E102 "
                                       "WHERE CUSCDE = ? ORDER BY SHPCDE, SHPICD, DANCDE, CUSICD, DANCD2"),
                        {fx->code("C1")});
    }

    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<ItemFixture> fx;
    std::unique_ptr<DialogScript> script;
};

void TestEE1020::sixKeySaveAndDelete()
{
    TfEE1020 s;
    open(s);
    child<QPushButton>(s, "newa")->click();
    QCOMPARE(s.Cell(0, "CUSCDE"), fx->code("C1"));
    Grid::View *g = s.GridView();
    g->setFocusedCell(0, g->ColIndexByName(u"SHPCDE"));
    type(s, 0, "SHPCDE", fx->code("M1"));
    g->setFocusedCell(0, g->ColIndexByName(u"SHPICD"));   // the mall's name is looked up on leaving
    QCOMPARE(s.Cell(0, "SHPNME"), QStringLiteral("몰일"));
    type(s, 0, "SHPICD", QStringLiteral("P1"));
    type(s, 0, "DANCDE", QStringLiteral("K1"));
    type(s, 0, "CUSICD", QStringLiteral("S1"));
    child<QPushButton>(s, "savea")->click();
    QCOMPARE(messages(*script).last(), QStringLiteral("벤더사 품목구분 값은 필수 입력사항 입니다."));
    QVERIFY(stored().isEmpty());
    type(s, 0, "DANCD2", QStringLiteral("V1"));
    type(s, 0, "ITMLST", QStringLiteral("상품 \"A\""));
    type(s, 0, "GIOPT1", QStringLiteral("빨강,큰"));
    child<QPushButton>(s, "savea")->click();
    QCOMPARE(stored(), QStringList{"TVIYM1|P1|K1|S1|V1|상품 ″A″|빨강，큰"});

    // The listed row with its six keys is updated; a changed key value adds a row.
    child<QPushButton>(s, "finda")->click();
    QCOMPARE(s.Cell(0, "SHPNME"), QStringLiteral("몰일"));
    type(s, 0, "ITMLST", QStringLiteral("새이름"));
    child<QPushButton>(s, "savea")->click();
    QCOMPARE(stored(), QStringList{"TVIYM1|P1|K1|S1|V1|새이름|빨강，큰"});
    s.GridView()->model()->setText(0, s.GridView()->ColIndexByName(u"DANCD2"), QStringLiteral("V2"));
    type(s, 0, "ITMLST", QStringLiteral("둘째"));
    child<QPushButton>(s, "savea")->click();
    QCOMPARE(stored().size(), 2);

    // Delete takes the row with exactly the focused record's six keys.
    child<QPushButton>(s, "finda")->click();
    s.GridView()->setFocus();
    s.GridView()->setFocusedRecord(0);
    QCoreApplication::processEvents();
    script->answer("Yes\n");
    child<QPushButton>(s, "deletea")->click();
    QCOMPARE(stored(), QStringList{"TVIYM1|P1|K1|S1|V1|새이름|빨강，큰"});
}

void TestEE1020::keyColumnsAndOptionHeadings()
{
    TestDb::exec(fx->db, QStringLiteral("INSERT INTO B005 (CUSCDE, OPTCDE, OPTNME) VALUES (?, 'GIOPT2', '색상'), "
                               "(?, 'GIOPT3', '   ')"),
                {fx->code("C1"), fx->code("C1")});
    TestDb::exec(fx->db, QStringLiteral("INSERT INTO E102 (SHPCDE, SHPICD, DANCDE, CUSCDE, CUSICD, DANCD2) "
                               "VALUES (?, 'P', 'K', ?, 'S', 'V')"),
                {fx->code("M1"), fx->code("C1")});
    // A partner user: his company fixed, his option titles over the columns.
    signIn(QStringLiteral("판매처"), fx->code("C1"), QStringLiteral("판매일"));
    TfEE1020 s;
    open(s);
    Grid::Model *m = s.GridView()->model();
    QCOMPARE(m->column(m->ColIndexByName(u"GIOPT2")).caption, QStringLiteral("색상"));
    QCOMPARE(m->column(m->ColIndexByName(u"GIOPT3")).caption, QStringLiteral("기타옵션3"));
    QVERIFY(!child<TqdPopEdit>(s, "PANCDE_SA")->isEnabled());

    // Before the first Find only the two kinds; after New all five keys; after Find none.
    s.GridView()->appendNewRecord();
    QVERIFY(editable(s, "DANCDE") && editable(s, "DANCD2"));
    QVERIFY(!editable(s, "SHPCDE") && !editable(s, "SHPICD") && !editable(s, "CUSICD"));
    QVERIFY(!editable(s, "CUSCDE"));
    s.GridView()->cancelEdit();
    child<QPushButton>(s, "newa")->click();
    for (const char *k : {"SHPCDE", "SHPICD", "CUSICD", "DANCDE", "DANCD2"})
        QVERIFY2(editable(s, k), k);
    QVERIFY(editable(s, "ITMLST"));
    child<QPushButton>(s, "cancela")->click();
    child<QPushButton>(s, "finda")->click();
    QCOMPARE(m->recordCount(), 1);
    for (const char *k : {"SHPCDE", "SHPICD", "CUSICD", "DANCDE", "DANCD2"})
        QVERIFY2(!editable(s, k), k);
    QVERIFY(editable(s, "SHPITM"));
}

void TestEE1020::bulkDuplicatesAndFailedRows()
{
    // Stored: mall item P9/K under another mall, and seller item S8/V at mall M1.
    TestDb::exec(fx->db, QStringLiteral("INSERT INTO E102 (SHPCDE, SHPICD, DANCDE, CUSCDE, CUSICD, DANCD2) VALUES "
                               "(?, 'P9', 'K', ?, 'SX', 'VX'), (?, 'PX', 'KX', ?, 'S8', 'V')"),
                {fx->code("M2"), fx->code("C1"), fx->code("M1"), fx->code("C1")});
    const QString m1 = fx->code("M1"), m2 = fx->code("M2");
    QList<QStringList> rows = templateHeadings();
    rows << sheetRow(m1, "P1", "K", "S1", "V", QStringLiteral("A'B"))   // 3 stored
         << sheetRow(m2, "P1", "K", "S2", "V")       // 4 same mall item and kind, other mall: duplicate
         << sheetRow(m1, "P2", "K", "S1", "V")       // 5 same seller item, kind, mall: duplicate
         << sheetRow(m1, "P9", "K", "S3", "V")       // 6 stored under another mall: duplicate
         << sheetRow(m1, "P4", "K", "S8", "V")       // 7 stored seller item at this mall: duplicate
         << sheetRow(m1, QByteArray(70, 'L').constData(), "K", "S5", "V")   // 8 too long: refused
         << QStringList{} << QStringList{}           // 9 stored with empty keys, 10 duplicate
         << sheetRow(m1, "P6", "K", "S6", "V");      // 11 stored
    const QString path = fx->workbook("codes.xlsx", rows);
    const QString dupPath = fx->dir.filePath("dups");
    TfLWEE16 dialog;
    dialog.CustomerCode = fx->code("C1");
    script->answer(path.toUtf8() + "\nYes\nYes\n" + dupPath.toUtf8() + "\n");
    dialog.Button1Click();

    QCOMPARE(stored().size(), 2 + 3);
    QCOMPARE(fx->one(QStringLiteral("SELECT ITMLST FROM E102 WHERE CUSCDE = ? AND SHPICD = 'P1'"), {fx->code("C1")}),
             QStringLiteral("A′B"));
    QCOMPARE(dialog.FailedRows(), QList<int>{8});
    const QStringList said = messages(*script);
    QVERIFY2(said.contains(QStringLiteral("등록하지 못한 자료가 1건 있습니다. (엑셀 행: 8)")), qPrintable(said.join("/")));
    QVERIFY(!said.contains(QStringLiteral(" 등록이 완료 되었습니다..")));
    QVERIFY(said.contains(QStringLiteral(" 완료 되었습니다.  ")));
    QCOMPARE(dialog.ModalResult(), int(mrOk));

    // The duplicates workbook: within the sheet first (sheet order), then those of the stored rows.
    auto book = Sheet::readWorkbook(dupPath + ".XLSX");
    QVERIFY(book);
    const Sheet::Worksheet &sheet = *book->activeSheet();
    QCOMPARE(sheet.name(), QStringLiteral("Sheet1H_V4"));
    auto cell = [&](int r, int c) { return Sheet::cellText(*book, sheet, r, c, Sheet::TextRule::Value); };
    QCOMPARE(cell(1, 9), QStringLiteral("판매자상품코드"));
    QCOMPARE(cell(1, 20), QStringLiteral("기타옵션9"));
    QStringList listed;
    for (int r = 2; r <= sheet.lastRow(); ++r)
        listed << cell(r, 1) + ":" + cell(r, 4) + cell(r, 9);
    QCOMPARE(listed, (QStringList{"1:P1S2", "2:P2S1", "3:", "4:P9S3", "5:P4S8"}));
    QCOMPARE(cell(2, 3), QStringLiteral("몰이름"));
    QCOMPARE(cell(2, 7), QStringLiteral("아무개"));

    // Loaded unchanged, the duplicates workbook is read from its row 2 on: every row of it is
    // still a duplicate of a stored row.
    TfLWEE16 again;
    again.CustomerCode = fx->code("C1");
    script->answer(dupPath.toUtf8() + ".XLSX\nYes\nNo\n");
    again.Button1Click();
    QCOMPARE(again.Duplicates().size(), 5);
    QCOMPARE(again.Duplicates().first().SheetRow, 2);
}

QTEST_MAIN(TestEE1020)
#include "tst_EE1020.moc"
