/*
 * Builds the literal in one pass, giving seven special characters their backslash escapes and
 * copying the rest. The text it's becomes 'it\'s', and an empty text becomes a pair of quotes.
 */
#include "core/data/sqlquote.h"

QString SqlQuote(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('\'');
    for (QChar c : text) {
        switch (c.unicode()) {
        case 0: out += QLatin1String("\\0"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case 26: out += QLatin1String("\\Z"); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '\'': out += QLatin1String("\\'"); break;
        case '"': out += QLatin1String("\\\""); break;
        default: out += c;
        }
    }
    out += QLatin1Char('\'');
    return out;
}
