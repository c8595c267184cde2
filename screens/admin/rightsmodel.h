#pragma once
// The program-rights model every administration screen shares: which J130
// programs a screen offers the signed-in user, the tree those programs form,
// and how a grant or a withdrawal on one node of that tree is written into
// J131 for a user. A service on the data module's main connection; the tree
// widget (rightstree.h) only shows what it holds.
#include "core/shell/nodedata.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;
namespace Net { class TRequest; }

namespace Rights {

// The screens that offer programs, each by its own rules.
enum class Profile {
    LoginIds,         // a company's additional login ids
    AdminInfo,        // administrator information
    OperatorIds,      // the operator's own staff ids
    UserRegistration, // user registration: every in-use program
};

inline const QString kNoRights = QStringLiteral(" 사용권한이 없습니다.  ");
inline const QString kChooseUser = QStringLiteral(" 사용자를 선택해  주세요.");
inline const QString kChooseRow = QStringLiteral(" 해당 열을 먼저 지정해 주세요.");

// What decides the offer: the signed-in user's own L001 row and session.
struct Viewer {
    QString cuschk;          // "Y" for a partner company's user
    QString guubun;          // his company's kind
    QString userKind;        // Session.UserKind ("관리자", "슈퍼", ...)
    bool asCustomer = false; // his company is the after-service customer
};

// The in-use programs a profile offers one viewer.
struct Offer {
    bool none = false;    // nothing at all
    QStringList prefixes; // empty: every in-use program
    QStringList excluded; // numbers beginning with these are never offered
    QStringList withheld; // exact numbers never offered
    bool admits(const QString &pronum) const;
};
Offer OfferFor(Profile profile, const Viewer &viewer);

// The offered rows (in-use, by PRONUM then DISSER) for the signed-in user
// (Session.UserId). *noRow tells that he has no L001 row. Throws NetError.
QList<TNodeData> OfferedPrograms(Net::TRequest &db, Profile profile, bool *noRow = nullptr);

// Programs as a tree: a two-character number is a root, any other row hangs
// under the node of its number less the last two characters, found in tree
// order; a row without such a node is a root.
class Nodes {
public:
    struct Node {
        TNodeData data;
        int parent = -1;
        QList<int> children;
    };
    Nodes() = default;
    explicit Nodes(const QList<TNodeData> &rows);

    const QList<Node> &all() const { return m_nodes; } // in the order of the rows
    QList<int> roots() const { return m_roots; }
    QList<int> treeOrder() const; // depth first
    int find(const QString &pronum) const; // first in tree order, -1 when none
    bool isEmpty() const { return m_nodes.isEmpty(); }

private:
    void appendInOrder(int index, QList<int> &out) const;
    QList<Node> m_nodes;
    QList<int> m_roots;
};

// J131's caption of a program: its name with every blank removed.
QString RightCaption(const QString &pronme);

// The programs a user holds (J131.PRDLVL). Throws NetError.
QSet<QString> RightsOf(Net::TRequest &db, const QString &userId);

enum class Outcome { Done, NotOffered, Failed };

// The model of one screen: the programs it offers and the writes on them.
// A write names a node of the offered tree; anything else is refused. Each
// write of one user runs in one server transaction; a failure rolls it back
// whole and shows the middleware's error over owner.
class Service {
public:
    Service(Net::TRequest &db, Profile profile) : m_db(db), m_profile(profile) {}

    // Reads the offered programs; false (with " 사용권한이 없습니다.  " shown)
    // when the signed-in user has no L001 row, or on a failure (shown).
    bool Load(QWidget *owner);
    // The tree from a list of its own (the tests' program lists).
    void SetPrograms(const QList<TNodeData> &rows) { m_nodes = Nodes(rows); }

    Profile profile() const { return m_profile; }
    const Nodes &nodes() const { return m_nodes; }
    Net::TRequest &db() const { return m_db; }

    // "프로그램사용허용": the node and its subtree, then its parent when the
    // parent's granted descendants differ in number from its direct children.
    Outcome Grant(const QString &userId, const QString &pronum, QWidget *owner);
    // "프로그램사용잠금": the node and its subtree; a node of 4 or 6
    // characters without granted siblings left takes its parent along
    // (and, for 6, the root).
    Outcome Withdraw(const QString &userId, const QString &pronum, QWidget *owner);

private:
    bool grantRows(const QString &userId, int index);
    bool withdrawRows(const QString &userId, int index);
    QStringList subtree(int index) const;

    Net::TRequest &m_db;
    Profile m_profile;
    Nodes m_nodes;
};

// Head administrators (L001.SANGWI). Making one replaces his "30" rights by
// one row per "30" program of J130 (in use or not); taking it away deletes
// them. A company keeps at least one live head administrator.
enum class HeadOutcome { Done, LastOne, Failed };
// The statements alone, inside the caller's transaction (no rule checked).
// Throws NetError.
void WriteHeadAdmin(Net::TRequest &db, const QString &userId, bool make);
HeadOutcome SetHeadAdmin(Net::TRequest &db, const QString &userId, bool make, QWidget *owner);
// Whether the user may be deleted: he is no head administrator, or another
// live user of his company is one. Throws NetError.
bool MayDeleteUser(Net::TRequest &db, const QString &userId);

} // namespace Rights
