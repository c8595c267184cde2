#pragma once
// What the order-number duplicate dialog needs of the screen that loaded the
// sheet (the bulk upload): the uploading company, its kind and flags, the
// menu caption it was opened with, and its grid of sheet rows, whose rows
// carry the sheet's row numbers.
#include <QString>

// One order of the sheet that is stored already or repeats in the sheet.
struct TDuplicateGroup {
    QString ORDCDE, MEMNME, OWNTEL, MODTEL, OWNADD;
    QString SUNSER;   // the host row numbers of the group, joined by ":"
    QString IPPDAT, BAEDAT, REGDAT;
};

class TDuplicateHost {
public:
    virtual ~TDuplicateHost() = default;
    virtual QString UploadCompany() const = 0;   // I101.SABUNN
    virtual QString UploadCompanyKind() const = 0;   // I101.GUUBUN
    virtual QString UploadJunchk() const = 0;    // I101.JUNCHK, empty when not passed
    virtual QString UploadMenuCaption() const = 0;
    virtual int RowCount() const = 0;
    // The row-number cell of row `row` (0-based).
    virtual QString RowNumber(int row) const = 0;
    virtual void RemoveRow(int row) = 0;
    virtual void RemoveAllRows() = 0;
};
