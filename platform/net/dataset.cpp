#include "platform/net/dataset.h"

#include <algorithm>

namespace Net {

int DataSet::columnIndex(const QString &name) const
{
    return m_index.value(name.toUpper(), -1);
}

std::string_view DataSet::raw(int row, int col) const
{
    const size_t c = cell(row, col);
    if (m_len[c] <= 0) return {};
    return std::string_view(m_data.data() + m_off[c], size_t(m_len[c]));
}

QString DataSet::text(int row, int col) const
{
    std::string_view v = raw(row, col);
    return QString::fromUtf8(v.data(), qsizetype(v.size()));
}

QVariant DataSet::value(int row, int col) const
{
    if (isNull(row, col)) return {};
    std::string_view v = raw(row, col);
    switch (m_cols[col].kind) {
    case Wire::Kind::Int: {
        bool ok = false;
        qlonglong i = QByteArray::fromRawData(v.data(), qsizetype(v.size())).toLongLong(&ok);
        if (ok) return i;
        break;
    }
    case Wire::Kind::Float:
    case Wire::Kind::Decimal: {
        bool ok = false;
        double d = QByteArray::fromRawData(v.data(), qsizetype(v.size())).toDouble(&ok);
        if (ok) return d;
        break;
    }
    case Wire::Kind::Blob:
        return QByteArray(v.data(), qsizetype(v.size()));
    default:
        break;
    }
    return text(row, col);
}

void DataSet::setColumns(QVector<Column> cols)
{
    m_cols = std::move(cols);
    m_index.clear();
    // The first of several same-named columns wins, as a lookup by name expects.
    for (int i = int(m_cols.size()) - 1; i >= 0; --i) m_index.insert(m_cols[i].name.toUpper(), i);
}

void DataSet::appendRows(std::string_view batch, uint32_t count)
{
    const size_t ncol = size_t(m_cols.size());
    // Every value takes at least one byte: a count the batch cannot hold is
    // refused before anything is reserved for it.
    if (uint64_t(count) * ncol > batch.size() || (ncol == 0 && count > 0))
        throw Wire::WireError(Wire::WireError::Protocol, "bad row batch");
    const size_t base = m_data.size();
    m_data.append(batch);
    // Grow geometrically: reserving the exact size of each batch would move
    // every earlier offset again on every batch of a large result.
    const size_t need = m_off.size() + size_t(count) * ncol;
    if (need > m_off.capacity()) {
        const size_t capacity = std::max(need, 2 * m_off.capacity());
        m_off.reserve(capacity);
        m_len.reserve(capacity);
    }
    Wire::Reader r(std::string_view(m_data).substr(base));
    for (uint32_t row = 0; row < count; ++row) {
        for (size_t c = 0; c < ncol; ++c) {
            uint64_t n = r.varint();
            if (n == 0) {
                m_off.push_back(0);
                m_len.push_back(-1);
                continue;
            }
            if (n - 1 > 0x7fffffff) throw Wire::WireError(Wire::WireError::Protocol, "value too long");
            m_off.push_back(base + r.pos());
            m_len.push_back(int32_t(n - 1));
            r.raw(size_t(n - 1));
        }
    }
    if (!r.atEnd()) throw Wire::WireError(Wire::WireError::Protocol, "bad row batch");
    m_rows += int(count);
}

} // namespace Net
