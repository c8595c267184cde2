// The item master against the private database through the middleware: the
// save with its look-alike characters and its customer, delete within the
// customer, a partner user fixed to his company, the spreadsheet save (and
// its failure), and the bulk registration's row rules with a workbook of our
// writer and one written by LibreOffice.
#include "core/framework/qdpopedit.h"
#include "fixturedb.h"
#include "itemfixture.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/sheet/reader.h"
#include "screens/masters/EE1010.h"
#include "screens/masters/LWEE10.h"

#include <QPushButton>

namespace {

QList<QStringList> templateHeadings()
{
    return {{"거래처(정보를 주는 쪽)", "", "", "당사(정보를 받는 쪽)", "", "", "", "운임"},
            {"행번", "품목코드", "품목명", "업체코드", "업체명", "코드명", "품목명", "제품비", "선불비", "착불비"}};
}

} // namespace

class TestEE1010 : public QObject {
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
        fx = std::make_unique<ItemFixture>(QStringLiteral("TVIX"));
        fx->company("C1", QStringLiteral("고객일"), "1");
        fx->company("C2", QStringLiteral("고객이"), "1");
        fx->company("X1", QStringLiteral("택배일"), "2");
        signIn(QStringLiteral("슈퍼"));
    }
    void cleanup()
    {
        fx.reset();
        script.reset();
    }
    void saveReplacesLookAlikesAndStaysWithinTheCustomer();
    void partnerUserIsFixedAndDeletesOnlyHisRows();
    void aRowIsSavedAndDeletedUnderItsOwnCustomer();
    void spreadsheetSaveIsTheTemplateAndSaysWhenItFails();
    void bulkRowRules();
    void bulkZeroNeverOverwrites();
    void bulkIsWholeOrNothing_data();
    void bulkIsWholeOrNothing();
    void bulkLibreOfficeWorkbookAfterYes();

private:
    void open(TfEE1010 &s, const QString &customer)
    {
        QVERIFY(showActive(s));
        if (Session.CompanyCode.isEmpty())
            child<TqdPopEdit>(s, "PANCDE_SA")->setText(customer);
    }
    void type(TfEE1010 &s, int record, const char *column, const QVariant &value)
    {
        Grid::View *g = s.GridView();
        g->commitValue(record, g->ColIndexByName(QString::fromLatin1(column)), value);
    }
    void addStored(const char *woncus, const char *cuscde, const QString &itmlst, const QString &itmbul,
                   double prd = 500, double sun = 600, double chk = 700)
    {
        TestDb::exec(fx->db, QStringLiteral("INSERT INTO E101 (WONCUS, ITMCDE, ITMLST, CUSCDE, ITBCDE, ITMBUL, PRDAMT, SUNAMT, "
                                   "CHKAMT) VALUES (?, 'OLD', ?, ?, 'OB', ?, ?, ?, ?)"),
                    {fx->code(woncus), itmlst, fx->code(cuscde), itmbul, prd, sun, chk});
    }
    QStringList stored(const char *woncus)
    {
        return fx->rows(QStringLiteral("SELECT ITMCDE, ITMLST, CUSCDE, ITBCDE, ITMBUL, PRDAMT + 0, SUNAMT + 0, "
                                       "CHKAMT + 0 FROM E101 WHERE WONCUS = ? ORDER BY ITMLST"),
                        {fx->code(woncus)});
    }
    // Runs the dialog's "불러오기" on a workbook with the scripted answers.
    int runBulk(const QString &path, const QByteArray &question, const char *customer = "C1")
    {
        TfLWEE10 dialog;
        dialog.CustomerCode = fx->code(customer);
        script->answer(path.toUtf8() + "\n" + question + "\n");
        dialog.Button1Click();
        return dialog.ModalResult();
    }

    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<ItemFixture> fx;
    std::unique_ptr<DialogScript> script;
};

