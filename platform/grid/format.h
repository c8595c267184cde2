#pragma once
// Display formats of numbers as the screens give them: picture formats
// ("#,#" shows 0 as blank, "#,0", "#,##0", "#,###.00", "#,##0.##") and printf-like
// ones ("%12.0n" with thousands separators, "%5.2f").
#include <QString>

namespace Grid {

QString formatNumber(double value, const QString &format);

} // namespace Grid
