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

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

const QString kNotOurs = " 해당 회사의 입고라벨번호 또는 배송할당된 번호가 아닙니다.  ";
const QString kDelivered = " 이미 배송완료  스캔이 등록되 있습니다.   ";

// Fails the n-th history row it is asked to write.
class FailingWriter : public StatusHistory::Writer {
public:
    FailingWriter(Net::TRequest *db, int failAt) : Writer(db), m_failAt(failAt) {}

protected:
    int NextNumber(const QString &ordcde, const QString &matcde) override
    {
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

class TestLE5338 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<ScanFixture>();
        cleanupTestCase();
        m_fx->exec("INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN) VALUES ('TD-C1', 'TDC1', 'TD배송일', '2'), "
                   "('TD-C2', 'TDC2', 'TD배송이', '2')");
        m_fx->exec("INSERT INTO T101 (DEVCDE, BASCDE, KORNME, MODTEL) VALUES ('TDC1', 'TDD1', 'TD기사일', "
                   "'010-1111-2222'), ('TDC1', 'TDD2', 'TD기사이', '010-3333-4444'), ('TDC2', 'TDD9', 'TD기사구', '')");
    }

    void init()
    {
        if (!m_fx)
            return;
        clearLines();
        // TDL1..TDL5 lines of carrier TDC1; TDL1 and TDL2 have a delivery
        // state (TDL1 with another driver), TDL1 a courier waybill number.
        for (int i = 1; i <= 5; ++i)
            m_fx->exec("INSERT INTO L222 (BACODE, ORDCDE, MATCDE, DEVCDE, MEMNME, OWNADD, DUNCDE) "
                       "VALUES (?, ?, ?, 'TDC1', ?, 'TD주소', ?)",
                       {QString("TDL%1").arg(i), QString("TDO%1").arg(i), QString("TDM%1").arg(i),
                        QString("TD수취%1").arg(i), i == 1 ? QString("TDW1") : QString()});
        m_fx->exec("INSERT INTO L333 (ORDCDE, MATCDE, BACODE, SABUNN, BAESAB) VALUES "
                   "('TDO1', 'TDM1', 'TDL1', 'TDC1', 'TDD2'), ('TDO2', 'TDM2', 'TDL2', '', 'TDD1')");
        // TDL6 was handed over: its chained line TDM6C carries it on.
        m_fx->exec("INSERT INTO L222 (BACODE, ORDCDE, MATCDE, DEVCDE, MEMNME, CHNCDE) VALUES "
                   "('TDL6', 'TDO6', 'TDM6', 'TDC1', 'TD수취6', 'TDM6C'), "
                   "('TDL6C', 'TDO6', 'TDM6C', 'TDC1', 'TD수취6', ''), "
                   "('TDL7', 'TDO7', 'TDM7', 'TDC2', 'TD수취7', ''), "
                   "('TDL8', 'TDO8', 'TDM8', 'TDC1', 'TD수취8', '')");
        m_fx->exec("INSERT INTO L111_JOBS (BACODE, ORCDA2) VALUES ('TDL8', '20260301')");
        m_fx->exec("SET timestamp = UNIX_TIMESTAMP('2026-03-04 10:05:00')");
        ScanFixture::signIn("슈퍼");
    }

    void cleanupTestCase()
    {
        if (!m_fx)
            return;
        clearLines();
        m_fx->exec("DELETE FROM T101 WHERE BASCDE LIKE 'TDD%'");
        m_fx->exec("DELETE FROM I101 WHERE SAUPNM LIKE 'TD-C%'");
    }

    void startThenConfirm()
    {
        DialogScript script;
        TfLE5338 w(nullptr);
        w.show();
        QCOMPARE(w.FRMDAT_SA->Text(), QString("20260304"));
        pick(w, "TDD1");
        TfLE5215W popup(&w, run(w));
        popup.show();
        for (const char *label : {"TDL1", "tdl2 ", "TDL3"})
            ScanInto(popup.BACODE_SA, label);
        QCOMPARE(labels(w), (QStringList{"TDL1", "TDL2", "TDL3"}));
        QCOMPARE(popup.Label3->text(), QString("Count:3"));
        QCOMPARE(ScanGrid::Text(w.grd, 0, "CHKBOX"), QString("N"));
        QCOMPARE(ScanGrid::Text(w.grd, 2, "COLCNT"), QString("3"));
        popup.hide();

        // Confirmed later: the rows keep the time of the scan.
        m_fx->exec("SET timestamp = UNIX_TIMESTAMP('2026-03-05 18:00:00')");
        w.cxButton1->click();
        QCOMPARE(w.grd->RecordCount(), 0);
        // The carriage return is the dialog's line break.
        QCOMPARE(JournalTexts(script).last(), QString("완료 되었습니다..\n"));
        QCOMPARE(state("TDL1", "SABUNN, BAESAB, DCHDAT, DCRDAT, DCRTIM, OPDSAB"),
                 QString("TDC1/TDD1/20260304/20260304/1005/TDD2"));
        // The same driver as before leaves OPDSAB empty; no row is inserted.
        QCOMPARE(state("TDL2", "SABUNN, BAESAB, DCRDAT, OPDSAB"), QString("TDC1/TDD1/20260304/"));
        QCOMPARE(state("TDL3", "ORDCDE, MATCDE, SABUNN, BAESAB, DCHDAT, DCRDAT, DCRTIM"),
                 QString("TDO3/TDM3/TDC1/TDD1/20260304/20260304/1005"));
        QCOMPARE(history("TDO1"),
                 QString("1/TDL1/18/배송출발/20260304/1005/TD배송일/TD기사일/010-1111-2222/20260304"));
        QCOMPARE(m_fx->one("SELECT CODAMT FROM L222 WHERE BACODE = 'TDL3'"), QString("1"));

        // Found again by the search, as recorded rows that are never written.
        w.DoFind();
        QCOMPARE(labels(w).size(), 3);
        QCOMPARE(ScanGrid::Text(w.grd, 0, "CHKBOX"), QString("Y"));
        QCOMPARE(ScanGrid::Text(w.grd, 0, "BAENME"), QString("TD기사일"));
        w.cxButton1->click();
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L117 WHERE ORDCDE LIKE 'TDO%'"), 3);
    }

