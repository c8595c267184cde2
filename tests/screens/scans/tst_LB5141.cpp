// The receiving batch against the private database through the middleware,
// messages through the dialog journal, the server clock fixed: the listed
// lines, the designation scan, the batch with its history rows, lines received meanwhile left
// alone, the refusals, a failure in the middle of a batch and the layout.
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpopedit.h"
#include "platform/grid/view.h"
#include "platform/settings/store.h"
#include "platform/sheet/format.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/writer.h"
#include "failinghistory.h"
#include "scanfixture.h"
#include "screens/masters/radiogroup.h"
#include "screens/scans/LB5141.h"
#include "screens/scans/LE5223W.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

QStringList column(const TfLB5141 &w, const char16_t *name)
{
    QStringList out;
    const Grid::Model *m = w.cxGrid2->model();
    for (int r = 0; r < m->recordCount(); ++r)
        out << m->text(r, m->ColIndexByName(name));
    return out;
}

} // namespace

// init() puts the same five lines back before each test, so the tests don't depend on their order.
// They act through the window's own widgets and methods and read the result back from the tables
// with state() and history().
class TestLB5141 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        // m_fx is created only after the services check; while it is null, init() and
        // cleanupTestCase() return without touching the database.
        m_fx = std::make_unique<ScanFixture>();
        cleanupTestCase();
        // The two companies differ in GUUBUN, '2' against '1'; refusalsWriteNothing() relies on
        // TBC2 being refused as a vendor.
        m_fx->exec("INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN) VALUES ('TB-C1', 'TBC1', 'TB입고사', '2'), "
                   "('TB-C2', 'TBC2', 'TB벤더', '1')");
    }

    void init()
    {
        if (!m_fx)
            return;
        clearLines();
        // TBL1 without an L333 row, TBL2 and TBL3 with one not yet received,
        // TBL4 cancelled, TBL5 of another company.
        m_fx->exec("INSERT INTO L222 (BACODE, ORDCDE, MATCDE, DEVCDE, JUUHAK, MEMNME, ADMSER) VALUES "
                   "('TBL1', 'TBO1', 'TBM1', 'TBC1', '20260304', 'TB수취1', 1), "
                   "('TBL2', 'TBO2', 'TBM2', 'TBC1', '20260304', 'TB수취2', 2), "
                   "('TBL3', 'TBO3', 'TBM3', 'TBC1', '20260304', 'TB수취3', 3), "
                   "('TBL4', 'TBO4', 'TBM4', 'TBC1', '20260304', 'TB수취4', 4), "
                   "('TBL5', 'TBO5', 'TBM5', 'TBC9', '20260304', 'TB수취5', 5)");
        m_fx->exec("INSERT INTO L333 (ORDCDE, MATCDE, BACODE) VALUES ('TBO2', 'TBM2', 'TBL2'), "
                   "('TBO3', 'TBM3', 'TBL3')");
        m_fx->exec("INSERT INTO L111_JOBS (BACODE, ORDCNL) VALUES ('TBL4', 'Y')");
        // SET timestamp fixes NOW() for the database session it runs in. The expected 20260304 and
        // 1407 come from it; a statement on another session would see the real clock.
        m_fx->exec("SET timestamp = UNIX_TIMESTAMP('2026-03-04 14:07:00')");
        ScanFixture::signIn("슈퍼");
    }

    void cleanupTestCase()
    {
        if (!m_fx)
            return;
        clearLines();
        m_fx->exec("DELETE FROM I101 WHERE SAUPNM LIKE 'TB-C%'");
    }

    void batchReceivesTickedLines()
    {
        DialogScript script;
        TfLB5141 w(nullptr);
        w.show();
        company(w, "TBC1", "TB입고사");
        w.finda->click();
        // TBL4 is missing because of its ORDCNL 'Y' and TBL5 because its DEVCDE is TBC9. MATCD2 is
        // empty just for TBL1, the line without an L333 row.
        QCOMPARE(column(w, u"BACODE"), (QStringList{"TBL1", "TBL2", "TBL3"}));
        QCOMPARE(column(w, u"MATCD2"), (QStringList{"", "TBM2", "TBM3"}));
        QCOMPARE(column(w, u"COLCNT"), (QStringList{"1", "2", "3"}));
        QCOMPARE(w.NumTotCount->text(), QString("3"));

        // The menu entry ticks the selected records, so a selection left by the search is dropped
        // first; records 0 and 1 are TBL1 and TBL2.
        w.cxGrid2->clearSelection();
        w.cxGrid2->selectRecord(0);
        w.cxGrid2->selectRecord(1);
        menu(w, "선택");
        w.cxButton2->click();
        QCOMPARE(JournalTexts(script).last(), QString(" 완료 되었습니다.  "));
        QCOMPARE(state("TBL1", "IPPDAT, SABUNN, BACODE"), QString("20260304/TBC1/TBL1"));
        QCOMPARE(state("TBL2", "IPPDAT, SABUNN"), QString("20260304/TBC1"));
        QCOMPARE(state("TBL3", "IPPDAT"), QString(""));
        // Read in the order of history()'s columns: ORDSLN 1, the first row of its order, then
        // JNGNUM 05, JNGCDE, the label, date and time from the fixed clock, and the three POST
        // columns.
        QCOMPARE(history("TBO1"), QString("1/05/입고/TBL1/20260304/1407/TB입고사/일괄등록/일괄등록"));
        QCOMPARE(history("TBO2"), QString("1/05/입고/TBL2/20260304/1407/TB입고사/일괄등록/일괄등록"));
        QCOMPARE(history("TBO3"), QString("<none>"));
        // The view turns to the received lines of the same conditions.
        QCOMPARE(w.cxRadio->ItemIndex(), 1);
        QCOMPARE(column(w, u"BACODE"), (QStringList{"TBL1", "TBL2"}));
        QCOMPARE(column(w, u"IPPDAT"), (QStringList{"20260304", "20260304"}));
    }

    // A line received by another client after the search keeps its date and
    // gets no second history row, with or without an L333 row at the search.
    void linesReceivedMeanwhileAreLeftAlone()
    {
        DialogScript script;
        TfLB5141 w(nullptr);
        w.show();
        company(w, "TBC1", "TB입고사");
        w.DoFind();
        menu(w, "전체선책");
        QCOMPARE(column(w, u"CHKBOX"), (QStringList{"True", "True", "True"}));
        // Both changes go straight to the table, so the grid still shows TBL1 without a row and
        // TBL2 without a date. The batch has to go by the database at the moment it writes, not by
        // what it listed.
        m_fx->exec("INSERT INTO L333 (ORDCDE, MATCDE, BACODE, IPPDAT, SABUNN) VALUES "
                   "('TBO1', 'TBM1', 'TBL1', '20260301', 'TBX')");
        m_fx->exec("UPDATE L333 SET IPPDAT = '20260302', SABUNN = 'TBX' WHERE ORDCDE = 'TBO2'");
        w.RegisterBatch();
        // Skipped lines are no error: the batch reports completion although only TBL3 was
        // received.
        QCOMPARE(JournalTexts(script).last(), QString(" 완료 되었습니다.  "));
        QCOMPARE(state("TBL1", "IPPDAT, SABUNN"), QString("20260301/TBX"));
        QCOMPARE(state("TBL2", "IPPDAT, SABUNN"), QString("20260302/TBX"));
        QCOMPARE(state("TBL3", "IPPDAT, SABUNN"), QString("20260304/TBC1"));
        QCOMPARE(history("TBO1"), QString("<none>"));
        QCOMPARE(history("TBO2"), QString("<none>"));
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L117 WHERE ORDCDE = 'TBO3'"), 1);
    }

    void refusalsWriteNothing()
    {
        DialogScript script;
        TfLB5141 w(nullptr);
        w.show();
        company(w, "TBC1", "TB입고사");
        w.DoFind();
        w.RegisterBatch();
        QCOMPARE(JournalTexts(script).last(), QString("항목을 선택하지 않았습니다."));
        menu(w, "전체선책");
        // The radio is switched without a new search, so the three ticked rows stay listed and the
        // refusal comes from the radio's position alone.
        w.cxRadio->SetItemIndexQuietly(1);
        w.RegisterBatch();
        QCOMPARE(JournalTexts(script).last(), QString("입고 완료된  데이터는 재입고를 할 수 없습니다. "));
        w.cxRadio->SetItemIndexQuietly(0);
        company(w, "TBC2", "TB벤더");
        w.RegisterBatch();
        QCOMPARE(JournalTexts(script).last(), QString("벤더사는 사용불가합니다."));
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L117 WHERE ORDCDE LIKE 'TBO%'"), 0);
        // TBL2 and TBL3 have L333 rows from init(), so counting rows would prove nothing; the
        // count looks for a date. A NULL date isn't counted either.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L333 WHERE ORDCDE LIKE 'TBO%' AND IPPDAT <> ''"), 0);
        menu(w, "전체취소");
        QCOMPARE(column(w, u"CHKBOX"), (QStringList{"False", "False", "False"}));

        company(w, "", "");
        w.DoFind();
        QCOMPARE(JournalTexts(script).last(), QString("업체코드를 넣어주세요.."));
        company(w, "TBC1", "TB입고사");
        // The label exists but belongs to TBC9, so the company condition still applies when a
        // label is given.
        w.BACODE_SA->setText("TBL5");
        w.DoFind();
        QCOMPARE(JournalTexts(script).last(), QString("조회된 결과가 없습니다..."));
    }

    // The second of three lines fails: the first stays received, the second
    // shows no date, the batch stops with its message.
    void failureStopsTheBatch()
    {
        DialogScript script;
        TfLB5141 w(nullptr);
        w.show();
        company(w, "TBC1", "TB입고사");
        w.DoFind();
        // The writer is exchanged after the search and before the batch. It counts NextNumber()
        // calls, one per line here: call 1 for TBL1 passes through, call 2 for TBL2 throws, and
        // TBL3 is never reached.
        w.History = std::make_unique<FailingHistory>(2);
        menu(w, "전체선책");
        w.RegisterBatch();
        QCOMPARE(JournalTexts(script).last(), QString(" 입력 도중 에러가 발생하였습니다. 다시 등록해 주세요.  "));
        QCOMPARE(state("TBL1", "IPPDAT"), QString("20260304"));
        // TBL2's L333 row was there before the batch, so an empty date means that no receipt
        // survived; a missing row would read differently.
        QCOMPARE(state("TBL2", "IPPDAT"), QString(""));
        QCOMPARE(state("TBL3", "IPPDAT"), QString(""));
        QCOMPARE(column(w, u"IPPDAT"), (QStringList{"20260304", "", ""}));
        QCOMPARE(w.cxRadio->ItemIndex(), 0);
        QVERIFY(w.pln2->isHidden());
    }

    // Scanning ticks the listed label, or the chained line's row when the
    // scanned line was handed to the listed company.
    void designationTicksRows()
    {
        // TBL6 belongs to TBC9 but names TBC1 in CHNSAB and TBM6C in CHNCDE. TBL6C is the line of
        // the same order TBO6 with MATCDE TBM6C, so scanning TBL6 has to lead to the listed TBL6C.
        m_fx->exec("INSERT INTO L222 (BACODE, ORDCDE, MATCDE, DEVCDE, CHNSAB, CHNCDE, JUUHAK, MEMNME, ADMSER) VALUES "
                   "('TBL6', 'TBO6', 'TBM6', 'TBC9', 'TBC1', 'TBM6C', '20260304', 'TB수취6', 6), "
                   "('TBL6C', 'TBO6', 'TBM6C', 'TBC1', '', '', '20260304', 'TB수취6', 7)");
        DialogScript script;
        TfLB5141 w(nullptr);
        w.show();
        company(w, "TBC1", "TB입고사");
        w.DoFind();
        QCOMPARE(column(w, u"BACODE"), (QStringList{"TBL1", "TBL2", "TBL3", "TBL6C"}));
        TfLE5223W popup(&w);
        popup.show();
        ScanInto(popup.BACODE_SA, "tbl2");
        QCOMPARE(popup.ORDCDE_SA->text(), QString("TBO2"));
        ScanInto(popup.BACODE_SA, "TBL6");
        QCOMPARE(popup.CHNCDE_SA->text(), QString("TBL6C"));
        QCOMPARE(popup.MEMNME_SA->text(), QString("TB수취6"));
        QCOMPARE(column(w, u"CHKBOX"), (QStringList{"False", "True", "False", "True"}));
        QCOMPARE(popup.Beeps(), 0);
        // A label of another company's line, and an unknown label.
        ScanInto(popup.BACODE_SA, "TBL5");
        QCOMPARE(JournalTexts(script).last(), QString("해당 입고라벨번호가 존재하지 않습니다..."));
        ScanInto(popup.BACODE_SA, "TBNONE");
        QCOMPARE(JournalTexts(script).last(), QString("입고라벨번호가 존재하지 않습니다..."));
        QCOMPARE(popup.Beeps(), 2);
        QCOMPARE(column(w, u"CHKBOX"), (QStringList{"False", "True", "False", "True"}));
    }

    // Column A from the first used row down (here row 3): only existing,
    // uncancelled labels, numbered on; a partner user gets only his company's.
    void sheetListsExistingLabels_data()
    {
        // Both rows use the same sheet and the same company field. TBL5 belongs to TBC9, so it
        // tells the two kinds of user apart.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("staff") << "슈퍼" << QStringList{"TBL2", "TBL5", "TBL1"};
        QTest::newRow("partner") << "배송사" << QStringList{"TBL2", "TBL1"};
    }
    void sheetListsExistingLabels()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, labels);
        ScanFixture::signIn(kind, kind == "슈퍼" ? QString() : QString("TBC1"), "TB입고사");
        Sheet::Workbook book;
        Sheet::Worksheet &sheet = book.addSheet("Sheet1");
        int row = 3;
        // The cells cover the cases: blanks around a label are dropped, TBL4 is cancelled, TBNONE
        // is unknown, and the empty cell doesn't end the reading, since TBL1 after it is still
        // listed. The result keeps the sheet's order, TBL2 before TBL1.
        for (const char *cell : {" TBL2 ", "TBL4", "TBNONE", "TBL5", "", "TBL1"})
            sheet.setText(row++, 1, QString::fromUtf8(cell));
        const QString path = m_dir.filePath("labels.xlsx");
        QVERIFY(Sheet::writeWorkbook(book, path, Sheet::formatForFileName(path)));

        DialogScript script;
        script.answer(path.toUtf8() + "\n");
        TfLB5141 w(nullptr);
        w.show();
        company(w, "TBC1", "TB입고사");
        w.cxButton6->click();
        QCOMPARE(JournalTexts(script).last(), QString("등록 완료 하였습니다. "));
        QCOMPARE(column(w, u"BACODE"), labels);
        QCOMPARE(column(w, u"CHKBOX"), QStringList(labels.size(), "False"));
        // The numbers run over the listed lines, not the sheet's rows: TBL1 is the sixth cell but
        // gets 3 for staff and 2 for the partner.
        QCOMPARE(column(w, u"COLCNT").last(), QString::number(labels.size()));
        QCOMPARE(w.NumTotCount->text(), QString::number(labels.size()));
    }

    // A moved column is stored; a stored layout is applied at the show only
    // when it covers every column.
    void layoutIsKeptPerUser()
    {
        // The fixture points TALVORIN_SETTINGS_DIR at a temporary folder, so this store isn't the
        // one of the person running the tests.
        Settings::Store store(Settings::Key::TalvorinInfo);
        QString size;
        {
            TfLB5141 w(nullptr);
            w.cxGrid2->moveColumn(w.cxGrid2->ColIndexByName(u"MEMNME"), 0);
            QVERIFY(store.text("LB5141_column_order").startsWith("MEMNME:0,"));
            w.cxGrid2->setColumnWidth(w.cxGrid2->ColIndexByName(u"MEMNME"), 123);
            size = w.cxGrid2->columnSizeText();
        }
        store.setValue("LB5141_column_size", size);
        {
            TfLB5141 again(nullptr);
            again.show();
            QCOMPARE(again.cxGrid2->visualIndex(again.cxGrid2->ColIndexByName(u"MEMNME")), 0);
            QCOMPARE(again.cxGrid2->columnWidth(again.cxGrid2->ColIndexByName(u"MEMNME")), 123);
        }
        store.setValue("LB5141_column_order", "MEMNME:0,BACODE:1");
        store.setValue("LB5141_column_size", "MEMNME:50");
        // The stored texts name just one or two columns, so neither is applied: MEMNME stays at
        // position 16 with width 80 instead of moving to 0 with width 50.
        TfLB5141 partial(nullptr);
        partial.show();
        QCOMPARE(partial.cxGrid2->visualIndex(partial.cxGrid2->ColIndexByName(u"MEMNME")), 16);
        QCOMPARE(partial.cxGrid2->columnWidth(partial.cxGrid2->ColIndexByName(u"MEMNME")), 80);
    }

