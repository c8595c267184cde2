#pragma once
// TfAS3021: stock moves from one agency to another (TALVR_AS_DB.AS22), entered row by row or booked
// from a workbook.
#include "screens/afterservice/asstockentry.h"

class TfAS3021 : public TAsStockEntry {
    Q_OBJECT
public:
    explicit TfAS3021(QWidget *owner = nullptr);
    static TAsStockDesign MakeDesign();
};
