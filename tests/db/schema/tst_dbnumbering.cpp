// The server procedures: number blocks of many clients at once never overlap,
// batch numbers skip the fixed batches, the order duplicate finder and the
// file lookup answer what their callers expect.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <random>
#include <thread>

#include "dbclient.h"

using DbTest::Connection;

namespace {

// A reserved run of serials under one prefix, from first to first + count - 1.
struct Block {
    long long prefix, first, count;
};

// GoogleTest builds a new fixture for each test, so each starts with a fresh connection and
// session variables of its own. A test that stops early inside a transaction loses its changes
// when the connection closes.
class DbProcedures : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALVORIN_REQUIRE_SERVICES();
        ASSERT_TRUE(m_db.ok()) << m_db.error();
    }
    Connection m_db;
};

// 50 clients each reserve 20 blocks of 1..25 label numbers, half of them
// inside a transaction of their own; every number is issued once.
TEST_F(DbProcedures, ConcurrentLabelBlocksNeverOverlap)
{
    constexpr int kClients = 50, kRounds = 20;
    std::vector<Block> blocks;
    std::vector<std::string> errors;
    std::mutex lock;
    std::vector<std::thread> threads;
    for (int c = 0; c < kClients; ++c) {
        threads.emplace_back([&, c] {
            // Transactions and @ variables belong to a session, so threads sharing a connection
            // would read each other's results.
            Connection db;
            if (!db.ok()) {
                std::lock_guard g(lock);
                errors.push_back(db.error());
                return;
            }
            // Seeding with the client number gives the same block sizes on every run.
            std::mt19937 rnd(c);
            for (int r = 0; r < kRounds; ++r) {
                const int count = 1 + static_cast<int>(rnd() % 25);
                // Client 0 uses a transaction in even rounds and client 1 in odd ones, so both
                // kinds of draw compete in the same round.
                const bool inTransaction = (r + c) % 2 == 0;
                try {
                    if (inTransaction)
                        db.exec("START TRANSACTION");
                    db.query("CALL gm_LastSongJangNumber(?, ?, @sernum, @fixnum, @takcde)",
                             {std::string("01"), std::to_string(count)});
                    // The procedure's output sits in session variables and has to be read on the
                    // connection that made the call.
                    const auto row = db.query("SELECT @sernum, @fixnum, @takcde");
                    // The commit comes before the mutex, so no thread waits for the mutex while
                    // its transaction still locks the counter.
                    if (inTransaction)
                        db.exec("COMMIT");
                    std::lock_guard g(lock);
                    if (*row[0][2] != "01" || *row[0][0] == "0")
                        errors.push_back("no number: " + *row[0][0]);
                    else
                        blocks.push_back({std::stoll(*row[0][1]), std::stoll(*row[0][0]), count});
                } catch (const std::exception &e) {
                    std::lock_guard g(lock);
                    errors.push_back(e.what());
                }
            }
        });
    }
    for (auto &t : threads)
        t.join();
    for (const auto &e : errors)
        ADD_FAILURE() << e;
    // A lost request would leave fewer blocks and make the overlap check weaker, so the full 1000
    // are required.
    ASSERT_EQ(blocks.size(), static_cast<size_t>(kClients * kRounds));
    std::sort(blocks.begin(), blocks.end(), [](const Block &a, const Block &b) {
        return std::tie(a.prefix, a.first) < std::tie(b.prefix, b.first);
    });
    // In sorted order only neighbours need comparing: 8 numbers from 40 end at 47, so the next
    // block with that prefix must start at 48 or later.
    for (size_t i = 1; i < blocks.size(); ++i) {
        const Block &p = blocks[i - 1], &b = blocks[i];
        if (p.prefix == b.prefix)
            EXPECT_GE(b.first, p.first + p.count) << "blocks overlap at " << b.prefix << "/" << b.first;
    }
}

