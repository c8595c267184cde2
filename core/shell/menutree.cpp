/*
 * Shows the menu as a tree and keeps the user's own menu as a branch at its top. build makes the
 * program nodes from the rows and then the own-menu branch from the stored values; ownMenuValues
 * turns that branch back into the same form. Nodes hold the address of a TNodeData kept in m_data,
 * and a program and its own-menu entry share one record. Adding, deleting, grouping, moving and
 * dropping act on that branch and emit ownMenuChanged, so a listener can save it. Double-clicking
 * a program emits openRequested.
 */
#include "core/shell/menutree.h"

#include "core/util/text.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QStyle>

namespace {

constexpr int kDataRole = Qt::UserRole;
constexpr int kIconRole = Qt::UserRole + 1; // image-list index, kept for the tests and the list

} // namespace

QIcon MenuIcons::icon(int index)
{
    QStyle *s = QApplication::style();
    switch (index) {
    case MenuIcons::kGroupClosed:
    case MenuIcons::kGroupUnused: return s->standardIcon(QStyle::SP_DirClosedIcon);
    case MenuIcons::kGroupOpen: return s->standardIcon(QStyle::SP_DirOpenIcon);
    case MenuIcons::kStepUp: return s->standardIcon(QStyle::SP_FileDialogToParent);
    default: return s->standardIcon(QStyle::SP_FileIcon);
    }
}

namespace {

// Own-menu values separate their entries by the token separators.
QStringList ownMenuTokens(const QString &value)
{
    QStringList tokens;
    for (int i = 0, n = TokenCount(value); i < n; ++i)
        tokens << GetToken(value, i);
    return tokens;
}

bool looksLikeProgramId(const QString &token)
{
    // The third and fourth characters decide, compared as text: BR1234 gives 12 and counts as an
    // id, Tools gives ol and counts as a group name. A token shorter than three characters gives
    // an empty text, which sorts before 00.
    const QString digits = token.mid(2, 2);
    return digits >= QLatin1String("00") && digits <= QLatin1String("99");
}

} // namespace

int MenuIcons::programIcon(const TNodeData &d)
{
    if (d.isGroup())
        return d.inUse() ? kGroupClosed : kGroupUnused;
    // The second character picks the icon: BR1234 gets 6 when in use and 7 when not; a letter
    // without a case gets 21 or 22. Ids shorter than two characters take that default as well.
    const QChar letter = d.PROIDD.size() > 1 ? d.PROIDD.at(1) : QChar();
    int icon = 21;
    if (letter == u'R')
        icon = 6;
    else if (letter == u'B')
        icon = 8;
    else if (letter == u'E')
        icon = 4;
    // the icon of a program not in use follows its in-use icon
    return d.inUse() ? icon : icon + 1;
}

TMenuTree::TMenuTree(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("MenuTree"));
    setAccessibleName(QStringLiteral("MenuTree"));
    setHeaderHidden(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *i) { setIcon(i, true); });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *i) { setIcon(i, false); });
    // Ends the editing state that makeGroup and renameNode switch on. The signal also fires for
    // icon and data changes, so the triggers have to be widened after a node is set up, not
    // before.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *, int) {
        setEditTriggers(QAbstractItemView::NoEditTriggers);
    });
}

TNodeData *TMenuTree::dataOf(const QTreeWidgetItem *item)
{
    // The record's address is kept as an integer in the node; no node or no stored address gives
    // null.
    return item ? reinterpret_cast<TNodeData *>(item->data(0, kDataRole).value<quintptr>()) : nullptr;
}

TNodeData *TMenuTree::newData(const TNodeData &d)
{
    // Nodes store the address answered here, so m_data must keep its elements in place while it
    // grows.
    m_data.push_back(d);
    return &m_data.back();
}

void TMenuTree::setIcon(QTreeWidgetItem *item, bool open) const
{
    const TNodeData *d = dataOf(item);
    if (!d)
        return;
    // rows of the first level are folders whatever their id
    const bool folder = d->isGroup() || d->PRONUM.size() == 2 || item == m_root;
    int index = MenuIcons::programIcon(*d);
    if (folder)
        index = open ? MenuIcons::kGroupOpen : (d->isGroup() && !d->inUse() ? MenuIcons::kGroupUnused
                                                                              : MenuIcons::kGroupClosed);
    item->setData(0, kIconRole, index);
    item->setIcon(0, MenuIcons::icon(index));
}

