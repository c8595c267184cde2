// The address key of a receiver's address and its zone, against a small zone
// table and the district table J802 of the private database; the carrier code
// at the end of an item name.
#include "screens/dispatch/zonekey.h"
#include "fixturedb.h"
#include "platform/net/request.h"
#include "testenv.h"
#include "testsignin.h"

#include <QtTest>

using namespace ZoneKey;

// Checks the path from a receiver's address to its zone: the province is shortened, J802 decides
// whether the key has two or three words, and the key is looked up in a zone table held in memory.
// The database row and the zones are set up once for all tests, which just read them.
class TestZoneKey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        db.setHost(QString::fromStdString(TestEnv::netHost()));
        db.setPort(TestEnv::netPort());
        db.setPassword(QString::fromStdString(TestEnv::netPassword()));
        db.setPingInterval(0);
        db.Connect();
        TestEnv::signIn(db);
        // Removes a row left by an aborted run before the same one is inserted.
        dropDistrict();
        TestDb::exec(db, QStringLiteral("INSERT INTO J802 (DOONME, GUNNM1, GUNNM2) VALUES ('경기', 'TVZK시', 'TVZK구')"));
        // "서울 강남구" is added twice, first as Z1 and last as ZX. The address tests expect Z1, so the
        // first entry wins.
        for (const auto &[add, code] : {std::pair{"서울 강남구", "Z1"}, {"경기 TVZK시 TVZK구", "Z2"}, {"경기 TVZK시", "Z3"},
                                        {"세종", "Z4"}, {"경북 포항시", "Z5"}, {"전라도 어디군", "Z6"}, {"서울 강남구", "ZX"}})
            zones.Add(QString::fromUtf8(add), QString::fromLatin1(code));
    }
    void cleanupTestCase() { TestDb::quietly("district row", [this] { dropDistrict(); }); }

    void provinces_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("expected");
        QTest::newRow("long Seoul") << "서울특별시" << "서울";
        QTest::newRow("long Gyeongbuk") << "경상북도" << "경북";
        QTest::newRow("short Gyeongbuk passes") << "경북" << "경북";
        QTest::newRow("Sejong") << "세종특별자치시" << "세종";
        QTest::newRow("Jeonnam") << "전라남도" << "전남";
        QTest::newRow("unknown unchanged") << "전라도" << "전라도";
        // "Earlier" refers to the order in which the function tries the provinces, not to the
        // position in the word, where 경기 comes first.
        QTest::newRow("two texts: the earlier wins") << "경기서울" << "서울";
        QTest::newRow("Gwangju not Gyeonggi") << "광주광역시" << "광주";
    }
    void provinces()
    {
        QFETCH(QString, word);
        QFETCH(QString, expected);
        QCOMPARE(ShortProvince(word), expected);
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("zone");
        // An address needs at least four words: this one has four once the blanks are collapsed,
        // while the "three words" row yields an empty key and no zone.
        QTest::newRow("two blanks collapse") << "  서울특별시  강남구 테헤란로 1 " << "서울 강남구" << "Z1";
        QTest::newRow("district row") << "경기도 TVZK시 TVZK구 판교로 1" << "경기 TVZK시 TVZK구" << "Z2";
        QTest::newRow("no district row") << "경기도 TVZK시 다른구 판교로 1" << "경기 TVZK시" << "Z3";
        QTest::newRow("Sejong alone") << "세종특별자치시 a b c" << "세종" << "Z4";
        QTest::newRow("three words") << "서울특별시 강남구 테헤란로" << "" << "";
        QTest::newRow("short province") << "경북 포항시 북구 1" << "경북 포항시" << "Z5";
        QTest::newRow("unlisted province") << "전라도 어디군 어디면 1" << "전라도 어디군" << "Z6";
        // The tab keeps 서울특별시 and 강남구 together as one word. Shortening turns that word into 서울, so
        // 테헤란로 becomes the second part of the key and no zone matches.
        QTest::newRow("a tab is no blank") << "서울특별시\t강남구 테헤란로 1 2" << "서울 테헤란로" << "";
        QTest::newRow("case-sensitive search") << "Seoul gangnam a b" << "Seoul gangnam" << "";
    }
    void addresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, key);
        QFETCH(QString, zone);
        QCOMPARE(AddressKey(db, address), key);
        QCOMPARE(ZoneKeyOfAddress(db, zones, address), zone);
    }

    // Relies on a J802 row that this test does not insert, so the demo data must be loaded.
    void demoDistrictRow()
    {
        // The demo's district table is written in the short province form.
        QCOMPARE(AddressKey(db, QStringLiteral("경기도 성남시 분당구 판교로 1")), QStringLiteral("경기 성남시 분당구"));
    }

    void itemCarrierCodes()
    {
        // The code is the seven characters after a '#' at the end, with outer blanks ignored. Six
        // characters or a missing '#' give an empty text.
        QCOMPARE(ItemCarrierCode(QStringLiteral("제품#C000123")), QStringLiteral("C000123"));
        QCOMPARE(ItemCarrierCode(QStringLiteral(" 냉장고#6000103 ")), QStringLiteral("6000103"));
        QCOMPARE(ItemCarrierCode(QStringLiteral("제품#C00012")), QString());
        QCOMPARE(ItemCarrierCode(QStringLiteral("#C00012")), QString());
        QCOMPARE(ItemCarrierCode(QStringLiteral("제품C000123")), QString());
        QCOMPARE(CollapseSpaces(QStringLiteral(" a  b\t c ")), QStringLiteral("a b\t c"));
    }

private:
    // Deletes by the invented city name, so the real districts in the table are left alone.
    void dropDistrict() { TestDb::exec(db, QStringLiteral("DELETE FROM J802 WHERE GUNNM1 = 'TVZK시'")); }
    Net::TRequest db;
    TZoneTable zones;
};

QTEST_MAIN(TestZoneKey)
#include "tst_zonekey.moc"
