// The zone allocation screen against the private database through the
// middleware: its search conditions, the automatic classification (only grid
// cells change), the release of confirmed zones, the layout kept in the
// settings store and the spreadsheet save.
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/sheet/celltext.h"
#include "platform/sheet/reader.h"
#include "platform/settings/store.h"
#include "screens/dispatch/LB5143.h"
#include "screens/masters/radiogroup.h"
#include "zonefixture.h"

#include "core/data/statushistory.h"

#include <QRegularExpression>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpopedit.h"
#include <QMenu>
#include <QPushButton>

// Drives the real zone allocation screen through its widgets and compares what appears in the
// grid, in the last dialog message and in the database rows. Qt Test calls init and cleanup around
// each test function, so a test starts with fresh companies, drivers and zones and adds its own
// order lines with line(). A typical test then opens the screen, searches, sets cells or checks,
// clicks a button and reads the result back. Rows are found by the prefix TVZA, which the
// fixture's codes and the lines share; the settings directory, however, lives for the whole run.
class TestLB5143 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ITEMS_REQUIRE_SERVICES();
        // The screen and the tests both open the settings store, so its directory is redirected to
        // a temporary one before either can read or write a setting. What one test stores there is
        // still present in the next.
        qputenv("TALVORIN_SETTINGS_DIR", m_settings.filePath(QStringLiteral("settings")).toUtf8());
        m_kdm = connectDataModule();
    }
    // The fixture has to exist before clearLines() and c(), which both go through fx. Clearing
    // comes before seeding so that rows left by an interrupted run don't collide with the new
    // ones.
    void init()
    {
        script = std::make_unique<DialogScript>();
        fx = std::make_unique<ZoneFixture>(QStringLiteral("TVZA"));
        clearLines();
        fx->company("C1", QStringLiteral("배송일"), "2");
        fx->company("O1", QStringLiteral("타배송"), "3");
        fx->company("V1", QStringLiteral("벤더일"), "1");
        fx->driver("C1", "B1", QStringLiteral("기사일"));
        fx->driver("C1", "B2", QStringLiteral("기사이"));
        fx->zone("01", QStringLiteral("제주 TVZA시"));
        fx->zone("02", QStringLiteral("제주 TVZB시"));
        // Zone 01 gets both another carrier (O1, rate 12.5) and a driver (B1, rate 3), while zone
        // 02 gets a driver alone (B2, rate 4.25). The different rates show which entry a
        // classified row was filled from.
        fx->sellerZone(c("C1"), "01", c("O1"), "12.5");
        fx->driverZone(c("C1"), "01", c("B1"), "3");
        fx->driverZone(c("C1"), "02", c("B2"), "4.25");
        signIn(QStringLiteral("슈퍼"));
    }
    void cleanup()
    {
        // The rows are deleted over the fixture's connection, so this must come before fx is
        // reset.
        clearLines();
        fx.reset();
        script.reset();
    }

    void searchConditions();
    void classificationByZone();
    void classificationStops();
    void classificationByStores();
    void releaseConfirmedZones();
    void layoutAndSpreadsheet();
    void demoLinesFindTheirZones();
    void confirmationWritesDriversAndChains();
    void confirmationRefusals();
    void confirmationFailureWritesNothing();
    void innerConfirmationNeverChainsTwice();

