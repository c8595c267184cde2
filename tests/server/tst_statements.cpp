// Statements, parameters, procedures and transactions through the real
// middleware on the suite's database.
#include "netfixture.h"
#include "platform/net/queryman.h"

#include <gtest/gtest.h>

using Net::NetError;
using Net::TQueryMan;

namespace {

class Statements : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestEnv::servicesUp()) return;
        a = NetTest::connect();
        b = NetTest::connect();
        a->Exec("DROP TABLE IF EXISTS NETTEST_ROWS");
        a->Exec("CREATE TABLE NETTEST_ROWS (ID INT AUTO_INCREMENT PRIMARY KEY,"
                " TXT VARCHAR(200) NOT NULL DEFAULT '', NUM DECIMAL(10,2) NULL) ENGINE=InnoDB");
    }
    void TearDown() override
    {
        if (a && a->Connected()) a->Exec("DROP TABLE IF EXISTS NETTEST_ROWS");
    }
    int count(Net::TRequest &r)
    {
        return int(r.Open("SELECT COUNT(*) FROM NETTEST_ROWS").text(0, 0).toInt());
    }
    void insert(Net::TRequest &r, const QString &txt)
    {
        TQueryMan q(&r);
        q.setSQL("INSERT INTO NETTEST_ROWS (TXT) VALUES (:TXT)");
        q.ParamByName("TXT").setAsString(txt);
        q.ExecSQL();
    }
    std::unique_ptr<Net::TRequest> a, b;
};

TEST_F(Statements, TransactionsOfTwoClientsAreTheirOwn)
{
    TALVORIN_REQUIRE_SERVICES();
    ASSERT_TRUE(a->StartTransaction());
    EXPECT_TRUE(a->InTransaction());
    EXPECT_FALSE(b->InTransaction());
    insert(*a, "uncommitted");
    EXPECT_EQ(count(*a), 1);
    EXPECT_EQ(count(*b), 0);
    ASSERT_TRUE(a->Commit());
    EXPECT_FALSE(a->InTransaction());
    EXPECT_EQ(count(*b), 1);
}

TEST_F(Statements, RollbackLeavesNothing)
{
    TALVORIN_REQUIRE_SERVICES();
    ASSERT_TRUE(a->StartTransaction());
    insert(*a, "one");
    insert(*a, "two");
    ASSERT_TRUE(a->Rollback());
    EXPECT_EQ(count(*a), 0);
    EXPECT_EQ(count(*b), 0);
}

TEST_F(Statements, FailedStatementLeavesTheTransactionUsable)
{
    TALVORIN_REQUIRE_SERVICES();
    ASSERT_TRUE(a->StartTransaction());
    insert(*a, "before");
    TQueryMan bad(a.get());
    bad.setSQL("INSERT INTO NETTEST_ROWS (ID, TXT) SELECT MAX(ID), 'duplicate key' FROM NETTEST_ROWS");
    try {
        bad.ExecSQL();
        FAIL() << "duplicate key accepted";
    } catch (const NetError &e) {
        EXPECT_EQ(e.reason(), NetError::Server);
        EXPECT_EQ(e.serverCode(), 1062u);
        EXPECT_TRUE(e.message().startsWith(Net::kExecSqlError)) << e.what();
        EXPECT_TRUE(e.message().contains("Duplicate entry")) << e.what();
    }
    EXPECT_TRUE(a->InTransaction());
    insert(*a, "after");
    ASSERT_TRUE(a->Commit());
    EXPECT_EQ(count(*b), 2);
}

TEST_F(Statements, TransactionCallsAnswerFalseWithoutThrowing)
{
    TALVORIN_REQUIRE_SERVICES();
    Net::TRequest never;   // not connected
    EXPECT_FALSE(never.StartTransaction());
    EXPECT_FALSE(never.Commit());
    EXPECT_FALSE(never.Rollback());
    EXPECT_FALSE(never.InTransaction());
    EXPECT_TRUE(never.LastError().contains("not connected"));
}

TEST_F(Statements, ExceptionTextsCarryTheServerDetail)
{
    TALVORIN_REQUIRE_SERVICES();
    TQueryMan q(a.get());
    q.setSQL("SELECT * FROM TALVR_AS_DB.NETTEST_NO_SUCH_TABLE");
    try {
        q.Open();
        FAIL();
    } catch (const NetError &e) {
        EXPECT_TRUE(e.message().startsWith("NetServer: Can not open dataset (DataOpen)")) << e.what();
        EXPECT_TRUE(e.message().contains("NETTEST_NO_SUCH_TABLE' doesn't exist")) << e.what();
    }
    q.setSQL("UPDATE TALVR_AS_DB.NETTEST_NO_SUCH_TABLE SET X = 1");
    try {
        q.ExecSQL();
        FAIL();
    } catch (const NetError &e) {
        EXPECT_TRUE(e.message().startsWith("NetServer: ExecSQL Error (ExecSQL)")) << e.what();
        EXPECT_TRUE(e.message().contains("doesn't exist")) << e.what();
    }
    // the session goes on after both
    q.setSQL("SELECT 1 AS ONE");
    q.Open();
    EXPECT_EQ(q.FieldByName("one").AsInteger(), 1);
}

