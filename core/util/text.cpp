/*
 * Cleans, pads, splits and classifies texts, each routine returning a new value and leaving its
 * argument alone. DeleteWords combines SplitString with DelString, and LikeBegins cuts its pattern
 * from the one LikeContains builds. GetToken and TokenCount share one set of separators, so that
 * counts and indexes agree.
 */
#include "core/util/text.h"

#include "platform/text/codepage.h"

QString DelString(const QString &text, const QString &part)
{
    // An empty part would be found at position 0 again and again, and the loop below would not
    // end.
    if (part.isEmpty())
        return text;
    QString s = text;
    // Searching from the start again also removes matches that a removal creates: "aabbc" without
    // "ab" becomes "abc" and then "c".
    for (qsizetype at = s.indexOf(part); at >= 0; at = s.indexOf(part))
        s.remove(at, part.size());
    return s;
}

QString DelSpace(const QString &text)
{
    QString s = text;
    s.remove(QLatin1Char(' '));
    return s;
}

QString ReplaceString(const QString &text, const QString &oldText, const QString &newText)
{
    if (oldText.isEmpty() || newText.contains(oldText))
        return text; // would never end; no caller does it
    QString s = text;
    // The restart lets replacements build on each other: replacing two blanks by one shrinks a run
    // of four blanks to a single one.
    for (qsizetype at = s.indexOf(oldText); at >= 0; at = s.indexOf(oldText))
        s.replace(at, oldText.size(), newText);
    return s;
}

namespace {
QString stripPair(const QString &text, QChar open, QChar close, bool *done)
{
    // Only the first opening and the first closing character count, so "a)b(c)" is left unchanged.
    const qsizetype a = text.indexOf(open);
    const qsizetype b = text.indexOf(close);
    *done = a >= 0 && b >= 0 && a < b;
    if (!*done)
        return text;
    QString s = text;
    // Replaces every occurrence of the part that was cut out: "A(1)B(1)" becomes "A B ", while
    // "A(1)B(2)" keeps its "(2)".
    return s.replace(text.mid(a, b - a + 1), QStringLiteral(" "));
}
} // namespace

QString StripBracketPart(const QString &text)
{
    bool done = false;
    // Square brackets are tried only when no round pair was found, so "x(1)[2]" keeps its "[2]".
    const QString s = stripPair(text, QLatin1Char('('), QLatin1Char(')'), &done);
    if (done)
        return s;
    return stripPair(text, QLatin1Char('['), QLatin1Char(']'), &done);
}

QString LPadZero(const QString &text, int length)
{
    // A Hangul syllable takes two bytes in this code page, so "가1" padded to 5 gets two zeros. A
    // text that is already long enough is not cut.
    const int pad = length - CodePage::byteLength(text);
    return pad > 0 ? QString(pad, QLatin1Char('0')) + text : text;
}

QString RPadHigh(const QString &text, int length)
{
    const int pad = length - CodePage::byteLength(text);
    return pad > 0 ? text + QString(pad, QChar(0xFF)) : text;
}

QStringList SplitString(const QString &text, QChar separator)
{
    // A text without the separator comes back whole, even when empty. Otherwise blank parts are
    // dropped and the rest stay untrimmed.
    if (!text.contains(separator))
        return {text};
    QStringList out;
    for (const QString &part : text.split(separator))
        if (!TrimLegacy(part).isEmpty())
            out.append(part);
    return out;
}

QString DeleteWords(const QString &text, const QString &wordList)
{
    if (wordList.isEmpty())
        return text;
    QString s = text;
    // The order of the list matters: "ABAB" with "AB$A" ends empty, with "A$AB" it ends as "BB".
    for (const QString &w : SplitString(wordList, QLatin1Char('$')))
        s = DelString(s, w);
    return s;
}

namespace {
bool isTokenSeparator(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char(',') || c == QLatin1Char('-') || c == QLatin1Char('.')
        || c == QLatin1Char(':') || c == QLatin1Char(';');
}
} // namespace

QString GetToken(const QString &text, int index)
{
    if (index < 0 || text.isEmpty())
        return {};
    QString token;
    int seen = 0;
    for (QChar c : text) {
        if (isTokenSeparator(c)) {
            // Indexes count from 0: "A-B.C" with index 1 gives "B". Two separators in a row
            // enclose an empty token.
            if (seen == index)
                return token;
            ++seen;
            token.clear();
        } else {
            token += c;
        }
    }
    return token; // the last token, also for an index past the last separator
}

int TokenCount(const QString &text)
{
    if (text.isEmpty())
        return 0;
    int n = 1;
    for (QChar c : text)
        if (isTokenSeparator(c))
            ++n;
    return n;
}

// Covers composed syllables only; a single letter such as "ㄱ" lies outside the range.
bool IsHangulChar(QChar c) { return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3; }

bool IsAlphaChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

bool IsSpecialChar(QChar c)
{
    static const QString kSpecial = QStringLiteral("@~%^*$()-_\\[];:?.<>| ,");
    return kSpecial.contains(c);
}

QString TrimLegacy(const QString &text)
{
    qsizetype a = 0, b = text.size();
    while (a < b && text.at(a).unicode() <= ' ')
        ++a;
    while (b > a && text.at(b - 1).unicode() <= ' ')
        --b;
    return text.mid(a, b - a);
}

bool IsNumber(const QString &text)
{
    const qsizetype n = TrimLegacy(text).size();
    if (n == 0)
        return false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text.at(i).unicode();
        if (u < '0' || u > '9')
            return false;
    }
    return true;
}

QString KeepValidChars(const QString &text)
{
    QString out;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Whatever is in none of these classes disappears, for example "+", "/", "&" and quotation
        // marks.
        if (IsHangulChar(c) || (u >= '0' && u <= '9') || IsAlphaChar(c) || IsSpecialChar(c))
            out += c;
    }
    return out;
}

QString ReplaceLookAlikes(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        switch (c.unicode()) {
        case u'`':
        case u'\'': c = QChar(0x2032); break;   // ′
        case u',': c = QChar(0xFF0C); break;    // ，
        case u'"': c = QChar(0x2033); break;    // ″
        default: break;
        }
    }
    return out;
}

// Cuts off just the leading wildcard, which is one character long: "5%" gives "5\%%".
QString LikeBegins(const QString &text) { return LikeContains(text).mid(1); }

QString LikeContains(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('%');
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    out += QLatin1Char('%');
    return out;
}
