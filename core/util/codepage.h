#pragma once
// The legacy code page of the system's texts (CP949, Windows Korean): column
// lengths, password hashes and byte limits are counted in its bytes, where a
// Hangul syllable takes two bytes and ASCII one.
#include <QByteArray>
#include <QString>

namespace CodePage {

// The CP949 bytes of the text; a character outside the code page becomes "?".
QByteArray toLegacy(const QString &text);
QString fromLegacy(const QByteArray &bytes);
// Number of CP949 bytes of the text.
int byteLength(const QString &text);
// The longest prefix of the text that fits in maxBytes, never splitting a
// character.
QString leftBytes(const QString &text, int maxBytes);

} // namespace CodePage
