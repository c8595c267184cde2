// The file service, the connection password, compression and a server that
// dies under a waiting client, over the wire.
#include "netfixture.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <atomic>
#include <thread>
#include <vector>

using Net::NetError;

namespace {

struct Seen {
    int calls = 0;
    qint64 total = -2;
    qint64 last = -1;
    bool monotonic = true;
    Net::Progress fn()
    {
        return [this](qint64 t, qint64 done) {
            ++calls;
            monotonic = monotonic && done >= last;
            total = t;
            last = done;
        };
    }
};

QByteArray roundTrip(Net::TRequest &r, const QString &name, const QByteArray &content, Seen &up, Seen &down)
{
    QBuffer src;
    src.setData(content);
    src.open(QIODevice::ReadOnly);
    r.PutFile("NETTEST", name, src, up.fn());
    QBuffer dest;
    dest.open(QIODevice::WriteOnly);
    r.GetFile("NETTEST", name, dest, down.fn());
    return dest.data();
}

TEST(FileService, EmptyAndLargeFilesWithProgress)
{
    TALVORIN_REQUIRE_SERVICES();
    auto r = NetTest::connect();
    for (qsizetype size : {qsizetype(0), qsizetype(6 * 1024 * 1024 + 123)}) {
        QByteArray content(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i) content[i] = char(QRandomGenerator::global()->generate());
        Seen up, down;
        const QString name = QString("file_%1.bin").arg(size);
        EXPECT_EQ(roundTrip(*r, name, content, up, down), content) << size;
        EXPECT_EQ(down.total, size);
        EXPECT_EQ(down.last, size);
        EXPECT_TRUE(down.monotonic);
        EXPECT_GE(down.calls, size ? 2 : 1);
        EXPECT_EQ(up.last, size);
        EXPECT_TRUE(r->FileExists("NETTEST", name));
    }
    // upload overwrites
    Seen up, down;
    EXPECT_EQ(roundTrip(*r, "file_0.bin", "replaced", up, down), QByteArray("replaced"));
    EXPECT_TRUE(r->ListFiles("NETTEST").contains("file_0.bin"));
    EXPECT_TRUE(r->DeleteFile("NETTEST", "file_0.bin"));
    EXPECT_FALSE(r->DeleteFile("NETTEST", "file_0.bin"));
    EXPECT_FALSE(r->FileExists("NETTEST", "file_0.bin"));
    EXPECT_TRUE(r->DeleteFile("NETTEST", QString("file_%1.bin").arg(6 * 1024 * 1024 + 123)));
    QBuffer dest;
    dest.open(QIODevice::WriteOnly);
    EXPECT_THROW(r->GetFile("NETTEST", "no_such_file", dest), NetError);
    // a source that cannot be read leaves no file behind, and the link in step
    QBuffer unreadable;
    unreadable.open(QIODevice::WriteOnly);
    EXPECT_THROW(r->PutFile("NETTEST", "half.bin", unreadable), NetError);
    EXPECT_FALSE(r->FileExists("NETTEST", "half.bin"));
    EXPECT_TRUE(r->ListFiles("NETTEST").isEmpty());
}

TEST(FileService, NamesOutsideTheFolderAreRefused)
{
    TALVORIN_REQUIRE_SERVICES();
    auto r = NetTest::connect();
    const QStringList bad = {"../x", "..", "a/b", "a\\b", "C:x", "c:\\x", "", "x..y"};
    for (const QString &name : bad) {
        QBuffer dest;
        dest.open(QIODevice::WriteOnly);
        try {
            r->GetFile("ANNOUNCEMENT", name, dest);
            ADD_FAILURE() << "accepted " << name.toStdString();
        } catch (const NetError &e) {
            EXPECT_TRUE(e.message().contains("refused")) << e.what();
        }
        QBuffer src;
        src.open(QIODevice::ReadOnly);
        EXPECT_THROW(r->PutFile("ANNOUNCEMENT", name, src), NetError) << name.toStdString();
        EXPECT_THROW(r->FileExists(name, "x"), NetError) << name.toStdString();
    }
    EXPECT_THROW(r->ListFiles(".."), NetError);
    EXPECT_TRUE(r->Connected());
}

TEST(Connection, WrongPasswordIsRefused)
{
    TALVORIN_REQUIRE_SERVICES();
    Net::TRequest r;
    r.setHost(QString::fromStdString(TestEnv::netHost()));
    r.setPort(TestEnv::netPort());
    r.setPassword(QString::fromStdString(TestEnv::netPassword()) + "x");
    try {
        r.Connect();
        FAIL() << "wrong password accepted";
    } catch (const NetError &e) {
        EXPECT_EQ(e.reason(), NetError::Refused);
        EXPECT_TRUE(e.message().contains("wrong connection password")) << e.what();
    }
    EXPECT_FALSE(r.Connected());
    EXPECT_THROW(r.Open("SELECT 1"), NetError);
}

TEST(Connection, CompressedPacketsCarryTheSameRows)
{
    TALVORIN_REQUIRE_SERVICES();
    auto r = NetTest::connect(TestEnv::netPort(), 0, true);
    Net::DataSet ds = r->Open("SET STATEMENT max_recursive_iterations = 10000 FOR WITH RECURSIVE s(seq) AS (SELECT 1 UNION ALL SELECT seq + 1 FROM s WHERE seq < 5000) "
                                "SELECT seq, REPEAT('가나다', 50) AS T FROM s");
    ASSERT_EQ(ds.rowCount(), 5000);
    EXPECT_EQ(ds.text(4999, 0), "5000");
    EXPECT_EQ(ds.text(17, 1), QString("가나다").repeated(50));
}

TEST(Connection, ManyClientsAtOnce)
{
    TALVORIN_REQUIRE_SERVICES();
    auto setup = NetTest::connect();
    setup->Exec("DROP TABLE IF EXISTS NETTEST_MANY");
    setup->Exec("CREATE TABLE NETTEST_MANY (CLIENT INT NOT NULL, N INT NOT NULL) ENGINE=InnoDB");
    constexpr int kClients = 16, kRows = 25;
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int c = 0; c < kClients; ++c)
        threads.emplace_back([c, &failures] {
            try {
                auto r = NetTest::connect();
                if (!r->StartTransaction()) ++failures;
                for (int n = 0; n < kRows; ++n) r->Exec("INSERT INTO NETTEST_MANY VALUES (?, ?)", {c, n});
                // odd clients give their rows up
                if (!(c % 2 ? r->Rollback() : r->Commit())) ++failures;
                if (r->Open("SELECT COUNT(*) FROM NETTEST_MANY WHERE CLIENT = ?", {c}).text(0, 0).toInt()
                    != (c % 2 ? 0 : kRows))
                    ++failures;
            } catch (const std::exception &) {
                ++failures;
            }
        });
    for (auto &t : threads) t.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(setup->Open("SELECT COUNT(*) FROM NETTEST_MANY").text(0, 0).toInt(), kClients / 2 * kRows);
    setup->Exec("DROP TABLE NETTEST_MANY");
}

