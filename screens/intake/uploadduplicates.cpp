#include "screens/intake/uploadduplicates.h"

#include <QStringList>

namespace Upload {

QString DuplicateKey(const RowValues &row)
{
    if (OrderKind(row.value(QStringLiteral("PIKCHK"))) != QLatin1String("1"))
        return {};
    const QString order = row.value(QStringLiteral("ORDCDE"));
    const QString phone = row.value(QStringLiteral("OWNTEL"));
    if (order.isEmpty() || !IsValidPhone(phone))
        return {};
    return order + PhoneDigits(phone) + row.value(QStringLiteral("DUNCDE"));
}

DuplicateFind FindDuplicates(const QList<UploadRow> &rows, const StoredOrderLookup &stored,
                             QHash<QString, bool> *known)
{
    struct Group {
        TDuplicateGroup head;
        QStringList numbers;
        bool stored = false;
    };
    QList<Group> groups;
    QHash<QString, int> groupOf;
    for (const UploadRow &row : rows) {
        const QString key = DuplicateKey(row.values);
        if (key.isEmpty())
            continue;
        auto at = groupOf.constFind(key);
        if (at != groupOf.constEnd()) {
            groups[*at].numbers << row.number;
            continue;
        }
        Group g;
        const RowValues &v = row.values;
        g.head.ORDCDE = v.value(QStringLiteral("ORDCDE"));
        g.head.MEMNME = v.value(QStringLiteral("MEMNME"));
        g.head.OWNTEL = v.value(QStringLiteral("OWNTEL"));
        g.head.MODTEL = v.value(QStringLiteral("MODTEL"));
        g.head.OWNADD = v.value(QStringLiteral("OWNAD1"));
        g.head.IPPDAT = v.value(QStringLiteral("IPPDAT"));
        g.head.BAEDAT = v.value(QStringLiteral("BAEDAT"));
        g.head.REGDAT = v.value(QStringLiteral("REGDAT"));
        g.numbers << row.number;
        auto answer = known->constFind(key);
        if (answer != known->constEnd()) {
            g.stored = *answer;
        } else {
            g.stored = !stored(g.head.ORDCDE, PhoneDigits(g.head.OWNTEL), v.value(QStringLiteral("DUNCDE"))).isEmpty();
            known->insert(key, g.stored);
        }
        groupOf.insert(key, int(groups.size()));
        groups.append(g);
    }
    DuplicateFind out;
    for (Group &g : groups) {
        const QStringList listed = g.stored ? g.numbers : g.numbers.mid(1);
        if (listed.isEmpty())
            continue;
        g.head.SUNSER = listed.join(QLatin1Char(':'));
        out.duplicates += int(listed.size());
        out.groups.append(g.head);
    }
    return out;
}

} // namespace Upload
