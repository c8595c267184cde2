#pragma once
// The screens over shipment lines (the zone allocation, the shipment
// confirmation, the contractor allocation) share this base: the line grid
// with its check column, the company and date edits of the search area, the
// view radio, the filling of a search's rows, and what they offer their
// batch dialogs.
#include "core/framework/superform.h"
#include "screens/dispatch/linebatchdialog.h"

#include <QPointer>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class TqdAreaAttr;
class TqdNavigator;
class TqdPanel;
class TqdCalEdit;
class TqdEdit;
class TqdPopEdit;
class TRadioGroup;
namespace Grid {
class View;
struct Column;
}
namespace Net {
class DataSet;
}

// One grid column: field name, caption, width, shown.
struct TLineColumn {
    const char *field;
    const char *caption;
    int width;
    bool visible;
};

class TLineScreen : public TSuperForm, public TLineBatchHost {
    Q_OBJECT
public:
    void SetChecks(bool all, bool checked);
    Grid::View *GridView() const { return cxGrid2; }
    QString CellText(int record, const char *field) const;
    void SetCellText(int record, const char *field, const QString &text);
    bool Checked(int record) const;
    // The dialog opened last (gone once another one opens).
    TLineBatchDialog *BatchDialog() const { return m_dialog; }

    Grid::View *BatchGrid() const override { return cxGrid2; }
    int BatchView() const override;
    QString BatchCompany() const override { return Company(); }
    void BatchDone(bool wroteDatabase) override;

protected:
    explicit TLineScreen(QWidget *owner) : TSuperForm(owner) {}

    QString Company() const;
    int Say(const QString &text);
    void WriteUsage(const QString &action);
    // The checked rows that pass the filter, in display order.
    QList<int> CheckedRecords() const;
    bool AnyChecked() const;
    // Opens a fresh batch dialog over this screen (the previous one is deleted).
    void ShowBatchDialog(TLineBatchDialog *dialog);
    // The grid "cxGrid2TableView1" from the column table: row numbers, the
    // check column, picker cells; `shape` may change a column before it is added.
    void BuildLineGrid(const std::vector<TLineColumn> &columns, const QStringList &pickers,
                       const std::function<void(Grid::Column &)> &shape = {});
    // The search area `SA` on J711 under the navigator, with the date kinds
    // `ComboBox1`, the range, and the company code and name edits, the
    // company looked up among the firms of `kinds` (a fixed literal list).
    void BuildSearchFrame(TqdAreaAttr &attr, TqdNavigator *navigator, const QStringList &dateKinds, const QString &kinds,
                          const QString &companyName);
    // The hidden progress panel ("작업 진행중") with its gauge, at the foot of `page`.
    QWidget *AddProgressPanel(QVBoxLayout *page, const char *panelName, const char *gaugeName, QProgressBar **gauge);
    // "조회": the usage row, then the navigator's find.
    void ConnectFind(QPushButton *button, TqdNavigator *navigator);
    // A partner user's company fixed in the search area; both dates `today`.
    void ResetCompanyAndDates(const QString &today);
    // A search's rows into the grid, numbered from 1 and counted; no row
    // says "조회된 결과가 없습니다...".
    void ShowLines(const Net::DataSet &data);

    TqdPanel *SA = nullptr;
    QComboBox *ComboBox1 = nullptr;
    TqdCalEdit *FRMDAT_SA = nullptr, *TOODAT_SA = nullptr;
    TqdPopEdit *DEVCDE_SA = nullptr;
    TqdEdit *DEVNME_SA = nullptr;
    TRadioGroup *cxRadio = nullptr;
    QLabel *NumTotCount = nullptr;
    Grid::View *cxGrid2 = nullptr;
    QMenu *m_menu = nullptr;

private:
    QPointer<TLineBatchDialog> m_dialog;
};