TEST_F(Statements, ParametersRoundTripUnchanged)
{
    TALVORIN_REQUIRE_SERVICES();
    const QStringList cases = {
        "it's a \"quote\"",
        "back\\slash \\' \\\\ end\\",
        "'; DROP TABLE NETTEST_ROWS; --",
        "한글 배송 조회 ㄱㄴㄷ",
        QString::fromUtf8("\x01\x02\x7f tab\t cr\r lf\n \x1a ctrl-z"),
        ":TXT ? @v `x` /* c */ # h",
        "",
    };
    for (const QString &text : cases) {
        insert(*a, text);
        TQueryMan q(a.get());
        q.setSQL("SELECT TXT, ':NOT_A_PARAM' AS LIT FROM NETTEST_ROWS WHERE TXT = :TXT AND ID = LAST_INSERT_ID()");
        q.ParamByName("txt").setAsString(text);
        q.Open();
        ASSERT_EQ(q.RecordCount(), 1) << text.toStdString();
        EXPECT_EQ(q.FieldByName("TXT").AsString(), text);
        EXPECT_EQ(q.FieldByName("LIT").AsString(), ":NOT_A_PARAM");
    }
    EXPECT_EQ(count(*a), int(cases.size()));   // the table survived every text
}

TEST_F(Statements, DatasetWalksRowsWithExactNamesAndTypes)
{
    TALVORIN_REQUIRE_SERVICES();
    // Ids are distinct and increasing; a cluster steps them by its node
    // count, so they need not be consecutive.
    TQueryMan ins(a.get());
    ins.setSQL("INSERT INTO NETTEST_ROWS (TXT, NUM) VALUES (:T, :N)");
    std::vector<quint64> ids;
    for (int i = 1; i <= 3; ++i) {
        ins.setParam("T", QString("row%1").arg(i));
        ins.setParam("N", i == 2 ? QVariant() : QVariant(i * 1.25));
        ins.ExecSQL();
        EXPECT_EQ(ins.RowsAffected(), 1);
        ids.push_back(ins.LastInsertId());
        if (i > 1)
            EXPECT_GT(ids[size_t(i - 1)], ids[size_t(i - 2)]);
    }
    TQueryMan q(a.get());
    q.setSQL("SELECT ID AS RowId, TXT AS txtValue, NUM FROM NETTEST_ROWS WHERE ID >= :LO AND ID <= :HI ORDER BY ID");
    q.ParamByName("LO").setAsInteger(qint64(ids.front()));
    q.ParamByName("HI").setAsInteger(qint64(ids.back()));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 3);
    ASSERT_EQ(q.FieldCount(), 3);
    EXPECT_EQ(q.Fields(0).FieldName(), "RowId");
    EXPECT_EQ(q.Fields(1).FieldName(), "txtValue");
    EXPECT_EQ(q.Fields(2).Kind(), Net::Wire::Kind::Decimal);
    QStringList seen;
    for (q.First(); !q.Eof(); q.Next()) {
        seen << q.FieldByName("TXTVALUE").AsString();
        const int i = int(seen.size());
        EXPECT_EQ(quint64(q.FieldByName("RowId").AsInteger()), ids[size_t(i - 1)]);
        if (i == 2) {
            EXPECT_TRUE(q.FieldByName("NUM").IsNull());
            EXPECT_EQ(q.FieldByName("NUM").AsFloat(), 0.0);
        } else {
            EXPECT_DOUBLE_EQ(q.FieldByName("NUM").AsFloat(), i * 1.25);
        }
    }
    EXPECT_EQ(seen, QStringList({"row1", "row2", "row3"}));
    EXPECT_THROW(q.FieldByName("NOPE"), std::out_of_range);
    EXPECT_THROW(q.ParamByName("NOPE"), std::out_of_range);
}

TEST_F(Statements, ProcedureOutputParametersByName)
{
    TALVORIN_REQUIRE_SERVICES();
    a->Exec("DROP PROCEDURE IF EXISTS NETTEST_NEXT");
    a->Exec("CREATE PROCEDURE NETTEST_NEXT(IN pKind VARCHAR(10), IN pCount INT,"
            " OUT sernum INT, OUT fixnum INT, OUT takcde VARCHAR(10))"
            " BEGIN SET sernum = 1000 + pCount; SET fixnum = 6; SET takcde = CONCAT(pKind, '-한'); END");
    Net::ProcResult r = a->CallProc("NETTEST_NEXT", {"01", "3"}, {"sernum", "fixnum", "takcde"});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.value("SERNUM").toLongLong(), 1003);
    EXPECT_EQ(r.value("fixnum").toLongLong(), 6);
    EXPECT_EQ(r.value("takcde").toString(), "01-한");

    Net::ProcResult missing = a->CallProc("NETTEST_NO_SUCH_PROC", {"x"}, {"o"});
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.error.contains("does not exist")) << missing.error.toStdString();
    Net::ProcResult badName = a->CallProc("NETTEST_NEXT(1);DROP TABLE NETTEST_ROWS;--", {}, {});
    EXPECT_FALSE(badName.ok);
    EXPECT_EQ(count(*a), 0);   // still there
    a->Exec("DROP PROCEDURE NETTEST_NEXT");
}

TEST_F(Statements, SessionUsesTheHouseSqlModeAndCharset)
{
    TALVORIN_REQUIRE_SERVICES();
    Net::DataSet ds = a->Open("SELECT @@SESSION.sql_mode AS M, @@character_set_client AS C, DATABASE() AS D");
    EXPECT_EQ(ds.text(0, 0), "STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION");
    EXPECT_EQ(ds.text(0, 1), "utf8mb4");
    EXPECT_EQ(ds.text(0, 2), "TALVRDB");
    // statements may still name the after-service database
    EXPECT_NO_THROW(a->Open("SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = 'TALVR_AS_DB'"));
}

} // namespace
