/*
 * Fetches one page in a single blocking exchange: the address is split into its parts, a socket
 * connected, the request sent in plain or through OpenSSL, and the answer read until the peer
 * closes. Failures come back as text in the reply, not as exceptions. The status line and headers
 * are looked at only after the whole answer is in memory.
 */
#include "server/httpget.h"

#include <netdb.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstring>
#include <memory>

namespace Server {

std::string urlEncode(const std::string &text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // The byte must be unsigned: a negative char would be outside what isalnum() accepts and would
    // index before the hex table. "a b" becomes "a%20b", and the UTF-8 bytes C3 A9 become
    // "%C3%A9".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

namespace {

struct Target {
    bool tls = false;
    std::string host, port, path;
};

// After the scheme, "host:8443/a" gives host "host", port "8443" and path "/a"; without a port the
// scheme's own stays, and without a slash the path is "/".
bool parse(const std::string &url, Target &t)
{
    std::string rest;
    if (url.rfind("http://", 0) == 0) {
        rest = url.substr(7);
        t.port = "80";
    } else if (url.rfind("https://", 0) == 0) {
        rest = url.substr(8);
        t.tls = true;
        t.port = "443";
    } else {
        return false;
    }
    const size_t slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    t.path = slash == std::string::npos ? "/" : rest.substr(slash);
    // Searched in the authority only, so a colon in the path is not taken for a port.
    const size_t colon = authority.rfind(':');
    if (colon != std::string::npos) {
        t.port = authority.substr(colon + 1);
        authority.resize(colon);
    }
    t.host = authority;
    // "host:" ends with an empty port and is refused here.
    return !t.host.empty() && !t.port.empty();
}

// Returns a connected socket that the caller must close, or -1 with `error` set.
int connectTo(const Target &t, int seconds, std::string &error)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (getaddrinfo(t.host.c_str(), t.port.c_str(), &hints, &found) != 0 || !found) {
        error = "the host name could not be resolved";
        return -1;
    }
    int fd = -1;
    for (addrinfo *a = found; a; a = a->ai_next) {
        fd = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (fd < 0) continue;
        // Set before connect(), because on Linux the send timeout bounds the connection attempt
        // too.
        timeval tv{seconds, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        if (connect(fd, a->ai_addr, a->ai_addrlen) == 0) break;
        close(fd);
        // Without this reset, a failed last address would leave the number of a closed descriptor
        // to be returned.
        fd = -1;
    }
    freeaddrinfo(found);
    if (fd < 0) error = "the page's server could not be reached";
    return fd;
}

} // namespace

HttpReply httpGet(const std::string &url, const std::string &query, int seconds)
{
    HttpReply reply;
    Target t;
    if (!parse(url, t)) {
        reply.error = "the page's address is not an http or https address";
        return reply;
    }
    // "/p" with "a=1" gives "/p?a=1", and "/p?x=2" gives "/p?x=2&a=1". The query goes in as it
    // stands, so its values must already be encoded.
    const std::string path = t.path + (t.path.find('?') == std::string::npos ? "?" : "&") + query;
    // With HTTP/1.0 and "Connection: close" the end of the body is the end of the connection, so
    // neither a length nor chunks need parsing.
    const std::string request = "GET " + path + " HTTP/1.0\r\nHost: " + t.host + "\r\nUser-Agent: talvorin-server\r\n"
                                "Connection: close\r\n\r\n";
    const int fd = connectTo(t, seconds, reply.error);
    if (fd < 0) return reply;
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX *)> ctx(nullptr, SSL_CTX_free);
    std::unique_ptr<SSL, void (*)(SSL *)> ssl(nullptr, SSL_free);
    std::string response;
    bool sent = false;
    if (t.tls) {
        ctx.reset(SSL_CTX_new(TLS_client_method()));
        if (ctx) {
            SSL_CTX_set_default_verify_paths(ctx.get());
            SSL_CTX_set_verify(ctx.get(), SSL_VERIFY_PEER, nullptr);
            ssl.reset(SSL_new(ctx.get()));
        }
        // The expected host name and the name sent to the server are used during the handshake, so
        // both must be set before SSL_connect(). A null context or session also ends in the else
        // branch.
        if (ssl && SSL_set1_host(ssl.get(), t.host.c_str()) == 1
            && SSL_set_tlsext_host_name(ssl.get(), t.host.c_str()) == 1 && SSL_set_fd(ssl.get(), fd) == 1
            && SSL_connect(ssl.get()) == 1)
            sent = SSL_write(ssl.get(), request.data(), int(request.size())) == int(request.size());
        else
            reply.error = "the TLS handshake with the page's server failed";
        char buf[4096];
        int n = 0;
        while (sent && (n = SSL_read(ssl.get(), buf, sizeof buf)) > 0)
            response.append(buf, size_t(n));
        // OpenSSL's error queue belongs to the thread; entries left here could confuse a later TLS
        // call on it.
        ERR_clear_error();
    } else {
        // MSG_NOSIGNAL turns a connection closed by the peer into an error return instead of
        // SIGPIPE.
        sent = send(fd, request.data(), request.size(), MSG_NOSIGNAL) == ssize_t(request.size());
        char buf[4096];
        ssize_t n = 0;
        while (sent && (n = recv(fd, buf, sizeof buf, 0)) > 0)
            response.append(buf, size_t(n));
        if (!sent) reply.error = "the request could not be sent";
    }
    close(fd);
    if (!sent) return reply;
    const size_t end = response.find("\r\n\r\n");
    if (response.rfind("HTTP/", 0) != 0 || end == std::string::npos) {
        reply.error = "the page's server gave no HTTP answer";
        return reply;
    }
    const size_t space = response.find(' ');
    // In "HTTP/1.0 200 OK" the number starts after the first space, and atoi() stops at the next
    // one.
    reply.status = std::atoi(response.c_str() + space + 1);
    reply.body = response.substr(end + 4);
    // Redirects are not followed: a 302 counts as a failure, though its body is still filled in.
    reply.ok = reply.status == 200;
    if (!reply.ok) reply.error = "the page answered with status " + std::to_string(reply.status);
    return reply;
}

} // namespace Server
