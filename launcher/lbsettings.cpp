/*
 * Resolves the server host and the program paths on each call, with a fallback for an empty value.
 */
#include "launcher/lbsettings.h"

#include "platform/net/clientconfig.h"

#include <QCoreApplication>
#include <QDir>

namespace Launcher {

QString ServerHost()
{
    // Trimmed, so a setting of blanks alone also falls back to the connection file.
    const QString host = Settings::read(kCurServer).trimmed();
    return host.isEmpty() ? Net::loadClientConfig().host : host;
}

QString ProgramFolder()
{
    const QString dir = qEnvironmentVariable("TALVORIN_PROGRAM_DIR");
    return QDir(dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir).absolutePath();
}

QString MainClientPath()
{
    return QDir(ProgramFolder()).absoluteFilePath(QStringLiteral("Talvorin"));
}

} // namespace Launcher
