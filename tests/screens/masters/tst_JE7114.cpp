// The store masters against the private database through the middleware: a
// driver changed in the grid is saved (the update is keyed on the stored
// row), the driver lookup is bound to the company, the upload workbook loads
// back whole, and the bulk registration runs in one server transaction.
#include "../../core/qdgrid/gridfixture.h"
#include "fixturedb.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpopedit.h"
#include "itemfixture.h"
#include "screens/masters/JE7114.h"
#include "screens/masters/JW9114.h"

#include <QPushButton>

class TestJE7114 : public QObject {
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
        fx = std::make_unique<ItemFixture>(QStringLiteral("TVIZ"));
        fx->company("D1", QStringLiteral("배송일"), "2");
        for (const char *b : {"B1", "B2"})
            TestDb::exec(fx->db, QStringLiteral("INSERT INTO T101 (DEVCDE, BASCDE, KORNME) VALUES (?, ?, ?)"),
                        {fx->code("D1"), fx->code(b), QStringLiteral("기사") + QString::fromLatin1(b)});
        TestDb::exec(fx->db, QStringLiteral("INSERT INTO J713 (CUSCDE, JUMCDE, JUMNME, BAESAB) VALUES (?, 'J1', '점포일', ?)"),
                    {fx->code("D1"), fx->code("B1")});
        signIn(QStringLiteral("슈퍼"));
    }
    void cleanup()
    {
        fx.reset();
        script.reset();
    }
    void driverChangeInTheGridIsSaved();
    void bulkRegistrationInOneTransaction();
    void uploadWorkbookLoadsBackWhole();

private:
    void open(TfJE7114 &s)
    {
        QVERIFY(showActive(s));
        child<TqdPopEdit>(s, "DEVCDE_SA")->setText(fx->code("D1"));
    }
    QStringList stores()
    {
        return fx->rows(QStringLiteral("SELECT JUMCDE, JUMNME, BAESAB FROM J713 WHERE CUSCDE = ? ORDER BY JUMCDE"),
                        {fx->code("D1")});
    }
    int runBulk(const QString &path, const QByteArray &question)
    {
        TfJW9114 dialog;
        dialog.CompanyCode = fx->code("D1");
        script->answer(path.toUtf8() + "\n" + question + "\n");
        dialog.Button1Click();
        return dialog.ModalResult();
    }

    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<ItemFixture> fx;
    std::unique_ptr<DialogScript> script;
};

void TestJE7114::driverChangeInTheGridIsSaved()
{
    TfJE7114 s;
    open(s);
    child<QPushButton>(s, "finda")->click();
    auto *grd = child<TqdGrid>(s, "grd");
    QCOMPARE(grd->RecordCount(), 1);
    QCOMPARE(grd->GetCell(grd->ColIndexByName("BAENME"), 0).toString(), QStringLiteral("기사B1"));
    // The driver lookup lists the company's drivers only, the code bound.
    QCOMPARE(grd->GetColAttr(5)->PopupSql.Params.value("DEVCDE").toString(), fx->code("D1"));

    grd->setFocus();
    QCoreApplication::processEvents();
    typeInto(grd, 5, 1, fx->code("B2"));
    child<QPushButton>(s, "savea")->click();
    QCOMPARE(stores(), QStringList{"J1|점포일|TVIZB2"});

    // A driver of no one is refused by the row check and nothing is written.
    grd->setFocus();
    typeInto(grd, 5, 1, QStringLiteral("NOBODY"));
    child<QPushButton>(s, "savea")->click();
    QCOMPARE(stores(), QStringList{"J1|점포일|TVIZB2"});
}

void TestJE7114::bulkRegistrationInOneTransaction()
{
    const QList<QStringList> headings{{"행번", "점포코드", "점포명", "배송사원코드"}, {"", "", "", ""}};
    // No: the sheet's rows are added to the stores kept.
    QCOMPARE(runBulk(fx->workbook("add.xlsx", headings + QList<QStringList>{{"1", " J2 ", "점포이", fx->code("B2")},
                                                                            {"2", "J3", "점포삼", ""}}),
                     "No"),
             int(mrOk));
    QCOMPARE(stores(), (QStringList{"J1|점포일|TVIZB1", "J2|점포이|TVIZB2", "J3|점포삼|"}));
    // A row whose store exists fails: everything rolls back, also the deletion after Yes.
    QCOMPARE(runBulk(fx->workbook("clash.xls", headings + QList<QStringList>{{"1", "J4", "사", ""}, {"2", "J4", "사", ""}}),
                     "Yes"),
             int(mrNone));
    QCOMPARE(messages(*script).last(), QStringLiteral(" 데이터 등록중에 에러가 발생하였습니다. 다시 등록해 주세요.  "));
    QCOMPARE(stores().size(), 3);
    // Yes: the company's stores are replaced by the sheet's.
    QCOMPARE(runBulk(fx->workbook("new.xlsx", headings + QList<QStringList>{{"1", "J5", "점포오", ""}}), "Yes"),
             int(mrOk));
    QCOMPARE(stores(), QStringList{"J5|점포오|"});
    QCOMPARE(messages(*script).last(), QStringLiteral(" 등록이 완료 되었습니다.."));
}

void TestJE7114::uploadWorkbookLoadsBackWhole()
{
    TestDb::exec(fx->db, QStringLiteral("INSERT INTO J713 (CUSCDE, JUMCDE, JUMNME, BAESAB) VALUES (?, 'J2', '점포이', ?)"),
                {fx->code("D1"), fx->code("B2")});
    TfJE7114 s;
    open(s);
    child<QPushButton>(s, "finda")->click();
    const QString path = fx->dir.filePath("stores.xls");
    script->answer(path.toUtf8() + "\n");
    child<QPushButton>(s, "cxButton5")->click();
    QCOMPARE(messages(*script).last(), QStringLiteral("업로드 파일 생성을 완료하였습니다.."));
    const QStringList before = stores();
    QCOMPARE(runBulk(path, "Yes"), int(mrOk));
    QCOMPARE(stores(), before);

    // A workbook that cannot be written is said.
    script->answer(fx->dir.filePath("no/such/stores.xls").toUtf8() + "\n");
    child<QPushButton>(s, "cxButton5")->click();
    QVERIFY(messages(*script).last().startsWith(QStringLiteral("파일을 저장하지 못했습니다.")));
}

QTEST_MAIN(TestJE7114)
#include "tst_JE7114.moc"
