// Paper and orientation that SetPrinterPaper gives the program's printer.
#include "core/util/general.h"

#include <QPageLayout>
#include <QPrinter>
#include <QtTest>

// SetPrinterPaper is called with width and length pairs, and the page layout of the program's one
// shared printer is read back. Because that printer keeps its state between calls, each test first
// puts it into a known orientation.
class TstPrinterPaper : public QObject {
    Q_OBJECT
private slots:
    void paper_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("length");
        QTest::addColumn<QSizeF>("mm");
        QTest::addColumn<int>("orientation"); // -1: left as it was
        // Width 0 stands for A4, and the length then only chooses the orientation: 0 turns the
        // page to landscape, 1 leaves it alone.
        QTest::newRow("A4 landscape") << 0 << 0 << QSizeF(210, 297) << int(QPageLayout::Landscape);
        QTest::newRow("A4 as is") << 0 << 1 << QSizeF(210, 297) << -1;
        // Sizes are tenths of a millimetre: 1096 by 1850 is 109.6 by 185 mm.
        QTest::newRow("portrait label") << 1096 << 1850 << QSizeF(109.6, 185) << int(QPageLayout::Portrait);
        QTest::newRow("landscape label") << 1035 << 2030 << QSizeF(103.5, 203) << int(QPageLayout::Landscape);
        // Only the width differs from the row above, and the orientation is no longer forced.
        QTest::newRow("other label") << 1040 << 2030 << QSizeF(104, 203) << -1;
    }
    void paper()
    {
        QFETCH(int, width);
        QFETCH(int, length);
        QFETCH(QSizeF, mm);
        QFETCH(int, orientation);
        QPrinter &p = PlatformPrinter();
        // Starting from both orientations tells a forced one from one left as it was.
        for (const auto before : {QPageLayout::Portrait, QPageLayout::Landscape}) {
            p.setPageOrientation(before);
            QVERIFY(SetPrinterPaper(1, "no such printer", width, length));
            const QSizeF got = p.pageLayout().pageSize().size(QPageSize::Millimeter);
            QVERIFY2(qAbs(got.width() - mm.width()) < 0.5 && qAbs(got.height() - mm.height()) < 0.5,
                     qPrintable(QString("%1x%2").arg(got.width()).arg(got.height())));
            QCOMPARE(int(p.pageLayout().orientation()), orientation < 0 ? int(before) : orientation);
        }
    }
    void otherModesOnlySelect()
    {
        QPrinter &p = PlatformPrinter();
        SetPrinterPaper(1, "x", 1096, 1850);
        // In mode 1 a width and length of 0 would mean A4 landscape; the portrait set just before
        // must survive here.
        QVERIFY(SetPrinterPaper(0, 0, "x", 0, 0));
        QCOMPARE(int(p.pageLayout().orientation()), int(QPageLayout::Portrait));
        QVERIFY(SetDefaultPrinter("Label-1", 3));
        QCOMPARE(DefaultPrinterName(), QString("Label-1"));
    }
};

QTEST_MAIN(TstPrinterPaper)
#include "tst_printerpaper.moc"
