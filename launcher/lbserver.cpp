#include "launcher/lbserver.h"

#include "core/data/kdm.h"
#include "core/shell/shellio.h"
#include "core/util/dateformat.h"
#include "core/util/general.h"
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

QString ServerTimeText(Net::TRequest &db, const QString &pattern)
{
    try {
        EnsureConnected(db);
        const Net::DataSet now = db.Open(QStringLiteral("select now()"));
        if (now.rowCount() == 0)
            return {};
        const QDateTime at = QDateTime::fromString(now.text(0, 0), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return at.isValid() ? FormatDateTime(pattern, at) : QString();
    } catch (const std::exception &) {
        return {};
    }
}

void WriteUsageRow(Net::TRequest &db, const QString &userId, const QString &what)
{
    try {
        EnsureConnected(db);
        db.Exec(QStringLiteral("INSERT INTO ERRLOG (LOGTIM, SVRIPP, CURLOG, DNSIPP) "
                               "VALUES (DATE_FORMAT(NOW(), '%Y%m%d%H%i%s'), ?, ?, ?)"),
                {userId, what, GetLocalIP()});
    } catch (const std::exception &) {
        // the usage log never stops a sign-in
    }
}

QString LegacyPasswordHash(Net::TRequest &db, const QString &text)
{
    const Net::DataSet r = db.Open(QStringLiteral("SELECT PASSWORD(?) AS PMSS"), {text});
    return r.rowCount() > 0 ? r.text(0, 0) : QString();
}

bool PasswordMatches(Net::TRequest &db, const QString &stored, const QString &password)
{
    if (stored.isEmpty())
        return false;
    return stored == TfKDM::Sha256Hex(password) || stored == LegacyPasswordHash(db, password);
}

bool PasswordAgeExceeded(Net::TRequest &db, const QString &changeDate)
{
    if (changeDate.trimmed().isEmpty())
        return false;
    const Net::DataSet r = db.Open(
        QStringLiteral("SELECT DATEDIFF(DATE_FORMAT(NOW(), '%Y%m%d'), ?) AS M"), {changeDate.trimmed()});
    if (r.rowCount() == 0 || r.isNull(0, 0))
        return false;
    return r.text(0, 0).toLongLong() >= 90;
}

} // namespace Launcher
