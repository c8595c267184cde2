/*
 * Renders a double as text, handing patterns to FormatNumber and printing unpatterned values
 * itself.
 */
#include "platform/grid/format.h"

#include "platform/text/numberformat.h"

#include <cmath>

namespace Grid {

QString formatNumber(double value, const QString &format)
{
    if (std::isnan(value))
        return QString();
    if (format.isEmpty()) {
        if (value == std::floor(value) && std::fabs(value) < 1e15)
            return QString::number(static_cast<qlonglong>(value));
        // Fifteen digits hide binary noise: 0.1 + 0.2 reads 0.3.
        return QString::number(value, 'g', 15);
    }
    return FormatNumber(format, value);
}

} // namespace Grid
