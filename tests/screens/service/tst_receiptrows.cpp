// The shared rules of the manual receipts: line numbers within the row's own
// company and date, the import's cell treatments and the slip texts.
#include "screens/service/receiptrows.h"
#include "fixturedb.h"
#include "testenv.h"
#include "testsignin.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

using namespace ReceiptRows;

TEST(ReceiptRows, LineNumbersCountWithinTheRowsOwnDate)
{
    TALVORIN_REQUIRE_SERVICES();
    auto db = std::make_unique<Net::TRequest>();
    db->setHost(QString::fromStdString(TestEnv::netHost()));
    db->setPort(TestEnv::netPort());
    db->setPassword(QString::fromStdString(TestEnv::netPassword()));
    db->setPingInterval(0);
    db->Connect();
    TestEnv::signIn(*db);
    const QString company = QStringLiteral("TVCS67N");
    const QString yesterday = QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyyMMdd"));
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QString other = QStringLiteral("TVCS67O");
    // Deleted at the start as well as at the end, so that rows of an interrupted run cannot spoil
    // the first expectation, which needs an empty company.
    db->Exec(QStringLiteral("DELETE FROM L115 WHERE CUSCDE IN (?, ?)"), {company, other});
    EXPECT_EQ(NextLine(*db, company, today), 1);
    for (int line : {1, 2})
        db->Exec(QStringLiteral("INSERT INTO L115 (CUSCDE, ADDDAT, ATOSLN) VALUES (?, ?, ?)"), {company, yesterday, line});
    db->Exec(QStringLiteral("INSERT INTO L115 (CUSCDE, ADDDAT, ATOSLN) VALUES (?, ?, 7)"), {other, yesterday});
    EXPECT_EQ(NextLine(*db, company, yesterday), 3);
    EXPECT_EQ(NextLine(*db, company, today), 1);
    EXPECT_EQ(NextLine(*db, other, yesterday), 8);
    db->Exec(QStringLiteral("DELETE FROM L115 WHERE CUSCDE IN (?, ?)"), {company, other});
}

TEST(ReceiptRows, ImportCellTreatments)
{
    EXPECT_EQ(ImportDate(QStringLiteral("2025-01-05")), QStringLiteral("20250105"));
    EXPECT_EQ(ImportDate(QStringLiteral("20250105")), QStringLiteral("20250105"));
    EXPECT_EQ(ImportDate(QString()), QString());
    EXPECT_EQ(ImportAmount(QStringLiteral("1,200원")), QStringLiteral("1200"));
    EXPECT_EQ(ImportAmount(QStringLiteral("12.5")), QStringLiteral("12.5"));
    // An amount is never empty: a missing one and a word without digits both become "0", while a
    // decimal point is kept.
    EXPECT_EQ(ImportAmount(QString()), QStringLiteral("0"));
    EXPECT_EQ(ImportAmount(QStringLiteral("없음")), QStringLiteral("0"));
    EXPECT_EQ(ImportText(QStringLiteral("a,b")), QStringLiteral("a，b"));
    // The apostrophe and the backtick both become the same single prime, the double quote a double
    // prime.
    EXPECT_EQ(ImportText(QStringLiteral("it's `x` \"y\"")), QStringLiteral("it′s ′x′ ″y″"));
}

TEST(ReceiptRows, SlipTelephoneDashes)
{
    const struct {
        // Length alone does not decide the split: of the two numbers with twelve digits, 0505 is
        // cut 4-4-4 and 82 is cut 2-2-4-4. Numbers that already hold a dash or a blank, and those
        // of seven digits or none, pass unchanged.
        const char *in, *out;
    } cases[] = {
        {"0212345678", "02-1234-5678"}, {"01012345678", "010-1234-5678"}, {"0311234567", "031-123-4567"},
        {"12345678", "1234-5678"},       {"021234567", "02-123-4567"},     {"11012345678", "11-01-234-5678"},
        {"050512345678", "0505-1234-5678"}, {"820212345678", "82-02-1234-5678"},
        {"02-123-4567", "02-123-4567"},  {"02 1234 5678", "02 1234 5678"}, {"1234567", "1234567"}, {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SlipPhone(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(ReceiptRows, SlipDatesCounterAndKeys)
{
    EXPECT_EQ(SlipDate(QStringLiteral("20250105")), QStringLiteral("2025년 01월05일"));
    EXPECT_EQ(SlipDate(QString()), QString());
    EXPECT_EQ(SlipPrintDate(QDate(2025, 1, 5)), QStringLiteral("출력:25.01.05"));
    EXPECT_EQ(SlipCounter(1, 3), QStringLiteral("1/3"));
    // The line is appended without leading zeros, so 12 adds just "12" to the company and the
    // date.
    EXPECT_EQ(RowKey(QStringLiteral("K01"), QStringLiteral("20250105"), 12), QStringLiteral("K012025010512"));
    // An empty part between two "$" is dropped and does not become an empty key.
    EXPECT_EQ(SplitKeys(QStringLiteral("a$b$$c")), (QStringList{"a", "b", "c"}));
}
