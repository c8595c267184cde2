/*
 * Opens a status board for a given kind and search, reusing a board of that kind if one is open.
 * OpenBoard finds or creates the board, overwrites its search fields and starts the search.
 */
#include "screens/status/boardopening.h"

#include "core/data/session.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpopedit.h"
#include "core/shell/lm0002.h"
#include "screens/status/LI5135.h"

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>

namespace StatusBoard {

namespace {

TfLI5135 *OpenBoardOfKind(const QString &kind)
{
    const QWidgetList windows =
        Session.MainWindow ? QWidgetList{Session.MainWindow.data()} : QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        QList<TfLI5135 *> boards = window->findChildren<TfLI5135 *>();
        // findChildren leaves out the window itself, so a board that is its own window is added by
        // hand.
        if (auto *own = qobject_cast<TfLI5135 *>(window))
            boards.prepend(own);
        for (TfLI5135 *board : boards)
            if (board->BoardKind() == kind)
                return board;
    }
    return nullptr;
}

void BringToFront(QWidget *board)
{
    // A QTabWidget keeps its pages in an inner stack, so it is the page's grandparent. The climb
    // stops at the page, because setCurrentWidget needs that and not a widget inside it.
    for (QWidget *w = board; w; w = w->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) {
            tabs->setCurrentWidget(w);
            break;
        }
    board->raise();
}

} // namespace

QWidget *OpenBoard(const Opening &o)
{
    TfLI5135 *board = OpenBoardOfKind(o.boardKind);
    if (board) {
        BringToFront(board);
    } else {
        board = new TfLI5135(nullptr);
        board->SetBoardKind(o.boardKind);
        if (auto *main = qobject_cast<TfLM0002 *>(Session.MainWindow.data())) {
            main->AddScreenTab(board, o.boardKind, QStringLiteral("TfLI5135"));
        } else {
            board->setAttribute(Qt::WA_DeleteOnClose);
            board->show();
        }
    }
    // The fields must be filled before DoFind; a reused board loses its earlier search values
    // here.
    board->FRMDAT_SA->SetText(o.fromDate);
    board->TOODAT_SA->SetText(o.toDate);
    board->DEVCDE_SA->setText(o.companyCode);
    board->DEVNME_SA->setText(o.companyName);
    board->ADMCHH_SA->setCurrentText(o.batch);
    board->DoFind();
    return board;
}

} // namespace StatusBoard
