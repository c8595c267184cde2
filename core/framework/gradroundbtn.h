#pragma once
// A round-cornered push button painted with a vertical gradient, with hover
// colours, a highlight and a shadow line and an optional glyph at the left.
#include "core/util/colors.h"

#include <QAbstractButton>
#include <QPixmap>

enum TGradType : std::uint8_t { gtVert, gtHorz, gtVertCenter, gtHorzCenter };

class TGradRoundBtn : public QAbstractButton {
    Q_OBJECT
public:
    explicit TGradRoundBtn(QWidget *parent = nullptr);

    TColor BeginColor() const { return m_begin; }
    void SetBeginColor(TColor c) { setColour(m_begin, c); }
    TColor EndColor() const { return m_end; }
    void SetEndColor(TColor c) { setColour(m_end, c); }
    TColor MouseInBeginColor() const { return m_hoverBegin; }
    void SetMouseInBeginColor(TColor c) { setColour(m_hoverBegin, c); }
    TColor MouseInEndColor() const { return m_hoverEnd; }
    void SetMouseInEndColor(TColor c) { setColour(m_hoverEnd, c); }
    TColor HighLightLineColor() const { return m_highlight; }
    void SetHighLightLineColor(TColor c) { setColour(m_highlight, c); }
    TColor ShadowLineColor() const { return m_shadow; }
    void SetShadowLineColor(TColor c) { setColour(m_shadow, c); }
    // Only the vertical gradient is drawn; any other direction reads back gtVert.
    TGradType GradType() const { return gtVert; }
    void SetGradType(TGradType) {}
    int RoundDegree() const { return m_round; }
    void SetRoundDegree(int degree);   // 11 and more are ignored
    int TextOffSetX() const { return m_textOffsetX; }
    void SetTextOffSetX(int offset);
    QPixmap Bitmap() const { return m_bitmap; }
    void SetBitmap(const QPixmap &bitmap);

    QSize sizeHint() const override { return {50, 25}; }

signals:
    void OnMouseEnter();
    void OnMouseLeave();

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    void setColour(TColor &field, TColor c);

    TColor m_begin = clWhite;
    TColor m_end = 12961221;
    TColor m_hoverBegin = clWhite;
    TColor m_hoverEnd = 9803157;
    TColor m_highlight = clWhite;
    TColor m_shadow = 0x808080;   // clGray
    int m_round = 3;
    int m_textOffsetX = 0;
    bool m_hover = false;
    QPixmap m_bitmap;   // top-left pixel colour made transparent
};
