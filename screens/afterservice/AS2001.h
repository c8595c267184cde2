#pragma once
// TfAS2001: the settlement figures of the A/S customer's tickets received in
// a period: per fee kind and per repairer, seven measures each, counted and
// summed for the four job kinds; read-only, saved as .xls.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"
#include "screens/afterservice/assearcharea.h"

class TqdCalEdit;
class TqdPanel;
namespace Grid {
class View;
}

class TfAS2001 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfAS2001(QWidget *owner = nullptr);

    void InitForm() override;
    void DoFind() override;
    void DoNick1() override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void BuildSearchArea();
    void BuildGrid();
    int Say(const QString &text);

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr;
    TAsTicketFilters m_filters;
    TqdCalEdit *FRMDAT_SA = nullptr, *TOODAT_SA = nullptr;
    Grid::View *TV = nullptr;
    TqdAreaAttr m_saAttr;
};
