/*
 * Keeps records in one store per column and derives from them the rows a Qt view shows. Cell
 * setters end in cellChanged(), which announces a single cell, while changes of records, filter,
 * sort or grouping end in refresh(), which resets the model around rebuild(). A record index is a
 * position in the stores; a row index is a position in m_rows and holds only until the next
 * rebuild. Between beginUpdate() and endUpdate() both paths merely mark the model dirty, so the
 * rows stay as last built until the outermost endUpdate().
 */
#include "platform/grid/model.h"

#include "platform/grid/format.h"
#include "platform/image/jpeg.h"

#include <QBrush>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Grid {
namespace {

// Stands for an empty number. NaN is unequal even to itself, so emptiness has to be tested with
// std::isnan, not with ==.
constexpr double kNull = std::numeric_limits<double>::quiet_NaN();

double parseNumber(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return kNull;
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
        QString text = value.toString().trimmed();
        // Commas count as group separators, so "1,234.5" reads as 1234.5. Text that is no number
        // becomes empty rather than zero.
        text.remove(QLatin1Char(','));
        bool ok = false;
        const double v = text.toDouble(&ok);
        return ok ? v : kNull;
    }
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok ? v : kNull;
}

bool parseBoolean(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString) {
        const QString t = value.toString().trimmed();
        // "Y" and "1" must match exactly, "true" in any case; other text, "y" included, is false.
        return t == QLatin1String("Y") || t == QLatin1String("1")
            || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
    return value.toBool();
}

QString headingText(const QString &caption)
{
    QString text = caption;
    // The pair goes first: replacing single carriage returns before it would turn one "\r\n" into
    // two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

Model::Model(QObject *parent) : QAbstractTableModel(parent) {}

Model::~Model() = default;

int Model::addColumn(const Column &column)
{
    const int c = int(m_columns.size());
    beginInsertColumns({}, c, c);
    m_columns.push_back(column);
    m_stores.emplace_back(column.kind);
    // A column added after records exist gets an entry for each of them. Columns and stores share
    // their index, and each store must be as long as the record count.
    m_stores.back().resize(m_recordCount);
    endInsertColumns();
    return c;
}

int Model::ColIndexByName(QStringView name) const
{
    for (size_t c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].name == name)
            return int(c);
    return -1;
}

// Like the column setters below, this takes a valid column index for granted.
void Model::setCaption(int c, const QString &caption)
{
    m_columns[size_t(c)].caption = caption;
    emit headerDataChanged(Qt::Horizontal, c, c);
    emit columnChanged(c);
}

void Model::setEditable(int c, bool editable)
{
    m_columns[size_t(c)].editable = editable;
    emit columnChanged(c);
}

void Model::setColumnVisible(int c, bool visible)
{
    m_columns[size_t(c)].visible = visible;
    emit columnChanged(c);
}

void Model::setColumnWidth(int c, int width)
{
    m_columns[size_t(c)].width = width;
    emit columnChanged(c);
}

void Model::setColumnStyle(int c, const QColor &background, const QColor &foreground)
{
    m_columns[size_t(c)].background = background;
    m_columns[size_t(c)].foreground = foreground;
    // Without rows there is no cell to report, and the last row would be -1.
    if (!m_rows.empty())
        emit dataChanged(index(0, c), index(rowCount() - 1, c));
}

void Model::setColumnAlignment(int c, Qt::Alignment cells)
{
    m_columns[size_t(c)].cellAlignment = cells;
    if (!m_rows.empty())
        emit dataChanged(index(0, c), index(rowCount() - 1, c));
}

void Model::setHeaderForeground(int c, const QColor &colour)
{
    m_columns[size_t(c)].headerForeground = colour;
    emit headerDataChanged(Qt::Horizontal, c, c);
}

int Model::addBand(const QString &caption)
{
    m_bands.append(caption);
    emit bandsChanged();
    return int(m_bands.size()) - 1;
}

void Model::setBandCaption(int band, const QString &caption)
{
    m_bands[band] = caption;
    emit bandsChanged();
}

void Model::beginUpdate()
{
    ++m_updateDepth;
}

