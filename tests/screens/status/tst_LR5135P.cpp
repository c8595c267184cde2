// The direct-delivery list against the private database through the
// middleware, its print collected by the print-to-PDF folder: the carrier
// check, no rows, the lines of "1" sorted by address with their report
// variables, the printer kept in the settings, a seller without a carrier.
// Fixture rows begin with "QD".
#include "boardfixture.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdpopedit.h"
#include "screens/status/LR5135P.h"

#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace {

// Prints the PDF's text to standard output with its columns kept in place. If the tool cannot
// start, the result is empty and the checks for expected text fail.
QString PdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestLR5135P : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<BoardFixture>();
        // Removes rows left by an interrupted run before the same keys are inserted again.
        clear();
        m_fx->row("T003", {{"DEVCDE", "QDDEV"}, {"DEVNME", "QD직배"}});
        // This row ties the seller QDSEL to the carrier QDDEV; sellersPrintForTheirCarrier depends
        // on it.
        m_fx->row("T002", {{"PANCDE", "QDSEL"}, {"PANNME", "QD판매"}, {"DEVCDE", "QDDEV"}});
        const QVariantMap base{{"ADDDAT", "20260301"}, {"DCHDAT", "20260301"}, {"DEVCDE", "QDDEV"}, {"PIKCHK", "1"},
                               {"ORDQTY", 1200}, {"OWNTEL", "021234567"}, {"MODTEL", "01099998888"}};
        // The addresses go in as 다, 가, 나, so the sorted order 가, 나, 다 cannot come from the order
        // of insertion. QD-4 differs in PIKCHK and must not be printed.
        const QList<QPair<QString, QVariantMap>> lines = {
            {"QD-1", {{"OWNADD", "QD다동 3"}, {"WIPGBN", "2"}, {"MEMNME", "QD수취3"}}},
            {"QD-2", {{"OWNADD", "QD가동 1"}, {"WIPGBN", "1"}, {"MEMNME", "QD수취1"}}},
            {"QD-3", {{"OWNADD", "QD나동 2"}, {"WIPGBN", "3"}, {"MEMNME", "QD수취2"}}},
            {"QD-4", {{"OWNADD", "QD라동 4"}, {"PIKCHK", "2"}, {"MEMNME", "QD수취4"}}},
        };
        for (const auto &[label, own] : lines) {
            QVariantMap l = base;
            // A line's own values replace those of the base, such as PIKCHK 2 over 1 for QD-4.
            for (auto it = own.begin(); it != own.end(); ++it)
                l[it.key()] = it.value();
            m_fx->line(label, l);
        }
    }

    void cleanupTestCase()
    {
        if (m_fx)
            clear();
    }

    void init()
    {
        BoardFixture::signIn("관리자");
        // Set for each test and removed in cleanup(), so that prints land in the test's folder and
        // the setting does not outlive the test.
        qputenv("TALVORIN_PRINT_TO_PDF_DIR", m_pdfs.path().toUtf8());
    }
    void cleanup() { qunsetenv("TALVORIN_PRINT_TO_PDF_DIR"); }

    // Three calls of PrintList: without a carrier and for a day without lines it gives a message
    // and no PDF; the third call prints.
    void printsTheLinesSortedByAddress()
    {
        DialogScript script;
        TfLR5135P w(nullptr);
        w.show();
        w.PrintList();   // no carrier
        w.DEVCDE_SA->setText("QDDEV");
        w.FRMDAT_SA->SetText("20260302");
        w.TOODAT_SA->SetText("20260302");
        w.PrintList();   // no lines that day
        QCOMPARE(JournalTexts(script),
                 (QStringList{" 배송사 코드는 필수 입력 입니다. ", " 조회된 결과가 없습니다."}));
        QVERIFY(jobs().isEmpty());
        w.FRMDAT_SA->SetText("20260301");
        w.TOODAT_SA->SetText("20260301");
        w.PrintList();
        // Still the two messages from before: a successful print adds none.
        QCOMPARE(JournalTexts(script).size(), 2);
        // The folder is shared by all tests of the class, so this count holds because no earlier
        // test prints.
        QCOMPARE(jobs().size(), 1);
        const QString text = PdfText(m_pdfs.filePath(jobs().first()));
        // the title line (pdftotext may give its blank as another space character)
        QVERIFY2(text.contains(QRegularExpression("2026-03-01\\W?직배리스트")), qPrintable(text));
        // indexOf gives -1 for a missing text, so the one chain below proves that all three
        // addresses are there and in order.
        const qsizetype a = text.indexOf("QD가동"), b = text.indexOf("QD나동"), c = text.indexOf("QD다동");
        QVERIFY(a >= 0 && a < b && b < c);
        QVERIFY(!text.contains("QD라동"));
        QCOMPARE(text.count("착불"), 2);   // the heading and the one line of that kind
        // The stored 1200 and 20260301 are printed as 1,200 and 03/01.
        QVERIFY(text.contains("1,200") && text.contains("03/01") && text.contains("01099998888"));
    }

    // The first window is destroyed at the end of its block, so the second can know the printer
    // only from what was stored.
    void theChosenPrinterIsKept()
    {
        {
            TfLR5135P w(nullptr);
            w.show();
            w.cxComboBox1->addItem("QD-PRINTER");
            w.cxComboBox1->setCurrentText("QD-PRINTER");
        }
        TfLR5135P again(nullptr);
        again.show();
        QCOMPARE(again.cxComboBox1->currentText(), QString("QD-PRINTER"));
    }

    void sellersPrintForTheirCarrier()
    {
        DialogScript script;
        // QDSEL has a T002 row, so its carrier is filled in and the field is locked against
        // another choice.
        BoardFixture::signIn("판매자", "QDSEL", "QD판매");
        {
            TfLR5135P w(nullptr);
            w.show();
            QCOMPARE(w.DEVCDE_SA->text(), QString("QDDEV"));
            QVERIFY(!w.DEVCDE_SA->isEnabled());
        }
        // QDNONE has no T002 row: the window reports it and has no carrier field, and PrintList
        // must then return without printing.
        BoardFixture::signIn("판매자", "QDNONE", "QD없음");
        TfLR5135P w(nullptr);
        w.show();
        QCOMPARE(JournalTexts(script), QStringList{" 등록되지 않은 사번입니다 관리자에게 문의해 주세요. "});
        QVERIFY(!w.DEVCDE_SA);
        // Compared with the count before the call, as the folder may hold PDFs of earlier tests.
        const qsizetype before = jobs().size();
        w.PrintList();
        QCOMPARE(jobs().size(), before);
    }

private:
    QStringList jobs() const { return QDir(m_pdfs.path()).entryList({"print-*.pdf"}, QDir::Files, QDir::Name); }
    void clear()
    {
        m_fx->clear(QStringLiteral("QD"));
        m_fx->exec("DELETE FROM T003 WHERE DEVCDE = 'QDDEV'");
        m_fx->exec("DELETE FROM T002 WHERE PANCDE = 'QDSEL'");
    }

    std::unique_ptr<BoardFixture> m_fx;
    // Removed with its PDFs when the test object is destroyed.
    QTemporaryDir m_pdfs;
};

QTEST_MAIN(TestLR5135P)
#include "tst_LR5135P.moc"
