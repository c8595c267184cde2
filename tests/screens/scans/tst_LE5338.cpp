// The delivery scan against the private database through the middleware,
// labels scanned as key events into the popup, messages through the dialog
// journal, the server clock fixed: the start and complete runs with what they
// write, the refusals, chained and cancelled labels, the search, and a
// failure in the middle of a confirmation.
#include "core/data/statushistory.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpopedit.h"
#include "scanfixture.h"
#include "screens/masters/radiogroup.h"
#include "screens/scans/LE5215W.h"
#include "screens/scans/LE5216W.h"
#include "screens/scans/LE5338.h"
#include "screens/scans/scangrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Both messages are compared character by character, including the blanks at the ends and the
// double blank inside the second one.
const QString kNotOurs = " 해당 회사의 입고라벨번호 또는 배송할당된 번호가 아닙니다.  ";
const QString kDelivered = " 이미 배송완료  스캔이 등록되 있습니다.   ";

// Fails the n-th history row it is asked to write.
class FailingWriter : public StatusHistory::Writer {
public:
    // failAt counts from 1 over the life of the writer, not per confirmation.
    FailingWriter(Net::TRequest *db, int failAt) : Writer(db), m_failAt(failAt) {}

protected:
    int NextNumber(const QString &ordcde, const QString &matcde) override
    {
        // The counter goes up before the comparison, and only the exact call throws. With failAt
        // 3, calls 1 and 2 get real numbers, call 3 fails, and a call 4 would succeed again.
        if (++m_calls == m_failAt)
            throw StatusHistory::Error("injected");
        return Writer::NextNumber(ordcde, matcde);
    }

private:
    int m_failAt, m_calls = 0;
};

QStringList labels(const TfLE5338 &w)
{
    QStringList out;
    for (int r = 0; r < w.grd->RecordCount(); ++r)
        out << ScanGrid::Text(w.grd, r, "BACODE");
    return out;
}

} // namespace

