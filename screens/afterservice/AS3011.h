#pragma once
// TfAS3011: stock issues out of an agency (TALVR_AS_DB.AS21), entered row by row or booked
// from a workbook.
#include "screens/afterservice/asstockentry.h"

class TfAS3011 : public TAsStockEntry {
    Q_OBJECT
public:
    explicit TfAS3011(QWidget *owner = nullptr);
    static TAsStockDesign MakeDesign();
};
