#pragma once
// The launch hand-off between the launcher and the main client. The launcher's
// signed-in connection asks the server for a fresh random token of 40
// upper-case hexadecimal digits: the server keeps only its SHA-256 hex, bound
// to the signed-in user, for a short time, and the settings value `hashcode`
// holds the token itself. The main client redeems the token on the server,
// which binds its connection to that user, and then overwrites `hashcode`, so
// a second start without the launcher fails.
#include <QString>

namespace Net { class TRequest; }

namespace Handoff {

constexpr int kValidSeconds = 60; // armed right before the launcher starts the main client
inline constexpr const char *kDisarmed = "0000000000000000000000000000000000000000";

// A fresh token (40 upper-case hex digits from the system's random source).
QString NewToken();
bool IsWellFormed(const QString &token);
QString TokenHash(const QString &token);

// Arms a token for the connection's signed-in user and writes it into
// `hashcode`; answers the token. Throws Net::NetError when the server refuses.
QString Arm(Net::TRequest &db);
// Redeems the user's unexpired token: true when it was his, and the
// connection then runs as that user. Throws Net::NetError when the server
// cannot be asked.
bool Consume(Net::TRequest &db, const QString &userId, const QString &token);

} // namespace Handoff
