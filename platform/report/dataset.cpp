#include "platform/report/dataset.h"

namespace Report {

CallbackDataSet::CallbackDataSet(int rowCount, GetValue getValue)
    : m_rowCount(rowCount), m_getValue(std::move(getValue))
{
}

QString CallbackDataSet::value(QStringView name) const
{
    if (m_cursor < 1 || m_cursor > m_rowCount || !m_getValue)
        return {};
    return m_getValue(m_cursor, name);
}

// The callback reads m_rows, which is set before any question can come.
RowsDataSet::RowsDataSet(std::vector<QHash<QString, QString>> rows)
    : CallbackDataSet(int(rows.size()),
                      [this](int row, QStringView name) {
                          return m_rows[size_t(row - 1)].value(name.toString());
                      }),
      m_rows(std::move(rows))
{
}

} // namespace Report
