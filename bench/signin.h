#pragma once
// The middleware serves statements only to a signed-in session: benchmarks
// sign their link in as the operator super user, whose generated password
// the set-up wrote to demo-users.txt in the state folder (the run.sh scripts
// make that user with TALVORIN_DEMO_DATA=0). Throws std::runtime_error with
// the server's answer when the sign-in is refused.
#include "platform/net/request.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <stdexcept>

inline void signInAsSuperUser(Net::TRequest &db)
{
    const QString user = QStringLiteral("tvsuper");
    QString password;
    QFile f(qEnvironmentVariable("TALVORIN_STATE_DIR") + QStringLiteral("/demo-users.txt"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray &line : f.readAll().split('\n')) {
            const QStringList cells = QString::fromUtf8(line).split(QLatin1Char('\t'));
            if (cells.size() >= 2 && cells[0] == user)
                password = cells[1];
        }
    const Net::NamedResult r = db.Named(QStringLiteral("SignIn"), {user, password, QStringLiteral("127.0.0.1")});
    if (r.value(QStringLiteral("result")) != QLatin1String("ok"))
        throw std::runtime_error(("sign-in of " + user + " refused: " + r.value(QStringLiteral("result")) + " "
                                  + r.value(QStringLiteral("message")))
                                     .toStdString());
}
