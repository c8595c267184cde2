#pragma once
// TfAS3001: stock receipts into an agency (TALVR_AS_DB.AS20), entered row by row or booked
// from a workbook.
#include "screens/afterservice/asstockentry.h"

class TfAS3001 : public TAsStockEntry {
    Q_OBJECT
public:
    explicit TfAS3001(QWidget *owner = nullptr);
    static TAsStockDesign MakeDesign();
};
