#pragma once
// How a cell reads as text. The screens read customers' sheets in two ways,
// and each has its own rules for numbers and dates.
#include "platform/sheet/workbook.h"

#include <QDate>
#include <QDateTime>

namespace Sheet {

enum class TextRule {
    // The workbook-library reading of the import screens: an error cell is
    // "", a text as it is, a date-formatted number "YYYY-MM-DD", any other
    // number by the pattern "###0.###" (no exponent, no separators, at most
    // three decimals), a boolean "TRUE" / "FALSE".
    Plain,
    // As Plain, but the year of a date is not padded ("Y-MM-DD"): the sample
    // reading of the upload layouts.
    PlainShortYear,
    // A cell's value turned into text, as the spreadsheet application hands
    // it over: dates "yyyy-mm-dd" (with " hh:nn:ss" when the value has a time
    // of day), numbers with up to 15 significant digits, booleans
    // "True" / "False", an error cell "".
    Value,
};

QString cellText(const Worksheet &sheet, int row, int col, TextRule rule, bool date1904 = false);
QString cellText(const Workbook &book, const Worksheet &sheet, int row, int col,
                 TextRule rule = TextRule::Plain);

// "###0.###": 1234.5 -> "1234.5", 0.12345 -> "0.123", 1e20 -> "100000000000000000000".
QString formatPlainNumber(double value);
// Up to 15 significant digits, exponent only for very large or small values.
QString formatValueNumber(double value);

// Day serials of the sheets: 1 is 1900-01-01 (1904-01-02 in the 1904 system);
// the 1900 system counts the non-existent 1900-02-29 as serial 60.
QDate serialToDate(double serial, bool date1904 = false);
QDateTime serialToDateTime(double serial, bool date1904 = false);
double dateToSerial(const QDate &date, bool date1904 = false);

// Whether a number format code shows a date or time ("yyyy-mm-dd", "h:mm",
// "[$-412]yyyy\"년\" m\"월\"" ...); built-in format ids are asked separately.
bool isDateFormatCode(const QString &code);
bool isDateFormatId(int id);

}  // namespace Sheet
