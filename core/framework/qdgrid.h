#pragma once
// TqdGrid: the framework's table control. Columns come from the column
// records; the row buffer Buffer[c][r] (0-based) is shared with the screen,
// which reads and writes it directly. The grid loads it from a dataset, shows
// and sorts it, copies it to the clipboard, edits it in its cells and writes
// the current row to its table with generated statements (bound values).
// Data rows and column numbers of the grid are 1-based.
#include "core/framework/attr.h"
#include "core/framework/areastatements.h"
#include "core/framework/qdgridbuffer.h"
#include "core/framework/qdgridcells.h"
#include "core/framework/libtype.h"
#include "core/framework/qdnavigator.h"

#include <QPointer>
#include <QTableView>
#include <QVariant>
#include <QVector>
#include <functional>

class TqdGridHost;
class TqdGridModel;
class TqdMaskDefs;
class TqdDateTimeDef;
namespace Net {
class TQueryMan;
class TRequest;
}

enum TGridMode : std::uint8_t { gmBrowse, gmEdit, gmEditInsert, gmListBox };
// What a duplicate test found: a row, none, or it could not run.
enum class TqdKeyTest : std::uint8_t { Found, Free, Failed };

class TqdGrid;

// The lookup layer's openers and code lookup for the lookup cells, installed
// once by the program (InstallLookupHooks).
struct TqdGridLookupHooks {
    // The lookup window under the current cell; name and code in and out,
    // true when the user chose.
    std::function<bool(Net::TRequest *connection, const TLookupSql &statement, TqdGrid *grid, const QString &table,
                       QString &name, QString &code)>
        GridPopup;
    // The calendar of the current cell; true with the chosen date.
    std::function<bool(TqdGrid *grid, QString &date)> GridCalendarPopup;
    // The name of a code by the lookup statement ("" when not found); throws
    // when the statement cannot run.
    std::function<QString(Net::TRequest *connection, const TLookupSql &statement, const QString &code)> LookupName;
};

class TqdGrid : public QTableView, private TqdGridCells {
    Q_OBJECT

public:
    explicit TqdGrid(QWidget *parent = nullptr);
    ~TqdGrid() override;

    // The row buffer: Buffer[c][r]; an invalid variant is an unassigned cell.
    QVector<TqdGridColumn> Buffer;
    // The current row's values before it was edited.
    QVector<QVariant> Snapshot;
    bool SortEnabled = true;

    bool Init(const TqdGridAttr *gridAttr, const TqdGridColAttrs *colAttrs);
    int ColIndexByName(const QString &fieldName) const;
    int RecordCount() const { return m_recordCount; }
    void SetRecordCount(int count) { m_recordCount = count; }
    int Rows() const { return m_rows; }
    int Cols() const { return m_colAttrs.Count(); }
    TGridMode GridMode() const { return m_gridMode; }
    bool StoreData() const { return m_storeData; }

    int LoadFromDataSet(Net::TQueryMan *dataSet);
    int AppendFromDataSet(Net::TQueryMan *dataSet);
    void ClearRows();
    void DeleteAllRows();
    void AllocBuffer();
    void AppendBufferRow();
    void DeleteBufferRow(int r);
    void SetCell(const QVariant &value, int c, int r);
    QVariant GetCell(int c, int r) const;
    int ShowBuffer();
    // Shows the records appended to the buffer since the last show (browse
    // state, no query) without reloading the ones shown already; a grid
    // showing none, or in a row edit, shows the whole buffer.
    int ShowAppended();
    void SortColumn(int c, bool descending);
    void GotoCell(int colNo, int dataRow);
    TqdGridAttr *GetGridAttr() { return &m_gridAttr; }
    TqdGridColAttr *GetColAttr(int colNo) const { return m_colAttrs.FindByNo(colNo); }
    void SetColAttr(int colNo, const TqdGridColAttr &attr);
    void SetStateMode(TStateMode mode);
    TStateMode GetStateMode() const;
    void SetAreaMode(TAreaMode mode);
    TqdNavigator *Navigator() const { return m_navigator; }
    QString TableName() const { return m_tableName; }
    TSortPicture SortPicture(int colNo) const;
    // The current data row (0 when none) and column number.
    int CurrentDataRow() const;
    int CurrentDataCol() const;
    // The cell as the grid shows it (number and date masks applied).
    QString CellText(int colNo, int dataRow) const;
    void CopyToClipboard();
    QString ClipboardText() const;
    // Whole rows selected, several at a time (click, Ctrl+click, Shift+click,
    // Shift+arrows), with the row header shown; off (the default), one cell
    // at a time without a row header.
    void SetRowSelect(bool on);
    bool RowSelect() const { return m_rowSelect; }
    // The data rows (1-based, ascending) that hold a selected cell.
    QList<int> SelectedRows() const;

