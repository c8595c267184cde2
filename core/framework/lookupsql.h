#pragma once
// A lookup statement: the SELECT of a lookup edit or lookup cell (code column
// first, name column second, a heading in square brackets behind a column)
// with the values of its ":NAME" placeholders. The values are bound by the
// server, never written into the text.
#include <QString>
#include <QVariant>
#include <QVariantMap>

struct TLookupSql {
    TLookupSql() = default;
    // A statement without values.
    TLookupSql(const QString &text) : Text(text) {}

    QString Text;
    QVariantMap Params;   // placeholder name (without ':') -> value

    bool isEmpty() const { return Text.isEmpty(); }
    void clear() { Text.clear(); Params.clear(); }
    // Sets a placeholder's value and answers the statement, for chaining.
    TLookupSql &Bind(const QString &name, const QVariant &value)
    {
        Params.insert(name, value);
        return *this;
    }
};
