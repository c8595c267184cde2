#pragma once
// Benchmarks run on machines without a display too: with no display and no
// platform chosen, Qt would abort looking for xcb, so the offscreen platform
// is chosen before the application object is made.
#include <QByteArray>
#include <QtGlobal>

inline void useOffscreenWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
}
