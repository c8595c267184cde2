/*
 * Picks a Qt gradient by style and fills the rectangle with it in one call; the linear styles run
 * from edge to edge, the other two spread from the centre.
 */
#include "core/framework/gradientfill.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

void FillGradient(QPainter &painter, const QRect &rect, const QColor &from, const QColor &to, TGradientStyle style)
{
    if (rect.isEmpty())
        return;
    const QPointF c = QRectF(rect).center();
    switch (style) {
    case gsHorizontal: {
        QLinearGradient g(rect.topLeft(), rect.topRight());
        g.setColorAt(0, from);
        g.setColorAt(1, to);
        painter.fillRect(rect, g);
        break;
    }
    case gsVertical: {
        QLinearGradient g(rect.topLeft(), rect.bottomLeft());
        g.setColorAt(0, from);
        g.setColorAt(1, to);
        painter.fillRect(rect, g);
        break;
    }
    case gsHorizCenter:
    case gsVertCenter: {
        const bool horiz = style == gsHorizCenter;
        QLinearGradient g(horiz ? QPointF(rect.left(), c.y()) : QPointF(c.x(), rect.top()),
                          horiz ? QPointF(rect.right(), c.y()) : QPointF(c.x(), rect.bottom()));
        g.setColorAt(0, from);
        g.setColorAt(0.5, to);
        g.setColorAt(1, from);
        painter.fillRect(rect, g);
        break;
    }
    case gsElliptic:
    case gsRectangle: {
        // Both styles paint the same circle. Beyond its radius Qt pads with the last stop: in a
        // 100 by 20 area the radius is 50, so the corners, about 51 away, get the plain first
        // colour.
        QRadialGradient g(c, std::max(rect.width(), rect.height()) / 2.0);
        g.setColorAt(0, to);
        g.setColorAt(1, from);
        painter.fillRect(rect, g);
        break;
    }
    }
}
