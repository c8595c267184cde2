#pragma once
// The program-rights tree of the administration screens: the offered
// programs of a Rights::Service as nodes (caption PRONME, image 0 for a
// program the shown user holds, 1 for one he does not), the pop-up
// "프로그램사용잠금" / "프로그램사용허용", and the run of a grant or a
// withdrawal over the focused user or every listed user.
#include "core/shell/nodedata.h"
#include "screens/admin/rightsmodel.h"

#include <QSet>
#include <QStringList>
#include <QTreeWidget>

class QCheckBox;
class QMenu;

// A node of the tree; it owns its program record.
class TRightsNode : public QTreeWidgetItem {
public:
    explicit TRightsNode(const TNodeData &data) : data(data) {}
    TNodeData data;
    int image = 1;
};

class TRightsTree : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int kGranted = 0;
    static constexpr int kNotGranted = 1;
    inline static const QString kWithdrawCaption = QStringLiteral("프로그램사용잠금");
    inline static const QString kGrantCaption = QStringLiteral("프로그램사용허용");

    explicit TRightsTree(QWidget *parent = nullptr);

    // The nodes of the programs; an empty list leaves the tree as it is.
    // The first root is expanded one level and selected.
    void Build(const Rights::Nodes &nodes);
    // Every node not granted, then the held programs marked (only when the
    // user list has a row).
    void ShowRights(const QSet<QString> &held, bool anyUser = true);

    TRightsNode *nodeOf(const QString &pronum) const; // first in tree order
    TRightsNode *selectedNode() const;
    QList<TRightsNode *> nodesInOrder() const;
    QMenu *popup() const { return m_popup; }
    // The pop-up offers only what the node allows: the withdrawal on a node
    // shown as granted, the grant on one shown as not granted.
    void setMenuFollowsImage(bool on) { m_menuFollowsImage = on; }
    // Sets the pop-up's commands for the selected node (as it opens).
    void preparePopup();

    static QIcon imageIcon(int image);

signals:
    void grantRequested();
    void withdrawRequested();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void setImage(TRightsNode *node, int image);
    QMenu *m_popup;
    bool m_menuFollowsImage = false;
};

// The box "전체 유저 체크" beside the tree, with its hint.
QCheckBox *CreateAllUsersBox(QWidget *parent);

// A grant or a withdrawal on the tree's selected node, as the screens run it.
struct RightsRun {
    enum Op { Grant, Withdraw };
    Rights::Service *service = nullptr;
    TRightsTree *tree = nullptr;
    QStringList users;  // the user list's ids, in list order
    int focused = -1;   // the focused row, -1 when none
    bool allUsers = false;
    QWidget *owner = nullptr;

    // Nothing without users; without a focused row the screen's message and
    // nothing written. Otherwise the focused user's (or every user's, each
    // shown first) rights change, and the focused user's are shown at the end.
    void run(Op op) const;
    void showFocused() const;
};