    // Editing and statements.
    bool NewRecord();
    int CancelEdit();
    bool PostRow();
    bool SaveRow(int kind);
    bool ExecuteSql(int kind);
    void DeleteRecord();
    bool ValidateRow(int dataRow);
    int PostFromArea(QWidget *area);
    void RowToLinkWorkR(int dataRow);
    TqdStatement BuildSql(int kind) const;
    QString CheckPopupCode(Net::TRequest *connection, const TLookupSql &lookupSql, int dataRow, int colNo);
    double NextColumnSerial(int colNo, double length) const;
    QString MasterKeyValue(const QString &fieldName) const;
    bool KeyChanged() const;
    TqdKeyTest TestKey() const;
    // True when the last SaveRow stopped at the key test's "already entered"
    // message (the user has been told), false after any other outcome.
    bool KeyRefused() const { return m_keyRefused; }
    // True while a row edit (a change of a row's cells) is open.
    bool RowEditing() const { return m_rowEditRow > 0; }
    // True while the offered new row (the last one, not yet saved) is shown.
    bool HasPendingRow() const { return GetStateMode() == smInsert && m_rows > m_recordCount && m_rows > 0; }

    // The screen's handlers of the grid's events.
    std::function<void(TqdGrid *, int colNo, int dataRow, QVariant &value)> OnCellLoaded;
    // The colours of one cell, asked for while it is painted (column number
    // and data row 1-based): background and font colour come in as the
    // column's (clNone: the grid's own) and may be changed; a selected cell
    // keeps the selection's colours. Unset, it costs nothing.
    std::function<void(TqdGrid *, int colNo, int dataRow, TColor &background, TColor &fontColor)> OnCellColor;
    std::function<void(TqdGrid *, int oldRow, int newRow)> OnRowChanged;
    std::function<void(TqdGrid *, int oldCount, int newCount)> OnRowCountChanged;
    std::function<void(TqdGrid *, int dataRow, bool &cancel)> OnStartRowEdit;
    std::function<void(TqdGrid *, int colNo, int dataRow, bool byUser)> OnCellEdit;
    std::function<void(TqdGrid *, int colNo, int dataRow, bool &cancel)> OnEndCellEdit;
    std::function<void(TqdGrid *, int dataRow, bool &cancel)> OnEndRowEdit;
    std::function<void(TqdGrid *, int colNo, int dataRow)> OnButtonClick;
    // Sees every key first; true keeps the key from the grid.
    std::function<bool(TqdGrid *, QKeyEvent *)> OnKeyDown;
    // The code lookup window of a lookup cell (F1 or the cell button): the
    // table code and the cell's code in, the chosen code and name out; true
    // when a row was chosen. Unset, the installed lookup window opens.
    std::function<bool(TqdGrid *, const QString &table, QString &code, QString &name)> GridPopup;
    static TqdGridLookupHooks &LookupHooks();

protected:
    // Draws the grid lines itself (qdgridpaint.cpp).
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void commitData(QWidget *editor) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // What the model and the delegate see (qdgrid.cpp).
    int CellRows() const override { return m_rows; }
    int CellCols() const override { return m_colAttrs.Count(); }
    const TqdGridColAttr *CellColumn(int c) const override { return m_colAttrs.GetItem(c); }
    QString CellDisplay(int c, int r) const override { return displayText(c, r); }
    void CellColours(int c, int r, TColor &background, TColor &foreground) const override
    {
        if (OnCellColor)
            OnCellColor(const_cast<TqdGrid *>(this), c + 1, r + 1, background, foreground);
    }
    QString CellHeading(int c) const override { return m_headings.value(c); }
    TSortPicture CellSortPicture(int c) const override { return m_sortPictures.value(c, spNone); }
    bool CellsEditable() const override;
    int CellCurrentColumn() const override { return currentIndex().isValid() ? currentIndex().column() : -1; }
    void CellUserChanged(int colNo, int dataRow) override { userChanged(colNo, dataRow); }
    bool CellEdited(int colNo, int dataRow, const QVariant &value) override { return cellEdited(colNo, dataRow, value); }
    void CellEditEnded(int colNo, int dataRow, bool &cancel) override { endCellEdit(colNo, dataRow, cancel); }
    void CellButtonClicked(int colNo, int dataRow) override { buttonClicked(colNo, dataRow); }
    void CellPopupKey(const QString &key) override { cellPopup(key); }
    void CellEditorOpened(QWidget *editor) override { m_editor = editor; }
    // Set-up (qdgrid.cpp).
    bool checkInit(const TqdGridAttr *gridAttr, const TqdGridColAttrs *colAttrs);
    void bindArea(TqdGridHost *area);
    void applyModes();
    void applySelection();
    void buildColumns();
    void setRows(int rows);
    void resetView();
    bool entryInGrid() const;
    bool entryOutside() const;
    TqdGridHost *linkArea() const;
    void enableMaster();
    void doEnter();
    void reselectCurrentLater();
    // Loading, display and sorting (qdgridload.cpp).
    void fillRows(Net::TQueryMan &ds, int firstRow, bool appending);
    void takeSnapshot(int r);
    void afterShow(int n);
    QString displayText(int c, int r) const;
    void headingClicked(int section);
    void doHeadingUp(int colNo);
    void doHeadingClick(int colNo);
    bool pinnedFirstColumn(bool descending) const;
    void refreshCell(int c, int r);
    void refreshRow(int r);
    // The editing cycle (qdgridedit.cpp).
    void userChanged(int colNo, int dataRow);
    void startRowEdit(int dataRow);
    bool cellEdited(int colNo, int dataRow, const QVariant &editorValue);
    void endCellEdit(int colNo, int dataRow, bool &cancel);
    void undoCellEdit(int colNo, int dataRow);
    void undoRowEdit();
    bool endRowEdit();
    bool settleUnsavedRow(int dataRow);
    void appendPendingRow();
    void removePendingRow();
    void rowCountChanged(int oldCount, int newCount);
    void recomputeFormulas(int c, int r);
    void cellPopup(const QString &key);
    void buttonClicked(int colNo, int dataRow);
    bool validationMessage(int colNo, int dataRow, const QString &text, const QString &title);
    void commitOpenEditor();
    // The row the statements write: the edited row, else the current one (0-based).
    int statementRow() const;
    // Statements (qdgridsql.cpp).
    Net::TRequest *connection() const;
    void normaliseRow(int r);
    bool execStatement(const TqdStatement &st, int kind, qint64 *affected = nullptr) const;
    bool updateRow();
    bool replaceRow();
    bool rowSaved(int r);
    void removeRow(int r);

    TqdGridAttr m_gridAttr;
    TqdGridColAttrs m_colAttrs;
    TqdGridModel *m_model = nullptr;
    TqdNavigator *m_ownNavigator = nullptr;
    QPointer<TqdNavigator> m_navigator;
    TqdMaskDefs *m_maskDefs = nullptr;
    TqdDateTimeDef *m_dateTimeDef = nullptr;
    TqdGridHost *m_parentArea = nullptr;
    TqdGridHost *m_masterArea = nullptr;
    QString m_tableName;
    QVector<QString> m_headings;
    QVector<TSortPicture> m_sortPictures;
    TStateMode m_state = smBrowse;
    TAreaMode m_areaMode = amSA;
    TGridMode m_gridMode = gmBrowse;
    bool m_storeData = false;
    bool m_rowSelect = false;
    int m_rows = 0;
    int m_recordCount = 0;
    bool m_focused = false;
    bool m_loading = false;
    int m_rowEditRow = 0;       // the data row of the open row edit, 0 when none
    bool m_keepEditor = false;  // the end of the cell edit was cancelled
    bool m_movingBack = false;  // putting the current row back after a refused row change
    bool m_keyRefused = false;
    QPointer<QWidget> m_editor; // the open cell editor
};
