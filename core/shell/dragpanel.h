#pragma once
// The title panel of the borderless lock and reconnection dialogs: dragging
// it moves the dialog.
#include <QLabel>
#include <QMouseEvent>

class TDragTitle : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent *e) override { m_grab = e->globalPosition().toPoint() - window()->pos(); }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        if (e->buttons() & Qt::LeftButton)
            window()->move(e->globalPosition().toPoint() - m_grab);
    }

private:
    QPoint m_grab;
};
