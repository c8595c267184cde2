// .xls: our BIFF8 writer read back by our reader and by FreeXL on its own, a
// workbook stream laid out as other programs write it, the compound file,
// format detection by content and damaged files.
#include "platform/sheet/celltext.h"
#include "platform/sheet/compoundfile.h"
#include "platform/sheet/reader.h"
#include "platform/sheet/writer.h"
#include "sheetfixtures.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <freexl.h>
#include <gtest/gtest.h>

using namespace Sheet;

namespace {
// Takes .xls files through writing and reading: our own output, streams built by the fixtures and
// wrapped in a compound file, and inputs that must be refused. Workbook tests write to a temporary
// directory and go through readWorkbook, comparing cells mostly as Plain text; the first also asks
// FreeXL, so that a mistake shared by our writer and reader can show. The last test leaves
// workbooks aside and checks the compound file container by itself, in memory.
QString plain(const Workbook &b, const Worksheet &s, int r, int c)
{
    return cellText(b, s, r, c, TextRule::Plain);
}
// A short write also counts as failure, so no test goes on with a partly written input.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
}  // namespace

TEST(Xls, RoundTripThroughOurWriter)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.xls"));
    QString error;
    ASSERT_TRUE(writeWorkbook(SheetFixtures::sampleBook(), path, Format::Xls, &error)) << error.toStdString();
    EXPECT_EQ(detectFormat(path), Format::Xls);
    auto book = readWorkbook(path, &error);
    ASSERT_TRUE(book) << error.toStdString();
    ASSERT_EQ(book->sheetCount(), 2);
    EXPECT_EQ(book->sheet(1).name(), QStringLiteral("둘째"));
    EXPECT_EQ(book->activeSheetIndex(), 1);
    const Worksheet &s = book->sheet(0);
    EXPECT_EQ(plain(*book, s, 1, 1), QStringLiteral("거래처(정보를 주는 쪽)"));
    EXPECT_EQ(plain(*book, s, 2, 2), QStringLiteral("품목명"));
    EXPECT_EQ(plain(*book, s, 3, 1), QStringLiteral("1"));
    // A text cell keeps its leading zeros; as a number it would read back as 12.
    EXPECT_EQ(plain(*book, s, 3, 2), QStringLiteral("0012"));
    EXPECT_EQ(plain(*book, s, 3, 3), QStringLiteral("1234567"));
    EXPECT_EQ(plain(*book, s, 4, 3), QStringLiteral("2024-01-05"));
    EXPECT_EQ(plain(*book, s, 5, 1), QStringLiteral("FALSE"));
    // An error gives the same empty text as a blank cell, so its kind is checked separately.
    EXPECT_EQ(s.cell(5, 2).kind, CellKind::Error);
    EXPECT_EQ(plain(*book, s, 5, 2), QString());
    EXPECT_EQ(s.usedRowCount(), 5);
    // The second sheet's only cell is B2: its used range starts at row 2.
    EXPECT_EQ(book->sheet(1).usedRowCount(), 1);
    EXPECT_EQ(book->sheet(1).lastRow(), 2);

    // FreeXL on its own sees the same sheets and cells.
    const void *h = nullptr;
    // The handle stays open for all the queries below and is closed after the last string has been
    // compared.
    ASSERT_EQ(freexl_open(QFile::encodeName(path).constData(), &h), FREEXL_OK);
    unsigned int count = 0;
    freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &count);
    EXPECT_EQ(count, 2u);
    const char *name = nullptr;
    freexl_get_worksheet_name(h, 0, &name);
    EXPECT_STREQ(name, "20240105");
    freexl_select_active_worksheet(h, 0);
    unsigned int rows = 0;
    unsigned short cols = 0;
    freexl_worksheet_dimensions(h, &rows, &cols);
    EXPECT_EQ(rows, 5u);
    EXPECT_EQ(cols, 3u);
    FreeXL_CellValue v;
    // FreeXL counts rows and columns from 0, so row 1, column 2 is the cell (2, 3) of our sheet.
    freexl_get_cell_value(h, 1, 2, &v);
    ASSERT_EQ(v.type, FREEXL_CELL_SST_TEXT);
    EXPECT_STREQ(v.value.text_value, "제품비");
    // Cell (4, 3) in our counting. FreeXL must recognise the date from the cell's number format,
    // since the file stores only a number.
    freexl_get_cell_value(h, 3, 2, &v);
    ASSERT_EQ(v.type, FREEXL_CELL_DATE);
    EXPECT_STREQ(v.value.text_value, "2024-01-05");
    freexl_close(h);
}