private:
    // Works by prefix: lines a test adds need an ORDCDE starting with TBO and a label starting
    // with TBL, or they stay in the tables.
    void clearLines()
    {
        m_fx->exec("DELETE FROM L117 WHERE ORDCDE LIKE 'TBO%'");
        m_fx->exec("DELETE FROM L333 WHERE ORDCDE LIKE 'TBO%'");
        m_fx->exec("DELETE FROM L111_JOBS WHERE BACODE LIKE 'TBL%'");
        m_fx->exec("DELETE FROM L222 WHERE BACODE LIKE 'TBL%'");
    }
    static void company(TfLB5141 &w, const QString &code, const QString &name)
    {
        w.DEVCDE_SA->setText(code);
        w.DEVNME_SA->setText(name);
    }
    // Finds the entry by its exact text, spelling included. QFAIL marks the test as failed but
    // returns from this helper only, so the calling test runs on.
    static void menu(TfLB5141 &w, const QString &entry)
    {
        for (QAction *a : w.PopupMenu1->actions())
            if (a->text() == entry) {
                a->trigger();
                return;
            }
        QFAIL("no such menu entry");
    }
    QString state(const QString &label, const QString &columns)
    {
        // Column names can't be bound, so they are joined into the text. CONCAT_WS skips NULL, so
        // a single NULL column reads as an empty string, while a missing row gives the fixture's
        // own marker text.
        return m_fx->one("SELECT CONCAT_WS('/', " + columns + ") FROM L333 WHERE BACODE = ?", {label});
    }
    QString history(const QString &order)
    {
        const Net::DataSet ds = m_fx->db().Open(
            "SELECT CONCAT_WS('/', ORDSLN, JNGNUM, JNGCDE, BACODE, JNGDAT, JNGTIM, POSTNM, POSTSA, POSTTE) FROM L117 "
            "WHERE ORDCDE = ? ORDER BY ORDSLN",
            {order});
        QStringList rows;
        for (int r = 0; r < ds.rowCount(); ++r)
            rows << ds.text(r, 0);
        return rows.isEmpty() ? QString("<none>") : rows.join('|');
    }

    std::unique_ptr<ScanFixture> m_fx;
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestLB5141)
#include "tst_LB5141.moc"
