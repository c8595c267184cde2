#pragma once
// The application-wide edit environment: focus and validity colours of the
// edits and the key that opens their lookup, the same on every screen. One
// instance, AppEnv, lives from program start to end (CreateAppEnv).
#include "core/util/colors.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

class QKeyEvent;

// A key with its modifiers as the legacy platform coded it: the virtual key
// code (F1 = 112) plus 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt.
using TShortCut = std::uint16_t;
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;
TShortCut ShortCutOf(const QKeyEvent *event);

class TCEditEnv {
public:
    TColor FocusColor = clYellow;
    TColor InvalidColor = 255;
    TColor NormalColor = clWindow;
    TShortCut PopupShortCut = 112; // F1
};

class TCAppEnv {
public:
    TCEditEnv EditEnv;
};

// The application environment; null until CreateAppEnv.
extern TCAppEnv *AppEnv;
void CreateAppEnv();
void FreeAppEnv();

// AppEnv's NormalColor, or white without AppEnv.
TColor GetEditNormalColor();
// AppEnv's InvalidColor, or 255 without AppEnv.
TColor GetEditInvalidColor();

// The grid's own mask and date-format definitions; screens may place mask
// definitions on their forms.
class TqdMaskDefs : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
};

class TqdDateTimeDef : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QString DateFormat = QStringLiteral("yyyy-MM-dd");
};
