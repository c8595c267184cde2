#pragma once
// A desk of a non-GUI database test: the Qt application object, a prefix of
// this test run for its fixture rows, and signed-in middleware connections
// (a further desk presents the first one's session key, as the client's
// further connections do).
#include "platform/net/request.h"
#include "testenv.h"
#include "testsignin.h"

#include <QCoreApplication>
#include <memory>
#include <string>

namespace TestDesk {

inline QCoreApplication &app(const char *name)
{
    static std::string program = name;
    static int argc = 1;
    static char *argv[] = {program.data(), nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

// The prefix and this process's number: runs side by side never share rows.
inline QString tag(const char *prefix)
{
    return QString::fromLatin1(prefix) + QString::number(QCoreApplication::applicationPid() % 100000);
}

inline std::unique_ptr<Net::TRequest> connect(const QString &sessionKey = {})
{
    auto db = std::make_unique<Net::TRequest>();
    db->setHost(QString::fromStdString(TestEnv::netHost()));
    db->setPort(TestEnv::netPort());
    db->setPassword(QString::fromStdString(TestEnv::netPassword()));
    db->setPingInterval(0);
    if (!sessionKey.isEmpty())
        db->setSessionKey(sessionKey);
    db->Connect();
    if (sessionKey.isEmpty())
        TestEnv::signIn(*db);
    return db;
}

} // namespace TestDesk
