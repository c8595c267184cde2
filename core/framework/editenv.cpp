/*
 * Keeps one settings object behind a global pointer, lets the colour getters fall back to fixed
 * values while it is null, and turns Qt key events into the numeric codes that PopupShortCut
 * holds.
 */
#include "core/framework/editenv.h"

#include <QKeyEvent>

TCAppEnv *AppEnv = nullptr;

void CreateAppEnv()
{
    if (!AppEnv)
        AppEnv = new TCAppEnv;
}

void FreeAppEnv()
{
    delete AppEnv;
    AppEnv = nullptr;
}

TColor GetEditNormalColor() { return AppEnv ? AppEnv->EditEnv.NormalColor : 16777215; }

TColor GetEditInvalidColor() { return AppEnv ? AppEnv->EditEnv.InvalidColor : 255; }

TShortCut ShortCutOf(const QKeyEvent *event)
{
    const int key = event->key();
    int vk = 0;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        vk = 112 + (key - Qt::Key_F1);
    else if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        vk = key; // the virtual key codes of letters and digits are their ASCII codes
    else {
        switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: vk = 13; break;
        case Qt::Key_Escape: vk = 27; break;
        case Qt::Key_Space: vk = 32; break;
        case Qt::Key_Insert: vk = 45; break;
        case Qt::Key_Delete: vk = 46; break;
        case Qt::Key_Down: vk = 40; break;
        case Qt::Key_Up: vk = 38; break;
        // Modifiers are dropped along with an unlisted key, so Ctrl+Tab gives 0 and not 0x4000.
        default: return 0;
        }
    }
    // The modifier bits lie above the key code and combine by OR: Shift+F2 is 113 with 0x2000,
    // 0x2071.
    TShortCut sc = TShortCut(vk);
    const Qt::KeyboardModifiers m = event->modifiers();
    if (m & Qt::ShiftModifier)
        sc |= scShift;
    if (m & Qt::ControlModifier)
        sc |= scCtrl;
    if (m & Qt::AltModifier)
        sc |= scAlt;
    return sc;
}
