// The overseas inbound scan against the private database through the
// middleware, numbers scanned as key events into the dialog, messages through
// the dialog journal, the server clock fixed: what a scan records and shows,
// the refusals, the delete, the search with its conditions and its cap.
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpopedit.h"
#include "core/util/colors.h"
#include "scanfixture.h"
#include "screens/scans/LE5114W.h"
#include "screens/scans/LE5137.h"
#include "screens/scans/scangrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

QStringList column(const TqdGrid *grid, const char *field)
{
    QStringList out;
    for (int r = 0; r < grid->RecordCount(); ++r)
        out << ScanGrid::Text(grid, r, QString::fromLatin1(field));
    return out;
}

// Whether the row (0-based) is painted yellow.
bool yellow(TqdGrid *grid, int row)
{
    // The grid's colour handler is called directly and changes the two colours passed in; a row it
    // leaves alone stays white. Grid row 0 is the heading, so record 0 is asked for as row 1.
    TColor background = clWhite, font = clBlack;
    grid->OnCellColor(grid, 2, row + 1, background, font);
    return background == clYellow;
}

void kind(TfLE5114W &d, const QString &code, const QString &name)
{
    d.PUMGBN_SA->setText(code);
    d.PUMNME_SA->setText(name);
}

} // namespace

// init() restores the four orders and clears their L135 records before each test. The 2039 dates
// matter: the searches compare whole result lists, so another program's overseas orders on or
// after 20390304 would break them.
class TestLE5137 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<ScanFixture>();
        cleanupTestCase();
    }

    void init()
    {
        if (!m_fx)
            return;
        clearOrders();
        // VOA1, VOA2 overseas orders of the 4th, VOA4 of the 10th; VOA3 of another kind.
        m_fx->exec("INSERT INTO L111 (ORDCDE, ADDDAT, PIKCHK, MEMNME, CUSCDE, GIPDAT, ADMSER) VALUES "
                   "('VOA1', '20390304', '4', 'VO고객1', 'VOC1', '20390304', 2), "
                   "('VOA2', '20390304', '4', 'VO고객2', 'VOC1', '20390304', 1), "
                   "('VOA3', '20390304', '1', 'VO고객3', 'VOC1', '20390304', 3), "
                   "('VOA4', '20390310', '4', 'VO고객4', 'VOC1', '20390310', 1)");
        m_fx->exec("SET timestamp = UNIX_TIMESTAMP('2026-03-04 10:05:00')");
        ScanFixture::signIn("슈퍼");
    }

    void cleanupTestCase()
    {
        if (m_fx)
            clearOrders();
    }

    void scanRecordsAndShows()
    {
        DialogScript script;
        TfLE5137 w(nullptr);
        w.show();
        TfLE5114W d(&w, w.grd);
        d.show();
        QCOMPARE(d.DUNCDE_SA->objectName(), QString("DUNCDE_SA"));
        // No kind is set yet, so the scan is refused before anything is written and the number
        // stays in the field; it has to be cleared before the next scan types its keys.
        ScanInto(d.DUNCDE_SA, "VOA1");
        QCOMPARE(JournalTexts(script), QStringList{" 품목 구분은 필수 입력 사항입니다"});
        QCOMPARE(d.DUNCDE_SA->text(), QString("VOA1"));
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L135 WHERE DUNCDE LIKE 'VO%'"), 0);
        d.DUNCDE_SA->clear();

        kind(d, "01", "의류");
        ScanInto(d.DUNCDE_SA, "VOA1");
        QCOMPARE(scan("VOA1"), QString("20260304/01"));
        QCOMPARE(column(w.grd, "DUNCDE"), QStringList{"VOA1"});
        QCOMPARE(ScanGrid::Text(w.grd, 0, "MEMNME") + ScanGrid::Text(w.grd, 0, "PUMNME"), QString("VO고객1의류"));
        QCOMPARE(d.Label3->text(), QString("Count:1"));
        QVERIFY(yellow(w.grd, 0));
        ScanInto(d.DUNCDE_SA, "VOA2");
        // The newest scan stands first.
        QCOMPARE(column(w.grd, "DUNCDE"), (QStringList{"VOA2", "VOA1"}));
        QCOMPARE(column(w.grd, "COLCNT"), (QStringList{"2", "1"}));
        QCOMPARE(d.DUNCDE_SA->text(), QString());

        // The same order again: its record and row overwritten, a beep, no new row.
        m_fx->exec("SET timestamp = UNIX_TIMESTAMP('2026-03-05 09:00:00')");
        kind(d, "03", "전자제품");
        ScanInto(d.DUNCDE_SA, "VOA1");
        QCOMPARE(scan("VOA1"), QString("20260305/03"));
        QCOMPARE(w.grd->RecordCount(), 2);
        QCOMPARE(ScanGrid::Text(w.grd, 1, "SCNDAT") + ScanGrid::Text(w.grd, 1, "PUMNME"), QString("20260305전자제품"));
        // Beeps() covers the dialog's whole life, so 1 means that the repeated scan beeped and the
        // refusal for the missing kind did not.
        QCOMPARE(d.Beeps(), 1);
        QCOMPARE(d.Label3->text(), QString("Count:2"));

        // Another kind of order, and a number without an order: nothing written.
        ScanInto(d.DUNCDE_SA, "VOA3");
        QCOMPARE(JournalTexts(script).last(), QString(" 해당 건은 해외 입고 건이 아닙니다. "));
        d.DUNCDE_SA->clear();
        ScanInto(d.DUNCDE_SA, "VONONE");
        QCOMPARE(JournalTexts(script).last(),
                 QString(" 해당 운송장 번호에 대한 접수 내역이 없으므로 다음 작업을 진행할 수 없습니다."));
        QCOMPARE(d.DUNCDE_SA->text(), QString("VONONE"));
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L135 WHERE DUNCDE IN ('VOA3', 'VONONE')"), 0);
        QCOMPARE(w.grd->RecordCount(), 2);
        d.hide();

        // Delete: the record of the current row goes, the rest is numbered again.
        w.grd->GotoCell(2, 1);
        // Grid row 1 is the first record, VOA2, so that one is deleted and VOA1 is left with
        // number 1.
        w.grd->setFocus();
        QTest::keyClick(w.grd, Qt::Key_F5);
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L135 WHERE DUNCDE = 'VOA2'"), 0);
        QCOMPARE(column(w.grd, "DUNCDE"), QStringList{"VOA1"});
        QCOMPARE(column(w.grd, "COLCNT"), QStringList{"1"});
    }

    void dialogOpensOnTheRow()
    {
        m_fx->exec("INSERT INTO L135 (DUNCDE, SCNDAT, PUMGBN) VALUES ('VOA1', '20260304', '02')");
        TfLE5137 w(nullptr);
        w.show();
        w.ADDDAT_SA->SetText("20390304");
        w.ADDDA1_SA->SetText("20390304");
        w.DoFind();
        QStringList seen;
        // The script must be running before the double click, because the signal doesn't return
        // until the modal dialog closes. Its timer fires inside the dialog's loop, the action
        // reads the fields and clicks a button to end it, and false stops the timer after this one
        // window.
        ModalScript modal([&](QWidget *m) {
            if (auto *d = qobject_cast<TfLE5114W *>(m)) {
                seen << d->DUNCDE_SA->text() << d->PUMGBN_SA->text() << d->PUMNME_SA->text();
                d->cxButton1->click();
            }
            return false;
        });
        // The signal is emitted with the index of VOA1's row. The L135 record holds only the code
        // 02, so the expected name 잡화 has to be derived from it.
        emit w.grd->doubleClicked(w.grd->model()->index(ScanGrid::Find(w.grd, "DUNCDE", "VOA1"), 1));
        QCOMPARE(seen, (QStringList{"VOA1", "02", "잡화"}));
        QCOMPARE(w.grd->RecordCount(), 2);
        // "등 록" opens it on an emptied grid.
        ModalScript empty([&](QWidget *m) {
            if (auto *d = qobject_cast<TfLE5114W *>(m)) {
                seen << d->DUNCDE_SA->text();
                d->cxButton2->click();
            }
            return false;
        });
        w.DoNick1();
        // Had no dialog opened, the last entry would still be 잡화 from the first part and the check
        // would fail.
        QCOMPARE(seen.last(), QString());
        QCOMPARE(w.grd->RecordCount(), 0);
    }

    void searchConditions()
    {
        m_fx->exec("INSERT INTO L135 (DUNCDE, SCNDAT, PUMGBN) VALUES ('VOA1', '20260304', '01')");
        DialogScript script;
        TfLE5137 w(nullptr);
        w.show();
        // Sets only the dates; the check box, kind and order number keep their values from one
        // call to the next, so each condition below is either reset or left standing for the
        // following search.
        const auto find = [&](const QString &from, const QString &to) {
            w.ADDDAT_SA->SetText(from);
            w.ADDDA1_SA->SetText(to);
            w.DoFind();
            return column(w.grd, "DUNCDE");
        };
        QCOMPARE(find("20390304", "20390304"), (QStringList{"VOA2", "VOA1"}));
        QCOMPARE(w.NumTotCount->text(), QString("2"));
        QCOMPARE(w.NumCurCount->text(), QString("2"));
        QVERIFY(yellow(w.grd, 1));
        QVERIFY(!yellow(w.grd, 0));
        QCOMPARE(ScanGrid::Text(w.grd, 1, "PUMNME"), QString("의류"));
        // An empty to-date leaves the range open.
        QCOMPARE(find("20390304", "").size(), 3);
        w.cxBox1->setChecked(true);
        QCOMPARE(find("20390304", ""), QStringList{"VOA1"});
        w.cxBox1->setChecked(false);
        w.PUMGBN_SA->setText("02");
        QCOMPARE(find("20390304", ""), QStringList{});
        QCOMPARE(w.NumTotCount->text() + w.NumCurCount->text(), QString("00"));
        // The order number overrides every other condition.
        w.DUNCDE_SA->setText("VOA4");
        // VOA4 is dated 20390310 and has no L135 record of kind 02, yet it is found. VOA3 below is
        // not, so the restriction to overseas orders holds even for a given number.
        QCOMPARE(find("20390301", "20390302"), QStringList{"VOA4"});
        w.DUNCDE_SA->setText("VOA3");
        QCOMPARE(find("20390304", ""), QStringList{});
        QVERIFY(script.journal().isEmpty());
        // VOA3 is still in the number field, so the empty from-date is refused even when an order
        // number is given. The empty results before it brought no message.
        QCOMPARE(find("", "").size(), 0);
        QCOMPARE(JournalTexts(script), QStringList{"조회일자를 입력하여 주세요"});
    }

    void searchIsCapped()
    {
        // Four digit tables give N from 1 to 10000; digits 0, 0, 0 and 5 make 1 + 1000 * 5 = 5001.
        // The condition keeps 5001 rows, one more than the cap. LPAD gives the numbers a fixed
        // width, as in VOB00001.
        m_fx->exec("INSERT INTO L111 (ORDCDE, ADDDAT, PIKCHK, MEMNME, CUSCDE, GIPDAT, ADMSER) "
                   "SELECT CONCAT('VOB', LPAD(N, 5, '0')), '19990105', '4', 'VO대량', 'VOC2', '19990105', N FROM "
                   "(SELECT 1 + A.D + 10 * B.D + 100 * C.D + 1000 * E.D AS N FROM " + digits("A") + ", " + digits("B")
                   + ", " + digits("C") + ", " + digits("E") + ") T WHERE N <= 5001");
        TfLE5137 w(nullptr);
        w.show();
        w.ADDDAT_SA->SetText("19990105");
        w.ADDDA1_SA->SetText("19990105");
        w.DoFind();
        // The total counts all matches while the second count gives the rows in the grid, so 5001
        // against 5000 tells that one was cut off; VOB00001 is kept at the top.
        QCOMPARE(w.NumTotCount->text(), QString("5001"));
        QCOMPARE(w.NumCurCount->text(), QString("5000"));
        QCOMPARE(w.grd->RecordCount(), TfLE5137::kMaxRows);
        QCOMPARE(ScanGrid::Text(w.grd, 0, "DUNCDE"), QString("VOB00001"));
    }

private:
    // A derived table with the digits 0 to 9 in D. Each use needs its own alias, which the joined
    // statement also refers to, as in A.D.
    static QString digits(const char *alias)
    {
        return QString("(SELECT 0 AS D UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 "
                       "UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) ")
               + alias;
    }
    // Scans go by the prefix VO, orders only by VOA and VOB, so a new order needs one of these
    // two.
    void clearOrders()
    {
        m_fx->exec("DELETE FROM L135 WHERE DUNCDE LIKE 'VO%'");
        m_fx->exec("DELETE FROM L111 WHERE ORDCDE LIKE 'VOA%' OR ORDCDE LIKE 'VOB%'");
    }
    QString scan(const QString &number)
    {
        return m_fx->one("SELECT CONCAT_WS('/', SCNDAT, PUMGBN) FROM L135 WHERE DUNCDE = ?", {number});
    }

    std::unique_ptr<ScanFixture> m_fx;
};

QTEST_MAIN(TestLE5137)
#include "tst_LE5137.moc"
