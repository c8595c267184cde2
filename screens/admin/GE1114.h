#pragma once
// TfGE1114 "관리자정보변동이력-[GE1114]": the whole change history of the
// operator's staff ids, newest first, read only; loaded when shown.
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

namespace Grid { class View; }

class TfGE1114 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfGE1114(QWidget *owner);

    void Load();

    Grid::View *cxGrid1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_loaded = false;
};
