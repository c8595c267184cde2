#pragma once
// Substitution of the Windows font names used by forms and templates with
// installed fonts. Every font the system draws with is built here.

#include <QFont>
#include <QString>
#include <QStringList>

namespace Fonts {

// Installed families to use for a designed family, best first. The list
// always ends with a Korean-capable family so Hangul never falls back to
// boxes, also for Latin-only designs such as Arial.
QStringList families(QStringView designed);

// The first installed family of families(designed).
QString family(QStringView designed);

// A font of the designed family in points; pixel-exact sizing is the
// caller's business (the report engine sets point sizes, the screens too).
QFont font(QStringView designed, qreal pointSize, bool bold = false);

} // namespace Fonts
