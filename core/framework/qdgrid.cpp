#include "core/framework/qdgrid.h"

#include "core/dialogs/msgdialog.h"
#include "core/framework/editenv.h"
#include "core/framework/qdgridhost.h"
#include "core/framework/qdgriddelegate.h"
#include "core/framework/qdgridmodel.h"
#include "core/framework/qdnavigator.h"
#include "core/util/colors.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <vector>

TqdGrid::TqdGrid(QWidget *parent) : QTableView(parent)
{
    m_model = new TqdGridModel(this, this);
    setModel(m_model);
    setItemDelegate(new TqdGridDelegate(this, this));
    m_ownNavigator = new TqdNavigator(this);
    m_ownNavigator->hide();
    m_navigator = m_ownNavigator;
    m_maskDefs = new TqdMaskDefs(this);
    m_dateTimeDef = new TqdDateTimeDef(this);
    const QFont font(QStringLiteral("굴림체"), 9);
    setFont(font);
    horizontalHeader()->setFont(font);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setMinimumHeight(19);
    horizontalHeader()->setSectionsClickable(true);
    // Rows are numbered by the screens' own row-number columns.
    verticalHeader()->setMinimumSectionSize(10);
    verticalHeader()->setDefaultSectionSize(19);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->hide();
    // The lines are drawn by paintEvent (qdgridpaint.cpp).
    setGridStyle(Qt::NoPen);
    setSortingEnabled(false);
    setEditTriggers(NoEditTriggers);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TqdGrid::headingClicked);
}

TqdGrid::~TqdGrid() { m_colAttrs.FreeAll(); }

bool TqdGrid::checkInit(const TqdGridAttr *gridAttr, const TqdGridColAttrs *colAttrs)
{
    QString msg;
    if (!gridAttr)
        msg = QStringLiteral("Init 첫번째 파라미터(TqdGridAttr)가 Nil입니다.");
    else if (!colAttrs)
        msg = QStringLiteral("Init 두번째 파라미터(TqdGridColAttrs)가 Nil입니다.");
    else if (!gridAttr->ParentArea)
        msg = QStringLiteral("TqdGridColAttrs의 ParentArea가 Nil입니다.");
    else if (gridAttr->GridType == gtEntry && (gridAttr->EntryType == etOutARec || gridAttr->EntryType == etOutBatch)
             && !gridAttr->LinkWorkR)
        msg = QStringLiteral("GridType=gtEntry이고 EntryType이 etOutARec,etOutBatch인 \r"
                             "경우에는 LinkWorkR이 Nil일수는 없습니다.");
    if (msg.isEmpty())
        return true;
    ShowMsgDialog(msg, mtWarning, mbOK, window(), QStringLiteral("개발자Error"));
    return false;
}

bool TqdGrid::Init(const TqdGridAttr *gridAttr, const TqdGridColAttrs *colAttrs)
{
    if (!checkInit(gridAttr, colAttrs))
        return false;
    m_gridAttr = *gridAttr;
    bindArea(AsGridHost(gridAttr->ParentArea));
    m_colAttrs.FreeAll();
    for (int i = 0; i < colAttrs->Count(); ++i)
        m_colAttrs.Add(*colAttrs->GetItem(i));
    m_model->reset([this] {
        m_rows = 0;
        m_recordCount = 0;
        m_headings.clear();
        for (int i = 0; i < m_colAttrs.Count(); ++i)
            m_headings << m_colAttrs.GetItem(i)->Caption;
        m_sortPictures = QVector<TSortPicture>(m_colAttrs.Count(), spNone);
        Buffer.clear();
        AllocBuffer();
    });
    applyModes();
    buildColumns();
    m_state = smBrowse;
    m_rowEditRow = 0;
    SortEnabled = true;
    return true;
}

void TqdGrid::bindArea(TqdGridHost *area)
{
    m_parentArea = area;
    m_masterArea = nullptr;
    m_tableName.clear();
    if (!area)
        return;
    if (area->GetNavigator())
        m_navigator = area->GetNavigator();
    m_tableName = area->GetTableName();
    SetAreaMode(area->GetAreaMode());
    m_masterArea = area->MasterHost();
    if (m_masterArea) {
        // The master builds its key list on first use.
        m_masterArea->BuildKeys();
    }
}

void TqdGrid::applyModes()
{
    const auto et = m_gridAttr.EntryType;
    const bool cellEntry = et == etInCell || et == etInGrid;
    switch (m_gridAttr.GridType) {
    case gtEntry:
        m_storeData = cellEntry;
        m_gridMode = cellEntry ? gmEditInsert : gmBrowse;
        break;
    case gtEditNoInsert:
        m_storeData = cellEntry;
        m_gridMode = cellEntry ? gmEdit : gmBrowse;
        break;
    case gtBrowse:
        m_storeData = false;
        m_gridMode = gmBrowse;
        break;
    case gtListBox:
        m_storeData = false;
        m_gridMode = gmListBox;
        break;
    default:
        break;
    }
    applySelection();
    const bool editing = entryInGrid() && (m_gridMode == gmEdit || m_gridMode == gmEditInsert);
    setEditTriggers(editing ? EditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed | SelectedClicked)
                            : NoEditTriggers);
    QFont heading(QStringLiteral("굴림체"), 9);
    horizontalHeader()->setFont(heading);
    if (m_gridAttr.FocusColor != clNone) {
        QPalette pal = palette();
        pal.setColor(QPalette::Highlight, BgrToColor(m_gridAttr.FocusColor));
        pal.setColor(QPalette::HighlightedText, BgrToColor(m_gridAttr.FocusFontColor));
        setPalette(pal);
    }
}