void TestEE1010::saveReplacesLookAlikesAndStaysWithinTheCustomer()
{
    // Another customer's row with the same receiving company and names.
    addStored("C2", "X1", QStringLiteral("A′B，C"), QStringLiteral("별″칭"));
    TfEE1010 s;
    open(s, fx->code("C1"));
    child<QPushButton>(s, "newa")->click();
    type(s, 0, "ITMLST", QStringLiteral("A'B,C"));
    type(s, 0, "ITMBUL", QStringLiteral("별\"칭"));
    type(s, 0, "CUSCDE", fx->code("X1"));
    type(s, 0, "ITMCDE", QStringLiteral("I-1"));
    type(s, 0, "PRDAMT", 1234.5);
    child<QPushButton>(s, "savea")->click();
    QCOMPARE(stored("C1"), QStringList{QStringLiteral("I-1|A′B，C|TVIXX1||별″칭|1234.50|0.00|0.00")});
    // The other customer's row is neither taken over nor changed.
    QCOMPARE(stored("C2"), QStringList{QStringLiteral("OLD|A′B，C|TVIXX1|OB|별″칭|500.00|600.00|700.00")});

    // Find lists the stored names; saving the listed row updates it in place.
    child<QPushButton>(s, "finda")->click();
    QCOMPARE(s.GridView()->model()->recordCount(), 1);
    QCOMPARE(s.Cell(0, "ITMLST"), QStringLiteral("A′B，C"));
    QCOMPARE(s.Cell(0, "CUSNME"), QStringLiteral("택배일"));
    type(s, 0, "SUNAMT", 99.0);
    child<QPushButton>(s, "savea")->click();
    QCOMPARE(fx->one(QStringLiteral("SELECT COUNT(*), MAX(SUNAMT) + 0 FROM E101 WHERE WONCUS = ?"), {fx->code("C1")}),
             QStringLiteral("1"));
    QCOMPARE(fx->one(QStringLiteral("SELECT SUNAMT + 0 FROM E101 WHERE WONCUS = ?"), {fx->code("C1")}),
             QStringLiteral("99.00"));

    // A changed receiving company: its name is looked up on leaving the cell, and the save adds a row.
    fx->company("X2", QStringLiteral("택배이"), "2");
    Grid::View *g = s.GridView();
    g->setFocusedCell(0, g->ColIndexByName(u"CUSCDE"));
    type(s, 0, "CUSCDE", fx->code("X2"));
    g->setFocusedCell(0, g->ColIndexByName(u"ITBCDE"));
    QCOMPARE(s.Cell(0, "CUSNME"), QStringLiteral("택배이"));
    child<QPushButton>(s, "savea")->click();
    QCOMPARE(stored("C1").size(), 2);
    child<QPushButton>(s, "finda")->click();

    // The required names, in their order.
    child<QPushButton>(s, "newa")->click();
    type(s, 2, "ITMLST", QStringLiteral("이름만"));
    child<QPushButton>(s, "savea")->click();
    QCOMPARE(messages(*script).last(), QStringLiteral("당사 품목명은 필수  입력사항 입니다."));
    QCOMPARE(stored("C1").size(), 2);
}

void TestEE1010::partnerUserIsFixedAndDeletesOnlyHisRows()
{
    signIn(QStringLiteral("화주"), fx->code("C1"), QStringLiteral("고객일"));
    addStored("C1", "X1", QStringLiteral("같은이름"), QStringLiteral("같은별칭"));
    addStored("C2", "X1", QStringLiteral("같은이름"), QStringLiteral("같은별칭"));
    TfEE1010 s;
    open(s, {});
    auto *pancde = child<TqdPopEdit>(s, "PANCDE_SA");
    QCOMPARE(pancde->text(), fx->code("C1"));
    QVERIFY(!pancde->isEnabled());
    child<QPushButton>(s, "finda")->click();
    QCOMPARE(s.GridView()->model()->recordCount(), 1);

    // "삭제" after the search area asks, but deletes nothing; from the grid it deletes his row only.
    script->answer("Yes\nYes\n");
    child<QPushButton>(s, "deletea")->click();
    QCOMPARE(stored("C1").size(), 1);
    s.GridView()->setFocus();
    QCoreApplication::processEvents();
    child<QPushButton>(s, "deletea")->click();
    QCOMPARE(stored("C1").size(), 0);
    QCOMPARE(stored("C2").size(), 1);
    QCOMPARE(s.GridView()->model()->recordCount(), 0);

    // His bulk registration's "delete all first" leaves the other customer's rows alone,
    // also those that name him as their receiving company.
    addStored("C2", "C1", QStringLiteral("받는쪽"), QStringLiteral("받는별칭"));
    QCOMPARE(runBulk(fx->workbook("empty.xlsx", templateHeadings()), "Yes"), int(mrOk));
    QCOMPARE(stored("C2").size(), 2);
}

