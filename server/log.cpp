#include "server/log.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace Server {

Log::Log(const std::string &path) : m_file(stderr)
{
    if (!path.empty()) {
        // Owner-only, like the other state files: the log names users and peers.
        // A log left by an older build, created with the umask's mode, is
        // made owner-only as well.
        const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        const int modeError = fd >= 0 && ::fchmod(fd, 0600) != 0 ? errno : 0;
        m_file = fd >= 0 ? ::fdopen(fd, "a") : nullptr;
        if (!m_file) {
            if (fd >= 0) ::close(fd);
            throw std::runtime_error("cannot open the log file " + path);
        }
        if (modeError)
            write("the log file " + path + " could not be made owner-only: " + std::strerror(modeError));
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
