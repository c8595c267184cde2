#pragma once
// The menu tree of the main window: the programs of the signed-in user from
// J130/J131, topped by his own menu "나의 프로그램" kept in the MyMenu key.
// Own-menu commands and drops change the tree and then announce
// ownMenuChanged(), on which the main window writes the key again.
#include "core/shell/nodedata.h"

#include <QList>
#include <QPair>
#include <QTreeWidget>
#include <deque>
#include <functional>

class TMenuTree : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr const char *kOwnMenuCaption = "나의 프로그램";
    static constexpr const char *kOutsideOwnMenu = "나의 프로그램 메뉴 안에서만 가능 합니다.\r";

    explicit TMenuTree(QWidget *parent = nullptr);

    // Rows in display order. readOwnMenu answers a MyMenu value by name ("M01"),
    // empty when missing.
    void build(const QList<TNodeData> &rows, const std::function<QString(const QString &)> &readOwnMenu);
    // MyMenu values in menu order: ("M01", "LE5401"), ("M02", "메뉴그룹02,TE1010,TE1020") ...
    QList<QPair<QString, QString>> ownMenuValues() const;

    static TNodeData *dataOf(const QTreeWidgetItem *item);
    QTreeWidgetItem *ownRoot() const { return m_root; }
    QTreeWidgetItem *findByProgramId(const QString &programId) const; // first in tree order
    QTreeWidgetItem *findByProgramNo(const QString &programNo) const;
    bool belongsToOwnMenu(const QTreeWidgetItem *item) const;
    void refreshIcons();

    // Own-menu commands on the current node (the tree's popup menu).
    void addToOwnMenu();
    void deleteFromOwnMenu();
    void makeGroup();
    void renameNode();
    void moveUp();
    void moveDown();
    // A drop of a program from this tree (draggedNode) or from the list
    // (draggedNode null) onto target; answers whether it was taken.
    bool canDropOn(const QTreeWidgetItem *target) const;
    bool dropOn(QTreeWidgetItem *target, QTreeWidgetItem *draggedNode, TNodeData *data);

signals:
    void ownMenuChanged();
    void openRequested(TNodeData *data);
    void message(const QString &text); // to be shown by the message dialog

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override;

private:
    QTreeWidgetItem *addNode(QTreeWidgetItem *parent, TNodeData *data, const QString &caption = {});
    TNodeData *newData(const TNodeData &d);
    void setIcon(QTreeWidgetItem *item, bool open = false) const;
    bool moveGuard(QTreeWidgetItem *item);

    std::deque<TNodeData> m_data; // stable addresses: the nodes point into it
    QTreeWidgetItem *m_root = nullptr;
};

// The mime type of a dragged menu entry (same process only: it carries addresses).
inline constexpr const char *kMenuEntryMime = "application/x-talvorin-menu-entry";
