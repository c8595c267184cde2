// The completion, cancellation and scheduled-date batch against the private
// database through the middleware, fixture sheets by our writer, file
// dialogs and messages through the dialog journal, the server clock fixed:
// which lines qualify, what each upload writes, a failure in the middle of
// an upload, the confirmation and the search.
#include "core/data/consultline.h"
#include "core/data/statushistory.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpopedit.h"
#include "platform/sheet/format.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/writer.h"
#include "scanfixture.h"
#include "screens/scans/LE5340.h"
#include "screens/scans/scangrid.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Both closing texts end in a space, and the comparisons are exact, so the space has to stay.
const QString kNothing = QStringLiteral("등록된 자료가 없습니다. ");
const QString kDone = QStringLiteral("완료 하였습니다. ");

// Gives one entry per grid row in grid order, so comparing the list checks the number of rows,
// their order and their values at once. An empty grid gives an empty list.
QStringList column(const TfLE5340 &w, const char *field)
{
    QStringList out;
    for (int r = 0; r < w.grd->RecordCount(); ++r)
        out << ScanGrid::Text(w.grd, r, field);
    return out;
}

// Fails the history row of the n-th line it is asked for.
class FailingAt : public StatusHistory::Writer {
public:
    explicit FailingAt(int failAt) : Writer(nullptr), m_failAt(failAt) {}

protected:
    // The count runs over the whole upload, not per order, and starts at 1 because it is raised
    // before the comparison. With failAt 3 the first two calls reach the base class, the third
    // throws, and a fourth would pass again.
    int NextNumber(const QString &o, const QString &m) override
    {
        if (++m_calls == m_failAt)
            throw StatusHistory::Error("injected");
        return Writer::NextNumber(o, m);
    }

private:
    int m_failAt, m_calls = 0;
};

} // namespace

