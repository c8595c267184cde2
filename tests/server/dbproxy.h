/*
 * Relays bytes between clients on a loopback port and the test database, with a single thread
 * doing all the socket traffic. The constructor opens the port and starts loop(), which dials the
 * database for an accepted client, passes data both ways and closes both sockets of a pair when
 * either side ends. The public methods don't touch the sockets: they set atomic values that the
 * loop reads on its next turn. restart() also waits until the loop has carried out the drop, so
 * the old links are closed when it returns.
 */
#pragma once
// A stand-in for a database restart without touching the suite's database: a
// TCP relay between a middleware of the test's own and the database. restart()
// drops every link as a stopping database does; down() also turns new links
// away until up().
#include "testenv.h"

#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace NetTest {

// The list of links has no lock. It belongs to the loop thread while that runs, and the destructor
// uses it only after the thread has ended.
class DbProxy {
public:
    DbProxy()
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        // The port stays 0, so the system picks a free one, and getsockname() below reads back
        // which. Several relays can thus run side by side.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        ::inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
        ::bind(m_listen, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::listen(m_listen, 64);
        socklen_t len = sizeof a;
        ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&a), &len);
        m_port = ntohs(a.sin_port);
        // Started last, because loop() uses the listening socket from its first turn.
        m_thread = std::thread([this] { loop(); });
    }
    ~DbProxy()
    {
        // The thread must have ended before the links and the listening socket are closed, or it
        // could still poll or read them.
        m_stop = true;
        m_thread.join();
        dropAll();
        ::close(m_listen);
    }
    int port() const { return m_port; }
    void restart() { m_dropRequests++; waitForLoop(); }
    void down()
    {
        // Set before the drop. The other way round, a client that reconnects at once could get a
        // new link between the two steps.
        m_down = true;
        restart();
    }
    void up() { m_down = false; }
    // Links relayed now; one the database closed is gone from the count
    // within a turn of the relay's loop.
    size_t links() const { return m_linkCount; }

private:
    // Returns a connected socket or -1. If a socket path is configured, only that is tried; host
    // and port are not a second attempt.
    int dialDatabase()
    {
        const std::string sock = TestEnv::dbSocket();
        if (!sock.empty()) {
            int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un u{};
            u.sun_family = AF_UNIX;
            std::snprintf(u.sun_path, sizeof u.sun_path, "%s", sock.c_str());
            if (::connect(fd, reinterpret_cast<sockaddr *>(&u), sizeof u) == 0) return fd;
            ::close(fd);
            return -1;
        }
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(TestEnv::dbPort()));
        ::inet_pton(AF_INET, TestEnv::dbHost().c_str(), &a.sin_addr);
        if (::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0) return fd;
        ::close(fd);
        return -1;
    }
    void dropAll()
    {
        for (auto &[a, b] : m_links) {
            ::close(a);
            ::close(b);
        }
        m_links.clear();
    }
    void waitForLoop()
    {
        // The target is fixed on entry, so requests made later by others don't lengthen this wait.
        const long want = m_dropRequests;
        while (m_dropsDone < want) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Copies what one side has to the other; false when that side closed.
    static bool pump(int from, int to)
    {
        char buf[65536];
        // MSG_DONTWAIT keeps a wakeup without data from blocking the relay.
        ssize_t n = ::recv(from, buf, sizeof buf, MSG_DONTWAIT);
        if (n == 0) return false;
        // Having nothing to read or being interrupted leaves the link alive; any other error
        // counts as closed.
        if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        for (ssize_t done = 0; done < n;) {
            // send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to
            // a closed peer into an error instead of a signal that ends the process.
            ssize_t w = ::send(to, buf + done, size_t(n - done), MSG_NOSIGNAL);
            if (w <= 0) return false;
            done += w;
        }
        return true;
    }
    void loop()
    {
        while (!m_stop) {
            if (m_dropsDone < m_dropRequests) {
                dropAll();
                // Takes over the latest count, so one drop can serve several requests. Only this
                // thread adds links, so a request that arrives after dropAll() has none left to
                // close.
                m_dropsDone = m_dropRequests.load();
            }
            std::vector<pollfd> fds{{m_listen, POLLIN, 0}};
            for (auto &[a, b] : m_links) {
                fds.push_back({a, POLLIN, 0});
                fds.push_back({b, POLLIN, 0});
            }
            // The limit of 20 ms lets the loop notice a stop or drop request even when no socket
            // has traffic.
            if (::poll(fds.data(), fds.size(), 20) <= 0) continue;
            if (fds[0].revents & POLLIN) {
                int c = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
                if (c >= 0) {
                    // While down, the client is still accepted and then closed at once, so it sees
                    // a lost connection and not a refused one.
                    int d = m_down ? -1 : dialDatabase();
                    if (d < 0) ::close(c);
                    else m_links.emplace_back(c, d);
                }
            }
            std::vector<std::pair<int, int>> kept;
            for (size_t i = 0; i < m_links.size(); ++i) {
                auto [a, b] = m_links[i];
                bool alive = true;
                if (fds[1 + 2 * i].revents) alive = pump(a, b);
                if (alive && fds[2 + 2 * i].revents) alive = pump(b, a);
                if (alive) {
                    kept.emplace_back(a, b);
                } else {
                    ::close(a);
                    ::close(b);
                }
            }
            m_links.swap(kept);
            m_linkCount = m_links.size();
        }
    }

    int m_listen = -1;
    int m_port = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_down{false};
    // A request is open while this count is ahead of m_dropsDone. Counts are used because a plain
    // flag couldn't tell a waiting caller whether its own request was served.
    std::atomic<long> m_dropRequests{0};
    std::atomic<long> m_dropsDone{0};
    std::atomic<size_t> m_linkCount{0};
    std::vector<std::pair<int, int>> m_links;   // (middleware side, database side), loop thread only
};

} // namespace NetTest
