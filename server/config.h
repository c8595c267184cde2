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
    // The account of the middleware's own operations (sign-in, passwords,
    // hand-off, update list); the only one with rights on the credentials.
    // Empty: the statements' account serves both (a single-account database).
    std::string authDbUser;
    std::string authDbPassword;
    std::string filesRoot;
    std::string logFile;              // empty: standard error
    // The certificate and key (PEM files) of TLS, which the server speaks
    // whenever listenAddress is not a loopback address; required then.
    std::string tlsCert;
    std::string tlsKey;
    int maxConnections = 500;         // further connections are refused with an error frame
    // The home-shopping order page (the operator's web server, "host[:port]",
    // https unless "http://" is written), its interface key and the time a
    // call may take. Without address or key the order push fails.
    std::string mallPushAddress;
    std::string mallPushKey;
    int mallPushTimeout = 10;         // seconds
};

// Reads the file; throws std::runtime_error naming the fault.
Config loadConfig(const std::string &path);

} // namespace Server
