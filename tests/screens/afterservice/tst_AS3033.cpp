// The stock history screen against the private database through the
// middleware, on one fixture of the test's stock customer C: the closing
// stock of 2024 (and 2023), a receipt before the period, a receipt, an issue
// and a move inside it, an exchange issue of a completed ticket line and one
// of a line not completed. The carry-over, the daily and the detail tab, the
// checks, the calendar's days, the export and a failing carry-over.
#include "asfixture.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdpopedit.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/sheet/reader.h"
#include "screens/afterservice/AS3033.h"
#include "screens/afterservice/asticket.h"

#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using Rows = QList<QStringList>;

} // namespace

// Checks the stock history screen TfAS3033 by following one item through a few dated movements
// whose running stock can be worked out by hand. With the server clock fixed once, init() writes
// closing stocks, movements and a repair ticket for each test function, and cleanup() takes them
// away. The tests go through search(), which sets period, half and tab and presses FindB, and
// through table(), which reads a grid as texts. Quantities read "free | paid" under RB_ALL and as
// a single number under the other two. The calendar table J107 is shared, so the test that removes
// a day from it must put it back.
class TestAS3033 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        qputenv("TALVORIN_SETTINGS_DIR", m_settings.path().toUtf8());
        m_kdm = connectDataModule();
        // Fixes the time of this database session only. The screen's initial period is expected to
        // end on this day, 20250120.
        m_kdm->db->Exec(QStringLiteral("SET timestamp = UNIX_TIMESTAMP('2025-01-20 12:00:00')"));
    }
    void init()
    {
        script = std::make_unique<DialogScript>();
        fx = std::make_unique<AsFixture>(QStringLiteral("TVSH"));
        clear();
        C = fx->code("C");
        const QString a1 = fx->code("A1"), a2 = fx->code("A2");
        Settings::write(AsTicket::kBaseCustomerCode, C);
        signInPartner(C, QStringLiteral("재고고객"), C);
        // The start date of stock keeping is itself the code. A search from before it is refused,
        // and one from that very day takes its carry-over from a different year.
        fx->otherCode(C, "A-S99", QStringLiteral("20250101"), QStringLiteral("재고시작일"), QStringLiteral("재고시작일"));
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS01 (CUSCDE, PRDCDE, PRDNME) VALUES (?, 'SHP', '부품')"), {C});
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS05 (CUSCDE, DEVCDE, DEVNME) VALUES (?, ?, '일센터'), (?, ?, '이센터')"),
                 {C, a1, C, a2});
        // The 2024 closing adds up to 6 + 4 = 10 free and 2 + 0 = 2 paid over both agencies. The
        // 2023 row, 7 and 1, serves only the search from the start date.
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS30 (CUSCDE, SUBYER, PRDCDE, DEVCDE, STKQTY0, STKQTY1) VALUES "
                                "(?, '2024', 'SHP', ?, 6, 2), (?, '2024', 'SHP', ?, 4, 0), (?, '2023', 'SHP', ?, 7, 1)"),
                 {C, a1, C, a2, C, a1});
        // The receipt of 5 on the 3rd lies before the searched period and so goes into the
        // carry-over: 10 + 5 = 15 free, 2 paid.
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS20 (CUSCDE, WIPDAT, WIPSER, PRDCDE, WIPQTY, FEEGBN, DEVCDE) "
                                "VALUES (?, '20250103', 1, 'SHP', 5, '0', ?), (?, '20250107', 1, 'SHP', 3, '1', ?)"),
                 {C, a1, C, a2});
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS21 (CUSCDE, OUTDAT, OUTSER, PRDCDE, OUTQTY, FEEGBN, DEVCDE) "
                                "VALUES (?, '20250107', 1, 'SHP', 4, '0', ?)"),
                 {C, a1});
        // A move between two agencies shows its quantity but leaves the total over the agencies
        // unchanged.
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS22 (CUSCDE, MOVDAT, MOVSER, PRDCDE, MOVQTY, FEEGBN, OUTDEV, "
                                "WIPDEV) VALUES (?, '20250108', 1, 'SHP', 2, '0', ?, ?)"),
                 {C, a1, a2});
        // Received on the 8th but repaired on the 9th: the tests expect the exchange issue on the
        // 9th, so the repair time decides the day.
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS10 (CUSCDE, AS_DAT, AS_SER, STACDE, YIGCDE, SURYDT) "
                                "VALUES (?, '20250108', 977, '30', ?, '2025-01-09 10:00:00')"),
                 {C, a1});
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS11 (CUSCDE, AS_DAT, AS_SER, AS_SLN, SURYCD, PARTQY, FEEGBN, "
                                "CHNMDL, STACDE) VALUES (?, '20250108', 977, 1, 'T01', 1, '0', 'SHP', '30'), "
                                "(?, '20250108', 977, 2, 'T02', 5, '0', 'SHP', '')"),
                 {C, C});
    }
    void cleanup()
    {
        // A failed comparison leaves its test at once, so the calendar day and the fault hook are
        // put right here as well. Both steps do nothing harmful when the test has already done
        // them.
        restoreCalendar();
        m_kdm->db->setFaultHook({});
        TestDb::quietly("history rows", [this] { clear(); });
        fx.reset();
        script.reset();
    }

    void dailyTabAddsUpAndFollowsTheCalendar();
    void checksBeforeASearch();
    void detailTabListsEveryMovement();
    void quietRangeExportAndAFailingCarryOver();

