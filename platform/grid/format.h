#pragma once
// A grid cell's or footer's number as text: the display pattern of the
// column (see platform/text/numberformat.h, the one formatter of patterns),
// or without a pattern the plain number; an empty number (NaN) shows nothing.
#include <QString>

namespace Grid {

QString formatNumber(double value, const QString &format);

} // namespace Grid
