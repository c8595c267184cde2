/*
 * Converts between BGR integers and Qt colours, with system colours looked up in the current
 * palette.
 */
#include "core/util/colors.h"

#include <QGuiApplication>
#include <QPalette>

QColor BgrToColor(TColor bgr)
{
    // Must come first: clNone has high bits set too and would otherwise resolve to the window
    // colour.
    if (bgr == clNone)
        return {};
    if (std::uint32_t(bgr) & 0xFF000000u) {
        const QPalette pal = QGuiApplication::palette();
        switch (std::uint32_t(bgr) & 0xFFu) {
        case 0x05: return pal.color(QPalette::Base);
        case 0x0F: return pal.color(QPalette::Button);
        case 0x02: return pal.color(QPalette::Highlight);
        default: return pal.color(QPalette::Window);
        }
    }
    const auto v = std::uint32_t(bgr);
    // 0xFFF4F0 gives red 240, green 244, blue 255.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

TColor ColorToBgr(const QColor &color)
{
    if (!color.isValid())
        return clNone;
    return TColor(color.red() | (color.green() << 8) | (color.blue() << 16));
}
