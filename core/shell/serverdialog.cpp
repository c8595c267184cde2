/*
 * Builds the common frame of the server dialogs and brings the main connection back on
 * Session.Host. The layout from setUpServerDialog is what further controls, such as those of
 * addLabel, are put into.
 */
#include "core/shell/serverdialog.h"

#include "core/data/session.h"
#include "core/shell/shellio.h"
#include "platform/net/request.h"

namespace Shell {

QVBoxLayout *setUpServerDialog(QDialog *dialog, const QString &name, const QString &title)
{
    dialog->setObjectName(name);
    dialog->setWindowTitle(QStringLiteral("서버 접속중...."));
    dialog->setAccessibleName(dialog->windowTitle());
    // A frameless window has no title bar to drag, which is why the TDragTitle panel is added
    // below.
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog->setModal(true);
    auto *layout = new QVBoxLayout(dialog);
    auto *panel = new TDragTitle(title, dialog);
    panel->setObjectName(QStringLiteral("TitlePanel"));
    panel->setAccessibleName(title);
    layout->addWidget(panel);
    return layout;
}

QLabel *addLabel(QWidget *parent, QLayout *layout, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    // A label that starts empty is announced by its object name instead.
    label->setAccessibleName(text.isEmpty() ? name : text);
    layout->addWidget(label);
    return label;
}

bool connectMain(TfKDM *dm)
{
    Net::TRequest &db = mainConnection(dm);
    db.setHost(Session.Host);
    db.setPort(middlewarePort());
    try {
        db.Connect();
    } catch (const Net::NetError &) {
        return false;
    }
    // Reached only after Connect succeeds, so a failed attempt leaves both other links on their
    // former host.
    lockConnection(dm).setHost(Session.Host);
    transConnection(dm).setHost(Session.Host);
    return true;
}

} // namespace Shell
