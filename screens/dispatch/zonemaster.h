#pragma once
// What the two zone master screens share: the frame (hidden navigator,
// search area, grid area), the check column CHKBOX with its clicks, the
// row-header selection and its popup menu entries, the colour of checked
// rows, and what their bulk dialogs read of them (the grid, the host's code,
// whether the signed-in company keeps its own carrier list).
#include "core/framework/attr.h"
#include "core/framework/lookupsql.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <QList>
#include <QPointer>
#include <functional>

class QAction;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QVBoxLayout;
class TqdGrid;
class TqdNavigator;
class TqdPanel;

// One grid column of a zone master.
struct TZoneColumn {
    const char *field;
    const char *caption;
    int width;
    bool visible;
    bool editable;
};

class TZoneMasterScreen : public TSuperForm {
    Q_OBJECT
public:
    explicit TZoneMasterScreen(QWidget *owner);

    // The seller (JE7110) or carrier (JE7112) every statement uses.
    virtual QString HostCode() const = 0;
    // The signed-in company had at least one L005 row when the screen was made.
    bool HasCarrierList() const { return m_hasCarrierList; }
    TqdGrid *Grid() const { return grd; }

    // The text of a buffer cell by field name (0-based row).
    QString Cell(const QString &field, int r) const;
    void SetCellText(const QString &field, int r, const QVariant &value);
    // The 0-based rows whose CHKBOX is "Y", in grid order.
    QList<int> CheckedRows() const;
    // Redraws the grid from its buffer (after a dialog changed cells).
    void Redraw();

    // Popup menu commands.
    void SelectMarked();   // "선택": the rows selected over the row headers get "Y"
    void UnselectMarked(); // "취소"
    void SelectAll();      // "전체선책"
    void UnselectAll();    // "전체취소"
    QMenu *PopupMenu() const { return m_menu; }

    void DoSave() override {}
    void DoCancel() override;

    // The carrier lookup of a company: its L005 carriers when it keeps a list,
    // else the companies of the given kinds.
    static TLookupSql CarrierLookupSql(bool ownList, const QString &company, const QStringList &kinds);
    // "I101 companies of these kinds" as a lookup statement.
    static TLookupSql CompanyLookupSql(const QStringList &kinds);

protected:
    // Builds the frame: top bar with "조회"/"취소", the search area on table,
    // the grid area and grid with the columns; the search area's controls go
    // into SA's layout afterwards (saRow()).
    void BuildFrame(const QString &table, const TZoneColumn *columns, int count);
    QHBoxLayout *SearchRow() const { return m_saRow; }
    // Adds a popup-menu entry after the four check entries.
    QAction *AddMenuEntry(const QString &caption, const std::function<void()> &run);
    // Sets the column's lookup (0-based column by field name).
    void SetColumnLookup(const QString &field, const TLookupSql &sql, const QString &table, const QString &nameField);
    int Say(const QString &text);
    void WriteUsage(const QString &action);
    void showEvent(QShowEvent *e) override;
    void FinishSearch(int rows);
    // Leaving an edited row: the grid's row check, then the screen's save.
    virtual bool SaveRow(int r) = 0;

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *DG = nullptr;
    TqdGrid *grd = nullptr;
    QPushButton *finda = nullptr, *cancela = nullptr;
    TqdAreaAttr m_saAttr, m_dgAttr;
    bool m_shown = false;

private:
    void SetChecks(const QList<int> &rows, const QString &value);
    void CellClicked(int c, int r);
    void EndRowEdit(int dataRow, bool &cancel);

    QMenu *m_menu = nullptr;
    QHBoxLayout *m_saRow = nullptr;
    bool m_hasCarrierList = false;
};