private:
    // Turns a short code into the fixture's prefixed one: c("B1") gives TVZAB1, as the literal in
    // releaseConfirmedZones() shows.
    QString c(const char *s) const { return fx->code(s); }
    // Removes the order lines and what hangs on them, for both the seeded lines and the chained
    // lines a confirmation made from them. Without a fixture there is no connection, so it returns
    // at once.
    void clearLines()
    {
        if (!fx)
            return;
        // The trigger of confirmationFailureWritesNothing() is dropped here because a failed check
        // leaves that test early, and a trigger still in place would refuse inserts in later runs.
        TestDb::exec(fx->db, QStringLiteral("DROP TRIGGER IF EXISTS TVZA_L222_FAIL"));
        // Order matters. Chained lines carry generated labels without the prefix and are reached
        // only through their order code, so their item and job rows must go while L222 can still
        // be queried. The later statements match on the label itself and catch rows whose order
        // code says nothing.
        for (const char *sql : {"DELETE FROM L222_ITMB WHERE BACODE IN (SELECT BACODE FROM L222 WHERE ORDCDE LIKE 'TVZA%')",
                                "DELETE FROM L111_JOBS WHERE BACODE IN (SELECT BACODE FROM L222 WHERE ORDCDE LIKE 'TVZA%')",
                                "DELETE FROM L222 WHERE ORDCDE LIKE 'TVZA%'", "DELETE FROM L222_ITMB WHERE BACODE LIKE 'TVZA%'",
                                "DELETE FROM L222 WHERE BACODE LIKE 'TVZA%'", "DELETE FROM L333 WHERE ORDCDE LIKE 'TVZA%'",
                                "DELETE FROM L111_JOBS WHERE BACODE LIKE 'TVZA%'", "DELETE FROM L222_MALL WHERE BACODE LIKE 'TVZA%'",
                                "DELETE FROM J713 WHERE CUSCDE LIKE 'TVZA%'", "DELETE FROM C006 WHERE CUSCDE LIKE 'TVZA%'"})
            TestDb::exec(fx->db, QString::fromLatin1(sql));
    }
    // One open line of carrier C1 registered today.
    void line(int n, const QString &address, const char *way = "3", const QString &receiver = QStringLiteral("수취인"),
              const QString &item = QStringLiteral("냉장고"))
    {
        // The number makes all the keys: line(1, ...) writes label TVZAL1, order TVZAO1 and match
        // code TVZAM1. The way "3" is shown in the grid as 설치 and "1" as 택배.
        const QString no = QString::number(n);
        TestDb::exec(fx->db,
                     QStringLiteral("INSERT INTO L222 (BACODE, ADDDAT, DEVCDE, ADMCHH, ADMSER, ORDCDE, MATCDE, MEMNME, OWNADD, "
                                    "ITMLST, BAEGBN, JUUHAK, PANCDE, BOXQTY) VALUES (?, DATE_FORMAT(CURDATE(), '%Y%m%d'), ?, 1, ?, ?, ?, ?, ?, ?, ?, "
                                    "DATE_FORMAT(CURDATE(), '%Y%m%d'), ?, 1)"),
                     {QStringLiteral("TVZAL") + no, c("C1"), n, QStringLiteral("TVZAO") + no, QStringLiteral("TVZAM") + no, receiver,
                      address, item, QString::fromLatin1(way), c("V1")});
        // The delivery state belongs to the order and match code pair, not to the label, so
        // several lines may share one row. Tests delete or change this row to get lines with no
        // state or with a different label in it.
        TestDb::exec(fx->db, QStringLiteral("INSERT INTO L333 (ORDCDE, MATCDE, BACODE) VALUES (?, ?, ?)"),
                     {QStringLiteral("TVZAO") + no, QStringLiteral("TVZAM") + no, QStringLiteral("TVZAL") + no});
        // The job row holds the cancel mark and the box and option texts that other tests set with
        // an UPDATE, which would change nothing if the row were absent.
        TestDb::exec(fx->db, QStringLiteral("INSERT INTO L111_JOBS (BACODE) VALUES (?)"), {QStringLiteral("TVZAL") + no});
    }
    // Takes a snapshot of rate, chain and driver columns for comparing before and after. The inner
    // join drops lines without a delivery state, and chained lines are absent because their labels
    // lack the prefix; chained() covers those. Empty columns leave nothing between the bars, as in
    // TVZAL2|0.00|||||.
    QString tables()
    {
        return fx->rows(QStringLiteral("SELECT A.BACODE, A.JNGRAT, A.CHNCDE, A.CHLHAK, C.BAESAB, C.OPDSAB, C.DCRDAT FROM L222 A "
                                       "JOIN L333 C ON C.ORDCDE = A.ORDCDE AND C.MATCDE = A.MATCDE WHERE A.BACODE LIKE 'TVZA%' "
                                       "ORDER BY A.BACODE"))
            .join(u';');
    }
    // Shows the screen and enters carrier C1, without which a search is refused. It does not
    // search, so a test can still change conditions first.
    void open(TfLB5143 &s)
    {
        QVERIFY(showActive(s));
        child<TqdPopEdit>(s, "DEVCDE_SA")->setText(c("C1"));
    }
    void find(TfLB5143 &s) { child<QPushButton>(s, "finda")->click(); }
    // Looks a line up by label because record numbers may change with each search. Records hidden
    // by a grid filter are found too; a line that isn't loaded gives -1.
    int recordOf(TfLB5143 &s, int n)
    {
        for (int r = 0; r < s.GridView()->model()->recordCount(); ++r)
            if (s.CellText(r, "BACODE") == QStringLiteral("TVZAL") + QString::number(n))
                return r;
        return -1;
    }
    QStringList labels(TfLB5143 &s)
    {
        QStringList out;
        for (int r = 0; r < s.GridView()->model()->recordCount(); ++r)
            out << s.CellText(r, "BACODE");
        return out;
    }
    void checkAll(TfLB5143 &s) { s.SetChecks(true, true); }
    void check(TfLB5143 &s, int n) { s.GridView()->model()->setBoolean(recordOf(s, n), s.GridView()->ColIndexByName(u"CHKBOX"), true); }
    // Gives the first row of a query, its columns joined with bars, or an empty string when there
    // is no row.
    QString one(const QString &sql) { return fx->rows(sql).value(0); }
    // The chained lines made from the fixture's lines.
    QStringList chained(const QString &columns)
    {
        // A chained line keeps its source's match code in NEWSAB, which is how it's found despite
        // its generated label. Sorting by ORDSER puts the lines in the order of their serial
        // within the match code.
        return fx->rows(QStringLiteral("SELECT %1 FROM L222 WHERE NEWSAB LIKE 'TVZAM%' ORDER BY ORDSER").arg(columns));
    }

    QTemporaryDir m_settings;
    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<ZoneFixture> fx;
    std::unique_ptr<DialogScript> script;
};

