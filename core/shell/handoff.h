#pragma once
// The launch hand-off between the launcher and the main client. The launcher's
// successful sign-in arms a fresh random token of 40 upper-case hexadecimal
// digits: the server keeps only its SHA-256 hex, bound to the user id, for a
// short time, and the settings value `hashcode` holds the token itself. The
// main client consumes the token on the server before it writes anything and
// then overwrites `hashcode`, so a second start without the launcher fails.
#include <QString>

namespace Net { class TRequest; }

namespace Handoff {

constexpr int kValidSeconds = 60; // armed right before the launcher starts the main client
inline constexpr const char *kDisarmed = "0000000000000000000000000000000000000000";

// A fresh token (40 upper-case hex digits from the system's random source).
QString NewToken();
bool IsWellFormed(const QString &token);
QString TokenHash(const QString &token);

// Stores the token's hash for the user and writes the token into `hashcode`;
// answers the token. Throws Net::NetError when the server refuses.
QString Arm(Net::TRequest &db, const QString &userId);
// Deletes the user's unexpired row of the token; true when there was one.
// Throws Net::NetError when the server cannot be asked.
bool Consume(Net::TRequest &db, const QString &userId, const QString &token);

} // namespace Handoff
