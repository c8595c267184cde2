// The contractor allocation screen against the private database through the
// middleware: allocation and release with their refusals, the shown
// cancellation/completion date, a failure part way through an allocation,
// the own allocation and the contractor cell, the layout kept under the
// screen's own names.
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/settings/store.h"
#include "screens/dispatch/LB5240.h"
#include "screens/masters/radiogroup.h"
#include "zonefixture.h"

#include "core/framework/qdedit.h"
#include "core/framework/qdpopedit.h"

#include <QLabel>
#include <QPushButton>

// Drives the contractor allocation screen as a user would and compares three things after each
// step: the grid cells, the last dialog message and the rows in the database. Each test gets a
// fresh fixture from init, adds its lines with line(), searches with open(), marks rows with
// check() and then calls a button handler. The cells and the database are compared separately
// because some buttons change just the grid while others write. Test rows carry the prefix QLA in
// their keys, which is how clearLines finds them before and after a test.
class TestLB5240 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ITEMS_REQUIRE_SERVICES();
        // Set before the data module and the screens exist, so the layout that layoutUnderOwnNames
        // saves lands in the temporary directory and not in the settings of whoever runs the test.
        qputenv("TALVORIN_SETTINGS_DIR", m_settings.filePath(QStringLiteral("settings")).toUtf8());
        m_kdm = connectDataModule();
    }
    void init()
    {
        script = std::make_unique<DialogScript>();
        fx = std::make_unique<ZoneFixture>(QStringLiteral("QLA"));
        // Clears before the test as well as after it, so rows left by an aborted run can't collide
        // with the keys that line() is about to insert. It needs fx, so it has to follow the
        // fixture.
        clearLines();
        // The kind in the last argument decides the outcome of the tests: T1 with "A" may
        // allocate, T3 with "3" is refused, and K1 and K2 with "B" are the companies accepted as
        // contractors.
        fx->company("T1", QStringLiteral("여행일"), "A");
        fx->company("T3", QStringLiteral("판매삼"), "3");
        fx->company("K1", QStringLiteral("수탁일"), "B");
        fx->company("K2", QStringLiteral("수탁이"), "B");
        signIn(QStringLiteral("슈퍼"));
    }
    void cleanup()
    {
        // Must come before fx.reset(), because the deletes run over the fixture's connection.
        clearLines();
        fx.reset();
        script.reset();
    }

    void allocation();
    void release();
    void refusalsOfOtherKinds();
    void failurePartWay();
    void ownAllocationAndContractorCell();
    void layoutUnderOwnNames();

