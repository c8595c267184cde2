// The regional unloading and loading scans against the private database
// through the middleware, labels scanned as key events, messages through the
// dialog journal, the server clock fixed: registration and undo with their
// history rows, the refusals, chained lines, a partner user's own lines only,
// and the host's search.
#include "core/data/statushistory.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpopedit.h"
#include "scanfixture.h"
#include "screens/masters/radiogroup.h"
#include "screens/scans/LE5337.h"
#include "screens/scans/regionalscan.h"
#include "screens/scans/scangrid.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The blanks at both ends belong to the expected message. QCOMPARE compares the whole string, so
// trimming them here makes the test fail.
const QString kUnknownUnloading = " 해당 입고라벨번호는 존재 하지 않습니다.  ";
const QString kNotOursLoading = " 해당 회사의 입고라벨번호가 아닙니다.  ";

// Fails every history row it is asked to write.
class FailingWriter : public StatusHistory::Writer {
public:
    using Writer::Writer;

protected:
    // Throwing where the next number is drawn makes the history step fail without damaging the
    // database, so the screen's error path can be tested on otherwise good data.
    int NextNumber(const QString &, const QString &) override { throw StatusHistory::Error("injected"); }
};

// Reads the labels from the top row down, so a comparison with a list checks the number and order
// of rows as well as their labels. theSearch() sorts the result first because it does not test the
// order.
QStringList labels(const TqdGrid *grid)
{
    QStringList out;
    for (int r = 0; r < grid->RecordCount(); ++r)
        out << ScanGrid::Text(grid, r, "BACODE");
    return out;
}

} // namespace

