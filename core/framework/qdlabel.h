/*
 * Holds the label's look as plain fields whose setters pass through setProp, so a change is stored
 * at once and shown at the next paint, where paintEvent reads the fields.
 */
#pragma once
// TqdLabel: the caption label placed left of an edit: a dark-grey box with
// white text, an optional gradient, a 3-D border and vertical alignment.
#include "core/framework/libtype.h"
#include "core/util/colors.h"

#include <QLabel>

// bsFrame nests a raised line pair in a sunken one, which gives a groove; bsRaisedFrame swaps the
// two and gives a ridge.
enum TqdBorderStyle : std::uint8_t { bsNone, bsLight, bsMedium, bsHeavy, bsFrame, bsRaisedFrame };
// Only vaTop lets wordWrap() take effect; the other two draw the text on a single line.
enum TVerticalAlign : std::uint8_t { vaTop, vaCenter, vaBottom };

class TqdLabel : public QLabel {
    Q_OBJECT
public:
    explicit TqdLabel(QWidget *parent = nullptr);

    TColor Color() const { return m_color; }
    void SetColor(TColor c) { setProp(m_color, c); }
    TColor GradientMicColor() const { return m_gradientMic; }
    void SetGradientMicColor(TColor c) { setProp(m_gradientMic, c); }
    bool TabFillGradient() const { return m_fill; }
    void SetTabFillGradient(bool on) { setProp(m_fill, on); }
    TGradientStyle CurGradientStyle() const { return m_style; }
    void SetCurGradientStyle(TGradientStyle s) { setProp(m_style, s); }
    TqdBorderStyle BorderStyle() const { return m_border; }
    void SetBorderStyle(TqdBorderStyle s) { setProp(m_border, s); }
    TVerticalAlign VerticalAlign() const { return m_valign; }
    void SetVerticalAlign(TVerticalAlign a) { setProp(m_valign, a); }
    bool Transparent() const { return m_transparent; }
    // Transparency skips the gradient along with the ground colour, whatever TabFillGradient says;
    // border and text are still drawn.
    void SetTransparent(bool on) { setProp(m_transparent, on); }
    bool ShowAccelChar() const { return m_accel; }
    void SetShowAccelChar(bool on) { setProp(m_accel, on); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // An equal value causes no repaint. update() only queues the paint, so several setters in a
    // row cost one. Both arguments must deduce the same T.
    template <class T> void setProp(T &field, T value)
    {
        if (field != value) {
            field = value;
            update();
        }
    }

    TColor m_color = 4276545;
    TColor m_gradientMic = clWhite;
    bool m_fill = false;
    TGradientStyle m_style = gsHorizontal;
    TqdBorderStyle m_border = bsLight;
    TVerticalAlign m_valign = vaCenter;
    bool m_transparent = false;
    bool m_accel = true;
};
