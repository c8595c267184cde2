/*
 * Listens on one IPv4 address and gives each accepted connection a detached thread that runs its
 * session. The accepting thread alone checks the connection limit and raises the count; a
 * session's thread lowers it when it ends. Connections over the limit, or for which no thread can
 * be started, are told why and closed. Once listening, the loop does not return.
 */
#include "server/server.h"

#include "server/session.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace Server {

Server::Server(Config cfg)
    : m_cfg(std::move(cfg)), m_log(m_cfg.logFile), m_files(m_cfg.filesRoot)
{
    // On a loopback address no TLS context is made and `m_tls` stays null.
    if (!Net::Wire::Tls::isLoopback(m_cfg.listenAddress)) {
        m_tls = std::make_unique<Net::Wire::Tls::ServerContext>(m_cfg.tlsCert, m_cfg.tlsKey);
        m_log.write("TLS with the certificate " + m_cfg.tlsCert + " (SHA-256 " + m_tls->fingerprint() + ")");
    }
}

int Server::run()
{
    int lfd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int one = 1;
    ::setsockopt(lfd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(m_cfg.listenPort));
    if (::inet_pton(AF_INET, m_cfg.listenAddress.c_str(), &addr.sin_addr) != 1) {
        m_log.write("bad listen_address " + m_cfg.listenAddress);
        return 2;
    }
    if (::bind(lfd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || ::listen(lfd, 128) != 0) {
        m_log.write("cannot listen on " + m_cfg.listenAddress + ":" + std::to_string(m_cfg.listenPort)
                    + ": " + std::strerror(errno));
        return 2;
    }
    m_log.write("listening on " + m_cfg.listenAddress + ":" + std::to_string(m_cfg.listenPort));
    for (;;) {
        sockaddr_in peer{};
        socklen_t len = sizeof peer;
        int fd = ::accept4(lfd, reinterpret_cast<sockaddr *>(&peer), &len, SOCK_CLOEXEC);
        if (fd < 0) {
            // These two concern a single attempt and are retried at once. Other errors, such as
            // running out of descriptors, may last, so the loop logs them and pauses instead of
            // spinning.
            if (errno == EINTR || errno == ECONNABORTED) continue;
            m_log.write(std::string("accept failed: ") + std::strerror(errno));
            ::sleep(1);
            continue;
        }
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        ::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &one, sizeof one);
        char ip[INET_ADDRSTRLEN] = "?";
        ::inet_ntop(AF_INET, &peer.sin_addr, ip, sizeof ip);
        std::string who = std::string(ip) + ":" + std::to_string(ntohs(peer.sin_port));
        // Counts refused connections too, unlike `m_active`.
        ++m_total;
        if (m_active >= m_cfg.maxConnections) {
            m_log.write("refused " + who + ": " + std::to_string(m_cfg.maxConnections) + " connections open");
            refuse(fd, "NetServer: connection refused: the server has reached its limit of "
                           + std::to_string(m_cfg.maxConnections) + " connections");
            continue;
        }
        // Raised before the thread starts: if the session did it itself, further connections could
        // pass the limit check before it was counted.
        ++m_active;
        try {
            // `fd` and `who` are captured by value, as they end with this round of the loop.
            // `this` is a bare pointer, so the server must outlive its detached sessions.
            std::thread([this, fd, who] {
                try {
                    Session s(*this, fd, who);
                    s.run();
                } catch (...) {   // only the session's own set-up can get here (out of memory)
                    ::close(fd);
                }
                --m_active;
            }).detach();
        } catch (const std::exception &e) {
            // No thread to be had (a process limit, no memory): this connection
            // is refused, the server goes on accepting.
            --m_active;
            m_log.write("refused " + who + ": cannot start a session: " + e.what());
            refuse(fd, "NetServer: connection refused: the server cannot start a session now");
        }
    }
}

// Takes over the descriptor and closes it whether or not the message got through. A failed send is
// swallowed, as it must not end the accept loop.
void Server::refuse(int fd, const std::string &message)
{
    timeval tv{1, 0};   // a peer that reads nothing does not hold the accepting thread
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    try {
        Net::Wire::Channel ch(fd);
        sendError(ch, 0, message);
    } catch (const std::exception &) {
    }
    ::close(fd);
}

} // namespace Server
