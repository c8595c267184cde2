#pragma once
// The records of a grid filled in code, with the columns that show them.
// Records keep the order in which they were filled; the rows the view shows
// are the records that pass the filter, in the sort and group order, with a
// heading row per group and a detail row under each expanded master record.
#include "platform/grid/column.h"
#include "platform/grid/store.h"

#include <QAbstractTableModel>
#include <QSet>

#include <functional>
#include <memory>
#include <vector>

namespace Grid {

enum class Match { Equals, BeginsWith, Contains };

// One filter condition; all conditions are AND-ed. Texts compare without case.
struct Condition {
    int column = -1;
    Match match = Match::Equals;
    QString value;
};

enum class RowKind { Record, Group, Detail };

class Model : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit Model(QObject *parent = nullptr);
    ~Model() override;

    // Columns, found by name: the first column whose name equals, -1 when none.
    int addColumn(const Column &column);
    const Column &column(int c) const { return m_columns[size_t(c)]; }
    int columns() const { return int(m_columns.size()); }
    int ColIndexByName(QStringView name) const;
    void setCaption(int c, const QString &caption);
    void setEditable(int c, bool editable);
    void setColumnVisible(int c, bool visible);
    void setColumnWidth(int c, int width);
    void setColumnStyle(int c, const QColor &background, const QColor &foreground);
    // The alignment of a column's cells, changed after the column was added.
    void setColumnAlignment(int c, Qt::Alignment cells);
    void setHeaderForeground(int c, const QColor &colour);

    int addBand(const QString &caption);
    QStringList bands() const { return m_bands; }
    void setBandCaption(int band, const QString &caption);

    // Records. Within beginUpdate()/endUpdate() the view is told nothing
    // until the outermost endUpdate(), so bulk fills cost no signals.
    void beginUpdate();
    void endUpdate();
    bool isUpdating() const { return m_updateDepth > 0; }
    int recordCount() const { return m_recordCount; }
    void setRecordCount(int n);
    int appendRecords(int n);          // the index of the first new record
    int appendRecord() { return appendRecords(1); }
    void insertRecord(int at);
    void removeRecord(int record);
    void clear();                      // every record; columns stay

    QVariant value(int record, int c) const;
    void setValue(int record, int c, const QVariant &value);
    QString text(int record, int c) const;      // the stored value as text
    void setText(int record, int c, const QString &text);
    double number(int record, int c) const;     // NaN when empty
    void setNumber(int record, int c, double value);
    bool boolean(int record, int c) const;
    void setBoolean(int record, int c, bool value);
    QString displayText(int record, int c) const;

    // Hooks a screen sets: the shown text of a cell, its colours, whether it
    // may be edited now.
    void setDisplayTextHook(std::function<QString(int record, int c, const QString &text)> hook);
    void setCellStyleHook(std::function<void(int record, int c, CellStyle &style)> hook);
    void setEditingAllowedHook(std::function<bool(int record, int c)> hook);
    bool isEditingAllowed(int record, int c) const;

    // Filtering: programmatic conditions, the header filter (one value per
    // column) and the filter row ("contains", one text per column).
    void addCondition(int c, Match match, const QString &value);
    void addConditions(const QList<Condition> &conditions);
    QList<Condition> conditions() const { return m_conditions; }
    void setHeaderFilter(int c, const QString &value);   // a null text clears it
    QString headerFilter(int c) const { return m_headerFilter.value(c); }
    void setFilterRowText(int c, const QString &text);
    QString filterRowText(int c) const { return m_filterRow.value(c); }
    void clearFilter();
    bool isFiltered() const;
    bool isColumnFiltered(int c) const;
    QStringList distinctTexts(int c) const;

    // The records that pass the filter, in display order (also those inside
    // collapsed groups), their count and sums over them.
    const std::vector<int> &filteredRecords() const { return m_filtered; }
    int filteredCount() const { return int(m_filtered.size()); }
    double sum(int c) const;
    bool passesFilter(int record) const;

    // Sorting and grouping.
    void sortBy(int c, Qt::SortOrder order = Qt::AscendingOrder);   // -1 the fill order
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    void groupBy(int c);                                            // -1 no grouping
    int groupColumn() const { return m_groupColumn; }
    void setGroupExpanded(int row, bool expanded);
    bool isGroupExpanded(int row) const;
    int groupRecordCount(int row) const;

    // Master-detail: the detail level has columns of its own and is filled
    // by whoever handles detailExpanding() when a record is expanded.
    void setDetailColumns(const QList<Column> &columns);
    bool hasDetail() const { return !m_detailColumns.isEmpty(); }
    void setExpanded(int record, bool expanded);
    bool isExpanded(int record) const;
    Model *detail(int record) const;
    std::vector<int> expandedRecords() const;
    // Every record in display order, also those the filter leaves out.
    std::vector<int> orderedRecords() const;

    // Rows as shown.
    RowKind rowKind(int row) const { return m_rows[size_t(row)].kind; }
    int recordAt(int row) const;       // -1 for group and detail rows
    int rowOf(int record) const;       // -1 when not shown
    int detailRowOf(int record) const; // the detail row under an expanded record, -1

    // QAbstractItemModel
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    void filterChanged();
    void columnChanged(int c);
    void bandsChanged();
    void recordsRemoved(int first, int count);
    void detailExpanding(int record, Grid::Model *detail);
    void valuesChanged();   // any cell, for footers and totals

private:
    struct Row {
        int index;   // record, group or master record
        RowKind kind;
    };
    struct Group {
        QString key;
        int first;   // in m_filtered
        int count;
    };

    bool isCell(int record, int c) const { return record >= 0 && record < m_recordCount && c >= 0 && c < columns(); }
    void refresh();
    void rebuild();
    void order(std::vector<int> &records) const;
    void cellChanged(int record, int c);
    bool matches(int record, int c, Match match, const QString &value) const;
    QString groupKey(int record) const;

    std::vector<Column> m_columns;
    std::vector<Internal::ColumnStore> m_stores;
    QStringList m_bands;
    int m_recordCount = 0;
    int m_updateDepth = 0;
    bool m_dirty = false;

    QList<Condition> m_conditions;
    QHash<int, QString> m_headerFilter;
    QHash<int, QString> m_filterRow;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    int m_groupColumn = -1;
    QSet<QString> m_collapsedGroups;

    QList<Column> m_detailColumns;
    std::vector<std::unique_ptr<Model>> m_details;   // by record, filled when expanded
    std::vector<uint8_t> m_expanded;

    std::vector<int> m_filtered;
    std::vector<Group> m_groups;
    std::vector<Row> m_rows;
    std::vector<int> m_rowOfRecord;
    std::vector<int> m_detailRowOfRecord;

    std::function<QString(int, int, const QString &)> m_displayTextHook;
    std::function<void(int, int, CellStyle &)> m_cellStyleHook;
    std::function<bool(int, int)> m_editingAllowedHook;
};

} // namespace Grid
