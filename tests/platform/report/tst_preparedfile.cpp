// Prepared-report files: written and read back they give the same pages; a
// protected copy opens with its password only; temporary names stay unique.
#include "fixtures.h"
#include "pdftools.h"

#include "platform/report/output.h"
#include "platform/report/prepared.h"

#include <QFile>
#include <QPrinter>

namespace {

// Share of the ink of one rendering that the other has nowhere within a
// pixel; anti-aliasing may move an edge by a pixel or shade a hairline a
// little lighter, content may not move.
double unmatchedInk(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 1;
    auto dark = [](const QImage &img, int x, int y, int below) {
        return x >= 0 && y >= 0 && x < img.width() && y < img.height()
               && qGray(img.pixel(x, y)) < below;
    };
    qint64 ink = 0, unmatched = 0;
    for (const auto &[one, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        for (int y = 0; y < one->height(); ++y) {
            for (int x = 0; x < one->width(); ++x) {
                if (!dark(*one, x, y, 96))
                    continue;
                ++ink;
                bool found = false;
                for (int dy = -1; dy <= 1 && !found; ++dy)
                    for (int dx = -1; dx <= 1 && !found; ++dx)
                        found = dark(*other, x + dx, y + dy, 224);
                unmatched += !found;
            }
        }
    }
    return ink ? double(unmatched) / double(ink) : 0;
}

Report::Document labels(int count)
{
    static const Report::Template tpl = fixtureTemplate("label_a4_12.json");
    Report::RowsDataSet ds(labelRows(count));
    return Report::prepare(tpl, ds);
}

} // namespace

class TstPreparedFile : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void writtenAndReadBackGivesTheSamePages()
    {
        const Report::Document doc = labels(25);
        const QString path = m_dir.filePath("labels.qrp");
        QVERIFY(Report::Prepared::write(doc, path));
        QString error;
        const auto back = Report::Prepared::read(path, &error);
        QVERIFY2(back, qPrintable(error));
        QCOMPARE(back->title, doc.title);
        QCOMPARE(back->paper, doc.paper);
        QCOMPARE(back->orientation, doc.orientation);
        QCOMPARE(back->pages.size(), size_t(3));
        for (int page = 0; page < 3; ++page) {
            const QImage original = Report::renderImage(doc, page, 100);
            const QImage replayed = Report::renderImage(*back, page, 100);
            const double unmatched = unmatchedInk(original, replayed);
            QVERIFY2(unmatched < 0.001, qPrintable(QString("page %1: %2").arg(page).arg(unmatched)));
            QVERIFY(unmatchedInk(original, Report::renderImage(labels(2), 0, 100)) > 0.01);
        }
        // Read-back pages print like the originals: text and barcodes intact.
        const QString pdf = m_dir.filePath("replayed.pdf");
        QVERIFY(Report::exportPdf(*back, pdf));
        QCOMPARE(PdfTools::pageCount(pdf), 3);
        QVERIFY(PdfTools::text(pdf, 3).contains("3 of 3"));
        QVERIFY(PdfTools::text(pdf, 3).contains("수취인25"));
        QCOMPARE(PdfTools::barcodes(pdf, 3), QStringList{"4000000000025"});

        // What was read can be written again unchanged.
        QCOMPARE(Report::Prepared::serialize(*back), Report::Prepared::serialize(doc));
    }

    void damagedFilesAreRefused()
    {
        QByteArray bytes = Report::Prepared::serialize(labels(1));
        QVERIFY(Report::Prepared::deserialize(bytes));
        QVERIFY(!Report::Prepared::deserialize(bytes.left(bytes.size() - 3)));
        QVERIFY(!Report::Prepared::deserialize(QByteArray("PK\x03\x04 not a report")));
        QVERIFY(!Report::Prepared::deserialize({}));

        // Changed bytes anywhere are refused or give pages that still draw.
        QRandomGenerator random(12);
        int refused = 0;
        // Qt warns about each bad picture checksum; expected here.
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        for (int i = 0; i < 300; ++i) {
            QByteArray changed = bytes;
            for (int k = 0; k < 3; ++k)
                changed[random.bounded(int(changed.size()))] = char(random.bounded(256));
            const auto doc = Report::Prepared::deserialize(changed);
            if (!doc) {
                ++refused;
                continue;
            }
            for (int page = 0; page < int(doc->pages.size()); ++page)
                Report::renderImage(*doc, page, 20);
        }
        qInstallMessageHandler(previous);
        QVERIFY(refused > 250);
    }