private:
    static void restoreCalendar()
    {
        // INSERT IGNORE leaves an existing day alone, so this may run at any time. DAYOFWEEK
        // counts from Sunday as 1, which matches the order of the names: 2025-01-09 is a Thursday,
        // number 5, and ELT picks '목'.
        TestEnv::ownerExec(QStringLiteral("INSERT IGNORE INTO TALVRDB.J107 (CALDAT, KSYOIL) SELECT '20250109', "
                                          "ELT(DAYOFWEEK('2025-01-09'), '일', '월', '화', '수', '목', '금', '토')"));
    }
    void clear()
    {
        for (const char *t : {"AS20", "AS21", "AS22", "AS30", "AS10", "AS11"})
            fx->exec(QStringLiteral("DELETE FROM TALVR_AS_DB.%1 WHERE CUSCDE LIKE 'TVSH%'").arg(QLatin1String(t)));
    }
    // Tab 0 is the detail list in grd1TV, tab 1 the daily list in grdTV. The tab is chosen before
    // FindB is pressed.
    static void search(TfAS3033 &s, const char *from, const char *to, const char *half, int tab)
    {
        child<TqdCalEdit>(s, "FRMDAT_SA")->SetText(QString::fromLatin1(from));
        child<TqdCalEdit>(s, "TOODAT_SA")->SetText(QString::fromLatin1(to));
        child<QRadioButton>(s, half)->setChecked(true);
        child<QTabWidget>(s, "PC")->setCurrentIndex(tab);
        press(s, "FindB");
    }
    // Every row of a view as the texts of the given columns.
    static Rows table(TfAS3033 &s, const char *view, const QStringList &columns)
    {
        const Grid::Model *m = child<Grid::View>(s, view)->model();
        Rows out;
        for (int r = 0; r < m->recordCount(); ++r) {
            QStringList cells;
            for (const QString &c : columns)
                cells << m->displayText(r, m->ColIndexByName(c));
            out << cells;
        }
        return out;
    }
    static QStringList dailyColumns()
    {
        return {"SUBDAT", "PRVQTY", "WIPQTY", "OUTQTY", "ASOQTY", "MOVQTY", "STKQTY"};
    }
    static QStringList detailColumns()
    {
        return {"SUBDAT1", "WRKGBN1", "FEEGBN1", "PRVQTY1", "WIPQTY1", "OUTQTY1", "ASOQTY1", "MOVQTY1", "STKQTY1"};
    }
    // Read from the calendar rather than written into the expected rows, so they follow whatever
    // the shared table holds. A missing day gives an empty text.
    QString weekday(const char *day)
    {
        return fx->rows(QStringLiteral("SELECT KSYOIL FROM J107 WHERE CALDAT = ?"), {QString::fromLatin1(day)}).value(0);
    }
    TfAS3033 *open(TfAS3033 &s)
    {
        // QVERIFY returns without a value and so cannot be used in a function that returns one;
        // qFatal ends the program instead.
        if (!showActive(s))
            qFatal("screen not shown");
        child<TqdPopEdit>(s, "PRDCDE_SA")->setText(QStringLiteral("SHP"));
        return &s;
    }

    QTemporaryDir m_settings, m_files;
    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<AsFixture> fx;
    std::unique_ptr<DialogScript> script;
    QString C;
};

