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
    db.setPassword(Net::loadClientConfig().password);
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
