// Files our writers make, opened by LibreOffice: converted to CSV they give
// the same cells back. Skipped where LibreOffice is not installed.
#include "platform/sheet/celltext.h"
#include "platform/sheet/writer.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Sheet;

// Writes one workbook as .xls and as .xlsx, has LibreOffice convert each to CSV, and compares the
// whole text with lines built by hand. Both formats must give identical text, so a single expected
// string serves both passes.
TEST(LibreOffice, OpensWhatWeWrite)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    Workbook book;
    Worksheet &s = book.addSheet(QStringLiteral("목록"));
    Style date;
    date.numberFormat = QStringLiteral("yyyy-mm-dd");
    const int dateStyle = book.addStyle(date);
    s.setText(1, 1, QStringLiteral("주문번호"));
    s.setText(1, 2, QStringLiteral("수화인"));
    s.setText(2, 1, QStringLiteral("A-1"));
    s.setText(2, 2, QStringLiteral("홍길동"));
    s.setNumber(3, 1, 1234.5);
    // The cell holds a serial number; only its style makes the CSV show 2024-01-05.
    s.setNumber(3, 2, dateToSerial(QDate(2024, 1, 5)), dateStyle, true);
    // Enough distinct strings that the string table spans many records.
    for (int r = 4; r <= 9000; ++r)
        s.setText(r, 1, QStringLiteral("수화인 %1").arg(r));
    QStringList lines = {QStringLiteral("주문번호,수화인"), QStringLiteral("A-1,홍길동"),
                         QStringLiteral("1234.5,2024-01-05")};
    // The sheet is two columns wide, so a row with only its first cell filled still ends in a
    // comma.
    for (int r = 4; r <= 9000; ++r)
        lines << QStringLiteral("수화인 %1,").arg(r);
    const QString expected = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    QTemporaryDir dir;
    for (const QString name : {QStringLiteral("lo.xls"), QStringLiteral("lo.xlsx")}) {
        const QString path = dir.filePath(name);
        ASSERT_TRUE(writeWorkbook(book, path, formatForFileName(path)));
        const QString out = dir.filePath(QStringLiteral("out"));
        QProcess p;
        // The filter options are character codes: 44 is the comma, 34 the double quote, and 76
        // selects UTF-8, which the comparison below decodes.
        p.start(soffice, {QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                          QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), QStringLiteral("--outdir"), out,
                          path});
        // Waits up to two minutes; a program that fails to start or runs longer fails the test
        // here.
        ASSERT_TRUE(p.waitForFinished(120000));
        // Both lo.xls and lo.xlsx become out/lo.csv, so the second pass replaces the first one's
        // result and must read it only after its own conversion ends.
        QFile csv(out + QLatin1Char('/') + name.section(QLatin1Char('.'), 0, 0) + QStringLiteral(".csv"));
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(QString::fromUtf8(csv.readAll()).remove(QLatin1Char('\r')), expected) << name.toStdString();
    }
}
