/*
 * Holds one column's values in the vector its kind selects, so each operation branches on
 * holdsText(), holdsNumber() and holdsPicture(), with booleans as what is left. resize(), insert()
 * and erase() keep that vector and m_size in step and give new rows an empty value, or false for a
 * boolean. Texts live in m_pool; changing or dropping one leaves its old characters behind,
 * m_garbage counts them, and setText() runs compact() once there are many. Row numbers are not
 * checked here, so callers must pass valid ones.
 */
#include "platform/grid/store.h"

#include <cmath>
#include <limits>

namespace Grid::Internal {
namespace {
constexpr double kNull = std::numeric_limits<double>::quiet_NaN();
constexpr uint32_t length(uint64_t cell) { return uint32_t(cell & 0xffffffffu); }
constexpr uint64_t offset(uint64_t cell) { return cell >> 32; }
} // namespace

void ColumnStore::resize(int n)
{
    if (holdsText()) {
        // Shrinking must count the dropped texts before their cells go, since their lengths are
        // known nowhere else; when growing, the loop does nothing.
        for (int r = n; r < m_size; ++r)
            m_garbage += length(m_cells[size_t(r)]);
        m_cells.resize(size_t(n), 0);
    } else if (holdsNumber()) {
        m_numbers.resize(size_t(n), kNull);
    } else if (holdsPicture()) {
        m_pictures.resize(size_t(n));
    } else {
        m_bools.resize(size_t(n), 0);
    }
    m_size = n;
}

void ColumnStore::insert(int at)
{
    if (holdsText())
        m_cells.insert(m_cells.begin() + at, 0);
    else if (holdsNumber())
        m_numbers.insert(m_numbers.begin() + at, kNull);
    else if (holdsPicture())
        m_pictures.insert(m_pictures.begin() + at, QImage());
    else
        m_bools.insert(m_bools.begin() + at, 0);
    ++m_size;
}

void ColumnStore::erase(int at)
{
    if (holdsText()) {
        m_garbage += length(m_cells[size_t(at)]);
        m_cells.erase(m_cells.begin() + at);
    } else if (holdsNumber()) {
        m_numbers.erase(m_numbers.begin() + at);
    } else if (holdsPicture()) {
        m_pictures.erase(m_pictures.begin() + at);
    } else {
        m_bools.erase(m_bools.begin() + at);
    }
    --m_size;
}

void ColumnStore::clear()
{
    m_cells.clear();
    m_pool.clear();
    m_pool.shrink_to_fit();
    m_garbage = 0;
    m_numbers.clear();
    m_bools.clear();
    m_pictures.clear();
    m_size = 0;
}

QStringView ColumnStore::text(int r) const
{
    const uint64_t cell = m_cells[size_t(r)];
    const uint32_t n = length(cell);
    if (n == 0)
        return {};
    return QStringView(m_pool.data() + offset(cell), qsizetype(n));
}

void ColumnStore::setText(int r, QStringView text)
{
    uint64_t &cell = m_cells[size_t(r)];
    const uint32_t old = length(cell);
    const auto n = uint32_t(text.size());
    if (n <= old) {
        // Shorter or equal texts overwrite the old characters in place.
        std::copy(text.utf16(), text.utf16() + n, m_pool.begin() + qsizetype(offset(cell)));
        // The tail left over belongs to no cell any more: "abcde" replaced by "xy" adds 3.
        m_garbage += old - n;
        cell = (offset(cell) << 32) | n;
        return;
    }
    m_garbage += old;
    const uint64_t at = m_pool.size();
    m_pool.insert(m_pool.end(), text.utf16(), text.utf16() + n);
    cell = (at << 32) | n;
    // The first limit spares small pools from repacking; the second waits until over half the pool
    // is garbage, so the cost of a pass is spread over many edits.
    if (m_garbage > (1u << 20) && m_garbage > m_pool.size() / 2)
        compact();
}

void ColumnStore::compact()
{
    std::vector<char16_t> pool;
    pool.reserve(m_pool.size() - m_garbage);
    // Texts are copied in row order and their cells repointed, so a QStringView taken from text()
    // earlier dangles afterwards.
    for (uint64_t &cell : m_cells) {
        const uint32_t n = length(cell);
        const uint64_t at = pool.size();
        pool.insert(pool.end(), m_pool.begin() + qsizetype(offset(cell)),
                    m_pool.begin() + qsizetype(offset(cell) + n));
        cell = n == 0 ? 0 : (at << 32) | n;
    }
    m_pool.swap(pool);
    m_garbage = 0;
}

bool ColumnStore::isEmpty(int r) const
{
    if (holdsText())
        return length(m_cells[size_t(r)]) == 0;
    if (holdsNumber())
        return std::isnan(m_numbers[size_t(r)]);
    if (holdsPicture())
        return m_pictures[size_t(r)].isNull();
    // Booleans have no empty state.
    return false;
}

int ColumnStore::compare(int a, int b) const
{
    if (holdsText())
        return compareUnits(text(a), text(b));
    if (holdsNumber()) {
        const double x = m_numbers[size_t(a)], y = m_numbers[size_t(b)];
        const bool nx = std::isnan(x), ny = std::isnan(y);
        if (nx || ny)
            return int(ny) - int(nx);   // empty cells first
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Pictures have no order among themselves; rows without one sort first.
    if (holdsPicture())
        return int(m_pictures[size_t(b)].isNull()) - int(m_pictures[size_t(a)].isNull());
    return int(m_bools[size_t(a)]) - int(m_bools[size_t(b)]);
}

} // namespace Grid::Internal
