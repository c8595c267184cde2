#pragma once
// TfLWEE10: bulk registration of item-master rows from a workbook laid out as
// the item master's spreadsheet save: headings in rows 1 and 2, from row 3
// columns B..J. A row is looked up by the customer and its two item names:
// a new one is inserted, a stored one updated with the sheet's non-empty
// codes and its charges other than 0.
#include "screens/masters/uploaddialog.h"

class TfLWEE10 : public TUploadDialog {
    Q_OBJECT
public:
    explicit TfLWEE10(QWidget *owner = nullptr);

    void Button1Click() { Register(); }

    QString CustomerCode;

protected:
    void Register() override;
};
