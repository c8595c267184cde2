// .xlsx: a workbook written the way other programs write it, round trips
// through our writer, and files that are not workbooks.
#include "platform/sheet/celltext.h"
#include "platform/sheet/reader.h"
#include "platform/sheet/writer.h"
#include "sheetfixtures.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Sheet;

namespace {
// Rows and columns count from 1, so A1 is (1, 1), while sheet indexes count from 0. Plain gives
// the short text of a cell: the date in row 5, column 3 below is "2023-01-01" here, but
// "2023-01-01 12:00:00" under the Value rule.
QString plain(const Workbook &b, const Worksheet &s, int r, int c)
{
    return cellText(b, s, r, c, TextRule::Plain);
}
}  // namespace

TEST(Xlsx, ReadsWhatOtherProgramsWrite)
{
    // Our own rendering of another program's layout, and the same workbook
    // saved by LibreOffice as .xlsx and as .xls.
    QTemporaryDir dir;
    const QString made = dir.filePath(QStringLiteral("foreign.xlsx"));
    ASSERT_TRUE(SheetFixtures::writeForeignXlsx(made));
    // With the variable unset the prefix is empty, the path begins at /tests, and the two saved
    // files are then looked for there.
    const QString data = qEnvironmentVariable("TALVORIN_SOURCE_DIR") + QStringLiteral("/tests/platform/sheet/data/");
    // One table of expectations serves all three files, so a change to the made file must keep to
    // what the two saved ones hold. A failing ASSERT leaves the whole test, and the paths after it
    // are not tried.
    for (const QString &path : {made, data + QStringLiteral("libreoffice.xlsx"), data + QStringLiteral("libreoffice.xls")}) {
        SCOPED_TRACE(path.toStdString());
        QString error;
        auto book = readWorkbook(path, &error);
        ASSERT_TRUE(book) << error.toStdString();
        ASSERT_EQ(book->sheetCount(), 2);
        EXPECT_EQ(book->sheet(0).name(), QStringLiteral("목록"));
        EXPECT_EQ(book->activeSheetIndex(), 1);
        const Worksheet &s = *book->activeSheet();
        EXPECT_EQ(s.name(), QStringLiteral("주문"));

        struct Case { int row, col; const char *text; };
        const Case cases[] = {
            {2, 1, "주문번호"}, {2, 2, "수화인 이름"}, {2, 3, " "},   // rich text runs joined, a blank kept
            {3, 1, "12345"}, {3, 2, "홍길동"}, {3, 3, "2023-05-01"},  // phonetic run dropped; built-in date
            {4, 1, ""},
            {5, 1, "1234.568"}, {5, 2, ""}, {5, 3, "2023-01-01"},     // error cell empty; custom date format
            {6, 1, "TRUE"}, {6, 3, "계산"},
            {7, 1, ""}, {1, 1, ""},
        };
        for (const Case &c : cases)
            EXPECT_EQ(plain(*book, s, c.row, c.col), QString::fromUtf8(c.text)) << c.row << "," << c.col;
        // Just the beginning is compared in the loop; the exact ending, a carriage return, is
        // checked after it for the made file alone.
        EXPECT_TRUE(plain(*book, s, 6, 2).startsWith(QStringLiteral("인라인")));
        // An error cell and a blank one both read as empty text, so the kind is what tells them
        // apart.
        EXPECT_EQ(s.cell(5, 2).kind, CellKind::Error);
        EXPECT_EQ(cellText(*book, s, 5, 3, TextRule::Value), QStringLiteral("2023-01-01 12:00:00"));

        // Rows 2 to 7 are used (row 7 holds only a formatted blank).
        EXPECT_EQ(s.usedRowCount(), 6);
        // The count and the last row differ because row 1 is empty: 7 - 2 + 1 = 6 used rows.
        EXPECT_EQ(s.lastRow(), 7);
        EXPECT_EQ(s.lastColumn(), 3);
        EXPECT_EQ(plain(*book, book->sheet(0), 1, 1), QStringLiteral("첫 시트"));
    }
    // The book of the loop is gone by now, so the made file is read again for the one check that
    // belongs to it.
    auto book = readWorkbook(made);
    ASSERT_TRUE(book);
    EXPECT_EQ(plain(*book, *book->activeSheet(), 6, 2), QStringLiteral("인라인\r"));  // _x000D_ decoded
}

