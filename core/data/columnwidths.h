#pragma once
// The character widths of a table's text columns as the server declares
// them, read once per table and kept for the run. Edits bound to a column
// take the width as their maximum length, so a value the column cannot hold
// cannot be typed.
#include <QString>

namespace Net {
class TRequest;
}

// The width of table.column in characters; 0 when the column has none (a
// number, a date), is unknown, or the catalogue cannot be read (then it is
// asked again next time).
int ColumnWidth(Net::TRequest *db, const QString &table, const QString &column);
// ColumnWidth on the data module's connection when it is connected; 0 otherwise.
int ColumnWidth(const QString &table, const QString &column);
