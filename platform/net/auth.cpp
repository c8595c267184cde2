/*
 * Supplies the random bytes, the keyed hash and the comparison for a challenge-and-answer password
 * check.
 */
#include "platform/net/auth.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace Net::Wire {

std::string randomBytes(size_t n)
{
    std::string out(n, '\0');
    // A failed generator throws, so callers never receive the zero-filled string.
    if (RAND_bytes(reinterpret_cast<unsigned char *>(out.data()), int(n)) != 1)
        throw std::runtime_error("no random bytes available");
    return out;
}

std::string passwordProof(std::string_view password, std::string_view challenge)
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    // The password is the key and the challenge the message; len comes back as 32, and the proof
    // is raw bytes, not hex.
    HMAC(EVP_sha256(), password.data(), int(password.size()),
         reinterpret_cast<const unsigned char *>(challenge.data()), challenge.size(), md, &len);
    return std::string(reinterpret_cast<char *>(md), len);
}

bool equalConstantTime(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;   // proofs have a fixed length
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace Net::Wire
