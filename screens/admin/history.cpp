/*
 * Writes one history row per call, numbering it within the insert statement itself.
 */
#include "screens/admin/history.h"

#include "core/data/session.h"
#include "platform/net/request.h"

namespace AdminHistory {

void Append(Net::TRequest &db, const QString &userId, const QString &code, const QString &name)
{
    // MAX without GROUP BY yields one row even on an empty table, where COALESCE makes the first
    // number 1.
    const QString sql = QStringLiteral(
        "INSERT INTO G114 (SLINEE, USERID, STATCD, WOKDAT, ENTNME, KORNME) "
        "SELECT COALESCE(MAX(SLINEE), 0) + 1, ?, ?, DATE_FORMAT(NOW(), '%Y%m%d'), ?, ? FROM G114");
    const QVariantList params{userId, code, Session.UserId, name};
    try {
        db.Exec(sql, params);
    } catch (const std::exception &) {
        // A second failure reaches the caller.
        db.Exec(sql, params); // the number was taken meanwhile: a fresh one
    }
}

} // namespace AdminHistory
