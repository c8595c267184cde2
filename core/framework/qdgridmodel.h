#pragma once
// The table model of TqdGrid: rows and columns of the grid over its row
// buffer. Display texts are made on demand from the buffer, so a load only
// fills the buffer; edits go back to the grid's editing cycle.
#include <QAbstractTableModel>
#include <functional>

class TqdGridCells;

class TqdGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TqdGridModel(TqdGridCells *cells, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Rows and columns changed as a whole (load, show, init): `change`
    // runs between the model's announcements.
    void reset(const std::function<void()> &change);
    void rowsAppended(int first, int last, const std::function<void()> &change);
    void rowsRemoved(int first, int last, const std::function<void()> &change);
    void cellChanged(int row, int col);
    void rowChanged(int row);
    void headingsChanged();

private:
    TqdGridCells *m_grid;
};