void TestAS3033::dailyTabAddsUpAndFollowsTheCalendar()
{
    TfAS3033 s;
    open(s);
    QCOMPARE(s.windowTitle(), QStringLiteral("재고 History-[AS3033]"));
    QCOMPARE(child<TqdCalEdit>(s, "FRMDAT_SA")->Text(), QStringLiteral("20250101"));
    QCOMPARE(child<TqdCalEdit>(s, "TOODAT_SA")->Text(), QStringLiteral("20250120"));
    QVERIFY(child<QRadioButton>(s, "RB_MU")->isChecked());

    search(s, "20250106", "20250110", "RB_ALL", 1);
    // Each day starts from the stock of the one before. On the 7th 15 - 4 = 11 free and 2 + 3 = 5
    // paid, the move on the 8th changes nothing, and the 9th takes 1 away. The 6th and the 10th
    // have no movement and no row. The last row has the first carry-over, the sums and the final
    // stock.
    const Rows expected{
        {"20250107(" + weekday("20250107") + ")", "15 | 2", "0 | 3", "4 | 0", "0 | 0", "0 | 0", "11 | 5"},
        {"20250108(" + weekday("20250108") + ")", "11 | 5", "0 | 0", "0 | 0", "0 | 0", "2 | 0", "11 | 5"},
        {"20250109(" + weekday("20250109") + ")", "11 | 5", "0 | 0", "0 | 0", "1 | 0", "0 | 0", "10 | 5"},
        {" <<합계>>", "15 | 2", "0 | 3", "4 | 0", "1 | 0", "2 | 0", "10 | 5"},
    };
    QCOMPARE(table(s, "grdTV", dailyColumns()), expected);
    // The row number runs on through the totals row.
    QCOMPARE(table(s, "grdTV", {"COLCNT"}), (Rows{{"1"}, {"2"}, {"3"}, {"4"}}));

    // A day the calendar lacks drops out with its exchange issue (the day
    // is put back at once: the calendar is shared).
    TestEnv::ownerExec(QStringLiteral("DELETE FROM TALVRDB.J107 WHERE CALDAT = '20250109'"));
    search(s, "20250106", "20250110", "RB_ALL", 1);
    // Put back before the comparisons, as a failing one would leave the function with the day
    // still missing.
    restoreCalendar();
    const Rows without = table(s, "grdTV", dailyColumns());
    QCOMPARE(without.size(), 3);
    // Without the 9th its one piece is not taken off, so the stock ends at 11 and not 10.
    QCOMPARE(without.last(), (QStringList{" <<합계>>", "15 | 2", "0 | 3", "4 | 0", "0 | 0", "2 | 0", "11 | 5"}));

    // One half at a time.
    search(s, "20250106", "20250110", "RB_YU", 1);
    // The paid half alone: 2 carried over and 3 received make 5.
    QCOMPARE(table(s, "grdTV", dailyColumns()).last(), (QStringList{" <<합계>>", "2", "3", "0", "0", "0", "5"}));
}

void TestAS3033::checksBeforeASearch()
{
    TfAS3033 s;
    open(s);
    // From the start date: the closing stock of the year before last alone.
    search(s, "20250101", "20250102", "RB_ALL", 1);
    QCOMPARE(table(s, "grdTV", {"PRVQTY", "STKQTY"}), (Rows{{"7 | 1", "7 | 1"}}));

    search(s, "20241231", "20250102", "RB_ALL", 1);
    QCOMPARE(messages(*script).last(), QStringLiteral("재고관리 시작일자(20250101) 이전의 조회는 불가 합니다."));
    child<TqdPopEdit>(s, "PRDCDE_SA")->setText({});
    // The dates are valid again, so the message can only come from the empty item code.
    search(s, "20250106", "20250110", "RB_ALL", 0);
    QCOMPARE(messages(*script).last(), QStringLiteral("품목코드를 입력하여 주세요..."));
    child<TqdPopEdit>(s, "PRDCDE_SA")->setText(QStringLiteral("SHP"));
    // Counted beforehand to show that the next search says nothing new.
    const qsizetype said = messages(*script).size();
    // With the end before the start, the screen moves the end day up to the start day.
    search(s, "20250110", "20250106", "RB_ALL", 1);
    QCOMPARE(child<TqdCalEdit>(s, "TOODAT_SA")->Text(), QStringLiteral("20250110"));
    QCOMPARE(messages(*script).size(), said);
}

