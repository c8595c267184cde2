// Two desks on two nodes of a Galera cluster at once, each through its own
// middleware (the suite's on node 1, one of the test's own on node 2):
// numbers drawn on both are never issued twice, and writes that conflict
// across the nodes are run again instead of failing.
// Needs TALVORIN_CLUSTER_NODE2_PORT (scripts/test.sh --cluster); skipped without.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <mutex>
#include <thread>

#include "core/framework/servertransaction.h"
#include "netfixture.h"

namespace {

int node2Port() { return std::atoi(TestEnv::var("TALVORIN_CLUSTER_NODE2_PORT").c_str()); }

class TwoNodes : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALVORIN_REQUIRE_SERVICES();
        if (node2Port() == 0)
            GTEST_SKIP() << "no second cluster node (run scripts/test.sh --cluster)";
        NetTest::ServerOptions node2;
        node2.dbPort = node2Port();
        node2.dbSocket.clear();   // TCP to the second node, not the suite's socket
        m_node2 = std::make_unique<NetTest::OwnServer>(node2);
    }
    // Clients alternate between the two middlewares.
    std::unique_ptr<Net::TRequest> client(int i)
    {
        return NetTest::connect(i % 2 == 0 ? TestEnv::netPort() : m_node2->port());
    }
    std::unique_ptr<NetTest::OwnServer> m_node2;
};

template <class Body>
void inThreads(int count, Body body)
{
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
        threads.emplace_back(body, i);
    for (auto &t : threads)
        t.join();
}

// 5,000 label numbers and 400 batch numbers drawn by eight desks, four on
// each node, at once.
TEST_F(TwoNodes, NumbersDrawnOnBothNodesAreNeverIssuedTwice)
{
    constexpr int kDesks = 8, kLabels = 625, kBatches = 50;
    std::vector<std::unique_ptr<Net::TRequest>> desks;
    for (int i = 0; i < kDesks; ++i)
        desks.push_back(client(i));
    std::mutex lock;
    std::vector<qint64> labels, batches;
    std::vector<std::string> errors;
    const QString company = QStringLiteral("TCL%1").arg(QCoreApplication::applicationPid() % 100000);
    // A numbering kind of the test's own: the other test programs draw the
    // shared kinds meanwhile and would meet this load.
    desks.front()->Exec("REPLACE INTO NUMSEQ (TAKCDE, FIXNUM, LSTNUM, WIDTH) VALUES ('TC', 1, 0, 9)");
    // Node 2 has the counter before anyone draws there.
    desks[1]->Exec("SET SESSION wsrep_sync_wait = 1");
    ASSERT_EQ(desks[1]->Open("SELECT LSTNUM FROM NUMSEQ WHERE TAKCDE = 'TC'").rowCount(), 1);
    desks[1]->Exec("SET SESSION wsrep_sync_wait = 0");
    inThreads(kDesks, [&](int i) {
        Net::TRequest &db = *desks[size_t(i)];
        try {
            for (int n = 0; n < kLabels; ++n) {
                const Net::ProcResult r = db.CallProc("gm_LastSongJangNumber", {"TC", "1"}, {"sernum", "fixnum", "takcde"});
                const qint64 serial = r.value("sernum").toLongLong();
                std::lock_guard g(lock);
                if (!r.ok || serial == 0)
                    errors.push_back("no label number: " + r.error.toStdString());
                else
                    labels.push_back(r.value("fixnum").toLongLong() * 1000000000 + serial);
            }
            for (int n = 0; n < kBatches; ++n) {
                const Net::ProcResult r = db.CallProc("gm_MaxChh_Find2", {company, "20991231"}, {"sernum"});
                std::lock_guard g(lock);
                if (!r.ok || r.value("sernum").toLongLong() == 0)
                    errors.push_back("no batch number: " + r.error.toStdString());
                else
                    batches.push_back(r.value("sernum").toLongLong());
            }
        } catch (const std::exception &e) {
            std::lock_guard g(lock);
            errors.push_back(e.what());
        }
    });
    for (const auto &e : errors)
        ADD_FAILURE() << e;
    auto duplicates = [](std::vector<qint64> v) {
        std::sort(v.begin(), v.end());
        return v.size() - size_t(std::unique(v.begin(), v.end()) - v.begin());
    };
    std::cout << "label numbers " << labels.size() << ", duplicates " << duplicates(labels) << "; batch numbers "
              << batches.size() << ", duplicates " << duplicates(batches) << std::endl;
    EXPECT_EQ(labels.size(), size_t(kDesks * kLabels));
    EXPECT_EQ(duplicates(labels), 0u);
    EXPECT_EQ(batches.size(), size_t(kDesks * kBatches));
    EXPECT_EQ(duplicates(batches), 0u);
    desks.front()->Exec("DELETE FROM CHHSEQ WHERE CUSCDE = ?", {company});
    desks.front()->Exec("DELETE FROM NUMSEQ WHERE TAKCDE = 'TC'");
}

