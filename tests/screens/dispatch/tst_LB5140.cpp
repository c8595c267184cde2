// The shipment confirmation screen against the private database through the
// middleware: the search with its masking of delivered lines, the automatic
// carrier (grid only), the confirmation with its refusals and a failure part
// way through a run.
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "screens/dispatch/LB5140.h"
#include "screens/masters/radiogroup.h"
#include "zonefixture.h"

#include "core/framework/qdedit.h"
#include "core/framework/qdpopedit.h"
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTableView>
#include "platform/settings/store.h"
#include <QLabel>
#include <QPushButton>

// Tests the shipment confirmation screen by seeding order lines, driving its search, buttons and
// grid, and comparing the messages and the rows in L222 afterwards. Each line(n) stores a pair of
// rows under keys built from n; check and carrier then prepare the listed record in the grid, and
// written reads back what a confirmation stored. Records are looked up by barcode, because a
// search can change their positions. init sets up the sellers, carriers and one delivery zone anew
// for each test, and cleanup clears the lines before it drops the fixture that holds the
// connection.
class TestLB5140 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ITEMS_REQUIRE_SERVICES();
        qputenv("TALVORIN_SETTINGS_DIR", m_settings.filePath(QStringLiteral("settings")).toUtf8());
        m_kdm = connectDataModule();
    }
    void init()
    {
        script = std::make_unique<DialogScript>();
        fx = std::make_unique<ZoneFixture>(QStringLiteral("TVSC"));
        // Has to follow the fixture, whose connection it uses; lines left by an interrupted run
        // would clash with the keys that line() builds.
        clearLines();
        // The last argument is the company's kind. V1, of kind 1, may confirm shipments; V2, of
        // kind 2, is the seller that the tests expect to be refused.
        fx->company("V1", QStringLiteral("판매일"), "1");
        fx->company("V2", QStringLiteral("판매이"), "2");
        fx->company("C1", QStringLiteral("배송일"), "2");
        fx->company("C2", QStringLiteral("배송이"), "3");
        fx->zone("01", QStringLiteral("제주 TVSC시"));
        // Ties seller V1 in zone 01 to carrier C1, the one the automatic carrier is expected to
        // find for the addresses that line() writes.
        fx->sellerZone(c("V1"), "01", c("C1"), "0");
        signIn(QStringLiteral("슈퍼"));
    }
    void cleanup()
    {
        clearLines();
        fx.reset();
        script.reset();
    }

    void searchAndMasking();
    void automaticCarrier();
    void confirmation();
    void confirmationRefusals();
    void failurePartWay();
    void cancellation();
    void makerSaveAndTypedCodes();
    void copyAndLayout();

