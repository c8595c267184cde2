#pragma once
// Outside HTTP calls of the middleware: one GET on a web server, done on the
// session's thread within a time limit, over TLS (certificate checked
// against the system's authorities and the host name) unless the address
// says "http://". The desks never call outside pages themselves: a named
// operation of the server does it, so keys stay in the server's
// configuration.
#include <chrono>
#include <string>
#include <string_view>

namespace Server::Web {

struct Address {
    bool tls = true;
    std::string host;
    int port = 443;
};

// "https://host[:port]", "http://host[:port]" or "host[:port]" (https); a
// trailing "/" is allowed. False for anything else (a path, an empty host,
// a bad port).
bool parseAddress(std::string_view text, Address &out);

// Every byte outside A-Z a-z 0-9 - _ . ~ as %XX (upper-case hex).
std::string percentEncode(std::string_view text);

struct Result {
    bool ok = false;
    int status = 0;         // the HTTP status when an answer came
    std::string body;       // the answer's body (chunked transfer undone)
    std::string error;      // a short reason naming neither address nor query
};

// Sends "GET target" (path and query, already encoded) and reads the answer;
// ok only for a 2xx status. The whole exchange must end within `timeout`;
// answers larger than 1 MB are refused.
Result get(const Address &address, const std::string &target, std::chrono::milliseconds timeout);

} // namespace Server::Web
