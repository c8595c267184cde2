#pragma once
// TfLE1115: manual CS and A/S receipts (L115) of a company, entered by hand
// one grid row per receipt on the registration tab, imported in bulk from a
// workbook (TfLWEE15) and chosen on the print tab for their slips (TfLR5152).
// A company's own user works on his company only.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <QString>

class QComboBox;
class QMenu;
class QPushButton;
class QTabWidget;
class TqdCalEdit;
class TqdEdit;
class TqdGrid;
class TqdPanel;
class TqdPopEdit;

class TfLE1115 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfLE1115(QWidget *owner = nullptr);

    void InitForm() override;
    void DoFind() override;
    void DoNew() override;
    void DoSave() override;
    void DoCancel() override;
    void DoDelete() override;
    void DoNick1() override { OpenImport(); }

    // "엑셀업로드" and "엑셀일괄등록": the import dialog for the chosen company.
    void OpenImport();
    // "출력": the slips of the rows marked on the print tab.
    void PrintClick();

    // Print-tab selection (the grid's pop-up menu).
    void MarkSelected(bool on);
    void MarkAll(bool on);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void BuildSearchArea();
    TqdGrid *BuildGrid(TqdPanel *area, TqdAreaAttr &attr, bool printing);
    void SetButtons();
    bool RequireCompany();
    void GridEntered();
    void grdEndRowEdit(int dataRow, bool &cancel);
    bool SaveCurrentRow(bool keepFocus);
    void grdExit(QWidget *now);
    void CurrentCellChanged();
    void ToggleMark(int col, int row);
    void FillPrinters();
    QString Cell(TqdGrid *grid, const char *field, int row) const;
    int Say(const QString &text);
    void UsageRow(const QString &action);

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *DG = nullptr, *DG2 = nullptr;
    TqdPopEdit *PANCDE_SA = nullptr;
    TqdEdit *PANNME_SA = nullptr, *MEMNME_SA = nullptr, *OWNTEL_SA = nullptr;
    TqdCalEdit *FRMDAT_SA = nullptr, *TOODAT_SA = nullptr;
    QPushButton *uploadButton = nullptr, *printButton = nullptr;
    QPushButton *finda = nullptr, *savea = nullptr, *cancela = nullptr, *deletea = nullptr;
    QComboBox *cxComboBox1 = nullptr;
    QTabWidget *page1 = nullptr;
    TqdGrid *grd = nullptr, *grd2 = nullptr;
    QMenu *m_menu = nullptr;
    TqdAreaAttr m_saAttr, m_dgAttr, m_dg2Attr;
    // The period and company of the last search on the print tab.
    QString m_printFrom, m_printTo, m_printCompany;
    bool m_shown = false;
    bool m_saving = false;
    bool m_printing = false;
};
