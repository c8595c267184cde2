#pragma once
// Small workbooks for the sheet tests, made by the tests themselves.
#include "platform/sheet/workbook.h"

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

// Two sheets (the second active) with Hangul texts, a text-formatted code,
// a "#,##0" amount, a date, a boolean, an error, a merged band heading in a
// bold filled font, column widths and a row height.
Sheet::Workbook sampleBook();

// A BIFF8 workbook stream laid out the way desktop programs write it: numbers
// as RK and MULRK records, formula cells with cached number (date-formatted),
// text, boolean and error results, a MULBLANK run, a chart tab between two
// sheets, the last sheet active.
QByteArray foreignXlsStream();

// An Excel 95 (BIFF5) workbook stream: code-page texts (CP949), a number,
// a date, an error and a boolean, the second of two sheets active.
QByteArray biff5Stream();

// An .xlsx of one sheet "S" with the given <sheetData> content and nothing else.
bool writeMinimalXlsx(const QString &path, const QByteArray &sheetData);

QByteArray readAll(const QString &path);
// Whether a part of a zip file holds the bytes.
bool zipPartContains(const QString &path, const QString &part, const QByteArray &bytes);

}  // namespace SheetFixtures
