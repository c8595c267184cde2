#pragma once
// TAsStockBulk: the tab " 엑셀일괄입력 " of the stock entry screens: the
// template download, the upload with its checks into the bulk grid, and the
// booking of a checked upload in one server transaction.
#include <QString>

class QPushButton;
class QWidget;
class TAsStockEntry;
class TqdPanel;

class TAsStockBulk {
public:
    TAsStockBulk(TAsStockEntry *screen, QWidget *parent);

    TqdPanel *Area() const { return DDG; }
    void DownloadTemplate();
    void Upload();
    void Book(QPushButton *button);
    void Clear();

private:
    TAsStockEntry *m_screen;
    TqdPanel *DDG = nullptr;
};