private:
    QString c(const char *s) const { return fx->code(s); }
    void clearLines()
    {
        // cleanup also calls this, and there may be no fixture then if init stopped early.
        if (!fx)
            return;
        for (const char *sql : {"DELETE FROM L222 WHERE BACODE LIKE 'TVSC%'", "DELETE FROM L333 WHERE ORDCDE LIKE 'TVSC%'",
                                "DELETE FROM L111_JOBS WHERE BACODE LIKE 'TVSC%'", "DELETE FROM L222_MALL WHERE BACODE LIKE 'TVSC%'",
                                "DELETE FROM L222_ITMB WHERE BACODE LIKE 'TVSC%'", "DELETE FROM C006 WHERE CUSCDE LIKE 'TVSC%'"})
            TestDb::exec(fx->db, QString::fromLatin1(sql));
    }
    // One unconfirmed line of seller V1 registered today.
    void line(int n, const char *way = "3", const QString &item = QStringLiteral("냉장고"),
              const QString &receiver = QStringLiteral("가나다"))
    {
        // With n = 3 the keys are TVSCL3 for the barcode, TVSCO3 for the order and TVSCM3 beside
        // it. They start with TVSC, which is what clearLines deletes by.
        const QString no = QString::number(n);
        // The empty JUUHAK is what makes the line unconfirmed. The delivery way goes in as a code:
        // the grid shows 1 as 택배 and 3 as 설치.
        TestDb::exec(fx->db,
                     QStringLiteral("INSERT INTO L222 (BACODE, ADDDAT, PANCDE, ADMCHH, ADMSER, ORDCDE, MATCDE, MEMNME, OWNADD, "
                                    "OWNTEL, MODTEL, ITMLST, BAEGBN, JUUHAK, DEVCDE, BOXQTY) "
                                    "VALUES (?, DATE_FORMAT(CURDATE(), '%Y%m%d'), ?, 1, ?, ?, ?, ?, ?, '021234', "
                                    "'01012345678', ?, ?, '', '', 1)"),
                     {QStringLiteral("TVSCL") + no, c("V1"), n, QStringLiteral("TVSCO") + no, QStringLiteral("TVSCM") + no,
                      receiver, QStringLiteral("제주특별자치도 TVSC시 가로 %1번길").arg(n), item, QString::fromLatin1(way)});
        // L333 holds the dates of what has happened to the line since, such as BAEDAT for
        // delivered; the tests set them to mask a line or to block a cancellation.
        TestDb::exec(fx->db, QStringLiteral("INSERT INTO L333 (ORDCDE, MATCDE, BACODE) VALUES (?, ?, ?)"),
                     {QStringLiteral("TVSCO") + no, QStringLiteral("TVSCM") + no, QStringLiteral("TVSCL") + no});
    }
    void open(TfLB5140 &s, const char *company = "V1")
    {
        QVERIFY(showActive(s));
        // The company has to be entered before the search, which otherwise only asks for it.
        child<TqdPopEdit>(s, "DEVCDE_SA")->setText(c(company));
        find(s);
    }
    void find(TfLB5140 &s) { child<QPushButton>(s, "finda")->click(); }
    // Gives -1 for a line that is not listed, so callers ask only for lines the current search
    // returned and ask again after each search.
    int recordOf(TfLB5140 &s, int n)
    {
        for (int r = 0; r < s.GridView()->model()->recordCount(); ++r)
            if (s.CellText(r, "BACODE") == QStringLiteral("TVSCL") + QString::number(n))
                return r;
        return -1;
    }
    void check(TfLB5140 &s, int n)
    {
        // Ticks the box through the model, without a mouse click on the cell.
        s.GridView()->model()->setBoolean(recordOf(s, n), s.GridView()->ColIndexByName(u"CHKBOX"), true);
    }
    void carrier(TfLB5140 &s, int n, const char *code, const QString &name)
    {
        // Fills code and name together, as a confirmation needs a carrier on each ticked line and
        // the header filter test goes by the name.
        s.SetCellText(recordOf(s, n), "DEVCDE", c(code));
        s.SetCellText(recordOf(s, n), "DEVNME", name);
    }
    QString written()
    {
        // Returns confirmed lines only, so an empty text means nothing was written. The fourth
        // cell is 1 when the confirmation date is today; the last is the item label, or - when
        // L222_ITMB has no row for the barcode, which keeps a missing row apart from an empty
        // label.
        return fx->rows(QStringLiteral("SELECT A.BACODE, A.DEVCDE, A.MAKCDE, A.JUUHAK = DATE_FORMAT(NOW(), '%Y%m%d'), "
                                       "A.BAEGBN, IFNULL(B.ITMBUL, '-') FROM L222 A LEFT JOIN L222_ITMB B ON B.BACODE = A.BACODE "
                                       "WHERE A.BACODE LIKE 'TVSC%' AND A.JUUHAK <> '' ORDER BY A.BACODE"))
            .join(u';');
    }

    QTemporaryDir m_settings;
    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<ZoneFixture> fx;
    std::unique_ptr<DialogScript> script;
};