void TestLB5143::searchConditions()
{
    // Both receivers begin with 50, so a percent sign treated as a wildcard would find both lines
    // when 50% is searched for.
    line(1, QStringLiteral("제주특별자치도 TVZA시 가로 1"), "3", QStringLiteral("50%할인"));
    line(2, QStringLiteral("제주특별자치도 TVZA시 가로 2"), "1", QStringLiteral("5000원"));
    line(3, QStringLiteral("제주특별자치도 TVZA시 가로 3"));
    line(4, QStringLiteral("제주특별자치도 TVZA시 가로 4"));
    line(5, QStringLiteral("제주특별자치도 TVZA시 가로 5"));
    TestDb::exec(fx->db, QStringLiteral("UPDATE L333 SET BAEDAT = '20260101' WHERE ORDCDE = 'TVZAO3'"));     // delivered
    TestDb::exec(fx->db, QStringLiteral("UPDATE L111_JOBS SET ORDCNL = 'Y' WHERE BACODE = 'TVZAL4'"));       // cancelled
    TestDb::exec(fx->db, QStringLiteral("UPDATE L333 SET BAESAB = ? WHERE ORDCDE = 'TVZAO5'"), {c("B1")});  // assigned
    TestDb::exec(fx->db, QStringLiteral("INSERT INTO L222_MALL (BACODE, CHLSNO) VALUES ('TVZAL2', 'PO-77')"));
    TfLB5143 s;
    QVERIFY(showActive(s));
    find(s);
    QCOMPARE(messages(*script).last(), QStringLiteral("업체코드를 넣어주세요.."));
    child<TqdPopEdit>(s, "DEVCDE_SA")->setText(c("C1"));
    find(s);
    QCOMPARE(labels(s), (QStringList{"TVZAL1", "TVZAL2"}));
    QCOMPARE(s.CellText(0, "BAEGBN"), QStringLiteral("설치"));
    QCOMPARE(s.CellText(1, "BAEGBN"), QStringLiteral("택배"));
    QCOMPARE(s.CellText(0, "APPTAK"), QStringLiteral("N"));
    QCOMPARE(child<QLabel>(s, "NumTotCount")->text(), QStringLiteral("2"));
    child<TRadioGroup>(s, "cxRadio")->SetItemIndex(1);
    find(s);
    QCOMPARE(labels(s), QStringList{"TVZAL5"});
    QCOMPARE(s.CellText(0, "BAENME"), QStringLiteral("기사일"));
    child<TRadioGroup>(s, "cxRadio")->SetItemIndex(0);
    // The receiver's text is taken literally.
    child<TqdEdit>(s, "MEMNME_SA")->setText(QStringLiteral("50%"));
    find(s);
    QCOMPARE(labels(s), QStringList{"TVZAL1"});
    child<TqdEdit>(s, "MEMNME_SA")->clear();
    // By the mall's order number: the label of L222_MALL; no label, no row.
    child<QComboBox>(s, "cxord")->setCurrentIndex(1);
    child<TqdEdit>(s, "BRDNME_SA")->setText(QStringLiteral("PO-77"));
    find(s);
    QCOMPARE(labels(s), QStringList{"TVZAL2"});
    child<TqdEdit>(s, "BRDNME_SA")->setText(QStringLiteral("PO-78"));
    find(s);
    QCOMPARE(messages(*script).last(), QStringLiteral("조회된 결과가 없습니다..."));
    child<QComboBox>(s, "cxord")->setCurrentIndex(0);
    child<TqdEdit>(s, "BRDNME_SA")->setText(QStringLiteral("TVZAO"));
    find(s);
    QCOMPARE(labels(s).size(), 2);
    child<TqdEdit>(s, "BRDNME_SA")->clear();
    // The date kinds: the zone date and the scheduled date are empty here.
    child<QComboBox>(s, "ComboBox1")->setCurrentIndex(2);
    find(s);
    QCOMPARE(labels(s), QStringList{});
    TestDb::exec(fx->db, QStringLiteral("UPDATE L222 SET YEADAT = DATE_FORMAT(CURDATE(), '%Y%m%d') WHERE BACODE = 'TVZAL2'"));
    child<QComboBox>(s, "ComboBox1")->setCurrentIndex(3);
    find(s);
    QCOMPARE(labels(s), QStringList{"TVZAL2"});
}

