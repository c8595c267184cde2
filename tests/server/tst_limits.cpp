// Floods against a middleware of the test's own: connections beyond
// max_connections are refused with an error and the server goes on; so does
// a connection for which no thread can be had; a sign-in cannot be trickled
// past its time. The log is the owner's only.
#include "netfixture.h"
#include "rawclient.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <poll.h>
#include <fstream>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

using Net::NetError;
using Net::Wire::Op;

namespace {

// Waits until a plain client is served again (sessions that ended are counted off).
bool servedWithin(NetTest::OwnServer &server, int ms)
{
    for (int waited = 0; waited < ms; waited += 50) {
        try {
            return NetTest::connect(server.port())->Open("SELECT 'served'").text(0, 0) == "served";
        } catch (const NetError &) {
            QThread::msleep(50);
        }
    }
    return false;
}

TEST(Limits, ConnectionsBeyondTheLimitAreRefusedWithAnError)
{
    TALVORIN_REQUIRE_SERVICES();
    NetTest::ServerOptions o;
    o.extra = "max_connections=4\n";
    NetTest::OwnServer server(o);
    std::vector<std::unique_ptr<NetTest::RawClient>> idle;
    for (int i = 0; i < 3; ++i) {   // greeted, never signed in
        idle.push_back(std::make_unique<NetTest::RawClient>(server.port()));
        ASSERT_TRUE(idle.back()->ok());
    }
    // The fixture's start-up probe counts until the server has noticed it
    // closed, so the fourth place may take a moment to come free.
    std::unique_ptr<Net::TRequest> signedIn;
    for (int waited = 0; !signedIn && waited < 5000; waited += 50) {
        try {
            signedIn = NetTest::connect(server.port());
        } catch (const NetError &) {
            QThread::msleep(50);
        }
    }
    ASSERT_TRUE(signedIn) << "the fourth connection was never accepted";
    for (int i = 0; i < 20; ++i) {
        NetTest::RawClient extra(server.port());
        EXPECT_FALSE(extra.ok());
        EXPECT_EQ(extra.first(), Op::Error);
    }
    Net::TRequest refused;
    refused.setHost("127.0.0.1");
    refused.setPort(server.port());
    refused.setPassword(QString::fromStdString(TestEnv::netPassword()));
    try {
        refused.Connect();
        FAIL() << "connection beyond the limit accepted";
    } catch (const NetError &e) {
        EXPECT_EQ(e.reason(), NetError::Refused);
        EXPECT_TRUE(e.message().contains("limit of 4 connections")) << e.what();
    }
    EXPECT_EQ(signedIn->Open("SELECT 'inside'").text(0, 0), "inside");
    idle.clear();
    EXPECT_TRUE(servedWithin(server, 5000));
    EXPECT_TRUE(server.running());
}

// Read from /proc: the address space the server has reserved now.
rlim_t addressSpace(qint64 pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    rlim_t kb = 0;
    while (in >> key) {
        if (key == "VmSize:") {
            in >> kb;
            break;
        }
        in.ignore(1 << 20, '\n');
    }
    return kb * 1024;
}

TEST(Limits, NoThreadForAConnectionRefusesThatOneAndTheServerGoesOn)
{
    TALVORIN_REQUIRE_SERVICES();
    NetTest::OwnServer server;
    ASSERT_TRUE(servedWithin(server, 5000));
    // Room for a few more threads' stacks only: thread creation fails soon.
    // Only the soft limit: raising a hard limit again needs a capability
    // that a test may not have.
    const rlim_t now = addressSpace(server.pid());
    ASSERT_GT(now, rlim_t(0));
    rlimit old{};
    ASSERT_EQ(::prlimit(pid_t(server.pid()), RLIMIT_AS, nullptr, &old), 0);
    rlimit lim{now + (64u << 20), old.rlim_max};
    ASSERT_EQ(::prlimit(pid_t(server.pid()), RLIMIT_AS, &lim, nullptr), 0);
    std::vector<std::unique_ptr<NetTest::RawClient>> idle;
    int refused = 0;
    for (int i = 0; i < 60; ++i) {
        auto c = std::make_unique<NetTest::RawClient>(server.port());
        if (c->ok()) idle.push_back(std::move(c));
        else ++refused;
    }
    EXPECT_GT(refused, 0) << "every connection got a thread; the limit did not bite";
    EXPECT_TRUE(server.running());
    idle.clear();
    ASSERT_EQ(::prlimit(pid_t(server.pid()), RLIMIT_AS, &old, nullptr), 0);
    EXPECT_TRUE(servedWithin(server, 5000));
    EXPECT_TRUE(server.log().contains("cannot start a session")) << server.log().toStdString();
}

TEST(Limits, ASignInTrickledByteByByteEndsAtTheSignInTime)
{
    TALVORIN_REQUIRE_SERVICES();
    NetTest::OwnServer server;
    NetTest::RawClient c(server.port());
    ASSERT_TRUE(c.ok());
    // A whole login, one byte a second: each byte comes well within the time
    // a silent peer is given, the login as a whole does not.
    const std::string login = NetTest::rawFrame(Op::Login, NetTest::loginBody(c.challenge()));
    QElapsedTimer clock;
    clock.start();
    bool closed = false;
    for (size_t i = 0; i < login.size() && !closed && clock.elapsed() < 45000; ++i) {
        c.send(login.substr(i, 1));
        pollfd p{c.channel().fd(), POLLIN, 0};
        if (::poll(&p, 1, 1000) > 0) {
            char b;
            closed = ::recv(p.fd, &b, 1, MSG_DONTWAIT) <= 0;
        }
    }
    EXPECT_TRUE(closed) << "still open after " << clock.elapsed() << " ms";
    EXPECT_GE(clock.elapsed(), 25000);
    EXPECT_LE(clock.elapsed(), 40000);
    EXPECT_TRUE(servedWithin(server, 5000));
}

TEST(Limits, TheLogIsTheOwnersOnly)
{
    TALVORIN_REQUIRE_SERVICES();
    QTemporaryDir dir;
    const QString old = dir.filePath("old.log");   // left by an earlier run, readable by all
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("2026-01-01 00:00:00 an earlier line\n");
    }
    ASSERT_EQ(::chmod(old.toStdString().c_str(), 0644), 0);
    for (const QString &path : {QString(), old}) {
        SCOPED_TRACE(path.isEmpty() ? "a new log" : "an existing log");
        NetTest::ServerOptions o;
        o.logFile = path;
        NetTest::OwnServer server(o);
        ASSERT_TRUE(servedWithin(server, 5000));
        struct stat st{};
        ASSERT_EQ(::stat(server.logPath().toStdString().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        EXPECT_TRUE(server.log().contains("listening on")) << server.log().toStdString();
    }
}

} // namespace
