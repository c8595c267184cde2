#pragma once
// Shared rules of the manual CS and A/S receipts (table L115): the line
// number of a new receipt, the cell treatments of the spreadsheet import and
// the texts of the receipt slip. The receipt screen, its import dialog and
// its slip print all use them, so that both writers number alike.
#include <QDate>
#include <QString>
#include <QStringList>

namespace Net {
class TRequest;
}

namespace ReceiptRows {

// The line number for a new receipt of `company` registered on `regDate`
// ("YYYYMMDD"): the highest of that company and day plus 1, 1 for the first.
// Counted within the row's own date, so a receipt dated another day never
// takes a number already used on that day. Throws Net::NetError on failure.
int NextLine(Net::TRequest &db, const QString &company, const QString &regDate);

// The row key of the print selection: company, date and line number joined.
QString RowKey(const QString &company, const QString &regDate, int line);

// Import cell treatments (the cell's text, already trimmed by the reader).
QString ImportDate(const QString &cell);   // every "-" removed
QString ImportText(const QString &cell);   // quote marks and commas to their look-alikes
QString ImportAmount(const QString &cell); // only digits and "." kept; "0" when none

// Slip texts.
QString SlipPhone(const QString &phone);        // dashes by the number's length
QString SlipDate(const QString &yyyymmdd);      // "YYYY년 MM월DD일", empty stays empty
QString SlipPrintDate(const QDate &day);        // "출력:YY.MM.DD"
QString SlipCounter(int number, int total);     // "n/total"

// The keys of a print list joined by "$", in order, empty parts dropped.
QStringList SplitKeys(const QString &keyList);

} // namespace ReceiptRows
