#pragma once
// The table view a screen fills in code: columns by field name, editors per
// column, per-cell events, user and programmatic filters, sorting, grouping,
// bands, footers, master-detail, multi-select and a column layout the screen
// keeps as text.
#include "platform/grid/exportsource.h"
#include "platform/grid/model.h"

#include <QWidget>

#include <functional>
#include <memory>

class QTableView;
class QItemSelection;

namespace Grid {

namespace Internal {
class TableView;
class Delegate;
}

class View : public QWidget {
    Q_OBJECT
public:
    explicit View(QWidget *parent = nullptr);
    ~View() override;

    Model *model() const { return m_model; }
    QTableView *tableView() const;

    // Columns (see Model for the record interface).
    int addColumn(const Column &column) { return m_model->addColumn(column); }
    int ColIndexByName(QStringView name) const { return m_model->ColIndexByName(name); }
    int addBand(const QString &caption) { return m_model->addBand(caption); }
    void setColumnVisible(int c, bool visible);
    bool isColumnVisible(int c) const;
    void setColumnWidth(int c, int width);
    int columnWidth(int c) const;
    int visualIndex(int c) const;
    int columnAt(int visualIndex) const;
    void moveColumn(int c, int visualIndex);

    // Layout texts "NAME:pos,..." and "NAME:width,..." over every column in
    // display order; the screen stores them in the settings store.
    QString columnOrderText() const;
    QString columnSizeText() const;
    void restoreLayout(const QString &orderText, const QString &sizeText);

    // View options.
    void setMultiSelect(bool on);
    void setEnterMovesToNextCell(bool on) { m_enterMoves = on; }
    void setSortingEnabled(bool on);
    void setHeaderFiltersEnabled(bool on);
    void setFilterRowVisible(bool on);
    void setFooterVisible(bool on);
    void setRowHeight(int pixels);

    // Focus and selection.
    int focusedRecord() const;
    int focusedColumn() const;
    void setFocusedCell(int record, int c);
    void setFocusedRecord(int record) { setFocusedCell(record, focusedColumn() < 0 ? 0 : focusedColumn()); }
    QList<int> selectedRecords() const;   // in the order they were selected
    int selectedCount() const { return int(m_selection.size()); }
    bool isSelected(int record) const;
    void selectRecord(int record, bool keepOthers = true);
    void selectAll();
    void clearSelection();

    // Editing. A record edited by the user is posted (beforePost) when the
    // focus moves to another record or post() is called.
    using ValidateHandler = std::function<bool(int record, int c, QVariant &value)>;
    void setValidateHandler(ValidateHandler handler) { m_validate = std::move(handler); }
    void commitValue(int record, int c, const QVariant &value);   // as if the user entered it
    int appendNewRecord();             // appended and focused; cancelEdit() takes it away
    bool hasPendingEdit() const { return m_pendingRecord >= 0; }
    void post();
    void cancelEdit();
    void clickButton(int record, int c);

    QString focusedCellText() const;
    void copyFocusedCell() const;

    std::unique_ptr<ExportSource> exportSource(ExportRows rows) const;

signals:
    void valueChanged(int record, int column);
    void checkToggled(int record, int column, bool checked);
    void buttonClicked(int record, int column);
    void beforePost(int record);
    void cellClicked(int record, int column, Qt::MouseButton button, const QPoint &globalPos);
    void cellDoubleClicked(int record, int column);
    void focusedRecordChanged(int record, int previous);
    void focusedColumnChanged(int column, int previous);
    void selectionChanged();
    void filterChanged();
    void columnMoved(int column, int from, int to);
    void columnResized(int column, int width);
    void detailExpanding(int record, Grid::Model *detail);

private:
    friend class Internal::TableView;
    friend class Internal::Delegate;

    void commitTyped(int record, int c, const QVariant &value, const QString &typed);
    bool commit(int record, int c, const QVariant &value);

    void syncColumn(int c);
    void modelAboutToReset();
    void modelWasReset();
    void recordsRemoved(int first, int count);
    void currentChanged(const QModelIndex &current, const QModelIndex &previous);
    void trackSelection(const QItemSelection &selected, const QItemSelection &deselected);
    void applySelection();
    void startEdit(int record);
    void reopenEditor(int record, int c, const QString &typed);

    Model *m_model;
    Internal::TableView *m_table;
    ValidateHandler m_validate;
    bool m_enterMoves = false;
    bool m_restoring = false;
    bool m_applyingSelection = false;
    bool m_resetting = false;
    bool m_validating = false;
    int m_focusRecord = -1;
    int m_focusColumn = -1;
    std::vector<int> m_selection;        // records in selection order
    std::vector<uint8_t> m_selected;     // by record
    int m_pendingRecord = -1;
    bool m_pendingIsNew = false;
    QVariantList m_pendingSnapshot;
};

} // namespace Grid