private:
    QString c(const char *s) const { return fx->code(s); }
    void clearLines()
    {
        // Without a fixture there is no connection to delete over, so the call does nothing.
        if (!fx)
            return;
        // L333 is cleared by its order code and the other two tables by the label. A new kind of
        // test row must therefore keep the QLA prefix in those columns or it survives the cleanup.
        for (const char *sql : {"DELETE FROM L222 WHERE BACODE LIKE 'QLA%'", "DELETE FROM L333 WHERE ORDCDE LIKE 'QLA%'",
                                "DELETE FROM L111_JOBS WHERE BACODE LIKE 'QLA%'"})
            TestDb::exec(fx->db, QString::fromLatin1(sql));
    }
    // One line of seller T1 registered today; `contractor` allocates it today.
    void line(int n, const char *seller = "T1", const char *contractor = nullptr)
    {
        const QString no = QString::number(n);
        // The contractor is bound twice at the end: first to decide JUUHAK, then as DEVCDE. With
        // none, both stay empty and the line counts as unallocated; with K1, the line has K1's
        // code and today's date. For n = 1 the keys are QLAL1, QLAO1 and QLAM1.
        TestDb::exec(fx->db,
                     QStringLiteral("INSERT INTO L222 (BACODE, ADDDAT, PANCDE, ADMCHH, ADMSER, ORDCDE, MATCDE, MEMNME, OWNADD, "
                                    "OWNTEL, MODTEL, ITMLST, JUUHAK, DEVCDE, BOXQTY) "
                                    "VALUES (?, DATE_FORMAT(CURDATE(), '%Y%m%d'), ?, 1, ?, ?, ?, '가나다', ?, '021234', "
                                    "'01012345678', '제주 여행', IF(? = '', '', DATE_FORMAT(CURDATE(), '%Y%m%d')), ?, 1)"),
                     {QStringLiteral("QLAL") + no, c(seller), n, QStringLiteral("QLAO") + no, QStringLiteral("QLAM") + no,
                      QStringLiteral("주소 %1").arg(n), contractor ? c(contractor) : QString(),
                      contractor ? c(contractor) : QString()});
        // Repeats the order and material codes of the L222 row, so that the rows in the two tables
        // belong to the same line.
        TestDb::exec(fx->db, QStringLiteral("INSERT INTO L333 (ORDCDE, MATCDE, BACODE) VALUES (?, ?, ?)"),
                     {QStringLiteral("QLAO") + no, QStringLiteral("QLAM") + no, QStringLiteral("QLAL") + no});
        TestDb::exec(fx->db, QStringLiteral("INSERT INTO L111_JOBS (BACODE) VALUES (?)"), {QStringLiteral("QLAL") + no});
    }
    // Sets the company and the view before pressing finda, so the search runs with both. View 0
    // lists lines not yet allocated, view 1 the allocated ones. A failed QVERIFY here leaves this
    // helper but not the calling test.
    void open(TfLB5240 &s, const char *company = "T1", int view = 0)
    {
        QVERIFY(showActive(s));
        child<TqdPopEdit>(s, "DEVCDE_SA")->setText(c(company));
        child<TRadioGroup>(s, "cxRadio")->SetItemIndexQuietly(view);
        child<QPushButton>(s, "finda")->click();
    }
    // Finds the record by label, since positions shift whenever the screen searches again. Gives
    // -1 for a line that the current search doesn't list, so callers must ask for listed lines.
    int recordOf(TfLB5240 &s, int n)
    {
        for (int r = 0; r < s.GridView()->model()->recordCount(); ++r)
            if (s.CellText(r, "BACODE") == QStringLiteral("QLAL") + QString::number(n))
                return r;
        return -1;
    }
    void check(TfLB5240 &s, int n)
    {
        s.GridView()->model()->setBoolean(recordOf(s, n), s.GridView()->ColIndexByName(u"CHKBOX"), true);
    }
    void contractor(TfLB5240 &s, int n, const char *code, const QString &name)
    {
        s.SetCellText(recordOf(s, n), "DEVCDE", c(code));
        s.SetCellText(recordOf(s, n), "DEVNME", name);
    }
    // The fixture's lines as "label|contractor|allocated today".
    QString stored()
    {
        return fx->rows(QStringLiteral("SELECT BACODE, DEVCDE, JUUHAK = DATE_FORMAT(NOW(), '%Y%m%d') FROM L222 "
                                       "WHERE BACODE LIKE 'QLA%' ORDER BY BACODE"))
            .join(u';');
    }
    bool enabled(TfLB5240 &s, const char *button) { return child<QPushButton>(s, button)->isEnabled(); }

    QTemporaryDir m_settings;
    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<ZoneFixture> fx;
    std::unique_ptr<DialogScript> script;
};

void TestLB5240::allocation()
{
    for (int n = 1; n <= 4; ++n)
        line(n);
    // A line of another seller. It must stay out of the search below, which finds 4 of the 5
    // lines, and must be unchanged after the allocation.
    line(5, "T3");
    // This date is stored with slashes, while the release test stores one as plain digits in
    // ORCDA2. Both have to appear in BAODAT as 2023/05/01.
    TestDb::exec(fx->db, QStringLiteral("UPDATE L111_JOBS SET ORCDAT = '2023/05/01' WHERE BACODE = 'QLAL4'"));
    TfLB5240 s;
    open(s);
    // Only the company's own lines; the cancellation date shown by parts.
    QCOMPARE(s.GridView()->model()->recordCount(), 4);
    QCOMPARE(s.CellText(recordOf(s, 4), "BAODAT"), QStringLiteral("2023/05/01"));
    QCOMPARE(s.CellText(recordOf(s, 1), "BAODAT"), QString());
    QVERIFY(enabled(s, "cxButton1") && enabled(s, "cxButton6") && enabled(s, "cxButton7"));
    QVERIFY(!enabled(s, "cxButton2"));

    contractor(s, 1, "K1", QStringLiteral("수탁일"));
    contractor(s, 2, "K1", QStringLiteral("수탁일"));
    contractor(s, 3, "K2", QStringLiteral("수탁이"));
    for (int n : {1, 2, 3})
        check(s, n);
    // A checked row hidden by the header filter is not allocated.
    Grid::Model *m = s.GridView()->model();
    m->setHeaderFilter(m->ColIndexByName(u"DEVNME"), QStringLiteral("수탁일"));
    s.cxButton1Click();
    QCOMPARE(messages(*script).last(), QStringLiteral("완료 되었습니다."));
    QCOMPARE(stored(), QStringLiteral("QLAL1|%1|1;QLAL2|%1|1;QLAL3||0;QLAL4||0;QLAL5||0").arg(c("K1")));
    // Searched again: the allocated lines are listed after the allocation.
    child<TRadioGroup>(s, "cxRadio")->SetItemIndex(1);
    QCOMPARE(s.GridView()->model()->recordCount(), 2);
    QVERIFY(!enabled(s, "cxButton1") && !enabled(s, "cxButton6") && enabled(s, "cxButton2"));
    check(s, 1);
    // The handler is called directly because click() on a disabled button does nothing. This way
    // the handler's own refusal is tested, apart from the button state.
    s.cxButton1Click();
    QCOMPARE(messages(*script).last(), QStringLiteral("출고 확정된 데이터는 재확정을 할 수 없습니다. "));
}

