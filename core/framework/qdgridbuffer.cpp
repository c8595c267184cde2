#include "core/framework/qdgridbuffer.h"

#include "platform/net/dataset.h"

#include <algorithm>
#include <charconv>

TqdGridColumn::TqdGridColumn(const QVector<QVariant> &values)
    : m_cells(values.begin(), values.end()), m_pending(size_t(values.size()))
{
}

void TqdGridColumn::resize(qsizetype rows)
{
    m_cells.resize(size_t(rows));
    m_pending.resize(size_t(rows));
    if (rows == 0)
        m_sources.clear();
}

void TqdGridColumn::append(const QVariant &value)
{
    m_cells.push_back(value);
    m_pending.emplace_back();
}

void TqdGridColumn::remove(qsizetype r)
{
    m_cells.erase(m_cells.begin() + r);
    m_pending.erase(m_pending.begin() + r);
}

void TqdGridColumn::reorder(const std::vector<int> &order)
{
    std::vector<QVariant> cells(m_cells.size());
    std::vector<Pending> pending(m_pending.size());
    for (size_t i = 0; i < order.size() && i < cells.size(); ++i) {
        cells[i] = std::move(m_cells[size_t(order[i])]);
        pending[i] = m_pending[size_t(order[i])];
    }
    m_cells = std::move(cells);
    m_pending = std::move(pending);
}

QVector<QVariant> TqdGridColumn::toVector() const
{
    resolveAll();
    return QVector<QVariant>(m_cells.begin(), m_cells.end());
}

void TqdGridColumn::setSource(const std::shared_ptr<const Net::DataSet> &data, int field, Kind kind,
                              qsizetype first)
{
    m_sources.push_back({data, field, kind});
    const auto source = std::uint16_t(m_sources.size() - 1);
    const int n = int(std::min<qsizetype>(data->rowCount(), size() - first));
    Pending *pending = m_pending.data() + first;
    for (int p = 0; p < n; ++p)
        pending[p] = {p, source};
}

void TqdGridColumn::load(qsizetype r) const
{
    const Pending pending = m_pending[size_t(r)];
    m_pending[size_t(r)].row = kHolds;
    if (pending.row == kLeftover) {
        m_cells[size_t(r)] = QVariant();
        return;
    }
    const Source &s = m_sources[pending.source];
    const std::string_view raw = s.data->raw(pending.row, s.field);
    if (s.kind == Kind::Text) {
        m_cells[size_t(r)] = QString::fromUtf8(raw.data(), qsizetype(raw.size()));
    } else {
        double d = 0;
        if (!raw.empty() && std::from_chars(raw.data(), raw.data() + raw.size(), d).ec != std::errc())
            d = QString::fromUtf8(raw.data(), qsizetype(raw.size())).toDouble();
        m_cells[size_t(r)] = d;
    }
}

void TqdGridColumn::reuse(TqdGridColumn &&old, qsizetype rows)
{
    m_cells = std::move(old.m_cells);
    m_pending.assign(m_cells.size(), Pending{kLeftover, 0});
    m_sources.clear();
    resize(rows);
}