// A direct client inside a transaction of its own draws inside it (the
// middleware draws on a link of its own instead, tst_dbmiddleware): its
// numbers are locked until it ends and come back when it rolls back, and
// nobody gets one of them meanwhile.
TEST_F(DbProcedures, ADrawInsideTheCallersTransactionIsPartOfIt)
{
    Connection other;
    ASSERT_TRUE(other.ok());
    // A kind of our own: other test programs draw the shared ones meanwhile.
    m_db.exec("REPLACE INTO NUMSEQ (TAKCDE, FIXNUM, LSTNUM, WIDTH) VALUES ('T8', 1, 100, 9)");
    // The counter row was written before this point and is therefore committed: the other
    // connection can see it, and the rollback below leaves it in place.
    m_db.exec("START TRANSACTION");
    m_db.query("CALL gm_LastSongJangNumber('T8', '5', @s, @f, @t)");
    // The last number used was 100, so five numbers start at 101 and reach 105.
    EXPECT_EQ(m_db.scalar("SELECT CONCAT(@f, '/', @s)"), "1/101");
    // The procedure must not commit on its own, or the caller could no longer roll the draw back.
    EXPECT_EQ(m_db.scalar("SELECT @@in_transaction"), "1");
    // Keeps the wait for the locked counter row to one second. The procedure has to turn that
    // timeout into serial 0, as an SQL error would make query throw.
    other.exec("SET SESSION innodb_lock_wait_timeout = 1");
    other.query("CALL gm_LastSongJangNumber('T8', '1', @s, @f, @t)");
    EXPECT_EQ(other.scalar("SELECT @s"), "0");
    m_db.exec("ROLLBACK");
    // The rollback put the counter back to 100, so the other client now gets the same 101.
    other.query("CALL gm_LastSongJangNumber('T8', '1', @s, @f, @t)");
    EXPECT_EQ(other.scalar("SELECT CONCAT(@f, '/', @s)"), "1/101");
    m_db.exec("DELETE FROM NUMSEQ WHERE TAKCDE = 'T8'");
}

// A count of zero, text, a negative number or nothing at all is refused, and so is kind 98 with a
// valid count. The refusal has to come as serial 0 without an SQL error, because query would throw
// on one.
TEST_F(DbProcedures, RefusedRequestsAnswerSerialZero)
{
    struct Case {
        std::string kind, count;
    };
    for (const Case &c : std::vector<Case>{{"01", "0"}, {"01", "x"}, {"01", "-3"}, {"01", ""}, {"98", "1"}}) {
        m_db.query("CALL gm_LastSongJangNumber(?, ?, @s, @f, @t)", {c.kind, c.count});
        EXPECT_EQ(m_db.scalar("SELECT @s"), "0") << c.kind << "/" << c.count;
    }
}

TEST_F(DbProcedures, PrefixMovesOnWhenTheSerialsRunOut)
{
    // A kind of our own keeps the shared counters untouched.
    m_db.exec("REPLACE INTO NUMSEQ (TAKCDE, FIXNUM, LSTNUM, WIDTH) VALUES ('T9', 4, 997, 3)");
    // With a width of 3 the serials end at 999, so two numbers after 997 just fit as 998 and 999.
    m_db.query("CALL gm_LastSongJangNumber('T9', '2', @s, @f, @t)");
    EXPECT_EQ(m_db.scalar("SELECT CONCAT(@f, '/', @s)"), "4/998");
    // Nothing is left under prefix 4, so the block starts again at serial 1 under prefix 5.
    m_db.query("CALL gm_LastSongJangNumber('T9', '2', @s, @f, @t)");
    EXPECT_EQ(m_db.scalar("SELECT CONCAT(@f, '/', @s)"), "5/1");
    m_db.exec("DELETE FROM NUMSEQ WHERE TAKCDE = 'T9'");
}

