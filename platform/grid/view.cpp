/*
 * Ties the model, the table and the caller together: setters pass on to the Model or the table,
 * and their signals come back here to be turned into the View's own. Focus and selection are kept
 * as record numbers, not rows, so they can be restored after a reset; recordsRemoved() renumbers
 * what is stored. One record at a time is pending: commit() or appendNewRecord() starts it and
 * post() or cancelEdit() ends it, with post() also run when the focus leaves that record.
 * exportSource() hands out chosen rows and the visible columns.
 */
#include "platform/grid/view.h"

#include "platform/grid/delegate.h"
#include "platform/grid/layout.h"
#include "platform/grid/tableview.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelection>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace Grid {

View::View(QWidget *parent)
    : QWidget(parent), m_model(new Model(this)), m_table(new Internal::TableView(this, m_model, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    setFocusProxy(m_table);

    // The model goes in before any connection to selectionModel(), because setModel() gives the
    // table a new selection model.
    m_table->setModel(m_model);
    m_table->setItemDelegate(new Internal::Delegate(this, m_model));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                             | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Cells show one line, clipped at the column edge.
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideNone);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    m_table->verticalHeader()->hide();
    // Section -1 means no sorted column, so turning sorting on does not order the records by a
    // column nobody picked.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);

    connect(m_model, &QAbstractItemModel::columnsInserted, this, [this](const QModelIndex &, int first, int last) {
        for (int c = first; c <= last; ++c)
            syncColumn(c);
        if (m_table->filters()->wanted)
            m_table->filters()->rebuildFilters();
    });
    connect(m_model, &Model::columnChanged, this, &View::syncColumn);
    connect(m_model, &Model::bandsChanged, this, [this] {
        m_table->bands()->wanted = !m_model->bands().isEmpty();
        m_table->relayout();
    });
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, &View::modelAboutToReset);
    connect(m_model, &QAbstractItemModel::modelReset, this, &View::modelWasReset);
    connect(m_model, &Model::recordsRemoved, this, &View::recordsRemoved);
    connect(m_model, &Model::filterChanged, this, &View::filterChanged);
    connect(m_model, &Model::detailExpanding, this, &View::detailExpanding);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this, &View::currentChanged);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &View::trackSelection);

    QHeaderView *header = m_table->horizontalHeader();
    connect(header, &QHeaderView::sectionMoved, this, [this](int logical, int from, int to) {
        if (!m_restoring)
            emit columnMoved(logical, from, to);
    });
    connect(header, &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        // Hiding a section reports size 0, which must not replace the stored width. The equality
        // test ends the round trip in which setColumnWidth() can lead to syncColumn() and back.
        if (size <= 0 || m_model->column(logical).width == size)
            return;
        m_model->setColumnWidth(logical, size);
        if (!m_restoring)
            emit columnResized(logical, size);
    });
    connect(m_table->verticalHeader(), &QHeaderView::sectionClicked, this, [this](int row) {
        const int record = m_model->recordAt(row);
        if (record >= 0 && m_model->hasDetail())
            m_model->setExpanded(record, !m_model->isExpanded(record));
    });
}

View::~View() = default;

QTableView *View::tableView() const
{
    return m_table;
}

// Columns and layout -------------------------------------------------------

void View::syncColumn(int c)
{
    const Column &column = m_model->column(c);
    QHeaderView *header = m_table->horizontalHeader();
    // The old flag is put back rather than cleared, as this can run inside restoreLayout(), which
    // holds its signals off to the end.
    const bool wasRestoring = m_restoring;
    m_restoring = true;
    header->setSectionHidden(c, !column.visible);
    if (column.visible && header->sectionSize(c) != column.width)
        header->resizeSection(c, column.width);
    m_restoring = wasRestoring;
    // A column may get its band after the captions were set, so the band row is switched on here
    // as well as on bandsChanged.
    if (column.band >= 0 && !m_table->bands()->wanted && !m_model->bands().isEmpty()) {
        m_table->bands()->wanted = true;
        m_table->relayout();
    }
}

void View::setColumnVisible(int c, bool visible)
{
    m_model->setColumnVisible(c, visible);
}

bool View::isColumnVisible(int c) const
{
    return m_model->column(c).visible;
}

void View::setColumnWidth(int c, int width)
{
    m_model->setColumnWidth(c, width);
}

int View::columnWidth(int c) const
{
    return m_model->column(c).width;
}