    void completeOnceAndOnlyForUndeliveredLines()
    {
        DialogScript script;
        TfLE5338 w(nullptr);
        w.show();
        pick(w, "TDD1");
        w.Radio1->SetItemIndex(1);
        {
            TfLE5215W popup(&w, run(w));
            popup.show();
            ScanInto(popup.BACODE_SA, "TDL1");
            ScanInto(popup.BACODE_SA, "TDL2");
        }
        // Delivered by another desk between the scan and the confirmation.
        m_fx->exec("UPDATE L333 SET BAEDAT = '20260303' WHERE BACODE = 'TDL2'");
        w.cxButton1->click();
        QCOMPARE(state("TDL1", "BAECDE, BAEDAT, BAETIM, BAESAB, SABUNN, OPDSAB"),
                 QString("01/20260304/1005/TDD1/TDC1/TDD2"));
        QCOMPARE(history("TDO1"), QString("1/TDL1/19/배송완료/20260304/1005/TD배송일/TD기사일/010-1111-2222/"));
        QCOMPARE(history("TDO2"), QString("<none>"));

        TfLE5215W again(&w, run(w));
        again.show();
        ScanInto(again.BACODE_SA, "TDL1");
        QCOMPARE(JournalTexts(script).last(), kDelivered);
        QCOMPARE(again.BACODE_SA->text(), QString("TDL1"));
        QCOMPARE(w.grd->RecordCount(), 0);
    }

    void refusals()
    {
        DialogScript script;
        TfLE5338 w(nullptr);
        w.show();
        pick(w, "TDD1");
        TfLE5215W popup(&w, run(w));
        popup.show();
        ScanInto(popup.BACODE_SA, "TDL7");
        QCOMPARE(JournalTexts(script).last(), kNotOurs);
        QCOMPARE(popup.BACODE_SA->text(), QString());
        ScanInto(popup.BACODE_SA, "TDNOSUCH");
        QCOMPARE(JournalTexts(script).last(), kNotOurs);

        // A match code shows under its label; the label itself is then a duplicate.
        const int messages = script.journal().size();
        ScanInto(popup.BACODE_SA, "TDM1");
        ScanInto(popup.BACODE_SA, "TDL1");
        QCOMPARE(labels(w), QStringList{"TDL1"});
        QCOMPARE(popup.Beeps(), 1);
        QCOMPARE(script.journal().size(), messages);
        QCOMPARE(popup.BACODE_SA->text(), QString());
        popup.hide();

        // The checks of a scan run, also for Enter in the driver field.
        ModalScript modals([](QWidget *w) {
            w->close();
            return true;
        });
        w.BAESAB_SA->setText("TDD9");
        w.cxButton3->click();
        QCOMPARE(JournalTexts(script).last(), QString("해당 배송사원이 포함된 배송사가 맞지 않습니다."));
        w.BAESAB_SA->clear();
        w.BAESAB_SA->setFocus();
        QTest::keyClick(w.BAESAB_SA, Qt::Key_Return);
        QCOMPARE(JournalTexts(script).last(), QString("배송사원 코드를 입력하여 주세요"));
        w.DEVCDE_SA->clear();
        w.BAESAB_SA->setText("TDD1");
        QTest::keyClick(w.BAESAB_SA, Qt::Key_Return);
        QCOMPARE(JournalTexts(script).last(), QString("업체코드를 입력하여 주세요"));
        QCOMPARE(modals.seen, QStringList{});
        QCOMPARE(labels(w), QStringList{"TDL1"});
    }

