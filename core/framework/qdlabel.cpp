/*
 * Paints the caption box back to front: ground colour, optional gradient, border lines, then text.
 * paintEvent carries one rectangle through these steps and each border line shrinks it, so the
 * room left for text depends on the border style. Fields and palette are read afresh at every
 * paint.
 */
#include "core/framework/qdlabel.h"

#include "core/framework/gradientfill.h"

#include <QPainter>

TqdLabel::TqdLabel(QWidget *parent) : QLabel(parent)
{
    setAutoFillBackground(false);
    setFont(QFont(QStringLiteral("돋움체"), 9));
    resize(80, 21);
    // setColor without a colour group whitens the disabled group too, so paintEvent has to choose
    // grey itself for a disabled label.
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
}

namespace {

// Draws a one-pixel frame and shrinks r to its inside, so a second call nests within the first.
// The second colour is drawn last and owns the bottom-left and top-right corners.
void frame(QPainter &p, QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    r.adjust(1, 1, -1, -1);
}

} // namespace

void TqdLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    if (!m_transparent) {
        p.fillRect(r, BgrToColor(m_color));
        if (m_fill)
            FillGradient(p, r.adjusted(2, 2, -2, -2), BgrToColor(m_color), BgrToColor(m_gradientMic), m_style);
    }
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor black = Qt::black;
    const QColor face = palette().color(QPalette::Button);
    // At 80x21, bsLight leaves 78x19 and the step after the switch 76x17 for text; the two-line
    // styles, and bsNone with its two undrawn pixels, end at 74x15.
    switch (m_border) {
    case bsNone: r.adjust(2, 2, -2, -2); break;
    case bsLight: frame(p, r, shadow, light); break;
    case bsMedium: frame(p, r, black, light); break;
    case bsHeavy:
        frame(p, r, shadow, light);
        frame(p, r, black, face);
        break;
    case bsFrame:
        frame(p, r, shadow, light);
        frame(p, r, light, shadow);
        break;
    case bsRaisedFrame:
        frame(p, r, light, shadow);
        frame(p, r, shadow, light);
        break;
    }
    r.adjust(1, 1, -1, -1);
    p.setFont(font());
    p.setPen(isEnabled() ? palette().color(QPalette::WindowText) : QColor(Qt::gray));
    int flags = int(alignment() & Qt::AlignHorizontal_Mask) | Qt::TextExpandTabs;
    if (m_valign == vaTop)
        flags |= Qt::AlignTop | (wordWrap() ? Qt::TextWordWrap : 0);
    else
        flags |= (m_valign == vaCenter ? Qt::AlignVCenter : Qt::AlignBottom) | Qt::TextSingleLine;
    if (m_accel)
        flags |= Qt::TextShowMnemonic;
    QString shown = text();
    if (shown.isEmpty() || (m_accel && shown == QLatin1String("&")))
        shown = QStringLiteral(" ");
    p.drawText(r, flags, shown);
}
