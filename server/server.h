#pragma once
// The middleware server: owns the settings, the log, the listening socket and
// the counters; each accepted client gets a session on a thread of its own,
// up to max_connections at once.
#include "server/config.h"
#include "server/fileservice.h"
#include "server/log.h"

#include "platform/net/tls.h"

#include <atomic>
#include <memory>
#include <string>

namespace Server {

class Server {
public:
    explicit Server(Config cfg);
    // Throws std::runtime_error when TLS is needed and its files do not load.
    // Listens and serves until the process ends; returns non-zero when the
    // address cannot be taken.
    int run();

    const Config &config() const { return m_cfg; }
    Log &log() { return m_log; }
    const FileService &files() const { return m_files; }
    std::atomic<long> &activeSessions() { return m_active; }
    // The TLS context when the server listens off loopback, else null.
    const Net::Wire::Tls::ServerContext *tls() const { return m_tls.get(); }

private:
    // Answers a connection that gets no session with an error frame and closes it.
    void refuse(int fd, const std::string &message);

    Config m_cfg;
    Log m_log;
    FileService m_files;
    std::unique_ptr<Net::Wire::Tls::ServerContext> m_tls;
    std::atomic<long> m_active{0};
    std::atomic<long> m_total{0};
};

} // namespace Server
