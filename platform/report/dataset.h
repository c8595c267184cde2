#pragma once
// The datasets a report walks. A form answers the report's questions about
// the current record by name; a name it does not answer is empty.

#include <QHash>
#include <QString>

#include <functional>
#include <vector>

namespace Report {

class DataSet {
public:
    virtual ~DataSet() = default;
    virtual void first() = 0;
    virtual void next() = 0;
    virtual void prior() = 0;  // back to the record before, for group footers
    virtual bool eof() const = 0;
    virtual QString value(QStringView name) const = 0;
};

// Rows counted by the form, values asked for through a callback with the
// 1-based row number (the forms' "RowCursor").
class CallbackDataSet : public DataSet {
public:
    using GetValue = std::function<QString(int row, QStringView name)>;
    CallbackDataSet(int rowCount, GetValue getValue);

    void first() override { m_cursor = 1; }
    void next() override { ++m_cursor; }
    void prior() override { --m_cursor; }
    bool eof() const override { return m_cursor > m_rowCount; }
    QString value(QStringView name) const override;
    int cursor() const { return m_cursor; }

private:
    int m_rowCount;
    int m_cursor = 1;
    GetValue m_getValue;
};

// Rows held as name/value maps; handy for tests and small fixed lists.
class RowsDataSet : public CallbackDataSet {
public:
    explicit RowsDataSet(std::vector<QHash<QString, QString>> rows);
    RowsDataSet(const RowsDataSet &) = delete;
    RowsDataSet &operator=(const RowsDataSet &) = delete;

private:
    std::vector<QHash<QString, QString>> m_rows;
};

// Datasets by the names the template's sections give ("ds1").
using DataSets = QHash<QString, DataSet *>;

} // namespace Report
