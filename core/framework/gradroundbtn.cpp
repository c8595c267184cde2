/*
 * Paints a push button from stored colours, rounding, text offset and bitmap. The setters and the
 * enter and leave handlers change that state and ask for a repaint; paintEvent turns it into
 * pixels. It works from back to front: gradient rows, grey outline, highlight and shadow lines,
 * bitmap, caption. The pressed state comes from QAbstractButton, the hover state from m_hover.
 */
#include "core/framework/gradroundbtn.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

TGradRoundBtn::TGradRoundBtn(QWidget *parent) : QAbstractButton(parent)
{
    resize(50, 25);
}

void TGradRoundBtn::setColour(TColor &field, TColor c)
{
    if (field == c)
        return;
    field = c;
    update();
}

void TGradRoundBtn::SetRoundDegree(int degree)
{
    if (degree >= 11 || degree == m_round)
        return;
    m_round = degree;
    update();
}

void TGradRoundBtn::SetTextOffSetX(int offset)
{
    m_textOffsetX = offset;
    update();
}

void TGradRoundBtn::SetBitmap(const QPixmap &bitmap)
{
    m_bitmap = bitmap;
    // A null pixmap has no pixel (0, 0) to take the mask colour from; storing it just removes the
    // old glyph.
    if (!m_bitmap.isNull()) {
        const QImage img = m_bitmap.toImage();
        m_bitmap.setMask(QBitmap::fromImage(img.createMaskFromColor(img.pixel(0, 0))));
    }
    update();
}

void TGradRoundBtn::enterEvent(QEnterEvent *e)
{
    m_hover = true;
    update();
    emit OnMouseEnter();
    QAbstractButton::enterEvent(e);
}

void TGradRoundBtn::leaveEvent(QEvent *e)
{
    m_hover = false;
    update();
    emit OnMouseLeave();
    QAbstractButton::leaveEvent(e);
}

void TGradRoundBtn::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    const bool pressed = isDown();
    QColor from = BgrToColor(m_hover ? m_hoverBegin : m_begin);
    QColor to = BgrToColor(m_hover ? m_hoverEnd : m_end);
    // A pressed button is flat in its normal first colour, even under the mouse.
    if (pressed)
        to = from = BgrToColor(m_begin);

    // Row by row, each channel interpolated with integer arithmetic; rows near
    // the top and bottom are shortened so the corners come out round.
    const int r = m_round;
    for (int y = 0; y < h; ++y) {
        // The last row stops one step short of the end colour: from 255 to 197 over 25 rows, row
        // 24 gets 255 - 55 = 200.
        const int red = from.red() + (to.red() - from.red()) * y / std::max(h, 1);
        const int green = from.green() + (to.green() - from.green()) * y / std::max(h, 1);
        const int blue = from.blue() + (to.blue() - from.blue()) * y / std::max(h, 1);
        int inset = 0;
        const int edge = std::min(y, h - 1 - y);
        if (r > 0 && edge < r) {
            // Circle geometry taken at the middle of the row: with radius 10 the outermost row has
            // d = 9.5 and an inset of 10 - 3.12, rounded to 7.
            const double d = r - edge - 0.5;
            inset = int(std::lround(r - std::sqrt(std::max(0.0, double(r * r) - d * d))));
        }
        p.setPen(QColor(red, green, blue));
        p.drawLine(inset, y, w - 1 - inset, y);
    }

    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(Qt::gray));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRect(0, 0, w - 1, h - 1), r, r);

    if (!pressed) {
        p.setPen(BgrToColor(m_highlight));
        p.drawLine(r, 1, w - 1 - r, 1);
        p.drawLine(1, r, 1, h - 1 - r);
        // QPainter counts arc angles in sixteenths of a degree, anticlockwise from three o'clock,
        // so this is the top left quarter.
        p.drawArc(QRect(1, 1, 2 * r, 2 * r), 90 * 16, 90 * 16);
        p.setPen(BgrToColor(m_shadow));
        p.drawLine(w - 2, r, w - 2, h - 1 - r);
        p.drawLine(r, h - 2, w - 1 - r, h - 2);
        p.drawArc(QRect(w - 2 - 2 * r, h - 2 - 2 * r, 2 * r, 2 * r), 270 * 16, 90 * 16);
    }

    if (!m_bitmap.isNull())
        p.drawPixmap(4, (h - m_bitmap.height()) / 2, m_bitmap);

    p.setFont(font());
    p.setPen(isEnabled() ? QColor(Qt::black) : BgrToColor(m_end));
    constexpr int flags = Qt::TextSingleLine | Qt::TextShowMnemonic;
    const QSize text = fontMetrics().size(flags, this->text());
    // A caption wider than the button starts at 2 and ignores the text offset; one 30 wide on a
    // width of 50 starts at 10 plus the offset.
    const int x = text.width() > w ? 2 : (w - text.width()) / 2 + m_textOffsetX;
    const int y = text.height() > h ? 2 : (h - text.height()) / 2;
    p.drawText(QRect(x, y, text.width(), text.height()), flags, this->text());
}
