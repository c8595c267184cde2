/*
 * Turns eight-digit date texts into QDate values, calculates with them and writes the result back
 * as text. ParseDate8 is the strict gate behind AddDays, DaysBetween and IsInDayRange, so a bad
 * text there ends in EConvertError, while IsValidDate only answers yes or no.
 */
#include "core/util/dates.h"

#include "core/util/errors.h"

namespace {
bool allDigits(const QString &s)
{
    // An empty text has no character that could fail the loop, so it is refused here.
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    return true;
}
} // namespace

qint64 StrToInt64Legacy(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}

QDate ParseDate8(const QString &date)
{
    // A default QDate is invalid, so a wrong length, a non-digit and an impossible day such as
    // "20230230" all reach the same throw.
    QDate d;
    if (date.size() == 8 && allDigits(date))
        d = QDate(date.left(4).toInt(), date.mid(4, 2).toInt(), date.mid(6, 2).toInt());
    if (!d.isValid())
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(date));
    return d;
}

bool IsValidDate(const QString &text)
{
    QString s = text;
    s.remove(QLatin1Char('-'));
    if (s.size() != 8 || !allDigits(s))
        return false;
    return QDate(s.left(4).toInt(), s.mid(4, 2).toInt(), s.mid(6, 2).toInt()).isValid();
}

QString AddDays(const QString &date, int days)
{
    return ParseDate8(date).addDays(days).toString(QStringLiteral("yyyyMMdd"));
}

double DaysBetween(const QString &date1, const QString &date2)
{
    // Counts from date2 to date1: "20240301" and "20240228" give 2, the other way round -2.
    return double(ParseDate8(date2).daysTo(ParseDate8(date1)));
}

bool IsInDayRange(const QString &date1, const QString &date2, int days)
{
    // Texts in this form sort like dates, so comparing strings is enough; the bound itself counts
    // as inside.
    return AddDays(date2, -days) <= date1;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

QString DaysInMonth(const QString &yearMonth)
{
    const int year = int(StrToInt64Legacy(yearMonth.left(4)));
    const int month = int(StrToInt64Legacy(yearMonth.mid(4, 2)));
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        throw EConvertError(QStringLiteral("'%1' is not a valid month").arg(yearMonth));
    const int n = month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
    return QString::number(n);
}
