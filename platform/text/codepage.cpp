/*
 * Converts between Qt strings and the bytes of one fixed legacy code page, and measures and cuts
 * text by counting those bytes.
 */
#include "platform/text/codepage.h"

#include <QStringConverter>

namespace CodePage {
namespace {
// ICU (linked by Qt) provides the Microsoft variant of the Korean code page.
constexpr const char *kName = "windows-949";
}

QByteArray toLegacy(const QString &text)
{
    QStringEncoder enc(kName);
    if (!enc.isValid())
        return text.toLatin1();
    return enc.encode(text);
}

QString fromLegacy(QByteArrayView bytes)
{
    QStringDecoder dec(kName);
    if (!dec.isValid())
        return QString::fromLatin1(bytes);
    return dec.decode(bytes);
}

int byteLength(const QString &text) { return int(toLegacy(text).size()); }

QString leftBytes(const QString &text, int maxBytes)
{
    int used = 0;
    int i = 0;
    while (i < text.size()) {
        // A surrogate pair is measured and taken in one step, so the cut cannot fall between its
        // halves. Two Hangul syllables with maxBytes 3 keep only the first, as 2 + 2 exceeds 3.
        const int step = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const int bytes = byteLength(text.mid(i, step));
        if (used + bytes > maxBytes)
            break;
        used += bytes;
        i += step;
    }
    return text.left(i);
}

} // namespace CodePage
