#pragma once
// TfJW9114: bulk registration of a company's stores from a workbook (store
// code, name and driver in columns B..D), optionally after deleting all its
// stores, in one server transaction: one refused row leaves the stores as
// they were.
#include "screens/masters/uploaddialog.h"

class TfJW9114 : public TUploadDialog {
    Q_OBJECT
public:
    explicit TfJW9114(QWidget *owner = nullptr);

    void Button1Click() { Register(); }

    QString CompanyCode;

protected:
    void Register() override;
};
