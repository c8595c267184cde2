// Units of work through the middleware on the suite's database: a unit that
// the database refuses with a deadlock is run again whole and commits; inside
// a transaction the caller holds it is not, as the database has rolled that
// transaction back.
#include "core/framework/servertransaction.h"
#include "netfixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

class UnitOfWork : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALVORIN_REQUIRE_SERVICES();
        a = NetTest::connect();
        b = NetTest::connect();
        a->Exec("CREATE TABLE IF NOT EXISTS TXTEST_PAIR (ID INT NOT NULL PRIMARY KEY, V INT NOT NULL) ENGINE=InnoDB");
        a->Exec("REPLACE INTO TXTEST_PAIR VALUES (1, 0), (2, 0)");
    }
    void TearDown() override
    {
        if (a && a->Connected())
            a->Exec("DROP TABLE IF EXISTS TXTEST_PAIR");
    }
    QString values() { return a->Open("SELECT GROUP_CONCAT(V ORDER BY ID) FROM TXTEST_PAIR").text(0, 0); }

    // Updates row `first`, waits until the other unit holds its first row too
    // (on the first run only), then updates the other row: two such units in
    // opposite order deadlock once.
    static bool crossing(Net::TRequest *db, int first, std::atomic<int> &holding, int &runs)
    {
        ++runs;
        db->Exec("UPDATE TXTEST_PAIR SET V = V + 1 WHERE ID = ?", {first});
        if (runs == 1) {
            ++holding;
            for (int i = 0; i < 500 && holding < 2; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        db->Exec("UPDATE TXTEST_PAIR SET V = V + 1 WHERE ID = ?", {3 - first});
        return true;
    }

    std::unique_ptr<Net::TRequest> a, b;
};

TEST_F(UnitOfWork, ADeadlockedUnitRunsAgainAndBothCommit)
{
    std::atomic<int> holding{0};
    int runsA = 0, runsB = 0;
    bool doneA = false, doneB = false;
    std::thread other([&] { doneB = TServerTransaction::Run(b.get(), [&] { return crossing(b.get(), 2, holding, runsB); }); });
    doneA = TServerTransaction::Run(a.get(), [&] { return crossing(a.get(), 1, holding, runsA); });
    other.join();

    EXPECT_TRUE(doneA);
    EXPECT_TRUE(doneB);
    EXPECT_EQ(a->ConflictCount() + b->ConflictCount(), 1u);
    EXPECT_EQ(runsA + runsB, 3);   // the loser ran twice
    EXPECT_EQ(values(), "2,2");
    EXPECT_FALSE(a->InTransaction());
    EXPECT_FALSE(b->InTransaction());
}

// Inside the caller's transaction the deadlock has undone everything the
// caller did: the unit is not run again, and the failure stands.
TEST_F(UnitOfWork, InsideTheCallersTransactionADeadlockIsNotRunAgain)
{
    std::atomic<int> holding{0};
    int runsA = 0, runsB = 0;
    ASSERT_TRUE(a->StartTransaction());
    a->Exec("INSERT INTO TXTEST_PAIR VALUES (3, 0)");
    ASSERT_TRUE(b->StartTransaction());
    bool doneA = true, doneB = true;
    std::thread other([&] {
        doneB = TServerTransaction::Run(b.get(), [&] { return crossing(b.get(), 2, holding, runsB); });
    });
    doneA = TServerTransaction::Run(a.get(), [&] { return crossing(a.get(), 1, holding, runsA); });
    other.join();

    EXPECT_NE(doneA, doneB);   // one lost, once; the winner's unit stands in its transaction
    EXPECT_EQ(runsA + runsB, 2);
    Net::TRequest *winner = doneA ? a.get() : b.get();
    Net::TRequest *loser = doneA ? b.get() : a.get();
    EXPECT_FALSE(loser->InTransaction());
    ASSERT_TRUE(winner->InTransaction());
    ASSERT_TRUE(winner->Commit());
    // The loser's whole transaction is gone (row 3 came from a's own work).
    EXPECT_EQ(values(), doneA ? "1,1,0" : "1,1");
}

} // namespace