void TestLB5140::searchAndMasking()
{
    line(1, "1");
    line(2);
    line(3);
    line(4, "3", QStringLiteral("냉장고"), QStringLiteral("가"));
    // A delivery date on TVSCL2 and TVSCL4 turns on the masking; TVSCL1 has none and stays
    // readable as the counterpart.
    TestDb::exec(fx->db, QStringLiteral("UPDATE L333 SET BAEDAT = '20260101' WHERE ORDCDE IN ('TVSCO2', 'TVSCO4')"));
    TestDb::exec(fx->db, QStringLiteral("INSERT INTO L111_JOBS (BACODE, ORDCNL) VALUES ('TVSCL3', 'Y')"));
    TestDb::exec(fx->db, QStringLiteral("INSERT INTO L222_MALL (BACODE, CHLSNO) VALUES ('TVSCL2', 'PO-1'), ('', 'PO-2')"));
    TfLB5140 s;
    QVERIFY(showActive(s));
    find(s);
    QCOMPARE(messages(*script).last(), QStringLiteral("업체코드를 넣어주세요.."));
    child<TqdPopEdit>(s, "DEVCDE_SA")->setText(c("V1"));
    find(s);
    // The cancelled line is never listed.
    QCOMPARE(s.GridView()->model()->recordCount(), 3);
    QCOMPARE(child<QLabel>(s, "NumTotCount")->text(), QStringLiteral("3"));
    // These positions hold only until the next search.
    const int first = recordOf(s, 1), delivered = recordOf(s, 2), shortName = recordOf(s, 4);
    QCOMPARE(s.CellText(first, "BAEGBN"), QStringLiteral("택배"));
    QCOMPARE(s.CellText(delivered, "BAEGBN"), QStringLiteral("설치"));
    QVERIFY(!s.Checked(first));
    QCOMPARE(s.CellText(first, "MEMNME"), QStringLiteral("가나다"));
    // The last character of the name is replaced, and the last four digits of both telephone
    // numbers. The address loses its last ten characters: it has 20, so 10 stay. A name of one
    // character becomes a single star.
    QCOMPARE(s.CellText(delivered, "MEMNME"), QStringLiteral("가나*"));
    QCOMPARE(s.CellText(delivered, "MODTEL"), QStringLiteral("0101234****"));
    QCOMPARE(s.CellText(delivered, "OWNTEL"), QStringLiteral("02****"));
    QCOMPARE(s.CellText(delivered, "OWNADD"), QStringLiteral("제주특별자치도 TV**********"));
    QCOMPARE(s.CellText(shortName, "MEMNME"), QStringLiteral("*"));
    QCOMPARE(s.CellText(first, "APPTAK"), QStringLiteral("N"));
    // The mall order number: its label; an unknown number finds nothing; a
    // row without a label sets no condition.
    child<QComboBox>(s, "cxord")->setCurrentIndex(1);
    child<TqdEdit>(s, "BRDNME_SA")->setText(QStringLiteral("PO-1"));
    find(s);
    QCOMPARE(s.GridView()->model()->recordCount(), 1);
    child<TqdEdit>(s, "BRDNME_SA")->setText(QStringLiteral("PO-9"));
    find(s);
    QCOMPARE(messages(*script).last(), QStringLiteral("조회된 결과가 없습니다..."));
    child<TqdEdit>(s, "BRDNME_SA")->setText(QStringLiteral("PO-2"));
    find(s);
    QCOMPARE(s.GridView()->model()->recordCount(), 3);
    // Typed wildcards are taken literally.
    child<QComboBox>(s, "cxord")->setCurrentIndex(0);
    // As a LIKE pattern the underscore would stand for any character and match the O in TVSCO1;
    // taken literally, it finds nothing.
    child<TqdEdit>(s, "BRDNME_SA")->setText(QStringLiteral("TVSC_"));
    find(s);
    QCOMPARE(messages(*script).last(), QStringLiteral("조회된 결과가 없습니다..."));
    child<TqdEdit>(s, "BRDNME_SA")->setText(QStringLiteral("TVSCO1"));
    find(s);
    QCOMPARE(s.GridView()->model()->recordCount(), 1);
}