int View::visualIndex(int c) const
{
    return m_table->horizontalHeader()->visualIndex(c);
}

int View::columnAt(int visualIndex) const
{
    return m_table->horizontalHeader()->logicalIndex(visualIndex);
}

void View::moveColumn(int c, int visualIndex)
{
    QHeaderView *header = m_table->horizontalHeader();
    if (c < 0 || c >= header->count())
        return;
    visualIndex = std::clamp(visualIndex, 0, header->count() - 1);
    header->moveSection(header->visualIndex(c), visualIndex);
}

QString View::columnOrderText() const
{
    QList<LayoutEntry> entries;
    for (int v = 0; v < m_model->columns(); ++v)
        entries.append({m_model->column(columnAt(v)).name, v});
    return layoutText(entries);
}

QString View::columnSizeText() const
{
    QList<LayoutEntry> entries;
    for (int v = 0; v < m_model->columns(); ++v) {
        const int c = columnAt(v);
        entries.append({m_model->column(c).name, m_model->column(c).width});
    }
    return layoutText(entries);
}

// Applies the entries in text order. columnOrderText() writes them from left to right, so each
// move fills the next place and later ones leave it alone: A B C with C 0, A 1, B 2 becomes C A B
// at the first move. Unknown names are skipped, and m_restoring keeps columnMoved and
// columnResized from being emitted.
void View::restoreLayout(const QString &orderText, const QString &sizeText)
{
    m_restoring = true;
    for (const LayoutEntry &entry : parseLayoutText(orderText)) {
        const int c = ColIndexByName(entry.name);
        if (c >= 0)
            moveColumn(c, entry.number);
    }
    for (const LayoutEntry &entry : parseLayoutText(sizeText)) {
        const int c = ColIndexByName(entry.name);
        if (c >= 0 && entry.number > 0)
            setColumnWidth(c, entry.number);
    }
    m_restoring = false;
}

// Options -----------------------------------------------------------------

