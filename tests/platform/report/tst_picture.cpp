// JPEG pictures through libjpeg, a template picture on the page, and the
// records' pictures on the page and in a PDF.
#include "platform/image/jpeg.h"
#include "platform/report/engine.h"
#include "platform/report/output.h"

#include <QBuffer>
#include <QProcess>
#include <QtTest>

// Takes pictures from the JPEG codec up to finished output. The first tests encode small images
// and decode them again; the later ones write such files to a temporary directory, parse a
// template that refers to them, lay it out over rows with Report::prepare() and read pixels back
// from a rendered image or a PDF page. Each test builds its own files and rows, so the tests share
// no state and need no order.
class TstPicture : public QObject {
    Q_OBJECT
private slots:
    void jpegRoundTrip()
    {
        QImage source(64, 32, QImage::Format_RGB32);
        source.fill(QColor(200, 30, 40));
        const QByteArray jpeg = Image::encodeJpeg(source, 95);
        QVERIFY(Image::isJpeg(jpeg));
        const QImage back = Image::decodeJpeg(jpeg);
        QCOMPARE(back.size(), source.size());
        const QColor c = back.pixelColor(10, 10);
        // JPEG is lossy, so even a plain fill comes back slightly off; each channel may differ by
        // up to 7.
        QVERIFY(qAbs(c.red() - 200) < 8 && qAbs(c.green() - 30) < 8 && qAbs(c.blue() - 40) < 8);

        QVERIFY(Image::decodeJpeg("not a picture").isNull());
        // The first 40 bytes still begin like a JPEG but stop long before the pixel data, so this
        // reaches a later failure than the plain text above. Both must give a null image.
        QVERIFY(Image::decodeJpeg(jpeg.left(40)).isNull());
        QVERIFY(Image::encodeJpeg(QImage()).isEmpty());
    }

    // Asked for RGB32, colour and grey JPEGs give the same pixels as the
    // default decoding, opaque.
    void jpegAsRgb32()
    {
        QImage colour(16, 8, QImage::Format_RGB32);
        colour.fill(QColor(200, 30, 40));
        // One pixel of another colour makes the picture uneven, so the comparison below also
        // notices pixels that end up in the wrong place.
        colour.setPixelColor(3, 2, QColor(10, 220, 90));
        QImage grey(16, 8, QImage::Format_Grayscale8);
        grey.fill(QColor(120, 120, 120));
        QBuffer greyJpeg;   // Qt's writer keeps one component, our encoder writes three
        QVERIFY(greyJpeg.open(QIODevice::WriteOnly) && grey.save(&greyJpeg, "JPEG", 95));
        for (const QByteArray &jpeg : {Image::encodeJpeg(colour, 95), greyJpeg.data()}) {
            const QImage plain = Image::decodeJpeg(jpeg);
            const QImage rgb32 = Image::decodeJpeg(jpeg, QImage::Format_RGB32);
            QCOMPARE(rgb32.format(), QImage::Format_RGB32);
            QCOMPARE(rgb32.size(), QSize(16, 8));
            for (int y = 0; y < rgb32.height(); ++y)
                for (int x = 0; x < rgb32.width(); ++x) {
                    QCOMPARE(qAlpha(rgb32.pixel(x, y)), 255);
                    // pixel() returns a QRgb whatever the image's format, so the two decodings can
                    // be compared directly even where the default one is not RGB32.
                    QCOMPARE(rgb32.pixel(x, y), plain.pixel(x, y));
                }
        }
        QVERIFY(Image::decodeJpeg("not a picture", QImage::Format_RGB32).isNull());
    }

