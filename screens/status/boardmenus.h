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
class TfJW7227;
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
    std::function<int(TfJW7227 &)> RunDateDialog;

    // The right click on a cell.
    void RightClick(const QPoint &globalPos);
    // "화물정보 수정" of the row menu: the focused row's edit dialog.
    void EditFocusedRow();
    // "공장출고일수정": the factory-release date of the selected rows.
    void FactoryDateClick();
    // "데이터 삭제": the selected "주문접수" rows the board's company may
    // delete, each with the lines of its order to the same telephone.
    void DeleteSelectedRows();
    // "관리자강제삭제": every selected row (and its continuation line).
    void ForceDelete();
    // Takes the labels' records out of the grid and lowers both counters by
    // the number taken out; answers it.
    int RemoveRecords(const QStringList &labels);
    // The record of the label, -1 when none.
    int FindRowByLabel(const QString &label) const;

    QMenu *PopupMenu1 = nullptr, *PopupMenu2 = nullptr;
    QAction *N1 = nullptr, *N3 = nullptr, *MenuItem1 = nullptr, *N2 = nullptr;

private:
    // False (with its message) when the label's mall cancellation is confirmed.
    bool NotCancelled(const QString &label, const QString &refusal);
    void OpenEditDialog(bool deleteByRight);
    void Inform(const QString &text);
    bool Ask(const QString &text);

    TfLI5135 *m_board;
};

} // namespace StatusBoard