TEST(Xlsx, RoundTripThroughOurWriter)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.xlsx"));
    QString error;
    ASSERT_TRUE(writeWorkbook(SheetFixtures::sampleBook(), path, Format::Xlsx, &error)) << error.toStdString();
    auto book = readWorkbook(path, &error);
    ASSERT_TRUE(book) << error.toStdString();
    ASSERT_EQ(book->sheetCount(), 2);
    EXPECT_EQ(book->sheet(0).name(), QStringLiteral("20240105"));
    EXPECT_EQ(book->activeSheetIndex(), 1);
    const Worksheet &s = book->sheet(0);
    EXPECT_EQ(plain(*book, s, 1, 1), QStringLiteral("거래처(정보를 주는 쪽)"));
    // The leading zeros show that the cell came back as text; as a number it would read 12.
    EXPECT_EQ(plain(*book, s, 3, 2), QStringLiteral("0012"));
    // Plain gives the bare digits, without a thousands separator.
    EXPECT_EQ(plain(*book, s, 3, 3), QStringLiteral("1234567"));
    EXPECT_EQ(plain(*book, s, 4, 3), QStringLiteral("2024-01-05"));
    EXPECT_EQ(plain(*book, s, 5, 1), QStringLiteral("FALSE"));
    EXPECT_EQ(plain(*book, book->sheet(1), 2, 2), QStringLiteral("활성"));

    // The parts as an independent reader sees them.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // The skip returns from the test here, after the round trip has been checked, so a machine
    // without python3 loses just the look at the raw parts.
    if (python.isEmpty())
        GTEST_SKIP() << "python3 not installed";
    // Reading the parts without our reader finds a mistake that writer and reader share and that
    // the round trip would let pass. A missing part raises an exception, so nothing is printed and
    // the comparison with "ok" fails, showing python's error output. The raw string ends at the
    // first closing parenthesis followed by a double quote, so the script must not contain that
    // pair.
    const char *script = R"(
import sys, zipfile, re
z = zipfile.ZipFile(sys.argv[1])
wb = z.read('xl/workbook.xml').decode()
st = z.read('xl/styles.xml').decode()
sh = z.read('xl/worksheets/sheet1.xml').decode()
ok = ('name="20240105"' in wb and 'name="둘째"' in wb and 'activeTab="1"' in wb
      and 'formatCode="#,##0"' in st and 'formatCode="@"' in st and 'formatCode="yyyy-mm-dd"' in st
      and '<b/>' in st and 'Arial' in st and 'thin' in st and 'FFD9D9D9' in st
      and '<mergeCell ref="A1:C1"/>' in sh and re.search(r'<col min="2" max="3" width="20', sh)
      and re.search(r'<row r="1"[^>]*ht="24"', sh))
print('ok' if ok else 'bad')
)";
    QProcess p;
    // After -c and the script, the next argument becomes sys.argv[1], the path the script opens.
    p.start(python, {QStringLiteral("-c"), QString::fromUtf8(script), path});
    // False after 30 seconds, and also when python could not be started.
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.readAllStandardOutput().trimmed(), QByteArray("ok")) << p.readAllStandardError().toStdString();
}

