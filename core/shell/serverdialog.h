#pragma once
// What the lock dialog and the reconnection dialog share: a borderless,
// centred, modal look with a title panel by which the dialog is dragged, and
// the restoring of the main connection on the session's server.
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

class TfKDM;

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

namespace Shell {

// Gives the dialog its name, the caption "서버 접속중...." and the title panel;
// answers the dialog's layout for the rest of its controls.
QVBoxLayout *setUpServerDialog(QDialog *dialog, const QString &name, const QString &title);
// A label with its text as accessible name.
QLabel *addLabel(QWidget *parent, QLayout *layout, const QString &name, const QString &text);
// Connects db to Session.Host and, on success, points db_lock and Transdb
// there too; false when the server cannot be reached.
bool connectMain(TfKDM *dm);

} // namespace Shell
