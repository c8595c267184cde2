// The schema of both databases: every table is there, follows the column
// rules, takes and gives back a full row, and survives applying every
// migration a second time.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "dbclient.h"
#include "schemasample.h"

using namespace DbTest;

namespace {

// Gathers the names into a set, so callers can both count tables and test for one name. The BASE
// TABLE filter leaves views out, which is why V224 needs a query of its own below.
std::set<std::string> tablesOf(Connection &db, const std::string &schema)
{
    std::set<std::string> names;
    for (const auto &r : db.query("SELECT TABLE_NAME FROM information_schema.TABLES "
                                  "WHERE TABLE_SCHEMA = ? AND TABLE_TYPE = 'BASE TABLE'",
                                  {schema}))
        names.insert(*r[0]);
    return names;
}

// Reads a table's columns through the shared query and builds a Column from the four fields of
// each row. The result can be empty, so the full-row test asserts on that before it builds any
// SQL.
std::vector<Column> columnsOf(Connection &db, const std::string &schema, const std::string &table)
{
    std::vector<Column> cols;
    for (const auto &r : db.query(kColumnsSql, {schema, table}))
        cols.push_back(columnFromRow({*r[0], *r[1], *r[2], *r[3]}));
    return cols;
}

// GoogleTest makes a new fixture object for each test, so each one works on its own Connection. An
// open transaction and session variables such as @s1 therefore never pass from one test to the
// next.
class DbSchema : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALVORIN_REQUIRE_SERVICES();
        // A fatal failure in SetUp() keeps the test body from running, so the tests need not check
        // the connection themselves.
        ASSERT_TRUE(m_db.ok()) << m_db.error();
    }
    Connection m_db;
};

TEST_F(DbSchema, EveryTableOfBothDatabasesExists)
{
    // One expectation per table, so a single run names every table that is missing. Additional
    // tables in the schema do not fail the test.
    const auto main = tablesOf(m_db, "TALVRDB");
    for (const auto &t : kMainTables)
        EXPECT_TRUE(main.count(t)) << "TALVRDB." << t;
    const auto as = tablesOf(m_db, "TALVR_AS_DB");
    for (const auto &t : kAsTables)
        EXPECT_TRUE(as.count(t)) << "TALVR_AS_DB." << t;
    // scalar() hands the count over as text, hence the comparison with "1".
    EXPECT_EQ(m_db.scalar("SELECT COUNT(*) FROM information_schema.VIEWS "
                          "WHERE TABLE_SCHEMA = 'TALVRDB' AND TABLE_NAME = 'V224'"),
              "1");
    for (const char *proc : {"gm_LastSongJangNumber", "gm_MaxChh_Find2", "gm_ordjngbok", "gm_image_search",
                             "tv_next_admser"})
        EXPECT_EQ(m_db.scalar("SELECT COUNT(*) FROM information_schema.ROUTINES "
                              "WHERE ROUTINE_SCHEMA = 'TALVRDB' AND ROUTINE_NAME = ?",
                              {std::string(proc)}),
                  "1")
            << proc;
}

// A cluster replicates InnoDB tables only and identifies rows by their
// primary key; the procedures run with the caller's rights.
TEST_F(DbSchema, EveryTableIsInnoDBWithAPrimaryKey)
{
    // Each row holds the qualified table name, its engine and the number of its PRIMARY KEY
    // constraints, which the inner query counts for that very table.
    const auto rows = m_db.query(
        "SELECT CONCAT(T.TABLE_SCHEMA, '.', T.TABLE_NAME), T.ENGINE, "
        "(SELECT COUNT(*) FROM information_schema.TABLE_CONSTRAINTS C WHERE C.TABLE_SCHEMA = T.TABLE_SCHEMA "
        "AND C.TABLE_NAME = T.TABLE_NAME AND C.CONSTRAINT_TYPE = 'PRIMARY KEY') "
        "FROM information_schema.TABLES T WHERE T.TABLE_SCHEMA IN ('TALVRDB', 'TALVR_AS_DB') "
        "AND T.TABLE_TYPE = 'BASE TABLE'");
    // Without this floor an empty result would pass, as the loop below would have nothing to
    // check. At least 61 tables must come back from the two schemas together.
    ASSERT_GT(rows.size(), 60u);
    for (const auto &r : rows) {
        EXPECT_EQ(*r[1], "InnoDB") << *r[0];
        EXPECT_EQ(*r[2], "1") << *r[0] << " has no primary key";
    }
    // Counts the routines that break the rule, so "0" is the pass. A routine that does not exist
    // is not counted here; its presence is checked by the first test.
    EXPECT_EQ(m_db.scalar("SELECT COUNT(*) FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = 'TALVRDB' "
                          "AND SECURITY_TYPE <> 'INVOKER' AND ROUTINE_NAME IN ('gm_LastSongJangNumber', 'gm_MaxChh_Find2', "
                          "'tv_next_admser', 'gm_ordjngbok', 'gm_image_search')"),
              "0");
}

