#pragma once
// TfAS3031: the actual parts stock of the A/S customer by agency, from the
// yearly stock rows of the stock date's year: one row per item, one column
// per agency, with the item's total, its supply price and the stock amount;
// saved as .xls; a .jpg dropped on the screen becomes the focused item's photo.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

class QCheckBox;
class QRadioButton;
class TqdCalEdit;
class TqdEdit;
class TqdPanel;
class TqdPopEdit;
namespace Grid {
class View;
}

class TfAS3031 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfAS3031(QWidget *owner = nullptr);

    void InitForm() override;
    void DoFind() override;
    void DoDelete() override;
    void DoNick1() override;
    // The drop of files on the screen (paths as dropped).
    void DropFiles(const QStringList &paths);

protected:
    void showEvent(QShowEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    void BuildSearchArea();
    void BuildGrid();
    int Say(const QString &text);

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr;
    TqdPopEdit *CUSCDE_SA = nullptr, *BRNDCD_SA = nullptr;
    TqdEdit *CUSNME_SA = nullptr, *PRDNME_SA = nullptr, *BRNDNM_SA = nullptr;
    QCheckBox *cbStock = nullptr;
    TqdCalEdit *STKDAT_SA = nullptr;
    QRadioButton *RB_MU = nullptr, *RB_YU = nullptr, *RB_ALL = nullptr;
    Grid::View *grdTV = nullptr;
    int m_firstFigure = 0; // the TOTAL column: it and every later one hold figures
    TqdAreaAttr m_saAttr;
};
