// JPEG pictures through libjpeg, and a template picture on the page.
#include "platform/image/jpeg.h"
#include "platform/report/engine.h"

#include <QtTest>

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
        QVERIFY(qAbs(c.red() - 200) < 8 && qAbs(c.green() - 30) < 8 && qAbs(c.blue() - 40) < 8);

        QVERIFY(Image::decodeJpeg("not a picture").isNull());
        QVERIFY(Image::decodeJpeg(jpeg.left(40)).isNull());
        QVERIFY(Image::encodeJpeg(QImage()).isEmpty());
    }

    void templatePictureIsDrawnInItsBox()
    {
        QTemporaryDir dir;
        QImage logo(40, 40, QImage::Format_RGB32);
        logo.fill(QColor(0, 0, 255));
        QFile f(dir.filePath("logo.jpg"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Image::encodeJpeg(logo));
        f.close();
        QFile t(dir.filePath("t.json"));
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write(R"({"page": {"paper": [50, 50]}, "data": {"band": {"height": 20, "objects": [
                    {"type": "picture", "source": "logo.jpg", "rect": [10, 10, 20, 20]}]}}})");
        t.close();
        QString error;
        const auto tpl = Report::loadTemplate(t.fileName(), &error);
        QVERIFY2(tpl, qPrintable(error));
        Report::RowsDataSet ds(std::vector<QHash<QString, QString>>(1));
        const QImage page = Report::renderImage(Report::prepare(*tpl, ds), 0, 254);  // 10 px a mm
        QCOMPARE(page.pixelColor(200, 200).blue() > 200 && page.pixelColor(200, 200).red() < 50, true);
        QCOMPARE(page.pixelColor(50, 50), QColor(Qt::white));

        QVERIFY(!Report::parseTemplate(R"({"data": {"band": {"objects": [
                    {"type": "picture", "source": "missing.jpg"}]}}})", dir.path(), &error));
        QVERIFY(error.contains("missing.jpg"));
    }

    // A picture with a field draws the file each record names; an empty,
    // missing or unreadable file draws nothing.
    void fieldPictureIsLoadedPerRecord()
    {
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
        const auto tpl = Report::parseTemplate(R"({"page": {"paper": [50, 50]}, "data": {"band": {"height": 50,
                    "startNewPage": true, "objects": [
                    {"type": "picture", "field": "photo_1", "rect": [10, 10, 20, 20]}]}}})",
                                               dir.path(), &error);
        QVERIFY2(tpl, qPrintable(error));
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
};

QTEST_MAIN(TstPicture)
#include "tst_picture.moc"
