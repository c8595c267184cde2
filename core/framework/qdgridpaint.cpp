// TqdGrid: the grid lines. Qt's table view draws them with its line stroker,
// a pixel at a time, which costs as much as a good part of the cells' texts;
// drawn as one-pixel rectangles they are filled spans. The view keeps its
// grid (one pixel between cells, the same cell and editor geometry) with an
// invisible pen, and the lines are drawn here where the view would draw them.
#include "core/framework/qdgrid.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

void TqdGrid::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    QHeaderView *vh = verticalHeader();
    QHeaderView *hh = horizontalHeader();
    if (!showGrid() || vh->count() == 0 || hh->count() == 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor colour =
        QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const bool rightToLeft = isRightToLeft();
    const QPoint offset = dirtyRegionOffset();
    const int x = hh->length() - hh->offset() - (rightToLeft ? 0 : 1);
    const int y = vh->length() - vh->offset() - 1;
    QPainter painter(viewport());
    for (QRect dirty : event->region().translated(offset)) {
        dirty.setBottom(std::min(dirty.bottom(), y));
        if (rightToLeft)
            dirty.setLeft(std::max(dirty.left(), viewport()->width() - x));
        else
            dirty.setRight(std::min(dirty.right(), x));
        if (!dirty.isValid())
            continue;
        int left = hh->visualIndexAt(dirty.left());
        int right = hh->visualIndexAt(dirty.right());
        if (rightToLeft)
            std::swap(left, right);
        if (left == -1)
            left = 0;
        if (right == -1)
            right = hh->count() - 1;
        int bottom = vh->visualIndexAt(dirty.bottom());
        if (bottom == -1)
            bottom = vh->count() - 1;
        const int top = vh->visualIndexAt(dirty.top());
        if (top == -1 || top > bottom)
            continue;
        while (bottom > top && vh->isSectionHidden(vh->logicalIndex(bottom)))
            --bottom;
        for (int v = top; v <= bottom; ++v) {
            const int row = vh->logicalIndex(v);
            if (vh->isSectionHidden(row))
                continue;
            const int lineY = rowViewportPosition(row) + offset.y() + rowHeight(row) - 1;
            painter.fillRect(QRect(dirty.left(), lineY, dirty.width(), 1), colour);
        }
        for (int h = left; h <= right; ++h) {
            const int col = hh->logicalIndex(h);
            if (hh->isSectionHidden(col))
                continue;
            int lineX = columnViewportPosition(col) + offset.x();
            if (!rightToLeft)
                lineX += columnWidth(col) - 1;
            painter.fillRect(QRect(lineX, dirty.top(), 1, dirty.height()), colour);
        }
    }
}