// Each test works on rows that init() rebuilds, drives a real TfLE5340 window, and then compares
// the grid, the journal and the tables. Qt Test runs init() before every data row too, so the rows
// of schedule() and search() never see each other's writes.
class TestLE5340 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Stands before the fixture is created: if the test ends here, m_fx stays null, which is
        // why init() and cleanupTestCase() test it first.
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<ScanFixture>();
        // Removes what an interrupted earlier run may have left, so the inserts below start
        // without rows of the same keys.
        cleanupTestCase();
        // KTRA a travel agency (kind "A": it sells the orders), KTRB a land
        // operator (kind "B": it carries them), KTRX another agency.
        m_fx->exec("INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN) VALUES ('KTR-A', 'KTRA', 'KTR여행', 'A'), "
                   "('KTR-B', 'KTRB', 'KTR랜드', 'B'), ('KTR-X', 'KTRX', 'KTR다른', 'A')");
        // KTRG1 belongs to KTRA and has a telephone number that the grid and the history must
        // show. KTRG2 belongs to KTRX, so refusals() can use it as a guide of the wrong agency.
        m_fx->exec("INSERT INTO T101 (DEVCDE, BASCDE, KORNME, MODTEL) VALUES ('KTRA', 'KTRG1', 'KTR가이드', "
                   "'010-7777-8888'), ('KTRX', 'KTRG2', 'KTR남가이드', '')");
    }

    void init()
    {
        if (!m_fx)
            return;
        clearLines();
        // Lines of KTRA (by PANCDE): KTRO1 with a state row, KTRO2 without,
        // KTRO3 without L111_JOBS, KTRO4 cancelled, KTRO5 marked cancelled,
        // KTRO6 completed, KTRO9 with two open lines, KTRO12 with a state row
        // naming another guide. KTRO7 is KTRX's (carried by KTRA), KTRO8 and
        // KTRO10 are carried by KTRB.
        struct L {
            const char *label, *order, *match, *seller, *carrier, *added;
        };
        // KTRL10 is the one line added on another day, 20260215. The search for 20260301 must
        // therefore miss it, while a search by its order number must still find it.
        const L lines[] = {
            {"KTRL1", "KTRO1", "KTRM1", "KTRA", "", "20260301"},     {"KTRL2", "KTRO2", "KTRM2", "KTRA", "", "20260301"},
            {"KTRL3", "KTRO3", "KTRM3", "KTRA", "", "20260301"},     {"KTRL4", "KTRO4", "KTRM4", "KTRA", "", "20260301"},
            {"KTRL5", "KTRO5", "KTRM5", "KTRA", "", "20260301"},     {"KTRL6", "KTRO6", "KTRM6", "KTRA", "", "20260301"},
            {"KTRL7", "KTRO7", "KTRM7", "KTRX", "KTRA", "20260301"}, {"KTRL8", "KTRO8", "KTRM8", "KTRX", "KTRB", "20260301"},
            {"KTRL9A", "KTRO9", "KTRM9A", "KTRA", "", "20260301"},   {"KTRL9B", "KTRO9", "KTRM9B", "KTRA", "", "20260301"},
            {"KTRL10", "KTRO10", "KTRM10", "KTRX", "KTRB", "20260215"},
            {"KTRL12", "KTRO12", "KTRM12", "KTRA", "", "20260301"},
        };
        for (const L &l : lines)
            m_fx->exec("INSERT INTO L222 (BACODE, ORDCDE, MATCDE, PANCDE, DEVCDE, ADDDAT, MEMNME, YEADAT, ORDAMT) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, '20260310', 10000)",
                       {l.label, l.order, l.match, l.seller, l.carrier, l.added, QString("KTR고객%1").arg(l.label)});
        // Two forms of cancellation are covered: KTRL4 has ORDCNL 'Y' with a date in ORCDAT, KTRL5
        // keeps 'N' and has only ORCDA2 filled. KTRL3 is left out on purpose, and only KTRL1 has a
        // product code.
        m_fx->exec("INSERT INTO L111_JOBS (BACODE, ORDCNL, ORCDAT, ORCDA2, PRDCDE) VALUES ('KTRL1', 'N', '', '', 'KTRP1'), "
                   "('KTRL2', 'N', '', '', ''), ('KTRL4', 'Y', '20260301', '', ''), ('KTRL5', 'N', '', '20260302', ''), "
                   "('KTRL6', 'N', '', '', ''), ('KTRL7', 'N', '', '', ''), ('KTRL8', 'N', '', '', ''), "
                   "('KTRL9A', 'N', '', '', ''), ('KTRL9B', 'N', '', '', ''), ('KTRL10', 'N', '', '', ''), "
                   "('KTRL12', 'N', '', '', '')");
        m_fx->exec("INSERT INTO L333 (ORDCDE, MATCDE, BACODE, BAEDAT, BAESAB, OPDSAB) VALUES "
                   "('KTRO1', 'KTRM1', 'KTRL1', '', '', ''), ('KTRO6', 'KTRM6', 'KTRL6', '20260301', 'KTRG1', ''), "
                   "('KTRO8', 'KTRM8', 'KTRL8', '', '', ''), ('KTRO12', 'KTRM12', 'KTRL12', '', 'KTRGOLD', 'KTRPREV')");
        m_fx->exec("INSERT INTO L222_MALL (BACODE, CHLSNO) VALUES ('KTRL1', 'KTRMALL1')");
        // Expected values come from this moment: the day 20260304, the time 1542 in the state and
        // history rows, and 15:42 in the notes of L114.
        m_fx->exec("SET timestamp = UNIX_TIMESTAMP('2026-03-04 15:42:00')");
        // Staff is the default session. A test that needs a partner calls partner() afterwards,
        // before it builds its window.
        staff();
    }

    // Also called at the start by initTestCase(). The deletes go by the KTR prefixes, so new
    // fixture rows must keep these prefixes or they will outlive the run.
    void cleanupTestCase()
    {
        if (!m_fx)
            return;
        clearLines();
        m_fx->exec("DELETE FROM T101 WHERE BASCDE LIKE 'KTRG%'");
        m_fx->exec("DELETE FROM I101 WHERE SAUPNM LIKE 'KTR-%'");
    }

    // Only the first open line of the company's orders is completed; the
    // state row gets the delivered code also when it is inserted; the same
    // sheet again registers nothing.
    void completion()
    {
        // The orders start on the third row, below two empty ones.
        const QString path = sheet("done.xlsx", {{}, {}, {"주문번호"}, {"KTRO1"}, {}, {"KTRO2"}, {"KTRO3"}, {"KTRO4"},
                                                 {"KTRO5"}, {"KTRO6"}, {"KTRO7"}});
        // The session has to be set before the window is built, because the window takes its
        // company from it: the code is already filled in and its field locked in the checks below.
        partner("KTRA", "KTR여행");
        DialogScript script;
        TfLE5340 w(nullptr);
        w.show();
        QVERIFY(!w.DEVCDE_SA->isEnabled());
        QCOMPARE(w.DEVCDE_SA->text(), QString("KTRA"));
        w.BAESAB_SA->setText("KTRG1");
        w.BAENME_SA->setText("KTR가이드");
        // One answer line per dialog, in the order they appear: an empty line for the hint, the
        // path for the open dialog, an empty line for the closing message.
        script.answer("\n" + path.toUtf8() + "\n\n");
        w.cxButton3->click();
        // The hint, the open dialog (its folder), the closing message.
        QCOMPARE(JournalTexts(script).size(), 3);
        QCOMPARE(JournalTexts(script).first(), QString("업로드할 때 엑셀파일의 A열은 주문번호로 되어 있어야 합니다.  "));
        QCOMPARE(JournalTexts(script).last(), kDone);
        // Each order missing here fails for one reason: KTRO3 has no L111_JOBS row, KTRO4 and
        // KTRO5 are cancelled, KTRO6 already has a completion date, and KTRO7 is sold by KTRX,
        // although KTRA carries it.
        QCOMPARE(column(w, "ORDCDE"), (QStringList{"KTRO1", "KTRO2"}));
        // COLCNT numbers the rows shown, not the sheet rows: KTRO1 stands on sheet row 4 and KTRO2
        // on row 6, yet they get 1 and 2.
        QCOMPARE(column(w, "COLCNT"), (QStringList{"1", "2"}));
        QCOMPARE(column(w, "BAODAT"), QStringList(2, "20260304"));
        QCOMPARE(column(w, "BAEDAT"), QStringList(2, "20260304"));
        // The values are gathered from several places: the mall number is in L222_MALL, the
        // product code in L111_JOBS and the telephone in T101 under guide KTRG1.
        QCOMPARE(ScanGrid::Text(w.grd, 0, "CHLSNO") + "/" + ScanGrid::Text(w.grd, 0, "PRDCDE") + "/"
                     + ScanGrid::Text(w.grd, 0, "MODTEL") + "/" + ScanGrid::Text(w.grd, 0, "DEVNME"),
                 QString("KTRMALL1/KTRP1/010-7777-8888/KTR여행"));

        // KTRL1 had a state row to update and KTRL2 had none, yet both must end with the same
        // values.
        for (const char *label : {"KTRL1", "KTRL2"})
            QCOMPARE(state(label, "BAECDE, BAEDAT, BAETIM, BAESAB, SABUNN"), QString("01/20260304/1542/KTRG1/KTRA"));
        // The two slashes at the end stand for NOOCDE and MIINUM. CONCAT_WS skips NULL but keeps
        // empty strings, so this also proves that both were written as empty strings.
        QCOMPARE(history("KTRO2"), QString("1/KTRL2/19/배송완료/20260304/1542/KTR여행/KTRG1/010-7777-8888/KTRA//"));
        QCOMPARE(m_fx->one("SELECT STATRD FROM L111_JOBS WHERE BACODE = 'KTRL1'"), QString("2"));
        // GROUP_CONCAT keeps duplicates, so a second history row for an order would show as a
        // repeated number.
        QCOMPARE(m_fx->one("SELECT GROUP_CONCAT(ORDCDE ORDER BY ORDCDE) FROM L117 WHERE ORDCDE LIKE 'KTRO%'"),
                 QString("KTRO1,KTRO2"));
        // The delivered line keeps its old date and its empty time; an overwrite would show
        // 20260304/1542.
        QCOMPARE(state("KTRL6", "BAEDAT, BAETIM"), QString("20260301/"));

        // Both lines now have a completion date and drop out just as KTRO6 did. The grid must lose
        // the two rows of the first run, and the history must stay at two.
        script.answer("\n" + path.toUtf8() + "\n\n");
        w.UploadSheet(TfLE5340::Upload::Completion);
        QCOMPARE(JournalTexts(script).last(), kNothing);
        QCOMPARE(w.grd->RecordCount(), 0);
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L117 WHERE ORDCDE LIKE 'KTRO%'"), 2);
        // Two uploads have run by now, but only one entry is expected. The count starts from zero
        // because clearLines() empties the log of this user.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM ERRLOG WHERE SVRIPP = 'KTRUSER' AND CURLOG LIKE '%:완료 업로드'"), 1);

        // An order with two open lines: only the first is completed.
        script.answer("\n" + sheet("two.xlsx", {{"KTRO9"}}).toUtf8() + "\n\n");
        w.UploadSheet(TfLE5340::Upload::Completion);
        QCOMPARE(column(w, "BACODE"), QStringList{"KTRL9A"});
        QCOMPARE(state("KTRL9A", "BAECDE, BAEDAT"), QString("01/20260304"));
        QCOMPARE(state("KTRL9B", "BAEDAT"), QString("<none>"));
    }

    // A land operator (kind "B") cancels the orders it carries; a line
    // without a state row gets the same codes as one with a row.
    void cancellation()
    {
        // KTRO8 has a state row and KTRO10 has none, and both are carried by KTRB. KTRO1 is sold
        // by KTRA and has no carrier, so it must be passed over.
        const QString path = sheet("cancel.xlsx", {{"KTRO8"}, {"KTRO10"}, {"KTRO1"}});
        partner("KTRB", "KTR랜드");
        DialogScript script;
        TfLE5340 w(nullptr);
        w.show();
        script.answer("\n" + path.toUtf8() + "\n\n");
        w.cxButton6->click();
        QCOMPARE(JournalTexts(script).last(), kDone);
        QCOMPARE(column(w, "ORDCDE"), (QStringList{"KTRO8", "KTRO10"}));
        QCOMPARE(column(w, "ORCDAT"), QStringList(2, "20260304"));
        // A cancellation fills the cancel date only; the completion date stays empty in the grid
        // and, as checked below, in the state row.
        QCOMPARE(column(w, "BAEDAT"), QStringList(2, ""));
        for (const char *label : {"KTRL8", "KTRL10"}) {
            QCOMPARE(state(label, "MIICDE, BAECDE, NOOCDE, MIIDAT, BAEDAT"), QString("07/02/03/20260304/"));
            // STATRD becomes 1 here, where a completion sets 2.
            QCOMPARE(m_fx->one("SELECT CONCAT_WS('/', STATRD, ORCDAT, ORDCNL) FROM L111_JOBS WHERE BACODE = ?",
                               {label}),
                     QString("1/20260304/Y"));
        }
        // Three slashes follow the company name because POSTSA and POSTTE are empty: a
        // cancellation names no guide and no telephone. The last two values are NOOCDE 03 and
        // MIINUM 07, as in the state row.
        QCOMPARE(history("KTRO10"), QString("1/KTRL10/21/주문취소/20260304/1542/KTR랜드///KTRB/03/07"));
        QCOMPARE(state("KTRL1", "MIICDE"), QString(""));
    }

    // One-row sheets of the scheduled-date upload against KTRO1 (a state
    // row) and KTRO2 (none), both scheduled 20260310 at 10,000.
    void schedule_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("dchdat");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("yeadat");
        QTest::addColumn<QString>("statrd");
        QTest::addColumn<QString>("note");
        // The history row carries the new scheduled day, 20260320, but the time of the server
        // clock, 1542. An empty amount cell leaves the amount alone, so the note names the date
        // only.
        QTest::newRow("changed date") << "KTRO1" << "2026.03.20" << "" << true << "20260320"
                                      << "1/KTRL1/18/출발예정/20260320/1542/KTR담당/////" << "20260320" << "1"
                                      << "예정일변경";
        // The separator in 12,000 is accepted, and both changes share one note. STATRD stays empty
        // for KTRO2, which has no state row, while KTRO1 gets 1 for a changed date.
        QTest::newRow("changed date and amount")
            << "KTRO2" << "2026-03-21" << "12,000" << true << "20260321"
            << "1/KTRL2/18/출발예정/20260321/1542/KTR담당/////" << "20260321" << "" << "예정일변경/상품금액 수정";
        // 10,000 equals the stored 10000, so the line is shown but nothing is written: no history,
        // no note, no DCHDAT.
        QTest::newRow("same date and amount") << "KTRO1" << "20260310" << "10,000" << true << "" << "<none>"
                                              << "20260310" << "" << "<none>";
        // A new amount alone leaves a note but no history row, and neither DCHDAT nor STATRD
        // changes.
        QTest::newRow("same date, new amount") << "KTRO1" << "20260310" << "20000" << true << "" << "<none>"
                                               << "20260310" << "" << "상품금액 수정";
        // Month 13 rejects the whole row, so the valid amount 5 beside it is not applied either
        // and no note appears.
        QTest::newRow("invalid date") << "KTRO1" << "2024.13.01" << "5" << false << "" << "<none>" << "20260310"
                                      << "" << "<none>";
        // An unreadable amount does not reject the row: the date is still changed, and the note
        // does not mention the amount.
        QTest::newRow("amount not a number") << "KTRO1" << "2026/03/22" << "abc" << true << "20260322"
                                             << "1/KTRL1/18/출발예정/20260322/1542/KTR담당/////" << "20260322" << "1"
                                             << "예정일변경";
    }
    void schedule()
    {
        QFETCH(QString, order);
        QFETCH(QString, date);
        QFETCH(QString, amount);
        QFETCH(bool, shown);
        QFETCH(QString, dchdat);
        QFETCH(QString, event);
        QFETCH(QString, yeadat);
        QFETCH(QString, statrd);
        QFETCH(QString, note);
        // Turns KTRO1 into KTRL1. This works only for orders with a single line of the same
        // number; KTRO9, with its labels KTRL9A and KTRL9B, could not be used here.
        const QString label = QString(order).replace("KTRO", "KTRL");
        const QString path = sheet("schedule.xlsx", {{order, date, amount}});
        DialogScript script;
        TfLE5340 w(nullptr);
        w.show();
        company(w);
        script.answer("\n" + path.toUtf8() + "\n\n");
        w.cxButton7->click();
        QCOMPARE(JournalTexts(script).first(),
                 QString("엑셀열의 A열: 주문번호, B열:예정일로 정리해서 업로드 하여 주십시오. "));
        QCOMPARE(JournalTexts(script).last(), shown ? kDone : kNothing);
        QCOMPARE(column(w, "ORDCDE"), shown ? QStringList{order} : QStringList{});
        if (shown) {
            // The grid keeps the scheduled date from before the upload. For the first data row it
            // shows 20260310 while L222 already holds 20260320.
            QCOMPARE(ScanGrid::Text(w.grd, 0, "YEADAT"), QString("20260310"));
            QCOMPARE(ScanGrid::Text(w.grd, 0, "BAEDAT"), QString());
        }
        QCOMPARE(state(label, "DCHDAT"), dchdat);
        QCOMPARE(history(order), event);
        QCOMPARE(m_fx->one("SELECT YEADAT FROM L222 WHERE BACODE = ?", {label}), yeadat);
        QCOMPARE(m_fx->one("SELECT STATRD FROM L111_JOBS WHERE BACODE = ?", {label}), statrd);
        // Only the remark differs between data rows, so the rest of the note is appended here. Its
        // time is written 15:42, with a colon, unlike the 1542 of the history.
        QCOMPARE(m_fx->one("SELECT CONCAT_WS('/', RESRMK, SLINEE, CSSCDE, CSSGBN, SABUNN, SABUN2, KORNME, CSSDAT, "
                           "CSSTIM, ORDCDE) FROM L114 WHERE BACODE = ?",
                           {label}),
                 note == "<none>" ? note : note + "/1/49/2//KTRUSER/KTR담당/20260304/15:42/" + order);
    }

    // A failed line ends the upload: the lines before it stay written and
    // shown, it and the lines after it are neither.
    void aFailureKeepsTheLinesBefore()
    {
        // Each order asks for one history number, so the third call belongs to KTRL9A, the first
        // line of KTRO9. KTRO12 stands behind it to show that the upload does not go on.
        const QString path = sheet("fail.xlsx", {{"KTRO1"}, {"KTRO2"}, {"KTRO9"}, {"KTRO12"}});
        DialogScript script;
        TfLE5340 w(nullptr);
        // Has to replace the window's writer before the upload starts.
        w.History = std::make_unique<FailingAt>(3);
        w.show();
        company(w);
        w.BAESAB_SA->setText("KTRG1");
        script.answer("\n" + path.toUtf8() + "\n\n");
        w.UploadSheet(TfLE5340::Upload::Completion);
        QCOMPARE(JournalTexts(script).last(), QString("데이타가 저장이 안되었습니다"));
        QCOMPARE(column(w, "ORDCDE"), (QStringList{"KTRO1", "KTRO2"}));
        QCOMPARE(m_fx->one("SELECT GROUP_CONCAT(ORDCDE ORDER BY ORDCDE) FROM L117 WHERE ORDCDE LIKE 'KTRO%'"),
                 QString("KTRO1,KTRO2"));
        QCOMPARE(state("KTRL9A", "BAEDAT"), QString("<none>"));
        QCOMPARE(m_fx->one("SELECT STATRD FROM L111_JOBS WHERE BACODE = 'KTRL9A'"), QString(""));
        QCOMPARE(state("KTRL12", "BAEDAT"), QString(""));
    }

    // Checked rows with a completion date are written once, without
    // touching OPDSAB; delivered lines and unchecked rows are passed over.
    void confirmation()
    {
        DialogScript script;
        TfLE5340 w(nullptr);
        w.show();
        const auto fill = [&w] {
            QList<QVariantMap> rows;
            // One line for each case: KTRL2 without a state row, KTRL12 with a row naming another
            // guide, KTRL6 already delivered, and KTRL1 unchecked.
            for (const char *label : {"KTRL2", "KTRL12", "KTRL6", "KTRL1"})
                rows << QVariantMap{{"BACODE", label}, {"CHKBOX", QString(label) == "KTRL1" ? "N" : "Y"},
                                    {"BAEDAT", "20260305"}, {"BAETIM", "0910"}, {"BAESAB", "KTRG1"},
                                    {"DEVCDE", "KTRA"}, {"DEVNME", "KTR여행"}, {"MODTEL", "010-7777-8888"}};
            ScanGrid::Fill(w.grd, rows);
        };
        fill();
        w.cxButton1->click();
        QCOMPARE(JournalTexts(script).last(), QString("완료 되었습니다..\n"));
        QCOMPARE(w.grd->RecordCount(), 0);
        // Date and time come from the grid row, 20260305 and 0910, not from the server clock,
        // which stands at 20260304 and 1542.
        QCOMPARE(state("KTRL2", "BAECDE, BAEDAT, BAETIM, BAESAB, SABUNN"), QString("01/20260305/0910/KTRG1/KTRA"));
        // The guide KTRGOLD is replaced by KTRG1, while KTRPREV in OPDSAB survives.
        QCOMPARE(state("KTRL12", "BAECDE, BAEDAT, BAESAB, OPDSAB"), QString("01/20260305/KTRG1/KTRPREV"));
        QCOMPARE(state("KTRL6", "BAEDAT"), QString("20260301"));
        QCOMPARE(state("KTRL1", "BAEDAT"), QString(""));
        QCOMPARE(history("KTRO12"), QString("1/KTRL12/19/배송완료/20260305/0910/KTR여행/KTRG1/010-7777-8888///"));
        // The first confirmation emptied the grid, so it is filled again with the same rows. Both
        // checked lines are delivered by now, and no second history row may appear. KTRO12 sorts
        // before KTRO2 because the order is by text.
        fill();
        w.ConfirmRows();
        QCOMPARE(m_fx->one("SELECT GROUP_CONCAT(ORDCDE ORDER BY ORDCDE) FROM L117 WHERE ORDCDE LIKE 'KTRO%'"),
                 QString("KTRO12,KTRO2"));
    }

    void search_data()
    {
        // dateKind is the index in ComboBox1: 0 searches by registration date, 1 by cancellation
        // date, 2 by completion date.
        QTest::addColumn<int>("dateKind");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("company");
        QTest::addColumn<bool>("asPartner");
        QTest::addColumn<QStringList>("orders");
        QTest::newRow("registered, kind B by carrier") << 0 << "" << "KTRB" << false << QStringList{"KTRO8"};
        // KTRO5 is cancelled too, but its date in ORCDA2 is 20260302, outside the day searched.
        QTest::newRow("cancelled") << 1 << "" << "KTRA" << false << QStringList{"KTRO4"};
        QTest::newRow("completed") << 2 << "" << "KTRA" << false << QStringList{"KTRO6"};
        // An order number overrides the other conditions: KTRO10 has no completion date, was added
        // on another day and does not belong to KTRA, yet it is found.
        QTest::newRow("order alone") << 2 << "KTRO10" << "KTRA" << false << QStringList{"KTRO10"};
        // For a partner the company still applies, so the same order number finds nothing.
        QTest::newRow("order of another company, partner") << 0 << "KTRO10" << "KTRA" << true << QStringList{};
    }
    void search()
    {
        QFETCH(int, dateKind);
        QFETCH(QString, order);
        QFETCH(QString, company);
        QFETCH(bool, asPartner);
        QFETCH(QStringList, orders);
        if (asPartner)
            partner(company, "KTR");
        DialogScript script;
        TfLE5340 w(nullptr);
        w.show();
        QCOMPARE(w.ComboBox1->currentText(), QString("등록일자"));
        w.ComboBox1->setCurrentIndex(dateKind);
        // Both ends are the same day, so the results also prove that the range includes its
        // limits.
        w.FRMDAT_SA->SetText("20260301");
        w.TOODAT_SA->SetText("20260301");
        w.DEVCDE_SA->setText(company);
        w.ORDCDE_SA->setText(order);
        w.finda->click();
        QCOMPARE(column(w, "ORDCDE"), orders);
        QCOMPARE(w.NumCurCount->text(), QString::number(orders.size()));
        // The search shows dates with slashes, where the upload shows 20260304. The guide's name
        // is found through the code KTRG1 in the state row.
        if (dateKind == 2 && order.isEmpty())
            QCOMPARE(ScanGrid::Text(w.grd, 0, "BAODAT") + " " + ScanGrid::Text(w.grd, 0, "YEADAT") + " "
                         + ScanGrid::Text(w.grd, 0, "ADDDAT") + " " + ScanGrid::Text(w.grd, 0, "BAENME"),
                     QString("2026/03/01 2026/03/10 2026/03/01 KTR가이드"));
        if (dateKind == 1)
            QCOMPARE(ScanGrid::Text(w.grd, 0, "BAODAT"), QString("2026/03/01"));
    }

    void refusals()
    {
        DialogScript script;
        TfLE5340 w(nullptr);
        w.show();
        // The checks run in a fixed order: company, guide, then whether the guide belongs to the
        // company. Each step below fills in just enough to reach the next message.
        w.UploadSheet(TfLE5340::Upload::Cancellation);
        QCOMPARE(JournalTexts(script).last(), QString("업체코드를 입력하여 주세요"));
        company(w);
        w.UploadSheet(TfLE5340::Upload::Completion);
        QCOMPARE(JournalTexts(script).last(), QString("가이드 코드를 입력하여 주세요"));
        w.BAESAB_SA->setText("KTRG2");
        w.UploadSheet(TfLE5340::Upload::Completion);
        QCOMPARE(JournalTexts(script).last(), QString("해당 가이드가  포함된 여행사가 맞지 않습니다."));
        // The Return key in the guide field runs the same kind of check, but with a text of its
        // own.
        w.BAESAB_SA->setFocus();
        QTest::keyClick(w.BAESAB_SA, Qt::Key_Return);
        QCOMPARE(JournalTexts(script).last(), QString("해당 가이드사원이 포함된 여행사가 맞지 않습니다."));
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L117 WHERE ORDCDE LIKE 'KTRO%'"), 0);
    }

