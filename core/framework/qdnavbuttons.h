#pragma once
// The three kinds of navigator button, one per look of the bar: speed buttons
// with glyphs (look 1), gradient buttons (look 2), push buttons (look 3).
// Each remembers its index, the TNickName of its action.
#include "core/framework/gradroundbtn.h"
#include "core/framework/libtype.h"

#include <QPushButton>
#include <QToolButton>

// Look 1. The glyph file holds two images side by side: normal and disabled.
class TNavButton : public QToolButton {
    Q_OBJECT
public:
    TNavButton(TNickName index, QWidget *parent);
    TNickName Index() const { return m_index; }
    void SetGlyph(const QPixmap &twoGlyphs);
    // The bar draws a focus rectangle on its focused button while it has the
    // keyboard focus itself (the buttons never take it).
    void SetShowFocus(bool show);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    TNickName m_index;
    bool m_showFocus = false;
};

// Look 2.
class TMavButton : public TGradRoundBtn {
    Q_OBJECT
public:
    TMavButton(TNickName index, QWidget *parent);
    TNickName Index() const { return m_index; }

private:
    TNickName m_index;
};

// Look 3: a push button that never takes the focus.
class TDevButton : public QPushButton {
    Q_OBJECT
public:
    TDevButton(TNickName index, QWidget *parent);
    TNickName Index() const { return m_index; }

private:
    TNickName m_index;
};