TEST(Xlsx, FilesThatAreNotWorkbooksAreRefused)
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("text.xlsx"));
    // A sound archive, but without the workbook part.
    SheetFixtures::writeZip(dir.filePath(QStringLiteral("zip.xlsx")),
                            {{QStringLiteral("readme.txt"), QByteArray("hello")}});
    {
        // The block closes the file, so its bytes are on disk before it is read.
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("주문번호,송장번호\r\n");
    }
    // A real workbook cut short.
    const QString whole = dir.filePath(QStringLiteral("whole.xlsx"));
    ASSERT_TRUE(writeWorkbook(SheetFixtures::sampleBook(), whole, Format::Xlsx));
    const QByteArray bytes = SheetFixtures::readAll(whole);
    const QString cut = dir.filePath(QStringLiteral("cut.xlsx"));
    {
        QFile f(cut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A zip keeps its directory at the end, so the first half has lost it.
        f.write(bytes.left(bytes.size() / 2));
    }
    // A small file whose cells, stored row by row, would fill the memory:
    // the last column in each of 5000 rows.
    QByteArray far;
    // XFD is column 24 * 676 + 6 * 26 + 4 = 16384. Rows stored out to that column would take 5000
    // * 16384 = 81,920,000 cells, from a part that names 5000.
    for (int r = 1; r <= 5000; ++r)
        far += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"XFD" + QByteArray::number(r) + "\"><v>1</v></c></row>";
    const QString huge = dir.filePath(QStringLiteral("far.xlsx"));
    ASSERT_TRUE(SheetFixtures::writeMinimalXlsx(huge, far));
    const QString small = dir.filePath(QStringLiteral("small.xlsx"));
    ASSERT_TRUE(SheetFixtures::writeMinimalXlsx(small, "<row r=\"2\"><c r=\"XFD2\"><v>7</v></c></row>"));
    // The counterpart of the far file: the same last column in one row is accepted, so the refusal
    // below is due to the number of rows and not to the column or the package.
    auto ok = readWorkbook(small);
    ASSERT_TRUE(ok);  // the minimal package itself is readable
    EXPECT_EQ(ok->sheet(0).lastColumn(), 16384);
    for (const QString &name : {text, dir.filePath(QStringLiteral("zip.xlsx")), cut, huge,
                                dir.filePath(QStringLiteral("missing.xlsx"))}) {
        // A fresh string for each file, so a message left by one cannot pass for the next. The
        // last name in the list is a file that was not created.
        QString error;
        EXPECT_FALSE(readWorkbook(name, &error)) << name.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(Xlsx, LargeSheetReadsWholeAndDamageIsFound)
{
    // Parts of several megabytes are inflated ahead while they are parsed:
    // every cell comes back, and a part damaged in its middle is refused.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.xlsx"));
    constexpr int kRows = 30000, kCols = 8;
    Workbook book;
    Worksheet &w = book.addSheet(QStringLiteral("큰 시트"));
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c) {
            // A half is exact in binary, so the numbers can be compared as text without rounding.
            // The other seven columns hold &, < and >, which the writer has to escape, as in "행1 &
            // <열2>".
            if (c == 3)
                w.setNumber(r, c, r + 0.5);
            else
                w.setText(r, c, QStringLiteral("행%1 & <열%2>").arg(r).arg(c));
        }
    ASSERT_TRUE(writeWorkbook(book, path, Format::Xlsx));
    QString error;
    auto back = readWorkbook(path, &error);
    ASSERT_TRUE(back) << error.toStdString();
    const Worksheet &s = back->sheet(0);
    // Checked before the cells, so that a sheet cut short stops here.
    ASSERT_EQ(s.lastRow(), kRows);
    // Mismatches are counted, giving one failure instead of up to 30000 * 8 = 240,000 messages.
    int wrong = 0;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c)
            wrong += plain(*back, s, r, c) != plain(book, w, r, c);
    EXPECT_EQ(wrong, 0);

    QByteArray bytes = SheetFixtures::readAll(path);
    // Inverting every bit makes sure that each of the 64 bytes changes. The size stays the same
    // and the zip directory at the end is untouched, so the damage has to be found in the part's
    // data.
    for (qsizetype i = bytes.size() / 3; i < bytes.size() / 3 + 64; ++i)
        bytes[i] = char(~bytes[i]);
    const QString bad = dir.filePath(QStringLiteral("bad.xlsx"));
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    EXPECT_FALSE(readWorkbook(bad, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(Xlsx, PartInUtf16IsRead)
{
    const QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-16\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/"
        "spreadsheetml/2006/main\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>유니코드</t></is>"
        "</c><c r=\"B1\"><v>42</v></c></row></sheetData></worksheet>");
    // FF FE is the byte order mark of little-endian UTF-16. utf16() gives the units in the
    // machine's own order, so mark and text agree on a little-endian machine.
    QByteArray utf16("\xFF\xFE");
    // size() counts 16-bit units, not bytes, hence the doubling.
    utf16.append(reinterpret_cast<const char *>(xml.utf16()), xml.size() * 2);
    const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("utf16.xlsx"));
    // The smallest package the test needs: the sheet's r:id "rId1" finds the relationship of that
    // Id, whose Target is relative to xl/ and so names xl/worksheets/sheet1.xml. There is no
    // shared string part, which is why the text cell is written inline.
    ASSERT_TRUE(SheetFixtures::writeZip(path, {
        {QStringLiteral("xl/workbook.xml"),
         "<workbook " + ns + "><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {QStringLiteral("xl/worksheets/sheet1.xml"), utf16}}));
    QString error;
    auto book = readWorkbook(path, &error);
    ASSERT_TRUE(book) << error.toStdString();
    EXPECT_EQ(plain(*book, book->sheet(0), 1, 1), QStringLiteral("유니코드"));
    EXPECT_EQ(plain(*book, book->sheet(0), 1, 2), QStringLiteral("42"));
}

TEST(Xlsx, FailedWriteLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.xlsx"));
    ASSERT_TRUE(writeWorkbook(SheetFixtures::sampleBook(), path, Format::Xlsx));
    // The bytes of the good file, kept to compare with after the failed write to the same path.
    const QByteArray before = SheetFixtures::readAll(path);
    Workbook bad;
    bad.addSheet(QStringLiteral("a[b]"));  // a name spreadsheets refuse
    QString error;
    EXPECT_FALSE(writeWorkbook(bad, path, Format::Xlsx, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(SheetFixtures::readAll(path), before);
    // Hidden files are counted too, so a temporary file left behind by the failed write would make
    // this 2.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}
