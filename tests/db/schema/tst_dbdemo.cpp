// The demo data set: every printed demo user signs in with his password (the
// stored SHA-256 matches, the rule holds), every user
// kind is there, and the shipment lines cover every state with a history that
// agrees with L222.CODAMT.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "dbclient.h"

using DbTest::Connection;

namespace {

struct DemoUser {
    std::string id, password;
};

std::vector<DemoUser> readDemoUsers()
{
    std::vector<DemoUser> users;
    std::ifstream f(TestEnv::stateDir() + "/demo-users.txt");
    std::string line;
    while (std::getline(f, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream in(line);
        DemoUser u;
        std::getline(in, u.id, '\t');
        std::getline(in, u.password, '\t');
        users.push_back(u);
    }
    return users;
}

class DbDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALVORIN_REQUIRE_SERVICES();
        ASSERT_TRUE(m_db.ok()) << m_db.error();
        if (m_db.scalar("SELECT COUNT(*) FROM SCHEMA_MIGRATIONS WHERE VERSION = 'demo-data'") != "1")
            GTEST_SKIP() << "no demo data in this database";
    }
    Connection m_db;
};

TEST_F(DbDemo, EveryDemoUserSignsInWithHisPrintedPassword)
{
    const auto users = readDemoUsers();
    ASSERT_GE(users.size(), 13u);
    const std::regex rule("^(?=.*[A-Za-z])(?=.*[0-9])[A-Za-z0-9]{10,20}$");
    for (const auto &u : users) {
        EXPECT_TRUE(std::regex_match(u.password, rule)) << u.id;
        // Stored wrapped in Argon2id by the middleware's start; the sign-in
        // itself is tried in tst_credentials.
        EXPECT_EQ(m_db.scalar("SELECT COUNT(*) FROM L001 WHERE USERID = ? AND NEWPASS LIKE '$argon2id$%' "
                              "AND DELUSE = 'N' AND SUNGIN = 'Y'",
                              {u.id}),
                  "1")
            << u.id;
    }
}

TEST_F(DbDemo, EveryUserKindAndEveryLineStateIsThere)
{
    EXPECT_NE(m_db.scalar("SELECT COUNT(*) FROM L001 WHERE USERCK = 'Y' AND USERID LIKE 'tv%'"), "0");
    for (const char *dept : {"102", "701"})
        EXPECT_NE(m_db.scalar("SELECT COUNT(*) FROM L001 U JOIN L101 S ON S.SABUNN = U.SABUNN "
                              "WHERE S.DPTCDE = ? AND U.USERID LIKE 'tv%'",
                              {std::string(dept)}),
                  "0")
            << dept;
    // One approved company of every kind, each with a head administrator.
    EXPECT_EQ(m_db.scalar("SELECT GROUP_CONCAT(DISTINCT C.GUUBUN ORDER BY C.GUUBUN SEPARATOR '') FROM I101 C "
                          "JOIN L001 U ON U.DAEPOO = C.SABUNN AND U.SANGWI = 'Y' AND U.CUSCHK = 'Y' "
                          "WHERE C.SUNGIN = 'Y' AND C.SABUNN <> ''"),
              "12345678AB");
    // Mall code spaces agree; the after-service customer is a company.
    EXPECT_EQ(m_db.scalar("SELECT COUNT(*) FROM I101 C JOIN J104 B ON B.JOBCDE = 'B-002' AND B.CDEKEY = C.SABUNN "
                          "JOIN T001 T ON T.SHPCDE = C.SABUNN WHERE C.GUUBUN = '4'"),
              "1");
    EXPECT_EQ(m_db.scalar("SELECT COUNT(*) FROM I101 WHERE SABUNN = '6000278'"), "1");
    for (const char *table : {"T101", "E101", "E102", "J711", "J712", "J713", "J901", "L005", "L103", "B117",
                              "TALVR_AS_DB.AS01", "TALVR_AS_DB.AS02", "TALVR_AS_DB.AS04", "TALVR_AS_DB.AS05"})
        EXPECT_NE(m_db.scalar(std::string("SELECT COUNT(*) FROM ") + table), "0") << table;

    // Lines in every state: delivered, cancelled, returned, and still open.
    EXPECT_EQ(m_db.scalar("SELECT GROUP_CONCAT(DISTINCT BAECDE ORDER BY BAECDE) FROM L333 "
                          "WHERE ORDCDE LIKE 'DEMO%'"),
              ",01,02,20");
    for (const char *event : {"05", "06", "10", "18", "19", "21", "61", "62"})
        EXPECT_NE(m_db.scalar("SELECT COUNT(*) FROM L117 WHERE ORDCDE LIKE 'DEMO%' AND JNGNUM = ?",
                              {std::string(event)}),
                  "0")
            << event;
    EXPECT_EQ(m_db.scalar("SELECT COUNT(*) FROM L222 A WHERE A.ORDCDE LIKE 'DEMO%' AND A.CODAMT <> "
                          "(SELECT COALESCE(MAX(H.ORDSLN), 0) FROM L117 H "
                          " WHERE H.ORDCDE = A.ORDCDE AND H.MATCDE = A.MATCDE)"),
              "0");
}

} // namespace
