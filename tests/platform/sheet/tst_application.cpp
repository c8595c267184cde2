// The spreadsheet application: End-key moves, a workbook built and saved as
// the export screens do, and the errors of an application without a workbook.
#include "platform/sheet/application.h"
#include "platform/sheet/format.h"
#include "platform/sheet/reader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Sheet;

TEST(Application, EndMovesLikeTheEndKey)
{
    Application app;
    Worksheet &s = app.addWorkbook().sheet(0);
    // Row 2: C2:E2 filled, then H2; column D: D2:D4 filled, D8.
    for (int c : {3, 4, 5, 8})
        s.setText(2, c, QStringLiteral("x"));
    for (int r : {3, 4, 8})
        s.setText(r, 4, QStringLiteral("y"));
    struct Case { int row, col; Direction dir; int toRow, toCol; };
    const Case cases[] = {
        {2, 4, Direction::Left, 2, 3},   // inside a block: to its end
        {2, 3, Direction::Left, 2, 1},   // at a block's end: on to the edge
        {2, 8, Direction::Left, 2, 5},   // from a lone cell: to the next filled one
        {2, 5, Direction::Right, 2, 8},
        {2, 8, Direction::Right, 2, Application::kMaxColumn},
        {4, 4, Direction::Up, 2, 4},
        {7, 4, Direction::Up, 4, 4},     // from an empty cell: the next filled one
        {2, 4, Direction::Down, 4, 4},
        {4, 4, Direction::Down, 8, 4},
        {1, 4, Direction::Up, 1, 4},     // already at the edge
    };
    for (const Case &c : cases) {
        const auto [r, col] = app.end(c.row, c.col, c.dir);
        EXPECT_EQ(r, c.toRow) << c.row << "," << c.col << " " << int(c.dir);
        EXPECT_EQ(col, c.toCol) << c.row << "," << c.col << " " << int(c.dir);
    }
}

TEST(Application, WorkbookBuiltAndSavedByName)
{
    QTemporaryDir dir;
    Application app;
    Workbook &book = app.addWorkbook();
    Worksheet &s = app.activeSheet();
    s.setName(QStringLiteral("2024010500"));
    Style arial;
    arial.fontName = QStringLiteral("Arial");
    arial.fontSize = 9;
    s.setColumnWidth(1, 256, 0, book.addStyle(arial));
    s.setText(1, 1, QStringLiteral("행번"));
    s.setText(1, 2, QStringLiteral("점포코드"));
    s.setNumber(2, 1, 1);
    s.setText(2, 2, QStringLiteral("J001"));
    const QString xls = dir.filePath(QStringLiteral("upload.xls"));
    const QString xlsx = dir.filePath(QStringLiteral("upload.xlsx"));
    app.saveAs(xls);
    app.saveAs(xlsx);
    app.quit();
    EXPECT_EQ(detectFormat(xls), Format::Xls);
    EXPECT_EQ(detectFormat(xlsx), Format::Xlsx);
    for (const QString &p : {xls, xlsx}) {
        app.openWorkbook(p);
        EXPECT_EQ(app.activeSheet().name(), QStringLiteral("2024010500"));
        EXPECT_EQ(app.text(2, 2), QStringLiteral("J001"));
        EXPECT_EQ(app.text(2, 1), QStringLiteral("1"));
        EXPECT_EQ(app.usedRowCount(), 2);
        app.quit();
    }
}

TEST(Application, WithoutWorkbookEveryCallFails)
{
    Application app;
    EXPECT_THROW(app.usedRowCount(), AutomationError);
    EXPECT_THROW(app.text(1, 1), AutomationError);
    EXPECT_THROW(app.select(1, 1), AutomationError);
    EXPECT_THROW(app.saveAs(QStringLiteral("/tmp/x.xlsx")), AutomationError);
    QTemporaryDir dir;
    EXPECT_THROW(app.openWorkbook(dir.filePath(QStringLiteral("missing.xls"))), AutomationError);
    EXPECT_FALSE(app.hasWorkbook());
}
