/*
 * Builds an SQL condition from a fixed table of program number prefixes, exact numbers and
 * exclusions, chosen by the company's kind. The values never enter the text: each becomes a "?"
 * and is appended to the parameter list in the same order.
 */
#include "server/programgrants.h"

#include <QStringList>

namespace Server {

namespace {

struct Grant {
    const char *kind;
    QStringList prefixes; // PRONUM beginning with
    QStringList equal;    // PRONUM exactly
    QStringList excluded;
};

const QList<Grant> &grants()
{
    static const QList<Grant> table = {
        {"B", {"80", "30", "72"}, {}, {"7202", "3005", "8005", "8003"}},
        {"A", {"80", "30", "72"}, {}, {"8005", "8003"}},
        {"1", {"30", "80", "40"}, {}, {}},
        {"2", {"30", "80", "50"}, {}, {}},
        {"3", {"30", "80", "50"}, {"40"}, {}},
        {"4", {"30", "80", "60"}, {}, {}},
        {"5", {"30", "80", "70"}, {}, {}},
        {"6", {"30", "80", "50", "70"}, {}, {}},
        {"7", {"30", "80", "40", "50", "70"}, {}, {}},
        {"8", {"30", "80", "70", "40"}, {}, {}},
    };
    return table;
}

} // namespace

// Appends to `params`, so values already there must belong to placeholders earlier in the
// statement.
QString GrantCondition(const QString &kind, QVariantList &params)
{
    // A kind the table does not hold gets the prefixes 30 and 80.
    static const Grant other{"", {"30", "80"}, {}, {}};
    const Grant *g = &other;
    for (const Grant &candidate : grants())
        if (kind == QLatin1String(candidate.kind))
            g = &candidate;
    QStringList any;
    for (const QString &p : g->prefixes) {
        any << QStringLiteral("PRONUM LIKE ?");
        params << p + QLatin1Char('%');
    }
    // Kind "3" gives three LIKEs and one equality, with the values "30%", "80%", "50%" and "40".
    for (const QString &e : g->equal) {
        any << QStringLiteral("PRONUM = ?");
        params << e;
    }
    // The parentheses are needed because AND binds tighter than OR; without them the exclusions
    // would apply to the last alternative only.
    QString condition = QLatin1Char('(') + any.join(QLatin1String(" OR ")) + QLatin1Char(')');
    if (!g->excluded.isEmpty()) {
        QStringList marks;
        for (const QString &x : g->excluded) {
            marks << QStringLiteral("?");
            params << x;
        }
        condition += QStringLiteral(" AND PRONUM NOT IN (") + marks.join(QLatin1String(", ")) + QLatin1Char(')');
    }
    return condition;
}

} // namespace Server
