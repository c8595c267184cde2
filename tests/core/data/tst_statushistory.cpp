// The status-history writer against the private database through the
// middleware: running numbers per line with CODAMT following, a taken number
// drawn again once and then refused, two desks on one line at once, the undo
// of one event number, the chained-line resolver and the two upserts.
#include "core/data/statushistory.h"
#include "core/framework/servertransaction.h"
#include "fixturedb.h"
#include "platform/net/dataset.h"
#include "platform/net/neterror.h"
#include "platform/net/request.h"
#include "testdesk.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

// Drives StatusHistory through real connections and reads the tables back to see what it wrote.
// The History fixture opens one connection per test and deletes the rows under this run's tag
// before and after it. addLine() creates the L222 line that event() later refers to, so both must
// derive MATCDE and the label from the line name in the same way. The tests then append, undo,
// resolve or upsert, and compare L117, L222 and L333 with literal values.
QCoreApplication &app() { return TestDesk::app("tst_statushistory"); }

// The static is filled on the first call, so rows are written and later deleted under the same
// prefix for the whole run.
QString tag()
{
    static const QString t = TestDesk::tag("SH");
    return t;
}

// Answers the given numbers first, then the real next number.
class ScriptedWriter : public StatusHistory::Writer {
public:
    using Writer::Writer;
    // Used from the front, one per draw. Once the list is empty the real numbering takes over.
    QList<int> answers;
    // Counts scripted and real draws alike, which lets a test prove how often Append() tried.
    int draws = 0;

protected:
    // Append() draws its number through this virtual call, so answering with a number already in
    // L117 produces a collision without a second thread.
    int NextNumber(const QString &ordcde, const QString &matcde) override
    {
        ++draws;
        if (!answers.isEmpty())
            return answers.takeFirst();
        return Writer::NextNumber(ordcde, matcde);
    }
};

// With a session key the new connection joins that session, as the threaded test does with the
// fixture's key.
std::unique_ptr<Net::TRequest> connect(const QString &sessionKey = {}) { return TestDesk::connect(sessionKey); }

// Only the line, event number and text vary. Date and time are fixed so that a test can compare
// the stored row with a literal.
StatusHistory::Row event(const QString &line, const char *number, const QString &text)
{
    StatusHistory::Row r;
    r.OrdCde = line;
    r.MatCde = line + "M";
    r.BaCode = line + "B";
    r.JngNum = QString::fromLatin1(number);
    r.JngCde = text;
    r.JngDat = "20260301";
    r.JngTim = "0930";
    return r;
}

class History : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALVORIN_REQUIRE_SERVICES();
        app();
        m_db = connect();
        clean();
    }
    // m_db is still null when SetUp() ended before connect(), and then there is nothing to delete
    // with.
    void TearDown() override
    {
        if (m_db)
            TestDb::quietly("status history rows", [&] { clean(); });
    }
    // Finds rows by prefix, so every ORDCDE and BACODE a test writes must begin with tag(), or the
    // row outlives the test.
    void clean()
    {
        TestDb::exec(*m_db, "DELETE FROM L117 WHERE ORDCDE LIKE ?", {tag() + "%"});
        TestDb::exec(*m_db, "DELETE FROM L222 WHERE BACODE LIKE ?", {tag() + "%"});
        TestDb::exec(*m_db, "DELETE FROM L333 WHERE BACODE LIKE ?", {tag() + "%"});
    }
    // A line whose ORDCDE is `line`, MATCDE line+"M", label line+"B".
    void addLine(const QString &line, const QString &chncde = {}, const QString &matcde = {})
    {
        // A given matcde becomes both MATCDE and label: addLine(a, {}, a + "N") stores a + "N" in
        // both columns, while the default gives a + "M" and a + "B".
        const QString m = matcde.isEmpty() ? line + "M" : matcde;
        TestDb::exec(*m_db, "INSERT INTO L222 (BACODE, ORDCDE, MATCDE, CHNCDE) VALUES (?, ?, ?, ?)",
                     {matcde.isEmpty() ? line + "B" : matcde, line, m, chncde});
    }
    QString one(const QString &sql, const QVariantList &params = {})
    {
        const Net::DataSet ds = m_db->Open(sql, params);
        return ds.rowCount() ? ds.text(0, 0) : QStringLiteral("<none>");
    }
    QString numbers(const QString &line)
    {
        return one("SELECT GROUP_CONCAT(CONCAT(ORDSLN, ':', JNGNUM) ORDER BY ORDSLN) FROM L117 WHERE ORDCDE = ?",
                   {line});
    }
    // Looks up by ORDCDE alone, so it suits tests that keep a single L222 row per ORDCDE.
    QString codamt(const QString &line) { return one("SELECT CODAMT FROM L222 WHERE ORDCDE = ?", {line}); }

    // Owns the connection. Writers are given the raw pointer and must not outlive it.
    std::unique_ptr<Net::TRequest> m_db;
};

