#pragma once
// Small workbooks for the sheet tests, made by the tests themselves.
#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace SheetFixtures {

// A zip file of the given parts, as any program would pack them.
bool writeZip(const QString &path, const QList<std::pair<QString, QByteArray>> &parts);

// An .xlsx laid out the way desktop spreadsheet programs write it (shared
// strings with rich text and phonetic runs, built-in and custom date
// formats, an error cell, a boolean, an inline string, a formula's text
// result, an empty row, a formatted blank, a second sheet as the active one).
bool writeForeignXlsx(const QString &path);

QByteArray readAll(const QString &path);

}  // namespace SheetFixtures
