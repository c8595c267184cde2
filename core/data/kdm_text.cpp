// The data module's helpers that need no server.
#include "core/data/kdm.h"

#include "platform/net/credentials.h"

#include "core/util/text.h"

// Prefix 12 and serial 345 give "12000000345" for kinds 01 and 07, "12000000345153" for 77 and
// "12000345" for the rest. A serial longer than the width is kept whole, not cut.
QString TfKDM::FormatWaybillNo(const QString &kind, qint64 prefix, qint64 serial)
{
    const QString digits = QString::number(serial);
    QString text;
    if (kind == QLatin1String("01") || kind == QLatin1String("07"))
        text = digits.rightJustified(9, QLatin1Char('0'));
    else if (kind == QLatin1String("77"))
        text = digits.rightJustified(9, QLatin1Char('0')) + QLatin1String("153");
    else
        text = digits.rightJustified(6, QLatin1Char('0'));
    return QString::number(prefix) + text;
}

QString TfKDM::StripDateChars(const QString &text)
{
    QString s = text;
    for (QChar c : {QLatin1Char('/'), QLatin1Char('.'), QLatin1Char(','), QLatin1Char(' '), QLatin1Char(':'),
                    QLatin1Char('-')})
        s.remove(c);
    return s;
}

// The length alone picks the grouping; the characters are not checked to be digits.
QString TfKDM::FormatTelNo(const QString &digits, const QString &fallback)
{
    const qsizetype n = digits.size();
    const auto split = [&](std::initializer_list<int> parts) {
        QStringList out;
        int at = 0;
        for (int p : parts) {
            out.append(digits.mid(at, p));
            at += p;
        }
        return out.join(QLatin1Char('-'));
    };
    switch (n) {
    case 8: return split({4, 4});
    case 9: return split({2, 3, 4});
    // Ten digits are ambiguous: the two-digit area code 02 gives "02-1234-5678", any other start
    // gives "031-123-4567".
    case 10: return digits.startsWith(QLatin1String("02")) ? split({2, 4, 4}) : split({3, 3, 4});
    case 11: return split({3, 4, 4});
    default: return fallback;
    }
}

bool TfKDM::IsValidPassword(const QString &text) { return Net::IsValidPassword(text); }

QString TfKDM::MaskTail(const QString &text, int count)
{
    if (count <= 0)
        return text;
    // A short text becomes count stars, so "ab" with 4 gives "****" and its length does not show.
    if (count >= text.size())
        return QString(count, QLatin1Char('*'));
    return text.left(text.size() - count) + QString(count, QLatin1Char('*'));
}

QString TfKDM::ColIndexToLetters(int column)
{
    if (column < 1 || column > 702)
        return {};
    // Columns count from 1 and there is no zero letter, hence the shift by one: 26 is "Z", 27 is
    // "AA", 28 is "AB" and 702 is "ZZ", the last that fits two letters.
    const int first = (column - 1) / 26;
    const QChar second = QChar(u'A' + (column - 1) % 26);
    return first == 0 ? QString(second) : QString(QChar(u'A' + first - 1)) + second;
}

int TfKDM::ColLettersToIndex(const QString &letters)
{
    // Anything but a capital A to Z counts as 0, lower-case letters included.
    const auto pos = [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? c.unicode() - u'A' + 1 : 0; };
    if (letters.isEmpty())
        return 0;
    if (letters.size() == 1)
        return pos(letters.at(0));
    // "AB" gives 1 * 26 + 2 = 28, the reverse of ColIndexToLetters.
    return pos(letters.at(0)) * 26 + pos(letters.at(1));
}
