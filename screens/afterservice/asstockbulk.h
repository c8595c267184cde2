#pragma once
// TAsStockBulk: the tab " 엑셀일괄입력 " of the stock entry screens: the
// template download, the upload with its checks into the bulk grid, and the
// booking of a checked upload in one server transaction.
#include "core/framework/attr.h"
#include "screens/afterservice/asstockentry.h"

#include <QList>
#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QWidget;
class TqdGrid;
class TqdPanel;
namespace Sheet {
class Workbook;
}

// Where a screen's template and uploads hold what (columns 1-based).
struct TAsStockSheet {
    QStringList headers;       // row 1 of the template, from column A
    int feeColumn = 6;
    QList<int> agencyColumns;  // the receipt's or issue's agency; a move's issuing and receiving agency
    int remarkColumn = 7;
    static TAsStockSheet Of(const TAsStockDesign &design);
};

class TAsStockBulk {
public:
    TAsStockBulk(TAsStockEntry *screen, QWidget *parent);

    TqdPanel *Area() const { return DDG; }
    void DownloadTemplate();
    void Upload();
    void Book(QPushButton *button);
    void Clear();

private:
    void BuildGrid();
    void Check(const Sheet::Workbook &book);
    bool BookRows(const QString &day);
    void ShowProgress(bool on);
    int Col(const QString &field) const;

    TAsStockEntry *m_screen;
    const TAsStockDesign &m_design;
    TAsStockSheet m_sheet;
    TqdPanel *DDG = nullptr;
    TqdGrid *grd2 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QWidget *Pln = nullptr;
    QProgressBar *Gauge = nullptr;
    TqdAreaAttr m_attr;
};
