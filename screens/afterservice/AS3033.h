#pragma once
// TfAS3033: the stock history of one item by movement and by day, from the
// stock carried over to the day before the period; read-only, saved as .xls.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"
#include "screens/afterservice/asstockhistory.h"

class QRadioButton;
class QTabWidget;
class TqdCalEdit;
class TqdEdit;
class TqdPanel;
class TqdPopEdit;
namespace Grid {
class View;
}

class TfAS3033 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfAS3033(QWidget *owner = nullptr);

    void InitForm() override;
    void DoFind() override;
    void DoNick1() override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void BuildSearchArea();
    Grid::View *BuildView(QWidget *parent, bool detail);
    // The checks before either search; false stops it. Fills the query.
    bool Checked(AsStockHistory::Query &q);
    void SearchDaily();
    void SearchDetail();
    void Show(Grid::View *view, const AsStockHistory::Result &res, bool detail);
    void Failed(const std::exception &e);
    AsStockHistory::Half ShownHalf() const;
    int Say(const QString &text);

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr;
    TqdCalEdit *FRMDAT_SA = nullptr, *TOODAT_SA = nullptr;
    TqdPopEdit *PRDCDE_SA = nullptr;
    TqdEdit *PRDNME_SA = nullptr;
    QRadioButton *RB_MU = nullptr, *RB_YU = nullptr, *RB_ALL = nullptr;
    QTabWidget *PC = nullptr;
    Grid::View *grd1TV = nullptr, *grdTV = nullptr;
    TqdAreaAttr m_saAttr;
};
