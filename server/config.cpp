/*
 * Turns the key=value text file into a Config, starting from the struct's defaults and overwriting
 * what the file names. Each line is trimmed, split and stored, with ports and counts checked on
 * the way. Rules that span several settings are tested after the last line, so the order of lines
 * does not matter to them. Any fault throws, so a caller never receives a half-read configuration.
 */
#include "server/config.h"

#include "platform/net/tls.h"

#include <fstream>
#include <stdexcept>

namespace Server {

namespace {
// Removing "\r" as well lets files with Windows line ends work. A blank string gives an empty one.
std::string trim(const std::string &s)
{
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// std::stoi stops at the first foreign character, so the consumed length is compared: "3306x" uses
// 4 of 5 characters and is refused. Empty or overflowing text makes it throw, which ends in the
// same error below.
int toPort(const std::string &key, const std::string &v)
{
    try {
        size_t used = 0;
        int p = std::stoi(v, &used);
        if (used == v.size() && p > 0 && p < 65536) return p;
    } catch (const std::exception &) {
    }
    throw std::runtime_error("bad port for " + key + ": " + v);
}

// Accepts whole numbers from 1 up to the largest int; "10s", "0" and "-5" are refused.
int toCount(const std::string &key, const std::string &v)
{
    try {
        size_t used = 0;
        int n = std::stoi(v, &used);
        if (used == v.size() && n > 0) return n;
    } catch (const std::exception &) {
    }
    throw std::runtime_error("bad number for " + key + ": " + v);
}
} // namespace

Config loadConfig(const std::string &path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read the configuration file " + path);
    Config c;
    std::string line;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == '#') continue;
        // Only the first '=' splits, so "db_password = a=b" gives "a=b". A '#' after a value
        // belongs to the value, and a repeated key overwrites the earlier one.
        size_t eq = line.find('=');
        if (eq == std::string::npos) throw std::runtime_error("line without '=' in " + path);
        std::string key = trim(line.substr(0, eq));
        std::string value = trim(line.substr(eq + 1));
        if (key == "listen_address") c.listenAddress = value;
        else if (key == "listen_port") c.listenPort = toPort(key, value);
        else if (key == "connection_password") c.connectionPassword = value;
        else if (key == "db_host") c.dbHost = value;
        else if (key == "db_port") c.dbPort = toPort(key, value);
        else if (key == "db_socket") c.dbSocket = value;
        else if (key == "db_user") c.dbUser = value;
        else if (key == "db_password") c.dbPassword = value;
        else if (key == "auth_db_user") c.authDbUser = value;
        else if (key == "auth_db_password") c.authDbPassword = value;
        else if (key == "files_root") c.filesRoot = value;
        else if (key == "log_file") c.logFile = value;
        else if (key == "tls_cert") c.tlsCert = value;
        else if (key == "tls_key") c.tlsKey = value;
        else if (key == "max_connections") c.maxConnections = toCount(key, value);
        else if (key == "mall_push_address") c.mallPushAddress = value;
        else if (key == "mall_push_key") c.mallPushKey = value;
        else if (key == "mall_push_timeout") c.mallPushTimeout = toCount(key, value);
        else throw std::runtime_error("unknown setting " + key + " in " + path);
    }
    if (c.connectionPassword.empty())
        throw std::runtime_error("connection_password is not set in " + path);
    // User and password are replaced together, so an auth_db_password given without auth_db_user
    // is ignored.
    if (c.authDbUser.empty()) {
        c.authDbUser = c.dbUser;
        c.authDbPassword = c.dbPassword;
    }
    if (c.filesRoot.empty()) throw std::runtime_error("files_root is not set in " + path);
    // Beyond loopback the connection password and the data would cross the network unencrypted, so
    // starting without both TLS files is refused.
    if (!Net::Wire::Tls::isLoopback(c.listenAddress) && (c.tlsCert.empty() || c.tlsKey.empty()))
        throw std::runtime_error("listen_address " + c.listenAddress
                                 + " is not a loopback address: tls_cert and tls_key must be set in " + path);
    return c;
}

} // namespace Server
