#pragma once
// All rows of one result, as the middleware sent them: every value is the
// database's text form (or raw bytes for binary columns), NULL kept apart.
#include "platform/net/wire.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>
#include <string_view>
#include <vector>

namespace Net {

struct Column {
    QString name;              // exactly as the statement named it
    Wire::Kind kind = Wire::Kind::Text;
    int length = 0;            // the database's display length
    int decimals = 0;
};

class DataSet {
public:
    int rowCount() const { return m_rows; }
    int columnCount() const { return int(m_cols.size()); }
    const QVector<Column> &columns() const { return m_cols; }
    // Case-insensitive; -1 when there is no such column.
    int columnIndex(const QString &name) const;

    bool isNull(int row, int col) const { return m_len[cell(row, col)] < 0; }
    std::string_view raw(int row, int col) const;
    QString text(int row, int col) const;
    // Typed by the column's kind: qlonglong, double, QByteArray or QString; invalid for NULL.
    QVariant value(int row, int col) const;

    // Filled by the connection while the result arrives.
    void setColumns(QVector<Column> cols);
    void appendRows(std::string_view batch, uint32_t count);

private:
    size_t cell(int row, int col) const { return size_t(row) * size_t(m_cols.size()) + size_t(col); }
    QVector<Column> m_cols;
    QHash<QString, int> m_index;   // upper-case name -> column
    std::string m_data;
    std::vector<uint64_t> m_off;
    std::vector<int32_t> m_len;    // -1: NULL
    int m_rows = 0;
};

} // namespace Net
