/*
 * Recognises the stored password forms by their shape, wraps bare digests in Argon2id and checks a
 * digest against a wrapped hash. The plain password is seen only by the digest step; wrapping and
 * checking work on its result. Both of these take a slot from one process-wide semaphore, so they
 * may block until another run ends.
 */
#include "server/passwords.h"

#include "platform/net/credentials.h"

#include <cerrno>
#include <semaphore>
#include <sodium.h>

namespace Server::Passwords {

namespace {
constexpr std::string_view kWrapped = "$argon2id$";

// Each Argon2id run takes 64 MB: so many sign-ins at once cannot take the
// server's memory; the others wait their turn.
std::counting_semaphore<8> &argonSlots()
{
    // Four runs at a time; the 8 in the type is only the upper bound the counter must support.
    static std::counting_semaphore<8> available(4);
    return available;
}
struct ArgonSlot {
    ArgonSlot() { argonSlots().acquire(); }
    ~ArgonSlot() { argonSlots().release(); }
    ArgonSlot(const ArgonSlot &) = delete;
    ArgonSlot &operator=(const ArgonSlot &) = delete;
};

bool hexOnly(std::string_view s)
{
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}
} // namespace

bool initialise() { return sodium_init() >= 0; }

Form formOf(std::string_view stored)
{
    if (stored.empty()) return Form::Empty;
    if (stored.substr(0, kWrapped.size()) == kWrapped) return Form::Wrapped;
    // The same prefix, looked for one character later, behind the "*".
    if (stored.size() > kWrapped.size() && stored[0] == '*' && stored.substr(1, kWrapped.size()) == kWrapped)
        return Form::WrappedLegacy;
    if (stored.size() == 64 && hexOnly(stored)) return Form::Digest;
    if (stored.size() == 41 && stored[0] == '*' && hexOnly(stored.substr(1))) return Form::LegacyDigest;
    return Form::Unknown;
}

std::string digest(std::string_view passwordUtf8)
{
    const QString text = QString::fromUtf8(passwordUtf8.data(), qsizetype(passwordUtf8.size()));
    return Net::PasswordDigest(text).toStdString();
}

std::string wrap(std::string_view innerDigest, bool legacy)
{
    char out[crypto_pwhash_STRBYTES];
    const ArgonSlot slot;
    if (crypto_pwhash_str(out, innerDigest.data(), innerDigest.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return (legacy ? "*" : "") + std::string(out);
}

std::string wrapStored(std::string_view stored)
{
    switch (formOf(stored)) {
    case Form::Digest: {
        std::string lower(stored);
        // Argon2id hashes bytes, so "AB" and "ab" would give different results; the digest is
        // brought to one case before wrapping.
        for (char &c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
        return wrap(lower, false);
    }
    // Wrapped as stored, "*" included, so a later check needs the inner digest in exactly that
    // form.
    case Form::LegacyDigest: return wrap(stored, true);
    default: return std::string(stored);
    }
}

Verdict verifyWrapped(std::string_view stored, std::string_view innerDigest)
{
    const Form f = formOf(stored);
    if (f != Form::Wrapped && f != Form::WrappedLegacy) return Verdict::Mismatch;
    // Drops the marker "*", which libsodium does not know, and gives the NUL-terminated copy it
    // needs.
    const std::string hash(f == Form::WrappedLegacy ? stored.substr(1) : stored);
    // libsodium answers -1 for both; a mismatch alone sets EINVAL.
    const ArgonSlot slot;
    // Cleared first, since an EINVAL left by an earlier call would make a check that could not run
    // look like a wrong password.
    errno = 0;
    if (crypto_pwhash_str_verify(hash.c_str(), innerDigest.data(), innerDigest.size()) == 0) return Verdict::Match;
    return errno == EINVAL ? Verdict::Mismatch : Verdict::Failed;
}

} // namespace Server::Passwords