void Model::endUpdate()
{
    // Calls nest: from depth 2 the first call only lowers it to 1, the second reaches 0 and goes
    // on to the refresh. A call at depth 0 does nothing, so the depth cannot turn negative.
    if (m_updateDepth == 0 || --m_updateDepth > 0)
        return;
    if (m_dirty)
        refresh();
}

void Model::setRecordCount(int n)
{
    n = std::max(0, n);
    // Sent before anything shrinks, so that a directly connected listener can still read the
    // records that go. Shrinking from 10 to 7 reports first 7, count 3. The signal is sent during
    // an update as well.
    if (n < m_recordCount)
        emit recordsRemoved(n, m_recordCount - n);
    for (auto &store : m_stores)
        store.resize(n);
    m_details.resize(size_t(n));
    // Added records start collapsed and without a detail model.
    m_expanded.resize(size_t(n), 0);
    m_recordCount = n;
    refresh();
}

int Model::appendRecords(int n)
{
    const int first = m_recordCount;
    setRecordCount(m_recordCount + n);
    return first;
}

void Model::insertRecord(int at)
{
    // A position past the end appends, a negative one inserts at the front.
    at = std::clamp(at, 0, m_recordCount);
    for (auto &store : m_stores)
        store.insert(at);
    // Details and expansion flags are held by record index, so they must shift together with the
    // stores; otherwise the records behind the new one would take over their neighbour's detail.
    m_details.insert(m_details.begin() + at, nullptr);
    m_expanded.insert(m_expanded.begin() + at, 0);
    ++m_recordCount;
    refresh();
}

void Model::removeRecord(int record)
{
    if (record < 0 || record >= m_recordCount)
        return;
    emit recordsRemoved(record, 1);
    for (auto &store : m_stores)
        store.erase(record);
    // This destroys the record's detail model, so a pointer taken from detail() is invalid from
    // here on. recordsRemoved() above is the last chance to let go of it.
    m_details.erase(m_details.begin() + record);
    m_expanded.erase(m_expanded.begin() + record);
    --m_recordCount;
    refresh();
}

// Filter, sort, grouping and the set of collapsed groups stay in force and apply to the records
// filled in next.
void Model::clear()
{
    if (m_recordCount > 0)
        emit recordsRemoved(0, m_recordCount);
    for (auto &store : m_stores)
        store.clear();
    m_details.clear();
    m_expanded.clear();
    m_recordCount = 0;
    refresh();
}

QVariant Model::value(int record, int c) const
{
    if (!isCell(record, c))
        return {};
    const auto &store = m_stores[size_t(c)];
    if (store.holdsText())
        return store.text(record).toString();
    if (store.holdsNumber()) {
        const double v = store.number(record);
        if (std::isnan(v))
            return {};
        // Integers are held as doubles and rounded to the nearest on reading, halves away from
        // zero: 2.5 gives 3 and -2.5 gives -3.
        if (store.kind() == Kind::Integer)
            return qlonglong(std::llround(v));
        return v;
    }
    if (store.holdsPicture())
        return store.picture(record).isNull() ? QVariant() : QVariant(store.picture(record));
    return store.boolean(record);
}

void Model::setValue(int record, int c, const QVariant &value)
{
    if (!isCell(record, c))
        return;
    auto &store = m_stores[size_t(c)];
    // The column's store decides the conversion, not the type of the value passed in: text "12"
    // put into a number column is stored as the number 12.
    if (store.holdsText())
        store.setText(record, value.toString());
    else if (store.holdsNumber())
        store.setNumber(record, parseNumber(value));
    else if (store.holdsPicture())
        store.setPicture(record, value.metaType().id() == QMetaType::QImage ? value.value<QImage>()
                                 : value.metaType().id() == QMetaType::QByteArray
                                     ? Image::decodeJpeg(value.toByteArray())
                                     : QImage());
    else
        store.setBoolean(record, parseBoolean(value));
    cellChanged(record, c);
}

QString Model::text(int record, int c) const
{
    if (!isCell(record, c))
        return {};
    const auto &store = m_stores[size_t(c)];
    if (store.holdsText())
        return store.text(record).toString();
    // The empty format leaves out the column's pattern, which only displayText() applies.
    if (store.holdsNumber())
        return formatNumber(store.number(record), QString());
    if (store.holdsPicture())
        return {};
    return store.boolean(record) ? QStringLiteral("True") : QStringLiteral("False");
}

