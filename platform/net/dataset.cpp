#include "platform/net/dataset.h"

#include <algorithm>
#include <cstring>

namespace Net {

namespace {
const QVector<Column> kNoColumns;

// The varint at `p` (its bytes were checked when the batch arrived).
uint64_t prefix(const char *&p)
{
    uint64_t v = 0;
    for (int shift = 0;; shift += 7) {
        const uint8_t b = uint8_t(*p++);
        v |= uint64_t(b & 0x7f) << shift;
        if (!(b & 0x80)) return v;
    }
}
} // namespace

const QVector<Column> &DataSet::columns() const
{
    return m_d ? m_d->cols : kNoColumns;
}

int DataSet::columnIndex(const QString &name) const
{
    return m_d ? m_d->index.value(name.toUpper(), -1) : -1;
}

std::string_view DataSet::raw(int row, int col) const
{
    const char *p = at(row, col);
    const uint64_t n = prefix(p);
    if (n <= 1) return {};
    return std::string_view(p, size_t(n - 1));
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
    switch (m_d->cols[col].kind) {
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

// A set being filled is never shared; should a copy be filled further, it
// takes its own index and keeps sharing the batches, which never change.
DataSet::Data &DataSet::writable()
{
    if (!m_d)
        m_d = std::make_shared<Data>();
    else if (m_d.use_count() > 1)
        m_d = std::make_shared<Data>(*m_d);
    return *m_d;
}

void DataSet::setColumns(QVector<Column> cols)
{
    Data &d = writable();
    d.cols = std::move(cols);
    d.index.clear();
    // The first of several same-named columns wins, as a lookup by name expects.
    for (int i = int(d.cols.size()) - 1; i >= 0; --i) d.index.insert(d.cols[i].name.toUpper(), i);
}

void DataSet::appendRows(std::string_view batch, uint32_t count)
{
    Data &d = writable();
    const size_t ncol = size_t(d.cols.size());
    // Every value takes at least one byte: a count the batch cannot hold is
    // refused before anything is reserved for it.
    if (uint64_t(count) * ncol > batch.size() || (ncol == 0 && count > 0))
        throw Wire::WireError(Wire::WireError::Protocol, "bad row batch");
    if (batch.size() > 0xffffffffu) throw Wire::WireError(Wire::WireError::Protocol, "row batch too large");
    std::shared_ptr<char[]> copy(new char[std::max<size_t>(batch.size(), 1)]);
    std::memcpy(copy.get(), batch.data(), batch.size());
    const char *const base = copy.get();
    // Grow geometrically: reserving the exact size of each batch would move
    // every earlier offset again on every batch of a large result.
    const size_t need = d.cellAt.size() + size_t(count) * ncol;
    if (need > d.cellAt.capacity()) d.cellAt.reserve(std::max(need, 2 * d.cellAt.capacity()));
    if (d.rowBatch.size() + count > d.rowBatch.capacity())
        d.rowBatch.reserve(std::max(d.rowBatch.size() + count, 2 * d.rowBatch.capacity()));
    const size_t cellsBefore = d.cellAt.size();
    const size_t rowsBefore = d.rowBatch.size();
    d.cellAt.resize(need);
    d.rowBatch.resize(rowsBefore + count, base);
    // A refused batch leaves the set as it was.
    auto refuse = [&](const char *why) {
        d.cellAt.resize(cellsBefore);
        d.rowBatch.resize(rowsBefore);
        throw Wire::WireError(Wire::WireError::Protocol, why);
    };
    const size_t size = batch.size();
    const auto *bytes = reinterpret_cast<const uint8_t *>(base);
    uint32_t *cell = d.cellAt.data() + cellsBefore;
    size_t pos = 0;
    for (size_t k = 0, cells = size_t(count) * ncol; k < cells; ++k) {
        cell[k] = uint32_t(pos);
        if (pos == size) refuse("bad row batch");
        uint64_t n = bytes[pos++];
        if (n & 0x80) {   // a length of 127 bytes or more
            n &= 0x7f;
            for (int shift = 7;; shift += 7) {
                if (pos == size || shift >= 64) refuse("bad row batch");
                const uint8_t b = bytes[pos++];
                n |= uint64_t(b & 0x7f) << shift;
                if (!(b & 0x80)) break;
            }
        }
        if (n > 0) {
            if (n - 1 > 0x7fffffff) refuse("value too long");
            if (n - 1 > size - pos) refuse("truncated packet");
            pos += size_t(n - 1);
        }
    }
    if (pos != size) refuse("bad row batch");
    d.batches.push_back(std::move(copy));
    d.rows += int(count);
}

} // namespace Net
