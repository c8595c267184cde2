/*
 * Answers the view's questions about cells, headings and flags by asking the grid through its cell
 * interface, and holds no row data of its own. Edits go the other way: setData turns the index
 * into numbers that start at 1 and hands the value to the grid. Because the row and column counts
 * are read live from the grid, a change of the count has to happen inside the callback of reset,
 * rowsAppended or rowsRemoved. The remaining methods only tell the view what to ask for again.
 */
#include "core/framework/qdgridmodel.h"

#include "core/framework/attr.h"
#include "core/framework/qdgridcells.h"
#include "core/util/colors.h"

// The cells object is kept as a plain pointer and is not deleted here, so it must outlive the
// model.
TqdGridModel::TqdGridModel(TqdGridCells *cells, QObject *parent) : QAbstractTableModel(parent), m_grid(cells) {}

int TqdGridModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_grid->CellRows(); }

int TqdGridModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_grid->CellCols(); }

QVariant TqdGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const TqdGridColAttr *col = m_grid->CellColumn(index.column());
    if (!col)
        return {};
    const int c = index.column(), r = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // A check column gives no text, or the view would write "1" or "0" beside the box.
        return col->DataType == dttCheck ? QVariant() : QVariant(m_grid->CellDisplay(c, r));
    case Qt::CheckStateRole:
        if (col->DataType != dttCheck)
            return {};
        return m_grid->CellDisplay(c, r) == QLatin1String("1") ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole: {
        const Qt::Alignment h = col->Align == 1 ? Qt::AlignHCenter : col->Align == 2 ? Qt::AlignRight : Qt::AlignLeft;
        return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        TColor background = col->Color, foreground = col->FontColor;
        // The column's colours go in as defaults and the grid may change them for this cell. A
        // result of clNone gives no value, which leaves the view's own colour.
        m_grid->CellColours(c, r, background, foreground);
        const TColor colour = role == Qt::BackgroundRole ? background : foreground;
        return colour == clNone ? QVariant() : QVariant(BgrToColor(colour));
    }
    default:
        return {};
    }
}

bool TqdGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const TqdGridColAttr *col = m_grid->CellColumn(index.column());
    if (!col || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const int colNo = index.column() + 1, dataRow = index.row() + 1;
    // A tick opens no editor, so the whole editing cycle runs here in order: announce the change,
    // store 1 or 0, end the edit. Text takes only the storing step here.
    if (role == Qt::CheckStateRole && col->DataType == dttCheck) {
        m_grid->CellUserChanged(colNo, dataRow);
        const bool checked = Qt::CheckState(value.toInt()) == Qt::Checked;
        m_grid->CellEdited(colNo, dataRow, checked ? 1 : 0);
        bool cancel = false;
        m_grid->CellEditEnded(colNo, dataRow, cancel);
        return true;
    }
    if (role != Qt::EditRole)
        return false;
    return m_grid->CellEdited(colNo, dataRow, value);
}

QVariant TqdGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    if (section < 0 || section >= m_grid->CellCols())
        return {};
    if (role == Qt::DisplayRole) {
        // The picture moves on after the sort, so spDown marks rows that were just sorted
        // ascending and spUp rows sorted descending.
        switch (m_grid->CellSortPicture(section)) {
        case spDown: return m_grid->CellHeading(section) + QStringLiteral(" ▲");
        case spUp: return m_grid->CellHeading(section) + QStringLiteral(" ▼");
        default: return m_grid->CellHeading(section);
        }
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

Qt::ItemFlags TqdGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const TqdGridColAttr *col = m_grid->CellColumn(index.column());
    const bool editable = col && m_grid->CellsEditable() && !col->ReadOnly && !col->AutoSerial;
    if (!editable)
        return f;
    // A check box is made checkable and not editable, so a click toggles it and no text editor
    // opens over it.
    return f | (col->DataType == dttCheck ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

// A reset makes the view drop its selection and current cell, so callers set the current cell
// again afterwards.
void TqdGridModel::reset(const std::function<void()> &change)
{
    beginResetModel();
    change();
    endResetModel();
}

// The callback must raise the row count by exactly last - first + 1: first 10 and last 12 mean
// three more rows.
void TqdGridModel::rowsAppended(int first, int last, const std::function<void()> &change)
{
    beginInsertRows({}, first, last);
    change();
    endInsertRows();
}

void TqdGridModel::rowsRemoved(int first, int last, const std::function<void()> &change)
{
    beginRemoveRows({}, first, last);
    change();
    endRemoveRows();
}

void TqdGridModel::cellChanged(int row, int col)
{
    const QModelIndex i = index(row, col);
    emit dataChanged(i, i);
}

void TqdGridModel::rowChanged(int row)
{
    // Without columns the last index would be column -1, which is no valid cell.
    if (columnCount() > 0)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void TqdGridModel::headingsChanged() { emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1)); }
