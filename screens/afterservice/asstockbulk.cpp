// The stock entry screens' bulk tab.
#include "screens/afterservice/asstockbulk.h"

#include "core/framework/qdpanel.h"
#include "screens/afterservice/asstockentry.h"
#include "screens/masters/mastersupport.h"

TAsStockBulk::TAsStockBulk(TAsStockEntry *screen, QWidget *parent) : m_screen(screen)
{
    DDG = Named(new TqdPanel(parent), "DDG", {});
}

void TAsStockBulk::DownloadTemplate() {}
void TAsStockBulk::Upload() {}
void TAsStockBulk::Book(QPushButton *) {}
void TAsStockBulk::Clear() {}