void View::setMultiSelect(bool on)
{
    m_table->setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void View::setSortingEnabled(bool on)
{
    m_table->setSortingEnabled(on);
}

void View::setHeaderFiltersEnabled(bool on)
{
    m_table->header()->filtersEnabled = on;
    m_table->header()->viewport()->update();
}

void View::setFilterRowVisible(bool on)
{
    m_table->filters()->wanted = on;
    // The fields must exist before relayout() shows the row. Turning it off leaves them and their
    // texts in place and does not clear the model's filter.
    if (on)
        m_table->filters()->rebuildFilters();
    m_table->relayout();
}

void View::setFooterVisible(bool on)
{
    m_table->footer()->wanted = on;
    m_table->relayout();
}

void View::setRowHeight(int pixels)
{
    m_table->verticalHeader()->setDefaultSectionSize(pixels);
}

// Focus and selection -----------------------------------------------------

int View::focusedRecord() const
{
    return m_focusRecord;
}

int View::focusedColumn() const
{
    return m_focusColumn;
}

void View::setFocusedCell(int record, int c)
{
    const int row = m_model->rowOf(record);
    if (row < 0 || c < 0 || c >= m_model->columns())
        return;
    m_table->setCurrentIndex(m_model->index(row, c));
}

void View::currentChanged(const QModelIndex &current, const QModelIndex &)
{
    // Rows and records may not match during a reset; modelWasReset() restores the focus itself.
    if (m_resetting)
        return;
    const int record = current.isValid() ? m_model->recordAt(current.row()) : -1;
    const int column = current.isValid() ? current.column() : -1;
    const int previousRecord = m_focusRecord;
    const int previousColumn = m_focusColumn;
    // Leaving the pending record posts it before the focus fields change, so a beforePost handler
    // still sees the old focus. Both fields are then set before either signal goes out, so
    // handlers read a matching pair.
    if (record != previousRecord && m_pendingRecord >= 0 && m_pendingRecord != record)
        post();
    m_focusRecord = record;
    m_focusColumn = column;
    if (record != previousRecord)
        emit focusedRecordChanged(record, previousRecord);
    if (column != previousColumn)
        emit focusedColumnChanged(column, previousColumn);
}

// Keeps the selection by record in two forms: m_selection in the order of picking and m_selected
// as flags for a quick test. Deselections come first; their flags are cleared and m_selection is
// then purged in a single pass, so with 7, 2, 5 picked, dropping 2 leaves 7, 5.
void View::trackSelection(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (m_applyingSelection || m_resetting)
        return;
    m_selected.resize(size_t(m_model->recordCount()), 0);
    bool dropped = false;
    for (const QItemSelectionRange &range : deselected)
        for (int row = range.top(); row <= range.bottom(); ++row) {
            const int record = m_model->recordAt(row);
            if (record >= 0 && m_selected[size_t(record)] && !m_table->selectionModel()->isRowSelected(row, {})) {
                m_selected[size_t(record)] = 0;
                dropped = true;
            }
        }
    if (dropped)
        std::erase_if(m_selection, [this](int record) { return !m_selected[size_t(record)]; });
    for (const QItemSelectionRange &range : selected)
        for (int row = range.top(); row <= range.bottom(); ++row) {
            const int record = m_model->recordAt(row);
            if (record >= 0 && !m_selected[size_t(record)]) {
                m_selected[size_t(record)] = 1;
                m_selection.push_back(record);
            }
        }
    emit selectionChanged();
}

QList<int> View::selectedRecords() const
{
    return QList<int>(m_selection.begin(), m_selection.end());
}

bool View::isSelected(int record) const
{
    return record >= 0 && record < int(m_selected.size()) && m_selected[size_t(record)];
}

void View::selectRecord(int record, bool keepOthers)
{
    const int row = m_model->rowOf(record);
    if (row < 0)
        return;
    auto flags = QItemSelectionModel::Select | QItemSelectionModel::Rows;
    if (!keepOthers)
        flags |= QItemSelectionModel::Clear;
    m_table->selectionModel()->select(m_model->index(row, 0), flags);
}

void View::selectAll()
{
    m_table->selectAll();
}

void View::clearSelection()
{
    m_table->clearSelection();
}

// Rebuilds the table's selection from m_selection after a reset. Records without a row leave the
// list for good, so lifting a filter later does not select them again. Adjacent rows are joined
// into ranges, which needs them sorted: 2, 3, 4, 8 gives 2 to 4 and 8 alone, so a large block
// costs one range.
void View::applySelection()
{
    QItemSelection selection;
    const int last = m_model->columns() - 1;
    std::vector<int> rows;
    for (int record : m_selection) {
        const int row = m_model->rowOf(record);
        if (row >= 0)
            rows.push_back(row);
        else
            m_selected[size_t(record)] = 0;
    }
    std::erase_if(m_selection, [this](int record) { return !m_selected[size_t(record)]; });
    std::sort(rows.begin(), rows.end());
    for (size_t i = 0; i < rows.size();) {
        size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1)
            ++j;
        selection.select(m_model->index(rows[i], 0), m_model->index(rows[j], last));
        i = j + 1;
    }
    // trackSelection() is held off, since the lists already hold this state; selectionChanged is
    // therefore not emitted.
    m_applyingSelection = true;
    m_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_applyingSelection = false;
}

void View::modelAboutToReset()
{
    m_resetting = true;
}

void View::modelWasReset()
{
    m_selected.resize(size_t(m_model->recordCount()), 0);
    if (m_model->hasDetail()) {
        m_table->verticalHeader()->show();
        constexpr int kMostDetailRows = 8;
        for (int record : m_model->expandedRecords()) {
            const int row = m_model->detailRowOf(record);
            if (row < 0)
                continue;
            // An empty detail still gets the height of one row and a long one at most eight. With
            // a header of 24 and rows of 25, three records need 24 + 75 + 4 = 103 and fifty get
            // 228.
            const int shown = std::clamp(m_model->detail(record)->rowCount(), 1, kMostDetailRows);
            const int height = m_table->horizontalHeader()->sizeHint().height()
                + shown * m_table->verticalHeader()->defaultSectionSize() + 4;
            m_table->verticalHeader()->resizeSection(row, height);
        }
    }
    applySelection();
    const int row = m_model->rowOf(m_focusRecord);
    const int column = std::max(m_focusColumn, 0);
    // NoUpdate moves the current cell without touching the selection just restored.
    if (row >= 0)
        m_table->selectionModel()->setCurrentIndex(m_model->index(row, column), QItemSelectionModel::NoUpdate);
    // Lifted only now, so that the focus just restored is not reported as a change.
    m_resetting = false;
    if (row < 0 && m_focusRecord >= 0) {
        // The focused record went away (filtered out or removed): the first row takes the focus.
        const int previous = m_focusRecord;
        // The record is posted while m_focusRecord still names it; the change to -1 is announced
        // after that.
        if (m_pendingRecord == previous)
            post();
        m_focusRecord = -1;
        emit focusedRecordChanged(-1, previous);
    }
    // Comes last because the nested tables take their place from the row heights set above.
    m_table->layoutDetails();
}

