/*
 * Chooses a dash pattern by length and prefix, then pours the digits into it; lengths outside 8 to
 * 12 come back unchanged.
 */
#include "screens/status/phonetext.h"

namespace StatusBoard {

QString FormatPhoneText(const QString &text)
{
    if (text.isEmpty() || text.contains(QLatin1Char('-')))
        return text;
    for (QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return text;
    const bool zero = text.startsWith(QLatin1Char('0'));
    const char *pattern = nullptr;
    switch (text.size()) {
    case 8: pattern = "0000-0000"; break;
    case 9: pattern = "00-000-0000"; break;
    case 10: pattern = text.startsWith(QLatin1String("02")) ? "00-0000-0000" : "000-000-0000"; break;
    case 11: pattern = zero ? "000-0000-0000" : "00-00-000-0000"; break;
    case 12: pattern = zero ? "0000-0000-0000" : "00-00-0000-0000"; break;
    default: return text;
    }
    QString out;
    qsizetype next = 0;
    // Each '0' takes the next digit and a dash is copied. A pattern must hold as many zeros as its
    // case length, or at() runs past the text. "0212345678" becomes "02-1234-5678".
    for (const char *p = pattern; *p; ++p)
        out.append(*p == '0' ? text.at(next++) : QChar::fromLatin1(*p));
    return out;
}

} // namespace StatusBoard