void Model::setText(int record, int c, const QString &text)
{
    if (!isCell(record, c))
        return;
    auto &store = m_stores[size_t(c)];
    if (!store.holdsText()) {
        // setValue() parses the text for the column's type and announces the change itself, hence
        // the return without a second cellChanged().
        setValue(record, c, text);
        return;
    }
    store.setText(record, text);
    cellChanged(record, c);
}

double Model::number(int record, int c) const
{
    if (!isCell(record, c))
        return kNull;
    const auto &store = m_stores[size_t(c)];
    if (store.holdsNumber())
        return store.number(record);
    // Columns of other types are parsed on the fly: a text cell "1,200" gives 1200, and text that
    // is no number gives NaN.
    return parseNumber(value(record, c));
}

void Model::setNumber(int record, int c, double v)
{
    if (!isCell(record, c))
        return;
    auto &store = m_stores[size_t(c)];
    if (!store.holdsNumber()) {
        setValue(record, c, v);
        return;
    }
    store.setNumber(record, v);
    cellChanged(record, c);
}

bool Model::boolean(int record, int c) const
{
    if (!isCell(record, c))
        return false;
    const auto &store = m_stores[size_t(c)];
    if (store.kind() == Kind::Boolean)
        return store.boolean(record);
    return parseBoolean(value(record, c));
}

void Model::setBoolean(int record, int c, bool v)
{
    setValue(record, c, v);
}

// Builds the shown text in three steps, each able to replace the one before: stored value with the
// column's pattern, caption of the matching radio item, then the hook. Grouping uses the result,
// and so does filtering on columns that do not hold text.
QString Model::displayText(int record, int c) const
{
    if (!isCell(record, c))
        return {};
    const Column &col = m_columns[size_t(c)];
    const auto &store = m_stores[size_t(c)];
    QString text;
    if (store.holdsNumber())
        text = formatNumber(store.number(record), col.format);
    else
        text = this->text(record, c);
    if (col.editor == Editor::RadioGroup) {
        const QVariant v = value(record, c);
        for (int i = 0; i < col.items.size(); ++i) {
            // Items without a value of their own stand for their position: with three items and
            // one value, the second and third match 1 and 2. Both sides are compared as text, so
            // the number 1 equals the string "1".
            const QVariant itemValue = i < col.itemValues.size() ? col.itemValues[i] : QVariant(i);
            if (itemValue.toString() == v.toString()) {
                text = col.items[i];
                break;
            }
        }
    }
    if (m_displayTextHook)
        text = m_displayTextHook(record, c, text);
    return text;
}

void Model::setDisplayTextHook(std::function<QString(int, int, const QString &)> hook)
{
    m_displayTextHook = std::move(hook);
}

void Model::setCellStyleHook(std::function<void(int, int, CellStyle &)> hook)
{
    m_cellStyleHook = std::move(hook);
}

void Model::setEditingAllowedHook(std::function<bool(int, int)> hook)
{
    m_editingAllowedHook = std::move(hook);
}

bool Model::isEditingAllowed(int record, int c) const
{
    if (record < 0 || c < 0 || c >= columns() || !m_columns[size_t(c)].editable
        || m_columns[size_t(c)].kind == Kind::Picture)
        return false;
    // The hook can only narrow the permission: read-only and picture columns were refused before
    // it is asked.
    return !m_editingAllowedHook || m_editingAllowedHook(record, c);
}

// Reports one changed cell without filtering or sorting again, so an edited record keeps its row
// until the next refresh(). Within an update the change leads to a full refresh at the end
// instead.
void Model::cellChanged(int record, int c)
{
    if (m_updateDepth > 0) {
        m_dirty = true;
        return;
    }
    const int row = rowOf(record);
    // A record that is filtered out or inside a collapsed group has no row to repaint, but
    // listeners that show totals are still told below.
    if (row >= 0) {
        const QModelIndex i = index(row, c);
        emit dataChanged(i, i);
    }
    emit valuesChanged();
}

// Filtering ---------------------------------------------------------------

void Model::addCondition(int c, Match match, const QString &value)
{
    addConditions({Condition{c, match, value}});
}

