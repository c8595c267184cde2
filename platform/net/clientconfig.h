#pragma once
// The client's connection settings, from the key=value file named by the
// environment variable TALVORIN_CLIENT_CONF (net_host, net_port, net_password,
// net_fingerprint).
#include <QString>

namespace Net {

struct ClientConfig {
    bool loaded = false;      // false when the variable or the file is missing
    QString host = QStringLiteral("127.0.0.1");
    int port = 13025;
    QString password;
    QString fingerprint;      // SHA-256 of the server's TLS certificate; empty: a plain server on loopback
};

ClientConfig loadClientConfig();
ClientConfig loadClientConfig(const QString &path);

} // namespace Net
