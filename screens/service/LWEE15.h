#pragma once
// TfLWEE15: bulk registration of manual CS and A/S receipts (L115) of one
// company from a workbook: a heading in row 1, from row 2 columns B..V in
// the order of the receipt grid. Each row is numbered within its own company
// and registration date and inserted by itself; a failing row stops the
// import with the rows before it kept.
#include "screens/masters/uploaddialog.h"

class TfLWEE15 : public TUploadDialog {
    Q_OBJECT
public:
    explicit TfLWEE15(QWidget *owner = nullptr);

    void Button1Click() { Register(); }

    QString CustomerCode;

protected:
    void Register() override;
};
