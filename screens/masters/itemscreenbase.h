#pragma once
// TItemScreenBase: what the item master (TfEE1010) and the item-code map
// (TfEE1020) share. Both keep the rows of one customer in a banded grid filled
// in code; a hidden navigator holds the state, five buttons of the top bar
// write their usage row and reach the actions, the customer is chosen in the
// search area (fixed for a partner company's user), the grid's key columns are
// editable only after New, a posted row is saved by the screen, Delete acts
// only when the grid has the focus, and the grid is saved as a spreadsheet
// that doubles as the upload template. The two screens give their columns,
// statements and bulk registration dialog.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <QStringList>
#include <functional>

class QHBoxLayout;
class QPushButton;
class TqdEdit;
class TqdPanel;
class TqdPopEdit;
class TfLI9701;
namespace Grid {
class View;
class Model;
}
namespace Net {
class DataSet;
class TRequest;
}

// A column of a dataset's row by name, as text (empty when there is no such column).
QString FieldText(const Net::DataSet &ds, int row, const char *column);

struct TItemScreenText {
    const char *Code;            // "EE1010"
    QString Caption;             // window title
    QString Table;               // table of the areas
    QString CustomerQuery;       // lookup statement of PANCDE_SA
    const char *UploadButton;    // object name of the "엑셀업로드" button
    QString SaveButtonCaption;   // "엑셀 양식/저장" or "엑셀저장"
    QStringList KeyColumns;      // columns editable only after New
    QStringList OpenAtStart;     // key columns editable from form creation until the first Find
};

enum class TFocusArea { Search, GridArea, Grid };

class TItemScreenBase : public TSuperForm {
    Q_OBJECT
public:
    void InitForm() override;
    void DoFind() override;
    void DoNew() override;
    void DoSave() override;
    void DoCancel() override;
    void DoDelete() override;
    void DoNick1() override;
    void CAClick(TqdNavigator *sender, TNickName button) override;

    // The grid's cells by column name; an unknown name reads empty and writes nothing.
    QString Cell(int record, const QString &column) const;
    void SetCell(int record, const QString &column, const QString &value);
    Grid::View *GridView() const { return cxGrid1; }
    // The screen's customer (PANCDE_SA).
    QString Customer() const;
    // The spreadsheet save of the grid to `path` (".xls" appended when missing);
    // false with the reason when the file could not be written.
    bool ExportGrid(const QString &path, QString *why) const;

protected:
    TItemScreenBase(QWidget *owner, const TItemScreenText &text);
    // Edits of the search area (not yet placed in a layout).
    TqdEdit *SearchTextEdit(const char *name, const char *field, const QString &caption);
    TqdEdit *SearchNameEdit(const char *name, const char *field);
    TqdPopEdit *SearchCompanyEdit(const char *name, const char *field, const QString &caption, const QString &query,
                                  TqdEdit *nameEdit);
    QWidget *SearchLabel(const QString &text);
    // A text column of the grid (named as its data field) under a band.
    int AddTextColumn(const char *name, const QString &caption, int width, int band, bool editable,
                      bool withButton = false);
    // The row-number column "행번" (an integer with a centred heading).
    int AddRowNumberColumn(const char *name, int band, bool visible = true);
    // Called by the subclass's constructor once its columns are added.
    void FinishGrid();
    // The form's first showing initialises it; a tab brought to the front
    // again keeps the search values and the grid.
    void showEvent(QShowEvent *e) override;

    // What differs between the screens.
    virtual bool Display() = 0;                 // fills the grid; false when nothing was found
    virtual void FillNewRecord(int record) = 0;
    virtual void SaveRecord(int record) = 0;
    virtual bool DeleteRow(int record) = 0;      // false: refused with the screen's message
    virtual void OpenBulkRegistration(bool fromNavigator) = 0;
    virtual void CellButton(int record, const QString &column) = 0;
    virtual void NameLookup(int record, const QString &leftColumn) = 0;
    virtual bool CellClickEdits() const { return false; }

    int Say(const QString &text, int kind = 2, int buttons = 4);
    // Runs work that reaches the server; a failure is shown in the program's
    // error box and answers false.
    bool Guarded(const std::function<void()> &work);
    // The grid read again from the database after a refused save (quietly:
    // the failure was shown already); what it held is not in the table.
    void Reread();
    void UsageRow(const QString &caption);
    bool RequireCustomer();
    void SetKeysEditable(bool on) { m_openKeys = on ? m_text.KeyColumns : QStringList(); }
    // Shows the listed code popup; on OK the record's two columns take the chosen CDEKEY and CDENME.
    void PickInto(TfLI9701 &popup, int record, const QString &codeColumn, const QString &nameColumn);
    Net::TRequest *Db() const;

    TItemScreenText m_text;
    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *DG = nullptr;
    QHBoxLayout *saRow = nullptr;               // subclasses add their search fields here
    TqdEdit *PRDNME_SA = nullptr, *PANNME_SA = nullptr;
    TqdPopEdit *PANCDE_SA = nullptr;
    QPushButton *uploadButton = nullptr, *cxButton5 = nullptr;
    QPushButton *finda = nullptr, *savea = nullptr, *cancela = nullptr, *deletea = nullptr, *newa = nullptr;
    Grid::View *cxGrid1 = nullptr;
    Grid::Model *model = nullptr;
    TqdAreaAttr m_saAttr, m_dgAttr;
    bool m_gridLoaded = false;

private:
    void SetButtons();
    void ActionButton(QPushButton *button, TNickName action);
    void SpreadsheetSave();
    void FocusChanged(QWidget *old, QWidget *now);
    QStringList m_openKeys;      // the key columns editable now
    TFocusArea m_focusArea = TFocusArea::Search;
    bool m_shown = false;
};