QTreeWidgetItem *TMenuTree::addNode(QTreeWidgetItem *parent, TNodeData *data, const QString &caption)
{
    auto *item = new QTreeWidgetItem;
    item->setText(0, caption.isEmpty() ? data->PRONME : caption);
    item->setData(0, kDataRole, QVariant::fromValue(reinterpret_cast<quintptr>(data)));
    item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    if (parent)
        parent->addChild(item);
    else
        addTopLevelItem(item);
    setIcon(item, item->isExpanded());
    return item;
}

void TMenuTree::refreshIcons()
{
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        setIcon(*it, (*it)->isExpanded());
}

QTreeWidgetItem *TMenuTree::findByProgramId(const QString &programId) const
{
    // Walks from the top, each node before its children. The own-menu branch is the first
    // top-level node, so a program listed there is found as its own-menu entry before its regular
    // node; addToOwnMenu and dropOn rely on that to spot duplicates.
    for (QTreeWidgetItemIterator it(const_cast<TMenuTree *>(this)); *it; ++it)
        if (const TNodeData *d = dataOf(*it); d && d->PROIDD == programId)
            return *it;
    return nullptr;
}

QTreeWidgetItem *TMenuTree::findByProgramNo(const QString &programNo) const
{
    for (QTreeWidgetItemIterator it(const_cast<TMenuTree *>(this)); *it; ++it)
        if (const TNodeData *d = dataOf(*it); d && d->PRONUM == programNo)
            return *it;
    return nullptr;
}

void TMenuTree::build(const QList<TNodeData> &rows, const std::function<QString(const QString &)> &readOwnMenu)
{
    if (rows.isEmpty())
        return; // no rights: the tree stays as it is
    // The nodes go before the records they point to, and m_root is reset because clear deletes it.
    clear();
    m_data.clear();
    m_root = nullptr;

    for (const TNodeData &row : rows) {
        TNodeData *d = newData(row);
        d->MyMenu.clear();
        QTreeWidgetItem *parent = nullptr;
        const int len = d->PRONUM.size();
        // The number without its last two characters is the parent's: 010203 goes under 0102.
        // Parents have to come earlier in rows; without a match the row ends up at the top level.
        if (len == 4 || len == 6 || len == 8 || len == 10)
            parent = findByProgramNo(d->PRONUM.left(len - 2));
        addNode(len == 2 ? nullptr : parent, d);
    }

    // Made by hand rather than by addNode, which appends and makes nodes editable; this one has to
    // be the first top-level node and stays without the editable flag.
    TNodeData root;
    root.PROIDD = QStringLiteral("GRP");
    root.PRONME = QString::fromUtf8(kOwnMenuCaption);
    root.USEGBN = QStringLiteral("Y");
    root.MyMenu = QStringLiteral("Y");
    m_root = new QTreeWidgetItem;
    insertTopLevelItem(0, m_root);
    m_root->setText(0, root.PRONME);
    m_root->setData(0, kDataRole, QVariant::fromValue(reinterpret_cast<quintptr>(newData(root))));
    m_root->setFlags(m_root->flags() | Qt::ItemIsDropEnabled);

    for (int n = 1; n <= 10000; ++n) {
        // Names run M01, M02 up to M99, then M100; the first empty value ends the menu, so stored
        // names must not have gaps.
        const QString name = QStringLiteral("M%1").arg(n, 2, 10, QLatin1Char('0'));
        const QString value = readOwnMenu ? readOwnMenu(name) : QString();
        if (value.isEmpty())
            break;
        const QStringList tokens = ownMenuTokens(value);
        QTreeWidgetItem *entry = nullptr;
        // The first token decides the entry: an id gives a program, other text the name of a group
        // whose programs follow, as in Tools,BR1234,BE2000.
        if (looksLikeProgramId(tokens.first())) {
            QTreeWidgetItem *program = findByProgramId(tokens.first());
            if (!program)
                continue; // the user no longer has this program
            TNodeData *d = dataOf(program);
            d->MyMenu = QStringLiteral("Y");
            entry = addNode(m_root, d);
        } else {
            TNodeData group;
            group.PRONUM = name;
            group.PROIDD = QStringLiteral("GRP");
            group.PRONME = tokens.first();
            group.USEGBN = QStringLiteral("Y");
            group.MyMenu = QStringLiteral("Y");
            entry = addNode(m_root, newData(group));
        }
        // Programs the user lacks are passed over, and an empty token ends the list.
        for (int t = 1; t < tokens.size() && !tokens.at(t).isEmpty(); ++t) {
            if (QTreeWidgetItem *program = findByProgramId(tokens.at(t))) {
                TNodeData *d = dataOf(program);
                d->MyMenu = QStringLiteral("Y");
                addNode(entry, d);
            }
        }
    }
    m_root->setExpanded(true);
    setIcon(m_root, true);
    setCurrentItem(m_root);
}

