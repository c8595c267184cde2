// The database link of a session is lost (the database restarts, or its
// thread is killed) under an open client: outside a transaction the next
// statement runs on a new link; inside one the client is told the
// transaction is lost and nothing of it is committed; while the database
// stays away for a whole ping interval a ping reports the connection lost.
#include "dbproxy.h"
#include "netfixture.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <thread>

using Net::NetError;

namespace {

enum class Drop { Restart, Kill };

// A middleware of its own whose database sits behind a relay.
struct Rig {
    NetTest::DbProxy proxy;
    NetTest::OwnServer server{options(proxy.port())};
    std::unique_ptr<Net::TRequest> killer = NetTest::connect();   // on the suite's middleware

    static NetTest::ServerOptions options(int port)
    {
        NetTest::ServerOptions o;
        o.dbHost = "127.0.0.1";
        o.dbPort = port;
        o.dbSocket = "";
        return o;
    }
    // Drops the client's database link the given way, and waits until it is gone.
    void drop(Net::TRequest &client, Drop how)
    {
        if (how == Drop::Restart) {
            proxy.restart();
            return;
        }
        const qlonglong id = client.Open("SELECT CONNECTION_ID()").text(0, 0).toLongLong();
        const size_t links = proxy.links();
        // as the database's owner: the desk account may end no other account's thread
        TestEnv::ownerExec("KILL CONNECTION " + QString::number(id));
        // Gone from the database, and its close passed on by the relay (as a
        // direct link would see it at once).
        for (int i = 0; i < 200; ++i) {
            if (TestEnv::ownerQuery("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = "
                                    + QString::number(id))
                    == "0"
                && proxy.links() < links)
                return;
            QThread::msleep(10);
        }
        ADD_FAILURE() << "killed link still there";
    }
};

const char *name(Drop d) { return d == Drop::Restart ? "database restart" : "KILL"; }

TEST(Reconnect, OutsideATransactionTheNextStatementRunsOnANewLink)
{
    TALVORIN_REQUIRE_SERVICES();
    Rig rig;
    auto c = NetTest::connect(rig.server.port());
    for (Drop how : {Drop::Restart, Drop::Kill}) {
        SCOPED_TRACE(name(how));
        const QString before = c->Open("SELECT CONNECTION_ID()").text(0, 0);
        rig.drop(*c, how);
        EXPECT_NE(c->Open("SELECT CONNECTION_ID()").text(0, 0), before);
        rig.drop(*c, how);
        EXPECT_NO_THROW(c->Exec("SET @after_drop = 1"));
        rig.drop(*c, how);
        EXPECT_TRUE(c->Ping());
        EXPECT_FALSE(c->InTransaction());
        EXPECT_TRUE(c->Connected());
    }
    EXPECT_TRUE(rig.server.log().contains("dropped; connecting again")) << rig.server.log().toStdString();
}

TEST(Reconnect, ALinkLostWhileAStatementRunsRepeatsAReadButNotAWrite)
{
    TALVORIN_REQUIRE_SERVICES();
    Rig rig;
    auto c = NetTest::connect(rig.server.port());
    auto restartSoon = [&] {
        return std::thread([&] {
            QThread::msleep(300);
            rig.proxy.restart();
        });
    };
    std::thread t = restartSoon();
    EXPECT_EQ(c->Open("SELECT SLEEP(1), 'read again'").text(0, 1), "read again");
    t.join();
    t = restartSoon();
    try {   // a write may have taken effect before its answer was lost: not run twice
        c->Exec("DO SLEEP(1)");
        ADD_FAILURE() << "no error";
    } catch (const NetError &e) {
        EXPECT_EQ(e.reason(), NetError::Server);
        EXPECT_TRUE(e.message().contains("may or may not")) << e.what();
    }
    t.join();
    EXPECT_NO_THROW(c->Exec("DO 1"));
}

TEST(Reconnect, InsideATransactionTheClientIsToldItIsLostAndNothingIsCommitted)
{
    TALVORIN_REQUIRE_SERVICES();
    Rig rig;
    rig.killer->Exec("CREATE TABLE IF NOT EXISTS NETTEST_RECON (TAG VARCHAR(40) NOT NULL) ENGINE=InnoDB");
    auto c = NetTest::connect(rig.server.port());
    enum End { StatementThenCommit, Commit, Rollback };
    int n = 0;
    for (Drop how : {Drop::Restart, Drop::Kill})
        for (End end : {StatementThenCommit, Commit, Rollback}) {
            const QString tag = QString("recon-%1").arg(++n);
            SCOPED_TRACE(std::string(name(how)) + ", " + tag.toStdString());
            ASSERT_TRUE(c->StartTransaction());
            c->Exec("INSERT INTO NETTEST_RECON VALUES (?)", {tag});
            rig.drop(*c, how);
            if (end == StatementThenCommit) {
                for (int i = 0; i < 2; ++i) {   // refused until the client ends the transaction
                    try {
                        c->Exec("INSERT INTO NETTEST_RECON VALUES (?)", {tag});
                        ADD_FAILURE() << "statement ran after the transaction was lost";
                    } catch (const NetError &e) {
                        EXPECT_EQ(e.reason(), NetError::Server);
                        EXPECT_TRUE(e.message().contains("transaction lost")) << e.what();
                    }
                }
                EXPECT_TRUE(c->InTransaction());
            }
            if (end == Rollback) {
                EXPECT_TRUE(c->Rollback()) << c->LastError().toStdString();
            } else {
                EXPECT_FALSE(c->Commit());
                // A KILL whose socket the middleware has not seen close yet is
                // met by the COMMIT itself, which cannot tell whether it arrived.
                const QString error = c->LastError();
                EXPECT_TRUE(error.contains("transaction lost")
                            || (end == Commit && error.contains("may not have been committed")))
                    << error.toStdString();
            }
            EXPECT_FALSE(c->InTransaction());
            EXPECT_EQ(rig.killer->Open("SELECT COUNT(*) FROM NETTEST_RECON WHERE TAG = ?", {tag}).text(0, 0), "0");
            // the session goes on with a transaction of its own
            ASSERT_TRUE(c->StartTransaction());
            c->Exec("INSERT INTO NETTEST_RECON VALUES (?)", {tag});
            EXPECT_TRUE(c->Commit());
            EXPECT_EQ(c->Open("SELECT COUNT(*) FROM NETTEST_RECON WHERE TAG = ?", {tag}).text(0, 0), "1");
        }
    rig.killer->Exec("DROP TABLE NETTEST_RECON");
}

// Numbers come from a link of their own: a draw after that link was lost
// runs on a new one and answers a number after the last; inside a lost
// transaction draws are refused like statements until the client ends it.
TEST(Reconnect, ANumberDrawnAfterALostLinkComesFromANewLink)
{
    TALVORIN_REQUIRE_SERVICES();
    Rig rig;
    auto c = NetTest::connect(rig.server.port());
    const QStringList outs{"sernum", "fixnum", "takcde"};
    auto draw = [&] {
        const Net::ProcResult r = c->CallProc("gm_LastSongJangNumber", {"01", "1"}, outs);
        EXPECT_TRUE(r.ok) << r.error.toStdString();
        return r.value("fixnum").toLongLong() * 1000000000 + r.value("sernum").toLongLong();
    };
    const qlonglong first = draw();
    ASSERT_GT(first, 0);
    rig.proxy.restart();
    EXPECT_GT(draw(), first);

    ASSERT_TRUE(c->StartTransaction());
    rig.drop(*c, Drop::Restart);
    const Net::ProcResult refused = c->CallProc("gm_LastSongJangNumber", {"01", "1"}, outs);
    EXPECT_FALSE(refused.ok && refused.value("sernum").toLongLong() > 0);
    EXPECT_TRUE(refused.error.contains("transaction lost")) << refused.error.toStdString();
    EXPECT_TRUE(c->Rollback());
    EXPECT_GT(draw(), first);
}

TEST(Reconnect, WhileTheDatabaseIsAwayAPingReportsTheConnectionLost)
{
    TALVORIN_REQUIRE_SERVICES();
    Rig rig;
    auto pinged = NetTest::connect(rig.server.port(), 1);   // pings every second
    auto idle = NetTest::connect(rig.server.port());
    int pingedSignals = 0, idleSignals = 0;
    QObject::connect(pinged.get(), &Net::TRequest::disconnected, [&] { ++pingedSignals; });
    QObject::connect(idle.get(), &Net::TRequest::disconnected, [&] { ++idleSignals; });
    rig.proxy.down();

    try {   // a statement gets the database's absence as its error; the link to the middleware stays
        idle->Open("SELECT 1");
        ADD_FAILURE() << "no error";
    } catch (const NetError &e) {
        EXPECT_EQ(e.reason(), NetError::Server);
        EXPECT_TRUE(e.message().contains("cannot be reached")) << e.what();
    }
    EXPECT_TRUE(idle->Connected());
    EXPECT_FALSE(idle->Ping());
    EXPECT_FALSE(idle->Connected());
    EXPECT_EQ(idleSignals, 1);

    QElapsedTimer t;
    t.start();
    while (pingedSignals == 0 && t.elapsed() < 10000) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    EXPECT_EQ(pingedSignals, 1);
    EXPECT_FALSE(pinged->Connected());
    EXPECT_THROW(NetTest::connect(rig.server.port()), NetError);

    rig.proxy.up();
    pinged->Connect();
    EXPECT_EQ(pinged->Open("SELECT 'back'").text(0, 0), "back");
}

TEST(Reconnect, ADatabaseBackWithinThePingIntervalKeepsThePingedConnection)
{
    TALVORIN_REQUIRE_SERVICES();
    Rig rig;
    auto pinged = NetTest::connect(rig.server.port(), 3);
    int drops = 0;
    QObject::connect(pinged.get(), &Net::TRequest::disconnected, [&] { ++drops; });
    rig.proxy.down();
    QElapsedTimer t;
    t.start();
    while (!rig.server.log().contains("cannot be reached") && t.elapsed() < 10000) QThread::msleep(20);
    ASSERT_TRUE(rig.server.log().contains("cannot be reached")) << "no ping met the absent database";
    rig.proxy.up();   // back before the ping is tried again
    t.restart();
    while (t.elapsed() < 5000) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    EXPECT_EQ(drops, 0);
    EXPECT_TRUE(pinged->Connected());
    EXPECT_EQ(pinged->Open("SELECT 'kept'").text(0, 0), "kept");
}

} // namespace
