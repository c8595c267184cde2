// The consultation-line writer against the private database through the
// middleware: the next number after a gap, a taken number drawn again once
// and then refused with nothing written, several desks on one label at
// once, desks on neighbouring labels at once, and the time texts.
#include "core/data/consultline.h"
#include "fixturedb.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "testdesk.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <atomic>
#include <memory>
#include <thread>

namespace {

QCoreApplication &app() { return TestDesk::app("tst_consultline"); }

// Worked out once and then kept, so the rows a test writes and the prefix that clean() deletes by
// agree for the whole run.
QString tag()
{
    static const QString t = TestDesk::tag("CL");
    return t;
}

// Answers the given numbers first, then the real next number.
class ScriptedWriter : public ConsultLine::Writer {
public:
    using Writer::Writer;
    QList<int> answers;
    int draws = 0;

protected:
    // Append draws its numbers through this override. A queued number that is already in the table
    // plays the part of another desk having been quicker; once the queue is empty the real number
    // is drawn. Both kinds count in draws.
    int NextNumber(const QString &bacode) override
    {
        ++draws;
        if (!answers.isEmpty())
            return answers.takeFirst();
        return Writer::NextNumber(bacode);
    }
};

// The tests with several desks pass the fixture's session key, so that each desk has a connection
// of its own under the same session.
std::unique_ptr<Net::TRequest> connect(const QString &sessionKey = {}) { return TestDesk::connect(sessionKey); }

ConsultLine::Line line(const QString &label, const QString &text)
{
    ConsultLine::Line l;
    l.BaCode = label;
    l.OrdCde = "O" + label;
    l.Sabun2 = "tvuser";
    l.CssDat = "20260301";
    l.CssTim = "09:30";
    l.CssGbn = "1";
    l.CssCde = "11";
    l.CusRmk = text;
    l.TypChk = "Y";
    return l;
}

class Lines : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALVORIN_REQUIRE_SERVICES();
        app();
        m_db = connect();
        // Clears before the test as well, since a run that broke off may have left rows under the
        // same prefix.
        clean();
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp stopped early, and then there is no connection to clean
        // with.
        if (m_db)
            TestDb::quietly("consultation lines", [&] { clean(); });
    }
    void clean()
    {
        TestDb::exec(*m_db, "DELETE FROM L114 WHERE BACODE LIKE ?", {tag() + "%"});
        TestDb::exec(*m_db, "DELETE FROM L222 WHERE BACODE LIKE ?", {tag() + "%"});
    }
    void addLabel(const QString &label)
    {
        TestDb::exec(*m_db, "INSERT INTO L222 (BACODE, ORDCDE, MATCDE) VALUES (?, ?, ?)",
                     {label, "O" + label, "M" + label});
    }
    QString numbers(const QString &label)
    {
        // Gives all numbers of a label as one ordered string, so a gap or an extra line shows in a
        // single comparison.
        const Net::DataSet ds = m_db->Open(
            "SELECT GROUP_CONCAT(SLINEE ORDER BY SLINEE) FROM L114 WHERE BACODE = ?", {label});
        return ds.rowCount() ? ds.text(0, 0) : QString();
    }

    std::unique_ptr<Net::TRequest> m_db;
};

TEST_F(Lines, TheNextNumberIsTheHighestPlusOne)
{
    const QString a = tag() + "A";
    addLabel(a);
    ConsultLine::Writer w(m_db.get());
    EXPECT_EQ(w.Append(line(a, "first")), 1);
    // Written past the writer to leave 3 free. The next number is 4 + 1 = 5; the gap is not
    // filled.
    for (int n : {2, 4})
        TestDb::exec(*m_db, "INSERT INTO L114 (BACODE, SLINEE) VALUES (?, ?)", {a, n});
    EXPECT_EQ(w.Append(line(a, "next")), 5);
    EXPECT_EQ(numbers(a), "1,2,4,5");
    const Net::DataSet ds = m_db->Open(
        "SELECT CONCAT(ORDCDE, '/', SABUN2, '/', CSSTIM, '/', CUSRMK, '/', TYPCHK) FROM L114 WHERE BACODE = ? "
        "AND SLINEE = 5",
        {a});
    EXPECT_EQ(ds.text(0, 0), "O" + a + "/tvuser/09:30/next/Y");
}