// Renumbers the stored records. With first 3 and count 2, record 2 stays, 3 and 4 become -1 and 7
// becomes 5. A pending edit on a removed record is dropped without beforePost.
void View::recordsRemoved(int first, int count)
{
    auto shift = [first, count](int &record) {
        if (record >= first + count)
            record -= count;
        else if (record >= first)
            record = -1;
    };
    if (m_pendingRecord >= first && m_pendingRecord < first + count)
        m_pendingRecord = -1;
    shift(m_pendingRecord);
    shift(m_focusRecord);
    std::vector<int> kept;
    for (int record : m_selection) {
        shift(record);
        if (record >= 0)
            kept.push_back(record);
    }
    m_selection.swap(kept);
    m_selected.assign(size_t(std::max(0, m_model->recordCount() - count)), 0);
    for (int record : m_selection)
        m_selected[size_t(record)] = 1;
    m_table->forgetDetails(first, count);
}

// Editing -----------------------------------------------------------------

bool View::commit(int record, int c, const QVariant &value)
{
    // Also refuses a nested call made while the validator runs, which could otherwise validate
    // without end.
    if (m_validating || !m_model->isEditingAllowed(record, c))
        return false;
    QVariant accepted = value;
    if (m_validate) {
        m_validating = true;
        const bool ok = m_validate(record, c, accepted);
        m_validating = false;
        if (!ok)
            return false;
    }
    // The edit must start before the value is set, or the snapshot would hold the new value and
    // cancelEdit() could not bring back the old one.
    startEdit(record);
    m_model->setValue(record, c, accepted);
    if (m_model->column(c).kind == Kind::Boolean)
        emit checkToggled(record, c, m_model->boolean(record, c));
    emit valueChanged(record, c);
    return true;
}

void View::commitValue(int record, int c, const QVariant &value)
{
    commit(record, c, value);
}

void View::commitTyped(int record, int c, const QVariant &value, const QString &typed)
{
    if (m_validating)
        return;
    // commit() also returns false for a cell that may not be edited; asking again tells that apart
    // from a refusal by the validator, the case in which the editor comes back.
    if (!commit(record, c, value) && m_model->isEditingAllowed(record, c))
        reopenEditor(record, c, typed);
}

void View::reopenEditor(int record, int c, const QString &typed)
{
    // A refused entry keeps what was typed in an open editor, as the user left it.
    QTimer::singleShot(0, this, [this, record, c, typed] {
        // Runs later from the event loop, when the present editor has had time to close, so the
        // row is looked up afresh and may be gone.
        const int row = m_model->rowOf(record);
        if (row < 0)
            return;
        const QModelIndex index = m_model->index(row, c);
        m_table->setCurrentIndex(index);
        m_table->edit(index);
        // edit() loads the stored value, so the typed text goes in afterwards; editors other than
        // a QLineEdit do not get it back.
        if (auto *edit = qobject_cast<QLineEdit *>(m_table->indexWidget(index)))
            edit->setText(typed);
    });
}

void View::startEdit(int record)
{
    // Further changes to the same record keep the first snapshot, so cancelEdit() undoes them
    // together, and a new record stays marked as new.
    if (m_pendingRecord == record)
        return;
    if (m_pendingRecord >= 0)
        post();
    m_pendingRecord = record;
    m_pendingIsNew = false;
    m_pendingSnapshot.clear();
    for (int c = 0; c < m_model->columns(); ++c)
        m_pendingSnapshot.append(m_model->value(record, c));
}

int View::appendNewRecord()
{
    post();
    const int record = m_model->appendRecord();
    startEdit(record);
    // startEdit() resets the flag, so it is set afterwards; cancelEdit() then removes the record
    // instead of restoring values.
    m_pendingIsNew = true;
    int first = 0;
    while (first < m_model->columns() && !m_model->column(columnAt(first)).visible)
        ++first;
    setFocusedCell(record, first < m_model->columns() ? columnAt(first) : 0);
    return record;
}

void View::post()
{
    // The open editor goes first: its value may belong to the pending record or start a new
    // pending one, and must be in the model before beforePost.
    m_table->commitOpenEditor();
    if (m_pendingRecord < 0)
        return;
    const int record = m_pendingRecord;
    // Cleared before the signal, so a handler that calls post() again does not post the same
    // record twice.
    m_pendingRecord = -1;
    m_pendingIsNew = false;
    emit beforePost(record);
}

