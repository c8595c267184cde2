/*
 * Presents an ExportSource as a flat, read-only table. Column descriptions are copied once at
 * construction, while bands, row count, texts and values are fetched from the source on each call.
 */
#include "platform/grid/exportmodel.h"

namespace Grid {

// The source must not be null. m_source is declared before m_columns and so is already set when
// columns() is called on it.
ExportModel::ExportModel(std::unique_ptr<ExportSource> source, QObject *parent)
    : QAbstractTableModel(parent), m_source(std::move(source)), m_columns(m_source->columns())
{
}

QList<int> ExportModel::bandSpans() const
{
    QList<int> spans;
    for (const ExportBand &band : m_source->bands())
        spans.append(band.columnCount);
    return spans;
}

QList<int> ExportModel::widths() const
{
    QList<int> widths;
    for (const ExportColumn &column : m_columns)
        widths.append(column.width);
    return widths;
}

int ExportModel::rowCount(const QModelIndex &parent) const
{
    // Cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_source->rowCount();
}

int ExportModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ExportModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_source->text(index.row(), index.column());
    case Qt::EditRole: {
        const Kind kind = m_columns[index.column()].kind;
        // Only the two numeric kinds hand out their raw value; dates and booleans are exported as
        // the text shown.
        if (kind == Kind::Integer || kind == Kind::Number)
            return m_source->value(index.row(), index.column());
        return m_source->text(index.row(), index.column());
    }
    case Qt::TextAlignmentRole:
        // The role expects a plain integer, not the flags type.
        return int(m_columns[index.column()].alignment);
    default:
        return {};
    }
}

QVariant ExportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return m_columns[section].caption;
}

} // namespace Grid