QList<QPair<QString, QString>> TMenuTree::ownMenuValues() const
{
    QList<QPair<QString, QString>> values;
    if (!m_root)
        return values;
    for (int i = 0; i < m_root->childCount(); ++i) {
        const QTreeWidgetItem *child = m_root->child(i);
        const TNodeData *d = dataOf(child);
        QString value;
        if (d->isGroup()) {
            value = d->PRONME; // a renamed group keeps the name it was made with
            for (int j = 0; j < child->childCount(); ++j)
                value += QLatin1Char(',') + dataOf(child->child(j))->PROIDD;
        } else {
            value = d->PROIDD;
        }
        // Numbered by position, so the names have no gaps when build reads them back; a program
        // that build passed over is absent here.
        values.append({QStringLiteral("M%1").arg(i + 1, 2, 10, QLatin1Char('0')), value});
    }
    return values;
}

bool TMenuTree::belongsToOwnMenu(const QTreeWidgetItem *item) const
{
    if (!item || !m_root || item == m_root)
        return false;
    const QTreeWidgetItem *parent = item->parent();
    // Two levels count: entries right under the root and the programs inside a group.
    return parent == m_root || (parent && parent->parent() == m_root);
}

void TMenuTree::addToOwnMenu()
{
    QTreeWidgetItem *item = currentItem();
    TNodeData *d = dataOf(item);
    if (!d || d->isGroup() || !d->inUse() || !m_root)
        return;
    if (belongsToOwnMenu(findByProgramId(d->PROIDD)))
        return;
    d->MyMenu = QStringLiteral("Y");
    addNode(m_root, d);
    emit ownMenuChanged();
}

void TMenuTree::deleteFromOwnMenu()
{
    QTreeWidgetItem *item = currentItem();
    if (!belongsToOwnMenu(item))
        return;
    // Only the node goes; its record stays in m_data, where the regular program node may still use
    // it.
    delete item; // a group goes with its programs
    emit ownMenuChanged();
}

void TMenuTree::makeGroup()
{
    if (!m_root)
        return;
    // Counted from the present entries: with four of them the new group gets 05.
    const QString n = QStringLiteral("%1").arg(m_root->childCount() + 1, 2, 10, QLatin1Char('0'));
    TNodeData group;
    group.PRONUM = QStringLiteral("M") + n;
    group.PROIDD = QStringLiteral("GRP");
    group.PRONME = QStringLiteral("메뉴그룹") + n;
    group.USEGBN = QStringLiteral("Y");
    group.MyMenu = QStringLiteral("Y");
    QTreeWidgetItem *item = addNode(m_root, newData(group));
    // Emitted before the name is edited, so the group is announced under its generated name.
    emit ownMenuChanged();
    setCurrentItem(item);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    editItem(item);
}

void TMenuTree::renameNode()
{
    QTreeWidgetItem *item = currentItem();
    if (!item)
        return;
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    editItem(item);
}

bool TMenuTree::moveGuard(QTreeWidgetItem *item)
{
    // m_root is tested too, because before build a top-level node's null parent equals the null
    // m_root.
    if (item->parent() != m_root || !m_root) {
        emit message(QString::fromUtf8(kOutsideOwnMenu));
        return false;
    }
    return true;
}

void TMenuTree::moveUp()
{
    QTreeWidgetItem *item = currentItem();
    if (!item)
        return;
    QTreeWidgetItem *parent = item->parent();
    const int index = parent ? parent->indexOfChild(item) : indexOfTopLevelItem(item);
    if (index <= 0 || !moveGuard(item))
        return;
    // Taking the child at index 2 leaves those before it in place, so inserting at 1 swaps it with
    // its predecessor.
    parent->takeChild(index);
    parent->insertChild(index - 1, item);
    setCurrentItem(item);
    emit ownMenuChanged();
}

void TMenuTree::moveDown()
{
    QTreeWidgetItem *item = currentItem();
    if (!item || item == topLevelItem(0) || !moveGuard(item))
        return;
    QTreeWidgetItem *parent = item->parent();
    const int index = parent->indexOfChild(item);
    if (index >= parent->childCount() - 1)
        return;
    // After the take the next sibling sits at index, so index + 1 lands behind it: B of A, B, C is
    // taken from 1 and put back at 2, giving A, C, B.
    parent->takeChild(index);
    parent->insertChild(index + 1, item);
    setCurrentItem(item);
    emit ownMenuChanged();
}

