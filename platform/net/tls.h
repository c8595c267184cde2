#pragma once
// TLS under the middleware's frames (OpenSSL). A server that listens on an
// address other than loopback says so in its greeting and both ends then
// shake hands over the same socket; the client pins the server's
// certificate by the SHA-256 fingerprint in its client.conf instead of
// trusting a certificate authority (the set-up makes a self-signed one).
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

struct ssl_st;
struct ssl_ctx_st;

namespace Net::Wire::Tls {

using Ssl = std::unique_ptr<ssl_st, void (*)(ssl_st *)>;

// Whether an IPv4 address text is in 127.0.0.0/8 (a host name "localhost" too).
bool isLoopback(std::string_view address);

// Lower-case hex without separators; "AB:CD:..." and "abcd..." are the same.
std::string normalFingerprint(std::string_view text);

// The certificate and key of a server; throws std::runtime_error naming the
// file or the fault.
class ServerContext {
public:
    ServerContext(const std::string &certFile, const std::string &keyFile);
    ~ServerContext();
    ServerContext(const ServerContext &) = delete;
    ServerContext &operator=(const ServerContext &) = delete;
    // The SHA-256 fingerprint of the certificate (normalFingerprint form).
    const std::string &fingerprint() const { return m_fingerprint; }
    // The server's side of the handshake on a connected socket, done by the
    // deadline however the peer spaces its bytes; an empty pointer with the
    // reason in error when it fails.
    Ssl accept(int fd, std::chrono::steady_clock::time_point deadline, std::string &error) const;

private:
    ssl_ctx_st *m_ctx = nullptr;
    std::string m_fingerprint;
};

// The client's side of the handshake; the server's certificate must have the
// fingerprint. An empty pointer with the reason in error when it fails.
Ssl connect(int fd, std::string_view fingerprint, std::string &error);

} // namespace Net::Wire::Tls
