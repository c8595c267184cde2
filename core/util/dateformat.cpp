/*
 * Formats dates and times from a letter pattern, using the separators and short format in the
 * shared FormatSettings. FormatDateTime walks the pattern run by run: the letter picks the value,
 * the run's length its form. Changing FormatSettings affects every later call, DateToStr included.
 */
#include "core/util/dateformat.h"

#include <QLocale>

TFormatSettings FormatSettings;

namespace {

// Pads but never cuts: 5 at width 2 gives "05", while 123 stays "123".
QString pad(int v, int width) { return QString::number(v).rightJustified(width, QLatin1Char('0')); }

// Counts equal characters from i on, ignoring case, so "Mm" is a run of 2.
int runLength(const QString &p, qsizetype i)
{
    const QChar c = p.at(i).toUpper();
    qsizetype j = i;
    while (j < p.size() && p.at(j).toUpper() == c)
        ++j;
    return int(j - i);
}

} // namespace

QString FormatDateTime(const QString &pattern, const QDateTime &value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    const QLocale en(QLocale::English);
    QString out;
    QChar last; // the last letter specifier, to tell minutes from months
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar raw = pattern.at(i);
        const QChar c = raw.toUpper();
        if (raw == QLatin1Char('"') || raw == QLatin1Char('\'')) {
            // Quoted text is copied without its quotes; if the closing quote is missing, the rest
            // of the pattern is taken literally.
            qsizetype end = pattern.indexOf(raw, i + 1);
            if (end < 0)
                end = pattern.size();
            out += pattern.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        const int n = runLength(pattern, i);
        if (c == QLatin1Char('Y')) {
            out += n <= 2 ? pad(d.year() % 100, 2) : pad(d.year(), 4);
        } else if (c == QLatin1Char('M') && last == QLatin1Char('H')) {
            // In "yyyy-mm-dd hh:mm" the first mm follows Y and is the month; the second follows H
            // and is the minute, since the colon leaves last unchanged.
            out += n == 1 ? QString::number(t.minute()) : pad(t.minute(), 2);
        } else if (c == QLatin1Char('M')) {
            if (n == 1)
                out += QString::number(d.month());
            else if (n == 2)
                out += pad(d.month(), 2);
            else
                out += en.monthName(d.month(), n == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        } else if (c == QLatin1Char('D')) {
            // For Tuesday 5 March 2024: d gives 5, dd 05, ddd Tue, dddd Tuesday; longer runs
            // insert the short date format.
            if (n == 1)
                out += QString::number(d.day());
            else if (n == 2)
                out += pad(d.day(), 2);
            else if (n <= 4)
                out += en.dayName(d.dayOfWeek(), n == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            else
                out += FormatDateTime(FormatSettings.ShortDateFormat, value);
        } else if (c == QLatin1Char('H')) {
            out += n == 1 ? QString::number(t.hour()) : pad(t.hour(), 2);
        } else if (c == QLatin1Char('N')) {
            out += n == 1 ? QString::number(t.minute()) : pad(t.minute(), 2);
        } else if (c == QLatin1Char('S')) {
            out += n == 1 ? QString::number(t.second()) : pad(t.second(), 2);
        } else if (c == QLatin1Char('Z')) {
            // 7 ms is "7" for z and "007" for zzz.
            out += n < 3 ? QString::number(t.msec()) : pad(t.msec(), 3);
        } else if (raw == QLatin1Char('/')) {
            out += QString(n, FormatSettings.DateSeparator);
        } else if (raw == QLatin1Char(':')) {
            out += QString(n, FormatSettings.TimeSeparator);
        } else {
            out += pattern.mid(i, n);
        }
        // Separators are skipped here, otherwise the minutes in "hh:mm" would be read as a month.
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            last = c;
        i += n;
    }
    return out;
}

QString DateToStr(const QDate &date) { return FormatDateTime(FormatSettings.ShortDateFormat, QDateTime(date, QTime(0, 0))); }
