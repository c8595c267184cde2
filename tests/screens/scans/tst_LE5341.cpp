// The courier waybill import against the private database through the
// middleware, with fixture sheets, the dialog journal and the server clock
// fixed: the rows of the company's lines, the unmatched list and its CSV,
// the confirmation of checked parcel rows, and the search by waybill.
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpopedit.h"
#include "platform/grid/view.h"
#include "platform/sheet/format.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/writer.h"
#include "scanfixture.h"
#include "screens/scans/LE5341.h"
#include "screens/scans/scangrid.h"
#include "screens/scans/unmatchedlist.h"

#include <QPushButton>

namespace {

// The entries follow the grid from top to bottom, so a comparison also fixes the order of the
// rows.
QStringList column(const TfLE5341 &w, const char *field)
{
    QStringList out;
    for (int r = 0; r < w.grd->RecordCount(); ++r)
        out << ScanGrid::Text(w.grd, r, field);
    return out;
}

} // namespace

// A single test walks through import, confirmation, replacement and search, each stage using the
// rows left by the one before. The stages cannot be reordered or run alone.
class TestLE5341 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<ScanFixture>();
        cleanupTestCase();
        // Only TQC1 is registered; the other carrier, TQC9, exists just as a code on the lines.
        m_fx->exec("INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN) VALUES ('TQ-C1', 'TQC1', 'TQ배송', '2')");
    }

    void init()
    {
        if (!m_fx)
            return;
        clearLines();
        // Order TQO1: TQL1-TQL3 of the company (TQL3 an installation line),
        // TQL4 of another carrier, TQL5 handed on to TQL6 of the company.
        m_fx->exec("INSERT INTO L222 (BACODE, ORDCDE, MATCDE, DEVCDE, CHNCDE, BAEGBN, DUNCDE, MEMNME, CUSCDE) VALUES "
                   "('TQL1', 'TQO1', 'TQM1', 'TQC1', '', '1', 'OLD1', 'TQ수취', 'TQS'), "
                   "('TQL2', 'TQO1', 'TQM2', 'TQC1', '', '1', '', 'TQ수취', 'TQS'), "
                   "('TQL3', 'TQO1', 'TQM3', 'TQC1', '', '2', '', 'TQ수취', 'TQS'), "
                   "('TQL4', 'TQO1', 'TQM4', 'TQC9', '', '1', '', 'TQ수취', 'TQS'), "
                   "('TQL5', 'TQO1', 'TQM5', 'TQC9', 'TQM6', '1', '', 'TQ수취', 'TQS'), "
                   "('TQL6', 'TQO1', 'TQM6', 'TQC1', '', '1', '', 'TQ수취', 'TQS')");
        // Gives the 20260304 expected in INPDAT.
        m_fx->exec("SET timestamp = UNIX_TIMESTAMP('2026-03-04 10:00:00')");
        ScanFixture::signIn("슈퍼");
    }

    void cleanupTestCase()
    {
        if (!m_fx)
            return;
        clearLines();
        m_fx->exec("DELETE FROM I101 WHERE SAUPNM LIKE 'TQ-C%'");
    }

    void importConfirmAndSearch()
    {
        // Covers what the import must cope with: a heading row, spaces around both values, a row
        // without an order number, and an order that does not exist.
        const QString path = sheet("waybills.xlsx", {{"주문번호", "송장번호"}, {" TQO1 ", " 123-456 "}, {"", "X"},
                                                     {"TQY9", "999"}});
        DialogScript script;
        TfLE5341 w(nullptr);
        w.show();
        w.DEVCDE_SA->setText("TQC1");
        QStringList listed;
        QString csv;
        // Must exist before the click: the unmatched list is modal, so the import would wait for
        // someone to close it. The handler reads the list, saves it and closes it while the import
        // is still running.
        ModalScript lists([&](QWidget *modal) {
            if (auto *list = qobject_cast<TfLB5200W *>(modal)) {
                for (int r = 0; r < list->cxGrid1->model()->recordCount(); ++r)
                    listed << list->cxGrid1->model()->text(r, 1);
                csv = m_dir.filePath("unmatched");
                QString why;
                list->WriteCsv(csv, &why);
                list->close();
            }
            return true;
        });
        script.answer(path.toUtf8() + "\n");
        w.cxButton3->click();
        QCOMPARE(JournalTexts(script).last(), QString("완료 하였습니다. "));
        // TQL4 is missing because TQC9 carries it. TQL5 also has TQC9, but its CHNCDE TQM6 points
        // to TQL6 of the company, so it is included and shown under TQC1.
        QCOMPARE(column(w, "BACODE"), (QStringList{"TQL1", "TQL2", "TQL3", "TQL5", "TQL6"}));
        QCOMPARE(column(w, "DUNCDE"), QStringList(5, "123-456"));
        // DUNCD2 shows the waybill stored before the import, which only TQL1 had.
        QCOMPARE(column(w, "DUNCD2"), (QStringList{"OLD1", "", "", "", ""}));
        QCOMPARE(column(w, "DEVCDE"), (QStringList{"TQC1", "TQC1", "TQC1", "TQC1", "TQC1"}));
        QCOMPARE(column(w, "BAEGBN"), (QStringList{"택배", "택배", "설치", "택배", "택배"}));
        // Neither the heading nor the row without an order number may be reported as unmatched.
        QCOMPARE(listed, QStringList{"TQY9"});
        // WriteCsv() was given the name without an extension and changed the variable to the name
        // it really used.
        QCOMPARE(csv, m_dir.filePath("unmatched.csv"));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        // The file starts with the UTF-8 byte order mark, by which spreadsheet programs recognise
        // the encoding of the Korean headings.
        QVERIFY(text.startsWith("\xEF\xBB\xBF\"행번\",\"주문번호\""));
        QVERIFY(text.contains("\"1\",\"TQY9\""));

        // Unchecked rows write nothing; two parcel rows and the installation row checked.
        w.ConfirmRows();
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM M009 WHERE BACODE LIKE 'TQL%'"), 0);
        script.answer(path.toUtf8() + "\n");
        w.LoadSheet();
        const int c = w.grd->ColIndexByName("CHKBOX");
        // Rows 0 to 2 are TQL1, TQL2 and TQL3, in the order checked above.
        for (int r : {0, 1, 2})
            w.grd->SetCell("Y", c, r);
        w.ConfirmRows();
        QCOMPARE(JournalTexts(script).last(), QString("완료 되었습니다..\n"));
        QCOMPARE(w.grd->RecordCount(), 0);
        // TQL3 was checked too but is an installation line, so it gets no row. CUSCDE holds the
        // company TQC1, not the TQS of the order line.
        QCOMPARE(m_fx->one("SELECT GROUP_CONCAT(CONCAT_WS('/', BACODE, DUNCDE, ORDCDE, INPDAT, CUSCDE) ORDER BY BACODE) "
                           "FROM M009 WHERE BACODE LIKE 'TQL%'"),
                 QString("TQL1/123-456/TQO1/20260304/TQC1,TQL2/123-456/TQO1/20260304/TQC1"));
        // The waybill also replaces OLD1 in L222, while TQL3 stays empty, hence the comma at the
        // end.
        QCOMPARE(m_fx->one("SELECT GROUP_CONCAT(DUNCDE ORDER BY BACODE) FROM L222 WHERE BACODE IN ('TQL1', 'TQL3')"),
                 QString("123-456,"));

        // Another waybill replaces the stored one.
        const QString again = sheet("again.xlsx", {{"TQO1", "777"}});
        script.answer(again.toUtf8() + "\n");
        w.LoadSheet();
        w.grd->SetCell("Y", c, 0);
        w.ConfirmRows();
        QCOMPARE(m_fx->one("SELECT CONCAT_WS('/', DUNCDE, INPDAT) FROM M009 WHERE BACODE = 'TQL1'"),
                 QString("777/20260304"));
        // Still two rows: the stored one was changed from 123-456 to 777 and no new one was added.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM M009 WHERE BACODE LIKE 'TQL%'"), 2);

        // A waybill number typed as a label finds its line.
        w.BACODE_SA->setText("777");
        w.Search();
        QCOMPARE(column(w, "BACODE"), QStringList{"TQL1"});
        QCOMPARE(column(w, "INPDAT"), QStringList{"20260304"});
        // With the company cleared, the import must stop at its message; no path is queued for a
        // file dialog.
        w.BACODE_SA->clear();
        w.DEVCDE_SA->clear();
        w.LoadSheet();
        QCOMPARE(JournalTexts(script).last(), QString("업체코드를 입력하여 주세요"));
    }

private:
    void clearLines()
    {
        m_fx->exec("DELETE FROM M009 WHERE BACODE LIKE 'TQL%'");
        m_fx->exec("DELETE FROM L222 WHERE BACODE LIKE 'TQL%'");
    }
    // Empty strings leave their cell unset, which makes the row without an order number. The file
    // format follows from the extension of the name.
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

    // Null until initTestCase() has passed its service check, so init() and cleanupTestCase() look
    // before using it.
    std::unique_ptr<ScanFixture> m_fx;
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestLE5341)
#include "tst_LE5341.moc"
