#pragma once
// Colours are kept as the legacy platform's integers: 0x00BBGGRR (blue in the
// high byte), e.g. 255 is red and 16774384 (FFF4F0) a pale blue. These helpers
// are the one place that converts them to and from Qt colours.
#include <QColor>
#include <cstdint>

using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clWhite = 0xFFFFFF;
// "No colour": the control keeps its own.
constexpr TColor clNone = 0x1FFFFFFF;
// The system window colour (a system-colour code, resolved by BgrToColor).
constexpr TColor clWindow = TColor(0xFF000005);
constexpr TColor clBtnFace = TColor(0xFF00000F);
constexpr TColor clActiveCaption = TColor(0xFF000002);

// Qt colour of a BGR integer; system colours come from the application
// palette, clNone gives an invalid QColor.
QColor BgrToColor(TColor bgr);
// BGR integer of a Qt colour (alpha dropped).
TColor ColorToBgr(const QColor &color);
