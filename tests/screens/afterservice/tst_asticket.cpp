// What the after-service screens share about tickets: numbers and their
// keys, the amounts, the period of use, the base customer setting.
#include "screens/afterservice/asticket.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace AsTicket;

TEST(AsTicket, NumberAndItsKey)
{
    EXPECT_EQ(Number("20250310", 7), "20250310-007");
    EXPECT_EQ(Number("20250310", 1000), "20250310-1000");
    QString date;
    int serial = 0;
    ASSERT_TRUE(ParseNumber("20250310-1000", &date, &serial));
    EXPECT_EQ(date, "20250310");
    EXPECT_EQ(serial, 1000);
    ASSERT_TRUE(ParseNumber("20250310-004", &date, &serial));
    EXPECT_EQ(serial, 4);
    for (const char *bad : {"", "20250310", "2025031-004", "20250310-", "20250310-0", "2025o310-004", "20250310-4a"})
        EXPECT_FALSE(ParseNumber(QString::fromLatin1(bad), &date, &serial)) << bad;
}

TEST(AsTicket, AmountsOfFreeAndPaidTickets)
{
    // Paid: labour, parts (prices, no quantity) and exchange difference count.
    const Amounts paid = Compute("1", 10, {{3, 1}, {2, 0}}, 0, 0, 0, 0);
    EXPECT_EQ(paid.parts, 5);
    EXPECT_EQ(paid.exchange, 1);
    EXPECT_EQ(paid.total, 16);
    EXPECT_EQ(paid.vat, 1);
    EXPECT_EQ(paid.supply, 15);
    // Free: only call-out, other and accessories less the discount.
    const Amounts free = Compute("0", 10, {{3, 1}}, 4, 2.5, 1, 1.5);
    EXPECT_EQ(free.labour, 0);
    EXPECT_EQ(free.parts, 0);
    EXPECT_EQ(free.total, 4 + 2 + 1 - 2); // halves to even: 2.5 is 2, 1.5 is 2
    EXPECT_EQ(free.vat, 0);
    EXPECT_EQ(free.supply, 5);
    // A total of 6 is stored with VAT 0, though the screen shows 1 while editing.
    EXPECT_EQ(Compute("0", 0, {}, 6, 0, 0, 0).vat, 0);
    EXPECT_EQ(ShownVat(6), 1);
    EXPECT_EQ(ShownVat(16.5), 2);
}

TEST(AsTicket, PeriodOfUse)
{
    EXPECT_EQ(PeriodOfUse("20230115", "20250310"), "사용기간 : 02년 01개월 23일");
    EXPECT_EQ(PeriodOfUse("20240130", "20240301"), "사용기간 : 01개월 00일");
    EXPECT_EQ(PeriodOfUse("20250310", "20250310"), "사용기간 : 00일");
    EXPECT_EQ(PeriodOfUse("2025031", "20250310"), "");
    EXPECT_EQ(PeriodOfUse("", "20250310"), "");
}

TEST(AsTicket, BaseCustomerCodeSetting)
{
    QTemporaryDir dir;
    qputenv("TALVORIN_SETTINGS_DIR", dir.path().toUtf8());
    EXPECT_EQ(BaseCustomerCode(), "6000278");
    Settings::write(kBaseCustomerCode, QStringLiteral("TVBASE"));
    EXPECT_EQ(BaseCustomerCode(), "TVBASE");
    qunsetenv("TALVORIN_SETTINGS_DIR");
}