void TestLB5140::automaticCarrier()
{
    line(1, "1");                                        // parcel: passed over
    line(2);                                             // zone 01 -> C1
    line(3);                                             // unchecked
    fx->company("CAR", QStringLiteral("배송삼"), "6");   // seven characters, as item names carry them
    line(4, "3", QStringLiteral("세탁기#") + c("CAR")); // its address has no zone
    // Moves the line out of the one seeded zone, so that only the code in its item name can lead
    // to a carrier.
    TestDb::exec(fx->db, QStringLiteral("UPDATE L222 SET OWNADD = '서울특별시 없는구 가로 1' WHERE BACODE = 'TVSCL4'"));
    TfLB5140 s;
    open(s);
    // TVSCL3 stays unticked to show that the run leaves such lines alone, although its address
    // would match the zone.
    for (int n : {1, 2, 4})
        check(s, n);
    s.cxButton2Click();
    QCOMPARE(messages(*script).last(), QStringLiteral("완료되었습니다. "));
    QCOMPARE(s.CellText(recordOf(s, 1), "DEVCDE"), QString());
    // A parcel line is skipped altogether and keeps its tick, while a line that was looked at
    // loses it, even TVSCL4, for which no carrier was found.
    QVERIFY(s.Checked(recordOf(s, 1)));
    QCOMPARE(s.CellText(recordOf(s, 2), "DEVCDE"), c("C1"));
    QCOMPARE(s.CellText(recordOf(s, 2), "DEVNME"), QStringLiteral("배송일"));
    QVERIFY(!s.Checked(recordOf(s, 2)));
    QCOMPARE(s.CellText(recordOf(s, 4), "DEVCDE"), QString());
    QVERIFY(!s.Checked(recordOf(s, 4)));
    QCOMPARE(s.CellText(recordOf(s, 3), "DEVCDE"), QString());

    // Item-code mode: the code after "#" in the item name.
    TestDb::exec(fx->db, QStringLiteral("INSERT INTO C006 (CUSCDE, BGNORD) VALUES (?, '1')"), {c("V1")});
    // The first run cleared these ticks, so they are set again.
    for (int n : {2, 4})
        check(s, n);
    // With its carrier emptied, TVSCL2 shows that the zone is no longer consulted in this mode:
    // its item name has no # and the cell stays empty.
    s.SetCellText(recordOf(s, 2), "DEVCDE", {});
    s.SetCellText(recordOf(s, 2), "DEVNME", {});
    s.cxButton2Click();
    QCOMPARE(s.CellText(recordOf(s, 4), "DEVCDE"), c("CAR"));
    QCOMPARE(s.CellText(recordOf(s, 4), "DEVNME"), QStringLiteral("배송삼"));
    QCOMPARE(s.CellText(recordOf(s, 2), "DEVCDE"), QString());
    // Both runs filled the grid only; no line in the table has become confirmed.
    QCOMPARE(written(), QString());
}

void TestLB5140::confirmation()
{
    line(1, "1");
    line(2);
    line(3);
    // Seller and carrier together choose the item label. C1 has one for 냉장고, while the entry for
    // C2 is empty.
    TestDb::exec(fx->db, QStringLiteral("INSERT INTO E101 (WONCUS, CUSCDE, ITMLST, ITMBUL) VALUES (?, ?, '냉장고', '냉장고 표시'), "
                                        "(?, ?, '냉장고', '')"),
                 {c("V1"), c("C1"), c("V1"), c("C2")});
    TfLB5140 s;
    open(s);
    carrier(s, 1, "C1", QStringLiteral("배송일"));
    carrier(s, 2, "C2", QStringLiteral("배송이"));
    s.SetCellText(recordOf(s, 2), "MAKCDE", c("C2"));
    check(s, 1);
    check(s, 2);
    s.cxButton1Click();
    QCOMPARE(messages(*script).last(), QStringLiteral("완료 되었습니다."));
    // The label is stored for TVSCL1 only; the empty one of C2 leaves no row in L222_ITMB, hence
    // the -. Delivery way 1 is kept, while the 3 of TVSCL2 is written as empty.
    QCOMPARE(written(), QStringLiteral("TVSCL1|%1||1|1|냉장고 표시;TVSCL2|%2|%2|1||-").arg(c("C1"), c("C2")));
    // The screen has switched to the confirmed view by itself and lists the two lines just
    // written, without TVSCL3.
    QCOMPARE(child<TRadioGroup>(s, "cxRadio")->ItemIndex(), 1);
    QCOMPARE(s.GridView()->model()->recordCount(), 2);
    // A confirmed view refuses a second confirmation.
    check(s, 1);
    s.cxButton1Click();
    QCOMPARE(messages(*script).last(), QStringLiteral("출고 확정된 데이터는 재확정을 할 수 없습니다. "));
}

