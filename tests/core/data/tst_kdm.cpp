// The data module against the private database through the middleware:
// neutral values on failure, numbering with its retries, the usage log, the
// waybill check with its indirection, and the password hashes.
#include "core/data/kdm.h"
#include "platform/net/neterror.h"
#include "core/data/session.h"
#include "core/util/dateformat.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "testenv.h"
#include "testsignin.h"
#include "fixturedb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <thread>

namespace {

// QCoreApplication keeps references to argc and argv, so both are static and outlive this call.
// The instance is built on the first call and shared by the later tests.
QCoreApplication &app()
{
    static int argc = 1;
    static char name[] = "tst_kdm";
    static char *argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

// Counts the procedure calls and can make the first ones fail.
class CountingKdm : public TfKDM {
public:
    int calls = 0;
    // Compared with calls, which keeps growing, so a test sets calls back to 0 before it injects
    // failures or else counts from the present value.
    int failFirst = 0;
    bool throwServerError = false;

protected:
    // The server error is thrown before the call is counted. Otherwise calls goes up by one, and
    // the call fails without reaching the server while the old count is below failFirst: with
    // calls 0 and failFirst 1 the first call fails and the second goes through.
    Net::ProcResult CallProc(const QString &name, const QVariantList &args, const QStringList &outs) override
    {
        if (throwServerError)
            throw Net::NetError(Net::NetError::Server, "injected server error", 1305);
        if (calls++ < failFirst)
            return Net::ProcResult{false, QStringLiteral("injected"), {}};
        return TfKDM::CallProc(name, args, outs);
    }
};

// A prefix of this run, so parallel tests and reruns never meet.
QString tag()
{
    // The remainder keeps the prefix at six characters or fewer: process 1234567 gives K34567.
    static const QString t = QStringLiteral("K%1").arg(QCoreApplication::applicationPid() % 100000);
    return t;
}

class Kdm : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALVORIN_REQUIRE_SERVICES();
        app();
        m_kdm = std::make_unique<CountingKdm>();
        // Host, password and ping interval are set before Connect, and the sign-in follows on the
        // open connection.
        m_kdm->SetHost(QString::fromStdString(TestEnv::netHost()), TestEnv::netPort());
        m_kdm->db->setPassword(QString::fromStdString(TestEnv::netPassword()));
        m_kdm->db->setPingInterval(0);
        m_kdm->db->Connect();
        TestEnv::signIn(*m_kdm->db);
    }
    void exec(const QString &sql, const QVariantList &params = {}) { TestDb::exec(*m_kdm->db, sql, params); }
    // Writes one L222 line anew. BACODE, ORDCDE and MATCDE start out as the waybill number itself;
    // a column named in cols replaces its default or is appended. Names and values have to grow in
    // step, because the values are bound by position.
    void addLine(const QString &bacode, const QVariantMap &cols)
    {
        QStringList names{"BACODE", "ORDCDE", "MATCDE"};
        QVariantList values{bacode, bacode, bacode};
        for (auto it = cols.begin(); it != cols.end(); ++it) {
            const qsizetype at = names.indexOf(it.key());
            if (at >= 0) {
                values[at] = it.value();
            } else {
                names << it.key();
                values << it.value();
            }
        }
        // Deleting first lets a test write the same number again, for instance after a run that
        // left its rows behind.
        exec(QStringLiteral("DELETE FROM L222 WHERE BACODE = ?"), {bacode});
        exec(QStringLiteral("INSERT INTO L222 (%1) VALUES (%2)")
                 .arg(names.join(','), QStringList(names.size(), "?").join(',')),
             values);
    }
    // PYOGUM is the flag that the waybill check goes by: with "Y" other sellers may use the
    // waybill too, with "N" they may not.
    void addSeller(const QString &code, const QString &pyogum)
    {
        exec(QStringLiteral("DELETE FROM I101 WHERE SAUPNM = ?"), {code});
        exec(QStringLiteral("INSERT INTO I101 (SAUPNM, SABUNN, PYOGUM) VALUES (?, ?, ?)"), {code, code, pyogum});
    }
    std::unique_ptr<CountingKdm> m_kdm;
};

