/*
 * Formats a number as text from a picture pattern or a printf-style one, chosen by a leading '%'.
 * Both ways go through roundedDigits, which rounds on decimal digits and gives the integer and
 * fraction digits without a sign; the callers put the minus in front. For a picture pattern the
 * parsed sections come from a cache kept for each thread, the value picks one of them, and
 * formatSection lays the digits into its placeholders.
 */
#include "platform/text/numberformat.h"

#include <QList>
#include <QStringList>

#include <QHash>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Decimal digits of |value| rounded to `decimals` places: the integer digits
// without leading zeros (empty for 0) and exactly `decimals` fraction digits.
struct Digits {
    QString integer;
    QString fraction;
    bool isZero() const
    {
        // Judges the rounded digits, not the value: -0.004 at two places leaves an empty integer
        // part and "00", so FormatFloat shows no minus sign.
        for (const QString *part : {&integer, &fraction})
            for (QChar c : *part)
                if (c != QLatin1Char('0'))
                    return false;
        return true;
    }
};

// 1234.565 at two places: the buffer holds 1.23456500000000e+03, mant the digits 123456500000000,
// and intCount is 4, so keep is 6. The digit there is 5, mant becomes 123457, and the result is
// "1234" and "57". Working on these 15 digits, a binary value just under the half still rounds up.
Digits roundedDigits(double value, int decimals)
{
    Digits d;
    value = std::fabs(value);
    // The steps below need a first digit other than zero; NaN and infinity have no digits at all
    // and get those of zero.
    if (value == 0.0 || !std::isfinite(value)) {
        d.fraction = QString(decimals, QLatin1Char('0'));
        return d;
    }
    char buf[64];
    // 15 significant digits, as printf's "%.14e" gives them
    const auto written = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::scientific, 14);
    *written.ptr = '\0';
    std::string mant;
    const char *p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            mant += *p;
    const int exp10 = std::atoi(p + 1);
    int intCount = exp10 + 1; // digits before the decimal point
    int keep = intCount + decimals;
    // The first digit lies beyond the place that decides the rounding: 0.004 at one place has
    // intCount -2 and keep -1, so it is zero. With keep 0, as for 0.05, the first digit itself
    // still decides.
    if (keep < 0) {
        d.fraction = QString(decimals, QLatin1Char('0'));
        return d;
    }
    if (keep < int(mant.size())) {
        const bool up = mant[size_t(keep)] >= '5';
        mant.resize(size_t(keep));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && mant[size_t(i)] == '9') {
                mant[size_t(i)] = '0';
                --i;
            }
            if (i >= 0) {
                ++mant[size_t(i)];
            } else {
                // Nines all the way carry into a new digit: 999.5 at no places is cut to 999,
                // turns into 000 and then 1000, with intCount 4.
                mant.insert(mant.begin(), '1');
                ++intCount;
            }
        }
    }
    // Digits of the value: mant, scaled so that intCount digits are integer.
    std::string all = mant;
    // A value below 0.1 gets back the zeros after its point: 0.0012 at four places has mant 12 and
    // intCount -2, which gives 0012.
    if (intCount <= 0) {
        all.insert(0, size_t(-intCount), '0');
        intCount = 0;
    }
    if (int(all.size()) < intCount + decimals)
        all.append(size_t(intCount + decimals) - all.size(), '0');
    size_t lead = 0;
    while (lead < size_t(intCount) && all[lead] == '0')
        ++lead;
    d.integer = QString::fromLatin1(all.data() + lead, qsizetype(size_t(intCount) - lead));
    d.fraction = QString::fromLatin1(all.data() + intCount, decimals);
    return d;
}

QString group(const QString &digits)
{
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits.at(i);
        const int fromRight = n - 1 - i;
        if (fromRight > 0 && fromRight % 3 == 0)
            out += QLatin1Char(',');
    }
    return out;
}

// Splits at ";" outside quoted text.
QStringList sections(const QString &pattern)
{
    // Starting with one empty string means that there is always a section 0, even for an empty
    // pattern. Quotes stay in the text, as items() needs them.
    QStringList out{QString()};
    QChar quote;
    for (QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            out.append(QString());
            continue;
        }
        out.last() += c;
    }
    return out;
}

bool isPlaceholder(QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); }

// One pattern item: a placeholder, the decimal point, or literal text.
struct Item {
    enum Kind { Zero, Hash, Point, Literal } kind;
    QString text;
};