    void chainedAndCancelledLabels()
    {
        DialogScript script;
        TfLE5338 w(nullptr);
        w.show();
        pick(w, "TDD1");
        TfLE5215W popup(&w, run(w));
        popup.show();
        ScanInto(popup.BACODE_SA, "TDL6");
        ScanInto(popup.BACODE_SA, "TDL8");
        QCOMPARE(labels(w), (QStringList{"TDL6C", "TDL8"}));
        popup.hide();
        w.cxButton1->click();
        QCOMPARE(state("TDL6C", "ORDCDE, MATCDE, DCRDAT"), QString("TDO6/TDM6C/20260304"));
        QCOMPARE(m_fx->one("SELECT CONCAT(ORDCDE, '/', MATCDE, '/', BACODE) FROM L117 WHERE ORDCDE = 'TDO6'"),
                 QString("TDO6/TDM6C/TDL6C"));
        QCOMPARE(state("TDL6", "DCRDAT"), QString("<none>"));
        QCOMPARE(state("TDL8", "DCRDAT"), QString("<none>"));
        QCOMPARE(history("TDO8"), QString("<none>"));

        // A courier waybill number finds its line when no label has it.
        w.BAESAB_SA->clear();
        w.BACODE_SA->setText("TDW1");
        w.DoFind();
        QCOMPARE(labels(w), QStringList{"TDL1"});
    }

    void aFailureKeepsTheRowsCommittedBefore()
    {
        DialogScript script;
        TfLE5338 w(nullptr);
        w.show();
        pick(w, "TDD1");
        {
            TfLE5215W popup(&w, run(w));
            popup.show();
            for (int i = 1; i <= 5; ++i)
                ScanInto(popup.BACODE_SA, QString("TDL%1").arg(i));
        }
        w.History = std::make_unique<FailingWriter>(nullptr, 3);
        w.cxButton1->click();
        QCOMPARE(JournalTexts(script).last(), QString("데이타가 저장이 안되었습니다"));
        QCOMPARE(labels(w), (QStringList{"TDL3", "TDL4", "TDL5"}));
        QCOMPARE(ScanGrid::Text(w.grd, 0, "COLCNT"), QString("1"));
        QCOMPARE(state("TDL2", "DCRDAT"), QString("20260304"));
        // The failed row keeps neither its history nor its L333 change.
        QCOMPARE(state("TDL3", "DCRDAT"), QString("<none>"));
        QCOMPARE(history("TDO3"), QString("<none>"));
        QCOMPARE(w.Gauge2->value(), 0);

        w.History = std::make_unique<StatusHistory::Writer>(nullptr);
        w.cxButton1->click();
        QCOMPARE(w.grd->RecordCount(), 0);
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L117 WHERE ORDCDE IN ('TDO1', 'TDO2') AND JNGNUM = '18'"), 2);
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L117 WHERE ORDCDE LIKE 'TDO%' AND JNGNUM = '18'"), 5);
    }

    void aScanRunFromTheButton()
    {
        DialogScript script;
        TfLE5338 w(nullptr);
        w.show();
        pick(w, "TDD1");
        QString announced, frame;
        ModalScript modals([&](QWidget *m) {
            if (auto *notice = qobject_cast<TfLE5216W *>(m)) {
                announced = notice->Label1->text() + "|" + notice->Label2->text();
                notice->cxButton1->click();
                return true;
            }
            if (auto *popup = qobject_cast<TfLE5215W *>(m)) {
                frame = popup->cxGroupBox1->title();
                ScanInto(popup->BACODE_SA, "TDL4");
                popup->cxButton2->click();
            }
            return false;
        });
        w.cxButton3->click();
        QCOMPARE(modals.seen, (QStringList{"fLE5216W", "fLE5215W"}));
        QCOMPARE(announced, QString("배송출발스캔|시작합니다."));
        QCOMPARE(frame, QString("배송출발"));
        QCOMPARE(labels(w), QStringList{"TDL4"});
        QCOMPARE(ScanGrid::Text(w.grd, 0, "MODTEL"), QString("010-1111-2222"));
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM ERRLOG WHERE SVRIPP = 'TVSCAN' AND CURLOG LIKE '%:스캔등록'"), 1);
    }

private:
    void clearLines()
    {
        m_fx->exec("DELETE FROM L117 WHERE ORDCDE LIKE 'TDO%'");
        m_fx->exec("DELETE FROM L333 WHERE ORDCDE LIKE 'TDO%'");
        m_fx->exec("DELETE FROM L111_JOBS WHERE BACODE LIKE 'TDL%'");
        m_fx->exec("DELETE FROM L222 WHERE BACODE LIKE 'TDL%'");
        m_fx->exec("DELETE FROM ERRLOG WHERE SVRIPP = 'TVSCAN'");
    }
    void pick(TfLE5338 &w, const QString &driver)
    {
        w.DEVCDE_SA->setText("TDC1");
        w.DEVNME_SA->setText("TD배송일");
        w.BAESAB_SA->setText(driver);
        w.BAENME_SA->setText(driver == "TDD1" ? "TD기사일" : "");
    }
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