// Each line stands for one way a row can be filled or passed over. The first half keeps the checks
// and compares the tables; the second half repeats the run with a narrower filter and with the
// checks being cleared.
void TestLB5143::classificationByZone()
{
    line(1, QStringLiteral("제주특별자치도 TVZA시 가로 1"));   // zone 01: other carrier and driver
    // The doubled space is deliberate: the line must still reach zone 02. The addresses also use
    // the long province name while the zones are registered under the short one.
    line(2, QStringLiteral("제주특별자치도  TVZB시 가로 2"));  // zone 02: driver only
    line(3, QStringLiteral("제주특별자치도 TVZB시 가로 3"), "1"); // parcel: never by zone
    line(4, QStringLiteral("제주특별자치도 TVZB시 가로 4"));   // has its other carrier already
    line(5, QStringLiteral("제주특별자치도 TVZB시 가로 5"), "3", QStringLiteral("제외"));   // filtered out
    line(6, QStringLiteral("제주 TVZB시"));                    // three words or fewer: no zone
    TfLB5143 s;
    open(s);
    find(s);
    QCOMPARE(s.GridView()->model()->recordCount(), 6);
    s.SetCellText(recordOf(s, 4), "TARDEV", c("O1"));
    Grid::Model *m = s.GridView()->model();
    checkAll(s);
    m->addCondition(m->ColIndexByName(u"MEMNME"), Grid::Match::Contains, QStringLiteral("수취"));
    const QString before = tables();
    // Set explicitly, since the choice is kept in the settings store and could otherwise come from
    // an earlier run of the screen. Off means that a classified row keeps its check.
    child<QCheckBox>(s, "chk_bunruudel")->setChecked(false);
    child<QPushButton>(s, "cxButton2")->click();
    const int r1 = recordOf(s, 1), r2 = recordOf(s, 2), r3 = recordOf(s, 3), r4 = recordOf(s, 4), r6 = recordOf(s, 6);
    QCOMPARE(s.CellText(r1, "TARDEV"), c("O1"));
    QCOMPARE(s.CellText(r1, "TARNME"), QStringLiteral("타배송"));
    QCOMPARE(s.CellText(r1, "BAESAB"), c("B1")); // both: refused at the confirmation
    QCOMPARE(s.CellText(r2, "BAESAB"), c("B2"));
    QCOMPARE(s.CellText(r2, "BAENME"), QStringLiteral("기사이"));
    QCOMPARE(m->number(r2, m->ColIndexByName(u"JNGRAT")), 4.25);
    QCOMPARE(s.CellText(r3, "BAESAB"), QString());
    QCOMPARE(s.CellText(r4, "BAESAB"), QString());
    QCOMPARE(s.CellText(r6, "BAESAB"), QString());
    QCOMPARE(s.CellText(recordOf(s, 5), "BAESAB"), QString());
    QCOMPARE(tables(), before); // only grid cells changed
    QVERIFY(s.Checked(r1));

    // The other carrier's rate with its decimals; the check cleared when asked.
    TestDb::exec(fx->db, QStringLiteral("DELETE FROM J712 WHERE ZIPCDE = ?"), {c("01")});
    find(s);
    checkAll(s);
    child<QCheckBox>(s, "chk_bunruudel")->setChecked(true);
    // Clicking the box must reach the store at once, without closing the screen.
    QCOMPARE(Settings::Store(Settings::Key::TalvorinInfo).text(QStringLiteral("bunruu_del")), QStringLiteral("Y"));
    m->clearFilter();
    m->addCondition(m->ColIndexByName(u"BACODE"), Grid::Match::Contains, QStringLiteral("TVZAL1"));
    child<QPushButton>(s, "cxButton2")->click();
    const int a = recordOf(s, 1);
    QCOMPARE(s.CellText(a, "TARDEV"), c("O1"));
    QCOMPARE(m->number(a, m->ColIndexByName(u"JNGRAT")), 12.5);
    QCOMPARE(m->displayText(a, m->ColIndexByName(u"JNGRAT")), QStringLiteral("12.50"));
    QVERIFY(!s.Checked(a));
    QVERIFY(s.Checked(recordOf(s, 2))); // filtered out: not visited
    QCOMPARE(s.CellText(recordOf(s, 2), "BAESAB"), QString());
}

// Walks through the refusals one after another, each step removing the cause of the previous
// message so that the next one can be reached. The second half tests the checks made while a cell
// is edited.
void TestLB5143::classificationStops()
{
    line(1, QStringLiteral("제주특별자치도 TVZA시 가로 1"));
    TfLB5143 s;
    QVERIFY(showActive(s));
    child<QPushButton>(s, "cxButton2")->click();
    QCOMPARE(messages(*script).last(), QStringLiteral(" 업체코드는 등록되 있어야 합니다. "));
    child<TqdPopEdit>(s, "DEVCDE_SA")->setText(c("C1"));
    find(s);
    child<QPushButton>(s, "cxButton2")->click();
    QCOMPARE(messages(*script).last(), QStringLiteral(" 항목을 선택하지 않았습니다. "));
    checkAll(s);
    // The checked row must survive this change of choice; otherwise the button would complain that
    // nothing is selected instead of that the data is completed.
    child<TRadioGroup>(s, "cxRadio")->SetItemIndexQuietly(1);
    child<QPushButton>(s, "cxButton2")->click();
    QCOMPARE(messages(*script).last(), QStringLiteral(" 완료된  데이터는 재지정 할 수 없습니다. "));
    child<TRadioGroup>(s, "cxRadio")->SetItemIndexQuietly(0);
    // The grid still holds the checked line of C1, so the refusal must come from the kind of
    // company now entered.
    child<TqdPopEdit>(s, "DEVCDE_SA")->setText(c("V1"));
    child<QPushButton>(s, "cxButton2")->click();
    QCOMPARE(messages(*script).last(), QStringLiteral("벤더사는 사용불가합니다."));
    QCOMPARE(s.CellText(0, "BAESAB"), QString());

    // A driver and another carrier together are refused in the cell; an
    // unknown code too; a known driver is taken with its name.
    child<TqdPopEdit>(s, "DEVCDE_SA")->setText(c("C1"));
    Grid::View *g = s.GridView();
    s.SetCellText(0, "TARDEV", c("O1"));
    // commitValue() takes the path of a user's entry with its checks, whereas SetCellText() puts a
    // value in directly, as confirmationRefusals() does to get a forbidden pair.
    g->commitValue(0, g->ColIndexByName(u"BAESAB"), c("B1"));
    QCOMPARE(messages(*script).last(), QStringLiteral("타배송사와 배송사원은 동시에 지정될수 없습니다."));
    QCOMPARE(s.CellText(0, "BAESAB"), QString());
    // The other carrier is emptied first, or the unknown code would be refused for the pair
    // instead of for not existing.
    s.SetCellText(0, "TARDEV", {});
    g->commitValue(0, g->ColIndexByName(u"BAESAB"), QStringLiteral("NOSUCH"));
    QCOMPARE(messages(*script).last(), QStringLiteral("  존재하지 않는 코드 입니다. 다시 입력해 주세요 "));
    QCOMPARE(s.CellText(0, "BAESAB"), QString());
    g->commitValue(0, g->ColIndexByName(u"BAESAB"), c("B1"));
    QCOMPARE(s.CellText(0, "BAESAB"), c("B1"));
    QCOMPARE(s.CellText(0, "BAENME"), QStringLiteral("기사일"));
    g->cancelEdit();
}

