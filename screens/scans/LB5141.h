#pragma once
// TfLB5141 "입고 일괄등록-[LB5141]": a company's lines listed, the arrived ones
// ticked, and their receiving (L333.IPPDAT, history "05") registered at once,
// one server transaction per line.
#include "core/data/statushistory.h"
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QWidget;
class TqdCalEdit;
class TqdEdit;
class TqdPanel;
class TqdPopEdit;
class TRadioGroup;
namespace Grid {
class View;
}
namespace Net {
class DataSet;
}

class TfLB5141 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfLB5141(QWidget *owner);

    void DoFind() override { Search(); }

    void Search();
    // "스캔지정선택": the designation popup over the listed lines.
    void OpenDesignation();
    // "입고스캔일괄등록".
    void RegisterBatch();
    // "입고액셀일괄등록": the lines of the labels in column A of a workbook.
    void LoadSheet();
    // The popup menu's entries: the selected rows, or every row.
    void TickSelected(bool on);
    void TickAll(bool on);
    bool IsTicked(int record) const;
    void SetTicked(int record, bool on);

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *DG = nullptr;
    QComboBox *ComboBox1 = nullptr;
    TqdCalEdit *FRMDAT_SA = nullptr, *TOODAT_SA = nullptr;
    TqdPopEdit *DEVCDE_SA = nullptr, *PANCDE_SA = nullptr, *MAKCDE_SA = nullptr;
    TqdEdit *DEVNME_SA = nullptr, *PANNME_SA = nullptr, *MAKNME_SA = nullptr;
    TqdEdit *ORDCDE_SA = nullptr, *BACODE_SA = nullptr;
    TRadioGroup *cxRadio = nullptr;
    QCheckBox *chk_ippdat = nullptr;
    QPushButton *finda = nullptr, *cxButton1 = nullptr, *cxButton2 = nullptr, *cxButton6 = nullptr;
    QLabel *NumTotCount = nullptr;
    QWidget *pln2 = nullptr;
    QProgressBar *Gauge2 = nullptr;
    Grid::View *cxGrid2 = nullptr;
    QMenu *PopupMenu1 = nullptr;

    // The writer of the history rows; tests put in one that fails.
    std::unique_ptr<StatusHistory::Writer> History;

protected:
    void showEvent(QShowEvent *event) override;

private:
    int Say(const QString &text);
    // Appends the rows of a line read, numbered on from the grid's last row.
    void AppendLines(const Net::DataSet &rows);
    void WriteUsage(const QString &button);
    QString CompanyKind(const QString &company);
    // One ticked line in its own transaction; answers false when it failed.
    bool RegisterLine(int record, const QString &date, const QString &time, const QString &company,
                      const QString &companyName);

    TqdAreaAttr m_saAttr, m_dgAttr;
    QString m_lastFolder;   // of the last workbook loaded
    bool m_shown = false;
};