void TestEE1010::aRowIsSavedAndDeletedUnderItsOwnCustomer()
{
    addStored("C1", "X1", QStringLiteral("일의품목"), QStringLiteral("일의별칭"));
    TfEE1010 s;
    open(s, fx->code("C1"));
    child<QPushButton>(s, "finda")->click();
    QCOMPARE(s.GridView()->model()->recordCount(), 1);
    // The search area now names another customer; the listed row stays C1's.
    child<TqdPopEdit>(s, "PANCDE_SA")->setText(fx->code("C2"));
    type(s, 0, "SUNAMT", 42.0);
    child<QPushButton>(s, "savea")->click();
    QCOMPARE(stored("C1"), QStringList{QStringLiteral("OLD|일의품목|TVIXX1|OB|일의별칭|500.00|42.00|700.00")});
    QCOMPARE(stored("C2"), QStringList{});
    script->answer("Yes\n");
    s.GridView()->setFocus();
    QCoreApplication::processEvents();
    child<QPushButton>(s, "deletea")->click();
    QCOMPARE(stored("C1"), QStringList{});

    // A row without a customer is refused with the screen's message and writes nothing.
    child<TqdPopEdit>(s, "PANCDE_SA")->setText(fx->code("C1"));
    child<QPushButton>(s, "newa")->click();
    const int record = s.GridView()->model()->recordCount() - 1;
    s.SetCell(record, "WONCUS", QString());
    type(s, record, "ITMLST", QStringLiteral("주인없음"));
    type(s, record, "ITMBUL", QStringLiteral("주인없음B"));
    child<QPushButton>(s, "savea")->click();
    QCOMPARE(messages(*script).last(), QStringLiteral("업체를 먼저 지정해 주세요."));
    QCOMPARE(fx->one(QStringLiteral("SELECT COUNT(*) FROM E101 WHERE ITMLST = ?"), {QStringLiteral("주인없음")}),
             QStringLiteral("0"));
}

void TestEE1010::spreadsheetSaveIsTheTemplateAndSaysWhenItFails()
{
    addStored("C1", "X1", QStringLiteral("품목"), QStringLiteral("별칭"), 1000, 0, 0);
    TfEE1010 s;
    open(s, fx->code("C1"));
    child<QPushButton>(s, "finda")->click();
    const QString path = fx->dir.filePath("items");
    script->answer(path.toUtf8() + "\n");
    child<QPushButton>(s, "cxButton5")->click();
    QCOMPARE(messages(*script).last(), QStringLiteral("완료 되었습니다. "));
    auto book = Sheet::readWorkbook(path + ".xls");
    QVERIFY(book);
    const Sheet::Worksheet &sheet = *book->activeSheet();
    auto cell = [&](int r, int c) { return Sheet::cellText(*book, sheet, r, c, Sheet::TextRule::Value); };
    QCOMPARE(cell(1, 1), QStringLiteral("거래처(정보를 주는 쪽)"));
    QCOMPARE(cell(1, 4), QStringLiteral("당사(정보를 받는 쪽)"));
    QCOMPARE(cell(1, 8), QStringLiteral("운임"));
    QCOMPARE(cell(2, 7), QStringLiteral("품목명"));
    QCOMPARE(cell(3, 3), QStringLiteral("품목"));
    QCOMPARE(cell(3, 8), QStringLiteral("1000"));
    QCOMPARE(sheet.lastColumn(), 10);

    // The saved template loads back: the same row is found and nothing is added.
    QCOMPARE(runBulk(path + ".xls", "No"), int(mrOk));
    QCOMPARE(stored("C1").size(), 1);

    // A file that cannot be written is said.
    script->answer(fx->dir.filePath("missing/dir/items").toUtf8() + "\n");
    child<QPushButton>(s, "cxButton5")->click();
    QVERIFY(messages(*script).last().startsWith(QStringLiteral("파일을 저장하지 못했습니다.")));
}

void TestEE1010::bulkRowRules()
{
    QList<QStringList> rows = templateHeadings();
    rows << QStringList{"1", "N1", "새품목", fx->code("X1"), "", "NB1", "새별칭", "1,000", "", "2500"}
         << QStringList{"2", "S", "반쪽", fx->code("X1"), "", "", "", "1", "1", "1"}   // no receiving name: skipped
         << QStringList{"3", "S", "", fx->code("X1"), "", "", "별칭만", "1", "1", "1"}; // no customer name: skipped
    QCOMPARE(runBulk(fx->workbook("rules.xls", rows), "No"), int(mrOk));
    QCOMPARE(stored("C1"), QStringList{QStringLiteral("N1|새품목|TVIXX1|NB1|새별칭|1000.00|0.00|2500.00")});
    QCOMPARE(messages(*script).last(), QStringLiteral(" 등록이 완료 되었습니다.."));
    // The sheet's names are stored as read (no look-alike replacement).
    rows = templateHeadings();
    rows << QStringList{"1", "", "A'B", "", "", "", "C,D", "", "", ""};
    QCOMPARE(runBulk(fx->workbook("quotes.xlsx", rows), "No"), int(mrOk));
    QCOMPARE(fx->one(QStringLiteral("SELECT ITMBUL FROM E101 WHERE WONCUS = ? AND ITMLST = 'A''B'"), {fx->code("C1")}),
             QStringLiteral("C,D"));
    // Fewer than three used rows: nothing, and still the completion message.
    QCOMPARE(runBulk(fx->workbook("short.xlsx", {{"행번"}}), "No"), int(mrOk));
    QCOMPARE(stored("C1").size(), 2);
}