void TestLB5240::release()
{
    for (int n = 1; n <= 4; ++n)
        line(n, "T1", "K1");
    // Line 2 was cancelled (a date shown), line 3 has been received.
    TestDb::exec(fx->db, QStringLiteral("UPDATE L111_JOBS SET ORCDA2 = '20230501' WHERE BACODE = 'QLAL2'"));
    TestDb::exec(fx->db, QStringLiteral("UPDATE L333 SET IPPDAT = '20230502' WHERE ORDCDE = 'QLAO3'"));
    TfLB5240 s;
    open(s, "T1", 1);
    QCOMPARE(s.GridView()->model()->recordCount(), 4);
    QCOMPARE(s.CellText(recordOf(s, 2), "BAODAT"), QStringLiteral("2023/05/01"));
    for (int n : {1, 2, 3})
        check(s, n);
    // Answered "No" first: the question must be shown, yet all four lines keep today's date.
    script->answer("No\n");
    s.cxButton2Click();
    QCOMPARE(messages(*script).last(),
             QStringLiteral("선택한 오더를 해제하시겠습니까..? \n지정된 건 중에서 취소및 완료된 건들은 자동제외 됩니다."));
    QCOMPARE(stored().count(QStringLiteral("|1")), 4);
    script->answer("Yes\n");
    s.cxButton2Click();
    QCOMPARE(messages(*script).last(), QStringLiteral("완료 되었습니다."));
    QCOMPARE(stored(), QStringLiteral("QLAL1||0;QLAL2|%1|1;QLAL3|%1|1;QLAL4|%1|1").arg(c("K1")));
    QCOMPARE(s.GridView()->model()->recordCount(), 3);
}

void TestLB5240::refusalsOfOtherKinds()
{
    line(1, "T3");
    line(2, "T3", "K1");
    const QString before = stored();
    TfLB5240 s;
    open(s, "T3");
    QCOMPARE(s.GridView()->model()->recordCount(), 1);
    // With nothing checked the allocation already answers with the missing permission, so the
    // company's kind is tested before the selection. The release further down works the other way
    // round and complains about the selection first.
    s.cxButton1Click();
    QCOMPARE(messages(*script).last(), QStringLiteral("사용권한이 없습니다."));
    contractor(s, 1, "K1", QStringLiteral("수탁일"));
    check(s, 1);
    s.cxButton1Click();
    QCOMPARE(messages(*script).last(), QStringLiteral("사용권한이 없습니다."));
    TfLB5240 after;
    open(after, "T3", 1);
    after.cxButton2Click();
    QCOMPARE(messages(*script).last(), QStringLiteral(" 항목을 선택하지 않았습니다. "));
    check(after, 2);
    script->answer("Yes\n");
    after.cxButton2Click();
    QCOMPARE(messages(*script).last(), QStringLiteral("사용권한이 없습니다."));
    QCOMPARE(stored(), before);

    // A kind "A" company: the unassigned contractor refuses the whole run.
    line(3);
    line(4);
    TfLB5240 t;
    open(t);
    contractor(t, 3, "K1", QStringLiteral("수탁일"));
    check(t, 3);
    check(t, 4);
    t.cxButton1Click();
    QCOMPARE(messages(*script).last(), QStringLiteral(" 선택한 항목중에 지정되지 않은 수탁사가 있습니다. ."));
    // The new lines can simply be appended to the earlier text because stored() sorts by label and
    // QLAL3 and QLAL4 follow QLAL2.
    QCOMPARE(stored(), before + QStringLiteral(";QLAL3||0;QLAL4||0"));
}