    void templatePictureIsDrawnInItsBox()
    {
        QTemporaryDir dir;
        QImage logo(40, 40, QImage::Format_RGB32);
        logo.fill(QColor(0, 0, 255));
        QFile f(dir.filePath("logo.jpg"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Image::encodeJpeg(logo));
        // Closing flushes the file, which has to be complete on disk before the template that
        // names it is loaded.
        f.close();
        QFile t(dir.filePath("t.json"));
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write(R"({"page": {"paper": [50, 50]}, "data": {"band": {"height": 20, "objects": [
                    {"type": "picture", "source": "logo.jpg", "rect": [10, 10, 20, 20]}]}}})");
        t.close();
        QString error;
        const auto tpl = Report::loadTemplate(t.fileName(), &error);
        QVERIFY2(tpl, qPrintable(error));
        // A single record without fields is enough: the band prints once per record and this
        // picture takes its file from the template.
        Report::RowsDataSet ds(std::vector<QHash<QString, QString>>(1));
        const QImage page = Report::renderImage(Report::prepare(*tpl, ds), 0, 254);  // 10 px a mm
        // The box runs from 10 to 30 mm, pixels 100 to 300, so (200, 200) is its centre and (50,
        // 50) lies outside it on bare paper.
        QCOMPARE(page.pixelColor(200, 200).blue() > 200 && page.pixelColor(200, 200).red() < 50, true);
        QCOMPARE(page.pixelColor(50, 50), QColor(Qt::white));

        // A picture file named by the template itself must exist when the template is parsed:
        // parsing fails and the error names the file. Files named by records are treated more
        // leniently, as the next test shows.
        QVERIFY(!Report::parseTemplate(R"({"data": {"band": {"objects": [
                    {"type": "picture", "source": "missing.jpg"}]}}})", dir.path(), &error));
        QVERIFY(error.contains("missing.jpg"));
    }

    // A picture with a field draws the file each record names; an empty,
    // missing or unreadable file draws nothing.
    void fieldPictureIsLoadedPerRecord()
    {
        // The directory and its files are deleted when this object goes out of scope, so it has to
        // outlive the layout and the rendering.
        QTemporaryDir dir;
        QImage red(40, 40, QImage::Format_RGB32);
        red.fill(QColor(255, 0, 0));
        QFile f(dir.filePath("red.jpg"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Image::encodeJpeg(red));
        f.close();
        QFile bad(dir.filePath("bad.jpg"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("no picture");
        bad.close();
        QString error;
        // The band is as high as the paper and starts a new page, so each record gets a page of
        // its own and page index equals record index.
        const auto tpl = Report::parseTemplate(R"({"page": {"paper": [50, 50]}, "data": {"band": {"height": 50,
                    "startNewPage": true, "objects": [
                    {"type": "picture", "field": "photo_1", "rect": [10, 10, 20, 20]}]}}})",
                                               dir.path(), &error);
        QVERIFY2(tpl, qPrintable(error));
        // In order: a good file, an empty name, a file that does not exist, and one that exists
        // but holds no JPEG.
        std::vector<QHash<QString, QString>> rows = {{{"photo_1", dir.filePath("red.jpg")}},
                                                     {{"photo_1", QString()}},
                                                     {{"photo_1", dir.filePath("gone.jpg")}},
                                                     {{"photo_1", dir.filePath("bad.jpg")}}};
        Report::RowsDataSet ds(rows);
        const Report::Document doc = Report::prepare(*tpl, ds);
        QCOMPARE(int(doc.pages.size()), 4);
        const QImage first = Report::renderImage(doc, 0, 254);
        QVERIFY(first.pixelColor(200, 200).red() > 200 && first.pixelColor(200, 200).blue() < 50);
        for (int page = 1; page < 4; ++page)
            QCOMPARE(Report::renderImage(doc, page, 254).pixelColor(200, 200), QColor(Qt::white));
    }

    // In a PDF each page shows the picture its record names, also when
    // records between have none or an unreadable one and a file comes twice.
    void fieldPicturesInAPdfInRecordOrder()
    {
        QTemporaryDir dir;
        // The QFile closes as the lambda returns, so each picture is fully written before the
        // template is used.
        const auto jpegFile = [&](const char *name, QColor colour) {
            QImage image(40, 40, QImage::Format_RGB32);
            image.fill(colour);
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(Image::encodeJpeg(image));
        };
        jpegFile("red.jpg", Qt::red);
        jpegFile("blue.jpg", Qt::blue);
        jpegFile("green.jpg", Qt::green);
        QString error;
        const auto tpl = Report::parseTemplate(R"({"page": {"paper": [50, 50]}, "data": {"band": {"height": 50,
                    "startNewPage": true, "objects": [
                    {"type": "picture", "field": "photo_1", "rect": [0, 0, 50, 50]}]}}})",
                                               dir.path(), &error);
        QVERIFY2(tpl, qPrintable(error));
        // The gaps after red would expose a picture slipping to a neighbouring page, and red again
        // at the fifth record checks that a repeated file still lands in its place.
        const QStringList files = {"red.jpg", "", "gone.jpg", "blue.jpg", "red.jpg", "green.jpg"};
        std::vector<QHash<QString, QString>> rows;
        for (const QString &file : files)
            rows.push_back({{"photo_1", file.isEmpty() ? QString() : dir.filePath(file)}});
        Report::RowsDataSet ds(rows);
        const QString pdf = dir.filePath("photos.pdf");
        QVERIFY(Report::exportPdf(Report::prepare(*tpl, ds), pdf));
        const QList<QColor> expected = {Qt::red, Qt::white, Qt::white, Qt::blue, Qt::red, Qt::green};
        // pdftoppm counts pages from 1 and the list of expected colours from 0, hence page - 1
        // below.
        for (int page = 1; page <= 6; ++page) {
            QProcess render;
            render.start("pdftoppm", {"-r", "20", "-f", QString::number(page), "-l", QString::number(page),
                                      "-singlefile", "-png", pdf, dir.filePath("page")});
            // Every round writes the same page.png, so a failed run must stop the test here;
            // otherwise the previous page's image would be read again.
            QVERIFY(render.waitForFinished(30000) && render.exitCode() == 0);
            // At 20 dpi the 50 mm page is about 39 pixels wide, which puts (20, 20) near its
            // centre.
            const QColor c = QImage(dir.filePath("page.png")).pixelColor(20, 20);
            const QColor want = expected[page - 1];
            // The margin of 40 absorbs JPEG loss and still separates the colours used, which
            // differ by about 255 in at least one channel.
            QVERIFY2(qAbs(c.red() - want.red()) < 40 && qAbs(c.green() - want.green()) < 40
                         && qAbs(c.blue() - want.blue()) < 40,
                     qPrintable(QStringLiteral("page %1: %2").arg(page).arg(c.name())));
        }
    }
};

// Supplies main() and runs the private slots as tests. The moc output is included after it because
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TstPicture)
#include "tst_picture.moc"
