/*
 * Draws the grid's table and handles its mouse and keys, with filter buttons in the header, bars
 * around the rows, group headings and nested tables for expanded records.
 * TableView::updateGeometries() makes room for the bars and places them; each bar reads section
 * positions from the header, so it has to follow() when sections move, resize or scroll. Filters,
 * groups and expansion are kept in the Model, while clicks and copying go to the owning View.
 * Nested tables are stored by record number, which layoutDetails() matches to the model and
 * forgetDetails() renumbers after a removal.
 */
#include "platform/grid/tableview.h"

#include "platform/grid/format.h"
#include "platform/grid/view.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

namespace Grid::Internal {

// Header -------------------------------------------------------------------

HeaderView::HeaderView(Model *model, QWidget *parent) : QHeaderView(Qt::Horizontal, parent), m_model(model)
{
    setSectionsMovable(true);
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setMouseTracking(true);
}

// Painting and hit testing both go through this, so the triangle and its click target stay the
// same. A section 100 wide starting at 0 has right() 99, which puts the button at x 87 to 96.
QRect HeaderView::glyphRect(const QRect &section) const
{
    return QRect(section.right() - 12, section.center().y() - 4, 10, 8);
}

void HeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    const bool active = !m_model->headerFilter(logicalIndex).isNull();
    // The filter button shows under the mouse and while its filter is set,
    // so it hides no heading text otherwise.
    if (!filtersEnabled || (!active && logicalIndex != m_hovered))
        return;
    const QRect glyph = glyphRect(rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(active ? palette().highlight() : palette().mid());
    const QPolygon triangle({glyph.topLeft(), glyph.topRight(), QPoint(glyph.center().x(), glyph.bottom())});
    painter->drawPolygon(triangle);
    painter->restore();
}

void HeaderView::mousePressEvent(QMouseEvent *event)
{
    if (filtersEnabled && event->button() == Qt::LeftButton) {
        const QPoint pos = event->position().toPoint();
        const int logical = logicalIndexAt(pos);
        if (logical >= 0) {
            const QRect section(sectionViewportPosition(logical), 0, sectionSize(logical), height());
            // A press on the button opens the menu and stops here; passing it on could also start
            // a sort or a section drag.
            if (glyphRect(section).contains(pos)) {
                popupFilter(logical, mapToGlobal(QPoint(section.left(), height())));
                return;
            }
        }
    }
    QHeaderView::mousePressEvent(event);
}

void HeaderView::mouseMoveEvent(QMouseEvent *event)
{
    const int hovered = logicalIndexAt(event->position().toPoint());
    if (filtersEnabled && hovered != m_hovered) {
        m_hovered = hovered;
        viewport()->update();
    }
    QHeaderView::mouseMoveEvent(event);
}

void HeaderView::leaveEvent(QEvent *event)
{
    if (m_hovered >= 0) {
        m_hovered = -1;
        viewport()->update();
    }
    QHeaderView::leaveEvent(event);
}

// exec() blocks until the menu closes, and the chosen action sets the model's filter from within
// it. The list stops after 1000 values, so a column with 1500 distinct texts offers the first
// 1000.
void HeaderView::popupFilter(int logical, const QPoint &at)
{
    QMenu menu(this);
    menu.addAction(QStringLiteral("(All)"), this, [this, logical] { m_model->setHeaderFilter(logical, QString()); });
    const QStringList texts = m_model->distinctTexts(logical);
    constexpr int kMostValues = 1000;
    for (int i = 0; i < texts.size() && i < kMostValues; ++i) {
        // A null filter counts as not set, which is what (All) asks for, so a null text is
        // replaced by a non-null one before the action captures it.
        const QString value = texts[i].isNull() ? QStringLiteral("") : texts[i];
        menu.addAction(value.isEmpty() ? QStringLiteral("(Blanks)") : value, this,
                       [this, logical, value] { m_model->setHeaderFilter(logical, value); });
    }
    menu.exec(at);
}

// Bars aligned to the header ----------------------------------------------

SectionBar::SectionBar(Role role, Model *model, QHeaderView *header, QWidget *parent)
    : QWidget(parent), m_role(role), m_model(model), m_header(header)
{
    // Section moves and resizes change where fields, captions and totals belong, while new values
    // or bands only need a repaint.
    connect(header, &QHeaderView::sectionResized, this, &SectionBar::follow);
    connect(header, &QHeaderView::sectionMoved, this, &SectionBar::follow);
    connect(header, &QHeaderView::geometriesChanged, this, &SectionBar::follow);
    connect(model, &Model::valuesChanged, this, qOverload<>(&QWidget::update));
    connect(model, &Model::bandsChanged, this, qOverload<>(&QWidget::update));
    connect(model, &Model::columnChanged, this, &SectionBar::follow);
    setAutoFillBackground(true);
}

void SectionBar::follow()
{
    placeFilters();
    update();
}

int SectionBar::barHeight() const
{
    return fontMetrics().height() + (m_role == Role::Filters ? 8 : 6);
}

// Falls back to the column's own format when there is no footer format. Count shows the number of
// filtered records, whichever column asks for it.
QString SectionBar::footerText(int c) const
{
    const Column &column = m_model->column(c);
    const QString &format = column.footerFormat.isEmpty() ? column.format : column.footerFormat;
    switch (column.footer) {
    case Summary::Sum:
        return formatNumber(m_model->sum(c), format);
    case Summary::Count:
        return formatNumber(m_model->filteredCount(), format);
    case Summary::None:
        break;
    }
    return {};
}

void SectionBar::rebuildFilters()
{
    for (int c = 0; c < m_model->columns(); ++c) {
        // Existing fields are kept with their text, so this can be called again after columns are
        // added; only new columns get a field.
        if (m_filters.count(c))
            continue;
        auto *edit = new QLineEdit(this);
        edit->setObjectName(m_model->column(c).name + QStringLiteral("_filter"));
        edit->setAccessibleName(m_model->column(c).caption);
        connect(edit, &QLineEdit::textChanged, m_model, [this, c](const QString &text) { m_model->setFilterRowText(c, text); });
        m_filters[c] = edit;
    }
    placeFilters();
}

// Sections are looked up by logical number, so a moved column keeps its field. The position
// includes the scroll offset, which is why a horizontal scroll must come through here too.
void SectionBar::placeFilters()
{
    if (m_role != Role::Filters)
        return;
    for (auto &[c, edit] : m_filters) {
        if (m_header->isSectionHidden(c)) {
            edit->hide();
            continue;
        }
        edit->setGeometry(m_header->sectionViewportPosition(c), 0, m_header->sectionSize(c), height());
        edit->show();
    }
}

void SectionBar::paintEvent(QPaintEvent *)
{
    if (m_role == Role::Filters)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    painter.setPen(palette().mid().color());
    painter.drawLine(rect().topLeft(), rect().topRight());
    if (m_role == Role::Footer) {
        painter.setPen(palette().buttonText().color());
        for (int c = 0; c < m_model->columns(); ++c) {
            if (m_header->isSectionHidden(c) || m_model->column(c).footer == Summary::None)
                continue;
            const QRect cell(m_header->sectionViewportPosition(c) + 3, 0, m_header->sectionSize(c) - 6, height());
            painter.drawText(cell, int(m_model->column(c).cellAlignment), footerText(c));
        }
        return;
    }
    // Bands: each run of adjacent visible columns under one band shares a caption.
    const QStringList bands = m_model->bands();
    const int count = m_header->count();
    int v = 0;
    // Walks in visual order, since bands join what is adjacent on screen. With bands 0, 0, hidden
    // 1, 0, 2 the first run covers three visible columns, and v then moves on to the column of
    // band 2.
    while (v < count) {
        const int first = m_header->logicalIndex(v);
        if (m_header->isSectionHidden(first)) {
            ++v;
            continue;
        }
        const int band = m_model->column(first).band;
        int left = m_header->sectionViewportPosition(first);
        int right = left + m_header->sectionSize(first);
        int next = v + 1;
        for (; next < count; ++next) {
            const int logical = m_header->logicalIndex(next);
            if (m_header->isSectionHidden(logical))
                continue;
            if (m_model->column(logical).band != band)
                break;
            right = m_header->sectionViewportPosition(logical) + m_header->sectionSize(logical);
        }
        const QRect cell(left, 0, right - left, height());
        painter.setPen(palette().mid().color());
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        // A run with no valid band, such as -1, still gets its frame but no caption.
        if (band >= 0 && band < bands.size()) {
            painter.setPen(palette().buttonText().color());
            painter.drawText(cell, Qt::AlignCenter, bands[band]);
        }
        v = next;
    }
}

// The table ---------------------------------------------------------------

TableView::TableView(View *owner, Model *model, QWidget *parent)
    : QTableView(parent), m_owner(owner), m_model(model), m_header(new HeaderView(model, this))
{
    setHorizontalHeader(m_header);
    // The bars are children of the table, not of the viewport, so scrolling does not carry them
    // along; they stay hidden until updateGeometries() finds them wanted.
    m_bands = new SectionBar(SectionBar::Role::Bands, model, m_header, this);
    m_filters = new SectionBar(SectionBar::Role::Filters, model, m_header, this);
    m_footer = new SectionBar(SectionBar::Role::Footer, model, m_header, this);
    m_bands->hide();
    m_filters->hide();
    m_footer->hide();
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        m_bands->follow();
        m_filters->follow();
        m_footer->follow();
    });
}

