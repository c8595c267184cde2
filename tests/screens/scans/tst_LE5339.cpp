// The delivery-complete batch against the private database through the
// middleware, fixture sheets by our writer, file dialogs and messages through
// the dialog journal, the server clock fixed: the load with its unmatched
// numbers, the mall-number matching, the confirmation, the verification, the
// matching mode kept per user and the CSV of the unmatched numbers.
#include "core/data/statushistory.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpopedit.h"
#include "platform/grid/view.h"
#include "platform/settings/store.h"
#include "platform/sheet/format.h"
#include "platform/sheet/reader.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/writer.h"
#include "scanfixture.h"
#include "screens/masters/radiogroup.h"
#include "screens/scans/LE5339.h"
#include "screens/scans/scangrid.h"
#include "screens/scans/unmatchedlist.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Returns one column from top to bottom, so a test can compare the matched rows field by field and
// in the order of the sheet.
QStringList column(const TfLE5339 &w, const char *field)
{
    QStringList out;
    for (int r = 0; r < w.grd->RecordCount(); ++r)
        out << ScanGrid::Text(w.grd, r, field);
    return out;
}

// Closes each unmatched-numbers list as it opens, keeping what it listed.
struct ListCloser {
    // Grows with each list that opens and is never emptied, so loadAndConfirm() compares it before
    // loading the sheet a second time.
    QStringList listed;
    // The handler holds the address of this object, so a ListCloser must stay where it was created
    // and live as long as the lists may open.
    ModalScript script{[this](QWidget *w) {
        if (auto *list = qobject_cast<TfLB5100W *>(w)) {
            // Column 1 holds the number. The column before it only counts the rows, as the
            // headings in the CSV test show.
            for (int r = 0; r < list->cxGrid1->model()->recordCount(); ++r)
                listed << list->cxGrid1->model()->text(r, 1);
            list->close();
        }
        return true;
    }};
};

} // namespace