// The tests share one fixture and its database connection, but init() rebuilds their rows before
// each of them, so no test depends on what an earlier one registered. The test data is recognised
// by its TR prefixes, and the cleanup deletes by these prefixes.
class TestLE5337 : public QObject {
    Q_OBJECT
private slots:
    // The fixture is made only after the check for the services. Until then m_fx is null, which is
    // why init() and cleanupTestCase() test it first.
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<ScanFixture>();
        // Removes what an interrupted run may have left, so the inserts below do not meet old
        // rows. It has to follow the creation of the fixture, because without one the cleanup
        // returns at once.
        cleanupTestCase();
        m_fx->exec("INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN) VALUES ('TR-C1', 'TRC1', 'TR지방일', '2'), "
                   "('TR-C2', 'TRC2', 'TR지방이', '2')");
    }

    void init()
    {
        if (!m_fx)
            return;
        clearLines();
        // TRL1..TRL3 of company TRC1 (TRL1 without an L333 row), TRL4 of TRC2,
        // TRL5 handed over to its chained line TRM5C.
        m_fx->exec("INSERT INTO L222 (BACODE, ORDCDE, MATCDE, DEVCDE, MEMNME, OWNADD, CHNCDE) VALUES "
                   "('TRL1', 'TRO1', 'TRM1', 'TRC1', 'TR수취1', 'TR주소', ''), "
                   "('TRL2', 'TRO2', 'TRM2', 'TRC1', 'TR수취2', 'TR주소', ''), "
                   "('TRL3', 'TRO3', 'TRM3', 'TRC1', 'TR수취3', 'TR주소', ''), "
                   "('TRL4', 'TRO4', 'TRM4', 'TRC2', 'TR수취4', 'TR주소', ''), "
                   "('TRL5', 'TRO5', 'TRM5', 'TRC1', 'TR수취5', 'TR주소', 'TRM5C'), "
                   "('TRL5C', 'TRO5', 'TRM5C', 'TRC1', 'TR수취5', 'TR주소', '')");
        // TRL1 is left out on purpose: its scan has to insert the L333 row, while the other labels
        // have theirs updated.
        m_fx->exec("INSERT INTO L333 (ORDCDE, MATCDE, BACODE) VALUES ('TRO2', 'TRM2', 'TRL2'), "
                   "('TRO3', 'TRM3', 'TRL3'), ('TRO4', 'TRM4', 'TRL4'), ('TRO5', 'TRM5', 'TRL5'), "
                   "('TRO5', 'TRM5C', 'TRL5C')");
        // Sets the time that NOW() returns on this connection only. The expected 20260304 and 1407
        // in the tests come from this value, so changing it means changing them too.
        m_fx->exec("SET timestamp = UNIX_TIMESTAMP('2026-03-04 14:07:00')");
        // Repeated before each test because aPartnerReachesOnlyHisOwnLines() signs in as a
        // partner, and that session must not reach the next test.
        ScanFixture::signIn("슈퍼");
    }

    // Runs twice: called by initTestCase() for old rows, and by Qt Test after the last test.
    void cleanupTestCase()
    {
        if (!m_fx)
            return;
        clearLines();
        m_fx->exec("DELETE FROM I101 WHERE SAUPNM LIKE 'TR-C%'");
    }

    void unloadingRegistersAndUndoes()
    {
        DialogScript script;
        TfLE5337 w(nullptr);
        w.show();
        company(w, "TRC1", "TR지방일");
        TfLE5213W popup(&w, w.Host());
        popup.show();
        // An earlier event of another number stays through the undo.
        StatusHistory::Writer(&m_fx->db()).Append(event("TRO2", "TRM2", "05", "입고"));
        // The label is typed in lower case, yet the state row, the history and the grid must show
        // the line TRL2.
        ScanInto(popup.BACODE_SA, "trl2");
        QCOMPARE(state("TRL2", "IPPDAT, SABUNN"), QString("20260304/TRC1"));
        // The event appended above has number 1, so the scan gets number 2. Only the last event is
        // listed with all nine columns.
        QCOMPARE(history("TRO2"), QString("1/05/입고|2/10/지방하차/TRL2/20260304/1407/TR지방일/스캔입력/스캔입력"));
        QCOMPARE(labels(w.grd), QStringList{"TRL2"});
        QCOMPARE(ScanGrid::Text(w.grd, 0, "IPPDAT"), QString("20260304"));
        QCOMPARE(ScanGrid::Text(w.grd, 0, "DEVNME"), QString("TR지방일"));
        QCOMPARE(popup.Label3->text(), QString("Count:1"));

        // A second scan is refused and leaves its text in the field, so the test clears the field
        // itself before scanning the next label. The history count stays at 2: the earlier event
        // and the first scan.
        ScanInto(popup.BACODE_SA, "TRL2");
        QCOMPARE(JournalTexts(script).last(), QString(" 이미 입고 스캔 자료가 있습니다.   "));
        QCOMPARE(popup.BACODE_SA->text(), QString("TRL2"));
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L117 WHERE ORDCDE = 'TRO2'"), 2);

        // A label without an L333 row is inserted.
        popup.BACODE_SA->clear();
        ScanInto(popup.BACODE_SA, "TRL1");
        QCOMPARE(state("TRL1", "ORDCDE, MATCDE, SABUNN, IPPDAT"), QString("TRO1/TRM1/TRC1/20260304"));

        popup.Radio1->SetItemIndex(1);
        // The answers are queued before the scans that use them: a Yes for each of the two undo
        // scans below, then an empty one.
        script.answer("Yes\nYes\n\n");
        popup.BACODE_SA->clear();
        ScanInto(popup.BACODE_SA, "TRL2");
        // An empty result means that the row still exists with its date blanked. A missing row
        // would not give an empty string.
        QCOMPARE(state("TRL2", "IPPDAT"), QString(""));
        QCOMPARE(history("TRO2"), QString("1/05/입고"));
        // CODAMT is 1 here with one event left. The undo in the next test leaves no event, and
        // there 0 is expected.
        QCOMPARE(m_fx->one("SELECT CODAMT FROM L222 WHERE BACODE = 'TRL2'"), QString("1"));
        popup.BACODE_SA->clear();
        ScanInto(popup.BACODE_SA, "TRL2");
        QCOMPARE(JournalTexts(script).last(), QString(" 이미 삭제된 자료 입니다.  "));

        // Received again: the next number follows the highest remaining.
        popup.Radio1->SetItemIndex(0);
        ScanInto(popup.BACODE_SA, "TRL2");
        // Event 1 remained after the undo, so the new scan takes number 2 again. The condition on
        // '10' keeps the earlier '05' event out of the maximum.
        QCOMPARE(m_fx->one("SELECT MAX(ORDSLN) FROM L117 WHERE ORDCDE = 'TRO2' AND JNGNUM = '10'"), QString("2"));
    }

    // TRL1 has no L333 row, so the undo has no date to blank. The event written by hand must still
    // go, and with it the count in CODAMT.
    void undoWithoutADeliveryStateStillRemovesTheHistory()
    {
        DialogScript script;
        TfLE5337 w(nullptr);
        w.show();
        company(w, "TRC1", "TR지방일");
        StatusHistory::Writer(&m_fx->db()).Append(event("TRO1", "TRM1", "10", "지방하차"));
        TfLE5213W popup(&w, w.Host());
        popup.show();
        popup.Radio1->SetItemIndex(1);
        script.answer("Yes\n");
        ScanInto(popup.BACODE_SA, "TRL1");
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L117 WHERE ORDCDE = 'TRO1'"), 0);
        QCOMPARE(m_fx->one("SELECT CODAMT FROM L222 WHERE BACODE = 'TRL1'"), QString("0"));
        // "아니오" leaves everything as it is.
        StatusHistory::Writer(&m_fx->db()).Append(event("TRO1", "TRM1", "10", "지방하차"));
        script.answer("No\n");
        ScanInto(popup.BACODE_SA, "TRL1");
        // The event was written again after the successful undo, so a count of 1 shows that the
        // declined undo deleted nothing.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L117 WHERE ORDCDE = 'TRO1'"), 1);
    }

    void loadingAndTheRefusals()
    {
        DialogScript script;
        TfLE5337 w(nullptr);
        w.show();
        company(w, "TRC1", "TR지방일");
        TfLE5214W loading(&w, w.Host());
        loading.show();
        ScanInto(loading.BACODE_SA, "TRL3");
        // Loading fills WIICHL alone. The two slashes at the end stand for SABUNN and IPPDAT, both
        // still empty.
        QCOMPARE(state("TRL3", "WIICHL, SABUNN, IPPDAT"), QString("20260304//"));
        QCOMPARE(history("TRO3"), QString("1/06/지방상차/TRL3/20260304/1407/TR지방일/스캔입력/스캔입력"));
        ScanInto(loading.BACODE_SA, "TRL3");
        QCOMPARE(JournalTexts(script).last(), QString(" 이미 지방상차 스캔이 등록되 있습니다.   "));
        loading.BACODE_SA->clear();
        ScanInto(loading.BACODE_SA, "TRNOSUCH");
        QCOMPARE(JournalTexts(script).last(), kNotOursLoading);
        // The same unknown number is treated differently by the two popups: loading shows its own
        // message without a beep, while unloading further down beeps once and empties the field.
        QCOMPARE(loading.Beeps(), 0);
        loading.hide();

        TfLE5213W unloading(&w, w.Host());
        unloading.show();
        ScanInto(unloading.BACODE_SA, "TRNOSUCH");
        QCOMPARE(JournalTexts(script).last(), kUnknownUnloading);
        QCOMPARE(unloading.Beeps(), 1);
        QCOMPARE(unloading.BACODE_SA->text(), QString());

        // A failed step leaves neither the date nor the history row.
        unloading.History = std::make_unique<FailingWriter>(nullptr);
        ScanInto(unloading.BACODE_SA, "TRL3");
        QCOMPARE(JournalTexts(script).last(), QString(" 입력 도중 에러가 발생하였습니다. 다시 등록해 주세요.  "));
        QCOMPARE(state("TRL3", "IPPDAT"), QString(""));
        // The condition on '10' is needed because TRO3 already has its '06' event from the loading
        // above, which has to stay.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L117 WHERE ORDCDE = 'TRO3' AND JNGNUM = '10'"), 0);
    }

    // TRL5 carries TRM5C in CHNCDE, which is the MATCDE of TRL5C in the same order. Scanning TRL5
    // must therefore write the date and the event for TRL5C and leave the row of TRL5 as it was.
    void aChainedLineIsRegistered()
    {
        DialogScript script;
        TfLE5337 w(nullptr);
        w.show();
        company(w, "TRC1", "TR지방일");
        TfLE5213W popup(&w, w.Host());
        popup.show();
        ScanInto(popup.BACODE_SA, "TRL5");
        QCOMPARE(state("TRL5C", "IPPDAT"), QString("20260304"));
        QCOMPARE(state("TRL5", "IPPDAT"), QString(""));
        QCOMPARE(m_fx->one("SELECT CONCAT_WS('/', ORDCDE, MATCDE, BACODE) FROM L117 WHERE ORDCDE = 'TRO5'"),
                 QString("TRO5/TRM5C/TRL5C"));
        QCOMPARE(labels(w.grd), QStringList{"TRL5C"});
    }

    void aPartnerReachesOnlyHisOwnLines()
    {
        DialogScript script;
        // Signs in before the window is built, because the locked company field is checked right
        // after it is shown.
        ScanFixture::signIn("배송사", "TRC1", "TR지방일");
        TfLE5337 w(nullptr);
        w.show();
        QVERIFY(!w.DEVCDE_SA->isEnabled());
        TfLE5213W unloading(&w, w.Host());
        unloading.show();
        ScanInto(unloading.BACODE_SA, "TRL4");
        QCOMPARE(JournalTexts(script).last(), kUnknownUnloading);
        QCOMPARE(unloading.Beeps(), 1);
        unloading.hide();
        TfLE5214W loading(&w, w.Host());
        loading.show();
        ScanInto(loading.BACODE_SA, "TRL4");
        QCOMPARE(JournalTexts(script).last(), kNotOursLoading);
        // Index 1 switches the popup to undo. Another company's label must be refused there with
        // the same message, or a partner could remove events that are not his.
        loading.Radio1->SetItemIndex(1);
        ScanInto(loading.BACODE_SA, "TRL4");
        QCOMPARE(JournalTexts(script).last(), kNotOursLoading);
        QCOMPARE(state("TRL4", "CONCAT(IPPDAT, WIICHL)"), QString(""));
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L117 WHERE ORDCDE = 'TRO4'"), 0);
        // His own line goes in.
        loading.Radio1->SetItemIndex(0);
        ScanInto(loading.BACODE_SA, "TRL3");
        QCOMPARE(state("TRL3", "WIICHL"), QString("20260304"));

        // Staff may scan any company's label.
        ScanFixture::signIn("슈퍼");
        // The popup is new but the window is still the one opened for the partner, so the wider
        // reach has to come from the new sign-in.
        TfLE5214W staff(&w, w.Host());
        staff.show();
        ScanInto(staff.BACODE_SA, "TRL4");
        QCOMPARE(state("TRL4", "WIICHL"), QString("20260304"));
    }

    void theSearch()
    {
        DialogScript script;
        TfLE5337 w(nullptr);
        w.show();
        m_fx->exec("UPDATE L333 SET IPPDAT = '20260304', SABUNN = 'TRC1' WHERE BACODE IN ('TRL2', 'TRL3')");
        m_fx->exec("UPDATE L333 SET IPPDAT = '20260304', SABUNN = 'TRC2', WIICHL = '20260304' WHERE BACODE = 'TRL4'");
        company(w, "TRC1", "TR지방일");
        w.DoFind();
        // Sorted because the order in which the search returns rows is not part of this test. TRL4
        // was received on the same day but by TRC2, so it must be missing.
        QStringList received = labels(w.grd);
        received.sort();
        QCOMPARE(received, (QStringList{"TRL2", "TRL3"}));
        QCOMPARE(w.NumCurCount->text(), QString("2"));
        QCOMPARE(ScanGrid::Text(w.grd, 0, "DEVNME"), QString("TR지방일"));
        // Loading is never filtered by company.
        w.Cxradio1->SetItemIndex(1);
        w.DoFind();
        QCOMPARE(labels(w.grd), QStringList{"TRL4"});
        // TRL3 has no loading date, yet it is found while loading is selected: with a label filled
        // in, the search goes by the label.
        w.BACODE_SA->setText("TRL3");
        w.DoFind();
        QCOMPARE(labels(w.grd), QStringList{"TRL3"});

        // A company is required to open a popup.
        w.DEVCDE_SA->clear();
        w.cxButton3->click();
        QCOMPARE(JournalTexts(script).last(), QString("업체코드를 입력하여 주세요"));
        QCOMPARE(labels(w.grd), QStringList{"TRL3"});
    }

