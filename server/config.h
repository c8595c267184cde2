#pragma once
// Settings of the middleware, read from its key=value configuration file.
#include <string>

namespace Server {

struct Config {
    std::string listenAddress = "127.0.0.1";
    int listenPort = 13025;
    std::string connectionPassword;   // no default: the file must give one
    std::string dbHost = "127.0.0.1";
    int dbPort = 3306;
    std::string dbSocket;             // empty: TCP to dbHost:dbPort
    std::string dbUser;
    std::string dbPassword;
    std::string filesRoot;
    std::string logFile;              // empty: standard error
    int maxConnections = 500;         // further connections are refused with an error frame
};

// Reads the file; throws std::runtime_error naming the fault.
Config loadConfig(const std::string &path);

} // namespace Server