// Runs before the migrations are applied again below: it sees the texts as
// the set-up scripts loaded them (a client character set taken from a POSIX
// locale would have stored every Hangul text double-encoded).
TEST_F(DbSchema, SeedTextsAreStoredAsWritten)
{
    // One program can stand under several numbers, as LI5135 does, so the ordering makes LIMIT 1
    // pick a definite row.
    EXPECT_EQ(m_db.scalar("SELECT PRONME FROM J130 WHERE PROIDD = 'TE1010' ORDER BY PRONUM LIMIT 1"),
              "배송사원마스터입력");
}

TEST_F(DbSchema, TextColumnsAreNotNullWithADefault)
{
    // The query returns only offenders: text columns that are nullable or have no default. No rows
    // at all means the rule holds.
    const auto rows = m_db.query(
        "SELECT CONCAT(TABLE_SCHEMA, '.', TABLE_NAME, '.', COLUMN_NAME) FROM information_schema.COLUMNS "
        "C JOIN information_schema.TABLES T USING (TABLE_SCHEMA, TABLE_NAME) "
        "WHERE TABLE_SCHEMA IN ('TALVRDB', 'TALVR_AS_DB') AND T.TABLE_TYPE = 'BASE TABLE' "
        "AND C.DATA_TYPE IN ('char', 'varchar', 'text', 'mediumtext', 'longtext') "
        "AND (C.IS_NULLABLE = 'YES' OR C.COLUMN_DEFAULT IS NULL) AND TABLE_NAME <> 'SCHEMA_MIGRATIONS'");
    for (const auto &r : rows) {
        const std::string name = *r[0];
        // Cuts the middle part out of schema.table.column. For "TALVRDB.J130.PRONME" the dots are
        // at 7 and 12, so substr(8, 4) gives "J130".
        const std::string table = name.substr(name.find('.') + 1, name.rfind('.') - name.find('.') - 1);
        // A table that is in neither expected set is passed over, whatever its columns look like.
        if (kMainTables.count(table) || kAsTables.count(table))
            ADD_FAILURE() << name;
    }
    // Date columns are CHAR(8) texts in every table that has them.
    for (const auto &r : m_db.query("SELECT CONCAT(TABLE_NAME, '.', COLUMN_NAME, ' ', COLUMN_TYPE) "
                                    "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = 'TALVRDB' "
                                    "AND COLUMN_NAME IN ('ADDDAT', 'STRDAT', 'ENDDAT', 'JNGDAT', 'CALDAT') "
                                    "AND COLUMN_TYPE <> 'char(8)'"))
        ADD_FAILURE() << *r[0];
}

