#pragma once
// The text rules of the bulk order upload: how a sheet heading is compared
// with the layout's sample, how a read cell is cleaned and corrected, and the
// checks that give a row its error text. Pure functions, no statements: the
// screen reads the sheet and the code tables and hands the values in.
#include <QHash>
#include <QSet>
#include <QString>

namespace Upload {

// A heading cleaned for the comparison: "?" to a blank; "'", the double
// quote, CR and LF removed; "샾" to "샵"; empty -> "공란"; the first 20
// characters.
QString CleanHeading(const QString &text);
// Whether a sheet heading cell fits the sample's column name; an empty sheet
// cell always fits.
bool HeadingFits(const QString &sheetCell, const QString &sampleName);

// A field cell as the grid takes it: trimmed, every "?" removed.
QString FillText(const QString &cell);

// An order number read as "YYYY-MM-DD 오전|오후 h:mm:ss" becomes
// "YYYY-MM-DD HH:mm:ss" ("오후" adds 12 to hours 1-11, "오전 12" is 00);
// any other text is kept.
QString OrderNumberTime(const QString &text);

// Cell corrections made before the checks.
QString CorrectAddress(const QString &text);   // first "(...)" part, else first "[...]" part, removed
QString CorrectQuantity(const QString &text);  // first "(...)" part removed, then digits only
QString DigitsOnly(const QString &text);       // the amount
QString AmountText(const QString &text);       // the other amounts: digits and "-" kept
QString CorrectOrderNumber(const QString &text);
QString CorrectDate(const QString &text);
QString CorrectRegistrationDate(const QString &text, int serverYear);
QString CorrectPhone(const QString &text);     // every non-digit becomes "-"
bool IsValidPhone(const QString &corrected);   // >= 8 characters, digits once the dashes are gone
QString PhoneDigits(const QString &text);      // the normalised phone of the duplicate key
bool IsValidDate(const QString &corrected);    // "YYYYMMDD" of a real day
// The order kind (PIKCHK): "1", "2" or "3"; anything else, empty included, is "1".
QString OrderKind(const QString &cell);

// One grid row by target column (L222/L333 column names). A column the
// layout does not map is absent from `values`.
struct RowValues {
    QHash<QString, QString> values;
    bool has(const QString &column) const { return values.contains(column); }
    QString value(const QString &column) const { return values.value(column); }
};

// Applies the corrections to the row in place (the phone/mobile exchange
// included); `serverYear` prefixes short registration dates.
void CorrectRow(RowValues &row, int serverYear);

// The row's error text ("" when it passes), checks in their fixed order;
// `malls` are the codes of I101 rows of kind "4".
QString CheckRow(const RowValues &row, const QSet<QString> &malls);

} // namespace Upload