// Both addresses lie in zone 01, whose driver is B1. Getting B2 therefore proves that the driver
// came from the store entry and not from the zone.
void TestLB5143::classificationByStores()
{
    line(1, QStringLiteral("제주특별자치도 TVZA시 가로 1"), "1");
    line(2, QStringLiteral("제주특별자치도 TVZA시 가로 2"));
    // GUNYOK carries the store code, matched with JUMCDE of the carrier's own J713 entry.
    TestDb::exec(fx->db, QStringLiteral("UPDATE L222 SET GUNYOK = 'J1' WHERE BACODE LIKE 'TVZAL%'"));
    TestDb::exec(fx->db, QStringLiteral("INSERT INTO J713 (CUSCDE, JUMCDE, JUMNME, BAESAB) VALUES (?, 'J1', '점포', ?)"),
                 {c("C1"), c("B2")});
    TfLB5143 s;
    open(s);
    find(s);
    checkAll(s);
    // Classification by zone leaves a row with another carrier alone; by store the driver wins and
    // the other carrier is emptied.
    s.SetCellText(recordOf(s, 2), "TARDEV", c("O1"));
    child<QPushButton>(s, "cxButton2")->click();
    for (int n : {1, 2}) {
        QCOMPARE(s.CellText(recordOf(s, n), "BAESAB"), c("B2")); // parcel lines too
        QCOMPARE(s.CellText(recordOf(s, n), "BAENME"), QStringLiteral("기사이"));
        QCOMPARE(s.CellText(recordOf(s, n), "TARDEV"), QString());
    }
}

// Covers the release from both lists: refused from the unassigned one, then done for a single
// checked line from the assigned one.
void TestLB5143::releaseConfirmedZones()
{
    line(1, QStringLiteral("제주특별자치도 TVZA시 가로 1"));
    line(2, QStringLiteral("제주특별자치도 TVZA시 가로 2"));
    // Since both lines now have a driver, the first search in the default choice lists neither of
    // them.
    TestDb::exec(fx->db, QStringLiteral("UPDATE L333 SET BAESAB = ?, OPDSAB = ?, DCRDAT = '20261201' WHERE ORDCDE LIKE 'TVZAO%'"),
                 {c("B1"), c("B2")});
    TfLB5143 s;
    open(s);
    find(s);
    checkAll(s);
    s.ReleaseZones();
    QCOMPARE(messages(*script).last(), QStringLiteral(" 권역이 확정된 데이터만 삭제가 가능합니다. "));
    child<TRadioGroup>(s, "cxRadio")->SetItemIndex(1);
    find(s);
    QCOMPARE(s.GridView()->model()->recordCount(), 2);
    s.GridView()->model()->setBoolean(recordOf(s, 2), s.GridView()->ColIndexByName(u"CHKBOX"), true);
    s.PopupMenu()->findChild<QAction *>(QStringLiteral("배송권역해제"))->trigger();
    QCOMPARE(tables(), QStringLiteral("TVZAL1|0.00|||TVZAB1|TVZAB2|20261201;TVZAL2|0.00|||||"));
    QCOMPARE(labels(s), QStringList{"TVZAL1"}); // searched again
}