    void protectedFileOpensWithItsPasswordOnly()
    {
        const QString source = m_dir.filePath("secret.qrp");
        QVERIFY(Report::Prepared::write(labels(3), source));
        const QString wrapped = Report::Prepared::protect(source, "비밀pass1");
        QCOMPARE(wrapped, m_dir.filePath("secret.qre"));
        QCOMPARE(Report::Prepared::protectedName("a.QRP"), QString("a.QRe"));

        QFile f(wrapped);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray stored = f.readAll();
        QVERIFY(!stored.contains("pass1"));
        QVERIFY(!stored.contains(QByteArray("비밀pass1").toBase64()));
        // The pages are not kept as they were: no run of the plain file is in it.
        QFile plainFile(source);
        QVERIFY(plainFile.open(QIODevice::ReadOnly));
        const QByteArray plain = plainFile.readAll();
        for (qsizetype at = plain.size() / 4; at + 24 <= plain.size(); at += plain.size() / 4)
            QVERIFY(!stored.contains(plain.mid(at, 24)));

        Report::Document doc;
        QCOMPARE(Report::Prepared::open(wrapped, "wrong", &doc), Report::Prepared::OpenResult::WrongPassword);
        QCOMPARE(Report::Prepared::open(wrapped, "비밀pass", &doc), Report::Prepared::OpenResult::WrongPassword);
        QVERIFY(doc.pages.empty());
        QCOMPARE(Report::Prepared::open(source, "x", &doc), Report::Prepared::OpenResult::NotProtected);
        QCOMPARE(Report::Prepared::open(wrapped, "비밀pass1", &doc), Report::Prepared::OpenResult::Opened);
        QCOMPARE(doc.pages.size(), size_t(1));

        // A changed byte anywhere (header or pages) opens nothing.
        QByteArray tampered = stored;
        tampered[tampered.size() - 1] = char(tampered[tampered.size() - 1] ^ 1);
        const QString bad = m_dir.filePath("bad.qre");
        QFile out(bad);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(tampered);
        out.close();
        QCOMPARE(Report::Prepared::open(bad, "비밀pass1", &doc), Report::Prepared::OpenResult::WrongPassword);
    }

    void temporaryNamesAreUniqueWithinOneSecond()
    {
        const QDateTime at(QDate(2026, 3, 18), QTime(9, 5, 7));
        QTemporaryDir dir;
        QCOMPARE(Report::Prepared::tempFileName("fAS1000P", at, dir.path()), QString("AS1000260318090507.tmp"));

        const QString folder = dir.filePath("temp");  // created by the first write
        const Report::Document doc = labels(1);
        QStringList paths;
        for (int i = 0; i < 3; ++i)
            paths << Report::Prepared::writeTemp(doc, "fLR5137", nullptr, folder);
        paths.removeDuplicates();
        QCOMPARE(paths.size(), 3);
        for (const QString &p : paths) {
            QVERIFY2(QFileInfo(p).fileName().startsWith("LR5137"), qPrintable(p));
            QVERIFY(p.endsWith(".tmp"));
            QVERIFY(Report::Prepared::read(p));
        }
    }

    // With the print-to-PDF folder set, each print job is the next numbered
    // file; a printer name that is not installed falls back to the default.
    void printJobsBecomeNumberedPdfFiles()
    {
        QTemporaryDir jobs;
        qputenv("TALVORIN_PRINT_TO_PDF_DIR", jobs.path().toUtf8());
        QVERIFY(Report::print(labels(13), "TEC B-472"));
        QVERIFY(Report::print(labels(1)));
        qunsetenv("TALVORIN_PRINT_TO_PDF_DIR");
        QCOMPARE(QDir(jobs.path()).entryList(QDir::Files), QStringList({"print-0001.pdf", "print-0002.pdf"}));
        QCOMPARE(Report::resolvePrinter("TEC B-472"), Report::defaultPrinter());
    }

    // A printer's page range prints those pages only, in one job.
    void printerPageRange()
    {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_dir.filePath("range.pdf"));
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        QVERIFY(Report::print(labels(40), printer));
        QCOMPARE(PdfTools::pageCount(printer.outputFileName()), 2);
        QVERIFY(PdfTools::text(printer.outputFileName(), 1).contains("2 of 4"));
    }
};

QTEST_MAIN(TstPreparedFile)
#include "tst_preparedfile.moc"
