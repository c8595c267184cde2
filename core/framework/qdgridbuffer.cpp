/*
 * Keeps a grid column as a list of sources (dataset fields, constants, row numbers) plus m_held,
 * the cells with a value of their own. A read looks in m_held first; then locate() finds the
 * source row and loaded() builds the value. While rows keep their places, sources are matched by
 * grid range, newest first; removing an inner row or reordering switches to m_map through
 * useMap(). The numbers in m_map run through the sources in load order, so m_sources must stay
 * sorted by base. Size the column before adding sources, as addSource() clips them to m_size.
 */
#include "core/framework/qdgridbuffer.h"

#include "platform/net/dataset.h"

#include <algorithm>
#include <charconv>

TqdGridColumn::TqdGridColumn(const QVector<QVariant> &values) : m_size(values.size())
{
    for (qsizetype r = 0; r < values.size(); ++r)
        m_held.emplace(r, values[r]);
}

QVariant &TqdGridColumn::operator[](qsizetype r)
{
    if (const auto it = m_held.find(r); it != m_held.end())
        return it->second;
    // The loaded value is copied into m_held, so what the caller writes through the reference
    // lasts.
    return m_held.emplace(r, loaded(r)).first->second;
}

const QVariant &TqdGridColumn::operator[](qsizetype r) const
{
    if (!m_held.empty())
        if (const auto it = m_held.find(r); it != m_held.end())
            return it->second;
    // A loaded cell has no stored variant to refer to, so its value goes into a ring of eight
    // slots: the reference from one read is overwritten by the eighth such read after it.
    QVariant &slot = m_recent[m_recentAt++ % m_recent.size()];
    slot = loaded(r);
    return slot;
}

void TqdGridColumn::resize(qsizetype rows)
{
    // Starting afresh releases the shared datasets and leaves mapped mode.
    if (rows == 0) {
        *this = TqdGridColumn();
        return;
    }
    if (rows < m_size) {
        for (auto it = m_held.begin(); it != m_held.end();)
            it = it->first >= rows ? m_held.erase(it) : std::next(it);
        // Sources are cut along with the rows, so that growing again gives unassigned rows and not
        // the old data: a source at rows 10 to 19 keeps 5 rows when the column shrinks to 15.
        if (m_mapped)
            m_map.resize(size_t(rows));
        else
            for (Source &s : m_sources)
                s.rows = std::clamp<qsizetype>(rows - s.first, 0, s.rows);
    } else if (m_mapped) {
        m_map.resize(size_t(rows), kNone);
    }
    m_size = rows;
}

void TqdGridColumn::append(const QVariant &value)
{
    resize(m_size + 1);
    m_held[m_size - 1] = value;
}

void TqdGridColumn::remove(qsizetype r)
{
    if (r < 0 || r >= m_size)
        return;
    // Cutting the last row moves no other row, so no map has to be built for it.
    if (r == m_size - 1) {
        resize(r);
        return;
    }
    useMap();
    m_map.erase(m_map.begin() + r);
    std::unordered_map<qsizetype, QVariant> held;
    held.reserve(m_held.size());
    for (auto &[row, v] : m_held)
        if (row != r)
            held.emplace(row > r ? row - 1 : row, std::move(v));
    m_held = std::move(held);
    --m_size;
}

void TqdGridColumn::reorder(const std::vector<int> &order)
{
    useMap();
    // Rows past the end of a shorter order become unassigned.
    const size_t n = std::min(order.size(), size_t(m_size));
    std::vector<std::uint32_t> map(size_t(m_size), kNone);
    for (size_t i = 0; i < n; ++i)
        map[i] = m_map[size_t(order[i])];
    m_map = std::move(map);
    if (m_held.empty())
        return;
    std::vector<qsizetype> moved(size_t(m_size), -1);   // old row -> new row
    for (size_t i = 0; i < n; ++i)
        moved[size_t(order[i])] = qsizetype(i);
    std::unordered_map<qsizetype, QVariant> held;
    held.reserve(m_held.size());
    for (auto &[row, v] : m_held)
        if (moved[size_t(row)] >= 0)
            held.emplace(moved[size_t(row)], std::move(v));
    m_held = std::move(held);
}

