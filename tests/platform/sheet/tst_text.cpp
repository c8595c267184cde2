// Comma- and tab-separated text exports and the comma-separated reader.
#include "platform/sheet/reader.h"
#include "platform/sheet/writer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Sheet;

namespace {
// Checks the exact bytes of the text exports and what the comma-separated reader makes of them.
// The helper returns an empty array when a file won't open, so a byte comparison then fails rather
// than passes. Reading is tested both on our own UTF-8 output and on bytes in the Korean code
// page.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

TEST(TextExport, CsvAndTabSeparatedBytes)
{
    QTemporaryDir dir;
    const QList<QStringList> rows = {{QStringLiteral("행번"), QStringLiteral("주문번호")},
                                     {QStringLiteral("1"), QStringLiteral("A\"1,2")}};
    const QString csv = dir.filePath(QStringLiteral("a.csv"));
    const QString tsv = dir.filePath(QStringLiteral("a.txt"));
    ASSERT_TRUE(writeTextTable(rows, csv, csvOptions()));
    ASSERT_TRUE(writeTextTable(rows, tsv, tsvOptions()));
    // In CSV each field is quoted and a quote inside is doubled, so A"1,2 becomes "A""1,2".
    EXPECT_EQ(bytesOf(csv), QByteArray("\xEF\xBB\xBF\"행번\",\"주문번호\"\r\n\"1\",\"A\"\"1,2\"\r\n"));
    // The tab-separated form quotes nothing and puts a tab after every field, the last one too.
    EXPECT_EQ(bytesOf(tsv), QByteArray("\xEF\xBB\xBF행번\t주문번호\t\r\n1\tA\"1,2\t\r\n"));
}

TEST(TextExport, CsvReadsBack)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("b.csv"));
    Workbook book;
    Worksheet &s = book.addSheet(QStringLiteral("s"));
    s.setText(1, 1, QStringLiteral("이름"));
    // Column 2 is skipped to check that an empty field keeps its place. The line break inside the
    // text must not start a new row, which the last row of 2 confirms.
    s.setText(1, 3, QStringLiteral("줄\n바꿈"));
    s.setNumber(2, 2, 1234.5);
    ASSERT_TRUE(writeWorkbook(book, csv, Format::Csv));
    Workbook back;
    QString error;
    ASSERT_TRUE(makeReader(Format::Csv)->read(csv, back, &error));
    const Worksheet &r = back.sheet(0);
    EXPECT_EQ(r.text(1, 1), QStringLiteral("이름"));
    EXPECT_EQ(r.text(1, 2), QString());
    EXPECT_EQ(r.text(1, 3), QStringLiteral("줄\n바꿈"));
    EXPECT_EQ(r.text(2, 2), QStringLiteral("1234.5"));
    EXPECT_EQ(r.lastRow(), 2);
}

// A file that is not UTF-8 is read in the Korean code page with all its
// Hangul syllables (갂 and 똠 are outside the common 2,350) and a backslash
// that stays a backslash.
TEST(TextExport, CsvInTheLegacyCodePage)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("c.csv"));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // C8 AB alone would also be valid UTF-8; the stray 81 in the second field is what rules UTF-8
    // out for the file. The second bytes 41 and 63 are ASCII letters, so they must be taken
    // together with the byte before them.
    f.write("\xC8\xAB,\x81\x41\x8C\x63,C:\\temp\r\n");
    f.close();
    Workbook back;
    QString error;
    ASSERT_TRUE(makeReader(Format::Csv)->read(csv, back, &error)) << error.toStdString();
    const Worksheet &r = back.sheet(0);
    EXPECT_EQ(r.text(1, 1), QStringLiteral("홍"));
    EXPECT_EQ(r.text(1, 2), QStringLiteral("갂똠"));
    EXPECT_EQ(r.text(1, 3), QStringLiteral("C:\\temp"));
}
