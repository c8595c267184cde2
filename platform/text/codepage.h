#pragma once
// The legacy code page of the system's texts (CP949, Windows Korean): column
// lengths, password hashes and byte limits are counted in its bytes, where a
// Hangul syllable takes two bytes and ASCII one. Files saved by older
// programs (text tables, Excel 95 workbooks) come in it as well. This is the
// one converter of the code page: Microsoft's CP949 with all 11,172 Hangul
// syllables (Qt's "CP949" name is IBM's variant, without the extended
// syllables and with the backslash read as a won sign).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace CodePage {

// The CP949 bytes of the text; a character outside the code page becomes "?".
QByteArray toLegacy(const QString &text);
// The text of CP949 bytes.
QString fromLegacy(QByteArrayView bytes);
// Number of CP949 bytes of the text.
int byteLength(const QString &text);
// The longest prefix of the text that fits in maxBytes, never splitting a
// character.
QString leftBytes(const QString &text, int maxBytes);

} // namespace CodePage