void TqdGrid::applySelection()
{
    if (m_rowSelect) {
        setSelectionBehavior(SelectRows);
        setSelectionMode(ExtendedSelection);
    } else {
        setSelectionBehavior(m_gridMode == gmListBox ? SelectRows : SelectItems);
        setSelectionMode(SingleSelection);
    }
    verticalHeader()->setVisible(m_rowSelect);
}

void TqdGrid::SetRowSelect(bool on)
{
    if (on == m_rowSelect)
        return;
    m_rowSelect = on;
    clearSelection();
    applySelection();
}

QList<int> TqdGrid::SelectedRows() const
{
    QList<int> rows;
    const QItemSelectionModel *sel = selectionModel();
    if (!sel || m_rows <= 0)
        return rows;
    // By ranges, not by cells: a selection of every row stays cheap.
    std::vector<bool> marked(std::size_t(m_rows), false);
    for (const QItemSelectionRange &range : sel->selection())
        for (int r = std::max(0, range.top()); r <= std::min(range.bottom(), m_rows - 1); ++r)
            marked[std::size_t(r)] = true;
    for (int r = 0; r < m_rows; ++r)
        if (marked[std::size_t(r)])
            rows << r + 1;
    return rows;
}

void TqdGrid::buildColumns()
{
    for (int i = 0; i < m_colAttrs.Count(); ++i) {
        const TqdGridColAttr *col = m_colAttrs.GetItem(i);
        setColumnWidth(i, col->Width);
        setColumnHidden(i, !col->Visible);
    }
}

bool TqdGrid::CellsEditable() const
{
    return entryInGrid() && (m_gridMode == gmEdit || m_gridMode == gmEditInsert);
}

bool TqdGrid::entryInGrid() const
{
    return m_gridAttr.EntryType != etOutARec && m_gridAttr.EntryType != etOutBatch && !m_gridAttr.LinkWorkR;
}

bool TqdGrid::entryOutside() const
{
    return (m_gridAttr.EntryType == etOutARec || m_gridAttr.EntryType == etOutBatch) && m_gridAttr.LinkWorkR;
}

TqdGridHost *TqdGrid::linkArea() const { return AsGridHost(m_gridAttr.LinkWorkR); }

void TqdGrid::enableMaster()
{
    if (m_masterArea)
        m_masterArea->AreaWidget()->setEnabled(true);
}

int TqdGrid::ColIndexByName(const QString &fieldName) const
{
    for (int i = 0; i < m_colAttrs.Count(); ++i)
        if (m_colAttrs.GetItem(i)->FieldName == fieldName)
            return i;
    return -1;
}

void TqdGrid::SetColAttr(int colNo, const TqdGridColAttr &attr)
{
    TqdGridColAttr *own = m_colAttrs.FindByNo(colNo);
    if (!own)
        return;
    const QVariant keep = own->Default;
    *own = attr;
    own->Default = keep;
}

void TqdGrid::SetStateMode(TStateMode mode)
{
    m_state = mode;
    if (m_navigator)
        m_navigator->SetCurStateMode(mode);
}

TStateMode TqdGrid::GetStateMode() const { return m_navigator ? m_navigator->GetCurStateMode() : m_state; }

void TqdGrid::SetAreaMode(TAreaMode mode)
{
    m_areaMode = mode;
    if (m_navigator)
        m_navigator->SetCurAreaMode(mode);
}

int TqdGrid::CurrentDataRow() const { return currentIndex().isValid() ? currentIndex().row() + 1 : 0; }

int TqdGrid::CurrentDataCol() const { return currentIndex().isValid() ? currentIndex().column() + 1 : 0; }

TSortPicture TqdGrid::SortPicture(int colNo) const { return m_sortPictures.value(colNo - 1, spNone); }

void TqdGrid::setRows(int rows)
{
    m_model->reset([this, rows] { m_rows = std::max(0, rows); });
}

void TqdGrid::GotoCell(int colNo, int dataRow)
{
    if (colNo < 1 || colNo > Cols() || dataRow < 1 || dataRow > m_rows + 1)
        return;
    if (dataRow == m_rows + 1) {
        if (!entryInGrid() || m_gridMode != gmEditInsert)
            return;
        appendPendingRow();
        if (m_rows < dataRow)
            return;
    }
    setCurrentIndex(m_model->index(dataRow - 1, colNo - 1));
    setFocus();
}

