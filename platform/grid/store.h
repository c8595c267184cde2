#pragma once
// Column-wise storage of a grid's records. A text column keeps its cells as
// (offset, length) pairs into one character pool, so a fill of many rows costs
// no allocation per cell; numbers are doubles (NaN for an empty cell).
#include "platform/grid/column.h"

#include <QImage>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace Grid::Internal {

// Code-unit order of two texts, the order QStringView::compare gives, inlined
// for the sort's inner loop.
inline int compareUnits(QStringView a, QStringView b)
{
    const char16_t *x = a.utf16();
    const char16_t *y = b.utf16();
    const qsizetype n = a.size() < b.size() ? a.size() : b.size();
    for (qsizetype i = 0; i < n; ++i)
        if (x[i] != y[i])
            return x[i] < y[i] ? -1 : 1;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

class ColumnStore {
public:
    explicit ColumnStore(Kind kind) : m_kind(kind) {}

    Kind kind() const { return m_kind; }
    bool holdsText() const { return m_kind == Kind::Text || m_kind == Kind::Date; }
    bool holdsNumber() const { return m_kind == Kind::Integer || m_kind == Kind::Number; }
    bool holdsPicture() const { return m_kind == Kind::Picture; }

    int size() const { return m_size; }
    void resize(int n);
    void insert(int at);
    void erase(int at);
    void clear();

    QStringView text(int r) const;
    void setText(int r, QStringView text);
    double number(int r) const { return m_numbers[size_t(r)]; }
    void setNumber(int r, double v) { m_numbers[size_t(r)] = v; }
    bool boolean(int r) const { return m_bools[size_t(r)] != 0; }
    void setBoolean(int r, bool v) { m_bools[size_t(r)] = v ? 1 : 0; }
    const QImage &picture(int r) const { return m_pictures[size_t(r)]; }
    void setPicture(int r, const QImage &image) { m_pictures[size_t(r)] = image; }
    bool isEmpty(int r) const;

    // Negative, zero or positive as record a sorts before, with or after b.
    int compare(int a, int b) const;

private:
    void compact();

    Kind m_kind;
    int m_size = 0;
    std::vector<uint64_t> m_cells;   // offset << 32 | length, text columns only
    std::vector<char16_t> m_pool;
    size_t m_garbage = 0;            // characters of the pool no cell points at
    std::vector<double> m_numbers;
    std::vector<uint8_t> m_bools;
    std::vector<QImage> m_pictures;
};

} // namespace Grid::Internal