// Checks that a stored layout is applied on opening and stored again on a change, then that the
// saved workbook holds the rows on display.
void TestLB5143::layoutAndSpreadsheet()
{
    line(1, QStringLiteral("제주특별자치도 TVZA시 가로 1"));
    line(2, QStringLiteral("제주특별자치도 TVZA시 가로 2"));
    {
        Settings::Store store(Settings::Key::TalvorinInfo);
        // Entries are column name and position, or name and width. The name NOSUCH matches no
        // column and must be skipped without shifting the others: OWNADD:2 still ends at position
        // 2. All of it is written before the screen is built.
        store.setValue(QString::fromLatin1(TfLB5143::kColumnOrderKey), QStringLiteral("NOSUCH:0,BACODE:1,OWNADD:2"));
        store.setValue(QString::fromLatin1(TfLB5143::kColumnSizeKey), QStringLiteral("OWNADD:333,NOSUCH:9"));
        store.setValue(QStringLiteral("bunruu_del"), QStringLiteral("Y"));
    }
    TfLB5143 s;
    open(s);
    Grid::View *g = s.GridView();
    QCOMPARE(g->visualIndex(g->ColIndexByName(u"OWNADD")), 2);
    QCOMPARE(g->visualIndex(g->ColIndexByName(u"BACODE")), 1);
    QCOMPARE(g->columnWidth(g->ColIndexByName(u"OWNADD")), 333);
    QVERIFY(child<QCheckBox>(s, "chk_bunruudel")->isChecked());
    g->moveColumn(g->ColIndexByName(u"MEMNME"), 3);
    QVERIFY(Settings::Store(Settings::Key::TalvorinInfo)
                .text(QString::fromLatin1(TfLB5143::kColumnOrderKey))
                .contains(QStringLiteral("MEMNME:3")));

    find(s);
    const QString path = fx->dir.filePath(QStringLiteral("lines.xls"));
    // The path is queued before the click because the save asks for it while the click is being
    // handled.
    script->answer(path.toUtf8() + "\n");
    child<QPushButton>(s, "cxButton5")->click();
    QCOMPARE(messages(*script).last(), QStringLiteral("완료 되었습니다. "));
    const auto book = Sheet::readWorkbook(path);
    QVERIFY(book.has_value());
    const Sheet::Worksheet &sheet = book->sheet(0);
    // Heading row, then the rows as shown, in display order.
    int labelCol = 0;
    // The heading is searched for because the column's place depends on the layout changed above.
    // Rows and columns count from 1, so 0 can mean not found.
    for (int col = 1; col <= 80 && !labelCol; ++col)
        if (Sheet::cellText(sheet, 1, col, Sheet::TextRule::Plain) == QStringLiteral("입고라벨번호"))
            labelCol = col;
    QVERIFY(labelCol > 0);
    QCOMPARE(Sheet::cellText(sheet, 2, labelCol, Sheet::TextRule::Plain), QStringLiteral("TVZAL1"));
    QCOMPARE(Sheet::cellText(sheet, 3, labelCol, Sheet::TextRule::Plain), QStringLiteral("TVZAL2"));

    // The folder does not exist, so the file can't be created and the failure message must appear
    // instead of the completion one.
    script->answer(fx->dir.filePath(QStringLiteral("no/such/lines.xls")).toUtf8() + "\n");
    child<QPushButton>(s, "cxButton5")->click();
    QVERIFY(messages(*script).last().startsWith(QStringLiteral("파일을 저장하지 못했습니다.")));
}

// Works on the demo data instead of the fixture's lines. The expected driver is read from the zone
// table, so the test doesn't depend on a particular driver code.
void TestLB5143::demoLinesFindTheirZones()
{
    const QString driver = fx->one(QStringLiteral("SELECT BAESAB FROM J712 WHERE DEVCDE = '6000278' AND ZIPCDE = 'Z01'"));
    TfLB5143 s;
    QVERIFY(showActive(s));
    child<TqdPopEdit>(s, "DEVCDE_SA")->setText(QStringLiteral("6000278"));
    // Demo lines may have been registered before today, so the range is opened 40 days back.
    child<TqdCalEdit>(s, "FRMDAT_SA")->SetText(QDate::currentDate().addDays(-40).toString(QStringLiteral("yyyyMMdd")));
    find(s);
    checkAll(s);
    child<QPushButton>(s, "cxButton2")->click();
    int found = 0;
    for (int r = 0; r < s.GridView()->model()->recordCount(); ++r)
        if (s.CellText(r, "OWNADD").startsWith(QStringLiteral("서울특별시 강남구 ")) && s.CellText(r, "BAEGBN") == QStringLiteral("설치")) {
            QCOMPARE(s.CellText(r, "BAESAB"), driver);
            ++found;
        }
    // Keeps the test from passing when the loop met no matching line and so compared nothing.
    QVERIFY(found > 0);
}

// A Q_OBJECT class in a source file needs its generated moc code included in that same file. Qt
// Test runs the slots in the order of their declaration, so definitions may follow this line.
QTEST_MAIN(TestLB5143)
#include "tst_LB5143.moc"

