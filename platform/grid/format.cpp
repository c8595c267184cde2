#include "platform/grid/format.h"

#include <cmath>

namespace Grid {
namespace {

bool hasNonZeroDigit(const QString &text)
{
    for (QChar c : text)
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            return true;
    return false;
}

QString groupThousands(const QString &digits)
{
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits[i];
    }
    return out;
}

// "%[width][.precision](n|f|d)"
QString formatPrintf(double value, const QString &format)
{
    const QChar type = format.back().toLower();
    const QString spec = format.mid(1, format.size() - 2);
    const int dot = spec.indexOf(QLatin1Char('.'));
    const int width = (dot < 0 ? spec : spec.left(dot)).toInt();
    int precision = dot < 0 ? 2 : spec.mid(dot + 1).toInt();
    if (type == QLatin1Char('d'))
        precision = 0;
    QString text = QString::number(std::fabs(value), 'f', precision);
    if (type == QLatin1Char('n')) {
        const int point = text.indexOf(QLatin1Char('.'));
        const QString whole = point < 0 ? text : text.left(point);
        text = groupThousands(whole) + (point < 0 ? QString() : text.mid(point));
    }
    if (value < 0 && hasNonZeroDigit(text))
        text.prepend(QLatin1Char('-'));
    return text.rightJustified(width, QLatin1Char(' '));
}

// Picture formats: '0' a digit always shown, '#' a digit shown when significant,
// ',' anywhere before the point groups thousands.
QString formatPicture(double value, const QString &format)
{
    const QString picture = format.section(QLatin1Char(';'), 0, 0);
    const int point = picture.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? picture : picture.left(point);
    const QString fraction = point < 0 ? QString() : picture.mid(point + 1);
    const bool thousands = whole.contains(QLatin1Char(','));
    const int minWhole = whole.count(QLatin1Char('0'));
    const int minFraction = fraction.count(QLatin1Char('0'));
    const int maxFraction = minFraction + fraction.count(QLatin1Char('#'));

    QString text = QString::number(std::fabs(value), 'f', maxFraction);
    QString intPart = text.section(QLatin1Char('.'), 0, 0);
    QString fracPart = text.section(QLatin1Char('.'), 1, 1);
    while (fracPart.size() > minFraction && fracPart.endsWith(QLatin1Char('0')))
        fracPart.chop(1);
    if (intPart == QLatin1String("0") && minWhole == 0)
        intPart.clear();
    while (intPart.size() < minWhole)
        intPart.prepend(QLatin1Char('0'));
    if (thousands)
        intPart = groupThousands(intPart);
    QString out = intPart;
    if (!fracPart.isEmpty())
        out += QLatin1Char('.') + fracPart;
    const bool nonZero = hasNonZeroDigit(out);
    if (value < 0 && nonZero)
        out.prepend(QLatin1Char('-'));
    return out;
}

} // namespace

QString formatNumber(double value, const QString &format)
{
    if (std::isnan(value))
        return QString();
    if (format.isEmpty()) {
        if (value == std::floor(value) && std::fabs(value) < 1e15)
            return QString::number(static_cast<qlonglong>(value));
        return QString::number(value, 'g', 15);
    }
    if (format.startsWith(QLatin1Char('%')) && format.size() >= 2)
        return formatPrintf(value, format);
    return formatPicture(value, format);
}

} // namespace Grid
