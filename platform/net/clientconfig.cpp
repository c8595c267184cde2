/*
 * Reads the connection settings line by line over the defaults of ClientConfig, so a key absent
 * from the file keeps its default.
 */
#include "platform/net/clientconfig.h"

#include <QFile>
#include <QTextStream>

namespace Net {

ClientConfig loadClientConfig()
{
    const QString path = qEnvironmentVariable("TALVORIN_CLIENT_CONF");
    return path.isEmpty() ? ClientConfig{} : loadClientConfig(path);
}

ClientConfig loadClientConfig(const QString &path)
{
    ClientConfig c;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return c;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        const qsizetype eq = line.indexOf('=');
        // The line is already trimmed, so an indented # also marks a comment.
        if (line.startsWith('#') || eq < 0) continue;
        const QString key = line.left(eq).trimmed();
        // Only the first = separates: "net_password=a=b" gives "a=b". When a key is repeated, the
        // last line wins.
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("net_host")) c.host = value;
        else if (key == QLatin1String("net_port")) c.port = value.toInt();
        else if (key == QLatin1String("net_password")) c.password = value;
        else if (key == QLatin1String("net_fingerprint")) c.fingerprint = value;
    }
    c.loaded = true;
    return c;
}

} // namespace Net