QList<Item> items(const QString &section, bool *grouping)
{
    QList<Item> out;
    *grouping = false;
    bool seenPoint = false;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int end = int(section.indexOf(c, i + 1));
            const int stop = end < 0 ? int(section.size()) : end;
            out.append(Item{Item::Literal, section.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == QLatin1Char('0')) {
            out.append(Item{Item::Zero, {}});
        } else if (c == QLatin1Char('#')) {
            out.append(Item{Item::Hash, {}});
        } else if (c == QLatin1Char(',')) {
            *grouping = true;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
            out.append(Item{Item::Point, {}});
        } else if (c != QLatin1Char('.')) {
            out.append(Item{Item::Literal, QString(c)});
        }
    }
    return out;
}

// One section of a pattern taken apart, as formatting it needs.
struct Section {
    QList<Item> list;
    bool grouping = false;
    int pointAt = 0;
    int intPlaces = 0, minInt = 0, decPlaces = 0, minDec = 0;
};

// "#,##0.0#" has intPlaces 4, minInt 1, decPlaces 2 and minDec 1. On the integer side a '#' behind
// a '0' counts as required, so "0##" has minInt 3; among the decimals a '#' before a '0' does, so
// ".#0" has minDec 2.
Section parseSection(const QString &section)
{
    Section s;
    s.list = items(section, &s.grouping);
    const QList<Item> &list = s.list;
    s.pointAt = int(list.size());
    for (int i = 0; i < list.size(); ++i)
        if (list[i].kind == Item::Point)
            s.pointAt = i;
    bool zeroSeen = false;
    for (int i = 0; i < s.pointAt; ++i) {
        if (list[i].kind == Item::Zero)
            zeroSeen = true;
        if (list[i].kind == Item::Zero || list[i].kind == Item::Hash) {
            ++s.intPlaces;
            if (zeroSeen)
                ++s.minInt;
        }
    }
    for (int i = s.pointAt + 1; i < list.size(); ++i) {
        if (list[i].kind == Item::Zero || list[i].kind == Item::Hash) {
            ++s.decPlaces;
            if (list[i].kind == Item::Zero)
                s.minDec = s.decPlaces;
        }
    }
    return s;
}

// A pattern's sections, taken apart once: a grid formats every number cell
// it paints with one of a few patterns.
struct Pattern {
    QStringList texts;
    std::vector<Section> sections;
};

// The reference points into the cache and holds only until the next call on the same thread, which
// may insert or clear. Being thread_local, the cache needs no lock; at 256 patterns it is emptied
// whole, which keeps it bounded.
const Pattern &parsedPattern(const QString &pattern)
{
    thread_local QHash<QString, Pattern> cache;
    if (const auto it = cache.constFind(pattern); it != cache.constEnd())
        return *it;
    if (cache.size() >= 256)
        cache.clear();
    Pattern p;
    p.texts = sections(pattern);
    for (const QString &text : p.texts)
        p.sections.push_back(parseSection(text));
    return *cache.insert(pattern, std::move(p));
}

QString formatSection(const Section &section, const Digits &d)
{
    const QList<Item> &list = section.list;
    const bool grouping = section.grouping;
    const int pointAt = section.pointAt, intPlaces = section.intPlaces, minInt = section.minInt;
    const int minDec = section.minDec;
    QString intDigits = d.integer;
    while (intDigits.size() < minInt)
        intDigits.prepend(QLatin1Char('0'));
    QString frac = d.fraction;
    while (frac.size() > minDec && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);

    QString out;
    const int n = int(intDigits.size());
    // 1234567 in "#,##0" has n 7 and intPlaces 4, so extra is 3: the first placeholder writes
    // "1,23" ahead of its own digit. For 5, extra is -3, and only the fourth placeholder finds a
    // digit.
    const int extra = n - intPlaces; // digits standing before the first placeholder
    auto emitDigit = [&](int j) {
        out += intDigits.at(j);
        const int fromRight = n - 1 - j;
        if (grouping && fromRight > 0 && fromRight % 3 == 0)
            out += QLatin1Char(',');
    };
    int place = 0;
    for (int i = 0; i < pointAt; ++i) {
        const Item &it = list[i];
        if (it.kind == Item::Literal) {
            out += it.text;
            continue;
        }
        if (place == 0)
            for (int j = 0; j < extra; ++j)
                emitDigit(j);
        const int j = place + extra;
        if (j >= 0 && j < n && place >= -extra)
            emitDigit(j);
        ++place;
    }
    // With ".00" and 12.5 this writes the 12 that stands before the point.
    if (intPlaces == 0) // no integer placeholder: the digits go before the point
        for (int j = 0; j < n; ++j)
            emitDigit(j);
    int fplace = 0;
    for (int i = pointAt; i < list.size(); ++i) {
        const Item &it = list[i];
        if (it.kind == Item::Point) {
            if (!frac.isEmpty())
                out += QLatin1Char('.');
        } else if (it.kind == Item::Literal) {
            out += it.text;
        } else {
            if (fplace < frac.size())
                out += frac.at(fplace);
            ++fplace;
        }
    }
    return out;
}

} // namespace