TEST_F(Kdm, ModuleSetsDateFormatAndConnections)
{
    EXPECT_EQ(FormatSettings.ShortDateFormat, "yyyy-mm-dd");
    EXPECT_EQ(FormatSettings.DateSeparator, '-');
    // The fixture never sets fKDM, so creating the module is what puts it there. Tests that create
    // more modules have to set it back.
    EXPECT_EQ(fKDM, m_kdm.get());
    EXPECT_EQ(m_kdm->db->timeOut(), 1200);
    EXPECT_EQ(m_kdm->db_lock->timeOut(), 600);
    EXPECT_EQ(m_kdm->Transdb->timeOut(), 5);
    // The fixture calls SetHost once on the module, and the lock connection has to follow it.
    EXPECT_EQ(m_kdm->db_lock->host(), m_kdm->db->host());
    EXPECT_EQ(m_kdm->Transdb->applicationName(), "MerakoSoft");
    EXPECT_EQ(m_kdm->Timer1->interval(), 5000);
    EXPECT_FALSE(m_kdm->Timer1->isActive());
}

TEST_F(Kdm, FirstColumnLookupsAndTheirNeutralValues)
{
    EXPECT_EQ(m_kdm->GetSqlInt("SELECT COUNT(*) FROM L222 WHERE CUSCDE = ?", {tag() + "none"}), 0);
    // GetSqlInt answers 1 for NULL, empty text or no row at all, and -1 for a refused statement or
    // text that is no number. A caller therefore cannot tell a real 1 from a missing row, while a
    // count of 0 comes back as 0.
    EXPECT_EQ(m_kdm->GetSqlInt("SELECT NULL"), 1);
    EXPECT_EQ(m_kdm->GetSqlInt("SELECT ''"), 1);
    EXPECT_EQ(m_kdm->GetSqlInt("SELECT 5 FROM L222 WHERE 1 = 0"), 1);
    EXPECT_EQ(m_kdm->GetSqlInt("SELEC 1"), -1);
    EXPECT_EQ(m_kdm->GetSqlInt("SELECT 42"), 42);
    EXPECT_EQ(m_kdm->GetSqlInt("SELECT CAST(17 AS DECIMAL(10,2))"), 17);
    EXPECT_EQ(m_kdm->GetSqlInt("SELECT 'abc'"), -1);
    EXPECT_EQ(m_kdm->GetSqlStr("SELECT 'abc', 'x'"), "abc");
    EXPECT_EQ(m_kdm->GetSqlStr("SELECT 'a' FROM L222 WHERE 1 = 0"), "");
    // A refused statement and an empty result look the same here: both give empty text.
    EXPECT_EQ(m_kdm->GetSqlStr("SELEC 1"), "");
}

TEST_F(Kdm, ServerTimeAndUsageLog)
{
    // Fixes the clock of this database session, so that the server time and the time in the log
    // row can be compared exactly.
    exec("SET timestamp = UNIX_TIMESTAMP('2026-12-26 22:05:09')");
    EXPECT_EQ(m_kdm->GetServerTime("YYYYMMDD HHMM"), "20261226 2205");
    EXPECT_EQ(m_kdm->GetServerTime("HH:MM"), "22:05");

    // The user goes into SVRIPP, so an id made from the run's prefix finds only the row written
    // here.
    Session.UserId = tag() + "user";
    m_kdm->WriteErrLog("10.1.2.3", "화면", "저장");
    const Net::DataSet rows = m_kdm->db->Open("SELECT LOGTIM, CURLOG, DNSIPP FROM ERRLOG WHERE SVRIPP = ?", {Session.UserId});
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.text(0, 0), "20261226220509");
    EXPECT_EQ(rows.text(0, 1), "화면:저장");
    EXPECT_EQ(rows.text(0, 2), "10.1.2.3");

    // a row the table refuses, and a dropped connection: silence
    EXPECT_NO_THROW(m_kdm->WriteErrLog(QString(100, 'x'), "where", "what"));
    // Still one row: the refused one was dropped without an exception.
    EXPECT_EQ(m_kdm->GetSqlInt("SELECT COUNT(*) FROM ERRLOG WHERE SVRIPP = ?", {Session.UserId}), 1);
    // From here on each call has to return its neutral value instead of throwing. For
    // GetNextAdmSer that is 1, the same as a true first serial, so its result does not show the
    // failure.
    m_kdm->db->Disconnect();
    EXPECT_NO_THROW(m_kdm->WriteErrLog("a", "b", "c"));
    EXPECT_EQ(m_kdm->GetServerTime("YYYYMMDD"), "");
    EXPECT_EQ(m_kdm->GetSqlInt("SELECT 1"), -1);
    EXPECT_EQ(m_kdm->GetNextAdmSer("x", "20260101"), 1);
    EXPECT_EQ(m_kdm->GetNextWaybillNo("01"), "");
    EXPECT_EQ(m_kdm->FindMaxChhSerial("x", "20260101"), "");
    int serial = 0, prefix = 0;
    QString text = "old";
    EXPECT_EQ(m_kdm->GetNextWaybillNoCached("01", 2, text, serial, prefix), "");
    EXPECT_EQ(serial, 0);
    EXPECT_EQ(prefix, 0);
}

