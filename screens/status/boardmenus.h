#pragma once
// The board's right click and its menus: one open row opens the shipment
// edit dialog, several rows the menu of the actions on a selection
// (factory-release date, delete). Delivered rows and confirmed mall
// cancellations are refused.
#include <QObject>
#include <QPoint>

#include <functional>

class QAction;
class QMenu;
class TfJW7117;
class TfLI5135;

namespace StatusBoard {

class BoardMenus : public QObject {
    Q_OBJECT
public:
    explicit BoardMenus(TfLI5135 *board);

    // How the dialog and the menu are shown (modal exec() and popup at the
    // mouse by default); tests answer them.
    std::function<int(TfJW7117 &)> RunEditDialog;
    std::function<void(QMenu &, const QPoint &)> ShowMenu;

    // The right click on a cell.
    void RightClick(const QPoint &globalPos);
    // "화물정보 수정" of the row menu: the focused row's edit dialog.
    void EditFocusedRow();

    QMenu *PopupMenu1 = nullptr, *PopupMenu2 = nullptr;
    QAction *N1 = nullptr, *MenuItem1 = nullptr, *N2 = nullptr;

private:
    // False (with its message) when the label's mall cancellation is confirmed.
    bool NotCancelled(const QString &label, const QString &refusal);
    void OpenEditDialog(bool deleteByRight);

    TfLI5135 *m_board;
};

} // namespace StatusBoard
