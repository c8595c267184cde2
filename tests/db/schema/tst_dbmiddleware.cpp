// The schema as the programs meet it, through the middleware: every table of
// both databases takes and gives back a full row under the programs'
// connection, and 50 clients reserving label-number blocks at once through
// gm_LastSongJangNumber get no number twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>

#include "platform/net/request.h"
#include "schemasample.h"
#include "testenv.h"
#include "testsignin.h"
#include "fixturedb.h"

using namespace DbTest;

namespace {

// Gives each caller a client of its own, connected and signed in, so that threads share no
// connection and one client can keep a transaction open while another works.
std::unique_ptr<Net::TRequest> connectNet()
{
    auto r = std::make_unique<Net::TRequest>();
    r->setHost(QString::fromStdString(TestEnv::netHost()));
    r->setPort(TestEnv::netPort());
    r->setPassword(QString::fromStdString(TestEnv::netPassword()));
    r->setClientUserName("dbtest");
    r->setTimeOut(60);
    r->setPingInterval(0);
    r->Connect();
    TestEnv::signIn(*r);
    return r;
}

// Builds an INSERT for each table from the columns the database itself reports, then reads the row
// back and compares it field by field. One transaction spans all the tables and is rolled back at
// the end, so the sample rows do not stay.
TEST(DbThroughMiddleware, EveryTableTakesAndGivesBackAFullRow)
{
    TALVORIN_REQUIRE_SERVICES();
    auto net = connectNet();
    ASSERT_TRUE(net->StartTransaction()) << net->LastError().toStdString();
    int rowNo = 0;
    for (const auto &[schema, tables] : std::map<std::string, std::set<std::string>>{
             {"TALVRDB", kMainTables}, {"TALVR_AS_DB", kAsTables}}) {
        for (const auto &table : tables) {
            // The credentials are out of the desk account's reach (tst_credentials).
            if (table == "HANDOFF" || table == "SESSKEY" || table == "S100")
                continue;
            const Net::DataSet meta = net->Open(kColumnsSql, {QString::fromStdString(schema), QString::fromStdString(table)});
            std::vector<Column> cols;
            for (int r = 0; r < meta.rowCount(); ++r)
                cols.push_back(columnFromRow({meta.text(r, 0).toStdString(), meta.text(r, 1).toStdString(),
                                              meta.text(r, 2).toStdString(), meta.text(r, 3).toStdString()}));
            // A table that is listed but not in the schema shows up here as one without columns.
            ASSERT_FALSE(cols.empty()) << table;
            QString names, marks;
            QVariantList values;
            std::vector<bool> numeric;
            for (const auto &c : cols) {
                // Auto-increment columns are filled by the server. The columns skipped here are
                // missing from the INSERT and from the comparison alike.
                if (c.autoIncrement || c.name == "NEWPASS" || (table == "L001" && c.name == "PASERR"))
                    continue;
                // names, marks, values and numeric grow together: index i means the same column in
                // all of them and in the SELECT further down.
                names += (names.isEmpty() ? "" : ", ") + QString::fromStdString(c.name);
                marks += marks.isEmpty() ? "?" : ", ?";
                values << QString::fromStdString(sampleValue(c, rowNo));
                numeric.push_back(isNumeric(c));
            }
            const QString fq = QString::fromStdString(schema + "." + table);
            try {
                // The first inserted column serves as the search key. It need not be unique, so
                // the SELECT may return other rows too, and one full match among them is enough.
                const QString first = names.section(',', 0, 0);
                // The counters are not transactional: their row is removed by hand.
                const bool counter = kCounterTables.count(table) > 0;
                // A run that broke off before the second DELETE may have left its row behind,
                // which could collide with this INSERT.
                if (counter)
                    TestDb::exec(*net, "DELETE FROM " + fq + " WHERE " + first + " = ?", {values[0]});
                TestDb::exec(*net, "INSERT INTO " + fq + " (" + names + ") VALUES (" + marks + ")", values);
                const Net::DataSet got = net->Open("SELECT " + names + " FROM " + fq + " WHERE " + first + " = ?",
                                                   {values[0]});
                bool found = false;
                for (int r = 0; r < got.rowCount() && !found; ++r) {
                    bool same = true;
                    for (int i = 0; i < int(values.size()); ++i) {
                        const QString v = got.text(r, i), want = values[i].toString();
                        // Numbers are compared by value, because a decimal column may answer 7 as
                        // 7.00. Text must match exactly, which also shows that no Hangul was cut
                        // off or changed.
                        same = same && (numeric[i] ? v.toDouble() == want.toDouble() : v == want);
                    }
                    found = same;
                }
                EXPECT_TRUE(found) << fq.toStdString() << " did not give the row back";
                if (counter)
                    TestDb::exec(*net, "DELETE FROM " + fq + " WHERE " + first + " = ?", {values[0]});
            } catch (const std::exception &e) {
                // The failure is booked to this table and the loop goes on, so one run reports
                // every table that throws.
                ADD_FAILURE() << fq.toStdString() << ": " << e.what();
            }
            ++rowNo;
        }
    }
    EXPECT_TRUE(net->Rollback());
}

// Each of the 50 threads reserves 10 blocks. The threads only collect blocks and errors under the
// lock; the checks run on the main thread after the joins.
TEST(DbThroughMiddleware, FiftyClientsReserveLabelBlocksWithoutOverlap)
{
    TALVORIN_REQUIRE_SERVICES();
    constexpr int kClients = 50, kRounds = 10;
    struct Block {
        qint64 prefix, first, count;
    };
    std::vector<Block> blocks;
    std::vector<std::string> errors;
    std::mutex lock;
    std::vector<std::thread> threads;
    for (int c = 0; c < kClients; ++c)
        threads.emplace_back([&, c] {
            try {
                auto net = connectNet();
                for (int r = 0; r < kRounds; ++r) {
                    // Sizes run from 1 to 30 and differ between clients and rounds: client 3 in
                    // round 4 asks for 1 + (21 + 12) % 30 = 4 numbers.
                    const int count = 1 + (c * 7 + r * 3) % 30;
                    const Net::ProcResult res = net->CallProc("gm_LastSongJangNumber", {"01", QString::number(count)},
                                                              {"sernum", "fixnum", "takcde"});
                    // The lock is taken after the call has returned, so the reservations
                    // themselves still compete with each other.
                    std::lock_guard g(lock);
                    // A refused request answers serial 0 rather than an error, so res.ok alone
                    // does not prove that a block was issued.
                    if (!res.ok || res.value("sernum").toLongLong() == 0 || res.value("takcde").toString() != "01")
                        errors.push_back("no block: " + res.error.toStdString());
                    else
                        blocks.push_back({res.value("fixnum").toLongLong(), res.value("sernum").toLongLong(), count});
                }
            } catch (const std::exception &e) {
                std::lock_guard g(lock);
                errors.push_back(e.what());
            }
        });
    for (auto &t : threads)
        t.join();
    for (const auto &e : errors)
        ADD_FAILURE() << e;
    // Without all 500 blocks the overlap check would pass on incomplete data.
    ASSERT_EQ(blocks.size(), size_t(kClients * kRounds));
    std::sort(blocks.begin(), blocks.end(),
              [](const Block &a, const Block &b) { return std::tie(a.prefix, a.first) < std::tie(b.prefix, b.first); });
    // After the sort by prefix and first number, comparing neighbours is enough. A block starting
    // at 101 with 5 numbers ends at 105, so the next one under that prefix may start at 106 at the
    // earliest. Serials under different prefixes are independent.
    for (size_t i = 1; i < blocks.size(); ++i)
        if (blocks[i].prefix == blocks[i - 1].prefix)
            EXPECT_GE(blocks[i].first, blocks[i - 1].first + blocks[i - 1].count)
                << "blocks overlap at " << blocks[i].prefix << "/" << blocks[i].first;
}

// Through the middleware numbers are drawn on a link of their own: a client
// that drew numbers inside a transaction it keeps open holds no one else up,
// and rolling back does not give its numbers out again.
TEST(DbThroughMiddleware, AnOpenTransactionNeitherBlocksNorReturnsItsNumbers)
{
    TALVORIN_REQUIRE_SERVICES();
    auto mine = connectNet(), other = connectNet();
    // Shorter than the 60 set in connectNet, so a call held up by the open transaction fails
    // early.
    other->setTimeOut(5);
    const QStringList outs{"sernum", "fixnum", "takcde"};
    // Joins prefix and serial into one number that keeps growing when the prefix moves on: prefix
    // 1 and serial 101 give 1000000101. This holds while serials have at most nine digits.
    auto label = [](const Net::ProcResult &r) {
        return r.value("fixnum").toLongLong() * 1000000000 + r.value("sernum").toLongLong();
    };
    ASSERT_TRUE(mine->StartTransaction());
    const Net::ProcResult drawn = mine->CallProc("gm_LastSongJangNumber", {"01", "5"}, outs);
    ASSERT_TRUE(drawn.ok) << drawn.error.toStdString();
    ASSERT_GT(drawn.value("sernum").toLongLong(), 0);
    // The draw must leave the caller's own transaction open.
    EXPECT_TRUE(mine->InTransaction());

    const Net::ProcResult theirs = other->CallProc("gm_LastSongJangNumber", {"01", "1"}, outs);
    ASSERT_TRUE(theirs.ok) << theirs.error.toStdString();
    // The five numbers drawn above are taken although their transaction is still open. A larger
    // gap is allowed, as other programs may draw from the same counter.
    EXPECT_GE(label(theirs), label(drawn) + 5);
    const Net::ProcResult batch = other->CallProc("gm_MaxChh_Find2", {"TSTOPEN", "20991230"}, {"sernum"});
    EXPECT_GT(batch.value("sernum").toLongLong(), 0) << batch.error.toStdString();

    ASSERT_TRUE(mine->Rollback());
    const Net::ProcResult after = other->CallProc("TALVRDB.GM_LASTSONGJANGNUMBER", {"01", "1"}, outs);
    // Numbers handed back by the rollback would lie below theirs, so a higher label shows that
    // they were not issued again. The call also uses the qualified upper-case name, which has to
    // reach the same procedure.
    EXPECT_GT(label(after), label(theirs));
    // The batch counter's row outlives a rollback, so it is deleted by hand.
    other->Exec("DELETE FROM CHHSEQ WHERE CUSCDE = 'TSTOPEN'");
}

} // namespace
