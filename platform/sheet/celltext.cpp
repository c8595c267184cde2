/*
 * Turns a cell into text under one of three rules. cellText branches on the cell's kind, then on
 * its date flag: dated numbers go through the serial functions, other numbers to one of the two
 * number formatters. Past their shortcuts, both formatters work from a decimal string of 15
 * significant digits, so binary noise in the last places does not show. The two format tests look
 * only at an id or a code and touch no cell.
 */
#include "platform/sheet/celltext.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace Sheet {

namespace {

const QDate kEpoch1900(1899, 12, 30);  // serial 0 for serials from 61 on
const QDate kEpoch1904(1904, 1, 1);

QString dateText(const QDate &d, bool padYear)
{
    const QString year = padYear ? QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'))
                                 : QString::number(d.year());
    return QStringLiteral("%1-%2-%3")
        .arg(year)
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

}  // namespace

// Floor drops the time of day, also for negative serials. In the 1900 system serial 59 is
// 1899-12-30 plus 60 days, 1900-02-28; serial 61 is plus 61 days, 1900-03-01, and serial 60 falls
// on that day too.
QDate serialToDate(double serial, bool date1904)
{
    const qint64 days = qint64(std::floor(serial));
    if (date1904)
        return kEpoch1904.addDays(days);
    // Serials 1 to 59 lie before the phantom 29 February 1900.
    return days < 61 && days > 0 ? kEpoch1900.addDays(days + 1) : kEpoch1900.addDays(days);
}

QDateTime serialToDateTime(double serial, bool date1904)
{
    const double fraction = serial - std::floor(serial);
    // Rounded to the nearest millisecond: 0.5 gives 43200000, which is 12:00. A fraction that
    // rounds up to the full 86400000 carries into the next day, because addMSecs moves the date as
    // well.
    const qint64 ms = qint64(std::llround(fraction * 86400000.0));
    return QDateTime(serialToDate(serial, date1904), QTime(0, 0)).addMSecs(ms);
}

double dateToSerial(const QDate &date, bool date1904)
{
    if (date1904)
        return double(kEpoch1904.daysTo(date));
    // 1900-01-01 is 2 days after the epoch and 1900-02-28 is 60, so these lose one day and give 1
    // and 59. 1900-03-01 is 61 and stays, so serial 60 is never returned.
    const qint64 days = kEpoch1900.daysTo(date);
    return double(days >= 2 && days <= 60 ? days - 1 : days);
}

QString formatPlainNumber(double value)
{
    // Rounded on the value's 15 significant decimal digits (what the sheet
    // shows), half away from zero: 2.0005 gives "2.001", not the "2" its
    // binary approximation would round to.
    if (!std::isfinite(value))
        return QString();
    if (value == 0)
        return QStringLiteral("0");
    // Fast paths: whole numbers, and values whose shortest exact form has at
    // most three decimals (rounding changes nothing there).
    if (std::fabs(value) < 1e15) {
        // The 1e15 bound also keeps the cast to qint64 in range.
        if (value == std::trunc(value))
            return QString::number(qint64(value));
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        if (result.ec == std::errc()) {
            const std::string_view text(buffer, size_t(result.ptr - buffer));
            const size_t point = text.find('.');
            if (text.find('e') == std::string_view::npos && point != std::string_view::npos
                && text.size() - point - 1 <= 3)
                return QString::fromLatin1(text.data(), qsizetype(text.size()));
        }
    }
    const QString e = QString::number(std::fabs(value), 'e', 14);  // d.dddddddddddddde±x
    QString digits = e.left(1) + e.mid(2, 14);
    const int exponent = e.mid(e.indexOf(QLatin1Char('e')) + 1).toInt();
    // 2.0005 gives the digits 200050000000000 and exponent 0, so pointAt is 1 and the digit at
    // pointAt + 3 is the 5 that decides the rounding.
    int pointAt = exponent + 1;  // digits before the decimal point
    constexpr int kDecimals = 3;
    if (pointAt < -kDecimals)
        return QStringLiteral("0");
    // 0.0005 has pointAt -3: four zeros go in front, the 5 again sits at index 4, and the result
    // is 0.001.
    if (pointAt <= 0) {
        digits.prepend(QString(1 - pointAt, QLatin1Char('0')));
        pointAt = 1;
    }
    if (digits.size() < pointAt + kDecimals)
        digits += QString(pointAt + kDecimals - digits.size(), QLatin1Char('0'));
    const bool roundUp = digits.size() > pointAt + kDecimals && digits[pointAt + kDecimals] >= QLatin1Char('5');
    digits.truncate(pointAt + kDecimals);
    // Adds one to the last kept digit, with carry. For 999.9996 the kept 999999 turns into 000000,
    // so a 1 goes in front and pointAt moves from 3 to 4, giving 1000.
    if (roundUp) {
        int i = digits.size() - 1;
        for (; i >= 0; --i) {
            if (digits[i] == QLatin1Char('9')) {
                digits[i] = QLatin1Char('0');
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            digits.prepend(QLatin1Char('1'));
            ++pointAt;
        }
    }
    QString intPart = digits.left(pointAt);
    QString frac = digits.mid(pointAt);
    while (intPart.size() > 1 && intPart.startsWith(QLatin1Char('0')))
        intPart.remove(0, 1);
    while (frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    QString out = frac.isEmpty() ? intPart : intPart + QLatin1Char('.') + frac;
    // A small negative such as -0.0001 has become 0 by now and gets no sign.
    if (value < 0 && out != QLatin1String("0"))
        out.prepend(QLatin1Char('-'));
    return out;
}

QString formatValueNumber(double value)
{
    if (!std::isfinite(value))
        return QString();
    if (value == 0)
        return QStringLiteral("0");
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e15 || magnitude < 1e-5) {
        // Exponent form as "1.5E20" / "1E-6".
        QString s = QString::number(value, 'E', 14);
        const int e = s.indexOf(QLatin1Char('E'));
        QString mantissa = s.left(e);
        if (mantissa.contains(QLatin1Char('.'))) {
            while (mantissa.endsWith(QLatin1Char('0')))
                mantissa.chop(1);
            if (mantissa.endsWith(QLatin1Char('.')))
                mantissa.chop(1);
        }
        const int exponent = s.mid(e + 1).toInt();
        return mantissa + QLatin1Char('E') + QString::number(exponent);
    }
    QString s = QString::number(value, 'g', 15);
    // For 0.00005 'g' gives 5e-05. The floor of log10 is -5, so 'f' gets 19 decimals, which keeps
    // 15 significant digits, and the loop below trims the result to 0.00005.
    if (s.contains(QLatin1Char('e'), Qt::CaseInsensitive))  // 'g' chose the exponent: write it out
        s = QString::number(value, 'f', 15 - int(std::floor(std::log10(magnitude))) - 1);
    // Zeros are cut only behind a decimal point, so that 100 stays 100.
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
}

QString cellText(const Worksheet &sheet, int row, int col, TextRule rule, bool date1904)
{
    const Cell &c = sheet.cell(row, col);
    switch (c.kind) {
    case CellKind::Empty:
    case CellKind::Error:
        return QString();
    case CellKind::Text:
        return sheet.string(c.text);
    case CellKind::Boolean:
        if (rule == TextRule::Value)
            return c.number != 0 ? QStringLiteral("True") : QStringLiteral("False");
        return c.number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case CellKind::Number:
        break;
    }
    // Serial 1.5 reads 1900-01-01 under the plain rules, which drop the time, and 1900-01-01
    // 12:00:00 under Value.
    if (c.date) {
        switch (rule) {
        case TextRule::Plain:
            return dateText(serialToDate(c.number, date1904), true);
        case TextRule::PlainShortYear:
            return dateText(serialToDate(c.number, date1904), false);
        case TextRule::Value: {
            const QDateTime dt = serialToDateTime(c.number, date1904);
            // The date comes from dt, not from the serial, so a time rounded up to midnight shows
            // the next day, without a time part.
            QString s = dateText(dt.date(), true);
            if (dt.time() != QTime(0, 0))
                s += dt.time().toString(QStringLiteral(" hh:mm:ss"));
            return s;
        }
        }
    }
    return rule == TextRule::Value ? formatValueNumber(c.number) : formatPlainNumber(c.number);
}

QString cellText(const Workbook &book, const Worksheet &sheet, int row, int col, TextRule rule)
{
    return cellText(sheet, row, col, rule, book.date1904());
}

bool isDateFormatId(int id)
{
    // Built-in date and time formats, with the ones the Korean edition adds
    // (27-36, 50-58).
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47)
        || (id >= 50 && id <= 58);
}

bool isDateFormatCode(const QString &code)
{
    // Only the first section decides; quoted text, escaped characters and
    // bracketed parts ([Red], [$-412]) are not date letters, but [h] [mm] [ss]
    // (elapsed time) are.
    bool quoted = false;
    for (int i = 0; i < code.size(); ++i) {
        const QChar ch = code.at(i);
        if (quoted) {
            if (ch == QLatin1Char('"'))
                quoted = false;
            continue;
        }
        switch (ch.unicode()) {
        case '"':
            quoted = true;
            continue;
        case '\\':
        case '_':
        case '*':
            // Skips the character that belongs to the backslash, underscore or asterisk, so an
            // escaped d is not taken for a day.
            ++i;
            continue;
        case ';':
            return false;
        case '[': {
            const int end = code.indexOf(QLatin1Char(']'), i);
            if (end < 0)
                return false;
            const QString inner = code.mid(i + 1, end - i - 1).toLower();
            // The inner text must repeat one letter: [hh] passes, while [Magenta] starts with m
            // but has other letters and is skipped.
            if (!inner.isEmpty() && (inner[0] == QLatin1Char('h') || inner[0] == QLatin1Char('m')
                                     || inner[0] == QLatin1Char('s'))
                && inner.count(inner[0]) == inner.size())
                return true;
            i = end;
            continue;
        }
        default:
            break;
        }
        if (code.mid(i, 7).compare(QLatin1String("general"), Qt::CaseInsensitive) == 0) {
            i += 6;
            continue;
        }
        switch (ch.toLower().unicode()) {
        case 'y': case 'm': case 'd': case 'h': case 's':
            return true;
        default:
            break;
        }
    }
    return false;
}

}  // namespace Sheet
