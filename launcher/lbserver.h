#pragma once
// The launcher's few server helpers on its own connection: setting the
// connection up, the server's clock, the usage row, and the password checks
// (SHA-256 hex or the server's older hash, the 90-day age).
#include <QString>

namespace Net { class TRequest; }

namespace Launcher {

// Host (`curServer`), port, application, database, password and a 10 second
// time-out without ping; connected for each operation and closed after it.
void SetUpConnection(Net::TRequest &db);
// Connects when not connected; throws Net::NetError.
void EnsureConnected(Net::TRequest &db);

// The server's time in a legacy pattern ("YYYYMMDD"); empty on any error.
QString ServerTimeText(Net::TRequest &db, const QString &pattern);
// One row of ERRLOG on the server's clock; connects when needed and ignores
// every failure.
void WriteUsageRow(Net::TRequest &db, const QString &userId, const QString &what);
// The server's older password hash of the text; throws Net::NetError.
QString LegacyPasswordHash(Net::TRequest &db, const QString &text);
// Whether the password matches a stored NEWPASS in either form.
bool PasswordMatches(Net::TRequest &db, const QString &stored, const QString &password);
// Whether 90 days or more have passed since the change date by the server's
// date (an empty or unreadable date counts 0 days).
bool PasswordAgeExceeded(Net::TRequest &db, const QString &changeDate);

} // namespace Launcher
