#pragma once
// A plain HTTP/1.0 GET of one page, over TLS when the address says https
// (the peer's certificate checked against the system's authorities and the
// host name). The middleware's calls of outside pages use it.
#include <string>

namespace Server {

// "%XX" for every byte but letters, digits and "-._~".
std::string urlEncode(const std::string &text);

struct HttpReply {
    bool ok = false;
    int status = 0;
    std::string body;
    std::string error;   // why it failed; never holds the address or the query
};

// `url` is "http://host[:port]/path" or "https://..."; `query` is appended
// after "?" (or "&" when the address has one). Gives up after `seconds`.
HttpReply httpGet(const std::string &url, const std::string &query, int seconds);

} // namespace Server