// One full row into every table, read back column by column, rolled back.
TEST_F(DbSchema, EveryTableTakesAndGivesBackAFullRow)
{
    // All tables are filled inside one transaction on this connection, so the V224 query further
    // down sees the uncommitted L114 row and the final ROLLBACK takes the samples away.
    m_db.exec("START TRANSACTION");
    int rowNo = 0;
    std::string csLabel;
    // The map is walked in key order. 'D' sorts before '_', so the tables of TALVRDB come first.
    for (const auto &[schema, tables] : std::map<std::string, std::set<std::string>>{
             {"TALVRDB", kMainTables}, {"TALVR_AS_DB", kAsTables}}) {
        for (const auto &table : tables) {
            const auto cols = columnsOf(m_db, schema, table);
            ASSERT_FALSE(cols.empty()) << table;
            std::string names, marks, firstName;
            std::vector<std::optional<std::string>> values;
            std::vector<bool> numeric;
            for (const auto &c : cols) {
                // The server numbers these columns itself. Skipping them before anything is
                // appended keeps names, marks, values and numeric in step, so index i means the
                // same column in each, and firstName belongs to values[0].
                if (c.autoIncrement)
                    continue;
                // Columns A, B and C end up as "A, B, C" in names and "?, ?, ?" in marks.
                names += (names.empty() ? "" : ", ") + c.name;
                marks += marks.empty() ? "?" : ", ?";
                values.push_back(sampleValue(c, rowNo));
                numeric.push_back(isNumeric(c));
                if (firstName.empty())
                    firstName = c.name;
            }
            // Kept for the lookup in V224 after the insert, which searches BACODE for this value.
            if (table == "L114")
                csLabel = *values[0];
            const std::string fq = schema + "." + table;
            // An exception from any statement is recorded against this table and the loop moves
            // on, so one bad table hides no others and the ROLLBACK is still reached.
            try {
                // The counters are not transactional: their row is removed by hand.
                if (kCounterTables.count(table))
                    m_db.query("DELETE FROM " + fq + " WHERE " + firstName + " = ?", {values[0]});
                // Table and column names cannot be bound as parameters, so they are joined into
                // the text; the values are bound.
                m_db.query("INSERT INTO " + fq + " (" + names + ") VALUES (" + marks + ")", values);
                bool found = false;
                // The first column alone need not be unique. All rows sharing its value are read,
                // and one that matches in every column is enough.
                for (const auto &r : m_db.query("SELECT " + names + " FROM " + fq + " WHERE " + firstName + " = ?",
                                                {values[0]})) {
                    bool same = true;
                    for (size_t i = 0; i < values.size(); ++i) {
                        // A NULL that comes back is a mismatch; testing for it first also keeps
                        // the empty optional from being dereferenced below.
                        if (!r[i]) {
                            same = false;
                        } else if (numeric[i]) {
                            // Numbers are compared by value because the server may write them
                            // differently: "1.5" and "1.50" both become 1.5.
                            same = same && std::stod(*r[i]) == std::stod(*values[i]);
                        } else {
                            same = same && *r[i] == *values[i];
                        }
                    }
                    found = found || same;
                }
                EXPECT_TRUE(found) << fq << " did not give the row back";
                if (table == "L114")
                    EXPECT_EQ(m_db.scalar("SELECT COUNT(*) FROM V224 WHERE BACODE = ?", {csLabel}), "1");
                // The delete before the insert clears what a stopped run may have left; this one
                // removes the row just written.
                if (kCounterTables.count(table))
                    m_db.query("DELETE FROM " + fq + " WHERE " + firstName + " = ?", {values[0]});
            } catch (const std::exception &e) {
                ADD_FAILURE() << fq << ": " << e.what();
            }
            // Stands outside the try block, so a table that failed uses up its number too.
            ++rowNo;
        }
    }
    m_db.exec("ROLLBACK");
}

// Applying every migration again changes nothing: rows stay, counters go on.
TEST_F(DbSchema, MigrationsApplyAgainWithoutLoss)
{
    // Clears a marker row left by a run that stopped early. 987.5 has an exact binary form, so the
    // equality would match even in a floating-point column.
    m_db.exec("DELETE FROM J115 WHERE VERNUM = 987.5");
    m_db.exec("INSERT INTO J115 (VERNUM, VMTEXT) VALUES (987.5, '남는 행')");
    m_db.exec("CALL gm_LastSongJangNumber('06', '1', @s1, @f1, @t1)");
    // The output variables live in the session, so they must be read on the connection that made
    // the call.
    const auto before = m_db.query("SELECT @s1, @f1");
    const auto tablesBefore = tablesOf(m_db, "TALVRDB").size() + tablesOf(m_db, "TALVR_AS_DB").size();
    const std::string seedRows = m_db.scalar("SELECT COUNT(*) FROM J130");

    const auto files = DbTest::migrationFiles();
    // With no files the loop below would do nothing and the test would pass without proving
    // anything.
    ASSERT_FALSE(files.empty());
    for (const auto &f : files)
        ASSERT_EQ(DbTest::applySqlFile(f), 0) << f;

    // The marker would be gone if a migration had dropped and rebuilt the table or emptied it.
    EXPECT_EQ(m_db.scalar("SELECT VMTEXT FROM J115 WHERE VERNUM = 987.5"), "남는 행");
    EXPECT_EQ(tablesOf(m_db, "TALVRDB").size() + tablesOf(m_db, "TALVR_AS_DB").size(), tablesBefore);
    // An unchanged count shows that the seed rows were neither inserted twice nor lost.
    EXPECT_EQ(m_db.scalar("SELECT COUNT(*) FROM J130"), seedRows);
    m_db.exec("CALL gm_LastSongJangNumber('06', '1', @s2, @f2, @t2)");
    const auto after = m_db.query("SELECT @s2, @f2");
    // Joins two outputs into one comparable number, the second weighing a million times the first.
    // Outputs 5 and 2 give 2000005; 1 and 3 give 3000001, which is still greater although the
    // first output fell. This orders correctly while the first output stays below 1000000.
    const long long b = std::stoll(*before[0][1]) * 1000000 + std::stoll(*before[0][0]);
    const long long a = std::stoll(*after[0][1]) * 1000000 + std::stoll(*after[0][0]);
    EXPECT_GT(a, b) << "a counter went back after the second apply";
    m_db.exec("DELETE FROM J115 WHERE VERNUM = 987.5");
}

} // namespace

