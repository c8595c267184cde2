#pragma once
// TfIE1014 "관리자정보관리-[IE1014]": the login ids of a partner company's
// members with their contact data, read only, and their spreadsheet save.
// A partner user sees his own company only.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

class QPushButton;
class TqdEdit;
class TqdPanel;
class TqdPopEdit;
namespace Grid { class View; }

class TfIE1014 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfIE1014(QWidget *owner);

    void DoFind() override { Search(); }

    void Search();
    void FindClick();
    void ExcelClick();

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr;
    TqdEdit *USERID_SA = nullptr, *KORNME_SA = nullptr, *PANNME_SA = nullptr;
    TqdPopEdit *PANCDE_SA = nullptr;
    QPushButton *FindBtn = nullptr, *ExcelBtn = nullptr;
    Grid::View *cxGrid1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    TqdAreaAttr m_saAttr;
    bool m_shown = false;
};