void Model::addConditions(const QList<Condition> &conditions)
{
    for (const Condition &condition : conditions)
        if (condition.column >= 0 && condition.column < columns())
            m_conditions.append(condition);
    refresh();
    emit filterChanged();
}

void Model::setHeaderFilter(int c, const QString &value)
{
    // Null and empty differ here: null removes the filter, while an empty text is a filter that
    // keeps the records whose cell is blank.
    if (value.isNull())
        m_headerFilter.remove(c);
    else
        m_headerFilter.insert(c, value);
    refresh();
    emit filterChanged();
}

void Model::setFilterRowText(int c, const QString &text)
{
    if (text.isEmpty())
        m_filterRow.remove(c);
    else
        m_filterRow.insert(c, text);
    refresh();
    emit filterChanged();
}

void Model::clearFilter()
{
    // Taken before the lists are emptied, so that clearing an unfiltered model causes no reset and
    // no signal.
    const bool was = isFiltered();
    m_conditions.clear();
    m_headerFilter.clear();
    m_filterRow.clear();
    if (!was)
        return;
    refresh();
    emit filterChanged();
}

bool Model::isFiltered() const
{
    return !m_conditions.isEmpty() || !m_headerFilter.isEmpty() || !m_filterRow.isEmpty();
}

bool Model::isColumnFiltered(int c) const
{
    if (m_headerFilter.contains(c) || m_filterRow.contains(c))
        return true;
    return std::any_of(m_conditions.begin(), m_conditions.end(),
                       [c](const Condition &condition) { return condition.column == c; });
}

bool Model::matches(int record, int c, Match match, const QString &value) const
{
    const auto &store = m_stores[size_t(c)];
    // Text columns are matched on the stored text directly, without a copy and without the display
    // hook. Others are matched as displayed, so a number shown as 1,200.00 contains "1,2". The
    // string must outlive the view on the next line, which points into it.
    const QString shown = store.holdsText() ? QString() : displayText(record, c);
    const QStringView cell = store.holdsText() ? store.text(record) : QStringView(shown);
    switch (match) {
    case Match::Equals:
        return cell.compare(value, Qt::CaseInsensitive) == 0;
    case Match::BeginsWith:
        return cell.startsWith(value, Qt::CaseInsensitive);
    case Match::Contains:
        return cell.contains(value, Qt::CaseInsensitive);
    }
    return false;
}

bool Model::passesFilter(int record) const
{
    // The three kinds of filter are joined by AND, so the first miss settles the record.
    for (const Condition &condition : m_conditions)
        if (!matches(record, condition.column, condition.match, condition.value))
            return false;
    for (auto it = m_headerFilter.cbegin(); it != m_headerFilter.cend(); ++it)
        if (!matches(record, it.key(), Match::Equals, it.value()))
            return false;
    for (auto it = m_filterRow.cbegin(); it != m_filterRow.cend(); ++it)
        if (!matches(record, it.key(), Match::Contains, it.value()))
            return false;
    return true;
}

QStringList Model::distinctTexts(int c) const
{
    QSet<QString> seen;
    // Goes over all records, not just the filtered ones, so the list also offers values that the
    // current filter hides.
    for (int r = 0; r < m_recordCount; ++r)
        seen.insert(displayText(r, c));
    QStringList texts(seen.cbegin(), seen.cend());
    // Plain text order, even for number columns: "10" comes before "9".
    std::sort(texts.begin(), texts.end());
    return texts;
}

double Model::sum(int c) const
{
    if (c < 0 || c >= columns())
        return 0;
    double total = 0;
    // Adds up the filtered records, including those in collapsed groups. Empty cells are skipped
    // because a single NaN would turn the whole total into NaN.
    for (int r : m_filtered) {
        const double v = number(r, c);
        if (!std::isnan(v))
            total += v;
    }
    return total;
}

// Sorting, grouping and master-detail ------------------------------------

void Model::sort(int column, Qt::SortOrder order)
{
    sortBy(column, order);
}

void Model::sortBy(int c, Qt::SortOrder order)
{
    m_sortColumn = c >= 0 && c < columns() ? c : -1;
    m_sortOrder = order;
    refresh();
}