bool TMenuTree::canDropOn(const QTreeWidgetItem *target) const
{
    return target && m_root && (target == m_root || target->parent() == m_root);
}

bool TMenuTree::dropOn(QTreeWidgetItem *target, QTreeWidgetItem *draggedNode, TNodeData *data)
{
    if (!canDropOn(target) || !data || data->isGroup() || !data->inUse())
        return false;
    // A node already in the own menu is moved; a program from elsewhere is added as a further node
    // on the same record.
    if (draggedNode && belongsToOwnMenu(draggedNode)) {
        // Refused before takeChild, since a node must not become its own child.
        if (draggedNode == target || target->parent() == draggedNode)
            return false;
        QTreeWidgetItem *from = draggedNode->parent();
        from->takeChild(from->indexOfChild(draggedNode));
        target->addChild(draggedNode);
        setIcon(draggedNode, false);
        emit ownMenuChanged();
        return true;
    }
    if (belongsToOwnMenu(findByProgramId(data->PROIDD)))
        return false; // already in the own menu
    QTreeWidgetItem *added = addNode(target, data);
    data->MyMenu = QStringLiteral("Y");
    target->setExpanded(true);
    setIcon(added, false);
    emit ownMenuChanged();
    return true;
}

void TMenuTree::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("MenuTreePopup"));
    const std::pair<const char *, void (TMenuTree::*)()> commands[] = {
        {"내메뉴에 추가", &TMenuTree::addToOwnMenu}, {"삭 제", &TMenuTree::deleteFromOwnMenu},
        {"메뉴그룹 만들기", &TMenuTree::makeGroup},  {"이름 바꾸기", &TMenuTree::renameNode},
        {"위로", &TMenuTree::moveUp},                 {"아래로", &TMenuTree::moveDown},
    };
    for (const auto &[caption, slot] : commands) {
        QAction *a = menu.addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(caption));
        connect(a, &QAction::triggered, this, slot);
    }
    menu.exec(event->globalPos());
}

void TMenuTree::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeWidgetItem *item = itemAt(event->position().toPoint());
    TNodeData *d = dataOf(item);
    if (d && !d->isGroup()) {
        emit openRequested(d);
        refreshIcons();
        // The base class is skipped, so a program's node does not get the view's own double-click
        // handling as well.
        return;
    }
    QTreeWidget::mouseDoubleClickEvent(event); // a group expands or collapses
}

QMimeData *TMenuTree::mimeData(const QList<QTreeWidgetItem *> &items) const
{
    auto *mime = new QMimeData;
    if (!items.isEmpty()) {
        // The payload is two decimal addresses parted by a blank, record then node, of the first
        // item only; dropEvent splits them again.
        QByteArray bytes = QByteArray::number(reinterpret_cast<quintptr>(dataOf(items.first()))) + ' '
                           + QByteArray::number(reinterpret_cast<quintptr>(items.first()));
        mime->setData(QString::fromLatin1(kMenuEntryMime), bytes);
    }
    return mime;
}

void TMenuTree::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(QString::fromLatin1(kMenuEntryMime)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TMenuTree::dragMoveEvent(QDragMoveEvent *event)
{
    // Only the target is tested while dragging; dropOn decides about the dragged program on
    // release.
    if (canDropOn(itemAt(event->position().toPoint())))
        event->acceptProposedAction();
    else
        event->ignore(); // the cursor shows that no drop is possible here
}

void TMenuTree::dropEvent(QDropEvent *event)
{
    const QList<QByteArray> parts = event->mimeData()->data(QString::fromLatin1(kMenuEntryMime)).split(' ');
    auto *data = reinterpret_cast<TNodeData *>(parts.value(0).toULongLong());
    // The node address is used only for a drag that began in this tree; with null, dropOn adds
    // rather than moves.
    auto *node = event->source() == this ? reinterpret_cast<QTreeWidgetItem *>(parts.value(1).toULongLong())
                                         : nullptr;
    dropOn(itemAt(event->position().toPoint()), node, data);
    // After a move action the item view would remove the dragged row itself, on top of what dropOn
    // has already done.
    event->setDropAction(Qt::IgnoreAction); // the tree itself placed the entry
    event->accept();
}
