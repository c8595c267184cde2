/*
 * Shows the children of the menu tree's current node and lets the user walk the tree or open
 * programs from here. Rows carry the address of the tree's own TNodeData, not a copy. A change of
 * the tree's current node runs fill(); activating a group row changes that node and so refills the
 * list, while a program row emits openRequested().
 */
#include "core/shell/programlist.h"

#include "core/shell/menutree.h"

#include <QKeyEvent>
#include <QMimeData>

TProgramList::TProgramList(TMenuTree *tree, QWidget *parent) : QTreeWidget(parent), m_tree(tree)
{
    setObjectName(QStringLiteral("ProgramList"));
    setAccessibleName(QStringLiteral("ProgramList"));
    setRootIsDecorated(false);
    setColumnCount(3);
    setHeaderLabels({QStringLiteral("프로그램명"), QStringLiteral("프로그램ID"), QStringLiteral("설  명")});
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &TProgramList::fill);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *i) { activate(i); });
}

TNodeData *TProgramList::dataOf(const QTreeWidgetItem *item)
{
    return item ? reinterpret_cast<TNodeData *>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

void TProgramList::fill()
{
    clear();
    QTreeWidgetItem *selected = m_tree->currentItem();
    if (!selected)
        return;
    auto add = [this](TNodeData *d, const QString &caption, const QString &description, int icon) {
        auto *item = new QTreeWidgetItem(this);
        item->setText(0, caption);
        item->setText(1, d->PROIDD);
        item->setText(2, description);
        item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(d)));
        item->setData(0, Qt::UserRole + 1, icon);
        item->setIcon(0, MenuIcons::icon(icon));
    };
    // A top-level node has no parent and gets no step-up row. The row holds the parent's data, so
    // activate() handles it like any other row.
    if (selected->parent())
        add(TMenuTree::dataOf(selected->parent()), QStringLiteral(" .."), QStringLiteral("한 단계 위로 이동합니다."),
            MenuIcons::kStepUp);
    for (int i = 0; i < selected->childCount(); ++i) {
        QTreeWidgetItem *child = selected->child(i);
        TNodeData *d = TMenuTree::dataOf(child);
        add(d, child->text(0), d->PRODSC.isEmpty() ? d->PRONME : d->PRODSC,
            child->data(0, Qt::UserRole + 1).toInt());
    }
}

void TProgramList::activate(QTreeWidgetItem *item)
{
    TNodeData *d = dataOf(item);
    if (!d)
        return;
    if (d->PROIDD == QLatin1String("GRP") || d->isGroup()) {
        // Changing the node runs fill(), whose clear() deletes item, so item must not be used
        // afterwards; d points into the tree's data and stays valid.
        if (QTreeWidgetItem *node = m_tree->findByProgramNo(d->PRONUM))
            m_tree->setCurrentItem(node); // refills the list
        return;
    }
    emit openRequested(d);
}

void TProgramList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // With no current row dataOf() answers null and activate() does nothing.
        activate(currentItem());
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

// Only the first item is carried, as its data address in decimal followed by 0: address 4096 gives
// "4096 0". The list has no tree node to offer, in line with the null draggedNode of
// TMenuTree::dropOn().
QMimeData *TProgramList::mimeData(const QList<QTreeWidgetItem *> &items) const
{
    auto *mime = new QMimeData;
    if (!items.isEmpty())
        mime->setData(QString::fromLatin1(kMenuEntryMime),
                      QByteArray::number(reinterpret_cast<quintptr>(dataOf(items.first()))) + " 0");
    return mime;
}