// As the rows are rebuilt in init(), each test can confirm or deliver the same labels anew. A scan
// only fills the grid of the window; the tables change when cxButton1 confirms the rows, so the
// tests check the grid first and the database afterwards.
class TestLE5338 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<ScanFixture>();
        cleanupTestCase();
        m_fx->exec("INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN) VALUES ('TZ-C1', 'TZC1', 'TZ배송일', '2'), "
                   "('TZ-C2', 'TZC2', 'TZ배송이', '2')");
        // TZD9 belongs to TZC2, so refusals() can use it as a driver who does not fit the carrier
        // TZC1. TZD1 has the telephone number that the history rows are expected to repeat.
        m_fx->exec("INSERT INTO T101 (DEVCDE, BASCDE, KORNME, MODTEL) VALUES ('TZC1', 'TZD1', 'TZ기사일', "
                   "'010-1111-2222'), ('TZC1', 'TZD2', 'TZ기사이', '010-3333-4444'), ('TZC2', 'TZD9', 'TZ기사구', '')");
    }

    void init()
    {
        if (!m_fx)
            return;
        clearLines();
        // TZL1..TZL5 lines of carrier TZC1; TZL1 and TZL2 have a delivery
        // state (TZL1 with another driver), TZL1 a courier waybill number.
        for (int i = 1; i <= 5; ++i)
            m_fx->exec("INSERT INTO L222 (BACODE, ORDCDE, MATCDE, DEVCDE, MEMNME, OWNADD, DUNCDE) "
                       "VALUES (?, ?, ?, 'TZC1', ?, 'TZ주소', ?)",
                       {QString("TZL%1").arg(i), QString("TZO%1").arg(i), QString("TZM%1").arg(i),
                        QString("TZ수취%1").arg(i), i == 1 ? QString("TZW1") : QString()});
        // The two rows differ in their driver: TZL1 starts with TZD2, so assigning TZD1 must note
        // the old driver, while TZL2 has TZD1 already. TZL3 to TZL5 have no row and need one
        // inserted.
        m_fx->exec("INSERT INTO L333 (ORDCDE, MATCDE, BACODE, SABUNN, BAESAB) VALUES "
                   "('TZO1', 'TZM1', 'TZL1', 'TZC1', 'TZD2'), ('TZO2', 'TZM2', 'TZL2', '', 'TZD1')");
        // TZL6 was handed over: its chained line TZM6C carries it on.
        m_fx->exec("INSERT INTO L222 (BACODE, ORDCDE, MATCDE, DEVCDE, MEMNME, CHNCDE) VALUES "
                   "('TZL6', 'TZO6', 'TZM6', 'TZC1', 'TZ수취6', 'TZM6C'), "
                   "('TZL6C', 'TZO6', 'TZM6C', 'TZC1', 'TZ수취6', ''), "
                   "('TZL7', 'TZO7', 'TZM7', 'TZC2', 'TZ수취7', ''), "
                   "('TZL8', 'TZO8', 'TZM8', 'TZC1', 'TZ수취8', '')");
        // This date marks TZL8 as cancelled. The label can still be scanned, but confirming it
        // must write nothing.
        m_fx->exec("INSERT INTO L111_JOBS (BACODE, ORCDA2) VALUES ('TZL8', '20260301')");
        // Fixes NOW() on this connection at 10:05. startThenConfirm() moves it later, and the next
        // init() sets it back.
        m_fx->exec("SET timestamp = UNIX_TIMESTAMP('2026-03-04 10:05:00')");
        ScanFixture::signIn("슈퍼");
    }

    void cleanupTestCase()
    {
        if (!m_fx)
            return;
        clearLines();
        m_fx->exec("DELETE FROM T101 WHERE BASCDE LIKE 'TZD%'");
        m_fx->exec("DELETE FROM I101 WHERE SAUPNM LIKE 'TZ-C%'");
    }

    void startThenConfirm()
    {
        DialogScript script;
        TfLE5338 w(nullptr);
        w.show();
        // The window takes its first search date from the fixed server clock, not from the clock
        // of the machine running the test.
        QCOMPARE(w.FRMDAT_SA->Text(), QString("20260304"));
        pick(w, "TZD1");
        TfLE5215W popup(&w, run(w));
        popup.show();
        // The second label is in lower case with a blank behind it, and must still be listed as
        // TZL2.
        for (const char *label : {"TZL1", "tzl2 ", "TZL3"})
            ScanInto(popup.BACODE_SA, label);
        QCOMPARE(labels(w), (QStringList{"TZL1", "TZL2", "TZL3"}));
        QCOMPARE(popup.Label3->text(), QString("Count:3"));
        // N marks a row that was scanned but not yet recorded. After the search below the same
        // lines come back with Y.
        QCOMPARE(ScanGrid::Text(w.grd, 0, "CHKBOX"), QString("N"));
        QCOMPARE(ScanGrid::Text(w.grd, 2, "COLCNT"), QString("3"));
        popup.hide();

        // Confirmed later: the rows keep the time of the scan.
        m_fx->exec("SET timestamp = UNIX_TIMESTAMP('2026-03-05 18:00:00')");
        w.cxButton1->click();
        QCOMPARE(w.grd->RecordCount(), 0);
        // The carriage return is the dialog's line break.
        QCOMPARE(JournalTexts(script).last(), QString("완료 되었습니다..\n"));
        // The last column keeps the driver who had the line before: TZD2 was replaced by TZD1.
        QCOMPARE(state("TZL1", "SABUNN, BAESAB, DCHDAT, DCRDAT, DCRTIM, OPDSAB"),
                 QString("TZC1/TZD1/20260304/20260304/1005/TZD2"));
        // The same driver as before leaves OPDSAB empty; no row is inserted.
        QCOMPARE(state("TZL2", "SABUNN, BAESAB, DCRDAT, OPDSAB"), QString("TZC1/TZD1/20260304/"));
        QCOMPARE(state("TZL3", "ORDCDE, MATCDE, SABUNN, BAESAB, DCHDAT, DCRDAT, DCRTIM"),
                 QString("TZO3/TZM3/TZC1/TZD1/20260304/20260304/1005"));
        // The final 20260304 is REVMAN, which a start fills with the date. A completion leaves it
        // empty, as the history in the next test shows.
        QCOMPARE(history("TZO1"),
                 QString("1/TZL1/18/배송출발/20260304/1005/TZ배송일/TZ기사일/010-1111-2222/20260304"));
        QCOMPARE(m_fx->one("SELECT CODAMT FROM L222 WHERE BACODE = 'TZL3'"), QString("1"));

        // Found again by the search, as recorded rows that are never written.
        w.DoFind();
        QCOMPARE(labels(w).size(), 3);
        QCOMPARE(ScanGrid::Text(w.grd, 0, "CHKBOX"), QString("Y"));
        QCOMPARE(ScanGrid::Text(w.grd, 0, "BAENME"), QString("TZ기사일"));
        // The grid now holds only rows marked Y, so this second confirmation must not add events:
        // the count stays at 3, one for each label.
        w.cxButton1->click();
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L117 WHERE ORDCDE LIKE 'TZO%'"), 3);
    }

    void completeOnceAndOnlyForUndeliveredLines()
    {
        DialogScript script;
        TfLE5338 w(nullptr);
        w.show();
        pick(w, "TZD1");
        // Must be set before run() is called, because run() reads the kind of scan from the window
        // at that moment.
        w.Radio1->SetItemIndex(1);
        {
            TfLE5215W popup(&w, run(w));
            popup.show();
            ScanInto(popup.BACODE_SA, "TZL1");
            ScanInto(popup.BACODE_SA, "TZL2");
        }
        // Delivered by another desk between the scan and the confirmation.
        m_fx->exec("UPDATE L333 SET BAEDAT = '20260303' WHERE BACODE = 'TZL2'");
        w.cxButton1->click();
        QCOMPARE(state("TZL1", "BAECDE, BAEDAT, BAETIM, BAESAB, SABUNN, OPDSAB"),
                 QString("01/20260304/1005/TZD1/TZC1/TZD2"));
        QCOMPARE(history("TZO1"), QString("1/TZL1/19/배송완료/20260304/1005/TZ배송일/TZ기사일/010-1111-2222/"));
        // TZL2 was skipped without an event, although its row left the grid with the others.
        QCOMPARE(history("TZO2"), QString("<none>"));

        TfLE5215W again(&w, run(w));
        again.show();
        ScanInto(again.BACODE_SA, "TZL1");
        QCOMPARE(JournalTexts(script).last(), kDelivered);
        // An already delivered label stays in the field, whereas a label of another carrier is
        // emptied out, as refusals() checks.
        QCOMPARE(again.BACODE_SA->text(), QString("TZL1"));
        QCOMPARE(w.grd->RecordCount(), 0);

        // "배송완료" searches the delivery date, "배송출발" the start date.
        w.cxComboBox1->setCurrentIndex(0);
        w.DoFind();
        QCOMPARE(labels(w), QStringList{"TZL1"});
        w.cxComboBox1->setCurrentIndex(1);
        w.DoFind();
        QCOMPARE(labels(w), QStringList{});
    }

    void refusals()
    {
        DialogScript script;
        TfLE5338 w(nullptr);
        w.show();
        pick(w, "TZD1");
        TfLE5215W popup(&w, run(w));
        popup.show();
        // TZL7 exists but belongs to TZC2. It gets the same message as a number that does not
        // exist at all.
        ScanInto(popup.BACODE_SA, "TZL7");
        QCOMPARE(JournalTexts(script).last(), kNotOurs);
        QCOMPARE(popup.BACODE_SA->text(), QString());
        ScanInto(popup.BACODE_SA, "TZNOSUCH");
        QCOMPARE(JournalTexts(script).last(), kNotOurs);

        // A match code shows under its label; the label itself is then a duplicate.
        const int messages = script.journal().size();
        ScanInto(popup.BACODE_SA, "TZM1");
        ScanInto(popup.BACODE_SA, "TZL1");
        QCOMPARE(labels(w), QStringList{"TZL1"});
        // One beep after four scans: the duplicate beeps without a message, while the two refused
        // labels showed a message without a beep.
        QCOMPARE(popup.Beeps(), 1);
        QCOMPARE(script.journal().size(), messages);
        QCOMPARE(popup.BACODE_SA->text(), QString());
        popup.hide();

        // The checks of a scan run, also for Enter in the driver field.
        ModalScript modals([](QWidget *w) {
            w->close();
            return true;
        });
        w.BAESAB_SA->setText("TZD9");
        w.cxButton3->click();
        QCOMPARE(JournalTexts(script).last(), QString("해당 배송사원이 포함된 배송사가 맞지 않습니다."));
        w.BAESAB_SA->clear();
        w.BAESAB_SA->setFocus();
        QTest::keyClick(w.BAESAB_SA, Qt::Key_Return);
        QCOMPARE(JournalTexts(script).last(), QString("배송사원 코드를 입력하여 주세요"));
        // With a valid driver but no carrier the message asks for the carrier, so the missing
        // carrier is reported before the driver is looked at.
        w.DEVCDE_SA->clear();
        w.BAESAB_SA->setText("TZD1");
        QTest::keyClick(w.BAESAB_SA, Qt::Key_Return);
        QCOMPARE(JournalTexts(script).last(), QString("업체코드를 입력하여 주세요"));
        QCOMPARE(modals.seen, QStringList{});
        QCOMPARE(labels(w), QStringList{"TZL1"});
    }

    void chainedAndCancelledLabels()
    {
        DialogScript script;
        TfLE5338 w(nullptr);
        w.show();
        pick(w, "TZD1");
        TfLE5215W popup(&w, run(w));
        popup.show();
        ScanInto(popup.BACODE_SA, "TZL6");
        ScanInto(popup.BACODE_SA, "TZL8");
        // TZL6 is listed under its chained label TZL6C, since its CHNCDE names TZM6C. The
        // cancelled TZL8 is listed too and is left out only when the rows are confirmed.
        QCOMPARE(labels(w), (QStringList{"TZL6C", "TZL8"}));
        popup.hide();
        w.cxButton1->click();
        QCOMPARE(state("TZL6C", "ORDCDE, MATCDE, DCRDAT"), QString("TZO6/TZM6C/20260304"));
        QCOMPARE(m_fx->one("SELECT CONCAT(ORDCDE, '/', MATCDE, '/', BACODE) FROM L117 WHERE ORDCDE = 'TZO6'"),
                 QString("TZO6/TZM6C/TZL6C"));
        // TZL6 had no state row before and must not get one, because the start belongs to the line
        // that carries it on.
        QCOMPARE(state("TZL6", "DCRDAT"), QString("<none>"));
        QCOMPARE(state("TZL8", "DCRDAT"), QString("<none>"));
        QCOMPARE(history("TZO8"), QString("<none>"));

        // A courier waybill number finds its line when no label has it.
        w.BAESAB_SA->clear();
        w.BACODE_SA->setText("TZW1");
        w.DoFind();
        QCOMPARE(labels(w), QStringList{"TZL1"});
    }

    void aFailureKeepsTheRowsCommittedBefore()
    {
        DialogScript script;
        TfLE5338 w(nullptr);
        w.show();
        pick(w, "TZD1");
        {
            TfLE5215W popup(&w, run(w));
            popup.show();
            for (int i = 1; i <= 5; ++i)
                ScanInto(popup.BACODE_SA, QString("TZL%1").arg(i));
        }
        // The writer is replaced after the scans, so its count starts with the confirmation: TZL1
        // and TZL2 pass and TZL3 fails.
        w.History = std::make_unique<FailingWriter>(nullptr, 3);
        w.cxButton1->click();
        QCOMPARE(JournalTexts(script).last(), QString("데이타가 저장이 안되었습니다"));
        // Each row is committed on its own and then leaves the grid. The failure stops the run, so
        // the failed row and the two behind it stay, numbered from 1 again.
        QCOMPARE(labels(w), (QStringList{"TZL3", "TZL4", "TZL5"}));
        QCOMPARE(ScanGrid::Text(w.grd, 0, "COLCNT"), QString("1"));
        QCOMPARE(state("TZL2", "DCRDAT"), QString("20260304"));
        // The failed row keeps neither its history nor its L333 change.
        QCOMPARE(state("TZL3", "DCRDAT"), QString("<none>"));
        QCOMPARE(history("TZO3"), QString("<none>"));
        QCOMPARE(w.Gauge2->value(), 0);

        // With a working writer the same button finishes the remaining three rows. A count of 2
        // for the first two orders shows that they were not written again, and 5 in all that no
        // row was lost.
        w.History = std::make_unique<StatusHistory::Writer>(nullptr);
        w.cxButton1->click();
        QCOMPARE(w.grd->RecordCount(), 0);
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L117 WHERE ORDCDE IN ('TZO1', 'TZO2') AND JNGNUM = '18'"), 2);
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L117 WHERE ORDCDE LIKE 'TZO%' AND JNGNUM = '18'"), 5);
    }

    void aScanRunFromTheButton()
    {
        DialogScript script;
        TfLE5338 w(nullptr);
        w.show();
        pick(w, "TZD1");
        QString announced, frame;
        // The script has to be in place before the click, since the button opens both dialogs from
        // within its own handler. It reads their texts, scans one label in the popup and leaves
        // through its button.
        ModalScript modals([&](QWidget *m) {
            if (auto *notice = qobject_cast<TfLE5216W *>(m)) {
                announced = notice->Label1->text() + "|" + notice->Label2->text();
                notice->cxButton1->click();
                return true;
            }
            if (auto *popup = qobject_cast<TfLE5215W *>(m)) {
                frame = popup->cxGroupBox1->title();
                ScanInto(popup->BACODE_SA, "TZL4");
                popup->cxButton2->click();
            }
            return false;
        });
        w.cxButton3->click();
        // The order matters: the notice has to come before the popup that takes the scans.
        QCOMPARE(modals.seen, (QStringList{"fLE5216W", "fLE5215W"}));
        QCOMPARE(announced, QString("배송출발스캔|시작합니다."));
        QCOMPARE(frame, QString("배송출발"));
        QCOMPARE(labels(w), QStringList{"TZL4"});
        QCOMPARE(ScanGrid::Text(w.grd, 0, "MODTEL"), QString("010-1111-2222"));
        // clearLines() deletes the log rows of this user before each test, so exactly one entry
        // must come from the run above.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM ERRLOG WHERE SVRIPP = 'TVSCAN' AND CURLOG LIKE '%:스캔등록'"), 1);
    }

