/*
 * Runs a statement with named parameters over the request connection and gives access to the
 * loaded rows by column name. setSQL rewrites the names to '?' marks and keeps their order; Open
 * and ExecSQL line up the bound values with that order just before the call. Open then makes one
 * field per column. A field holds no value of its own but looks up its cell at the owner's current
 * row on each read, so moving the row changes what it returns. Close destroys the fields, and
 * setSQL, Open and ExecSQL begin with it, so pointers to fields must not be kept across them.
 */
#include "platform/net/queryman.h"

#include "platform/net/request.h"
#include "platform/net/sqltext.h"

#include <cmath>
#include <stdexcept>

namespace Net {

namespace {
// ASCII only: a byte of a multi-byte UTF-8 letter ends a parameter name.
bool nameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

[[noreturn]] void notNumber(const QString &text)
{
    throw std::runtime_error("'" + text.toStdString() + "' is not a valid number");
}
} // namespace

const QString &TField::FieldName() const { return m_owner->m_data.columns()[m_col].name; }
Wire::Kind TField::Kind() const { return m_owner->m_data.columns()[m_col].kind; }

// Past the last row and on a closed dataset the field reads as NULL. The Eof test has to come
// first, since isNull would look up a row that is not there.
bool TField::IsNull() const
{
    return m_owner->Eof() || m_owner->m_data.isNull(m_owner->m_row, m_col);
}

QString TField::AsString() const
{
    return IsNull() ? QString() : m_owner->m_data.text(m_owner->m_row, m_col);
}

QByteArray TField::AsBytes() const
{
    if (IsNull()) return {};
    std::string_view v = m_owner->m_data.raw(m_owner->m_row, m_col);
    return QByteArray(v.data(), qsizetype(v.size()));
}

QVariant TField::Value() const
{
    return IsNull() ? QVariant() : m_owner->m_data.value(m_owner->m_row, m_col);
}

// Whole numbers are parsed as integers first, which keeps large 64-bit values exact; only other
// text goes through double. "12.5" fails the first parse and gives 13, "-2.5" gives -3, as llround
// rounds halves away from zero.
qint64 TField::AsInteger() const
{
    if (IsNull()) return 0;
    const QString t = AsString().trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const qint64 i = t.toLongLong(&ok);
    if (ok) return i;
    const double d = t.toDouble(&ok);   // a decimal or float column
    if (!ok || !std::isfinite(d)) notNumber(t);
    return qint64(std::llround(d));
}

double TField::AsFloat() const
{
    if (IsNull()) return 0;
    const QString t = AsString().trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok) notNumber(t);
    return d;
}

TQueryMan::TQueryMan(TRequest *connection) : m_conn(connection) {}

// For example "A = :ID OR B = :ID" becomes "A = ? OR B = ?" with the names ID, ID. A colon
// followed by neither a colon nor a name character is copied unchanged.
QString TQueryMan::positional(const QString &sql, QStringList *names)
{
    const std::string in = sql.toStdString();
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size();) {
        const size_t skip = Wire::skipLiteral(in, i);
        if (skip != i) {
            out.append(in, i, skip - i);
            i = skip;
            continue;
        }
        if (in[i] == ':' && i + 1 < in.size() && in[i + 1] == ':') {   // "::" is a plain colon
            out.push_back(':');
            i += 2;
            continue;
        }
        if (in[i] == ':' && i + 1 < in.size() && nameChar(in[i + 1])) {
            size_t j = i + 1;
            while (j < in.size() && nameChar(in[j])) ++j;
            if (names) *names << QString::fromStdString(in.substr(i + 1, j - i - 1));
            out.push_back('?');
            i = j;
            continue;
        }
        out.push_back(in[i++]);
    }
    return QString::fromStdString(out);
}

void TQueryMan::setSQL(const QString &text)
{
    Close();
    m_sql = text;
    m_order.clear();
    m_positional = positional(text, &m_order);
    // One parameter per distinct name, ignoring case, while m_order keeps each occurrence. The new
    // list is built beside the old one so that bound values can be carried over; names the new
    // text lacks lose theirs.
    QVector<TParam> params;
    for (const QString &n : m_order) {
        bool seen = false;
        for (const TParam &p : params) seen = seen || p.Name().compare(n, Qt::CaseInsensitive) == 0;
        if (seen) continue;
        TParam p(n);
        for (const TParam &old : m_params)
            if (old.Name().compare(n, Qt::CaseInsensitive) == 0) p.setValue(old.Value());
        params << p;
    }
    m_params = std::move(params);
}

void TQueryMan::addSQL(const QString &line)
{
    // The joined text is parsed as a whole, so a literal or comment begun on an earlier line is
    // still recognised.
    setSQL(m_sql.isEmpty() ? line : m_sql + "\n" + line);
}

QStringList TQueryMan::ParamNames() const
{
    QStringList names;
    for (const TParam &p : m_params) names << p.Name();
    return names;
}

TParam &TQueryMan::ParamByName(const QString &name)
{
    for (TParam &p : m_params)
        if (p.Name().compare(name, Qt::CaseInsensitive) == 0) return p;
    throw std::out_of_range("Parameter '" + name.toStdString() + "' not found");
}

// One value per '?', not per parameter: a name used twice sends its value twice.
QVariantList TQueryMan::boundValues() const
{
    QVariantList values;
    for (const QString &n : m_order)
        for (const TParam &p : m_params)
            if (p.Name().compare(n, Qt::CaseInsensitive) == 0) {
                values << p.Value();
                break;
            }
    return values;
}

void TQueryMan::Open()
{
    Close();
    if (!m_conn) throw NetError(NetError::Usage, std::string(kDataOpenError) + "\nNetServer: no connection");
    m_data = m_conn->Open(m_positional, boundValues());
    for (int c = 0; c < m_data.columnCount(); ++c) m_fields.emplace_back(this, c);
    // Reached only when the call succeeded; if it throws, the dataset stays closed and empty.
    m_row = 0;
    m_active = true;
}

void TQueryMan::ExecSQL()
{
    Close();
    if (!m_conn) throw NetError(NetError::Usage, std::string(kExecSqlError) + "\nNetServer: no connection");
    const ExecResult r = m_conn->Exec(m_positional, boundValues());
    // Close leaves both figures alone, so after a failed ExecSQL they are still those of the last
    // one that succeeded.
    m_rowsAffected = r.rowsAffected;
    m_lastInsertId = r.lastInsertId;
}

void TQueryMan::Close()
{
    m_active = false;
    m_data = DataSet();
    m_fields.clear();
    m_row = 0;
}

TField *TQueryMan::FindField(const QString &name)
{
    const int c = m_data.columnIndex(name);
    return c < 0 || !m_active ? nullptr : &m_fields[size_t(c)];
}

TField &TQueryMan::FieldByName(const QString &name)
{
    if (TField *f = FindField(name)) return *f;
    throw std::out_of_range("Field '" + name.toStdString() + "' not found");
}

} // namespace Net
