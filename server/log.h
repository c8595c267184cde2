#pragma once
// The middleware's log: one time-stamped line per event, shared by all sessions.
#include <cstdio>
#include <mutex>
#include <string>

namespace Server {

class Log {
public:
    explicit Log(const std::string &path);
    ~Log();
    Log(const Log &) = delete;
    Log &operator=(const Log &) = delete;
    void write(const std::string &line);

private:
    std::mutex m_mutex;
    FILE *m_file;
};

} // namespace Server