private:
    void clearLines()
    {
        m_fx->exec("DELETE FROM L117 WHERE ORDCDE LIKE 'TZO%'");
        m_fx->exec("DELETE FROM L333 WHERE ORDCDE LIKE 'TZO%'");
        m_fx->exec("DELETE FROM L111_JOBS WHERE BACODE LIKE 'TZL%'");
        m_fx->exec("DELETE FROM L222 WHERE BACODE LIKE 'TZL%'");
        m_fx->exec("DELETE FROM ERRLOG WHERE SVRIPP = 'TVSCAN'");
    }
    // Writes the fields directly instead of choosing from a list. The driver name is filled only
    // for TZD1, whose name the grid and history checks expect.
    void pick(TfLE5338 &w, const QString &driver)
    {
        w.DEVCDE_SA->setText("TZC1");
        w.DEVNME_SA->setText("TZ배송일");
        w.BAESAB_SA->setText(driver);
        w.BAENME_SA->setText(driver == "TZD1" ? "TZ기사일" : "");
    }
    // Builds what the popup needs, so a test can open it without going through the button and its
    // notice. The fields are read when run() is called, so pick() and the radio group come first.
    // Grid points to the window's own grid, so the window has to outlive the popup.
    static TDeliveryScanRun run(TfLE5338 &w)
    {
        TDeliveryScanRun r;
        r.Grid = w.grd;
        r.Carrier = w.DEVCDE_SA->text();
        r.Driver = w.BAESAB_SA->text();
        r.DriverName = w.BAENME_SA->text();
        r.Start = w.StartKind();
        r.HostCaption = w.windowTitle();
        return r;
    }
    QString state(const QString &label, const QString &columns)
    {
        return m_fx->one("SELECT CONCAT_WS('/', " + columns + ") FROM L333 WHERE BACODE = ?", {label});
    }
    // Returns only the event with the highest number. A result beginning with "1/" therefore also
    // says that no later event was added for the order.
    QString history(const QString &order)
    {
        return m_fx->one("SELECT CONCAT_WS('/', ORDSLN, BACODE, JNGNUM, JNGCDE, JNGDAT, JNGTIM, POSTNM, POSTSA, "
                         "POSTTE, REVMAN) FROM L117 WHERE ORDCDE = ? ORDER BY ORDSLN DESC LIMIT 1",
                         {order});
    }

    std::unique_ptr<ScanFixture> m_fx;
};

QTEST_MAIN(TestLE5338)
#include "tst_LE5338.moc"
