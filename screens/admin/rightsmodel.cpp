/*
 * Works out which programs the signed-in user may hand out on one screen, arranges them as a tree
 * by their numbers, and writes grants and withdrawals into J131. OfferedPrograms() reads the
 * viewer's L001 row, OfferFor() turns it into a filter, and the J130 rows that pass it become the
 * Nodes a Service holds. Load() or SetPrograms() has to fill that tree first, because Grant() and
 * Withdraw() refuse a number it lacks. Their writes and those of SetHeadAdmin() go through
 * runUnit(), which shows an error and returns Failed; the plain queries let exceptions reach their
 * caller.
 */
#include "screens/admin/rightsmodel.h"

#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "platform/net/request.h"

#include <QHash>

namespace Rights {

namespace {

const QString kOperatorKind = QStringLiteral("관리자");
const QString kSuperKind = QStringLiteral("슈퍼");

bool isOperatorAdmin(const Viewer &v) { return v.userKind == kOperatorKind || v.userKind == kSuperKind; }

// Groups a partner company's kind is offered beside "80".
QStringList partnerGroups(Profile profile, const QString &kind)
{
    // The three tables differ on purpose-relevant rows, so they can't be merged: kind "2" gets
    // "50" and "81" here but only "50" on the other two screens, and "A" and "B" exist only here.
    // A kind missing from a table yields an empty list.
    static const QHash<QString, QStringList> loginIds{
        {"1", {"40"}}, {"2", {"50", "81"}}, {"3", {"40", "50", "81"}}, {"4", {"60"}}, {"5", {"70"}},
        {"6", {"70", "50"}}, {"7", {"40", "70", "50"}}, {"8", {"70", "40"}}, {"A", {"72"}}, {"B", {"72"}}};
    static const QHash<QString, QStringList> adminInfo{
        {"1", {"40"}}, {"2", {"50"}}, {"3", {"40", "50"}}, {"4", {"60"}}, {"5", {"70"}},
        {"6", {"70", "50"}}, {"7", {"40", "70", "50"}}, {"8", {"70", "40"}}};
    static const QHash<QString, QStringList> operatorIds{
        {"1", {"40"}}, {"2", {"50"}}, {"3", {"40", "50"}}, {"4", {"60"}}, {"5", {"70"}},
        {"6", {"50"}}, {"7", {"50", "40", "70"}}};
    switch (profile) {
    case Profile::LoginIds: return loginIds.value(kind);
    case Profile::AdminInfo: return adminInfo.value(kind);
    case Profile::OperatorIds: return operatorIds.value(kind);
    case Profile::UserRegistration: break;
    }
    return {};
}

// The after-service programs only the after-service customer's users get on
// the login-id screen, and what kinds "A" and "B" lose besides.
QStringList withheldOnLoginIds(const QString &kind)
{
    // These are compared as whole numbers, not as prefixes: withholding "8102" doesn't by itself
    // withhold "810201".
    QStringList out{"8100", "810001", "810002", "810003", "810004", "8102", "8105", "8106"};
    if (kind == QLatin1String("A") || kind == QLatin1String("B"))
        out << "8005" << "8003";
    if (kind == QLatin1String("B"))
        out << "7202" << "3005";
    return out;
}

} // namespace

bool Offer::admits(const QString &pronum) const
{
    // Refusals are tested before the prefixes, so they win. With prefixes "80", "50", "81" and
    // "8102" withheld, "8101" passes and "8102" doesn't.
    if (none || withheld.contains(pronum))
        return false;
    for (const QString &p : excluded)
        if (pronum.startsWith(p))
            return false;
    // An empty list means no restriction, which is why an offer of nothing needs the separate flag
    // none.
    if (prefixes.isEmpty())
        return true;
    for (const QString &p : prefixes)
        if (pronum.startsWith(p))
            return true;
    return false;
}

Offer OfferFor(Profile profile, const Viewer &viewer)
{
    Offer offer;
    const bool partner = viewer.cuschk == QLatin1String("Y");
    // The default Offer has no restriction at all, so it admits every row the query returns.
    if (profile == Profile::UserRegistration)
        return offer;
    if (profile == Profile::OperatorIds) {
        if (!partner) {
            // the operator-only groups: "10" for the super user only, "20"
            // also for an administrator, neither for other staff (agencies)
            if (viewer.userKind == kOperatorKind)
                offer.excluded = {"10"};
            else if (viewer.userKind != kSuperKind)
                offer.excluded = {"10", "20"};
            return offer;
        }
        // An unknown kind still gets "80" here, unlike on the two screens below, where it gets
        // nothing.
        offer.prefixes = QStringList{"80"} + partnerGroups(profile, viewer.guubun);
        return offer;
    }
    // the login-id and the administrator-information screens
    if (partner) {
        const QStringList groups = partnerGroups(profile, viewer.guubun);
        // Tested before "80" is put in front; afterwards the list could no longer be empty.
        if (groups.isEmpty()) {
            offer.none = true;
            return offer;
        }
        offer.prefixes = QStringList{"80"} + groups;
    } else if (isOperatorAdmin(viewer)) {
        // The super user loses both groups here too, although the operator-id screen leaves him
        // "10" and "20".
        offer.excluded = {"10", "20"};
    } else {
        offer.none = true;
        return offer;
    }
    // Reached by partners and operator administrators alike, so the exact numbers are withheld on
    // top of the prefixes or exclusions set above.
    if (profile == Profile::LoginIds && !viewer.asCustomer)
        offer.withheld = withheldOnLoginIds(viewer.guubun);
    return offer;
}

// An empty result can mean a missing L001 row, an offer of nothing, or no matching program. Only
// *noRow tells the first case from the others.
QList<TNodeData> OfferedPrograms(Net::TRequest &db, Profile profile, bool *noRow)
{
    const Net::DataSet me = db.Open(QStringLiteral("SELECT CUSCHK, GUUBUN FROM L001 WHERE USERID = ?"), {Session.UserId});
    if (noRow)
        *noRow = me.rowCount() == 0;
    if (me.rowCount() == 0)
        return {};
    Viewer viewer;
    viewer.cuschk = me.text(0, 0);
    viewer.guubun = me.text(0, 1);
    viewer.userKind = Session.UserKind;
    viewer.asCustomer = Session.CompanyCode == Session.AsCustomerCode;
    const Offer offer = OfferFor(profile, viewer);
    if (offer.none)
        return {};
    // Ordering by PRONUM puts "80" before "8001" and "8001" before "800101". The Nodes constructor
    // needs this, since it looks for a parent only among rows already added.
    const Net::DataSet ds = db.Open(QStringLiteral("SELECT PRONUM, PROIDD, PRONME, PRODSC, USEGBN FROM J130 "
                                                   "WHERE USEGBN = 'Y' ORDER BY PRONUM, DISSER"));
    QList<TNodeData> rows;
    for (int r = 0; r < ds.rowCount(); ++r) {
        TNodeData d;
        d.PRONUM = ds.text(r, 0);
        if (!offer.admits(d.PRONUM))
            continue;
        d.PROIDD = ds.text(r, 1);
        d.PRONME = ds.text(r, 2);
        d.PRODSC = ds.text(r, 3);
        d.USEGBN = ds.text(r, 4);
        rows << d;
    }
    return rows;
}

// ---------------------------------------------------------------------------

Nodes::Nodes(const QList<TNodeData> &rows)
{
    // Each row is linked before the next one is read, because find() walks the roots and children
    // built so far. A row that comes ahead of its parent becomes a root and stays one.
    for (const TNodeData &d : rows) {
        Node node;
        node.data = d;
        const int n = d.PRONUM.size();
        // "810001" looks for "8100". If that number was filtered out of the offer, find() gives -1
        // and the row becomes a root. Numbers of other lengths are roots without a lookup.
        if (n == 4 || n == 6 || n == 8 || n == 10)
            node.parent = find(d.PRONUM.left(n - 2));
        // Taken before the append, so it equals the row's position in the input.
        // TRightsTree::Build() relies on the same numbering.
        const int index = int(m_nodes.size());
        m_nodes << node;
        if (node.parent >= 0)
            m_nodes[node.parent].children << index;
        else
            m_roots << index;
    }
}

// The recursion ends because a parent's number is two characters shorter than its child's; from 10
// characters down to 2 there are at most five levels.
void Nodes::appendInOrder(int index, QList<int> &out) const
{
    out << index;
    for (int child : m_nodes[index].children)
        appendInOrder(child, out);
}

QList<int> Nodes::treeOrder() const
{
    QList<int> out;
    for (int root : m_roots)
        appendInOrder(root, out);
    return out;
}

// Walks the whole tree on each call. Among duplicate numbers the first in tree order wins, which
// need not be the first row.
int Nodes::find(const QString &pronum) const
{
    for (int i : treeOrder())
        if (m_nodes[i].data.PRONUM == pronum)
            return i;
    return -1;
}

QString RightCaption(const QString &pronme)
{
    // Inner blanks go as well as outer ones, and tabs count as blanks: "A B " becomes "AB".
    QString out;
    for (QChar c : pronme)
        if (!c.isSpace())
            out += c;
    return out;
}

QSet<QString> RightsOf(Net::TRequest &db, const QString &userId)
{
    const Net::DataSet ds = db.Open(QStringLiteral("SELECT PRDLVL FROM J131 WHERE USERID = ?"), {userId});
    // The set folds repeated J131 rows into one and is empty for a user without rights.
    QSet<QString> out;
    for (int r = 0; r < ds.rowCount(); ++r)
        out.insert(ds.text(r, 0));
    return out;
}

// ---------------------------------------------------------------------------

bool Service::Load(QWidget *owner)
{
    try {
        bool noRow = false;
        const QList<TNodeData> rows = OfferedPrograms(m_db, m_profile, &noRow);
        if (noRow) {
            ShowMsgDialog(kNoRights, mtInformation, mbOK, owner, {});
            // The old tree is dropped, so later writes are refused as NotOffered. After an
            // exception, by contrast, the earlier tree stays in place.
            m_nodes = Nodes();
            return false;
        }
        // An empty tree still counts as loaded: a user with an L001 row who is offered nothing
        // gets true and no message.
        m_nodes = Nodes(rows);
        return true;
    } catch (const std::exception &e) {
        ShowProgramError(owner, e);
        return false;
    }
}

// Goes by number prefix and not by the children lists. A row that became a root because its parent
// is not offered is therefore still covered: "81" takes in "810201" even without "8102". The
// node's own number is included.
QStringList Service::subtree(int index) const
{
    const QString prefix = m_nodes.all()[index].data.PRONUM;
    QStringList out;
    for (int i : m_nodes.treeOrder())
        if (m_nodes.all()[i].data.PRONUM.startsWith(prefix))
            out << m_nodes.all()[i].data.PRONUM;
    return out;
}

namespace {

void deleteRight(Net::TRequest &db, const QString &userId, const QString &pronum)
{
    db.Exec(QStringLiteral("DELETE FROM J131 WHERE USERID = ? AND PRDLVL = ?"), {userId, pronum});
}

void putRight(Net::TRequest &db, const QString &userId, const TNodeData &d)
{
    // Deleting first means that granting a program again leaves one row for it, with the current
    // caption.
    deleteRight(db, userId, d.PRONUM);
    db.Exec(QStringLiteral("INSERT INTO J131 (USERID, PRDLVL, PRDNME) VALUES (?, ?, ?)"),
            {userId, d.PRONUM, RightCaption(d.PRONME)});
}

int countRows(Net::TRequest &db, const QString &sql, const QVariantList &params)
{
    const Net::DataSet ds = db.Open(sql, params);
    return ds.rowCount() ? ds.value(0, 0).toInt() : 0;
}

// Runs the writes of one user in one transaction; a failure is shown.
Outcome runUnit(Net::TRequest &db, QWidget *owner, const std::function<bool()> &unit)
{
    // Two ways to fail end here: Run() returning false, explained by LastError(), and an
    // exception. Either one shows a dialog and yields Failed, so callers need not report it again.
    try {
        if (TServerTransaction::Run(&db, unit))
            return Outcome::Done;
        ShowMsgDialog(db.LastError(), mtError, mbOK, owner, {});
    } catch (const std::exception &e) {
        ShowProgramError(owner, e);
    }
    return Outcome::Failed;
}

} // namespace

bool Service::grantRows(const QString &userId, int index)
{
    // With duplicate numbers find() returns the same first node each time, so the caption comes
    // from that node and the repeated write still leaves one row.
    for (const QString &pronum : subtree(index))
        putRight(m_db, userId, m_nodes.all()[m_nodes.find(pronum)].data);
    const QString number = m_nodes.all()[index].data.PRONUM;
    const int n = number.size();
    if (n != 4 && n != 6 && n != 8 && n != 10)
        return true;
    const int parent = m_nodes.all()[index].parent;
    if (parent < 0)
        return true;
    // every granted descendant of the parent against its direct children
    const QString parentNo = number.left(n - 2);
    // Runs after the writes above and so includes them; deeper descendants count too, but not the
    // parent's own row. With three children under "80" and only "8001" granted, 1 differs from 3
    // and "80" is written.
    const int granted = countRows(m_db,
                                  QStringLiteral("SELECT COUNT(*) FROM J131 WHERE USERID = ? "
                                                 "AND LEFT(PRDLVL, ?) = ? AND PRDLVL <> ?"),
                                  {userId, n - 2, parentNo, parentNo});
    if (granted != m_nodes.all()[parent].children.size())
        putRight(m_db, userId, m_nodes.all()[parent].data);
    return true;
}

bool Service::withdrawRows(const QString &userId, int index)
{
    for (const QString &pronum : subtree(index))
        deleteRight(m_db, userId, pronum);
    const QString number = m_nodes.all()[index].data.PRONUM;
    const int n = number.size();
    // Withdrawing a number of 8 or 10 characters leaves the rows above it alone.
    if (n != 4 && n != 6)
        return true;
    const QString parentNo = number.left(n - 2);
    // Counts rows of the same length only, after the deletes. It reads J131 and not the tree, so a
    // held "8102" that this screen doesn't offer still keeps "81" when "8101" is withdrawn.
    const int siblings = countRows(m_db,
                                   QStringLiteral("SELECT COUNT(*) FROM J131 WHERE USERID = ? "
                                                  "AND CHAR_LENGTH(PRDLVL) = ? AND LEFT(PRDLVL, ?) = ?"),
                                   {userId, n, n - 2, parentNo});
    if (siblings == 0) {
        deleteRight(m_db, userId, parentNo);
        // For a number of four characters parentNo is already the two-character root; for "800101"
        // it is "8001", so "80" needs a delete of its own.
        if (n == 6)
            deleteRight(m_db, userId, number.left(2));
    }
    return true;
}

Outcome Service::Grant(const QString &userId, const QString &pronum, QWidget *owner)
{
    const int index = m_nodes.find(pronum);
    // Checked before the transaction starts, so a refusal touches no data. No message is shown;
    // the caller sees only NotOffered.
    if (index < 0 || userId.isEmpty())
        return Outcome::NotOffered;
    return runUnit(m_db, owner, [&] { return grantRows(userId, index); });
}

Outcome Service::Withdraw(const QString &userId, const QString &pronum, QWidget *owner)
{
    const int index = m_nodes.find(pronum);
    if (index < 0 || userId.isEmpty())
        return Outcome::NotOffered;
    return runUnit(m_db, owner, [&] { return withdrawRows(userId, index); });
}

// ---------------------------------------------------------------------------

void WriteHeadAdmin(Net::TRequest &db, const QString &userId, bool make)
{
    // Runs in both directions: when making a head administrator it clears the "30" rows he already
    // holds, which the insert would otherwise duplicate.
    db.Exec(QStringLiteral("DELETE FROM J131 WHERE USERID = ? AND PRDLVL LIKE '30%'"), {userId});
    if (make)
        db.Exec(QStringLiteral("INSERT INTO J131 (USERID, PRDLVL, PRDNME) "
                               "SELECT ?, PRONUM, REPLACE(PRONME, ' ', '') FROM J130 WHERE PRONUM LIKE '30%'"),
                {userId});
    db.Exec(QStringLiteral("UPDATE L001 SET SANGWI = ? WHERE USERID = ?"),
            {make ? QStringLiteral("Y") : QStringLiteral("N"), userId});
}

HeadOutcome SetHeadAdmin(Net::TRequest &db, const QString &userId, bool make, QWidget *owner)
{
    bool lastOne = false;
    const Outcome outcome = runUnit(db, owner, [&] {
        lastOne = false;
        if (!make) {
            // the company keeps a live head administrator besides him
            const int heads = countRows(db,
                                        QStringLiteral("SELECT COUNT(*) FROM L001 WHERE SANGWI = 'Y' AND DELUSE = 'N' "
                                                       "AND DAEPOO = (SELECT DAEPOO FROM L001 WHERE USERID = ?)"),
                                        {userId});
            // A live head administrator is in this count himself, so 2 lets the withdrawal go on
            // and leaves one, while 1 stops it. Counting inside the unit puts the check and the
            // writes in one transaction.
            if (heads <= 1) {
                lastOne = true;
                return true; // nothing written; the empty unit commits
            }
        }
        WriteHeadAdmin(db, userId, make);
        return true;
    });
    // Tested before lastOne, which may already be true when the transaction itself fails.
    if (outcome == Outcome::Failed)
        return HeadOutcome::Failed;
    return lastOne ? HeadOutcome::LastOne : HeadOutcome::Done;
}

bool MayDeleteUser(Net::TRequest &db, const QString &userId)
{
    const Net::DataSet me = db.Open(QStringLiteral("SELECT SANGWI, DAEPOO FROM L001 WHERE USERID = ?"), {userId});
    // An unknown user id also gives true, since no head administrator would be lost.
    if (me.rowCount() == 0 || me.text(0, 0) != QLatin1String("Y"))
        return true;
    // The user himself is left out here, so one other is enough, whereas SetHeadAdmin() counts him
    // and needs two.
    return countRows(db,
                     QStringLiteral("SELECT COUNT(*) FROM L001 WHERE DAEPOO = ? AND USERID <> ? "
                                    "AND DELUSE = 'N' AND SANGWI = 'Y'"),
                     {me.text(0, 1), userId})
           > 0;
}

} // namespace Rights
