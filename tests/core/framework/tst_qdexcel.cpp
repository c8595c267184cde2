// TqdExcel over the spreadsheet application: the last data column of the
// heading row, the used row count and the neutral answers without a workbook.
#include "core/framework/qdexcel.h"
#include "platform/sheet/application.h"
#include "platform/sheet/writer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An application with one workbook whose row 1 holds values in `columns`.
void heading(Sheet::Application &app, std::initializer_list<int> columns)
{
    app.closeWorkbooks();
    Sheet::Worksheet &s = app.addWorkbook().sheet(0);
    for (int c : columns)
        s.setText(1, c, QStringLiteral("열%1").arg(c));
}

}  // namespace

TEST(TqdExcel, LastDataColumnOfTheHeadingRow)
{
    TqdExcel excel;
    Sheet::Application app;
    struct Case { std::vector<int> columns; int last; };
    std::vector<int> wide;
    for (int c = 1; c <= 260; ++c)
        wide.push_back(c);
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 12},
        {{1, 2, 3, 4, 5, 7}, 7},      // one empty cell between
        {{1, 2, 3, 4, 5, 12}, 5},     // six empty cells between end the scan
        {{1, 2, 3, 4, 5, 11}, 11},    // five do not
        {wide, 256},                  // column 256 is the last one scanned
    };
    for (const Case &c : cases) {
        app.closeWorkbooks();
        Sheet::Worksheet &s = app.addWorkbook().sheet(0);
        for (int col : c.columns)
            s.setText(1, col, QStringLiteral("열%1").arg(col));
        app.select(4, 3);  // wherever the selection was, the scan reads row 1
        EXPECT_EQ(excel.GetLastDataColumn(&app), c.last) << c.columns.size();
    }
    // A blank-only cell does not count as a value.
    heading(app, {1, 2});
    app.activeSheet().setText(1, 3, QStringLiteral("   "));
    EXPECT_EQ(excel.GetLastDataColumn(&app), 2);
}

TEST(TqdExcel, FirstRowAndFirstColumn)
{
    TqdExcel excel;
    Sheet::Application app;
    heading(app, {3, 4, 5});
    app.activeSheet().setText(2, 4, QStringLiteral("x"));
    app.select(2, 4);
    EXPECT_EQ(excel.GoToFirstRow(&app), 1);
    EXPECT_EQ(app.activeRow(), 1);
    EXPECT_EQ(app.activeColumn(), 4);
    EXPECT_EQ(excel.GetFirstDataColumn(&app), 3);  // the left end of C1:E1
    EXPECT_EQ(app.activeColumn(), 4);              // the active cell is given back
    EXPECT_TRUE(excel.SelectCell(&app, 7, 2));
    EXPECT_FALSE(excel.SelectCell(&app, 0, 2));
}

TEST(TqdExcel, UsedRowsAndNeutralAnswers)
{
    TqdExcel excel;
    Sheet::Application app;
    EXPECT_EQ(excel.GetUsedRowCount(&app), 0);  // no workbook open
    EXPECT_EQ(excel.GetUsedRowCount(nullptr), 0);
    EXPECT_EQ(excel.GetLastDataColumn(&app), 1);
    EXPECT_EQ(excel.GetFirstDataColumn(&app), 1);
    EXPECT_EQ(excel.GoToFirstRow(&app), 1);
    EXPECT_FALSE(excel.SelectCell(&app, 1, 1));

    // A workbook written by one screen and opened by another.
    QTemporaryDir dir;
    Sheet::Workbook book;
    Sheet::Worksheet &s = book.addSheet(QStringLiteral("Sheet1"));
    s.setText(1, 1, QStringLiteral("행번"));
    s.setText(2, 1, QStringLiteral("코드"));
    s.setNumber(3, 2, 12);
    const QString path = dir.filePath(QStringLiteral("three.xls"));
    ASSERT_TRUE(Sheet::writeWorkbook(book, path, Sheet::Format::Xls));
    app.openWorkbook(path);
    EXPECT_EQ(excel.GetUsedRowCount(&app), 3);
    EXPECT_EQ(app.text(3, 2), QStringLiteral("12"));
    app.quit();
    EXPECT_EQ(excel.GetUsedRowCount(&app), 0);
}
