#pragma once
// The middleware serves statements only to a signed-in session: the screen
// benchmarks sign in as the demo super user, whose generated password the
// set-up wrote to demo-users.txt in the state folder.
#include "platform/net/request.h"

#include <QFile>
#include <QString>
#include <QStringList>

inline QString BenchDemoPassword(const QString &user)
{
    QFile f(qEnvironmentVariable("TALVORIN_STATE_DIR") + QStringLiteral("/demo-users.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QStringList cells = QString::fromUtf8(line).split(QLatin1Char('\t'));
        if (cells.size() >= 2 && cells[0] == user)
            return cells[1];
    }
    return {};
}

// Throws when the connection fails; false when the sign-in is refused.
inline bool BenchSignIn(Net::TRequest &db)
{
    const Net::NamedResult r = db.Named(
        QStringLiteral("SignIn"),
        {QStringLiteral("tvsuper"), BenchDemoPassword(QStringLiteral("tvsuper")), QStringLiteral("127.0.0.1")});
    return r.value(QStringLiteral("result")) == QLatin1String("ok");
}