TEST(Connection, BrokenPacketsEndOnlyTheirOwnSession)
{
    TALVORIN_REQUIRE_SERVICES();
    NetTest::app();
    const QByteArray junk[] = {
        QByteArray("\xff\xff\xff\x7f", 4) + "x",             // absurd length
        QByteArray("\x02\x00\x00\x00\x01\x01", 6),           // login body cut short
        QByteArray("\x02\x00\x00\x00\x09\x00", 6),           // not a login
        QByteArray("\x10\x00\x00\x80\x01\xff\xff\xff\x0f", 9) + QByteArray(11, 'z'),   // bad compression
        QByteArray(3000, '\x5a'),
    };
    auto bystander = NetTest::connect();
    for (const QByteArray &bytes : junk) {
        QTcpSocket s;
        s.connectToHost(QString::fromStdString(TestEnv::netHost()), quint16(TestEnv::netPort()));
        ASSERT_TRUE(s.waitForConnected(2000));
        s.write(bytes);
        s.waitForBytesWritten(1000);
        s.waitForDisconnected(2000);   // the server gives up on it
        EXPECT_EQ(s.state(), QAbstractSocket::UnconnectedState);
    }
    EXPECT_EQ(bystander->Open("SELECT 'still here'").text(0, 0), "still here");
    EXPECT_TRUE(NetTest::connect()->Ping());
}

TEST(Connection, ServerKilledWhileTheClientWaits)
{
    TALVORIN_REQUIRE_SERVICES();
    NetTest::OwnServer server;
    auto busy = NetTest::connect(server.port());
    auto idle = NetTest::connect(server.port(), 1);   // pings every second
    int busySignals = 0, idleSignals = 0;
    QObject::connect(busy.get(), &Net::TRequest::disconnected, [&] { ++busySignals; });
    QObject::connect(idle.get(), &Net::TRequest::disconnected, [&] { ++idleSignals; });

    std::thread killer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        server.kill();
    });
    try {
        busy->Open("SELECT SLEEP(20)");
        ADD_FAILURE() << "no exception";
    } catch (const NetError &e) {
        EXPECT_EQ(e.reason(), NetError::ConnectionLost);
        EXPECT_TRUE(e.message().startsWith(Net::kDataOpenError)) << e.what();
    }
    killer.join();
    EXPECT_EQ(busySignals, 1);
    EXPECT_FALSE(busy->Connected());
    EXPECT_FALSE(busy->StartTransaction());

    // The idle connection learns of it from its ping thread.
    QElapsedTimer t;
    t.start();
    while (idleSignals == 0 && t.elapsed() < 5000) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    EXPECT_EQ(idleSignals, 1);
    EXPECT_FALSE(idle->Connected());

    // the same connection object connects again once a server is back
    NetTest::OwnServer again;
    busy->setPort(again.port());
    busy->Connect();
    EXPECT_EQ(busy->Open("SELECT 'back'").text(0, 0), "back");
    EXPECT_TRUE(busy->StartTransaction());
    EXPECT_EQ(busySignals, 1);
}

} // namespace