TEST_F(Lines, ATakenNumberIsDrawnOnceMoreThenRefusedWithNothingWritten)
{
    const QString a = tag() + "B";
    addLabel(a);
    ConsultLine::Writer plain(m_db.get());
    plain.Append(line(a, "one"));
    ScriptedWriter once(m_db.get());
    // 1 is taken, so the insert fails and a second number is drawn; the queue is empty by then and
    // the real next number, 2, is used.
    once.answers = {1};
    EXPECT_EQ(once.Append(line(a, "two")), 2);
    EXPECT_EQ(once.draws, 2);
    ScriptedWriter twice(m_db.get());
    // Both draws meet taken numbers, so Append gives up with an Error. The table must still hold 1
    // and 2 only, and no transaction may stay open on the connection.
    twice.answers = {1, 2};
    EXPECT_THROW(twice.Append(line(a, "three")), ConsultLine::Error);
    EXPECT_EQ(numbers(a), "1,2");
    EXPECT_FALSE(m_db->InTransaction());
}

TEST_F(Lines, SeveralDesksOnOneLabelAllWriteWithDifferentNumbers)
{
    const QString a = tag() + "C";
    addLabel(a);
    constexpr int kDesks = 6;
    std::vector<std::unique_ptr<Net::TRequest>> desks;
    // All desks are connected before the first thread starts, so the threads compete in writing
    // and not in signing in.
    for (int i = 0; i < kDesks; ++i)
        desks.push_back(connect(m_db->sessionKey()));
    std::vector<int> got(kDesks, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < kDesks; ++i)
        threads.emplace_back([&, i] {
            // An exception leaving a thread would end the whole program, so a failure is kept as
            // -1. Each thread writes only its own slot of a vector sized beforehand, which needs
            // no lock.
            try {
                ConsultLine::Writer w(desks[size_t(i)].get());
                got[size_t(i)] = w.Append(line(a, "desk"));
            } catch (const std::exception &) {
                got[size_t(i)] = -1;
            }
        });
    for (auto &t : threads)
        t.join();
    // The order in which desks get their numbers is open. Sorted, they must be 1 to 6, so a
    // duplicate, a gap or a -1 breaks the comparison.
    std::sort(got.begin(), got.end());
    for (int i = 0; i < kDesks; ++i)
        EXPECT_EQ(got[size_t(i)], i + 1);
}

// The first lines of labels next to each other in key order, written at once
// from several desks, meet in one key gap of L114; the server picks deadlock
// victims among them, and every line is still written.
TEST_F(Lines, DesksOnNeighbouringLabelsAllWrite)
{
    constexpr int kDesks = 6, kRounds = 4;
    std::vector<std::unique_ptr<Net::TRequest>> desks;
    for (int i = 0; i < kDesks; ++i)
        desks.push_back(connect(m_db->sessionKey()));
    std::atomic<int> failures{0};
    // Each round uses new labels, such as N23 for round 2 and desk 3, and is joined before the
    // next one starts, so that first lines meet again every time. No L222 row is added for these
    // labels; Append has to do without it.
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::thread> threads;
        for (int i = 0; i < kDesks; ++i)
            threads.emplace_back([&, i, round] {
                try {
                    ConsultLine::Writer w(desks[size_t(i)].get());
                    w.Append(line(tag() + QString("N%1%2").arg(round).arg(i), "neighbour"));
                } catch (const std::exception &) {
                    ++failures;
                }
            });
        for (auto &t : threads)
            t.join();
    }
    EXPECT_EQ(failures.load(), 0);
    const Net::DataSet ds = m_db->Open("SELECT COUNT(*) FROM L114 WHERE BACODE LIKE ?", {tag() + "N%"});
    EXPECT_EQ(ds.text(0, 0).toInt(), kDesks * kRounds);
}

TEST(ConsultTime, TypedTimesBecomeHoursAndMinutes)
{
    // Three digits are read as one for the hour and two for the minutes, so 930 is 09:30. An hour
    // of 25, a minute of 61, a single minute digit or a wrong length gives empty text.
    const QList<QPair<QString, QString>> cases = {
        {"0930", "09:30"}, {"9:30", "09:30"}, {"930", "09:30"}, {"09:30", "09:30"}, {"23:59", "23:59"},
        {"25:00", ""},     {"0961", ""},      {"", ""},          {"93", ""},        {"9:3", ""},
        {"ab:cd", ""},     {"12345", ""},
    };
    for (const auto &[typed, stored] : cases)
        EXPECT_EQ(ConsultLine::NormalTime(typed), stored) << typed.toStdString();
}

} // namespace