void TestLB5143::confirmationWritesDriversAndChains()
{
    // Lines 1 and 2: one order to one receiver (one source match code), handed over.
    line(1, QStringLiteral("제주특별자치도 TVZA시 가로 1"));
    line(2, QStringLiteral("제주특별자치도 TVZA시 가로 2"));
    TestDb::exec(fx->db, QStringLiteral("UPDATE L222 SET ORDCDE = 'TVZAO1', MATCDE = 'TVZAM1' WHERE BACODE = 'TVZAL2'"));
    TestDb::exec(fx->db, QStringLiteral("DELETE FROM L333 WHERE ORDCDE = 'TVZAO2'"));
    TestDb::exec(fx->db, QStringLiteral("UPDATE L111_JOBS SET BOXSTR = '1-1', GIOPT1 = 'opt', GIITAR = 'etc' WHERE BACODE = 'TVZAL1'"));
    TestDb::exec(fx->db, QStringLiteral("INSERT INTO L222_ITMB (BACODE, ITMBUL) VALUES ('TVZAL1', '표시명')"));
    // Line 3: a driver without a delivery state; line 4: a state keeping its label, a date kept.
    line(3, QStringLiteral("제주특별자치도 TVZA시 가로 3"));
    line(4, QStringLiteral("제주특별자치도 TVZA시 가로 4"));
    TestDb::exec(fx->db, QStringLiteral("DELETE FROM L333 WHERE ORDCDE = 'TVZAO3'"));
    TestDb::exec(fx->db, QStringLiteral("UPDATE L333 SET BACODE = 'TVZAKEEP' WHERE ORDCDE = 'TVZAO4'"));
    TestDb::exec(fx->db, QStringLiteral("UPDATE L222 SET CHLHAK = '20260101' WHERE BACODE = 'TVZAL4'"));
    TfLB5143 s;
    open(s);
    find(s);
    QCOMPARE(labels(s), QStringList({"TVZAL1", "TVZAL2", "TVZAL3", "TVZAL4"}));
    for (int n : {1, 2}) {
        s.SetCellText(recordOf(s, n), "TARDEV", c("O1"));
        check(s, n);
    }
    for (int n : {3, 4}) {
        s.SetCellText(recordOf(s, n), "BAESAB", c("B1"));
        check(s, n);
    }
    s.GridView()->model()->setNumber(recordOf(s, 3), s.GridView()->ColIndexByName(u"JNGRAT"), 12.5);
    s.SetCellText(recordOf(s, 1), "BAEGBN", QStringLiteral("택배"));
    child<QPushButton>(s, "cxButton1")->click();
    QCOMPARE(messages(*script).last(), QStringLiteral(" 완료 되었습니다.  "));
    QCOMPARE(child<TRadioGroup>(s, "cxRadio")->ItemIndex(), 0);

    // Today is taken from the database, whose clock also dated the seeded lines.
    const QString today = one(QStringLiteral("SELECT DATE_FORMAT(CURDATE(), '%Y%m%d')"));
    const QStringList made = chained(QStringLiteral("BACODE, MATCDE, ADMCHH, ADMSER, ORDSER, DEVCDE, CUSCDE, NEWCDE, NEWSAB, "
                                                    "ADDDAT, REGDAT, JUUHAK, IPPDAT, BAEDAT, ORDCDE, MEMNME, OWNADD, ITMLST, BAEGBN, ENTCDE"));
    QCOMPARE(made.size(), 2);
    const QStringList a = made[0].split('|'), b = made[1].split('|');
    QVERIFY(a[0] != b[0] && a[0].startsWith('6'));   // two labels of one block
    QCOMPARE(a[1], b[1]);                            // one shared match code
    QVERIFY2(QRegularExpression(QStringLiteral("^3\\d{9}153$")).match(a[1]).hasMatch(), qPrintable(a[1]));
    // Covers columns 2 to 17 of the query, from ADMCHH to ITMLST. Each arg() call fills the lowest
    // numbers left: first the serial into %1, then carrier, source carrier and today into %2 to
    // %4, and last the house number into %5.
    const QString rest = QStringLiteral("800|1|%1|%2|%2|%3|TVZAM1|%4|%4|%4|||TVZAO1|수취인|제주특별자치도 TVZA시 가로 %5|냉장고");
    QCOMPARE(a.mid(2, 16).join('|'), rest.arg(1).arg(c("O1"), c("C1"), today).arg(1));
    QCOMPARE(b.mid(2, 16).join('|'), rest.arg(2).arg(c("O1"), c("C1"), today).arg(2));
    QCOMPARE(a[18] + "/" + b[18], QStringLiteral("1/"));
    QCOMPARE(a[19], QStringLiteral("tvitems"));   // the signed-in user
    // The sources point at the chained line.
    QCOMPARE(fx->rows(QStringLiteral("SELECT CHNSAB, CHNCDE, CHLHAK FROM L222 WHERE BACODE IN ('TVZAL1', 'TVZAL2')")),
             QStringList(2, QStringLiteral("%1|%2|%3").arg(c("O1"), a[1], today)));
    QCOMPARE(one(QStringLiteral("SELECT CONCAT(BOXSTR, '/', GIOPT1, '/', GIITAR) FROM L111_JOBS WHERE BACODE = '%1'").arg(a[0])),
             QStringLiteral("1-1/opt/etc"));
    QCOMPARE(fx->rows(QStringLiteral("SELECT BACODE, ITMBUL FROM L222_ITMB WHERE BACODE IN ('%1', '%2')").arg(a[0], b[0])),
             QStringList{a[0] + QStringLiteral("|표시명")});
    // Drivers, dates and rates.
    QCOMPARE(fx->rows(QStringLiteral("SELECT BACODE, SABUNN, BAESAB FROM L333 WHERE ORDCDE IN ('TVZAO3', 'TVZAO4') ORDER BY ORDCDE")),
             QStringList({QStringLiteral("TVZAL3|%1|%2").arg(c("C1"), c("B1")), QStringLiteral("TVZAKEEP|%1|%2").arg(c("C1"), c("B1"))}));
    QCOMPARE(fx->rows(QStringLiteral("SELECT BACODE, CHLHAK, JNGRAT FROM L222 WHERE BACODE IN ('TVZAL3', 'TVZAL4') ORDER BY BACODE")),
             QStringList({QStringLiteral("TVZAL3|%1|12.50").arg(today), QStringLiteral("TVZAL4|20260101|0.00")}));
    // From now on a scan of the source label works on the chained line.
    const StatusHistory::WorkingLine w = StatusHistory::ResolveLabel(&fx->db, QStringLiteral("TVZAL1"));
    QVERIFY(w.Chained);
    QCOMPARE(w.MatCde, a[1]);
    QCOMPARE(w.OrdCde, QStringLiteral("TVZAO1"));
}