void Model::groupBy(int c)
{
    m_groupColumn = c >= 0 && c < columns() ? c : -1;
    // The remembered keys are texts of the previous group column and mean nothing for the new one.
    m_collapsedGroups.clear();
    refresh();
}

QString Model::groupKey(int record) const
{
    // Collapsed groups are remembered by this text, so they stay collapsed when a rebuild gives
    // the groups other positions.
    return displayText(record, m_groupColumn);
}

void Model::setGroupExpanded(int row, bool expanded)
{
    if (row < 0 || row >= rowCount() || m_rows[size_t(row)].kind != RowKind::Group)
        return;
    // This reference points into m_groups, which refresh() builds anew, so the key must not be
    // used after that call.
    const QString &key = m_groups[size_t(m_rows[size_t(row)].index)].key;
    if (expanded)
        m_collapsedGroups.remove(key);
    else
        m_collapsedGroups.insert(key);
    refresh();
}

bool Model::isGroupExpanded(int row) const
{
    if (row < 0 || row >= rowCount() || m_rows[size_t(row)].kind != RowKind::Group)
        return false;
    return !m_collapsedGroups.contains(m_groups[size_t(m_rows[size_t(row)].index)].key);
}

int Model::groupRecordCount(int row) const
{
    if (row < 0 || row >= rowCount() || m_rows[size_t(row)].kind != RowKind::Group)
        return 0;
    return m_groups[size_t(m_rows[size_t(row)].index)].count;
}

void Model::setDetailColumns(const QList<Column> &columns)
{
    m_detailColumns = columns;
}

void Model::setExpanded(int record, bool expanded)
{
    if (!hasDetail() || record < 0 || record >= m_recordCount)
        return;
    if (expanded) {
        auto &detail = m_details[size_t(record)];
        // The detail model is created on the first expansion and kept when the record is
        // collapsed; m_details owns it.
        if (!detail) {
            detail = std::make_unique<Model>();
            for (const Column &column : m_detailColumns)
                detail->addColumn(column);
        }
        // Each call that expands, even for a record already expanded, starts from an empty detail,
        // so whoever handles the signal fills it completely and need not look for old records.
        detail->clear();
        emit detailExpanding(record, detail.get());
    }
    m_expanded[size_t(record)] = expanded ? 1 : 0;
    refresh();
}

bool Model::isExpanded(int record) const
{
    return record >= 0 && record < m_recordCount && m_expanded[size_t(record)] != 0;
}

Model *Model::detail(int record) const
{
    if (record < 0 || record >= m_recordCount)
        return nullptr;
    // Null until the record has been expanded for the first time.
    return m_details[size_t(record)].get();
}

// Rows as shown -----------------------------------------------------------

void Model::refresh()
{
    if (m_updateDepth > 0) {
        m_dirty = true;
        return;
    }
    m_dirty = false;
    // A full reset, because a new filter, order or grouping can move every row at once. Model
    // indexes held from before it, persistent ones included, are no longer valid.
    beginResetModel();
    rebuild();
    endResetModel();
    emit valuesChanged();
}

// Records come in ascending; ties keep that order, so the sort is stable.
// A single sort column is sorted as (key, record) pairs held side by side,
// which keeps the comparisons in cache.
void Model::order(std::vector<int> &records) const
{
    // The input is already ascending, which is the fill order, so without keys nothing is left to
    // do. Past this point at least one of group and key is set, which is why key may be used
    // unchecked when there is no group.
    if (m_groupColumn < 0 && m_sortColumn < 0)
        return;
    const Internal::ColumnStore *group = m_groupColumn >= 0 ? &m_stores[size_t(m_groupColumn)] : nullptr;
    const Internal::ColumnStore *key = m_sortColumn >= 0 ? &m_stores[size_t(m_sortColumn)] : nullptr;
    const int direction = m_sortOrder == Qt::AscendingOrder ? 1 : -1;
    if (!group && key->holdsText()) {
        struct Entry {
            QStringView text;
            int record;
        };
        std::vector<Entry> entries;
        entries.reserve(records.size());
        for (int r : records)
            entries.push_back({key->text(r), r});
        std::sort(entries.begin(), entries.end(), [direction](const Entry &a, const Entry &b) {
            const int c = Internal::compareUnits(a.text, b.text);
            // The direction turns only the texts, not the tie-break. With B, A, B in records 0, 1,
            // 2, ascending gives 1, 0, 2 and descending gives 0, 2, 1.
            return c != 0 ? direction * c < 0 : a.record < b.record;
        });
        for (size_t i = 0; i < entries.size(); ++i)
            records[i] = entries[i].record;
        return;
    }
    std::sort(records.begin(), records.end(), [&](int a, int b) {
        // Groups run ascending whatever the sort direction, which applies only to the records
        // inside a group.
        if (group) {
            const int g = group->compare(a, b);
            if (g != 0)
                return g < 0;
        }
        const int c = key ? direction * key->compare(a, b) : 0;
        return c != 0 ? c < 0 : a < b;
    });
}