TEST_F(History, NumbersRunPerLineWhateverTheEventAndCodamtFollows)
{
    const QString a = tag() + "A", b = tag() + "B";
    addLine(a);
    addLine(b);
    StatusHistory::Writer w(m_db.get());
    EXPECT_EQ(w.Append(event(a, "10", "지방하차")), 1);
    EXPECT_EQ(codamt(a), "1");
    // A different event number does not start its own count: 18 follows 10 on this line and gets
    // 2, while the first event of line b gets 1.
    EXPECT_EQ(w.Append(event(a, "18", "배송출발")), 2);
    EXPECT_EQ(w.Append(event(b, "18", "배송출발")), 1);
    EXPECT_EQ(numbers(a), "1:10,2:18");
    EXPECT_EQ(codamt(a), "2");
    EXPECT_EQ(codamt(b), "1");
    EXPECT_EQ(one("SELECT CONCAT(BACODE, '/', JNGCDE, '/', JNGDAT, '/', JNGTIM) FROM L117 WHERE ORDCDE = ? "
                  "AND ORDSLN = 2",
                  {a}),
              a + "B/배송출발/20260301/0930");
}

TEST_F(History, ATakenNumberIsDrawnOnceMoreThenRefusedAndTheCallerKeepsNothing)
{
    const QString a = tag() + "C";
    addLine(a);
    StatusHistory::Writer plain(m_db.get());
    plain.Append(event(a, "10", "지방하차"));

    ScriptedWriter once(m_db.get());
    // Number 1 is already taken by the row above. The first draw collides, the list is then empty,
    // and the second draw asks the table and gets 2.
    once.answers = {1};
    EXPECT_EQ(once.Append(event(a, "06", "지방상차")), 2);
    EXPECT_EQ(once.draws, 2);
    EXPECT_EQ(numbers(a), "1:10,2:06");
    EXPECT_EQ(codamt(a), "2");

    // Inside the caller's transaction: two taken answers fail, and the
    // caller's rollback leaves its own change out as well.
    ASSERT_TRUE(m_db->StartTransaction());
    // The caller's own change. MEMNME must read empty again after the rollback, which shows that
    // the failed Append() did not commit it.
    m_db->Exec("UPDATE L222 SET MEMNME = 'X' WHERE ORDCDE = ?", {a});
    ScriptedWriter twice(m_db.get());
    // Both numbers are in the table by now, so the second draw collides too. A count of exactly 2
    // shows that no third draw is made.
    twice.answers = {1, 2};
    EXPECT_THROW(twice.Append(event(a, "19", "배송완료")), StatusHistory::Error);
    EXPECT_EQ(twice.draws, 2);
    ASSERT_TRUE(m_db->Rollback());
    EXPECT_EQ(numbers(a), "1:10,2:06");
    EXPECT_EQ(one("SELECT MEMNME FROM L222 WHERE ORDCDE = ?", {a}), "");
    EXPECT_EQ(codamt(a), "2");
}

TEST_F(History, TwoDesksOnOneLineBothWriteConsecutiveNumbers)
{
    const QString a = tag() + "D";
    addLine(a);
    constexpr int kDesks = 6;
    std::vector<std::unique_ptr<Net::TRequest>> desks;
    // All connections are opened here before any thread starts, and each thread then uses only its
    // own.
    for (int i = 0; i < kDesks; ++i)
        desks.push_back(connect(m_db->sessionKey()));
    // Sized up front: each thread writes its own element and the vector never grows, so no lock is
    // needed.
    std::vector<int> got(kDesks, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < kDesks; ++i)
        threads.emplace_back([&, i] {
            // An exception leaving a thread function would end the whole program. It is turned
            // into -1, which the comparison below reports as a failed desk.
            try {
                StatusHistory::Writer w(desks[size_t(i)].get());
                got[size_t(i)] = w.Append(event(a, "18", "배송출발"));
            } catch (const std::exception &) {
                got[size_t(i)] = -1;
            }
        });
    // Joining comes first, because the results may be read only when no thread can still write
    // them.
    for (auto &t : threads)
        t.join();
    // Which desk gets which number depends on timing. Sorted, the six must be 1 to 6, so a
    // duplicate, a gap or a -1 shows up.
    std::sort(got.begin(), got.end());
    for (int i = 0; i < kDesks; ++i)
        EXPECT_EQ(got[size_t(i)], i + 1);
    EXPECT_EQ(codamt(a), QString::number(kDesks));
}