private:
    // L117 and L333 are cleared by order number, the other tables by label, so a new fixture line
    // needs both prefixes, KTRO and KTRL.
    void clearLines()
    {
        m_fx->exec("DELETE FROM L117 WHERE ORDCDE LIKE 'KTRO%'");
        m_fx->exec("DELETE FROM L114 WHERE BACODE LIKE 'KTRL%'");
        m_fx->exec("DELETE FROM L333 WHERE ORDCDE LIKE 'KTRO%'");
        m_fx->exec("DELETE FROM L111_JOBS WHERE BACODE LIKE 'KTRL%'");
        m_fx->exec("DELETE FROM L222_MALL WHERE BACODE LIKE 'KTRL%'");
        m_fx->exec("DELETE FROM L222 WHERE BACODE LIKE 'KTRL%'");
        m_fx->exec("DELETE FROM ERRLOG WHERE SVRIPP = 'KTRUSER'");
    }
    // The user id and name are set after signIn() so that these values are the ones in force. The
    // notes in L114 and the log entries are compared with them.
    static void staff()
    {
        ScanFixture::signIn("슈퍼");
        Session.UserId = QStringLiteral("KTRUSER");
        Session.UserName = QStringLiteral("KTR담당");
    }
    static void partner(const QString &company, const QString &name)
    {
        ScanFixture::signIn("여행사", company, name);
        Session.UserId = QStringLiteral("KTRUSER");
    }
    static void company(TfLE5340 &w)
    {
        w.DEVCDE_SA->setText("KTRA");
        w.DEVNME_SA->setText("KTR여행");
    }
    // Rows of columns A, B, C.
    QString sheet(const char *name, const QList<QStringList> &rows)
    {
        Sheet::Workbook book;
        Sheet::Worksheet &s = book.addSheet("Sheet1");
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                if (!rows[r][c].isEmpty())
                    s.setText(r + 1, c + 1, rows[r][c]);
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        if (!Sheet::writeWorkbook(book, path, Sheet::formatForFileName(path)))
            qFatal("cannot write %s", name);
        return path;
    }
    // The column list is pasted into the statement and only the label is bound, so pass column
    // names written in this file. A NULL column vanishes together with its slash.
    QString state(const QString &label, const QString &columns)
    {
        return m_fx->one("SELECT CONCAT_WS('/', " + columns + ") FROM L333 WHERE BACODE = ?", {label});
    }
    // Reads the newest history row of the order. The leading 1 in the expected texts shows that it
    // is also the first.
    QString history(const QString &order)
    {
        return m_fx->one("SELECT CONCAT_WS('/', ORDSLN, BACODE, JNGNUM, JNGCDE, JNGDAT, JNGTIM, POSTNM, POSTSA, "
                         "POSTTE, SABUNN, NOOCDE, MIINUM) FROM L117 WHERE ORDCDE = ? ORDER BY ORDSLN DESC LIMIT 1",
                         {order});
    }

    std::unique_ptr<ScanFixture> m_fx;
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestLE5340)
#include "tst_LE5340.moc"
