/*
 * Fills a request with the host, port, password and fingerprint it needs, and opens the link on
 * demand; SetUpConnection has to run before EnsureConnected, which leaves an open link as it is.
 */
#include "launcher/lbserver.h"

#include "core/shell/shellio.h"
#include "launcher/lbsettings.h"
#include "platform/net/clientconfig.h"
#include "platform/net/request.h"

namespace Launcher {

void SetUpConnection(Net::TRequest &db)
{
    db.setHost(ServerHost());
    db.setPort(Shell::middlewarePort());
    db.setApplicationName(QStringLiteral("MerakoSoft"));
    db.setDatabaseName(QStringLiteral("TALVRDB"));
    const Net::ClientConfig cfg = Net::loadClientConfig();
    db.setPassword(cfg.password);
    db.setFingerprint(cfg.fingerprint);
    db.setClientUserName(QStringLiteral("TalvorinUpdate"));
    db.setTimeOut(10);
    db.setPingInterval(0);
}

void EnsureConnected(Net::TRequest &db)
{
    if (!db.Connected())
        db.Connect();
}

} // namespace Launcher