TEST(Xls, ManyAndLongHangulStringsCrossRecordBoundaries)
{
    Workbook b;
    Worksheet &s = b.addSheet(QStringLiteral("목록"));
    QString longText;
    // Hangul syllables need two bytes each in BIFF8, so 6000 of them take 12000 bytes, more than
    // the 8224 a single record can hold. As i stays below 11172, no syllable repeats.
    for (int i = 0; i < 6000; ++i)
        longText += QChar(0xAC00 + i % 11172);  // 12000 bytes: spans two records
    s.setText(1, 1, longText);
    // Enough distinct strings that the string table's lookup record would
    // overflow with a fixed bucket size.
    for (int r = 2; r <= 12000; ++r)
        s.setText(r, 1, QStringLiteral("수화인 %1").arg(r));
    // A plain ASCII string after the Hangul ones checks that the two character widths can follow
    // each other in the string table. The size is 6000, giving "ascii 6000".
    s.setText(12001, 2, QStringLiteral("ascii %1").arg(longText.size()));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.xls"));
    ASSERT_TRUE(writeWorkbook(b, path, Format::Xls));
    QString error;
    auto back = readWorkbook(path, &error);
    ASSERT_TRUE(back) << error.toStdString();
    const Worksheet &r = back->sheet(0);
    EXPECT_EQ(r.text(1, 1), longText);
    // Stops at the first row that differs instead of reporting thousands of later ones.
    for (int row = 2; row <= 12000; ++row)
        ASSERT_EQ(r.text(row, 1), QStringLiteral("수화인 %1").arg(row)) << row;
    EXPECT_EQ(r.text(12001, 2), QStringLiteral("ascii 6000"));
}

TEST(Xls, ReadsWhatOtherProgramsWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("foreign.xls"));
    // BIFF8 workbooks are stored under the stream name Workbook; the Excel 95 test uses Book.
    ASSERT_TRUE(writeBytes(path, Internal::buildCompoundFile(QStringLiteral("Workbook"), SheetFixtures::foreignXlsStream())));
    QString error;
    auto book = readWorkbook(path, &error);
    ASSERT_TRUE(book) << error.toStdString();
    // A chart tab stands between the two sheets and counts as a sheet.
    ASSERT_EQ(book->sheetCount(), 3);
    EXPECT_EQ(book->sheet(1).name(), QStringLiteral("차트"));
    // The chart tab keeps its place as an empty sheet, so the index of the active sheet, 2, still
    // points to the right one.
    EXPECT_EQ(book->sheet(1).lastRow(), 0);
    EXPECT_EQ(book->activeSheetIndex(), 2);
    const Worksheet &s = *book->activeSheet();
    EXPECT_EQ(s.name(), QStringLiteral("주문"));
    struct Case { int row, col; const char *text; };
    const Case cases[] = {{1, 1, "주문번호"}, {2, 1, "12345"}, {3, 1, "7"}, {3, 2, "1.5"},
                          {4, 1, "2023-05-01"}, {4, 2, "계산"}, {4, 3, ""}, {5, 1, "TRUE"},
                          {6, 1, ""}, {7, 1, ""}, {8, 2, "끝"},
                          {9, 1, "굵은"}, {9, 2, "OK"}, {9, 3, "ABC가나"}, {10, 1, "라벨"}};
    for (const Case &c : cases)
        EXPECT_EQ(plain(*book, s, c.row, c.col), QString::fromUtf8(c.text)) << c.row << "," << c.col;
    // Tells the error result from the blanks in the table above, which have the same empty text.
    EXPECT_EQ(s.cell(4, 3).kind, CellKind::Error);
    EXPECT_EQ(s.usedRowCount(), 10);
    EXPECT_EQ(s.lastColumn(), 3);
    EXPECT_EQ(plain(*book, book->sheet(0), 1, 1), QStringLiteral("첫 시트"));
}

TEST(Xls, WhatTheFormatCannotHoldIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.xls"));
    ASSERT_TRUE(writeWorkbook(SheetFixtures::sampleBook(), path, Format::Xls));
    const QByteArray before = SheetFixtures::readAll(path);
    Workbook rows, text, names;
    // An .xls sheet ends at row 65536, so this is the first row that does not fit.
    rows.addSheet(QStringLiteral("s")).setNumber(65537, 1, 1);
    // A cell holds at most 32767 characters, so this is one too many.
    text.addSheet(QStringLiteral("s")).setText(1, 1, QString(32768, QLatin1Char('x')));
    // Two sheets of one workbook may not share a name.
    names.addSheet(QStringLiteral("같은"));
    names.addSheet(QStringLiteral("같은"));
    for (const Workbook *b : {&rows, &text, &names}) {
        QString error;
        EXPECT_FALSE(writeWorkbook(*b, path, Format::Xls, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    // A refused write must leave the earlier file at the same path unchanged, byte for byte.
    EXPECT_EQ(SheetFixtures::readAll(path), before);
}

TEST(Xls, ReadsExcel95Workbooks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("excel95.xls"));
    ASSERT_TRUE(writeBytes(path, Internal::buildCompoundFile(QStringLiteral("Book"), SheetFixtures::biff5Stream())));
    QString error;
    auto book = readWorkbook(path, &error);
    ASSERT_TRUE(book) << error.toStdString();
    ASSERT_EQ(book->sheetCount(), 2);
    EXPECT_EQ(book->sheet(0).name(), QStringLiteral("목록"));
    EXPECT_EQ(book->activeSheetIndex(), 1);
    const Worksheet &s = *book->activeSheet();
    EXPECT_EQ(plain(*book, s, 1, 1), QStringLiteral("주문번호"));
    EXPECT_EQ(plain(*book, s, 2, 1), QStringLiteral("1234.568"));
    EXPECT_EQ(plain(*book, s, 2, 2), QStringLiteral("2023-05-01"));
    // The error is checked by kind because its text would be empty.
    EXPECT_EQ(s.cell(3, 1).kind, CellKind::Error);
    EXPECT_EQ(plain(*book, s, 3, 2), QStringLiteral("TRUE"));
    EXPECT_EQ(s.usedRowCount(), 3);
}

TEST(Xls, DateSystemAndPasswordProtection)
{
    QTemporaryDir dir;
    Workbook mac;
    mac.setDate1904(true);
    Style date;
    date.numberFormat = QStringLiteral("yyyy-mm-dd");
    // The serial must be made for the same date system as the workbook: 43585 is 2023-05-01
    // counted from 1904, but 2019-04-30 in the 1900 system.
    mac.addSheet(QStringLiteral("s")).setNumber(1, 1, dateToSerial(QDate(2023, 5, 1), true), mac.addStyle(date), true);
    const QString path = dir.filePath(QStringLiteral("1904.xls"));
    ASSERT_TRUE(writeWorkbook(mac, path, Format::Xls));
    auto back = readWorkbook(path);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->date1904());
    EXPECT_EQ(plain(*back, back->sheet(0), 1, 1), QStringLiteral("2023-05-01"));

    // A FILEPASS record: everything after it is encrypted, so nothing is read.
    QByteArray stream = SheetFixtures::foreignXlsStream();
    // A BIFF8 BOF record takes 20 bytes, a 4-byte header and 16 of data, so the new record lands
    // right behind it. Its own header gives the length 6, matching the six bytes that follow.
    stream.insert(20, QByteArray::fromHex("2F000600" "010001000100"));
    const QString locked = dir.filePath(QStringLiteral("locked.xls"));
    ASSERT_TRUE(writeBytes(locked, Internal::buildCompoundFile(QStringLiteral("Workbook"), stream)));
    QString error;
    EXPECT_FALSE(readWorkbook(locked, &error));
    // The message has to name the password, so that a locked workbook is told apart from a damaged
    // one.
    EXPECT_TRUE(error.contains(QLatin1String("password")));
}

TEST(Xls, FormatIsToldByContentNotByName)
{
    QTemporaryDir dir;
    // Each file carries the other format's extension, so going by the name would choose the wrong
    // reader for both.
    const QString xlsNamedXlsx = dir.filePath(QStringLiteral("really-xls.xlsx"));
    const QString xlsxNamedXls = dir.filePath(QStringLiteral("really-xlsx.xls"));
    ASSERT_TRUE(writeWorkbook(SheetFixtures::sampleBook(), xlsNamedXlsx, Format::Xls));
    ASSERT_TRUE(writeWorkbook(SheetFixtures::sampleBook(), xlsxNamedXls, Format::Xlsx));
    EXPECT_EQ(detectFormat(xlsNamedXlsx), Format::Xls);
    EXPECT_EQ(detectFormat(xlsxNamedXls), Format::Xlsx);
    for (const QString &p : {xlsNamedXlsx, xlsxNamedXls}) {
        auto book = readWorkbook(p);
        ASSERT_TRUE(book) << p.toStdString();
        EXPECT_EQ(book->sheet(0).text(2, 3), QStringLiteral("제품비"));
    }
}

TEST(Xls, DamagedFilesAreRefused)
{
    QTemporaryDir dir;
    const QString whole = dir.filePath(QStringLiteral("whole.xls"));
    ASSERT_TRUE(writeWorkbook(SheetFixtures::sampleBook(), whole, Format::Xls));
    const QByteArray bytes = SheetFixtures::readAll(whole);
    const QString cut = dir.filePath(QStringLiteral("cut.xls"));
    // 700 bytes are the last 512-byte sector and 188 bytes of the one before, so the cut also
    // falls inside a sector.
    ASSERT_TRUE(writeBytes(cut, bytes.left(bytes.size() - 700)));
    // The first eight bytes are the compound file signature, so the noise still looks like a
    // compound file at its start. The noise differs from run to run, since the global generator
    // has no fixed seed.
    QByteArray noise = bytes.left(8);
    for (int i = 0; i < 4000; ++i)
        noise.append(char(QRandomGenerator::global()->generate()));
    const QString garbage = dir.filePath(QStringLiteral("noise.xls"));
    ASSERT_TRUE(writeBytes(garbage, noise));
    // A well-formed container whose only stream is not a workbook: it must be refused for what it
    // lacks, not for damage.
    QByteArray other = Internal::buildCompoundFile(QStringLiteral("WordDocument"), QByteArray(5000, 'x'));
    const QString word = dir.filePath(QStringLiteral("word.xls"));
    ASSERT_TRUE(writeBytes(word, other));
    for (const QString &p : {cut, garbage, word}) {
        QString error;
        EXPECT_FALSE(readWorkbook(p, &error)) << p.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(CompoundFile, StreamsOfEverySizeComeBack)
{
    // Below the mini-stream cut-off, exactly at it, and beyond what the
    // header's own FAT list covers (more than 109 FAT sectors).
    for (const qsizetype size : {qsizetype(0), qsizetype(100), qsizetype(4095), qsizetype(4096),
                                 qsizetype(70000), qsizetype(8 * 1024 * 1024)}) {
        QByteArray stream(size, '\0');
        // i * 7 alone repeats every 256 bytes and would make all sectors alike; i / 251 shifts the
        // pattern, so neighbouring sectors differ and a swapped one shows. The largest size fills
        // 16384 sectors of 512 bytes, and at 128 entries per FAT sector that takes 128 of them,
        // more than 109.
        for (qsizetype i = 0; i < size; ++i)
            stream[i] = char(i * 7 + i / 251);
        const QByteArray file = Internal::buildCompoundFile(QStringLiteral("Workbook"), stream);
        EXPECT_EQ(file.size() % 512, 0);
        // Stored as Workbook and asked for as workbook: stream names are matched without regard to
        // case.
        const auto back = Internal::readCompoundStream(file, QStringLiteral("workbook"));
        // A stream of size 0 must come back as present but empty, not as missing.
        ASSERT_TRUE(back) << size;
        EXPECT_EQ(*back, stream) << size;
        // The whole name has to match; Book is only the end of Workbook.
        EXPECT_FALSE(Internal::readCompoundStream(file, QStringLiteral("Book")));
    }
}
