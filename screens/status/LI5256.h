#pragma once
// TfLI5256 "배송사원 실적수량조회-[LI5256]": per allocation date and delivery
// staff member of a carrier's period, the lines delivered, departed and not
// delivered.
#include "screens/status/staffcounts.h"

class TfLI5256 : public TStaffCountsForm {
    Q_OBJECT
public:
    explicit TfLI5256(QWidget *owner);

protected:
    QString CountStatement() const override;
};
