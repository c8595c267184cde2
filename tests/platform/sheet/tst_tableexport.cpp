// A grid's export: band headings in row 1, column headings in row 2, data
// from row 3, read back the way the bulk registrations read it.
#include "platform/sheet/celltext.h"
#include "platform/sheet/reader.h"
#include "platform/sheet/tableexport.h"
#include "sheetfixtures.h"

#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Sheet;

namespace {

// Fills a five-column item model, exports it through a layout that leaves out one column, and
// checks the result by reading it back or comparing bytes. The model supplies headings and values,
// while the layout chooses columns, bands, widths and number formats. With zero rows the same
// model yields a sheet of headings only.
void fill(QStandardItemModel &m, int rows)
{
    m.setColumnCount(5);
    m.setHorizontalHeaderLabels({QStringLiteral("행번"), QStringLiteral("숨김"), QStringLiteral("품목명"),
                                 QStringLiteral("업체코드"), QStringLiteral("제품비")});
    for (int r = 0; r < rows; ++r) {
        auto *no = new QStandardItem;
        // Stored as a number under EditRole, unlike the codes below, which are strings.
        no->setData(r + 1, Qt::EditRole);
        auto *amount = new QStandardItem;
        amount->setData(1000.5 * (r + 1), Qt::EditRole);
        m.appendRow({no, new QStandardItem(QStringLiteral("x")), new QStandardItem(QStringLiteral("품목 %1").arg(r + 1)),
                     new QStandardItem(QStringLiteral("0%1").arg(r)), amount});
    }
}

ExportLayout layout()
{
    // Widths and number formats follow the order of the exported columns, not the model's: the
    // fourth entry belongs to model column 4. The band spans add up to the four exported columns,
    // 2 + 1 + 1.
    ExportLayout l;
    l.columns = {0, 2, 3, 4};  // the hidden column stays out
    l.bands = {{QStringLiteral("거래처(정보를 주는 쪽)"), 2}, {QStringLiteral("당사(정보를 받는 쪽)"), 1},
               {QStringLiteral("운임"), 1}};
    l.widths = {40, 190, 90, 80};
    l.numberFormats = {QString(), QString(), QString(), QStringLiteral("#,##0.00")};
    return l;
}

}  // namespace

TEST(TableExport, SpreadsheetLayoutReadsBack)
{
    QStandardItemModel model;
    fill(model, 3);
    QTemporaryDir dir;
    for (const Format format : {Format::Xls, Format::Xlsx}) {
        const QString path = dir.filePath(format == Format::Xls ? QStringLiteral("e.xls") : QStringLiteral("e.xlsx"));
        QString error;
        ASSERT_TRUE(exportTable(model, layout(), path, format, &error)) << error.toStdString();
        auto book = readWorkbook(path, &error);
        ASSERT_TRUE(book) << error.toStdString();
        const Worksheet &s = book->sheet(0);
        // The Value rule gives the stored number, so the amount's format does not show in the
        // text.
        const auto text = [&](int r, int c) { return cellText(*book, s, r, c, TextRule::Value); };
        EXPECT_EQ(text(1, 1), QStringLiteral("거래처(정보를 주는 쪽)"));
        // The first band covers two columns; its text sits in the first cell and the second stays
        // empty.
        EXPECT_EQ(text(1, 2), QString());
        EXPECT_EQ(text(1, 3), QStringLiteral("당사(정보를 받는 쪽)"));
        EXPECT_EQ(text(2, 2), QStringLiteral("품목명"));
        EXPECT_EQ(text(3, 1), QStringLiteral("1"));
        EXPECT_EQ(text(3, 3), QStringLiteral("00"));  // codes keep their leading zeros
        EXPECT_EQ(text(5, 2), QStringLiteral("품목 3"));
        // Row 5 is the third data row: 1000.5 * 3 = 3001.5, without the comma and second decimal
        // of its format.
        EXPECT_EQ(text(5, 4), QStringLiteral("3001.5"));
        EXPECT_EQ(s.usedRowCount(), 5);
        EXPECT_EQ(s.lastColumn(), 4);
    }
    // The amounts carry the grid's number format.
    const QString xlsx = dir.filePath(QStringLiteral("e.xlsx"));
    // Reads the .xlsx left by the loop's second pass, so the loop has to come first.
    EXPECT_TRUE(SheetFixtures::zipPartContains(xlsx, QStringLiteral("xl/styles.xml"), "formatCode=\"#,##0.00\""));
}

TEST(TableExport, EmptyGridIsTheUploadTemplate)
{
    QStandardItemModel model;
    fill(model, 0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("template.xls"));
    ASSERT_TRUE(exportTable(model, layout(), path, Format::Xls));
    auto book = readWorkbook(path);
    ASSERT_TRUE(book);
    // Both heading rows remain when there are no data rows.
    EXPECT_EQ(book->sheet(0).usedRowCount(), 2);
    EXPECT_EQ(book->sheet(0).text(2, 4), QStringLiteral("제품비"));
}

TEST(TableExport, CommaSeparatedText)
{
    QStandardItemModel model;
    fill(model, 1);
    // No bands are set, so the column headings are the first line of the text.
    ExportLayout l;
    l.columns = {0, 2};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.CSV"));
    ASSERT_TRUE(exportTable(model, l, path, Format::Csv));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes are a UTF-8 byte order mark, then lines ending in CR LF with each field quoted,
    // the number included.
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF\"행번\",\"품목명\"\r\n\"1\",\"품목 1\"\r\n"));
}