void TableView::relayout()
{
    updateGeometries();
    viewport()->update();
}

// QTableView sets the viewport margins anew for its headers on each pass, so the bars' heights are
// added to fresh values and do not pile up. With a band row of 22, a header of 25, a filter row of
// 24 and no frame, the viewport starts at 71, the filter row at 47, the header at 22 and the band
// row at 0.
void TableView::updateGeometries()
{
    // setViewportMargins() resizes the viewport, which can lead back here; the guard stops the
    // recursion.
    if (m_inGeometry)
        return;
    m_inGeometry = true;
    QTableView::updateGeometries();
    const int band = m_bands->wanted ? m_bands->barHeight() : 0;
    const int filter = m_filters->wanted ? m_filters->barHeight() : 0;
    const int footer = m_footer->wanted ? m_footer->barHeight() : 0;
    if (band + filter + footer > 0) {
        const QMargins m = viewportMargins();
        setViewportMargins(m.left(), m.top() + band + filter, m.right(), m.bottom() + footer);
        const QRect vg = viewport()->geometry();
        const int hh = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
        horizontalHeader()->setGeometry(vg.left(), vg.top() - filter - hh, vg.width(), hh);
        if (!verticalHeader()->isHidden())
            verticalHeader()->setGeometry(vg.left() - verticalHeader()->width(), vg.top(), verticalHeader()->width(), vg.height());
        m_bands->setGeometry(vg.left(), vg.top() - filter - hh - band, vg.width(), band);
        m_filters->setGeometry(vg.left(), vg.top() - filter, vg.width(), filter);
        m_footer->setGeometry(vg.left(), vg.bottom() + 1, vg.width(), footer);
    }
    m_bands->setVisible(band > 0);
    m_filters->setVisible(filter > 0);
    m_footer->setVisible(footer > 0);
    m_inGeometry = false;
    layoutDetails();
}