TEST_F(Kdm, NextAdmSer)
{
    const QString cus = tag() + "A";
    // Both tables are cleared, because a serial depends on the lines already entered and on the
    // reservations in ADMSEQ.
    exec("DELETE FROM L222 WHERE CUSCDE = ?", {cus});
    exec("DELETE FROM ADMSEQ WHERE CUSCDE = ?", {cus});
    EXPECT_EQ(m_kdm->GetNextAdmSer(cus, "20260105"), 1);
    addLine(tag() + "A1", {{"CUSCDE", cus}, {"ADDDAT", "20260105"}, {"ADMSER", 17}});
    addLine(tag() + "A2", {{"CUSCDE", cus}, {"ADDDAT", "20260105"}, {"ADMSER", 3}});
    addLine(tag() + "A3", {{"CUSCDE", cus}, {"ADDDAT", "20260106"}, {"ADMSER", 40}});
    // The highest serial of this customer on this day is 17, so 18 follows; the 40 belongs to
    // another day. The 1 reserved by the earlier call does not hold the count down.
    EXPECT_EQ(m_kdm->GetNextAdmSer(cus, "20260105"), 18);
    EXPECT_EQ(m_kdm->GetNextAdmSer(cus, "20260107"), 1);
}

// Serials are reserved: a block of three leaves the next caller after it,
// and 50 desks asking at once get 50 different serials.
TEST_F(Kdm, NextAdmSerIsReservedForConcurrentDesks)
{
    const QString cus = tag() + "P";
    exec("DELETE FROM ADMSEQ WHERE CUSCDE = ?", {cus});
    // Reserves 1, 2 and 3 and returns the first of them, so the next two callers get 4 and 5.
    EXPECT_EQ(m_kdm->GetNextAdmSer(cus, "20260105", 3), 1);
    EXPECT_EQ(m_kdm->GetNextAdmSer(cus, "20260105"), 4);
    EXPECT_EQ(m_kdm->GetNextAdmSer(cus, "20260105"), 5);

    constexpr int kDesks = 50;
    std::vector<std::unique_ptr<CountingKdm>> desks;
    for (int i = 0; i < kDesks; ++i) {
        desks.push_back(std::make_unique<CountingKdm>());
        desks.back()->SetHost(QString::fromStdString(TestEnv::netHost()), TestEnv::netPort());
        desks.back()->db->setPassword(QString::fromStdString(TestEnv::netPassword()));
        desks.back()->db->setPingInterval(0);
        desks.back()->db->setSessionKey(m_kdm->db->sessionKey());   // signed in as the fixture's user
        desks.back()->db->Connect();
    }
    // Creating the desks has moved the global to the last of them, so it is pointed back at the
    // fixture's module.
    fKDM = m_kdm.get();
    std::vector<int> got(kDesks, 0);
    std::vector<std::thread> threads;
    // Each thread works on its own module and connection and writes its own slot, so the desks
    // meet only in the database.
    for (int i = 0; i < kDesks; ++i)
        threads.emplace_back([&, i] { got[size_t(i)] = desks[size_t(i)]->GetNextAdmSer(cus, "20260106"); });
    for (auto &t : threads)
        t.join();
    std::sort(got.begin(), got.end());
    // unique needs the sorted order from the line above. Fifty different numbers with 1 as the
    // lowest and 50 as the highest can only be 1 to 50 without a gap.
    EXPECT_EQ(std::unique(got.begin(), got.end()) - got.begin(), kDesks);
    EXPECT_EQ(got.front(), 1);
    EXPECT_EQ(got.back(), kDesks);
    desks.clear();
    // Set again once the desks are destroyed, so that the global refers to the module that is
    // still alive.
    fKDM = m_kdm.get();
}

