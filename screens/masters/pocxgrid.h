#pragma once
// Tfpocxgrid " ◈ 코드값 검색": a list over the statement the opener puts into
// qry (columns CDEKEY and CDENME); a double click chooses the row.
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <memory>

class TPopupGrid;

namespace Net {
class TQueryMan;
}

class Tfpocxgrid : public TSuperForm {
    Q_OBJECT
public:
    explicit Tfpocxgrid(QWidget *owner);
    ~Tfpocxgrid() override;

    std::unique_ptr<Net::TQueryMan> qry;
    TPopupGrid *tsGrid1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Choose();
};
