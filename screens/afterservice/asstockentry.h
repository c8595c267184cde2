#pragma once
// TAsStockEntry: the one design of the stock entry screens (receipts AS20,
// issues AS21, moves AS22 of the after-service stock customer). A search
// area with the booking period, the agency (or the two agencies of a move)
// and the brand; the navigator with a row of buttons repeating it; tab 0
// enters the rows one by one in the grid, tab 1 books a workbook in bulk.
// What differs between the three screens is handed over in a TAsStockDesign.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <QString>
#include <functional>
#include <vector>

class QPushButton;
class QTabWidget;
class QToolButton;
class TqdCalEdit;
class TqdEdit;
class TqdGrid;
class TqdPanel;
class TqdPopEdit;
class TAsStockBulk;

// One agency column of the rows with its search edit: the receiving agency
// of a receipt, the issuing one of an issue, both of a move.
struct TAsStockAgency {
    const char *field;       // DEVCDE, OUTDEV, WIPDEV
    const char *caption;     // grid caption
    const char *nameField;   // DEVNME, OUTDEVNME, WIPDEVNME
    const char *nameCaption;
    const char *searchEdit;  // DEVCDE_SA ...
    const char *searchName;  // DEVNME_SA ...
    const char *searchLabel; // "대리점코드" ...
};

struct TAsStockDesign {
    QString code;          // "AS3001"
    QString caption;       // window caption
    QString table;         // "AS20"
    QString dateField;     // WIPDAT, OUTDAT, MOVDAT
    QString serialField;   // WIPSER ...
    QString quantityField; // WIPQTY ...
    QString dateLabel;     // "입고일자": search label and grid caption
    QString dateMissing;   // "입고일자를 입력하여 주세요"
    QString kind;          // "입고", "출고", "재고이동": the word of the bulk messages and the template name
    QString quantityWord;  // "입고수량": the bulk check's word for the quantity
    QString bulkSaveCaption;
    int itemNameWidth = 230;
    std::vector<TAsStockAgency> agencies;
};

class TAsStockEntry : public TSuperForm {
    Q_OBJECT
public:
    TAsStockEntry(QWidget *owner, TAsStockDesign design);
    ~TAsStockEntry() override;

    void InitForm() override;
    void DoFind() override;
    void DoNew() override;
    void DoSave() override;
    void DoCancel() override;
    void DoDelete() override;
    void DoPrint() override {}

    const TAsStockDesign &Design() const { return m_design; }
    // Runs between the serial's read and the insert of a new row (tests
    // take the serial from another connection there).
    std::function<void()> AfterSerialRead;

    // What the bulk tab shares with the screen.
    TqdCalEdit *FromDate() const { return STRDAT_SA; }
    QTabWidget *Pages() const { return PC; }
    // The date message with the focus on the from-date when it is empty.
    bool RequireFromDate();
    int Say(const QString &text);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void BuildSearchArea();
    void BuildButtons();
    void BuildGrid();
    void BindLookups();
    void CANavChange(TEnableSet enableSet);
    void FindCxClick(QPushButton *button);
    void PCChange(int index);
    void grdEnter();
    void grdExit(QWidget *now);
    void grdEndRowEdit(int dataRow, bool &cancel);
    void grdRowCountChanged(int oldCount, int newCount);
    bool SaveNewRow(int dataRow);
    bool SaveCurrentRow(bool keepFocus);
    int Col(const QString &field) const;

    TAsStockDesign m_design;
    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *DG = nullptr;
    TqdCalEdit *STRDAT_SA = nullptr, *ENDDAT_SA = nullptr;
    std::vector<TqdPopEdit *> m_agencyEdits;
    TqdPopEdit *BRNDCD_SA = nullptr;
    TqdEdit *BRNDNM_SA = nullptr;
    QPushButton *FindCx = nullptr, *Newcx = nullptr, *Savecx = nullptr, *Cancelcx = nullptr, *DeleteCx = nullptr;
    QPushButton *bSaveCX = nullptr, *bNewCX = nullptr;
    QToolButton *bExcelCX = nullptr;
    QTabWidget *PC = nullptr;
    TqdGrid *grd = nullptr;
    TAsStockBulk *m_bulk = nullptr;
    TqdAreaAttr m_saAttr, m_dgAttr;
    bool m_shown = false;
    bool m_saving = false;
};
