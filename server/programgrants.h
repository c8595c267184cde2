#pragma once
// The programs a new head administrator gets, by the kind of his company:
// the condition on J130.PRONUM for each kind, with its values as parameters.
#include <QString>
#include <QVariantList>

namespace Server {

// "(PRONUM LIKE ? OR ...) [AND PRONUM NOT IN (?, ...)]" and its values.
QString GrantCondition(const QString &kind, QVariantList &params);

} // namespace Server
