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

QStringList column(const TfLE5341 &w, const char *field)
{
    QStringList out;
    for (int r = 0; r < w.grd->RecordCount(); ++r)
        out << ScanGrid::Text(w.grd, r, field);
    return out;
}

} // namespace

class TestLE5341 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<ScanFixture>();
        cleanupTestCase();
        m_fx->exec("INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN) VALUES ('TW-C1', 'TWC1', 'TW배송', '2')");
    }

    void init()
    {
        if (!m_fx)
            return;
        clearLines();
        // Order TWO1: TWL1-TWL3 of the company (TWL3 an installation line),
        // TWL4 of another carrier, TWL5 handed on to TWL6 of the company.
        m_fx->exec("INSERT INTO L222 (BACODE, ORDCDE, MATCDE, DEVCDE, CHNCDE, BAEGBN, DUNCDE, MEMNME, CUSCDE) VALUES "
                   "('TWL1', 'TWO1', 'TWM1', 'TWC1', '', '1', 'OLD1', 'TW수취', 'TWS'), "
                   "('TWL2', 'TWO1', 'TWM2', 'TWC1', '', '1', '', 'TW수취', 'TWS'), "
                   "('TWL3', 'TWO1', 'TWM3', 'TWC1', '', '2', '', 'TW수취', 'TWS'), "
                   "('TWL4', 'TWO1', 'TWM4', 'TWC9', '', '1', '', 'TW수취', 'TWS'), "
                   "('TWL5', 'TWO1', 'TWM5', 'TWC9', 'TWM6', '1', '', 'TW수취', 'TWS'), "
                   "('TWL6', 'TWO1', 'TWM6', 'TWC1', '', '1', '', 'TW수취', 'TWS')");
        m_fx->exec("SET timestamp = UNIX_TIMESTAMP('2026-03-04 10:00:00')");
        ScanFixture::signIn("슈퍼");
    }

    void cleanupTestCase()
    {
        if (!m_fx)
            return;
        clearLines();
        m_fx->exec("DELETE FROM I101 WHERE SAUPNM LIKE 'TW-C%'");
    }

    void importConfirmAndSearch()
    {
        const QString path = sheet("waybills.xlsx", {{"주문번호", "송장번호"}, {" TWO1 ", " 123-456 "}, {"", "X"},
                                                     {"TWY9", "999"}});
        DialogScript script;
        TfLE5341 w(nullptr);
        w.show();
        w.DEVCDE_SA->setText("TWC1");
        QStringList listed;
        QString csv;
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
        QCOMPARE(column(w, "BACODE"), (QStringList{"TWL1", "TWL2", "TWL3", "TWL5", "TWL6"}));
        QCOMPARE(column(w, "DUNCDE"), QStringList(5, "123-456"));
        QCOMPARE(column(w, "DUNCD2"), (QStringList{"OLD1", "", "", "", ""}));
        QCOMPARE(column(w, "DEVCDE"), (QStringList{"TWC1", "TWC1", "TWC1", "TWC1", "TWC1"}));
        QCOMPARE(column(w, "BAEGBN"), (QStringList{"택배", "택배", "설치", "택배", "택배"}));
        QCOMPARE(listed, QStringList{"TWY9"});
        QCOMPARE(csv, m_dir.filePath("unmatched.csv"));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(text.startsWith("\xEF\xBB\xBF\"행번\",\"주문번호\""));
        QVERIFY(text.contains("\"1\",\"TWY9\""));

        // Unchecked rows write nothing; two parcel rows and the installation row checked.
        w.ConfirmRows();
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM M009 WHERE BACODE LIKE 'TWL%'"), 0);
        script.answer(path.toUtf8() + "\n");
        w.LoadSheet();
        const int c = w.grd->ColIndexByName("CHKBOX");
        for (int r : {0, 1, 2})
            w.grd->SetCell("Y", c, r);
        w.ConfirmRows();
        QCOMPARE(JournalTexts(script).last(), QString("완료 되었습니다..\n"));
        QCOMPARE(w.grd->RecordCount(), 0);
        QCOMPARE(m_fx->one("SELECT GROUP_CONCAT(CONCAT_WS('/', BACODE, DUNCDE, ORDCDE, INPDAT, CUSCDE) ORDER BY BACODE) "
                           "FROM M009 WHERE BACODE LIKE 'TWL%'"),
                 QString("TWL1/123-456/TWO1/20260304/TWC1,TWL2/123-456/TWO1/20260304/TWC1"));
        QCOMPARE(m_fx->one("SELECT GROUP_CONCAT(DUNCDE ORDER BY BACODE) FROM L222 WHERE BACODE IN ('TWL1', 'TWL3')"),
                 QString("123-456,"));

        // Another waybill replaces the stored one.
        const QString again = sheet("again.xlsx", {{"TWO1", "777"}});
        script.answer(again.toUtf8() + "\n");
        w.LoadSheet();
        w.grd->SetCell("Y", c, 0);
        w.ConfirmRows();
        QCOMPARE(m_fx->one("SELECT CONCAT_WS('/', DUNCDE, INPDAT) FROM M009 WHERE BACODE = 'TWL1'"),
                 QString("777/20260304"));
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM M009 WHERE BACODE LIKE 'TWL%'"), 2);

        // A waybill number typed as a label finds its line.
        w.BACODE_SA->setText("777");
        w.Search();
        QCOMPARE(column(w, "BACODE"), QStringList{"TWL1"});
        QCOMPARE(column(w, "INPDAT"), QStringList{"20260304"});
        w.BACODE_SA->clear();
        w.DEVCDE_SA->clear();
        w.LoadSheet();
        QCOMPARE(JournalTexts(script).last(), QString("업체코드를 입력하여 주세요"));
    }

private:
    void clearLines()
    {
        m_fx->exec("DELETE FROM M009 WHERE BACODE LIKE 'TWL%'");
        m_fx->exec("DELETE FROM L222 WHERE BACODE LIKE 'TWL%'");
    }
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

    std::unique_ptr<ScanFixture> m_fx;
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestLE5341)
#include "tst_LE5341.moc"
