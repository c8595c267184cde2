#pragma once
// TAsCodeMaster: the one design of the after-service code masters (items,
// parts, other codes, agencies). A search area holding the signed-in user's
// A/S customer, the table's rows of that customer edited in the grid, and
// the navigator. The grid writes its rows with its generated statements; the
// screen adds its search and a duplicate check on the code. What differs
// between the screens is handed over in a TAsMasterDesign.
#include "core/framework/attr.h"
#include "core/framework/lookupsql.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <QString>
#include <QStringList>
#include <vector>

class TqdEdit;
class TqdGrid;
class TqdPanel;
class TqdPopEdit;

// How a grid column is edited.
enum class TAsCell : std::uint8_t { NoButton, Plain, Lookup };

// One grid column as the masters' tables describe it.
struct TAsColumn {
    const char *field;
    const char *caption;
    int width;
    TAsCell cell = TAsCell::Plain;
    bool readOnly = false;
    bool key = false;         // own key of the table
    bool displayOnly = false; // selected, never written
    bool tinted = false;
    bool right = false;
    bool required = false;
    std::uint8_t type = dttText;
    double length = 0;        // input limit
    TLookupSql lookup;        // code lookups: the name goes into the next column
    const char *lookupTable = "";
};

// A plain text of the search area that the rows' column must contain.
struct TAsSearchText {
    const char *name = nullptr; // object name; none when null
    const char *caption = "";
    const char *column = "";    // column of the search statement
};

// A code of the search area (lookup edit with its name edit) that the rows'
// column must equal; `required` names the message when it is left empty.
struct TAsSearchCode {
    const char *name = nullptr;
    const char *nameEdit = "";
    const char *caption = "";
    TLookupSql lookup;
    const char *lookupTable = "";
    const char *column = "";
    QString required;
};

// A column of a new row and where its value comes from.
enum class TAsFrom : std::uint8_t { Customer, SearchCode, SearchName };
struct TAsNewRowValue {
    const char *field;
    TAsFrom from;
};

struct TAsMasterDesign {
    QString code;    // screen code, "AS1001"
    QString caption; // window caption
    QString table;   // table code of the grid area, db-qualified
    std::vector<TAsColumn> columns;
    TAsSearchText text;
    TAsSearchCode searchCode;
    // The search statement up to its condition on the customer (":CUSCDE");
    // the optional conditions are appended with AND.
    QString select;
    // The code columns of the duplicate check beside CUSCDE; the last one is
    // the cell the cursor goes to.
    QStringList codeFields;
    // The duplicate check of a new row runs only when its code differs from
    // the value the row had when its edit began (else always).
    bool newRowCheckOnlyWhenChanged = false;
    // A changed key is saved as delete and insert of the row in one server
    // transaction (else the UPDATE keyed on the stored row moves it).
    bool keyChangeReplacesRow = false;
    std::vector<TAsNewRowValue> newRow;
    bool findOnShow = false;
};

class TAsCodeMaster : public TSuperForm {
    Q_OBJECT
public:
    TAsCodeMaster(QWidget *owner, TAsMasterDesign design);

    void InitForm() override;
    void DoFind() override;
    void DoNew() override;
    void DoSave() override;
    void DoCancel() override;
    void DoDelete() override;

    const TAsMasterDesign &Design() const { return m_design; }
    // The grid's column records of a design, as Init takes them.
    static void BuildColumns(const TAsMasterDesign &design, TqdGridColAttrs &cols);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void BuildSearchArea();
    void BuildGrid();
    void BindCustomerLookups();
    void grdEndRowEdit(int dataRow, bool &cancel);
    void grdRowCountChanged(int oldCount, int newCount);
    void grdExit(QWidget *now);
    bool SaveCurrentRow(bool keepFocus);
    bool CodeChanged(int dataRow) const;
    bool CodeInUse(int dataRow) const;
    int CodeColumn() const;
    QString Cell(const char *field, int dataRow) const;
    int Say(const QString &text);

    TAsMasterDesign m_design;
    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *MG = nullptr;
    TqdPopEdit *CUSCDE_SA = nullptr;
    TqdEdit *CUSNME_SA = nullptr;
    TqdEdit *m_text = nullptr;      // the search text, when the design has one
    TqdPopEdit *m_code = nullptr;   // the search code, when the design has one
    TqdEdit *m_codeName = nullptr;
    TqdGrid *grd = nullptr;
    TqdAreaAttr m_saAttr, m_mgAttr;
    bool m_shown = false; // InitForm ran: a tab brought to the front again keeps the rows
    bool m_saving = false;
};
