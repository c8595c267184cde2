#pragma once
// Helpers of the middleware tests: connections to the suite's middleware, and
// a private middleware instance (own port, own files folder) that a test may kill.
#include "platform/net/request.h"
#include "testenv.h"
#include "testsignin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <filesystem>
#include <memory>

namespace NetTest {

inline QCoreApplication &app()
{
    if (QCoreApplication *running = QCoreApplication::instance())
        return *running;   // a widget test's own application
    static int argc = 1;
    static char name[] = "tst_net";
    static char *argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

// Signed in as the demo super user unless signIn is false.
inline std::unique_ptr<Net::TRequest> connect(int port = TestEnv::netPort(), int pingSeconds = 0,
                                              bool compress = false, bool signIn = true)
{
    auto r = std::make_unique<Net::TRequest>();
    r->setHost(QString::fromStdString(TestEnv::netHost()));
    r->setPort(port);
    r->setPassword(QString::fromStdString(TestEnv::netPassword()));
    r->setClientUserName("nettest");
    r->setTimeOut(30);
    r->setPingInterval(pingSeconds);
    r->setCompression(compress);
    r->Connect();
    if (signIn) TestEnv::signIn(*r);
    return r;
}

inline int freePort()
{
    QTcpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// How an own middleware reaches the database, and settings of its own.
struct ServerOptions {
    std::string dbHost = TestEnv::dbHost();
    int dbPort = TestEnv::dbPort();
    std::string dbSocket = TestEnv::dbSocket();
    std::string extra;   // further key=value lines
    QString logFile;     // empty: server.log in the server's own folder
};

// A middleware of the test's own on the suite's database.
class OwnServer {
public:
    explicit OwnServer(const ServerOptions &o = {})
    {
        app();
        m_port = freePort();
        m_logPath = o.logFile.isEmpty() ? m_dir.filePath("server.log") : o.logFile;
        QFile conf(m_dir.filePath("server.conf"));
        conf.open(QIODevice::WriteOnly);
        const std::string text = "listen_address=127.0.0.1\nlisten_port=" + std::to_string(m_port)
            + "\nconnection_password=" + TestEnv::netPassword() + "\ndb_host=" + o.dbHost
            + "\ndb_port=" + std::to_string(o.dbPort) + "\ndb_socket=" + o.dbSocket
            + "\ndb_user=" + TestEnv::dbUser() + "\ndb_password=" + TestEnv::dbPassword()
            + "\nfiles_root=" + m_dir.filePath("files").toStdString()
            + "\nlog_file=" + m_logPath.toStdString() + "\n" + o.extra;
        conf.write(text.data(), qint64(text.size()));
        conf.close();
        QDir().mkpath(m_dir.filePath("files"));
        m_proc.start(TV_SERVER_BIN, {"--config", conf.fileName()});
        m_proc.waitForStarted();
        m_pid = m_proc.processId();
        for (int i = 0; i < 100; ++i) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, quint16(m_port));
            if (s.waitForConnected(100)) break;
            QThread::msleep(50);
        }
    }
    ~OwnServer()
    {
        kill();
        m_proc.waitForFinished();
        // byte names (a fuzz test's folders) that QTemporaryDir cannot remove
        std::filesystem::remove_all(m_dir.path().toStdString());
    }
    int port() const { return m_port; }
    qint64 pid() const { return m_pid; }
    bool running() { return m_proc.state() == QProcess::Running && !m_proc.waitForFinished(0); }
    QString logPath() const { return m_logPath; }
    QByteArray log() const
    {
        QFile f(logPath());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // Safe from any thread: a plain SIGKILL, reaped by the destructor.
    void kill()
    {
        if (m_pid > 0) ::kill(pid_t(m_pid), SIGKILL);
    }

private:
    QTemporaryDir m_dir;
    QProcess m_proc;
    QString m_logPath;
    int m_port = 0;
    qint64 m_pid = 0;
};

} // namespace NetTest
