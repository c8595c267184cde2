#pragma once
// The change history of the operator's staff ids (G114): one row for every
// id added, saved or deleted on the operator-id screen.
#include <QString>

namespace Net { class TRequest; }

namespace AdminHistory {

inline const QString kGranted = QStringLiteral("1");   // added, or saved while in use
inline const QString kEnded = QStringLiteral("2");     // deleted
inline const QString kSuspended = QStringLiteral("3"); // saved while suspended

// Appends a row: the next SLINEE of the table (taken in the insert itself;
// when a concurrent writer took it first the key refuses it and the insert
// runs once more with a fresh number), the server's date, Session.UserId as
// the one who changed it. Throws NetError.
void Append(Net::TRequest &db, const QString &userId, const QString &code, const QString &name);

} // namespace AdminHistory