void TableView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (dx != 0) {
        m_bands->follow();
        m_filters->follow();
        m_footer->follow();
    }
    layoutDetails();
}

// Brings m_details in line with the model: views of records no longer expanded are deleted,
// missing ones are created, and each is placed over its detail row. A view is reused while its
// record stays expanded, so its scroll position and selection last.
void TableView::layoutDetails()
{
    if (!m_model->hasDetail()) {
        for (auto &[record, view] : m_details)
            delete view;
        m_details.clear();
        return;
    }
    const std::vector<int> expanded = m_model->expandedRecords();
    for (auto it = m_details.begin(); it != m_details.end();) {
        // The search relies on expandedRecords() being in ascending order.
        if (!std::binary_search(expanded.begin(), expanded.end(), it->first)) {
            delete it->second;
            it = m_details.erase(it);
        } else {
            ++it;
        }
    }
    for (int record : expanded) {
        const int row = m_model->detailRowOf(record);
        QTableView *&nested = m_details[record];
        if (!nested) {
            nested = new QTableView(viewport());
            nested->setModel(m_model->detail(record));
            nested->verticalHeader()->hide();
            nested->setEditTriggers(QAbstractItemView::NoEditTriggers);
            nested->setSelectionBehavior(QAbstractItemView::SelectRows);
            for (int c = 0; c < m_model->detail(record)->columns(); ++c)
                nested->setColumnWidth(c, m_model->detail(record)->column(c).width);
        }
        // An expanded record without a row on display keeps its view, hidden, for when the row
        // returns.
        if (row < 0) {
            nested->hide();
            continue;
        }
        nested->setGeometry(8, rowViewportPosition(row), viewport()->width() - 8, rowHeight(row));
        nested->setVisible(rowViewportPosition(row) + rowHeight(row) > 0 && rowViewportPosition(row) < viewport()->height());
    }
}

// Records behind the removed ones get lower numbers, so their keys must change too. With first 3
// and count 2, views 3 and 4 are deleted, 2 stays and 7 becomes 5. A new map is filled because
// shifting keys in place could disturb entries still to be visited.
void TableView::forgetDetails(int first, int count)
{
    std::map<int, QTableView *> kept;
    for (auto &[record, view] : m_details) {
        if (record >= first && record < first + count)
            delete view;
        else
            kept[record >= first + count ? record - count : record] = view;
    }
    m_details.swap(kept);
}