// A refusal must leave no trace, so both the lines and the number sequences are compared with
// their state before the click.
void TestLB5143::confirmationRefusals()
{
    line(1, QStringLiteral("제주특별자치도 TVZA시 가로 1"));
    line(2, QStringLiteral("제주특별자치도 TVZA시 가로 2"));
    TfLB5143 s;
    open(s);
    find(s);
    child<QPushButton>(s, "cxButton1")->click();
    QCOMPARE(messages(*script).last(), QStringLiteral(" 항목을 선택하지 않았습니다. "));
    // The last numbers drawn are remembered because a refused confirmation must stop before it
    // takes any label or match code.
    const QString before = tables(), drawn = one(QStringLiteral("SELECT GROUP_CONCAT(LSTNUM) FROM NUMSEQ WHERE TAKCDE IN ('01', '77')"));
    s.SetCellText(recordOf(s, 1), "TARDEV", c("O1"));
    s.SetCellText(recordOf(s, 1), "BAESAB", c("B1"));
    s.SetCellText(recordOf(s, 2), "BAESAB", c("B2"));
    checkAll(s);
    child<QPushButton>(s, "cxButton1")->click();
    QCOMPARE(messages(*script).last(), QStringLiteral("타배송사와 배송사원은 동시에 지정될수 없습니다."));
    QCOMPARE(tables(), before);
    QCOMPARE(one(QStringLiteral("SELECT GROUP_CONCAT(LSTNUM) FROM NUMSEQ WHERE TAKCDE IN ('01', '77')")), drawn);
    // A line with a driver is listed as assigned and not assigned again here.
    TestDb::exec(fx->db, QStringLiteral("UPDATE L333 SET BAESAB = ? WHERE ORDCDE = 'TVZAO2'"), {c("B2")});
    child<TRadioGroup>(s, "cxRadio")->SetItemIndex(1);
    find(s);
    QCOMPARE(labels(s), QStringList{"TVZAL2"});
    checkAll(s);
    child<QPushButton>(s, "cxButton1")->click();
    QCOMPARE(messages(*script).last(), QStringLiteral(" 완료된  데이터는 재지정 할 수 없습니다. "));
}

// Proves that a confirmation is all or nothing: an error at one line also undoes the driver and
// the chained line of the others.
void TestLB5143::confirmationFailureWritesNothing()
{
    for (int n : {1, 2, 3})
        line(n, QStringLiteral("제주특별자치도 TVZA시 가로 %1").arg(n));
    TestDb::exec(fx->db, QStringLiteral("CREATE TRIGGER TVZA_L222_FAIL BEFORE INSERT ON L222 FOR EACH ROW BEGIN "
                                        "IF NEW.NEWSAB = 'TVZAM3' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; "
                                        "END IF; END"));
    TfLB5143 s;
    open(s);
    find(s);
    s.SetCellText(recordOf(s, 1), "BAESAB", c("B1"));
    s.SetCellText(recordOf(s, 2), "TARDEV", c("O1"));
    s.SetCellText(recordOf(s, 3), "TARDEV", c("O1"));
    checkAll(s);
    const QString before = tables();
    child<QPushButton>(s, "cxButton1")->click();
    QCOMPARE(messages(*script).last(), QStringLiteral("작업 도중 에러가 발생하였습니다.다시 작업해 주세요."));
    QCOMPARE(tables(), before);
    QVERIFY(chained(QStringLiteral("BACODE")).isEmpty());
    QCOMPARE(s.CellText(recordOf(s, 2), "TARDEV"), c("O1"));   // the grid keeps its cells
}

// Confirming a line that already has a chain may update its driver and rate but must not make a
// second chained line.
void TestLB5143::innerConfirmationNeverChainsTwice()
{
    line(1, QStringLiteral("제주특별자치도 TVZA시 가로 1"));
    // The chain alone is enough to put the line in the assigned list, although its delivery state
    // has no driver yet.
    TestDb::exec(fx->db, QStringLiteral("UPDATE L222 SET CHNSAB = ?, CHNCDE = 'TVZACH1', CHLHAK = '20260102' WHERE BACODE = 'TVZAL1'"),
                 {c("O1")});
    TfLB5143 s;
    open(s);
    child<TRadioGroup>(s, "cxRadio")->SetItemIndex(1);
    find(s);
    QCOMPARE(labels(s), QStringList{"TVZAL1"});
    // ConfirmZones() is called directly because the button refuses this list, as
    // confirmationRefusals() shows. With nothing checked it still reports success.
    QVERIFY(s.ConfirmZones());   // nothing checked: nothing written
    s.SetCellText(0, "BAESAB", c("B2"));
    s.GridView()->model()->setNumber(0, s.GridView()->ColIndexByName(u"JNGRAT"), 7.5);
    checkAll(s);
    QVERIFY(s.ConfirmZones());
    // The new rate and driver are in, while chain code TVZACH1 and the date 20260102 stay as they
    // were.
    QCOMPARE(tables(), QStringLiteral("TVZAL1|7.50|TVZACH1|20260102|%1||").arg(c("B2")));
    QVERIFY(chained(QStringLiteral("BACODE")).isEmpty());
}