TEST_F(History, UndoRemovesOneEventNumberOfTheLineAndCodamtFalls)
{
    const QString a = tag() + "E", b = tag() + "F";
    addLine(a);
    addLine(b);
    StatusHistory::Writer w(m_db.get());
    w.Append(event(a, "10", "지방하차"));
    w.Append(event(a, "06", "지방상차"));
    w.Append(event(a, "10", "지방하차"));
    w.Append(event(b, "10", "지방하차"));
    // The line holds 1:10, 2:06 and 3:10. Undo removes both rows of event 10 and returns how many
    // went.
    EXPECT_EQ(w.Undo(a, a + "M", "10"), 2);
    EXPECT_EQ(numbers(a), "2:06");
    // CODAMT is the highest number left, not the row count: one row remains, but its number is 2.
    EXPECT_EQ(codamt(a), "2");
    EXPECT_EQ(numbers(b), "1:10");
    // Numbers are not closed up: the next event takes the highest + 1.
    EXPECT_EQ(w.Append(event(a, "10", "지방하차")), 3);
    EXPECT_EQ(w.Undo(a, a + "M", "06"), 1);
    EXPECT_EQ(w.Undo(a, a + "M", "10"), 1);
    EXPECT_EQ(numbers(a), "");
    // With no event left CODAMT falls to 0, not to empty.
    EXPECT_EQ(codamt(a), "0");
}

TEST_F(History, AChainedLineIsTheWorkingLine)
{
    const QString a = tag() + "G";
    addLine(a, a + "N");            // scanned line, chained to MATCDE a+"N"
    addLine(a, {}, a + "N");        // the chained line: label a+"N"
    // The scanned label a + "B" finds the first row, whose CHNCDE a + "N" leads to the second
    // under the same ORDCDE. The result names the second row but keeps the label that was scanned.
    const auto chained = StatusHistory::ResolveLabel(m_db.get(), a + "B");
    EXPECT_TRUE(chained.Found);
    EXPECT_TRUE(chained.Chained);
    EXPECT_EQ(chained.OrdCde, a);
    EXPECT_EQ(chained.MatCde, a + "N");
    EXPECT_EQ(chained.BaCode, a + "N");
    EXPECT_EQ(chained.ScannedLabel, a + "B");

    const QString c = tag() + "H";
    addLine(c, c + "Z");            // names a chained line that does not exist
    // A chain code that matches no line is passed over and the scanned line itself is used.
    const auto own = StatusHistory::ResolveLabel(m_db.get(), c + "B");
    EXPECT_TRUE(own.Found);
    EXPECT_FALSE(own.Chained);
    EXPECT_EQ(own.MatCde, c + "M");
    EXPECT_FALSE(StatusHistory::ResolveLabel(m_db.get(), tag() + "NOLABEL").Found);
}

TEST_F(History, UpsertsTakeTheirOtherBranchOnlyWhenTheyShould)
{
    const QString a = tag() + "I";
    const QStringList key{"BACODE"};
    // False means the second branch ran: no L333 row has this label yet, so the update finds
    // nothing and the insert follows.
    EXPECT_FALSE(StatusHistory::UpdateElseInsert(m_db.get(), "L333", key, {a + "B"}, {"IPPDAT"}, {"20260301"},
                                                 {"ORDCDE", "MATCDE", "BACODE", "IPPDAT"},
                                                 {a, a + "M", a + "B", "20260301"}));
    EXPECT_TRUE(StatusHistory::UpdateElseInsert(m_db.get(), "L333", key, {a + "B"}, {"WIICHL"}, {"20260302"},
                                                {"ORDCDE", "MATCDE", "BACODE", "WIICHL"},
                                                {a, a + "M", a + "B", "20260302"}));
    // IPPDAT still has the first call's date, so the second call updated the row in place and did
    // not replace it.
    EXPECT_EQ(one("SELECT CONCAT(IPPDAT, '/', WIICHL) FROM L333 WHERE BACODE = ?", {a + "B"}), "20260301/20260302");

    // A duplicate key updates; any other failure (a value too long) is the
    // statement's own and runs no update.
    EXPECT_FALSE(StatusHistory::InsertElseUpdate(m_db.get(), "L333", {"ORDCDE", "MATCDE", "BACODE", "IPPDAT"},
                                                 {a, a + "M", a + "B", "20260303"}, {"ORDCDE", "MATCDE"},
                                                 {a, a + "M"}, {"IPPDAT"}, {"20260303"}));
    EXPECT_EQ(one("SELECT IPPDAT FROM L333 WHERE BACODE = ?", {a + "B"}), "20260303");
    // The insert carries ten characters for IPPDAT while the update part carries a valid 20260304.
    // Had the update run, the check below would read that date instead of 20260303.
    EXPECT_THROW(StatusHistory::InsertElseUpdate(m_db.get(), "L333", {"ORDCDE", "MATCDE", "BACODE", "IPPDAT"},
                                                 {a, a + "M", a + "B", "2026030499"}, {"ORDCDE", "MATCDE"},
                                                 {a, a + "M"}, {"IPPDAT"}, {"20260304"}),
                 Net::NetError);
    EXPECT_EQ(one("SELECT IPPDAT FROM L333 WHERE BACODE = ?", {a + "B"}), "20260303");
}

} // namespace