TEST_F(Kdm, MaxChhSerialRetriesOnce)
{
    const QString cus = tag() + "C";
    // The count is not reset before the test, so the first serial is only required to be above 0
    // and the next one is compared with it.
    const QString first = m_kdm->FindMaxChhSerial(cus, "20260105");
    EXPECT_GT(first.toInt(), 0);
    EXPECT_EQ(m_kdm->calls, 1);

    m_kdm->calls = 0;
    m_kdm->failFirst = 1;
    // The injected failure never reaches the server and uses up no number, so the second attempt
    // gets exactly the next one.
    EXPECT_EQ(m_kdm->FindMaxChhSerial(cus, "20260105").toInt(), first.toInt() + 1);
    EXPECT_EQ(m_kdm->calls, 2);

    m_kdm->calls = 0;
    // Two failures use up both attempts: the result is empty and no third call is made.
    m_kdm->failFirst = 2;
    EXPECT_EQ(m_kdm->FindMaxChhSerial(cus, "20260105"), "");
    EXPECT_EQ(m_kdm->calls, 2);

    m_kdm->calls = 0;
    m_kdm->failFirst = 0;
    EXPECT_EQ(m_kdm->FindMaxChhSerial(cus, "2026-01-05"), ""); // no batch issued: asked twice
    EXPECT_EQ(m_kdm->calls, 2);
}

TEST_F(Kdm, NextWaybillNoRetriesAfterAPause)
{
    const QString label = m_kdm->GetNextWaybillNo("01", 1);
    EXPECT_EQ(label.size(), 10) << label.toStdString();
    EXPECT_TRUE(m_kdm->GetNextWaybillNo("77").endsWith("153"));

    const QString kind = tag();
    // The number is the prefix followed by the serial padded to WIDTH digits, and LSTNUM is the
    // last serial given out: 4 and 000001 make 4000001.
    exec("REPLACE INTO NUMSEQ (TAKCDE, FIXNUM, LSTNUM, WIDTH) VALUES (?, 4, 0, 6)", {kind});
    EXPECT_EQ(m_kdm->GetNextWaybillNo(kind, 1), "4000001");
    EXPECT_EQ(m_kdm->GetNextWaybillNo(kind, 1), "4000002");

    m_kdm->calls = 0;
    m_kdm->failFirst = 1;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(m_kdm->GetNextWaybillNo(kind, 1), "4000003");
    // The second attempt comes after a pause of at least 100 ms. The number is 4000003, so the
    // failed attempt skipped none.
    EXPECT_GE(clock.elapsed(), 100);
    EXPECT_EQ(m_kdm->calls, 2);

    m_kdm->calls = 0;
    m_kdm->failFirst = 0;
    EXPECT_EQ(m_kdm->GetNextWaybillNo("XX", 1), ""); // unknown kind: serial 0 twice
    EXPECT_EQ(m_kdm->calls, 2);
}

TEST_F(Kdm, CachedBlockOfWaybillNumbers)
{
    const QString kind = tag() + "B";
    // The last serial given out is 10, so a block of three covers 11 to 13, and the first call
    // returns 5000011 with serial 11 and prefix 5.
    exec("REPLACE INTO NUMSEQ (TAKCDE, FIXNUM, LSTNUM, WIDTH) VALUES (?, 5, 10, 6)", {kind});
    int serial = 0, prefix = 0;
    QString text;
    EXPECT_EQ(m_kdm->GetNextWaybillNoCached(kind, 3, text, serial, prefix), "5000011");
    EXPECT_EQ(text, "5000011");
    EXPECT_EQ(serial, 11);
    EXPECT_EQ(prefix, 5);
    const int calls = m_kdm->calls;
    // the caller formats the rest of the block itself
    serial += 2;
    // Serial and prefix are already set, so 13 is formatted from them as 5000013 without another
    // procedure call.
    EXPECT_EQ(m_kdm->GetNextWaybillNoCached(kind, 1, text, serial, prefix), "5000013");
    EXPECT_EQ(m_kdm->calls, calls);
    // the server continues after the block
    EXPECT_EQ(m_kdm->GetNextWaybillNo(kind), "5000014");
}