void TestLB5140::confirmationRefusals()
{
    line(1);
    line(2);
    line(3);
    TfLB5140 s;
    open(s);
    s.cxButton1Click();
    QCOMPARE(messages(*script).last(), QStringLiteral(" 항목을 선택하지 않았습니다. "));
    // TVSCL2 gets no carrier but is ticked below; that one line is enough for the whole run to be
    // refused.
    carrier(s, 1, "C1", QStringLiteral("배송일"));
    carrier(s, 3, "C1", QStringLiteral("배송일"));
    for (int n : {1, 2, 3})
        check(s, n);
    s.cxButton1Click();
    QCOMPARE(messages(*script).last(), QStringLiteral(" 선택한 항목중에 지정되지 않은 배송사가 있습니다. ."));
    // With a header filter on, only the rows that pass it are confirmed.
    Grid::Model *m = s.GridView()->model();
    // Filtering on the carrier's name hides TVSCL2. It is still ticked, but no longer takes part,
    // so it does not block the other two.
    m->setHeaderFilter(m->ColIndexByName(u"DEVNME"), QStringLiteral("배송일"));
    QCOMPARE(child<QLabel>(s, "NumTotCount")->text(), QStringLiteral("2"));
    s.cxButton1Click();
    // written() joins its rows with semicolons, so one semicolon means two confirmed lines.
    QCOMPARE(written().count(u';'), 1);
    QVERIFY(written().startsWith(QStringLiteral("TVSCL1|")));

    // A company of another kind may not confirm.
    TestDb::exec(fx->db, QStringLiteral("UPDATE L222 SET PANCDE = ? WHERE BACODE = 'TVSCL2'"), {c("V2")});
    TfLB5140 other;
    open(other, "V2");
    carrier(other, 2, "C1", QStringLiteral("배송일"));
    check(other, 2);
    other.cxButton1Click();
    QCOMPARE(messages(*script).last(), QStringLiteral("사용권한이 없습니다."));
    // The automatic carrier asks for the same permission as the confirmation.
    other.cxButton2Click();
    QCOMPARE(messages(*script).last(), QStringLiteral("사용권한이 없습니다."));
    // The count is the same as before the second screen, so the refused confirmation wrote
    // nothing.
    QCOMPARE(written().count(u';'), 1);
}

void TestLB5140::failurePartWay()
{
    for (int n = 1; n <= 5; ++n)
        line(n);
    TfLB5140 s;
    open(s);
    for (int n = 1; n <= 5; ++n) {
        carrier(s, n, "C1", QStringLiteral("배송일"));
        check(s, n);
    }
    // The third line's maker is too long for its column: its update fails.
    s.SetCellText(recordOf(s, 3), "MAKCDE", QString(300, QLatin1Char('X')));
    s.cxButton1Click();
    // Looks through all the messages, since the failure need not be the last one shown.
    QVERIFY(messages(*script).contains(QStringLiteral("데이타가 저장이 안되었습니다")));
    // Lines are written one after the other: the first two stay confirmed, the third fails and the
    // run stops there, leaving the fourth and fifth untouched although nothing is wrong with them.
    QCOMPARE(written(), QStringLiteral("TVSCL1|%1||1||-;TVSCL2|%1||1||-").arg(c("C1")));
    // The list was searched again: the written lines have left view 0.
    QCOMPARE(s.GridView()->model()->recordCount(), 3);
}

// The test functions defined below are already declared in the class, so their place after the
// main function makes no difference.
QTEST_MAIN(TestLB5140)
#include "tst_LB5140.moc"

