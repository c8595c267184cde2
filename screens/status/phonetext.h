#pragma once
// Phone numbers as the tracking windows show them: digits get their dashes
// by length and leading digits; a text with a dash, an empty text or one that
// is not all digits comes back unchanged.
#include <QString>

namespace StatusBoard {

QString FormatPhoneText(const QString &text);

} // namespace StatusBoard
