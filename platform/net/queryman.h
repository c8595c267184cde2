#pragma once
// TQueryMan: a dataset on a TRequest connection. The statement text names its
// parameters ":NAME"; values are bound by name and travel apart from the text.
// Open loads all rows; First/Next/Eof walk them; FieldByName reads the current row.
#include "platform/net/dataset.h"
#include "platform/net/neterror.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <vector>

namespace Net {

class TRequest;
class TQueryMan;

class TParam {
public:
    explicit TParam(QString name = {}) : m_name(std::move(name)) {}
    const QString &Name() const { return m_name; }
    QVariant Value() const { return m_value; }
    bool IsNull() const { return !m_value.isValid() || m_value.isNull(); }
    void setValue(const QVariant &v) { m_value = v; }
    void setAsString(const QString &v) { m_value = v; }
    void setAsInteger(qint64 v) { m_value = qlonglong(v); }
    void setAsFloat(double v) { m_value = v; }
    void Clear() { m_value = QVariant(); }

private:
    QString m_name;
    QVariant m_value;
};

// A column of the open dataset, read at the current row.
class TField {
public:
    TField(const TQueryMan *owner, int column) : m_owner(owner), m_col(column) {}
    const QString &FieldName() const;
    Wire::Kind Kind() const;
    int Index() const { return m_col; }
    bool IsNull() const;
    QString AsString() const;                 // "" for NULL
    // Throw std::runtime_error for a text that is not a number; 0 for NULL.
    qint64 AsInteger() const;
    double AsFloat() const;
    QByteArray AsBytes() const;
    QVariant Value() const;                   // typed by the column's kind; invalid for NULL

private:
    const TQueryMan *m_owner;
    int m_col;
};

class TQueryMan {
public:
    explicit TQueryMan(TRequest *connection = nullptr);
    TQueryMan(const TQueryMan &) = delete;   // its fields point back to it
    TQueryMan &operator=(const TQueryMan &) = delete;

    void setConnection(TRequest *connection) { Close(); m_conn = connection; }
    TRequest *Connection() const { return m_conn; }

    // Changing the text closes the dataset; parameters keep their values by name.
    void setSQL(const QString &text);
    void addSQL(const QString &line);         // appends a line
    void clearSQL() { setSQL({}); }
    const QString &SQL() const { return m_sql; }

    QStringList ParamNames() const;
    // Throws std::out_of_range when the text has no such parameter (case-insensitive).
    TParam &ParamByName(const QString &name);
    void setParam(const QString &name, const QVariant &value) { ParamByName(name).setValue(value); }

    void Open();      // throws NetError headed kDataOpenError
    void ExecSQL();   // throws NetError headed kExecSqlError
    void Close();
    bool Active() const { return m_active; }

    void First() { m_row = 0; }
    void Next() { if (m_row < RecordCount()) ++m_row; }
    void Prior() { if (m_row > 0) --m_row; }
    void Last() { m_row = RecordCount() > 0 ? RecordCount() - 1 : 0; }
    bool Eof() const { return m_row >= RecordCount(); }
    bool Bof() const { return m_row == 0; }
    bool IsEmpty() const { return RecordCount() == 0; }
    int RecNo() const { return m_row; }          // 0-based current row
    void setRecNo(int row) { m_row = row; }
    int RecordCount() const { return m_active ? m_data.rowCount() : 0; }

    // Throws std::out_of_range when there is no such column (case-insensitive).
    TField &FieldByName(const QString &name);
    TField *FindField(const QString &name);
    int FieldCount() const { return int(m_fields.size()); }
    TField &Fields(int index) { return m_fields[size_t(index)]; }
    const std::vector<TField> &Fields() const { return m_fields; }

    qint64 RowsAffected() const { return m_rowsAffected; }
    quint64 LastInsertId() const { return m_lastInsertId; }
    const DataSet &Data() const { return m_data; }

    // The text with each ":NAME" outside literals and comments replaced by
    // '?', and the names in the order they appear (a name may repeat).
    static QString positional(const QString &sql, QStringList *names);

private:
    friend class TField;
    QVariantList boundValues() const;

    TRequest *m_conn;
    QString m_sql;
    QString m_positional;
    QStringList m_order;
    QVector<TParam> m_params;
    DataSet m_data;
    std::vector<TField> m_fields;
    int m_row = 0;
    bool m_active = false;
    qint64 m_rowsAffected = 0;
    quint64 m_lastInsertId = 0;
};

} // namespace Net

using Net::TQueryMan;
