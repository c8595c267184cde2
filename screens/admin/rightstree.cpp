/*
 * Shows a Rights::Nodes tree as a widget with a granted or not-granted icon per program, and
 * carries out the pop-up's commands for one user or all listed users. The widget writes nothing:
 * its menu only emits signals, and RightsRun passes the selected program's number to the Service.
 * Build() has to come before ShowRights(), which only changes the icons of existing nodes. After a
 * run the icons are read again from J131 for the focused user, so they follow the stored rows and
 * not the command.
 */
#include "screens/admin/rightstree.h"

#include "core/dialogs/msgdialog.h"
#include "core/lookup/editpopup.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStyle>

TRightsTree::TRightsTree(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("TreeView1"));
    setAccessibleName(QStringLiteral("TreeView1"));
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setToolTip(QStringLiteral("마우스 우클릭하여 이용해주세요."));
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *withdraw = m_popup->addAction(kWithdrawCaption);
    // preparePopup() tells the two commands apart by this object name, so renaming it would change
    // which one is enabled.
    withdraw->setObjectName(QStringLiteral("N1"));
    QAction *grant = m_popup->addAction(kGrantCaption);
    grant->setObjectName(QStringLiteral("N2"));
    connect(withdraw, &QAction::triggered, this, &TRightsTree::withdrawRequested);
    connect(grant, &QAction::triggered, this, &TRightsTree::grantRequested);
}

QIcon TRightsTree::imageIcon(int image)
{
    QStyle *s = QApplication::style();
    return s->standardIcon(image == kGranted ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogCancelButton);
}

void TRightsTree::setImage(TRightsNode *node, int image)
{
    node->image = image;
    node->setIcon(0, imageIcon(image));
}

void TRightsTree::Build(const Rights::Nodes &nodes)
{
    // Returns before clear(), so the nodes of an earlier Build() stay visible.
    if (nodes.isEmpty())
        return;
    clear();
    QList<TRightsNode *> items;
    for (const Rights::Nodes::Node &n : nodes.all()) {
        auto *item = new TRightsNode(n.data);
        item->setText(0, n.data.PRONME);
        setImage(item, kNotGranted);
        items << item;
    }
    // A second pass, once all items exist; items[i] belongs to nodes.all()[i], so the parent index
    // can be used directly. Adding an item hands its ownership to the parent, and the roots below
    // bring their branches into the tree.
    for (int i = 0; i < items.size(); ++i) {
        const int parent = nodes.all()[i].parent;
        if (parent >= 0)
            items[parent]->addChild(items[i]);
    }
    for (int root : nodes.roots())
        addTopLevelItem(items[root]);
    if (QTreeWidgetItem *first = topLevelItem(0)) {
        first->setExpanded(true);
        setCurrentItem(first);
    }
}

QList<TRightsNode *> TRightsTree::nodesInOrder() const
{
    QList<TRightsNode *> out;
    // The iterator accepts only a non-const tree; nothing is changed through it. The cast of the
    // items holds because Build() adds TRightsNode objects only.
    for (QTreeWidgetItemIterator it(const_cast<TRightsTree *>(this)); *it; ++it)
        out << static_cast<TRightsNode *>(*it);
    return out;
}

TRightsNode *TRightsTree::nodeOf(const QString &pronum) const
{
    for (TRightsNode *n : nodesInOrder())
        if (n->data.PRONUM == pronum)
            return n;
    return nullptr;
}

TRightsNode *TRightsTree::selectedNode() const { return static_cast<TRightsNode *>(currentItem()); }

void TRightsTree::ShowRights(const QSet<QString> &held, bool anyUser)
{
    const QList<TRightsNode *> nodes = nodesInOrder();
    // Clears the marks of the user shown before, as the loop below only ever sets granted.
    for (TRightsNode *n : nodes)
        setImage(n, kNotGranted);
    if (!anyUser)
        return;
    // Held programs that this screen doesn't offer have no node and are skipped. With duplicate
    // numbers only the first node is marked.
    for (const QString &pronum : held)
        if (TRightsNode *n = nodeOf(pronum))
            setImage(n, kGranted);
}

void TRightsTree::contextMenuEvent(QContextMenuEvent *event)
{
    // A right click selects the node under the pointer first, so the command applies to what was
    // clicked. Beside the nodes the present selection is kept. itemAt() expects viewport
    // coordinates, hence the mapping.
    if (QTreeWidgetItem *item = itemAt(viewport()->mapFromGlobal(event->globalPos())))
        setCurrentItem(item);
    if (currentItem()) {
        preparePopup();
        m_popup->popup(event->globalPos());
    }
}

void TRightsTree::preparePopup()
{
    const TRightsNode *node = selectedNode();
    const bool granted = node && node->image == kGranted;
    const QList<QAction *> actions = m_popup->actions();
    // With m_menuFollowsImage off both commands are enabled. With it on, a granted node enables
    // only N1, one not granted only the other, and no node neither.
    for (QAction *a : actions)
        a->setEnabled(!m_menuFollowsImage || (a->objectName() == QLatin1String("N1") ? granted : node && !granted));
}

QCheckBox *CreateAllUsersBox(QWidget *parent)
{
    auto *box = new QCheckBox(QStringLiteral("전체 유저 체크"), parent);
    box->setObjectName(QStringLiteral("AllUserChk"));
    box->setAccessibleName(box->text());
    box->setToolTip(QStringLiteral("마우스 우클릭하여 사용하세요."));
    return box;
}

// ---------------------------------------------------------------------------

void RightsRun::showFocused() const
{
    if (!service || !tree)
        return;
    try {
        // Without a valid focused row J131 isn't read and every node is shown as not granted.
        const bool any = !users.isEmpty() && focused >= 0 && focused < users.size();
        tree->ShowRights(any ? Rights::RightsOf(service->db(), users[focused]) : QSet<QString>{}, any);
    } catch (const std::exception &e) {
        ShowProgramError(owner, e);
    }
}

void RightsRun::run(Op op) const
{
    if (!service || !tree || users.isEmpty())
        return;
    // Applies to a run over all users too: without a focused row nothing is written for anyone.
    if (focused < 0 || focused >= users.size()) {
        const bool loginIdWithdrawal = op == Withdraw && service->profile() == Rights::Profile::LoginIds;
        ShowMsgDialog(loginIdWithdrawal ? Rights::kChooseUser : Rights::kChooseRow, mtInformation, mbOK, owner, {});
        return;
    }
    TRightsNode *node = tree->selectedNode();
    if (!node)
        return;
    const QString pronum = node->data.PRONUM;
    // The list is fixed before the loop, and each user gets a transaction of his own. If the third
    // of five fails, the first two keep their change and the last two aren't tried.
    const QStringList targets = allUsers ? users : QStringList{users[focused]};
    for (const QString &user : targets) {
        if (allUsers) {
            try {
                tree->ShowRights(Rights::RightsOf(service->db(), user));
            } catch (const std::exception &e) {
                ShowProgramError(owner, e);
                // Leaves at once without showFocused(), so the tree still shows the marks from
                // before this failed read.
                return;
            }
        }
        const Rights::Outcome outcome =
            op == Grant ? service->Grant(user, pronum, owner) : service->Withdraw(user, pronum, owner);
        if (outcome != Rights::Outcome::Done)
            break;
    }
    showFocused();
}
