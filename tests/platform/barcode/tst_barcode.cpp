// The encoders give symbols a scanner reads back to their data.
#include "platform/barcode/barcode.h"
#include "zbar.h"

#include <QPainter>
#include <QtTest>

namespace {

// Encodes text to modules, paints them as an image and has zbarDecode read it back, so the
// encoders are judged by an independent decoder. For Code 128 the start pattern and total length
// are also checked on the modules themselves, with widths turning them into run lengths.
QImage draw(const Barcode::Modules &modules, int moduleWidth = 3)
{
    // Blank margin of 12 modules on each side, 36 pixels at the default width; a decoder needs it
    // to find where the symbol begins and ends.
    const int quiet = 12 * moduleWidth;
    QImage img(int(modules.size()) * moduleWidth + 2 * quiet, 120, QImage::Format_Grayscale8);
    img.fill(Qt::white);
    QPainter p(&img);
    for (size_t i = 0; i < modules.size(); ++i)
        if (modules[i])
            p.fillRect(quiet + int(i) * moduleWidth, 10, moduleWidth, 100, Qt::black);
    return img;
}

// Writes the lengths of successive equal runs as digits, bars and spaces alternating: two dark
// modules, one light and one dark give "211". It stops early when the modules run out.
QString widths(const Barcode::Modules &m, size_t from, size_t count)
{
    QString out;
    size_t i = from;
    while (out.size() < qsizetype(count) && i < m.size()) {
        size_t run = 1;
        while (i + run < m.size() && m[i + run] == m[i])
            ++run;
        out += QString::number(run);
        i += run;
    }
    return out;
}

} // namespace

class TstBarcode : public QObject {
    Q_OBJECT
private slots:
    void code128A_data()
    {
        QTest::addColumn<QString>("data");
        QTest::newRow("label number") << "12345678901234567";
        QTest::newRow("short") << "7";
        QTest::newRow("upper and punctuation") << "AB-12/ZX.%$ +";
        QTest::newRow("every digit and letter") << "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    }
    void code128A()
    {
        QFETCH(QString, data);
        const auto modules = Barcode::code128A(data);
        QVERIFY(modules);
        // Start A, one symbol of 11 modules per character, the check character, stop.
        QCOMPARE(widths(*modules, 0, 6), QString("211412"));
        // The 2 stands for the start and check characters, and the stop pattern has 13 modules:
        // "7" gives (1 + 2) * 11 + 13 = 46.
        QCOMPARE(modules->size(), size_t((data.size() + 2) * 11 + 13));
        QCOMPARE(zbarDecode(draw(*modules)), QStringList{data});
    }
    void code128ARefusesWhatSetACannotHold()
    {
        QVERIFY(!Barcode::code128A(u"abc"));
        QVERIFY(!Barcode::code128A(u"가"));
        // Set A covers control characters but no lower-case letters, so a tab is encodable while
        // "abc" is not.
        QVERIFY(Barcode::code128A(u"\t"));
    }
    void code39_data()
    {
        QTest::addColumn<QString>("data");
        QTest::newRow("waybill number") << "4012345678";
        QTest::newRow("letters and signs") << "AZ-. $/+%";
    }
    void code39()
    {
        QFETCH(QString, data);
        const auto modules = Barcode::code39(data);
        QVERIFY(modules);
        QCOMPARE(zbarDecode(draw(*modules)), QStringList{data});
        QVERIFY(!Barcode::code39(u"가"));
    }
};

QTEST_MAIN(TstBarcode)
#include "tst_barcode.moc"