TEST_F(Kdm, WaybillUsableFollowsNewsab)
{
    const QString closed = tag() + "SN", open = tag() + "SY", other = tag() + "SO";
    addSeller(closed, "N");
    addSeller(open, "Y");
    addLine(tag() + "W1", {{"PANCDE", closed}});
    addLine(tag() + "W2", {{"PANCDE", open}});
    // NEWSAB leads to the line whose MATCDE has that value. W3 is thereby judged by the seller of
    // W4, which is closed, and W5 by W6, which has no seller, although W5's own seller is closed.
    addLine(tag() + "W3", {{"PANCDE", ""}, {"NEWSAB", tag() + "M4"}});
    addLine(tag() + "W4", {{"PANCDE", closed}, {"MATCDE", tag() + "M4"}});
    addLine(tag() + "W5", {{"PANCDE", closed}, {"NEWSAB", tag() + "M6"}});
    addLine(tag() + "W6", {{"PANCDE", ""}, {"MATCDE", tag() + "M6"}});
    struct Case { const char *waybill; QString seller; bool usable; };
    // A closed seller's waybill is usable by that seller alone; an open seller's waybill and a
    // number without a line are usable by others too.
    const Case cases[] = {{"W1", closed, true}, {"W1", other, false}, {"W2", other, true}, {"W3", other, false},
                          {"W3", closed, true}, {"W5", other, true}, {"none", other, true}};
    for (const Case &c : cases)
        EXPECT_EQ(m_kdm->IsWaybillUsable(tag() + c.waybill, c.seller), c.usable) << c.waybill;
}

TEST_F(Kdm, PrintFlagsAndDuplicates)
{
    const QString cus = tag() + "P";
    exec("DELETE FROM L003 WHERE CUSCDE = ?", {cus});
    // A customer without a row in L003 counts as not set.
    EXPECT_FALSE(m_kdm->IsPrnJum(cus));
    exec("INSERT INTO L003 (CUSCDE, PRNJUM, PRNADD) VALUES (?, 'Y', 'N')", {cus});
    EXPECT_TRUE(m_kdm->IsPrnJum(cus));
    EXPECT_FALSE(m_kdm->IsPrnAdd(cus));

    addLine(tag() + "D1", {{"ORDCDE", tag() + "ORD"}, {"OWNTEL", "010-1234-5678"}});
    // The stored telephone has hyphens and the one asked for has none; they must match all the
    // same.
    EXPECT_EQ(m_kdm->FindOrderDuplicate(tag() + "ORD", "01012345678", ""), tag() + "D1");
    EXPECT_EQ(m_kdm->FindOrderDuplicate(tag() + "ORD", "0100000000", ""), "");
    // A call the server refused is never "no duplicate": the caller's marker comes back.
    m_kdm->throwServerError = true;
    EXPECT_EQ(m_kdm->FindOrderDuplicate(tag() + "ORD", "01012345678", "", "?"), "?");
    m_kdm->throwServerError = false;
    // calls was not reset, so the limit is set one above it and exactly the next call fails: with
    // calls at 2 the limit is 3.
    m_kdm->failFirst = m_kdm->calls + 1;
    EXPECT_EQ(m_kdm->FindOrderDuplicate(tag() + "ORD", "01012345678", "", "?"), "?");
}

TEST_F(Kdm, PasswordHashes)
{
    EXPECT_EQ(m_kdm->MySqlPassword("abc"), "*0D3CED9BEC10A777AEC23CCC353A8C08A633045E");
    // Compared with the server's own PASSWORD(); the quote in the text shows that it is hashed as
    // it stands.
    EXPECT_EQ(m_kdm->MySqlPassword("it's"), m_kdm->GetSqlStr("SELECT PASSWORD(?)", {"it's"}));
    EXPECT_EQ(TfKDM::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Hangul is hashed as its legacy code-page bytes (B0 A1 for 가)
    EXPECT_EQ(TfKDM::Sha256Hex("가"), "78fbe360deed3fd09565464bcfd57912e597015cee3fcf5ee0e256265a81b876");
}

// Needs no fixture, as the statement is only built and never run. Session is global, so the fields
// used are cleared at the end for the tests that follow.
TEST(KdmOffline, CustomerLookupStatement)
{
    Session.AgencyDept.clear();
    const TLookupSql all = TfKDM().GetCustomerSql();
    EXPECT_EQ(all.Text, "Select SABUNN[거래처코드], CMPNME[거래처명] from I101 WHERE  SABUNN <> '' ");
    EXPECT_TRUE(all.Params.isEmpty());
    Session.AgencyDept = "701";
    Session.CompanyCode = "A'1";
    const TLookupSql own = TfKDM().GetCustomerSql();
    // With an agency department set, the company code limits the list. It travels as the parameter
    // BIZSAB, so the quote in A'1 does not enter the statement text.
    EXPECT_EQ(own.Text, "Select SABUNN[거래처코드], CMPNME[거래처명] from I101 WHERE  SABUNN <> '' AND BIZSAB = :BIZSAB ");
    EXPECT_EQ(own.Params.value("BIZSAB").toString(), "A'1");
    Session.AgencyDept.clear();
    Session.CompanyCode.clear();
}

} // namespace
