// talvorin-server: the middleware between the desk programs and the database.
// Usage: talvorin-server --config FILE
#include "server/accounts.h"
#include "server/config.h"
#include "server/passwords.h"
#include "server/server.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <mysql.h>
#include <stdexcept>

int main(int argc, char **argv)
{
    const char *configPath = nullptr;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--config") == 0) configPath = argv[i + 1];
    if (!configPath) {
        std::fprintf(stderr, "usage: %s --config FILE\n", argv[0]);
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    // Buffers of large frames are mapped apart and go back to the system when
    // freed, instead of staying in the heap of the session thread that had them.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    try {
        Server::Config cfg = Server::loadConfig(configPath);
        mysql_library_init(0, nullptr, nullptr);
        if (!Server::Passwords::initialise()) throw std::runtime_error("libsodium cannot start");
        Server::Server server(std::move(cfg));
        Server::Accounts::wrapStoredHashes(server);
        return server.run();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "talvorin-server: %s\n", e.what());
        return 1;
    }
}
