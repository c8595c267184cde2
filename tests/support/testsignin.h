#pragma once
// Signing a test's middleware connection in: the middleware serves statements
// only to a signed-in session. Tests sign in as the demo data's operator
// super user, whose generated password the set-up wrote to demo-users.txt in
// the state folder; fixture users of a test get their passwords through the
// server's SetPassword on such a connection.
#include "platform/net/request.h"
#include "testenv.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace TestEnv {

inline QString superUserId() { return QStringLiteral("tvsuper"); }

// The password of a demo user (empty when the file has none).
inline QString demoPassword(const QString &userId)
{
    QFile f(QString::fromStdString(stateDir()) + QStringLiteral("/demo-users.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QStringList cells = QString::fromUtf8(line).split(QLatin1Char('\t'));
        if (cells.size() >= 2 && cells[0] == userId)
            return cells[1];
    }
    return {};
}

// Signs the (connected) link in; throws std::runtime_error with the server's
// answer when the sign-in is refused. Reconnects of the link stay signed in.
inline void signIn(Net::TRequest &db, const QString &userId, const QString &password)
{
    const Net::NamedResult r = db.Named(QStringLiteral("SignIn"), {userId, password, QStringLiteral("127.0.0.1")});
    if (r.value(QStringLiteral("result")) != QLatin1String("ok"))
        throw std::runtime_error(("test sign-in of " + userId + " refused: " + r.value(QStringLiteral("result")) + " "
                                  + r.value(QStringLiteral("message")))
                                     .toStdString());
}

inline void signIn(Net::TRequest &db) { signIn(db, superUserId(), demoPassword(superUserId())); }

// Gives a fixture user the password (as the super user on the link).
inline void setPassword(Net::TRequest &db, const QString &userId, const QString &password)
{
    db.Named(QStringLiteral("SetPassword"), {userId, password});
}

// A quoted SQL text literal of a test's own value (for ownerExec).
inline QString sqlText(const QString &v)
{
    QString q = v;
    q.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

// Runs statements as the database's owner account, beside the middleware
// (for fixture rows the desk account may not write, such as an expired
// hand-off token); answers what the client printed (rows tab-separated,
// no column names). Throws std::runtime_error when it fails.
inline QString ownerQuery(const QString &sql)
{
    QStringList args{QStringLiteral("--no-defaults"), QStringLiteral("--default-character-set=utf8mb4"),
                     QStringLiteral("-N"), QStringLiteral("-B"), QStringLiteral("-u"),
                     QString::fromStdString(dbUser()), QStringLiteral("-p") + QString::fromStdString(dbPassword())};
    if (!dbSocket().empty())
        args << QStringLiteral("--socket=") + QString::fromStdString(dbSocket());
    else
        args << QStringLiteral("-h") << QString::fromStdString(dbHost()) << QStringLiteral("-P")
             << QString::number(dbPort());
    args << QStringLiteral("TALVRDB");
    QProcess p;
    p.start(QStringLiteral("mariadb"), args);
    // Its own delimiter: a trigger's body holds semicolons.
    p.write(("DELIMITER $$\n" + sql + "$$\n").toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        throw std::runtime_error("owner statement failed: " + p.readAllStandardError().toStdString());
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

inline void ownerExec(const QString &sql) { ownerQuery(sql); }

} // namespace TestEnv