namespace {

// The seed every installation needs: code groups the screens rely on, the
// program list with the captions that choose a screen's variant, a sound tree.
TEST_F(DbSchema, SeedHoldsCodeGroupsAndTheProgramTree)
{
    // Asks only that each group has at least one row; the checks after the loop look at the
    // contents of a few of them.
    for (const char *group : {"A-001", "A-002", "B-001", "B-005", "B-031", "C-001", "C-002", "C-003", "C-007",
                              "C-010", "C-015", "C-017", "C-025", "C-030", "C-032", "C-046", "D-001", "G-114",
                              "G-717", "I-010", "J-110", "L-315", "P-001", "W-004"})
        EXPECT_NE(m_db.scalar("SELECT COUNT(*) FROM J104 WHERE JOBCDE = ?", {std::string(group)}), "0") << group;
    EXPECT_EQ(m_db.scalar("SELECT CDENME FROM J104 WHERE JOBCDE = 'A-001' ORDER BY SUNSER LIMIT 1"), "Y");
    // Joining the keys in SUNSER order checks content and order at once: a missing, doubled or
    // misplaced key changes the string.
    EXPECT_EQ(m_db.scalar("SELECT GROUP_CONCAT(CDEKEY ORDER BY SUNSER) FROM J104 WHERE JOBCDE = 'B-005'"),
              "GIOPT1,GIOPT2,GIOPT3,GIOPT4,GIOPT5,GIOPT6,GIOPT7,GIOPT8,GIOPT9");
    EXPECT_EQ(m_db.scalar("SELECT GROUP_CONCAT(JOBNME ORDER BY JOBNME) FROM J104 WHERE JOBCDE = 'G-717'"),
              "0,1,2,3,4,5");
    EXPECT_EQ(m_db.scalar("SELECT COUNT(*) FROM J104 WHERE JOBCDE = 'C-032' AND CDEKEY = '49'"), "1");
    // Looks for names outside the list, so it does not demand that every listed one is present.
    EXPECT_EQ(m_db.scalar("SELECT COUNT(*) FROM J104 WHERE JOBCDE = 'P-001' AND JOBNME NOT IN "
                          "('LR5140','LR5142','LR5144','LR5145','LR5146','LR5147','LR5244','LR5200',"
                          "'LR5141','LR5150','LR5151','LR5149')"),
              "0");
    EXPECT_EQ(m_db.scalar("SELECT COUNT(*) FROM NUMSEQ WHERE TAKCDE IN ('01','05','06','07','77')"), "5");

    struct Entry {
        std::string number, program, caption;
    };
    // The number is the lookup key because the program id is not unique: LI5135 appears four
    // times, each with another caption. Id and caption are compared as one text joined by a slash.
    for (const Entry &e : std::vector<Entry>{{"4013", "LI5135", "판매자전체배송상황조회"},
                                             {"503010", "LI5135", "배송사전체배송상황조회"},
                                             {"6001", "LI5135", "쇼핑몰전체배송상황조회"},
                                             {"7010", "LI5135", "제조사전체배송상황조회"},
                                             {"4001", "BB5102", "판매자고객주문데이터엑셀업로드"},
                                             {"5001", "BB5102", "배송사고객주문데이터엑셀업로드"},
                                             {"4002", "BE1118", "판매자엑셀레이아웃설정"},
                                             {"4005", "LI5335", "판매자정산데이터조회및수정"},
                                             {"7001", "LR5143", "제조사입고/배송운송장출력"}})
        EXPECT_EQ(m_db.scalar("SELECT CONCAT(PROIDD, '/', PRONME) FROM J130 WHERE PRONUM = ?", {e.number}),
                  e.program + "/" + e.caption);
    // Every row below the top level has a parent listed before it.
    for (const auto &r : m_db.query("SELECT C.PRONUM FROM J130 C LEFT JOIN J130 P "
                                    "ON P.PRONUM = LEFT(C.PRONUM, CHAR_LENGTH(C.PRONUM) - 2) "
                                    "WHERE CHAR_LENGTH(C.PRONUM) > 2 AND (P.PRONUM IS NULL OR P.DISSER >= C.DISSER "
                                    "OR P.PROIDD <> 'GRP')"))
        ADD_FAILURE() << "orphan program row " << *r[0];
}

} // namespace
