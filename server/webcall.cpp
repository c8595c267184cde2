#include "server/webcall.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Server::Web {

namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t kMaxAnswer = 1 << 20;

int msLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

// Waits for the socket to be readable or writable; false on the deadline.
bool waitFor(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        const int ms = msLeft(deadline);
        if (ms == 0) return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, ms);
        if (n > 0) return true;
        if (n == 0) return false;
        if (errno != EINTR) return false;
    }
}

struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0) ::close(fd);
    }
};

// A non-blocking TCP connection to the first address that answers in time.
bool connectTcp(const Address &a, Clock::time_point deadline, Fd &out, std::string &error)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *list = nullptr;
    if (::getaddrinfo(a.host.c_str(), std::to_string(a.port).c_str(), &hints, &list) != 0 || !list) {
        error = "the web server's name could not be resolved";
        return false;
    }
    std::unique_ptr<addrinfo, void (*)(addrinfo *)> guard(list, ::freeaddrinfo);
    error = "the web server refused the connection";
    for (addrinfo *ai = list; ai; ai = ai->ai_next) {
        Fd s;
        s.fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, ai->ai_protocol);
        if (s.fd < 0) continue;
        if (::connect(s.fd, ai->ai_addr, ai->ai_addrlen) != 0) {
            if (errno != EINPROGRESS) continue;
            if (!waitFor(s.fd, POLLOUT, deadline)) {
                error = "time-out";
                return false;
            }
            int err = 0;
            socklen_t len = sizeof err;
            if (::getsockopt(s.fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) continue;
        }
        out.fd = s.fd;
        s.fd = -1;
        return true;
    }
    return false;
}

// Plain or TLS bytes over the non-blocking socket, each step by the deadline.
class Link {
public:
    Link(int fd, Clock::time_point deadline) : m_fd(fd), m_deadline(deadline) {}
    ~Link()
    {
        if (m_ssl) SSL_free(m_ssl);
        if (m_ctx) SSL_CTX_free(m_ctx);
    }

    bool startTls(const std::string &host, std::string &error)
    {
        m_ctx = SSL_CTX_new(TLS_client_method());
        if (!m_ctx) return fail(error, "TLS could not be set up");
        SSL_CTX_set_min_proto_version(m_ctx, TLS1_2_VERSION);
        SSL_CTX_set_verify(m_ctx, SSL_VERIFY_PEER, nullptr);
        if (SSL_CTX_set_default_verify_paths(m_ctx) != 1) return fail(error, "TLS could not be set up");
        m_ssl = SSL_new(m_ctx);
        if (!m_ssl || SSL_set_fd(m_ssl, m_fd) != 1) return fail(error, "TLS could not be set up");
        SSL_set_tlsext_host_name(m_ssl, host.c_str());
        SSL_set1_host(m_ssl, host.c_str());
        for (;;) {
            const int r = SSL_connect(m_ssl);
            if (r == 1) return true;
            if (!waitSsl(r)) return fail(error, m_timedOut ? "time-out" : "the web server's certificate was refused");
        }
    }