void TestAS3033::detailTabListsEveryMovement()
{
    TfAS3033 s;
    open(s);
    search(s, "20250106", "20250110", "RB_ALL", 0);
    // By date, then kind; each quantity in its own column and half.
    const Rows expected{
        {"20250107", "입고", "유상", "15 | 2", "0 | 3", "0 | 0", "0 | 0", "0 | 0", "15 | 5"},
        {"20250107", "출고", "무상", "15 | 5", "0 | 0", "4 | 0", "0 | 0", "0 | 0", "11 | 5"},
        {"20250108", "재고이동", "무상", "11 | 5", "0 | 0", "0 | 0", "0 | 0", "2 | 0", "11 | 5"},
        {"20250109", "AS출고", "무상", "11 | 5", "0 | 0", "0 | 0", "1 | 0", "0 | 0", "10 | 5"},
    };
    Rows shown = table(s, "grd1TV", detailColumns());
    // Four movements and the totals row.
    QCOMPARE(shown.size(), 5);
    QCOMPARE(shown.mid(0, 4), expected);
    // A receipt names only the receiving agency, an issue only the issuing one and a move both.
    // The exchange issue takes its agency from the ticket.
    QCOMPARE(table(s, "grd1TV", {"OUTNME1", "WIPNME1"}).mid(0, 4),
             (Rows{{"", "이센터"}, {"일센터", ""}, {"일센터", "이센터"}, {"일센터", ""}}));
    // The totals equal the daily tab's.
    QCOMPARE(shown.last().mid(3), (QStringList{"15 | 2", "0 | 3", "4 | 0", "1 | 0", "2 | 0", "10 | 5"}));

    // Under "무상" the paid receipt shows zeros and leaves the stock as it was.
    search(s, "20250106", "20250110", "RB_MU", 0);
    shown = table(s, "grd1TV", detailColumns());
    QCOMPARE(shown.first(), (QStringList{"20250107", "입고", "유상", "15", "0", "0", "0", "0", "15"}));
    // The paid receipt is still listed, so the number of rows stays the same.
    QCOMPARE(shown.size(), 5);
}

void TestAS3033::quietRangeExportAndAFailingCarryOver()
{
    TfAS3033 s;
    open(s);
    press(s, "Nick1B");
    QCOMPARE(messages(*script).last(), QStringLiteral("생성할 데이터가 없습니다. 조회를 먼저 하세요"));

    // No movement: the totals row alone, its stock the carry-over.
    search(s, "20250111", "20250115", "RB_ALL", 0);
    // The carry-over now holds what happened up to the 10th: 10 + 5 - 4 - 1 = 10 free and 2 + 3 =
    // 5 paid.
    QCOMPARE(table(s, "grd1TV", {"SUBDAT1", "PRVQTY1", "STKQTY1"}), (Rows{{" <<합계>>", "10 | 5", "10 | 5"}}));
    search(s, "20250111", "20250115", "RB_ALL", 1);
    QCOMPARE(table(s, "grdTV", {"SUBDAT", "PRVQTY", "STKQTY"}), (Rows{{" <<합계>>", "10 | 5", "10 | 5"}}));

    // The export holds the grid's rows.
    search(s, "20250106", "20250110", "RB_ALL", 1);
    const QString path = m_files.filePath(QStringLiteral("daily"));
    script->answer(path.toUtf8() + "\n");
    press(s, "Nick1B");
    QCOMPARE(messages(*script).last(), QStringLiteral("엑셀파일 저장 완료 되었습니다. "));
    // The name was given without an extension, and the screen added .xls.
    const auto book = Sheet::readWorkbook(path + QStringLiteral(".xls"));
    QVERIFY(book);
    const Sheet::Worksheet &sheet = *book->activeSheet();
    // The headings, three days and the totals row. Column 2 is the day and column 8 the closing
    // stock.
    QCOMPARE(sheet.lastRow(), 5);
    QCOMPARE(sheet.text(1, 2), QStringLiteral("재고일자"));
    QCOMPARE(sheet.text(5, 2), QStringLiteral(" <<합계>>"));
    QCOMPARE(sheet.text(5, 8), QStringLiteral("10 | 5"));
    // A file that cannot be written is said so.
    script->answer(m_files.filePath(QStringLiteral("no/such/folder/x.xls")).toUtf8() + "\n");
    press(s, "Nick1B");
    QCOMPARE(messages(*script).last(), QStringLiteral("저장중 에러가 발생하였습니다. "));

    // The carry-over failing: the error, and neither grid keeps the old answer.
    m_kdm->db->setFaultHook([](Net::TRequest::Call call, const QString &sql) {
        return call == Net::TRequest::Call::Open && sql.contains(QLatin1String("AS30"));
    });
    search(s, "20250106", "20250110", "RB_ALL", 1);
    // Removed before the checks, so that a failing comparison does not leave it on the shared
    // connection.
    m_kdm->db->setFaultHook({});
    // Only the start of the text is compared; what follows it is left open.
    QVERIFY(messages(*script).last().startsWith(QStringLiteral("오류발생:NetError:NetServer: Can not open dataset")));
    QCOMPARE(child<Grid::View>(s, "grdTV")->model()->recordCount(), 0);
    QCOMPARE(child<Grid::View>(s, "grd1TV")->model()->recordCount(), 0);
}

QTEST_MAIN(TestAS3033)
#include "tst_AS3033.moc"
