#pragma once
// A business registration number as the administration screens show it.
#include <QString>

namespace Admin {

// "1234567890" shown "123-45-67890"; empty stays empty.
inline QString ShownBusinessNo(const QString &d)
{
    if (d.isEmpty())
        return {};
    return d.left(3) + QLatin1Char('-') + d.mid(3, 2) + QLatin1Char('-') + d.mid(5);
}

} // namespace Admin