void TestLB5140::cancellation()
{
    for (int n = 1; n <= 5; ++n)
        line(n);
    // Confirms all five lines directly in the table, so the test does not depend on the
    // confirmation button.
    TestDb::exec(fx->db, QStringLiteral("UPDATE L222 SET DEVCDE = ?, MAKCDE = 'TVSCMK', BAEGBN = '1', "
                                        "JUUHAK = DATE_FORMAT(CURDATE(), '%Y%m%d') WHERE BACODE LIKE 'TVSCL%'"),
                 {c("C1")});
    // Lines something has happened to: received, dispatched, delivered, loaded.
    TestDb::exec(fx->db, QStringLiteral("UPDATE L333 SET IPPDAT = '20260101' WHERE ORDCDE = 'TVSCO1'"));
    TestDb::exec(fx->db, QStringLiteral("UPDATE L333 SET DCHDAT = '20260101' WHERE ORDCDE = 'TVSCO2'"));
    TestDb::exec(fx->db, QStringLiteral("UPDATE L333 SET BAEDAT = '20260101' WHERE ORDCDE = 'TVSCO3'"));
    TestDb::exec(fx->db, QStringLiteral("UPDATE L333 SET WIICHL = '20260101' WHERE ORDCDE = 'TVSCO4'"));
    const QString kept = QStringLiteral("%1|TVSCMK|1|1").arg(c("C1"));
    // Turns the confirmation date into 1 or 0. A kept line reads carrier|TVSCMK|1|1; a cancelled
    // one, with all four columns emptied, reads ||0|.
    auto state = [this] {
        return fx->rows(QStringLiteral("SELECT DEVCDE, MAKCDE, JUUHAK <> '', BAEGBN FROM L222 WHERE BACODE LIKE 'TVSCL%' "
                                       "ORDER BY BACODE"));
    };
    TfLB5140 s;
    QVERIFY(showActive(s));
    child<TRadioGroup>(s, "cxRadio")->SetItemIndex(1);
    child<TqdPopEdit>(s, "DEVCDE_SA")->setText(c("V1"));
    find(s);
    QCOMPARE(s.GridView()->model()->recordCount(), 5);
    s.N7Click();
    QCOMPARE(messages(*script).last(), QStringLiteral(" 항목을 선택하지 않았습니다. "));
    s.SetChecks(true, true);
    s.N7Click();
    // The run reports completion although four of the five ticked lines were passed over; only the
    // table shows which ones changed.
    QCOMPARE(messages(*script).last(), QStringLiteral("완료 되었습니다."));
    QCOMPARE(state(), QStringList({kept, kept, kept, kept, QStringLiteral("||0|")}));
    QCOMPARE(s.GridView()->model()->recordCount(), 4);   // searched again

    // A company that may not confirm changes nothing.
    TestDb::exec(fx->db, QStringLiteral("UPDATE L222 SET PANCDE = ? WHERE BACODE LIKE 'TVSCL%'"), {c("V2")});
    // With the dates removed, nothing but the seller's kind can stop the cancellation; otherwise
    // these lines would be kept in any case and the check would prove nothing.
    TestDb::exec(fx->db, QStringLiteral("UPDATE L333 SET IPPDAT = '', DCHDAT = '', BAEDAT = '', WIICHL = '' WHERE ORDCDE LIKE 'TVSCO%'"));
    child<TqdPopEdit>(s, "DEVCDE_SA")->setText(c("V2"));
    find(s);
    s.SetChecks(true, true);
    s.N7Click();
    QCOMPARE(messages(*script).last(), QStringLiteral("사용권한이 없습니다."));
    // TVSCL5 was cancelled in the first part and simply stays that way.
    QCOMPARE(state(), QStringList({kept, kept, kept, kept, QStringLiteral("||0|")}));
}

