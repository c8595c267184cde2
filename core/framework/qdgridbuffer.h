#pragma once
// One column of the grid's row buffer: a variant per row, indexed like a
// vector (column[r]). Loaded rows are read in place from the fetched result,
// which the grid shares: a load costs a few records per column, not per cell.
// A cell gets a value of its own only when it is reached for writing (the
// non-const column[r]); reading a loaded cell (the const column[r], value())
// makes its value from the result's text each time. Reading, writing,
// sorting and removing rows work as on plain values.
#include <QVariant>
#include <QVector>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Net {
class DataSet;
}

class TqdGridColumn {
public:
    // How a loaded cell becomes its value: the field's text, or its number
    // (an empty text or NULL gives 0).
    enum class Kind : std::uint8_t { Text, Number };

    explicit TqdGridColumn(qsizetype rows = 0) : m_size(rows) {}
    TqdGridColumn(const QVector<QVariant> &values);

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    // A cell reached for writing keeps a value of its own from now on.
    QVariant &operator[](qsizetype r);
    // Valid until a few more cells of this column are read.
    const QVariant &operator[](qsizetype r) const;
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
    bool operator==(const QVector<QVariant> &values) const { return toVector() == values; }

    // Every row's value, in row order; going through the rows for writing
    // gives each of them a value of its own.
    template <class Column, class Value>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QVariant;
        using difference_type = std::ptrdiff_t;
        using pointer = Value *;
        using reference = Value &;
        Iterator(Column *column, qsizetype r) : m_column(column), m_r(r) {}
        reference operator*() const { return (*m_column)[m_r]; }
        Iterator &operator++()
        {
            ++m_r;
            return *this;
        }
        bool operator==(const Iterator &o) const { return m_r == o.m_r; }
        bool operator!=(const Iterator &o) const { return m_r != o.m_r; }

    private:
        Column *m_column;
        qsizetype m_r;
    };
    using iterator = Iterator<TqdGridColumn, QVariant>;
    using const_iterator = Iterator<const TqdGridColumn, const QVariant>;
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, m_size}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_size}; }

    // Rows first .. first + data.rowCount() - 1 read from the dataset's
    // field; values those rows held before are dropped.
    void setSource(const std::shared_ptr<const Net::DataSet> &data, int field, Kind kind, qsizetype first);
    // Rows first .. first + count - 1 all read `value`.
    void setConstant(const QVariant &value, qsizetype first, qsizetype count);
    // Rows first .. first + count - 1 read their own row number (first + 1, ...).
    void setRowNumbers(qsizetype first, qsizetype count);

private:
    enum class SourceKind : std::uint8_t { Text, Number, Constant, RowNumber };
    struct Source {
        std::shared_ptr<const Net::DataSet> data;
        int field = -1;
        SourceKind kind = SourceKind::Text;
        QVariant constant;
        qsizetype first = 0;    // the grid row of the source's first row, while the rows keep their places
        qsizetype rows = 0;
        std::uint32_t base = 0; // the source's first row in the numbering of m_map
    };
    static constexpr std::uint32_t kNone = 0xffffffffu;

    void addSource(Source s);
    // The source row behind grid row r: false for an unassigned row.
    bool locate(qsizetype r, const Source *&source, qsizetype &row) const;
    QVariant loaded(qsizetype r) const;
    // From here on each row names its source row in m_map, as sorting and
    // removing rows need.
    void useMap();
    void dropHeld(qsizetype first, qsizetype count);

    qsizetype m_size = 0;
    bool m_mapped = false;
    std::vector<Source> m_sources;
    // Once mapped (the loaded rows no longer keep the places they were
    // loaded at): per row its source row, numbered over all sources in the
    // order they came, kNone when the row is unassigned.
    std::vector<std::uint32_t> m_map;
    std::uint32_t m_next = 0;   // the numbering's next free number
    std::unordered_map<qsizetype, QVariant> m_held;   // rows with a value of their own
    // The last values read of loaded rows, handed out by reference.
    mutable std::array<QVariant, 8> m_recent;
    mutable unsigned m_recentAt = 0;
};
