#pragma once
// Shared between the engine and the renderer; not part of the interface.

#include <QFont>

namespace Report::Internal {

// Pages are drawn in hundredths of a millimetre, so that fonts sized in that
// unit keep the same metrics on every device.
constexpr double kUnits = 100;

// The font of a designed family and point size, sized in page units.
QFont unitFont(const QString &family, double points, bool bold, bool underline);

} // namespace Report::Internal
