#pragma once
// The rows of an export as a plain table model (no group or detail rows):
// what a writer that reads any QAbstractItemModel takes. Numbers come as
// numbers (edit role), every cell as the grid shows it (display role),
// the one-line captions as headings.
#include "platform/grid/exportsource.h"

#include <QAbstractTableModel>

#include <memory>

namespace Grid {

class ExportModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ExportModel(std::unique_ptr<ExportSource> source, QObject *parent = nullptr);

    const ExportSource &source() const { return *m_source; }
    QList<int> bandSpans() const;   // columns under each band, left to right; empty without bands
    QList<int> widths() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::unique_ptr<ExportSource> m_source;
    QList<ExportColumn> m_columns;
};

} // namespace Grid