// Read-then-write units and single statements on the same rows from both
// nodes: the cluster refuses one of two overlapping writers (1213); the unit
// or the statement runs again, so none fails and no increment is lost.
TEST_F(TwoNodes, ConflictingWritesOnBothNodesAreRunAgain)
{
    constexpr int kDesks = 4, kUnits = 60, kStatements = 150;
    std::vector<std::unique_ptr<Net::TRequest>> desks;
    for (int i = 0; i < kDesks; ++i)
        desks.push_back(client(i));
    Net::TRequest &setup = *desks.front();
    setup.Exec("CREATE TABLE IF NOT EXISTS CLUSTEST_COUNTER (ID INT NOT NULL PRIMARY KEY, V INT NOT NULL) ENGINE=InnoDB");
    setup.Exec("REPLACE INTO CLUSTEST_COUNTER VALUES (1, 0), (2, 0)");
    // The other node has the rows before anyone writes them.
    setup.Exec("SET SESSION wsrep_sync_wait = 1");
    desks[1]->Exec("SET SESSION wsrep_sync_wait = 1");
    desks[1]->Open("SELECT V FROM CLUSTEST_COUNTER WHERE ID = 2");

    std::atomic<int> failedUnits{0}, failedStatements{0};
    std::vector<std::string> errors;
    std::mutex lock;
    inThreads(kDesks, [&](int i) {
        Net::TRequest *db = desks[size_t(i)].get();
        try {
            for (int n = 0; n < kUnits; ++n) {
                const bool done = TServerTransaction::Run(db, [db] {
                    const Net::DataSet row = db->Open("SELECT V FROM CLUSTEST_COUNTER WHERE ID = 1 FOR UPDATE");
                    db->Exec("UPDATE CLUSTEST_COUNTER SET V = ? WHERE ID = 1", {row.text(0, 0).toInt() + 1});
                    return true;
                });
                if (!done)
                    ++failedUnits;
            }
            for (int n = 0; n < kStatements; ++n) {
                try {
                    db->Exec("UPDATE CLUSTEST_COUNTER SET V = V + 1 WHERE ID = 2");
                } catch (const Net::NetError &e) {
                    ++failedStatements;
                    std::lock_guard g(lock);
                    errors.push_back(e.what());
                }
            }
        } catch (const std::exception &e) {
            std::lock_guard g(lock);
            errors.push_back(e.what());
        }
    });
    for (const auto &e : errors)
        ADD_FAILURE() << e;
    quint64 conflicts = 0;
    for (const auto &d : desks)
        conflicts += d->ConflictCount();
    std::cout << "conflicts retried by units: " << conflicts << std::endl;
    EXPECT_EQ(failedUnits, 0);
    EXPECT_EQ(failedStatements, 0);
    const Net::DataSet total = setup.Open("SELECT V FROM CLUSTEST_COUNTER ORDER BY ID");
    ASSERT_EQ(total.rowCount(), 2);
    EXPECT_EQ(total.text(0, 0).toInt(), kDesks * kUnits);
    EXPECT_EQ(total.text(1, 0).toInt(), kDesks * kStatements);
    setup.Exec("DROP TABLE CLUSTEST_COUNTER");
}

} // namespace
