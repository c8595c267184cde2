/*
 * Turns receipt values into their stored, imported and printed forms and works out the next line
 * number. Only NextLine touches the database; the other functions depend on nothing but their
 * arguments. The slip print splits its key list here, looks up the rows, and then formats phones,
 * dates and counters one value at a time.
 */
#include "screens/service/receiptrows.h"

#include "core/util/text.h"
#include "platform/net/request.h"

namespace ReceiptRows {

int NextLine(Net::TRequest &db, const QString &company, const QString &regDate)
{
    const Net::DataSet ds = db.Open(
        QStringLiteral("SELECT COALESCE(MAX(ATOSLN), 0) + 1 AS NEXTLN FROM L115 WHERE CUSCDE = ? AND ADDDAT = ?"),
        {company, regDate});
    // MAX without GROUP BY answers one row even when no receipt matches, and COALESCE turns its
    // NULL into 0, so the first receipt of a day gets 1.
    return ds.rowCount() > 0 ? ds.text(0, 0).toInt() : 1;
}

QString RowKey(const QString &company, const QString &regDate, int line)
{
    // The line number is not padded. LR5152 builds the same text in SQL, so both must change
    // together.
    return company + regDate + QString::number(line);
}

QString ImportDate(const QString &cell) { return QString(cell).remove(QLatin1Char('-')); }

QString ImportText(const QString &cell) { return ReplaceLookAlikes(cell); }

QString ImportAmount(const QString &cell)
{
    QString kept;
    for (const QChar c : cell)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.'))
            kept += c;
    return kept.isEmpty() ? QStringLiteral("0") : kept;
}

namespace {

// Inserts dashes into `digits` after the given group lengths.
QString grouped(const QString &digits, std::initializer_list<int> groups)
{
    QStringList parts;
    int at = 0;
    for (int n : groups) {
        parts << digits.mid(at, n);
        at += n;
    }
    return parts.join(QLatin1Char('-'));
}

bool allDigits(const QString &text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

QString SlipPhone(const QString &phone)
{
    // Text that already has a dash or holds any other character is printed as entered. An empty
    // phone passes this test and comes back unchanged from the default case.
    if (phone.contains(QLatin1Char('-')) || !allDigits(phone))
        return phone;
    const bool leadingZero = phone.startsWith(QLatin1Char('0'));
    switch (phone.size()) {
    case 8: return grouped(phone, {4, 4});
    case 9: return grouped(phone, {2, 3, 4});
    // Ten digits are ambiguous: those starting with "02" split 2-4-4, all others 3-3-4.
    case 10: return phone.startsWith(QLatin1String("02")) ? grouped(phone, {2, 4, 4}) : grouped(phone, {3, 3, 4});
    // Without a leading zero the first two digits stand alone: 82101234567 becomes 82-10-123-4567.
    case 11: return leadingZero ? grouped(phone, {3, 4, 4}) : grouped(phone, {2, 2, 3, 4});
    case 12: return leadingZero ? grouped(phone, {4, 4, 4}) : grouped(phone, {2, 2, 4, 4});
    default: return phone;
    }
}

QString SlipDate(const QString &yyyymmdd)
{
    if (yyyymmdd.isEmpty())
        return {};
    return yyyymmdd.left(4) + QStringLiteral("년 ") + yyyymmdd.mid(4, 2) + QStringLiteral("월")
        + yyyymmdd.mid(6, 2) + QStringLiteral("일");
}

QString SlipPrintDate(const QDate &day) { return QStringLiteral("출력:") + day.toString(QStringLiteral("yy.MM.dd")); }

QString SlipCounter(int number, int total) { return QString::number(number) + QLatin1Char('/') + QString::number(total); }

QStringList SplitKeys(const QString &keyList) { return keyList.split(QLatin1Char('$'), Qt::SkipEmptyParts); }

} // namespace ReceiptRows