// Each test writes its own sheet, loads it through the scripted file dialog and compares the grid,
// the list of unmatched numbers and the tables. Besides the database rows, two settings outlive a
// window: the entries in J104, which init() resets, and the kept matching mode, which driver()
// puts back.
class TestLE5339 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<ScanFixture>();
        cleanupTestCase();
        m_fx->exec("INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN) VALUES ('TK-C1', 'TKC1', 'TK배송', '2'), "
                   "('TK-C2', 'TKC2', 'TK다른배송', '2')");
        m_fx->exec("INSERT INTO T101 (DEVCDE, BASCDE, KORNME, MODTEL) VALUES ('TKC1', 'TKD1', 'TK기사', "
                   "'010-5555-6666'), ('TKC2', 'TKD2', 'TK남기사', '')");
    }

    void init()
    {
        if (!m_fx)
            return;
        clearLines();
        // TKL1 with a state row, TKL2 without, TKL3 delivered, TKL4
        // cancelled, TKL5 of another carrier, TKL6 of the excluded mall.
        for (int i = 1; i <= 6; ++i)
            m_fx->exec("INSERT INTO L222 (BACODE, ORDCDE, MATCDE, DEVCDE, SHPCDE, MEMNME, OWNADD, PIKCHK) "
                       "VALUES (?, ?, ?, ?, ?, ?, 'TK주소', '1')",
                       {QString("TKL%1").arg(i), QString("TKO%1").arg(i), QString("TKM%1").arg(i),
                        i == 5 ? "TKC2" : "TKC1", i == 6 ? "TKMALL" : "", QString("TK수취%1").arg(i)});
        // TKL1 has the earlier driver TKDX, so its confirmation must move that code to OPDSAB.
        // TKL3 is delivered already and must keep its old date.
        m_fx->exec("INSERT INTO L333 (ORDCDE, MATCDE, BACODE, BAESAB, BAEDAT) VALUES ('TKO1', 'TKM1', 'TKL1', "
                   "'TKDX', ''), ('TKO3', 'TKM3', 'TKL3', 'TKD1', '20260101')");
        m_fx->exec("INSERT INTO L111_JOBS (BACODE, ORCDA2) VALUES ('TKL4', '20260301')");
        // These are updates, so both settings need their J104 row to exist. VRFUSER is blanked for
        // each test because verification() sets it.
        m_fx->exec("UPDATE J104 SET REMARK = 'TKMALL' WHERE JOBCDE = 'Z-701' AND CDEKEY = 'EXCLMALL'");
        m_fx->exec("UPDATE J104 SET REMARK = '' WHERE JOBCDE = 'Z-701' AND CDEKEY = 'VRFUSER'");
        m_fx->exec("SET timestamp = UNIX_TIMESTAMP('2026-03-04 15:42:00')");
        ScanFixture::signIn("슈퍼");
    }

    void cleanupTestCase()
    {
        if (!m_fx)
            return;
        clearLines();
        // Blanks the excluded mall again, since the setting would otherwise outlast the test
        // lines.
        m_fx->exec("UPDATE J104 SET REMARK = '' WHERE JOBCDE = 'Z-701'");
        m_fx->exec("DELETE FROM T101 WHERE BASCDE LIKE 'TKD%'");
        m_fx->exec("DELETE FROM I101 WHERE SAUPNM LIKE 'TK-C%'");
    }

    // A sheet of labels: the heading and empty cells neither matched nor
    // listed, another carrier's and the excluded mall's labels listed as
    // unmatched; the checked rows confirmed as delivered, rows delivered or
    // cancelled before and unchecked rows left alone.
    void loadAndConfirm()
    {
        // The order of the cells is the order expected in the grid. The heading stands in row 1,
        // and the empty entry leaves row 3 of the sheet blank.
        const QString path = sheet("labels.xlsx", {"주문번호", "TKL1", "", "TKL2", "TKL3", "TKL4", "TKL5", "TKL6",
                                                   "TKNONE"});
        DialogScript script;
        TfLE5339 w(nullptr);
        w.show();
        driver(w);
        ListCloser closer;
        // The answers serve two loads: the path, an empty one for the closing message, and the
        // path again for the second load. The unmatched list is no part of this, as ListCloser
        // closes it.
        script.answer(path.toUtf8() + "\n\n" + path.toUtf8() + "\n");
        w.cxButton3->click();
        QCOMPARE(JournalTexts(script).last(), QString("완료 하였습니다. "));
        QCOMPARE(closer.listed, (QStringList{"TKL5", "TKL6", "TKNONE"}));
        // A second load gives exactly the matched rows again.
        w.LoadSheet();
        // The delivered TKL3 and the cancelled TKL4 are matched and shown; their dates in BAEDA2
        // and ORCDA2 tell them apart from the rows that can be confirmed.
        QCOMPARE(column(w, "BACODE"), (QStringList{"TKL1", "TKL2", "TKL3", "TKL4"}));
        QCOMPARE(column(w, "COLCNT"), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(column(w, "BAEDAT"), QStringList(4, "20260304"));
        QCOMPARE(column(w, "BAEDA2"), (QStringList{"", "", "20260101", ""}));
        QCOMPARE(column(w, "ORCDA2"), (QStringList{"", "", "", "20260301"}));

        w.CheckAll(true);
        // Row 1 counts from 0, so this unchecks TKL2. It has to follow CheckAll(), which would set
        // it again.
        w.grd->SetCell("N", w.grd->ColIndexByName("CHKBOX"), 1);
        w.ConfirmRows();
        QCOMPARE(JournalTexts(script).last(), QString("완료 되었습니다..\n"));
        // The grid is emptied completely, including the unchecked row and the two that were
        // skipped.
        QCOMPARE(w.grd->RecordCount(), 0);
        QCOMPARE(state("TKL1"), QString("01/20260304/1542/TKD1/TKC1/TKDX"));
        QCOMPARE(state("TKL2"), QString("<none>"));
        // The row is as init() wrote it: the old date is kept, and no code, time or carrier was
        // added.
        QCOMPARE(state("TKL3"), QString("/20260101//TKD1//"));
        QCOMPARE(m_fx->one("SELECT CONCAT_WS('/', ORDSLN, JNGNUM, JNGCDE, JNGDAT, JNGTIM, POSTNM, POSTSA, POSTTE) "
                           "FROM L117 WHERE ORDCDE = 'TKO1'"),
                 QString("1/19/배송완료/20260304/1542/TK배송/TK기사/010-5555-6666"));
        // Three rows were checked, but only TKL1 was open, so one event is written for the whole
        // sheet.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L117 WHERE ORDCDE LIKE 'TKO%'"), 1);

        // A line without a state row gets one with the delivered code.
        script.answer(path.toUtf8() + "\n");
        // TKL1 is delivered by now, so of the checked rows only TKL2 is written, which brings the
        // total to two events.
        w.LoadSheet();
        w.CheckAll(true);
        w.ConfirmRows();
        QCOMPARE(state("TKL2"), QString("01/20260304/1542/TKD1/TKC1/"));
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L117 WHERE ORDCDE LIKE 'TKO%' AND JNGNUM = '19'"), 2);
    }

    // Each row gives the two switches, the number in the sheet and the labels it must match. The
    // numbers belong to the L222_MALL rows that mallNumbers() inserts.
    void mallNumbers_data()
    {
        QTest::addColumn<bool>("fourteen");
        QTest::addColumn<bool>("returns");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("dashes match underscores") << false << false << "K2024010100001-001-001-001"
                                                  << QStringList{"TKL1"};
        // Used as a LIKE pattern this number would match the stored number of TKL1, so an empty
        // result shows that the percent sign is taken literally.
        QTest::newRow("percent is no wildcard") << false << false << "K2024010100001%001%001%001" << QStringList{};
        QTest::newRow("other sequence apart") << false << false << "K2024010100001-002-001-001"
                                              << QStringList{"TKL2"};
        // Only the first fourteen characters count, here K2024010100001. TKL1 and TKL2 share them
        // although their sequences differ from 009; TKL3 shares them too but is a return.
        QTest::newRow("fourteen, ordinary") << true << false << "K2024010100001-009-009-009"
                                            << QStringList{"TKL1", "TKL2"};
        QTest::newRow("fourteen, returns") << true << true << "K2024010100001-009-009-009" << QStringList{"TKL3"};
        // A number of another length must be equal as a whole: "12" does not find the stored
        // "12345", though it begins the same way.
        QTest::newRow("other length equal") << false << false << "12" << QStringList{};
        QTest::newRow("other length exact") << false << false << "12345" << QStringList{"TKL4"};
    }
    void mallNumbers()
    {
        QFETCH(bool, fourteen);
        QFETCH(bool, returns);
        QFETCH(QString, number);
        QFETCH(QStringList, labels);
        // Turns TKL3 into the return line, which separates the two fourteen-character cases. Its
        // delivery date is cleared below so that it is an open line like the others.
        m_fx->exec("UPDATE L222 SET PIKCHK = '2' WHERE BACODE = 'TKL3'");
        m_fx->exec("UPDATE L333 SET BAEDAT = '' WHERE BACODE = 'TKL3'");
        m_fx->exec("INSERT INTO L222_MALL (BACODE, CHLSNO) VALUES ('TKL1', 'K2024010100001_001_001_001'), "
                   "('TKL2', 'K2024010100001_002_001_001'), ('TKL3', 'K2024010100001_003_001_001'), "
                   "('TKL4', '12345')");
        const QString path = sheet("mall.xlsx", {number});
        DialogScript script;
        TfLE5339 w(nullptr);
        w.show();
        driver(w);
        // Has to come after driver(), which sets the mode back to 0.
        w.ma_radio->SetItemIndex(1);
        w.kerben_chk->setChecked(fourteen);
        (returns ? w.cxpik2 : w.cxpik1)->setChecked(true);
        ListCloser closer;
        script.answer(path.toUtf8() + "\n");
        w.LoadSheet();
        QCOMPARE(column(w, "BACODE"), labels);
        // A number is either matched or listed, never both: when no label is expected, the list
        // must hold exactly that number.
        QCOMPARE(closer.listed, labels.isEmpty() ? QStringList{number} : QStringList{});
    }

    // The verification, offered to the configured user only, shows the
    // excluded mall's and another carrier's lines with their data and an
    // unknown number as a row of its own; nothing it shows is written.
    void verification()
    {
        // Set before the window is built, because the button's visibility is checked as soon as
        // the window is shown.
        m_fx->exec("UPDATE J104 SET REMARK = 'TVSCAN' WHERE JOBCDE = 'Z-701' AND CDEKEY = 'VRFUSER'");
        const QString path = sheet("verify.xlsx", {"", "", "TKL5", "TKL6", "TKNONE"});
        DialogScript script;
        TfLE5339 w(nullptr);
        w.show();
        QVERIFY(w.cxButton6->isVisible());
        driver(w);
        script.answer(path.toUtf8() + "\n");
        w.cxButton6->click();
        QCOMPARE(JournalTexts(script).last(), QString("완료 하였습니다. "));
        // Unlike the normal load, the labels of another carrier and of the excluded mall become
        // rows. TKNONE gets one as well, with its other fields empty.
        QCOMPARE(column(w, "BACODE"), (QStringList{"TKL5", "TKL6", "TKNONE"}));
        QCOMPARE(column(w, "DEVCDE"), (QStringList{"TKC2", "TKC1", ""}));
        QCOMPARE(column(w, "MEMNME"), (QStringList{"TK수취5", "TK수취6", ""}));
        // All rows are checked, so a count of 0 shows that the confirmation itself leaves out rows
        // from the verification.
        w.CheckAll(true);
        w.ConfirmRows();
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L117 WHERE ORDCDE LIKE 'TKO%'"), 0);

        ScanFixture::signIn("슈퍼");
        // Only the user id changes after the sign-in, so the hidden button can depend on nothing
        // but VRFUSER. The init() of the next test signs in afresh.
        Session.UserId = "TVOTHER";
        TfLE5339 other(nullptr);
        other.show();
        QVERIFY(!other.cxButton6->isVisible());
    }

    void refusalsAndMode()
    {
        DialogScript script;
        TfLE5339 w(nullptr);
        w.show();
        // The checks are met one at a time: first no carrier, then no driver, then a driver of
        // another carrier, as TKD2 belongs to TKC2. Nothing is queued for a file dialog, because
        // each refusal comes before one opens.
        w.LoadSheet();
        QCOMPARE(JournalTexts(script).last(), QString("업체코드를 입력하여 주세요"));
        w.DEVCDE_SA->setText("TKC1");
        w.LoadSheet();
        QCOMPARE(JournalTexts(script).last(), QString("배송사원 코드를 입력하여 주세요"));
        w.BAESAB_SA->setText("TKD2");
        w.LoadSheet();
        QCOMPARE(JournalTexts(script).last(), QString("해당 배송사원이 포함된 배송사가 맞지 않습니다."));
        // An empty sheet still ends with the closing message.
        driver(w);
        script.answer(sheet("empty.xlsx", {}).toUtf8() + "\n");
        w.LoadSheet();
        QCOMPARE(JournalTexts(script).last(), QString("완료 하였습니다. "));
        QCOMPARE(w.grd->RecordCount(), 0);

        // The mode is stored when it is switched, not when the window closes: the store has it at
        // once, and a second window starts with it while the first is still open.
        w.ma_radio->SetItemIndex(1);
        QCOMPARE(Settings::Store(Settings::Key::TalvorinInfo).integer("ma_guubun"), 1);
        TfLE5339 again(nullptr);
        again.show();
        QCOMPARE(again.ma_radio->ItemIndex(), 1);
        QVERIFY(!again.cxpik1->isEnabled());
        // Puts the kept mode back to 0, so that windows opened later do not start with mall
        // numbers.
        again.ma_radio->SetItemIndex(0);
    }

    // The unmatched list as CSV: a heading row, inner quotes doubled, read
    // back unchanged; a name ending in ".csv" keeps it.
    void unmatchedCsv()
    {
        TfLB5100W list(nullptr, {"A\"B", "Y9"});
        // Not const, because WriteCsv() returns the name it really used through this variable: "y"
        // comes back as "y.csv", while "x.csv" is unchanged.
        QString path = m_dir.filePath("x.csv");
        QString why;
        QVERIFY2(list.WriteCsv(path, &why), qPrintable(why));
        QCOMPARE(path, m_dir.filePath("x.csv"));
        QString other = m_dir.filePath("y");
        QVERIFY(list.WriteCsv(other, &why));
        QCOMPARE(other, m_dir.filePath("y.csv"));
        Sheet::Workbook book;
        QVERIFY(Sheet::makeReader(Sheet::Format::Csv)->read(path, book, &why));
        const Sheet::Worksheet *s = book.activeSheet();
        QVERIFY(s);
        // Rows and columns of the sheet count from 1 and row 1 is the heading, so row 3 holds the
        // second number, "Y9".
        QCOMPARE(s->text(1, 1), QString("행번"));
        QCOMPARE(s->text(1, 2), QString("출고번호"));
        QCOMPARE(s->text(2, 2), QString("A\"B"));
        QCOMPARE(s->text(3, 1), QString("2"));
        QFile raw(path);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // The reader would undo the quoting, so the bytes are checked too: A"B has to be stored
        // with its inner quote doubled and each field in quotes.
        QVERIFY(raw.readAll().contains("\"1\",\"A\"\"B\""));
    }

private:
    // The mall numbers are cleared as well, because mallNumbers() inserts the same four for each
    // of its data rows.
    void clearLines()
    {
        m_fx->exec("DELETE FROM L117 WHERE ORDCDE LIKE 'TKO%'");
        m_fx->exec("DELETE FROM L333 WHERE ORDCDE LIKE 'TKO%'");
        m_fx->exec("DELETE FROM L111_JOBS WHERE BACODE LIKE 'TKL%'");
        m_fx->exec("DELETE FROM L222_MALL WHERE BACODE LIKE 'TKL%'");
        m_fx->exec("DELETE FROM L222 WHERE BACODE LIKE 'TKL%'");
    }
    // The carrier, the driver, and labels in column A.
    static void driver(TfLE5339 &w)
    {
        // The mode is kept from one window to the next, and mallNumbers() leaves it at 1, so loads
        // by label must not rely on the mode a window starts with.
        w.ma_radio->SetItemIndexQuietly(0);
        w.DEVCDE_SA->setText("TKC1");
        w.DEVNME_SA->setText("TK배송");
        w.BAESAB_SA->setText("TKD1");
        w.BAENME_SA->setText("TK기사");
    }
    QString sheet(const char *name, const QStringList &cells)
    {
        Sheet::Workbook book;
        Sheet::Worksheet &s = book.addSheet("Sheet1");
        // Entry r goes to row r + 1 of column 1. An empty entry writes no cell but still takes its
        // row, so blank rows can be placed between labels.
        for (int r = 0; r < cells.size(); ++r)
            if (!cells[r].isEmpty())
                s.setText(r + 1, 1, cells[r]);
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        // QVERIFY cannot be used in a function that returns a value, so a sheet that cannot be
        // written ends the run. The format follows from the file name's ending.
        if (!Sheet::writeWorkbook(book, path, Sheet::formatForFileName(path)))
            qFatal("cannot write %s", name);
        return path;
    }
    QString state(const QString &label)
    {
        return m_fx->one("SELECT CONCAT_WS('/', BAECDE, BAEDAT, BAETIM, BAESAB, SABUNN, OPDSAB) FROM L333 "
                         "WHERE BACODE = ?",
                         {label});
    }

    std::unique_ptr<ScanFixture> m_fx;
    // The directory and the sheets in it are deleted when the test object is destroyed.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestLE5339)
#include "tst_LE5339.moc"
