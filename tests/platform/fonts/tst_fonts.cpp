// The substitution table resolves the designed Windows fonts to installed ones.
#include "platform/fonts/fonts.h"

#include <QFontInfo>
#include <QtTest>

// Looks up each designed name through Fonts::family, then builds the font and asks Qt which family
// it really got. The second step depends on the machine, so the expected families must be
// installed where the test runs.
class TstFonts : public QObject {
    Q_OBJECT
private slots:
    void substitution_data()
    {
        QTest::addColumn<QString>("designed");
        QTest::addColumn<QString>("installed");
        QTest::newRow("gulim") << "굴림" << "NanumGothic";
        QTest::newRow("dotumche") << "돋움체" << "NanumGothicCoding";
        QTest::newRow("hy gyeon gothic") << "HY견고딕" << "NanumBarunGothic";
        QTest::newRow("batang") << "바탕" << "NanumMyeongjo";
        QTest::newRow("gungsuh") << "궁서" << "NanumMyeongjo";
        QTest::newRow("arial any case") << "aRiAl" << "Liberation Sans";
        QTest::newRow("ms sans serif") << "MS Sans Serif" << "Liberation Sans";
        QTest::newRow("times") << "Times New Roman" << "Liberation Serif";
        // A name that is neither in the table nor installed falls back to NanumGothic, while the
        // installed family in the next row is returned unchanged.
        QTest::newRow("unknown") << "BC Code 3 of 9" << "NanumGothic";
        QTest::newRow("installed as is") << "DejaVu Sans" << "DejaVu Sans";
    }
    void substitution()
    {
        QFETCH(QString, designed);
        QFETCH(QString, installed);
        QCOMPARE(Fonts::family(designed), installed);
        // The font really resolves to that family, and Hangul always has a fallback.
        QCOMPARE(QFontInfo(Fonts::font(designed, 10)).family(), installed);
        QVERIFY(Fonts::families(designed).contains("NanumGothic"));
    }
    void sizeAndWeight()
    {
        // The half point must survive, so the size may not be rounded to an integer.
        const QFont f = Fonts::font(u"HY견고딕", 14.5, true);
        QCOMPARE(f.pointSizeF(), 14.5);
        QVERIFY(f.bold());
    }
};

QTEST_MAIN(TstFonts)
#include "tst_fonts.moc"
