#pragma once
// The list on the right of the main window: the children of the node selected
// in the menu tree, with a step-up entry below the top level.
#include "core/shell/nodedata.h"

#include <QTreeWidget>

class TMenuTree;

class TProgramList : public QTreeWidget {
    Q_OBJECT
public:
    explicit TProgramList(TMenuTree *tree, QWidget *parent = nullptr);
    void fill(); // FillProgramList
    static TNodeData *dataOf(const QTreeWidgetItem *item);

signals:
    void openRequested(TNodeData *data);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override;

private:
    void activate(QTreeWidgetItem *item);
    TMenuTree *m_tree;
};
