#pragma once
// The delivery counts per delivery staff (TfLI5255, TfLI5256): one screen
// design. A search area with the period of registration dates and the
// carrier (a company user's own, fixed), "조회" and F2, "엑셀저장" of the
// page shown, and the statement each screen runs into its grid. Rows come
// in the server's order, numbered from 1.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <QVariantList>

class QPushButton;
class QTabWidget;
class TqdCalEdit;
class TqdEdit;
class TqdPanel;
class TqdPopEdit;
namespace Grid {
class View;
}
namespace Net {
class DataSet;
}

class TStaffCountsForm : public TSuperForm {
    Q_OBJECT
public:
    void DoFind() override { Find(); }
    void DoNick1() override {}   // "엑셀일괄등록" does nothing

    // The checks of the period and the carrier, then the search.
    void Find();
    // "엑셀저장": the grid of the page shown as a .xls file.
    void ExportShown();

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr;
    TqdCalEdit *FRMDAT_SA = nullptr, *TOODAT_SA = nullptr;
    TqdPopEdit *DEVCDE_SA = nullptr;
    TqdEdit *DEVNME_SA = nullptr;
    QPushButton *finda = nullptr, *cxButton5 = nullptr;
    QTabWidget *cxPageControl1 = nullptr;
    Grid::View *cxGrid1 = nullptr;

protected:
    TStaffCountsForm(QWidget *owner, const char *code, const QString &caption);
    void showEvent(QShowEvent *event) override;

    // The grid statement of the first page over the period and the carrier
    // (bound in that order).
    virtual QString CountStatement() const = 0;
    // The grid whose rows the export writes.
    virtual Grid::View *ShownGrid() const { return cxGrid1; }
    // Adds a result page; answers its grid.
    Grid::View *AddPage(const QString &caption, const char *gridName);
    // Runs the statement; false when it failed (shown).
    bool Run(const QString &sql, const QVariantList &params, Net::DataSet &rows);
    // The rows into the grid, numbered from 1 in its first column; each
    // result column fills the grid column of the same name, or the one
    // named by `rename` (result name -> grid name).
    static void Fill(Grid::View *grid, const Net::DataSet &rows, const QList<QPair<QString, QString>> &rename = {});
    QVariantList PeriodAndCarrier() const;

private:
    TqdAreaAttr m_saAttr;
    bool m_shown = false;
};

// "YYYYMMDD" as "YYYY-MM-DD"; anything else (an empty date) as it is.
QString DashedDay(const QString &date);