std::vector<int> Model::orderedRecords() const
{
    std::vector<int> records(static_cast<size_t>(m_recordCount));
    for (int r = 0; r < m_recordCount; ++r)
        records[size_t(r)] = r;
    order(records);
    return records;
}

std::vector<int> Model::expandedRecords() const
{
    std::vector<int> records;
    for (int r = 0; r < m_recordCount; ++r)
        if (m_expanded[size_t(r)])
            records.push_back(r);
    // In record order rather than display order, and including records that the filter hides.
    return records;
}

void Model::rebuild()
{
    m_filtered.clear();
    m_filtered.reserve(size_t(m_recordCount));
    const bool filtered = isFiltered();
    for (int r = 0; r < m_recordCount; ++r)
        if (!filtered || passesFilter(r))
            m_filtered.push_back(r);

    // Must come before the grouping below, which compares only neighbours and relies on records of
    // equal group value standing side by side.
    order(m_filtered);

    m_groups.clear();
    if (m_groupColumn >= 0) {
        const auto &store = m_stores[size_t(m_groupColumn)];
        for (size_t i = 0; i < m_filtered.size(); ++i) {
            // A group starts where the stored value changes. Values A, A, B give group A with
            // first 0 and count 2, and group B with first 2 and count 1.
            if (i == 0 || store.compare(m_filtered[i - 1], m_filtered[i]) != 0)
                m_groups.push_back({groupKey(m_filtered[i]), int(i), 0});
            ++m_groups.back().count;
        }
    }

    m_rows.clear();
    m_rows.reserve(m_filtered.size() + m_groups.size());
    // Records that get no row below, being filtered out or in a collapsed group, keep -1 in both
    // maps.
    m_rowOfRecord.assign(size_t(m_recordCount), -1);
    m_detailRowOfRecord.assign(size_t(m_recordCount), -1);
    // Places a record and, if it is expanded, its detail row directly below. Both rows carry the
    // record index and differ only in kind.
    auto addRecord = [this](int r) {
        m_rowOfRecord[size_t(r)] = int(m_rows.size());
        m_rows.push_back({r, RowKind::Record});
        if (m_expanded[size_t(r)]) {
            m_detailRowOfRecord[size_t(r)] = int(m_rows.size());
            m_rows.push_back({r, RowKind::Detail});
        }
    };
    // Also taken when grouping is on but no record passes the filter; the loop then adds nothing.
    if (m_groups.empty()) {
        for (int r : m_filtered)
            addRecord(r);
    } else {
        for (size_t g = 0; g < m_groups.size(); ++g) {
            m_rows.push_back({int(g), RowKind::Group});
            // The heading stays and only its records are left out. With two records in A and with
            // B collapsed, the rows are heading A, the two records, heading B.
            if (m_collapsedGroups.contains(m_groups[g].key))
                continue;
            for (int i = 0; i < m_groups[g].count; ++i)
                addRecord(m_filtered[size_t(m_groups[g].first + i)]);
        }
    }
}

int Model::recordAt(int row) const
{
    if (row < 0 || row >= rowCount() || m_rows[size_t(row)].kind != RowKind::Record)
        return -1;
    return m_rows[size_t(row)].index;
}

int Model::rowOf(int record) const
{
    // Checked against the map, not the record count: during an update records may have been added
    // that the last rebuild did not know.
    if (record < 0 || record >= int(m_rowOfRecord.size()))
        return -1;
    return m_rowOfRecord[size_t(record)];
}