void TestLB5140::makerSaveAndTypedCodes()
{
    fx->company("M1", QStringLiteral("제조일"), "5");
    line(1);
    line(2);
    // With TVSCL1 confirmed and TVSCL2 not, each view lists exactly one line, so record 0 is known
    // in both.
    TestDb::exec(fx->db, QStringLiteral("UPDATE L222 SET DEVCDE = ?, JUUHAK = DATE_FORMAT(CURDATE(), '%Y%m%d') "
                                        "WHERE BACODE = 'TVSCL1'"),
                 {c("C1")});
    TfLB5140 s;
    open(s);   // view 0: line 2
    Grid::View *g = s.GridView();
    const int maker = g->ColIndexByName(u"MAKCDE"), carrier = g->ColIndexByName(u"DEVCDE");
    QCOMPARE(s.GridView()->model()->recordCount(), 1);
    g->setFocusedCell(0, maker);
    // commitValue stands for typing into the cell and post for leaving the row; the pair is what
    // triggers the name lookup and, in the confirmed view, the write.
    g->commitValue(0, maker, c("M1"));
    g->post();
    QCOMPARE(s.CellText(0, "MAKNME"), QStringLiteral("제조일"));
    // In the unconfirmed view the maker stays in the grid; the table gets it with the
    // confirmation.
    QCOMPARE(fx->rows(QStringLiteral("SELECT MAKCDE FROM L222 WHERE BACODE = 'TVSCL2'")), QStringList{QString()});
    // A typed carrier: known takes its name and keeps the delivery way, unknown empties both.
    const QString way = s.CellText(0, "BAEGBN");
    g->commitValue(0, carrier, c("C2"));
    QCOMPARE(s.CellText(0, "DEVNME") + "/" + s.CellText(0, "BAEGBN"), QStringLiteral("배송이/") + way);
    g->commitValue(0, carrier, QStringLiteral("TVSCNONE"));
    QCOMPARE(messages(*script).last(), QStringLiteral("  존재하지 않는 코드 입니다. 다시 입력해 주세요 "));
    QCOMPARE(s.CellText(0, "DEVCDE") + "/" + s.CellText(0, "DEVNME"), QStringLiteral("/"));
    // Ends the edit left open by the refused code before the view is changed.
    g->cancelEdit();

    // The confirmed view writes the maker at once.
    child<TRadioGroup>(s, "cxRadio")->SetItemIndex(1);
    // No search was started here: changing the view reloads the list by itself, for the company
    // already entered.
    QCOMPARE(s.CellText(0, "BACODE"), QStringLiteral("TVSCL1"));
    g->setFocusedCell(0, maker);
    g->commitValue(0, maker, c("M1"));
    g->post();
    QCOMPARE(fx->rows(QStringLiteral("SELECT MAKCDE FROM L222 WHERE BACODE = 'TVSCL1'")), QStringList{c("M1")});
}

void TestLB5140::copyAndLayout()
{
    // Written before the screen is created, so that it finds the widths when it opens. GONE names
    // no column of the grid; it must be skipped without losing the entry for BACODE behind it.
    Settings::Store(Settings::Key::TalvorinInfo).setValue(QStringLiteral("LB5140_column_size"),
                                                         QStringLiteral("GONE:99,BACODE:123"));
    line(1);
    TfLB5140 s;
    open(s);
    Grid::View *g = s.GridView();
    QCOMPARE(g->columnWidth(g->ColIndexByName(u"BACODE")), 123);
    g->setFocusedCell(0, g->ColIndexByName(u"BACODE"));
    // Emptied first, so that text left from earlier cannot make the comparison below succeed.
    QApplication::clipboard()->clear();
    QTableView *table = g->tableView();
    QVERIFY(table);
    // The key goes to the inner table widget, while the cell to copy is the one focused through
    // the view.
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("TVSCL1"));
    g->moveColumn(g->ColIndexByName(u"HPYCAL"), 5);
    // The order is read back while the screen is still open, so it has to be stored at the move
    // itself and not on closing. It is a list of name:position pairs that starts at 0.
    const QString order = Settings::Store(Settings::Key::TalvorinInfo).text(QStringLiteral("LB5140_column_order"));
    QVERIFY2(order.startsWith(QStringLiteral("COLCNT:0,CHKBOX:1,")), qPrintable(order));
    QVERIFY2(order.contains(QStringLiteral("HPYCAL:5")), qPrintable(order));
}