void TestLB5240::failurePartWay()
{
    for (int n = 1; n <= 3; ++n)
        line(n);
    TfLB5240 s;
    open(s);
    for (int n = 1; n <= 3; ++n) {
        contractor(s, n, "K1", QStringLiteral("수탁일"));
        check(s, n);
    }
    // The second line's contractor is too long for its column: its update fails.
    s.SetCellText(recordOf(s, 2), "DEVCDE", QString(300, QLatin1Char('X')));
    s.cxButton1Click();
    QCOMPARE(messages(*script).last(), QStringLiteral("데이타가 저장이 안되었습니다"));
    QCOMPARE(stored(), QStringLiteral("QLAL1|%1|1;QLAL2||0;QLAL3||0").arg(c("K1")));
    QVERIFY(child<QWidget>(s, "pln2")->isHidden());
    // Searched again: the allocated line has left the first view.
    QCOMPARE(s.GridView()->model()->recordCount(), 2);
}

void TestLB5240::ownAllocationAndContractorCell()
{
    line(1);
    line(2);
    TfLB5240 s;
    open(s);
    // The button takes the company's name from this field and its code from DEVCDE_SA, so both
    // must be filled for the cells compared below.
    child<TqdEdit>(s, "DEVNME_SA")->setText(QStringLiteral("여행일"));
    s.cxButton7Click();
    QCOMPARE(messages(*script).last(), QStringLiteral(" 항목을 선택하지 않았습니다. "));
    check(s, 1);
    s.cxButton7Click();
    QCOMPARE(s.CellText(recordOf(s, 1), "DEVCDE"), c("T1"));
    QCOMPARE(s.CellText(recordOf(s, 1), "DEVNME"), QStringLiteral("여행일"));
    QVERIFY(!s.Checked(recordOf(s, 1)));
    QCOMPARE(s.CellText(recordOf(s, 2), "DEVCDE"), QString());
    // The own allocation fills the cells and unchecks the row, but the database still has both
    // lines without contractor or date.
    QCOMPARE(stored(), QStringLiteral("QLAL1||0;QLAL2||0"));

    // A typed contractor: a kind "B" company takes its name; another code
    // empties the cell with the message.
    Grid::View *g = s.GridView();
    const int cell = g->ColIndexByName(u"DEVCDE");
    // commitValue behaves like an edit finished by the user, so the screen looks up the name
    // itself. The contractor() helper, by contrast, writes the name without any lookup.
    g->commitValue(recordOf(s, 2), cell, c("K2"));
    QCOMPARE(s.CellText(recordOf(s, 2), "DEVNME"), QStringLiteral("수탁이"));
    // T3 exists as a company but is of kind "3", so it is refused like an unknown code. The name
    // left by K2 has to go along with the code.
    g->commitValue(recordOf(s, 2), cell, c("T3"));
    QCOMPARE(messages(*script).last(), QStringLiteral("  존재하지 않는 코드 입니다. 다시 입력해 주세요 "));
    QCOMPARE(s.CellText(recordOf(s, 2), "DEVCDE"), QString());
    QCOMPARE(s.CellText(recordOf(s, 2), "DEVNME"), QString());
}

void TestLB5240::layoutUnderOwnNames()
{
    Settings::Store store(Settings::Key::TalvorinInfo);
    // A marker under the sister screen's name. If this screen saved its layout there, the last
    // comparison of the two would show it.
    store.setValue(QStringLiteral("LB5140_column_order"), QStringLiteral("COLCNT:0"));
    TfLB5240 s;
    QVERIFY(showActive(s));
    Grid::View *g = s.GridView();
    // Moving the column is what triggers the save. HPYCAL takes position 2, right after CHKBOX,
    // and ITMLST follows at 3.
    g->moveColumn(g->ColIndexByName(u"HPYCAL"), 2);
    QVERIFY(store.text(QStringLiteral("LB5240_column_order")).startsWith(QStringLiteral("COLCNT:0,CHKBOX:1,HPYCAL:2,ITMLST:3")));
    QCOMPARE(store.text(QStringLiteral("LB5140_column_order")), QStringLiteral("COLCNT:0"));
    // The popup menu's entry reads as the screen has always written it.
    QVERIFY(s.findChild<QAction *>(QStringLiteral("전체선택")));
    // The object name and the shown text differ in their last syllable, so the entry is looked up
    // by one and compared with the other.
    QCOMPARE(s.findChild<QAction *>(QStringLiteral("전체선택"))->text(), QStringLiteral("전체선책"));
}

QTEST_MAIN(TestLB5240)
#include "tst_LB5240.moc"
