#pragma once
// Stored password hashes. Every stored form wraps the digest the desks used
// to store in Argon2id (libsodium's crypto_pwhash_str), so a row converted
// from the older forms keeps its user's password:
//   "$argon2id$..."   Argon2id over the SHA-256 hex of the password's CP949 bytes
//   "*$argon2id$..."  Argon2id over the database's older 41-character hash
// Rows still holding a bare digest (64 hex digits, or "*" and 40 hex digits)
// are wrapped by wrapStored().
#include <string>
#include <string_view>

namespace Server::Passwords {

enum class Form { Empty, Wrapped, WrappedLegacy, Digest, LegacyDigest, Unknown };
Form formOf(std::string_view stored);

// The SHA-256 hex digest of the password (UTF-8 in, CP949 bytes hashed).
std::string digest(std::string_view passwordUtf8);

// Argon2id of the inner digest; "*" in front when it is the older form.
// Empty on failure (out of memory).
std::string wrap(std::string_view innerDigest, bool legacy);
// The wrapped form of a bare stored digest (Digest or LegacyDigest); the
// stored text unchanged for any other form.
std::string wrapStored(std::string_view stored);
// Whether the inner digest matches a wrapped hash (either form). Failed: the
// check could not run (no memory for Argon2id, a malformed hash), which is
// no answer about the password.
enum class Verdict { Match, Mismatch, Failed };
Verdict verifyWrapped(std::string_view stored, std::string_view innerDigest);

// Must run once before any of the above.
bool initialise();

} // namespace Server::Passwords
