#pragma once
// TfII1001 "사용자 추적관리-[II1001]": the activity log (ERRLOG) of a period
// by company, user name and user id, each entry split into its place
// ("업무") and action, its CSV export, and the grid's column layout kept in
// the settings store (restored at opening).
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

class QComboBox;
class QLabel;
class QPushButton;
class TqdCalEdit;
class TqdEdit;
class TqdPanel;
class TqdPopEdit;
namespace Grid {
class View;
}

class TfII1001 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfII1001(QWidget *owner);

    void DoFind() override { Find(); }
    void DoSave() override {}
    void DoNick1() override { ExportCsv(); }

    void Find();
    void ExportCsv();

    static const char *const kColumnOrderKey;
    static const char *const kColumnSizeKey;

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr;
    TqdCalEdit *FRMDAT_SA = nullptr, *TOODAT_SA = nullptr;
    TqdPopEdit *DEVCDE_SA = nullptr;
    TqdEdit *DEVNME_SA = nullptr, *KORNME_SA = nullptr, *USERID_SA = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QPushButton *finda = nullptr, *savea = nullptr, *opena = nullptr;
    QLabel *ProgressLB = nullptr;
    Grid::View *cxGrid2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Reset();
    void WriteLayout();

    TqdAreaAttr m_saAttr;
    bool m_shown = false;
};