private:
    // Orders and labels are matched by prefix, so rows that the scans inserted, such as the L333
    // row of TRL1, are removed along with those from init().
    void clearLines()
    {
        m_fx->exec("DELETE FROM L117 WHERE ORDCDE LIKE 'TRO%'");
        m_fx->exec("DELETE FROM L333 WHERE ORDCDE LIKE 'TRO%'");
        m_fx->exec("DELETE FROM L222 WHERE BACODE LIKE 'TRL%'");
    }
    static void company(TfLE5337 &w, const QString &code, const QString &name)
    {
        w.DEVCDE_SA->setText(code);
        w.DEVNME_SA->setText(name);
    }
    // Builds an event as if it had been recorded before the test. Only four members are set; the
    // rest keep the defaults of Row.
    static StatusHistory::Row event(const QString &ordcde, const QString &matcde, const char *number,
                                    const QString &text)
    {
        StatusHistory::Row r;
        r.OrdCde = ordcde;
        r.MatCde = matcde;
        r.JngNum = QString::fromLatin1(number);
        r.JngCde = text;
        return r;
    }
    // The column list is pasted into the statement, so callers may pass expressions as well as
    // names, while the label is bound. CONCAT_WS keeps the separator of an empty column but drops
    // a NULL together with its separator, so "20260304//" means two empty columns, not two NULLs.
    QString state(const QString &label, const QString &columns)
    {
        return m_fx->one("SELECT CONCAT_WS('/', " + columns + ") FROM L333 WHERE BACODE = ?", {label});
    }
    // The line's events; the last one in full.
    QString history(const QString &order)
    {
        const Net::DataSet ds = m_fx->db().Open(
            "SELECT ORDSLN, JNGNUM, JNGCDE, BACODE, JNGDAT, JNGTIM, POSTNM, POSTSA, POSTTE FROM L117 "
            "WHERE ORDCDE = ? ORDER BY ORDSLN",
            {order});
        QStringList rows;
        for (int r = 0; r < ds.rowCount(); ++r) {
            QStringList cells;
            // The last event gets all nine columns, the others three. An '05' event stays short
            // even when it is last, because the tests append it by hand without the scan's
            // details: after the undo TRO2 reads "1/05/입고" again.
            const int last = r == ds.rowCount() - 1 && ds.text(r, 1) != "05" ? 9 : 3;
            for (int c = 0; c < last; ++c)
                cells << ds.text(r, c);
            rows << cells.join('/');
        }
        return rows.isEmpty() ? QString("<none>") : rows.join('|');
    }

    std::unique_ptr<ScanFixture> m_fx;
};

// QTEST_MAIN creates the QApplication that the widgets need. The class with Q_OBJECT lives in this
// source file, so its moc output has to be included below it.
QTEST_MAIN(TestLE5337)
#include "tst_LE5337.moc"
