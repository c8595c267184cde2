#pragma once
// All rows of one result, as the middleware sent them: every value is the
// database's text form (or raw bytes for binary columns), NULL kept apart.
// The rows stay in the batches they arrived in (one copy from the receive
// buffer); a cell is found by its offset in its batch. Copies share the
// rows: a copy costs no more than a pointer, however large the result.
#include "platform/net/wire.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>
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
    int rowCount() const { return m_d ? m_d->rows : 0; }
    int columnCount() const { return m_d ? int(m_d->cols.size()) : 0; }
    const QVector<Column> &columns() const;
    // Case-insensitive; -1 when there is no such column.
    int columnIndex(const QString &name) const;

    bool isNull(int row, int col) const { return *at(row, col) == 0; }
    std::string_view raw(int row, int col) const;
    QString text(int row, int col) const;
    // Typed by the column's kind: qlonglong, double, QByteArray or QString; invalid for NULL.
    QVariant value(int row, int col) const;

    // Filled by the connection while the result arrives.
    void setColumns(QVector<Column> cols);
    void appendRows(std::string_view batch, uint32_t count);

private:
    struct Data {
        QVector<Column> cols;
        QHash<QString, int> index;                 // upper-case name -> column
        std::vector<std::shared_ptr<const char[]>> batches;
        std::vector<const char *> rowBatch;        // per row: the start of its batch
        std::vector<uint32_t> cellAt;              // per cell: its length prefix, from the batch's start
        int rows = 0;
    };
    // A cell's length prefix: a varint of the length + 1, 0 for NULL.
    const char *at(int row, int col) const
    {
        const size_t cell = size_t(row) * size_t(m_d->cols.size()) + size_t(col);
        return m_d->rowBatch[size_t(row)] + m_d->cellAt[cell];
    }
    Data &writable();
    std::shared_ptr<Data> m_d;
};

} // namespace Net