// Concurrent batch requests of one company and day get distinct numbers that
// continue after the highest ordinary batch and skip the fixed ones.
TEST_F(DbProcedures, BatchNumbersAreDistinctAndSkipFixedBatches)
{
    // The process id keeps test runs going on at the same time apart: 123456 gives company T23456.
    const std::string company = "T" + std::to_string(::getpid() % 100000), day = "20991231";
    // An earlier run with the same id may have left a counter, and the first number is expected to
    // be 1.
    m_db.query("DELETE FROM CHHSEQ WHERE CUSCDE = ?", {company});
    std::vector<int> got;
    std::mutex lock;
    std::vector<std::thread> threads;
    for (int c = 0; c < 20; ++c)
        threads.emplace_back([&] {
            Connection db;
            for (int r = 0; r < 5; ++r) {
                db.query("CALL gm_MaxChh_Find2(?, ?, @sernum)", {company, day});
                const int n = std::stoi(db.scalar("SELECT @sernum"));
                std::lock_guard g(lock);
                got.push_back(n);
            }
        });
    for (auto &t : threads)
        t.join();
    std::sort(got.begin(), got.end());
    // In the sorted list equal numbers stand side by side, so looking at neighbours finds any
    // duplicate among the 100.
    EXPECT_EQ(std::adjacent_find(got.begin(), got.end()), got.end()) << "a batch number was issued twice";
    EXPECT_EQ(got.front(), 1);

    // Setting the counter just below a fixed batch saves drawing hundreds of numbers. After 799
    // the procedure passes over 800 and answers 801.
    m_db.query("UPDATE CHHSEQ SET LSTCHH = 799 WHERE CUSCDE = ?", {company});
    m_db.query("CALL gm_MaxChh_Find2(?, ?, @sernum)", {company, day});
    EXPECT_EQ(m_db.scalar("SELECT @sernum"), "801");
    // From 993 the answers are 995, 997 and 1000, so 994, 996, 998 and 999 are passed over.
    m_db.query("UPDATE CHHSEQ SET LSTCHH = 993 WHERE CUSCDE = ?", {company});
    m_db.query("CALL gm_MaxChh_Find2(?, ?, @sernum)", {company, day});
    EXPECT_EQ(m_db.scalar("SELECT @sernum"), "995");
    m_db.query("CALL gm_MaxChh_Find2(?, ?, @sernum)", {company, day});
    EXPECT_EQ(m_db.scalar("SELECT @sernum"), "997");
    m_db.query("CALL gm_MaxChh_Find2(?, ?, @sernum)", {company, day});
    EXPECT_EQ(m_db.scalar("SELECT @sernum"), "1000");
    // The day has to come as eight digits; the form with hyphens is answered with 0.
    m_db.query("CALL gm_MaxChh_Find2(?, '2099-12-31', @sernum)", {company});
    EXPECT_EQ(m_db.scalar("SELECT @sernum"), "0");
    // With the counter gone, the next call for this company and day has to work out its start from
    // L222.
    m_db.query("DELETE FROM CHHSEQ WHERE CUSCDE = ?", {company});

    // A new day starts after the ordinary batches already in L222; the fixed
    // batch 996 does not count.
    m_db.exec("START TRANSACTION");
    // Batch 4 is the highest ordinary one and 996 is a fixed one, so the next number is 5 and not
    // 997.
    m_db.query("INSERT INTO L222 (BACODE, ORDCDE, MATCDE, CUSCDE, ADDDAT, ADMCHH) VALUES "
               "('TSTB1', 'TSTB1', 'TSTB1', ?, ?, 4), ('TSTB2', 'TSTB2', 'TSTB2', ?, ?, 996)",
               {company, day, company, day});
    m_db.query("CALL gm_MaxChh_Find2(?, ?, @sernum)", {company, day});
    EXPECT_EQ(m_db.scalar("SELECT @sernum"), "5");
    m_db.exec("ROLLBACK");
}

TEST_F(DbProcedures, OrderDuplicateFinderAndFileLookup)
{
    // The order and the file entry below exist only inside this transaction and go with the
    // rollback at the end.
    m_db.exec("START TRANSACTION");
    m_db.exec("INSERT INTO L222 (BACODE, ORDCDE, MATCDE, OWNTEL, DUNCDE) VALUES "
              "('TSTD1', 'ORD-D1', 'M-D1', '01012345678', 'W77')");
    struct Case {
        std::string order, tel, waybill, expected;
    };
    // Order and phone must both match, and hyphens in the phone number do not count. An empty
    // waybill matches any order, while a given one must equal DUNCDE, so W77 finds the order and
    // W78 does not. The order text with quotes has to be compared as plain data and finds nothing.
    for (const Case &c : std::vector<Case>{{"ORD-D1", "01012345678", "", "TSTD1"},
                                           {"ORD-D1", "010-1234-5678", "W77", "TSTD1"},
                                           {"ORD-D1", "01012345678", "W78", ""},
                                           {"ORD-D1", "01099999999", "", ""},
                                           {"ORD-D2", "01012345678", "", ""},
                                           {"ORD-D1' OR '1'='1", "01012345678", "", ""}}) {
        m_db.query("CALL gm_ordjngbok(?, ?, ?, @bacode)", {c.order, c.tel, c.waybill});
        // scalar answers NULL and an empty string alike, so either one passes as no duplicate.
        EXPECT_EQ(m_db.scalar("SELECT @bacode"), c.expected) << c.order << "/" << c.tel << "/" << c.waybill;
    }
    m_db.exec("INSERT INTO FILE_LIST (FOLDER, FLNAME) VALUES ('IMAGE', 'IMAGE_202601_TSTD1.jpg')");
    // A bare file name is found in whatever folder it is listed. With a folder in front, the
    // folder must match too, so OTHER/ answers N for a name that exists under IMAGE.
    for (const auto &[name, expected] : std::vector<std::pair<std::string, std::string>>{
             {"IMAGE_202601_TSTD1.jpg", "Y"}, {"IMAGE/IMAGE_202601_TSTD1.jpg", "Y"},
             {"OTHER/IMAGE_202601_TSTD1.jpg", "N"}, {"IMAGE_202601_NONE.jpg", "N"}}) {
        m_db.query("CALL gm_image_search(?, @found)", {name});
        EXPECT_EQ(m_db.scalar("SELECT @found"), expected) << name;
    }
    m_db.exec("ROLLBACK");
}

} // namespace
