/*
 * Runs both sides of a TLS handshake on a socket that is already connected and hands back the
 * session as an owning pointer, empty on failure. The server side loads its certificate and key
 * once into a context that each accept() draws on, while connect() builds a context per call.
 * Trust rests on one comparison: the client hashes the certificate it was shown and matches it
 * with the expected fingerprint, both in lower-case hex.
 */
#include "platform/net/tls.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <stdexcept>

namespace Net::Wire::Tls {

namespace {

void freeSsl(ssl_st *s)
{
    if (s) SSL_free(s);
}

// Takes the oldest entry of OpenSSL's per-thread error queue and drops the rest, so a later
// failure is not reported with a stale reason.
std::string lastError()
{
    const unsigned long e = ERR_get_error();
    ERR_clear_error();
    if (!e) return "connection closed during the handshake";
    char buf[256];
    ERR_error_string_n(e, buf, sizeof buf);
    return buf;
}

// Gives two hex digits per digest byte, high half first, so 0xAB becomes "ab" and SHA-256 yields
// 64 characters. A null certificate or a failed digest gives an empty string.
std::string fingerprintOf(X509 *cert)
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (!cert || X509_digest(cert, EVP_sha256(), md, &len) != 1) return {};
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned i = 0; i < len; ++i) {
        out += digits[md[i] >> 4];
        out += digits[md[i] & 15];
    }
    return out;
}

} // namespace

bool isLoopback(std::string_view address)
{
    if (address == "localhost") return true;
    in_addr a{};
    if (::inet_pton(AF_INET, std::string(address).c_str(), &a) != 1) return false;
    return (ntohl(a.s_addr) >> 24) == 127;
}

std::string normalFingerprint(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c == ':' || c == ' ') continue;
        out += char((c >= 'A' && c <= 'F') ? c - 'A' + 'a' : c);
    }
    return out;
}

ServerContext::ServerContext(const std::string &certFile, const std::string &keyFile)
{
    m_ctx = SSL_CTX_new(TLS_server_method());
    if (!m_ctx) throw std::runtime_error("TLS: " + lastError());
    SSL_CTX_set_min_proto_version(m_ctx, TLS1_2_VERSION);
    SSL_CTX_set_num_tickets(m_ctx, 0);   // every connection shakes hands in full
    if (SSL_CTX_use_certificate_chain_file(m_ctx, certFile.c_str()) != 1) {
        // The destructor does not run when a constructor throws, so each failure path frees the
        // context itself, after fetching the error text.
        const std::string e = lastError();
        SSL_CTX_free(m_ctx);
        throw std::runtime_error("TLS certificate " + certFile + ": " + e);
    }
    if (SSL_CTX_use_PrivateKey_file(m_ctx, keyFile.c_str(), SSL_FILETYPE_PEM) != 1
        || SSL_CTX_check_private_key(m_ctx) != 1) {
        const std::string e = lastError();
        SSL_CTX_free(m_ctx);
        throw std::runtime_error("TLS key " + keyFile + ": " + e);
    }
    m_fingerprint = fingerprintOf(SSL_CTX_get0_certificate(m_ctx));
}

ServerContext::~ServerContext()
{
    SSL_CTX_free(m_ctx);
}

Ssl ServerContext::accept(int fd, std::chrono::steady_clock::time_point deadline, std::string &error) const
{
    Ssl ssl(SSL_new(m_ctx), freeSsl);
    if (!ssl || SSL_set_fd(ssl.get(), fd) != 1) {
        error = lastError();
        return Ssl(nullptr, freeSsl);
    }
    // Without blocking, so that the deadline bounds the whole handshake.
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    bool done = false;
    for (;;) {
        const int rc = SSL_accept(ssl.get());
        if (rc == 1) {
            done = true;
            break;
        }
        // WANT_READ and WANT_WRITE only mean that the handshake waits for the socket. The time
        // left is worked out anew each round, so a peer sending byte by byte gains no extra time.
        const int err = SSL_get_error(ssl.get(), rc);
        if (err != SSL_ERROR_WANT_READ && err != SSL_ERROR_WANT_WRITE) {
            error = lastError();
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fd, short(err == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT), 0};
        if (left.count() <= 0 || ::poll(&p, 1, int(left.count()) + 1) <= 0) {
            error = "no handshake in time";
            break;
        }
    }
    ::fcntl(fd, F_SETFL, flags);
    if (!done) return Ssl(nullptr, freeSsl);
    return ssl;
}

Ssl connect(int fd, std::string_view fingerprint, std::string &error)
{
    // The session holds its own reference to the context, so this one may go when the function
    // returns.
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX *)> ctx(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    if (!ctx) {
        error = lastError();
        return Ssl(nullptr, freeSsl);
    }
    SSL_CTX_set_min_proto_version(ctx.get(), TLS1_2_VERSION);
    // The certificate is pinned by its fingerprint below, not by a chain.
    SSL_CTX_set_verify(ctx.get(), SSL_VERIFY_NONE, nullptr);
    Ssl ssl(SSL_new(ctx.get()), freeSsl);
    if (!ssl || SSL_set_fd(ssl.get(), fd) != 1 || SSL_connect(ssl.get()) != 1) {
        error = lastError();
        return Ssl(nullptr, freeSsl);
    }
    X509 *cert = SSL_get1_peer_certificate(ssl.get());
    const std::string seen = fingerprintOf(cert);
    X509_free(cert);
    // The handshake completes with whatever certificate the peer shows, so this test must pass
    // before the session is handed out. An empty hash is refused first, or it would equal an empty
    // expected fingerprint.
    if (seen.empty() || seen != normalFingerprint(fingerprint)) {
        error = "the server's certificate (SHA-256 " + seen + ") is not the one client.conf names";
        return Ssl(nullptr, freeSsl);
    }
    return ssl;
}

} // namespace Net::Wire::Tls