void TestEE1010::bulkZeroNeverOverwrites()
{
    addStored("C1", "X1", QStringLiteral("기존"), QStringLiteral("기존B"));
    QList<QStringList> rows = templateHeadings();
    rows << QStringList{"1", "", "기존", "", "", "NB9", "기존B", "0", "", "800"};
    QCOMPARE(runBulk(fx->workbook("zero.xlsx", rows, true), "No"), int(mrOk));
    // Empty codes keep theirs, a given code replaces; 0 and empty charges keep theirs.
    QCOMPARE(stored("C1"), QStringList{QStringLiteral("OLD|기존|TVIXX1|NB9|기존B|500.00|600.00|800.00")});
    // A new row takes the zeros.
    rows = templateHeadings();
    rows << QStringList{"1", "", "새것", "", "", "", "새것B", "0", "", ""};
    runBulk(fx->workbook("zero2.xlsx", rows, true), "No");
    QCOMPARE(fx->one(QStringLiteral("SELECT PRDAMT + SUNAMT + CHKAMT FROM E101 WHERE ITMLST = '새것' AND WONCUS = ?"),
                     {fx->code("C1")}),
             QStringLiteral("0.00"));
}

void TestEE1010::bulkIsWholeOrNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("question");
    QTest::newRow("unreadable file, Yes") << "broken" << QByteArray("Yes");
    QTest::newRow("fifth row no number, Yes") << "badcharge" << QByteArray("Yes");
    QTest::newRow("fifth row no number, No") << "badcharge" << QByteArray("No");
    QTest::newRow("fifth row too long for the server, Yes") << "toolong" << QByteArray("Yes");
}

void TestEE1010::bulkIsWholeOrNothing()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, question);
    addStored("C1", "X1", QStringLiteral("있던것"), QStringLiteral("있던B"));
    const QStringList before = stored("C1");
    QString path;
    if (file == "broken") {
        path = fx->dir.filePath("broken.xlsx");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("PK\x03\x04 this is no workbook");
    } else {
        QList<QStringList> rows = templateHeadings();
        rows << QStringList{"1", "", "먼저", "", "", "", "먼저B", "10", "", ""}
             << QStringList{"2", "", "있던것", "", "", "", "있던B", "20", "", ""};
        if (file == "badcharge")
            rows << QStringList{"3", "", "틀림", "", "", "", "틀림B", "abc", "", ""};
        else // an item code longer than its column: refused by the server after two rows were written
            rows << QStringList{"3", QString(70, 'k'), "김", "", "", "", "김B", "1", "", ""};
        rows << QStringList{"4", "", "나중", "", "", "", "나중B", "10", "", ""};
        path = fx->workbook((file + ".xlsx").toLatin1().constData(), rows);
    }
    QCOMPARE(runBulk(path, question), int(mrNone)); // the dialog stays open
    QCOMPARE(messages(*script).last(), QStringLiteral(" 데이터 등록중에 에러가 발생하였습니다. 다시 등록해 주세요.  "));
    QCOMPARE(stored("C1"), before);
}

void TestEE1010::bulkLibreOfficeWorkbookAfterYes()
{
    addStored("C1", "X1", QStringLiteral("지워질것"), QStringLiteral("지워질B"));
    const QString path = QFINDTESTDATA("data/lwee10_libreoffice.xlsx");
    QVERIFY(!path.isEmpty());
    QCOMPARE(runBulk(path, "Yes"), int(mrOk));
    QCOMPARE(stored("C1"), QStringList{QStringLiteral("LO1|리브레품목|TVIXX1|LB1|리브레별칭|1200.00|300.00|0.00")});
}

QTEST_MAIN(TestEE1010)
#include "tst_EE1010.moc"
