// Hostile frames against a middleware of the test's own: a seeded fuzz corpus
// replayed over many connections, the frames that once ended the server, and
// frames over the limits. Afterwards the server must still serve a client.
// TALVORIN_FUZZ_SEED and TALVORIN_FUZZ_FRAMES replay another corpus.
#include "fuzzcorpus.h"
#include "netfixture.h"
#include "rawclient.h"

#include <QElapsedTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

using Net::NetError;
using Net::Wire::Op;
using Net::Wire::Writer;

namespace {

uint64_t envNumber(const char *name, uint64_t fallback)
{
    const std::string v = TestEnv::var(name);
    return v.empty() ? fallback : std::stoull(v);
}

void expectServes(NetTest::OwnServer &server)
{
    ASSERT_TRUE(server.running());
    auto r = NetTest::connect(server.port());
    EXPECT_EQ(r->Open("SELECT 'alive'").text(0, 0), "alive");
}

TEST(HostileFrames, SeededFuzzCorpusLeavesTheServerServing)
{
    TALVORIN_REQUIRE_SERVICES();
    NetTest::OwnServer server;
    auto bystander = NetTest::connect(server.port());
    const uint64_t seed = envNumber("TALVORIN_FUZZ_SEED", 20261231);
    const std::vector<Fuzz::Case> corpus = Fuzz::Corpus(seed).generate(int(envNumber("TALVORIN_FUZZ_FRAMES", 3000)));

    QElapsedTimer clock;
    clock.start();
    std::atomic<size_t> next{0};
    std::mutex m;
    std::vector<std::string> faults;
    auto worker = [&] {
        for (size_t i; (i = next++) < corpus.size();) {
            const Fuzz::Case &c = corpus[i];
            NetTest::RawClient client(server.port(), c.signIn, c.compress ? Net::Wire::kFlagCompress : 0);
            std::string fault;
            if (!client.ok()) fault = "no session";
            else if (client.send(c.bytes), client.endWriting(), !client.readToEnd()) fault = "no answer, no close";
            if (!fault.empty()) {
                std::lock_guard l(m);
                faults.push_back("case " + std::to_string(i) + ": " + fault);
            }
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) threads.emplace_back(worker);
    for (auto &t : threads) t.join();
    std::printf("fuzz seed %llu: %zu connections in %lld ms\n", (unsigned long long)seed, corpus.size(),
                (long long)clock.elapsed());
    EXPECT_TRUE(faults.empty()) << "seed " << seed << ", first " << faults.front() << " of " << faults.size();
    expectServes(server);
    EXPECT_EQ(bystander->Open("SELECT 'still here'").text(0, 0), "still here");
}

struct Hostile {
    const char *what;
    bool signIn;
    std::string bytes;
};

std::string statementWithCount(Op op, uint64_t count)
{
    Writer w;
    if (op == Op::Call) w.str("no_such_proc");
    else w.str("SELECT 1");
    w.varint(count);
    return NetTest::rawFrame(op, w.data());
}

TEST(HostileFrames, FramesThatDoNotAddUpGetAnErrorAndTheirConnectionCloses)
{
    TALVORIN_REQUIRE_SERVICES();
    NetTest::OwnServer server;
    Writer bomb;   // a small compressed login claiming a large body
    bomb.u32(256u << 20);
    bomb.raw(std::string(200, '\x78'));
    const Hostile cases[] = {
        {"parameter count 2^62", true, statementWithCount(Op::Open, uint64_t(1) << 62)},
        {"parameter count 2^64-1", true, statementWithCount(Op::Exec, ~uint64_t(0))},
        {"argument count 2^40", true, statementWithCount(Op::Call, uint64_t(1) << 40)},
        {"output count 2^62", true, [] {
             Writer w;
             w.str("no_such_proc");
             w.varint(0);
             w.varint(uint64_t(1) << 62);
             return NetTest::rawFrame(Op::Call, w.data());
         }()},
        {"unknown operation", true, NetTest::rawFrame(Op(77), "x")},
        {"compressed though not agreed", true, NetTest::rawFrame(Op::Open, std::string(40, 'z'), true)},
        {"256 MB announced before sign-in", false, std::string("\x00\x00\x00\x10\x01", 5)},
        {"compressed login", false, NetTest::rawFrame(Op::Login, bomb.data(), true)},
        {"login over the sign-in limit", false, NetTest::rawFrame(Op::Login, std::string(20 * 1024, 'L'))},
        {"a statement before signing in", false, statementWithCount(Op::Open, 0)},
    };
    for (const Hostile &h : cases) {
        SCOPED_TRACE(h.what);
        NetTest::RawClient c(server.port(), h.signIn);
        ASSERT_TRUE(c.ok());
        c.send(h.bytes);
        std::vector<Net::Wire::Frame> answers;
        EXPECT_TRUE(c.readToEnd(&answers));   // closed by the server, before the sign-in time-out
        ASSERT_FALSE(answers.empty());
        EXPECT_EQ(answers.back().op, Op::Error);
    }
    expectServes(server);
    EXPECT_TRUE(server.log().contains("bad packet") || server.log().contains("ended")) << server.log().toStdString();
}

TEST(HostileFrames, AStatementOverALimitIsRefusedAndTheConnectionStaysUsable)
{
    TALVORIN_REQUIRE_SERVICES();
    auto r = NetTest::connect();
    const qint64 packet = r->Open("SELECT @@max_allowed_packet").text(0, 0).toLongLong();
    ASSERT_TRUE(r->StartTransaction());
    r->Exec("SET @frames_kept = 1");
    struct Over {
        const char *what;
        qsizetype size;
        const char *says;
        QVariantList params;
    } overs[] = {
        {"over the middleware's frame limit", qsizetype(65) << 20, "request refused", {}},
        {"over the database's packet limit", qsizetype(packet + 1024), "max_allowed_packet", {}},
        // a frame of NULLs would take some 50 times its size as bound values
        {"more parameters than a statement may have", 0, "parameters exceeds the limit",
         QVariantList(65536)},
    };
    for (const Over &o : overs) {
        SCOPED_TRACE(o.what);
        if (o.size > (qsizetype(60) << 20) && o.says[0] == 'm') continue;   // a database allowing more
        try {
            if (o.params.isEmpty()) r->Open("SELECT LENGTH(?)", {QByteArray(o.size, 'a')});
            else r->Open("SELECT 1", o.params);
            ADD_FAILURE() << "accepted";
        } catch (const NetError &e) {
            EXPECT_EQ(e.reason(), NetError::Server) << e.what();
            EXPECT_TRUE(e.message().contains(o.says)) << e.what();
        }
        EXPECT_TRUE(r->Connected());
        EXPECT_EQ(r->Open("SELECT @frames_kept").text(0, 0), "1");
        EXPECT_TRUE(r->InTransaction());   // the link and its transaction are the same
    }
    EXPECT_TRUE(r->Rollback());
}

} // namespace