void TqdGrid::doEnter()
{
    m_focused = true;
    if (m_recordCount > 0 || m_rows > 0)
        return;
    for (int i = 0; i < m_colAttrs.Count(); ++i) {
        const TqdGridColAttr *col = m_colAttrs.GetItem(i);
        if (col->Visible && !col->ReadOnly) {
            GotoCell(i + 1, m_rows + 1);
            break;
        }
    }
}

void TqdGrid::focusInEvent(QFocusEvent *event)
{
    if (!m_loading && !m_focused)
        doEnter();
    QTableView::focusInEvent(event);
}

void TqdGrid::focusOutEvent(QFocusEvent *event)
{
    // Focus moving into the grid's own cell editor does not leave the grid.
    QWidget *now = QApplication::focusWidget();
    if (!now || !isAncestorOf(now))
        m_focused = false;
    QTableView::focusOutEvent(event);
}

void TqdGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (m_movingBack || m_loading)
        return;
    const int oldRow = previous.isValid() ? previous.row() + 1 : 0;
    const int newRow = current.isValid() ? current.row() + 1 : 0;
    if (oldRow == newRow)
        return;
    if (RowEditing() && oldRow == m_rowEditRow && !endRowEdit()) {
        // The screen refused the end of the row edit: back to the row,
        // unless its checks already made one of the row's cells current.
        if (CurrentDataRow() != m_rowEditRow) {
            m_movingBack = true;
            setCurrentIndex(previous);
            m_movingBack = false;
        }
        reselectCurrentLater();
        return;
    }
    if (!RowEditing() && HasPendingRow() && oldRow == m_rows && newRow < oldRow && entryInGrid()) {
        // Left the offered new row without typing into it.
        removePendingRow();
    }
    if (entryOutside()) {
        if (m_focused)
            RowToLinkWorkR(newRow);
    } else if (!RowEditing() && newRow > 0 && newRow <= m_rows && !(HasPendingRow() && newRow == m_rows)) {
        // Whatever state the screen has set, the snapshot is the current
        // row's: UPDATE, DELETE and cancel outside a row edit key on it.
        takeSnapshot(newRow - 1);
    }
    if (OnRowChanged)
        OnRowChanged(this, oldRow, newRow);
}

void TqdGrid::reselectCurrentLater()
{
    // The view selects the cell it was moving to only after the row change
    // has been refused (arrow keys, the cell editor's moves): once it is
    // done, the current cell is selected again, so the row shown selected is
    // the row still edited.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!selectionModel() || !currentIndex().isValid())
                return;
            QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect;
            if (selectionBehavior() == SelectRows)
                how |= QItemSelectionModel::Rows;
            selectionModel()->select(currentIndex(), how);
        },
        Qt::QueuedConnection);
}

void TqdGrid::commitData(QWidget *editor)
{
    QTableView::commitData(editor);
    if (!editor->property("tvChanged").toBool())
        return;
    bool cancel = false;
    endCellEdit(editor->property("tvCol").toInt(), editor->property("tvRow").toInt(), cancel);
    if (cancel)
        m_keepEditor = true;
    else
        editor->setProperty("tvChanged", false);
}

void TqdGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const int colNo = editor->property("tvCol").toInt(), dataRow = editor->property("tvRow").toInt();
    if (m_keepEditor) {
        // A refused end of the cell edit keeps the editor, showing what the
        // cell holds now.
        m_keepEditor = false;
        if (QLineEdit *edit = TqdGridDelegate::LineEditOf(editor))
            edit->setText(displayText(colNo - 1, dataRow - 1));
        editor->setFocus();
        return;
    }
    const bool reverted = hint == QAbstractItemDelegate::RevertModelCache && editor->property("tvChanged").toBool();
    if (m_editor == editor)
        m_editor = nullptr;
    QTableView::closeEditor(editor, hint);
    if (reverted)
        undoCellEdit(colNo, dataRow);
}

void TqdGrid::keyPressEvent(QKeyEvent *event)
{
    if (m_loading)
        return QTableView::keyPressEvent(event);
    if (OnKeyDown && OnKeyDown(this, event))
        return;
    const int key = event->key();
    if (key == Qt::Key_F1 || key == Qt::Key_F2) {
        cellPopup(key == Qt::Key_F1 ? QStringLiteral("F1") : QStringLiteral("F2"));
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        CopyToClipboard();
        return;
    }
    if (key == Qt::Key_Escape && entryInGrid() && (RowEditing() || GetStateMode() != smBrowse)) {
        undoRowEdit();
        return;
    }
    if (key == Qt::Key_Down && entryInGrid() && m_gridMode == gmEditInsert && CurrentDataRow() == m_rows
        && !(GetStateMode() == smInsert && !RowEditing())) {
        const int colNo = std::max(1, CurrentDataCol());
        if (RowEditing() && !endRowEdit())
            return;
        GotoCell(colNo, m_rows + 1);
        return;
    }
    const TqdGridColAttr *col = m_colAttrs.GetItem(currentIndex().column());
    if (col && !event->text().isEmpty() && !TqdGridDelegate::AcceptsChar(col->DataType, event->text().front()))
        return;
    QTableView::keyPressEvent(event);
}