// Writes the open editor's value through the delegate before closing it. The base closeEditor() is
// named outright, so the override, which may move the current cell, is not run.
void TableView::commitOpenEditor()
{
    if (state() != EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex())) {
        commitData(editor);
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// Closes the editor without commitData(), so what was typed is lost and the model keeps its value.
void TableView::dropOpenEditor()
{
    if (state() != EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex()))
        QTableView::closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

// Goes through the columns in visual order, skipping hidden ones, then on to the next row that
// holds a record. From the last visible column of row 3, with no record in row 4 and one in row 5,
// it lands in the first visible column of row 5. At the end of the table the current cell stays.
void TableView::moveToNextCell()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    int row = current.row();
    int v = m_header->visualIndex(current.column()) + 1;
    for (;;) {
        while (v < m_header->count() && m_header->isSectionHidden(m_header->logicalIndex(v)))
            ++v;
        if (v < m_header->count())
            break;
        do {
            ++row;
        } while (row < m_model->rowCount() && m_model->recordAt(row) < 0);
        if (row >= m_model->rowCount())
            return;
        // Each pass moves row on, so the loop ends even if all columns are hidden.
        v = 0;
    }
    setCurrentIndex(m_model->index(row, m_header->logicalIndex(v)));
}

void TableView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Enter closes an editor with SubmitModelCache. The editor is closed before the current cell
    // moves on, and NoHint keeps the base class from acting on the hint as well.
    if (hint == QAbstractItemDelegate::SubmitModelCache && m_owner->m_enterMoves) {
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        moveToNextCell();
        return;
    }
    QTableView::closeEditor(editor, hint);
}

void TableView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        m_owner->copyFocusedCell();
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState
        && m_owner->m_enterMoves) {
        moveToNextCell();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TableView::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    // A press to the right of the last column has no valid index, yet a group heading spans that
    // area too, so the row is then looked up by height alone.
    const int row = index.isValid() ? index.row() : rowAt(pos.y());
    if (row >= 0 && m_model->rowKind(row) == RowKind::Group) {
        if (event->button() == Qt::LeftButton)
            m_model->setGroupExpanded(row, !m_model->isGroupExpanded(row));
        return;
    }
    // Taken before QTableView handles the press, since moving the current cell can post a record
    // and the signal must still name the one clicked.
    const int record = m_model->recordAt(row);
    if (event->button() == Qt::RightButton) {
        // A right click keeps a multiple selection the clicked row belongs to,
        // so a context menu can act on all of it.
        if (record >= 0) {
            if (m_owner->isSelected(record))
                selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
            else
                setCurrentIndex(index);
            emit m_owner->cellClicked(record, index.column(), Qt::RightButton, event->globalPosition().toPoint());
        }
        return;
    }
    QTableView::mousePressEvent(event);
    if (record >= 0)
        emit m_owner->cellClicked(record, index.column(), event->button(), event->globalPosition().toPoint());
}

void TableView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    const int record = index.isValid() ? m_model->recordAt(index.row()) : -1;
    if (record >= 0 && event->button() == Qt::LeftButton)
        emit m_owner->cellDoubleClicked(record, index.column());
}

void TableView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    if (m_model->groupColumn() < 0 || m_model->rowCount() == 0)
        return;
    // Group headings span the whole row, whatever the columns' order.
    QPainter painter(viewport());
    // Headings are painted over the finished cells, and only for rows in view. rowAt() gives -1
    // below the last row, so a viewport taller than the table falls back to the last row.
    int first = rowAt(0);
    int last = rowAt(viewport()->height() - 1);
    if (first < 0)
        return;
    if (last < 0)
        last = m_model->rowCount() - 1;
    for (int row = first; row <= last; ++row) {
        if (m_model->rowKind(row) != RowKind::Group)
            continue;
        const QRect line(0, rowViewportPosition(row), viewport()->width(), rowHeight(row));
        painter.fillRect(line, palette().alternateBase());
        painter.setPen(palette().mid().color());
        painter.drawLine(line.bottomLeft(), line.bottomRight());
        painter.setPen(palette().text().color());
        const QString glyph = m_model->isGroupExpanded(row) ? QStringLiteral("- ") : QStringLiteral("+ ");
        painter.drawText(line.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         glyph + m_model->index(row, 0).data().toString());
    }
}

} // namespace Grid::Internal
