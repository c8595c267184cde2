#pragma once
// TqdExcel: the small non-visual component that import screens place on
// their forms to measure the workbook they opened in the spreadsheet
// application (Sheet::Application): the used rows of the active sheet and
// where the heading row's data ends. Every operation takes the application
// and acts on its active sheet; rows and columns are 1-based. Automation
// errors (no application, no workbook) are caught and give neutral answers.
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace Sheet {
class Application;
}

class TqdExcel : public QObject {
    Q_OBJECT
public:
    explicit TqdExcel(QObject *parent = nullptr);

    // Selects the cell; false when the application reports an error.
    bool SelectCell(Sheet::Application *app, int row, int col);
    // Moves to the upper end of the active cell's block, then to row 1 of its
    // column; always 1.
    int GoToFirstRow(Sheet::Application *app);
    // The left end of the active cell's block; the active cell stays as it
    // was. 1 on an error before anything was read.
    int GetFirstDataColumn(Sheet::Application *app);
    // The last column holding a value in row 1, scanning from the first data
    // column up to column 256 and stopping after six empty cells in a row;
    // 1 on an error, 0 when the row holds no value at all.
    int GetLastDataColumn(Sheet::Application *app);
    // Rows of the active sheet's used range; 0 on an error.
    int GetUsedRowCount(Sheet::Application *app);

    // References screens may set; the operations above do not use them.
    QPointer<QWidget> STringGrd;
    QPointer<QWidget> TsGrid;
    QPointer<QWidget> TsDBGrid;
    QPointer<QWidget> ProgressBar;

    static constexpr int kLastScannedColumn = 256;
    static constexpr int kEmptyRun = 6;
};