int Model::detailRowOf(int record) const
{
    if (record < 0 || record >= int(m_detailRowOfRecord.size()))
        return -1;
    return m_detailRowOfRecord[size_t(record)];
}

int Model::rowCount(const QModelIndex &parent) const
{
    // A table has no child items, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int Model::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns();
}

QVariant Model::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columns())
        return {};
    const Row &row = m_rows[size_t(index.row())];
    const int c = index.column();
    if (row.kind == RowKind::Group) {
        if (role == Qt::DisplayRole && c == 0) {
            const Group &group = m_groups[size_t(row.index)];
            // A caption "State" over three records with the key "Open" reads "State : Open (3)".
            // Line breaks in the caption become blanks to keep the heading on one line.
            return QStringLiteral("%1 : %2 (%3)")
                .arg(headingText(m_columns[size_t(m_groupColumn)].caption).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                     group.key)
                .arg(group.count);
        }
        return {};
    }
    if (row.kind == RowKind::Detail)
        return {};
    const int record = row.index;
    const Column &col = m_columns[size_t(c)];
    switch (role) {
    case Qt::DisplayRole:
        // Boolean cells have no text here; their state goes out through the check state role.
        return col.kind == Kind::Boolean ? QVariant() : QVariant(displayText(record, c));
    case Qt::EditRole:
        return value(record, c);
    case Qt::CheckStateRole:
        if (col.kind == Kind::Boolean)
            return m_stores[size_t(c)].boolean(record) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        return int(col.cellAlignment);
    case Qt::ToolTipRole:
        return col.hint ? QVariant(displayText(record, c)) : QVariant();
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        // The hook starts from the column's colours and may change either. It runs separately for
        // the background and the foreground role, so it should give the same answer both times.
        CellStyle style{col.background, col.foreground};
        if (m_cellStyleHook)
            m_cellStyleHook(record, c, style);
        const QColor &colour = role == Qt::BackgroundRole ? style.background : style.foreground;
        // An invalid colour yields no value, which leaves the choice to the view.
        return colour.isValid() ? QVariant(QBrush(colour)) : QVariant();
    }
    default:
        return {};
    }
}

bool Model::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int record = index.isValid() ? recordAt(index.row()) : -1;
    if (record < 0 || (role != Qt::EditRole && role != Qt::CheckStateRole))
        return false;
    if (role == Qt::CheckStateRole)
        setValue(record, index.column(), value.toInt() == Qt::Checked);
    else
        setValue(record, index.column(), value);
    // setValue() has already sent dataChanged() through cellChanged(), so it is not sent again
    // here.
    return true;
}

QVariant Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        if (role != Qt::DisplayRole || section < 0 || section >= rowCount() || !hasDetail())
            return {};
        const Row &row = m_rows[size_t(section)];
        if (row.kind != RowKind::Record)
            return {};
        // The vertical header serves as the expander of master records; group and detail rows, and
        // grids without detail columns, show nothing there.
        return m_expanded[size_t(row.index)] ? QStringLiteral("-") : QStringLiteral("+");
    }
    if (section < 0 || section >= columns())
        return {};
    const Column &col = m_columns[size_t(section)];
    switch (role) {
    case Qt::DisplayRole:
        return headingText(col.caption);
    case Qt::TextAlignmentRole:
        return int(col.headerAlignment);
    case Qt::ForegroundRole:
        return col.headerForeground.isValid() ? QVariant(QBrush(col.headerForeground)) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags Model::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const int record = recordAt(index.row());
    // Group and detail rows are enabled but can be neither selected nor edited.
    if (record < 0)
        return Qt::ItemIsEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const Column &col = m_columns[size_t(index.column())];
    // Check boxes, radio groups and buttons never get the editable flag, so Qt's item views open
    // no editor on them, even where isEditingAllowed() agrees.
    const bool typed = col.editor != Editor::CheckBox && col.editor != Editor::RadioGroup
        && col.editor != Editor::Button && col.editor != Editor::ButtonOnly && col.kind != Kind::Boolean;
    if (typed && isEditingAllowed(record, index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

} // namespace Grid
