#include "server/log.h"

#include <ctime>
#include <stdexcept>

namespace Server {

Log::Log(const std::string &path) : m_file(stderr)
{
    if (!path.empty()) {
        m_file = std::fopen(path.c_str(), "a");
        if (!m_file) throw std::runtime_error("cannot open the log file " + path);
    }
}

Log::~Log()
{
    if (m_file != stderr) std::fclose(m_file);
}

void Log::write(const std::string &line)
{
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tm);
    std::lock_guard lock(m_mutex);
    std::fprintf(m_file, "%s %s\n", stamp, line.c_str());
    std::fflush(m_file);
}

} // namespace Server