    bool writeAll(const std::string &data, std::string &error)
    {
        size_t done = 0;
        while (done < data.size()) {
            if (m_ssl) {
                const int r = SSL_write(m_ssl, data.data() + done, int(data.size() - done));
                if (r > 0) {
                    done += size_t(r);
                    continue;
                }
                if (!waitSsl(r)) return fail(error, m_timedOut ? "time-out" : "the request could not be sent");
            } else {
                const ssize_t r = ::send(m_fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
                if (r > 0) {
                    done += size_t(r);
                    continue;
                }
                if (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                    return fail(error, "the request could not be sent");
                if (!waitFor(m_fd, POLLOUT, m_deadline)) return fail(error, "time-out");
            }
        }
        return true;
    }

    // Some bytes into `buf`; 0 at the end of the stream, -1 on a failure.
    long readSome(char *buf, size_t size, std::string &error)
    {
        for (;;) {
            if (m_ssl) {
                const int r = SSL_read(m_ssl, buf, int(size));
                if (r > 0) return r;
                if (SSL_get_error(m_ssl, r) == SSL_ERROR_ZERO_RETURN) return 0;
                if (!waitSsl(r)) {
                    if (!m_timedOut && SSL_get_error(m_ssl, r) == SSL_ERROR_SYSCALL) return 0;   // closed without notify
                    fail(error, m_timedOut ? "time-out" : "the answer could not be read");
                    return -1;
                }
            } else {
                const ssize_t r = ::recv(m_fd, buf, size, 0);
                if (r >= 0) return long(r);
                if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                    fail(error, "the answer could not be read");
                    return -1;
                }
                if (!waitFor(m_fd, POLLIN, m_deadline)) {
                    fail(error, "time-out");
                    return -1;
                }
            }
        }
    }

private:
    bool waitSsl(int r)
    {
        const int e = SSL_get_error(m_ssl, r);
        short events = 0;
        if (e == SSL_ERROR_WANT_READ) events = POLLIN;
        else if (e == SSL_ERROR_WANT_WRITE) events = POLLOUT;
        else return false;
        if (waitFor(m_fd, events, m_deadline)) return true;
        m_timedOut = true;
        return false;
    }
    static bool fail(std::string &error, const char *why)
    {
        ERR_clear_error();
        error = why;
        return false;
    }

    int m_fd;
    Clock::time_point m_deadline;
    SSL_CTX *m_ctx = nullptr;
    SSL *m_ssl = nullptr;
    bool m_timedOut = false;
};

std::string lower(std::string s)
{
    for (char &c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// The header's value of `name` (lower case) in the header block; empty when none.
std::string header(const std::string &head, const std::string &name)
{
    size_t pos = head.find("\r\n");
    while (pos != std::string::npos && pos + 2 < head.size()) {
        const size_t end = head.find("\r\n", pos + 2);
        const std::string line = head.substr(pos + 2, (end == std::string::npos ? head.size() : end) - pos - 2);
        const size_t colon = line.find(':');
        if (colon != std::string::npos && lower(line.substr(0, colon)) == name) {
            size_t b = colon + 1;
            while (b < line.size() && (line[b] == ' ' || line[b] == '\t')) ++b;
            return line.substr(b);
        }
        pos = end;
    }
    return {};
}

// Undoes the chunked transfer coding; false when the chunks do not add up.
bool unchunk(const std::string &in, std::string &out)
{
    size_t pos = 0;
    for (;;) {
        const size_t eol = in.find("\r\n", pos);
        if (eol == std::string::npos) return false;
        size_t size = 0;
        try {
            size = std::stoul(in.substr(pos, eol - pos), nullptr, 16);
        } catch (const std::exception &) {
            return false;
        }
        pos = eol + 2;
        if (size == 0) return true;
        if (pos + size > in.size()) return false;
        out.append(in, pos, size);
        pos += size + 2;
    }
}

} // namespace

bool parseAddress(std::string_view text, Address &out)
{
    Address a;
    if (text.rfind("https://", 0) == 0) {
        text.remove_prefix(8);
    } else if (text.rfind("http://", 0) == 0) {
        text.remove_prefix(7);
        a.tls = false;
        a.port = 80;
    }
    if (!text.empty() && text.back() == '/') text.remove_suffix(1);
    if (text.empty() || text.find_first_of("/?#@ ") != std::string_view::npos) return false;
    const size_t colon = text.rfind(':');
    if (colon != std::string_view::npos) {
        const std::string port(text.substr(colon + 1));
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
        a.port = std::stoi(port);
        if (a.port < 1 || a.port > 65535) return false;
        text = text.substr(0, colon);
    }
    if (text.empty()) return false;
    a.host = std::string(text);
    out = a;
    return true;
}

std::string percentEncode(std::string_view text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
            || c == '.' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

Result get(const Address &address, const std::string &target, std::chrono::milliseconds timeout)
{
    Result res;
    const Clock::time_point deadline = Clock::now() + timeout;
    Fd fd;
    if (!connectTcp(address, deadline, fd, res.error)) return res;
    Link link(fd.fd, deadline);
    if (address.tls && !link.startTls(address.host, res.error)) return res;
    const bool defaultPort = address.port == (address.tls ? 443 : 80);
    const std::string request = "GET " + target + " HTTP/1.1\r\nHost: " + address.host
        + (defaultPort ? std::string() : ":" + std::to_string(address.port))
        + "\r\nUser-Agent: talvorin-server\r\nAccept: */*\r\nConnection: close\r\n\r\n";
    if (!link.writeAll(request, res.error)) return res;

    std::string answer;
    char buf[16384];
    size_t headEnd = std::string::npos;
    long long length = -1;
    for (;;) {
        const long n = link.readSome(buf, sizeof buf, res.error);
        if (n < 0) return res;
        if (n == 0) break;
        answer.append(buf, size_t(n));
        if (answer.size() > kMaxAnswer) {
            res.error = "the answer is larger than 1 MB";
            return res;
        }
        if (headEnd == std::string::npos && (headEnd = answer.find("\r\n\r\n")) != std::string::npos) {
            const std::string len = header(answer.substr(0, headEnd), "content-length");
            if (!len.empty() && len.find_first_not_of("0123456789") == std::string::npos) length = std::stoll(len);
        }
        if (headEnd != std::string::npos && length >= 0 && answer.size() >= headEnd + 4 + size_t(length)) break;
    }
    if (headEnd == std::string::npos) headEnd = answer.find("\r\n\r\n");
    if (headEnd == std::string::npos || answer.rfind("HTTP/1.", 0) != 0 || answer.size() < 12) {
        res.error = "the web server's answer is no HTTP answer";
        return res;
    }
    res.status = std::atoi(answer.c_str() + 9);
    const std::string head = answer.substr(0, headEnd);
    std::string body = answer.substr(headEnd + 4);
    if (length >= 0 && body.size() > size_t(length)) body.resize(size_t(length));
    if (lower(header(head, "transfer-encoding")).find("chunked") != std::string::npos) {
        std::string plain;
        if (!unchunk(body, plain)) {
            res.error = "the web server's answer is incomplete";
            return res;
        }
        body = plain;
    } else if (length >= 0 && body.size() < size_t(length)) {
        res.error = "the web server's answer is incomplete";
        return res;
    }
    res.body = body;
    if (res.status < 200 || res.status > 299) {
        res.error = "the web server answered HTTP " + std::to_string(res.status);
        return res;
    }
    res.ok = true;
    return res;
}

} // namespace Server::Web
