#pragma once
// TfLI5255 "배송사원별배송수량조회-[LI5255]": the delivered lines of a
// carrier's period per delivery staff member; a double click lists one
// member's lines on the second page with the receiver's name, phone and
// address masked.
#include "screens/status/staffcounts.h"

class TfLI5255 : public TStaffCountsForm {
    Q_OBJECT
public:
    explicit TfLI5255(QWidget *owner);

    // The lines of the first page's focused member on the second page.
    void ShowMemberLines();

    Grid::View *cxGrid2 = nullptr;

protected:
    QString CountStatement() const override;
    Grid::View *ShownGrid() const override;
};
