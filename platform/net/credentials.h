#pragma once
// The password rule and the digest of a password as the system has always
// stored it (SHA-256 hex of its CP949 bytes). Shared by the desk programs and
// the middleware, which checks both again on its side.
#include <QString>

namespace Net {

// 10 to 20 characters, letters (A-Z, a-z), digits and the allowed specials,
// at least one letter and one digit.
bool IsValidPassword(const QString &text);

// Lower-case SHA-256 hex of the password's CP949 bytes (a character outside
// the code page counts as "?").
QString PasswordDigest(const QString &password);

// A fresh password that passes the rule: 12 letters and digits (no look-alike
// I, l, O, 0, 1) from the system's random source, at least one of each.
QString NewTemporaryPassword();

} // namespace Net