QString FormatFloat(const QString &pattern, double value)
{
    const Pattern &p = parsedPattern(pattern);
    const QStringList &secs = p.texts;
    int sec = 0;
    bool sign = value < 0;
    // A negative section brings its own marks, so the minus is dropped: -5 in "0;(0)" gives "(5)".
    // If that section is empty, the first one is used with a minus.
    if (value < 0 && secs.size() > 1 && !secs.at(1).isEmpty()) {
        sec = 1;
        sign = false;
    }
    Digits d = roundedDigits(value, p.sections[size_t(sec)].decPlaces);
    // The test is on the rounded digits, so -0.3 in "0;(0);-" shows the zero section. That section
    // can have another number of decimals, so the digits are made again.
    if (d.isZero()) {
        sign = false;
        if (secs.size() > 2 && !secs.at(2).isEmpty()) {
            sec = 2;
            d = roundedDigits(value, p.sections[size_t(sec)].decPlaces);
        }
    }
    const QString body = formatSection(p.sections[size_t(sec)], d);
    return sign ? QLatin1Char('-') + body : body;
}

// "%12.0n" with 1234567 gives "1,234,567" after three blanks. Text behind the type letter is added
// outside the width.
QString FormatPercent(const QString &pattern, double value)
{
    // %[-][width][.precision]type
    int i = 1;
    bool left = false;
    if (i < pattern.size() && pattern.at(i) == QLatin1Char('-')) {
        left = true;
        ++i;
    }
    int width = 0;
    while (i < pattern.size() && pattern.at(i).isDigit())
        width = width * 10 + pattern.at(i++).digitValue();
    // -1 marks that no precision was given, which means two decimals for the fixed-point types,
    // while "%.f" gives none.
    int precision = -1;
    if (i < pattern.size() && pattern.at(i) == QLatin1Char('.')) {
        ++i;
        precision = 0;
        while (i < pattern.size() && pattern.at(i).isDigit())
            precision = precision * 10 + pattern.at(i++).digitValue();
    }
    const QChar type = i < pattern.size() ? pattern.at(i).toLower() : QLatin1Char('f');
    const QString tail = pattern.mid(i + 1);
    QString body;
    if (type == QLatin1Char('d')) {
        // The value is cut toward zero, so -1.7 gives "-1" and -0.5 a plain "0". Here the
        // precision is the least number of digits: "%.3d" with 7 gives "007".
        const Digits d = roundedDigits(std::trunc(value), 0);
        body = d.integer.isEmpty() ? QStringLiteral("0") : d.integer;
        while (precision > 0 && body.size() < precision)
            body.prepend(QLatin1Char('0'));
        if (value <= -1.0)
            body.prepend(QLatin1Char('-'));
    } else {
        const int dec = precision < 0 ? 2 : precision;
        const Digits d = roundedDigits(value, dec);
        QString intPart = d.integer.isEmpty() ? QStringLiteral("0") : d.integer;
        if (type == QLatin1Char('n'))
            intPart = group(intPart);
        body = intPart;
        if (dec > 0)
            body += QLatin1Char('.') + d.fraction;
        if (value < 0 && !d.isZero())
            body.prepend(QLatin1Char('-'));
    }
    if (body.size() < width)
        body = left ? body.leftJustified(width) : body.rightJustified(width);
    return body + tail;
}

QString FormatNumber(const QString &pattern, double value)
{
    if (pattern.startsWith(QLatin1Char('%')))
        return FormatPercent(pattern, value);
    return FormatFloat(pattern, value);
}