QVector<QVariant> TqdGridColumn::toVector() const
{
    QVector<QVariant> out;
    out.reserve(m_size);
    for (qsizetype r = 0; r < m_size; ++r)
        out.append((*this)[r]);
    return out;
}

void TqdGridColumn::setSource(const std::shared_ptr<const Net::DataSet> &data, int field, Kind kind,
                              qsizetype first)
{
    Source s;
    s.data = data;
    s.field = field;
    s.kind = kind == Kind::Number ? SourceKind::Number : SourceKind::Text;
    s.first = first;
    s.rows = data->rowCount();
    addSource(std::move(s));
}

void TqdGridColumn::setConstant(const QVariant &value, qsizetype first, qsizetype count)
{
    Source s;
    s.kind = SourceKind::Constant;
    s.constant = value;
    s.first = first;
    s.rows = count;
    addSource(std::move(s));
}

void TqdGridColumn::setRowNumbers(qsizetype first, qsizetype count)
{
    Source s;
    s.kind = SourceKind::RowNumber;
    s.first = first;
    s.rows = count;
    addSource(std::move(s));
}

void TqdGridColumn::addSource(Source s)
{
    // In a column of 100 rows, a source of 20 rows at row 90 keeps 10.
    s.rows = std::min(s.rows, m_size - s.first);
    if (s.first < 0 || s.rows <= 0)
        return;
    // Held values win over sources on reading, so they would hide the new data if they stayed.
    dropHeld(s.first, s.rows);
    s.base = m_next;
    m_next += std::uint32_t(s.rows);
    if (m_mapped)
        for (qsizetype p = 0; p < s.rows; ++p)
            m_map[size_t(s.first + p)] = s.base + std::uint32_t(p);
    m_sources.push_back(std::move(s));
}

void TqdGridColumn::dropHeld(qsizetype first, qsizetype count)
{
    if (qsizetype(m_held.size()) <= count) {
        for (auto it = m_held.begin(); it != m_held.end();)
            it = it->first >= first && it->first < first + count ? m_held.erase(it) : std::next(it);
        return;
    }
    for (qsizetype r = first; r < first + count; ++r)
        m_held.erase(r);
}

void TqdGridColumn::useMap()
{
    if (m_mapped)
        return;
    m_map.assign(size_t(m_size), kNone);
    // Later sources cover earlier ones.
    for (const Source &s : m_sources)
        for (qsizetype p = 0; p < s.rows; ++p)
            m_map[size_t(s.first + p)] = s.base + std::uint32_t(p);
    m_mapped = true;
}

bool TqdGridColumn::locate(qsizetype r, const Source *&source, qsizetype &row) const
{
    if (r < 0 || r >= m_size)
        return false;
    if (m_mapped) {
        const std::uint32_t at = m_map[size_t(r)];
        if (at == kNone)
            return false;
        // Finds the last source whose base is not above the number: with bases 0 and 100, number
        // 130 is row 30 of the second source.
        const auto s = std::upper_bound(m_sources.begin(), m_sources.end(), at,
                                        [](std::uint32_t v, const Source &src) { return v < src.base; });
        source = &*(s - 1);
        row = qsizetype(at - source->base);
        return true;
    }
    for (auto s = m_sources.rbegin(); s != m_sources.rend(); ++s)
        if (r >= s->first && r < s->first + s->rows) {
            source = &*s;
            row = r - s->first;
            return true;
        }
    return false;
}

QVariant TqdGridColumn::loaded(qsizetype r) const
{
    const Source *s = nullptr;
    qsizetype row = 0;
    if (!locate(r, s, row))
        return {};
    switch (s->kind) {
    case SourceKind::Constant:
        return s->constant;
    case SourceKind::RowNumber:
        // Counts from the row's place at load time, so the number travels with its row in a sort:
        // first 10 and source row 2 give 13.
        return int(s->first + row + 1);
    case SourceKind::Text: {
        const std::string_view raw = s->data->raw(int(row), s->field);
        return QString::fromUtf8(raw.data(), qsizetype(raw.size()));
    }
    case SourceKind::Number:
        break;
    }
    const std::string_view raw = s->data->raw(int(row), s->field);
    double d = 0;
    if (!raw.empty() && std::from_chars(raw.data(), raw.data() + raw.size(), d).ec != std::errc())
        d = QString::fromUtf8(raw.data(), qsizetype(raw.size())).toDouble();
    return d;
}
