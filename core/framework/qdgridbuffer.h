#pragma once
// One column of the grid's row buffer: a variant per row, indexed like a
// vector (column[r]). Rows loaded from a dataset stay in the dataset's own
// text form until first read, so loading a large result costs little more
// than the fetch; reading, writing, sorting and removing rows work as on
// plain values.
#include <QVariant>
#include <QVector>
#include <cstdint>
#include <memory>
#include <vector>

namespace Net {
class DataSet;
}

class TqdGridColumn {
public:
    // How a loaded cell becomes its value: the field's text, or its number
    // (an empty text or NULL gives 0).
    enum class Kind : std::uint8_t { Text, Number };

    explicit TqdGridColumn(qsizetype rows = 0) : m_cells(size_t(rows)), m_pending(size_t(rows)) {}
    TqdGridColumn(const QVector<QVariant> &values);

    qsizetype size() const { return qsizetype(m_cells.size()); }
    bool isEmpty() const { return m_cells.empty(); }
    QVariant &operator[](qsizetype r)
    {
        resolve(r);
        return m_cells[size_t(r)];
    }
    const QVariant &operator[](qsizetype r) const
    {
        resolve(r);
        return m_cells[size_t(r)];
    }
    // The value of row r, an unassigned variant outside the column.
    QVariant value(qsizetype r) const { return r >= 0 && r < size() ? (*this)[r] : QVariant(); }
    // New rows are unassigned.
    void resize(qsizetype rows);
    void append(const QVariant &value);
    // Removes row r; the rows below move up.
    void remove(qsizetype r);
    // Rows in the given order: row i takes the old row order[i].
    void reorder(const std::vector<int> &order);
    QVector<QVariant> toVector() const;
    // Every row's value, in row order (loaded rows are read first).
    std::vector<QVariant>::iterator begin()
    {
        resolveAll();
        return m_cells.begin();
    }
    std::vector<QVariant>::iterator end() { return m_cells.end(); }
    std::vector<QVariant>::const_iterator begin() const
    {
        resolveAll();
        return m_cells.cbegin();
    }
    std::vector<QVariant>::const_iterator end() const { return m_cells.cend(); }
    bool operator==(const QVector<QVariant> &values) const { return toVector() == values; }

    // Rows first .. first + data.rowCount() - 1 (rows not written since the
    // column grew) read from the dataset's field.
    void setSource(const std::shared_ptr<const Net::DataSet> &data, int field, Kind kind, qsizetype first);
    // Becomes a column of the given rows, all unassigned, on the storage of
    // old: its values are freed one at a time as the cells are first
    // written or read, not all at once here.
    void reuse(TqdGridColumn &&old, qsizetype rows);

private:
    struct Source {
        std::shared_ptr<const Net::DataSet> data;
        int field;
        Kind kind;
    };
    static constexpr std::int32_t kHolds = -1;
    static constexpr std::int32_t kLeftover = -2;
    struct Pending {
        // The dataset row; kHolds when the cell holds its value, kLeftover
        // when it holds an old value that stands for an unassigned one.
        std::int32_t row = kHolds;
        std::uint16_t source = 0;
    };
    void resolve(qsizetype r) const
    {
        if (m_pending[size_t(r)].row != kHolds)
            load(r);
    }
    void load(qsizetype r) const;
    void resolveAll() const
    {
        for (qsizetype r = 0; r < size(); ++r)
            resolve(r);
    }

    mutable std::vector<QVariant> m_cells;
    mutable std::vector<Pending> m_pending;
    std::vector<Source> m_sources;
};