void View::cancelEdit()
{
    m_table->dropOpenEditor();
    if (m_pendingRecord < 0)
        return;
    const int record = m_pendingRecord;
    m_pendingRecord = -1;
    if (m_pendingIsNew) {
        m_pendingIsNew = false;
        m_model->removeRecord(record);
        return;
    }
    // Values go straight back to the model, past commit(), so neither the validator nor this
    // class's valueChanged is involved.
    m_model->beginUpdate();
    for (int c = 0; c < m_pendingSnapshot.size(); ++c)
        m_model->setValue(record, c, m_pendingSnapshot[c]);
    m_model->endUpdate();
}

void View::clickButton(int record, int c)
{
    emit buttonClicked(record, c);
}

QString View::focusedCellText() const
{
    // The cell's value as text, not its display format: 3000, not "3,000".
    return m_model->text(m_focusRecord, m_focusColumn);
}

void View::copyFocusedCell() const
{
    if (m_focusRecord >= 0 && m_focusColumn >= 0)
        QGuiApplication::clipboard()->setText(focusedCellText());
}

// Export ------------------------------------------------------------------

namespace {

// Fixes the list of rows and columns when the export is made, but reads values from the live
// model. It borrows that model, so the View must outlive it, and the lists hold only while records
// and columns keep their numbers.
class ViewExport : public ExportSource {
public:
    ViewExport(const View &view, std::vector<int> records) : m_model(view.model()), m_records(std::move(records))
    {
        for (int v = 0; v < m_model->columns(); ++v) {
            const int c = view.columnAt(v);
            // Pictures are no cell text: exports leave them out.
            if (m_model->column(c).visible && m_model->column(c).kind != Kind::Picture)
                m_columns.push_back(c);
        }
    }

    QList<ExportColumn> columns() const override
    {
        QList<ExportColumn> out;
        for (int c : m_columns) {
            const Column &col = m_model->column(c);
            QString caption = col.caption;
            // The pair goes first, so that CR LF gives one space and not two.
            caption.replace(QLatin1String("\r\n"), QLatin1String(" "));
            caption.replace(QLatin1Char('\r'), QLatin1Char(' '));
            caption.replace(QLatin1Char('\n'), QLatin1Char(' '));
            out.append({col.name, caption, col.width, col.kind, col.format, col.cellAlignment});
        }
        return out;
    }

    // Each run of neighbours with the same band becomes one entry of caption, first column and
    // column count, numbered within the exported columns. Bands 0, 0, -1, 1 give an entry at 0 for
    // two columns, one at 2 without caption and one at 3.
    QList<ExportBand> bands() const override
    {
        QList<ExportBand> out;
        const QStringList captions = m_model->bands();
        if (captions.isEmpty())
            return out;
        for (int i = 0; i < int(m_columns.size());) {
            const int band = m_model->column(m_columns[size_t(i)]).band;
            int j = i + 1;
            while (j < int(m_columns.size()) && m_model->column(m_columns[size_t(j)]).band == band)
                ++j;
            out.append({band >= 0 && band < captions.size() ? captions[band] : QString(), i, j - i});
            i = j;
        }
        return out;
    }

    int rowCount() const override { return int(m_records.size()); }
    QVariant value(int row, int column) const override
    {
        return m_model->value(m_records[size_t(row)], m_columns[size_t(column)]);
    }
    QString text(int row, int column) const override
    {
        return m_model->displayText(m_records[size_t(row)], m_columns[size_t(column)]);
    }

private:
    const Model *m_model;
    std::vector<int> m_records;
    std::vector<int> m_columns;
};

} // namespace

std::unique_ptr<ExportSource> View::exportSource(ExportRows rows) const
{
    std::vector<int> records;
    switch (rows) {
    case ExportRows::All:
        records = m_model->orderedRecords();
        break;
    case ExportRows::Filtered:
        records = m_model->filteredRecords();
        break;
    case ExportRows::Selected:
        // Walks the filtered records rather than m_selection, so the export follows their order
        // and not the order of picking.
        for (int record : m_model->filteredRecords())
            if (isSelected(record))
                records.push_back(record);
        break;
    }
    return std::make_unique<ViewExport>(*this, std::move(records));
}

} // namespace Grid
