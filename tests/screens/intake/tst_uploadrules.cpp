// The bulk upload's cell rules and row checks: corrections, the first and
// later forms of the error texts, the heading comparison and the twelve
// o'clock rule of order-number times.
#include "screens/intake/uploadrules.h"

#include <QTest>

using Upload::RowValues;

namespace {

// A row that passes every check; each case changes a few columns.
RowValues goodRow()
{
    // The phones and the date are in their typed forms on purpose, as checks() runs the
    // corrections first. Columns such as BAEDAT, SHPCDE and BAEGBN are absent, and the cases add
    // them when needed.
    RowValues r;
    r.values = {{"MEMNME", "홍길동"},       {"OWNAD1", "서울시 중구 1"}, {"OWNTEL", "02-123-4567"},
                {"MODTEL", "010-1234-5678"}, {"ORDCDE", "A-1"},           {"ORDQTY", "2"},
                {"ORDAMT", "1000"},          {"IPPDAT", "2024-05-01"},    {"YEADAT", ""}};
    return r;
}

} // namespace

class TestUploadRules : public QObject {
    Q_OBJECT
private slots:
    // An empty cell and a missing column are different errors, hence "COLUMN=" against "-COLUMN".
    // Error texts are appended in the order of the checks, and several of them are worded
    // differently when another error precedes them.
    void checks_data()
    {
        QTest::addColumn<QStringList>("changes");   // "COLUMN=value", "-COLUMN" removes it
        QTest::addColumn<QString>("error");
        QTest::newRow("clean") << QStringList{} << "";
        QTest::newRow("empty receiver") << QStringList{"MEMNME="} << "수화인명 에러";
        // The address is checked before the receiver, whatever the order of the changes. As the
        // second error the receiver reads 수화인 and not 수화인명.
        QTest::newRow("empty address and receiver")
            << QStringList{"OWNAD1=", "MEMNME="} << "수화인주소 에러, 수화인 에러";
        // 30 February has the right shape but isn't a real day. This text starts with a comma even
        // as the only error.
        QTest::newRow("bad scheduled date") << QStringList{"YEADAT=2024-02-30"}
                                            << ", 예정일이 날짜 형식이 아닙니다.";
        // "12" is too short for a phone, so the correction puts the valid mobile in its place and
        // the check finds nothing. The next case spoils both and gets the error.
        QTest::newRow("bad phone takes the mobile") << QStringList{"OWNTEL=12"} << "";
        QTest::newRow("bad phone and mobile") << QStringList{"OWNTEL=12", "MODTEL=34"} << "수화인전화번호 에러";
        // Both may be empty: no error remains after the corrections.
        QTest::newRow("empty quantity and receiving date")
            << QStringList{"ORDQTY=", "IPPDAT="} << "";
        QTest::newRow("two bad dates: later form")
            << QStringList{"IPPDAT=2023-13-01", "BAEDAT=2023-02-30"} << ", 날짜 형식이 아닙니다.,날짜 형식이 아닙니다.";
        QTest::newRow("missing columns") << QStringList{"-OWNAD1", "-MEMNME", "-OWNTEL", "-ORDCDE"}
                                         << "수화인주소1 항목이 누락 되었습니다., 수화인명 항목이 누락 되었습니다."
                                            ", 수화인전화번호 항목이 누락 되었습니다., 주문번호 항목이 누락 되었습니다.";
        // A JANGNM column excuses a missing ORDCDE column. An ORDCDE column that is present but
        // empty is still refused in the next case.
        QTest::newRow("missing order number with a JANGNM column")
            << QStringList{"-ORDCDE", "JANGNM=x"} << "";
        QTest::newRow("empty order number") << QStringList{"ORDCDE="} << "주문번호 필수입력에러";
        QTest::newRow("delivery kind and mall")
            << QStringList{"BAEGBN=2", "SHPCDE=NOPE"} << ", 배송방법 형식이 아닙니다.,쇼핑몰 코드가 맞지 않습니다.";
        QTest::newRow("known mall") << QStringList{"SHPCDE=M01", "BAEGBN=1"} << "";
        // The limit is 50 bytes in the code page: 51 letters fail, while the 25 two-byte syllables
        // of the next case come to exactly 50 and pass.
        QTest::newRow("mall name of 51 bytes") << QStringList{"ORDNME=" + QString(51, 'x')} << "쇼핑몰 길이오류";
        QTest::newRow("mall name of 25 syllables") << QStringList{"ORDNME=" + QString(25, QChar(0xAC00))} << "";
        QTest::newRow("quantity in brackets") << QStringList{"ORDQTY=(3개)2 개"} << "";
    }
    void checks()
    {
        QFETCH(QStringList, changes);
        QFETCH(QString, error);
        RowValues row = goodRow();
        // The value is everything after the first equals sign, so it may contain further ones.
        // insert() replaces a column of goodRow() or adds a new one.
        for (const QString &c : changes) {
            if (c.startsWith('-'))
                row.values.remove(c.mid(1));
            else
                row.values.insert(c.section('=', 0, 0), c.section('=', 1));
        }
        // The corrections have to come first: the check relies on them for exchanged phones and
        // for quantities such as "(3개)2 개". 2024 is the year for dates written without one.
        Upload::CorrectRow(row, 2024);
        QCOMPARE(Upload::CheckRow(row, {QStringLiteral("M01")}), error);
    }

    void corrections()
    {
        // Two-digit years are taken as 20xx, dots, dashes and slashes are dropped, and a time
        // after the date is cut off.
        QCOMPARE(Upload::CorrectDate("23.05.01"), QStringLiteral("20230501"));
        QCOMPARE(Upload::CorrectDate("2023-05-01"), QStringLiteral("20230501"));
        QCOMPARE(Upload::CorrectDate("2023/05/01 10:00"), QStringLiteral("20230501"));
        // Three digits are month and day without the leading zero: 501 becomes 0501, and the given
        // year goes in front.
        QCOMPARE(Upload::CorrectRegistrationDate("501", 2024), QStringLiteral("20240501"));
        QCOMPARE(Upload::CorrectRegistrationDate("1231", 2024), QStringLiteral("20241231"));
        // Only the bracketed number at the start is removed; a bracket later in the address
        // belongs to it and stays.
        QCOMPARE(Upload::CorrectAddress("(12345) 서울 [동]"), QStringLiteral("서울 [동]"));
        QCOMPARE(Upload::CorrectAddress("[12345] 서울"), QStringLiteral("서울"));
        QCOMPARE(Upload::CorrectQuantity("(2)3개"), QStringLiteral("3"));
        QCOMPARE(Upload::CorrectOrderNumber("'A\"1"), QStringLiteral("A1"));
        // The bracket and the space both become dashes. The upload thus repairs a form that the
        // single order entry refuses.
        QCOMPARE(Upload::CorrectPhone("02)123 4567"), QStringLiteral("02-123-4567"));
        QCOMPARE(Upload::PhoneDigits("02-123-4567"), QStringLiteral("021234567"));
        // Eight digits are enough and seven are not. In the third case the dash makes seven
        // characters, but only six digits.
        QVERIFY(Upload::IsValidPhone("12345678"));
        QVERIFY(!Upload::IsValidPhone("1234567"));
        QVERIFY(!Upload::IsValidPhone("123-456"));

        RowValues r;
        r.values = {{"OWNTEL", "02-1234-5678"}, {"MODTEL", "x"}, {"BOXQTY", ""}, {"WIPGBN", ""},
                    {"SUNAMT", "-1,500원"}, {"GIIAMT", ""}};
        Upload::CorrectRow(r, 2024);
        // The exchange works in both directions; checks() covers the phone taking the mobile.
        QCOMPARE(r.value("MODTEL"), QStringLiteral("02-1234-5678"));   // the bad mobile takes the phone
        QCOMPARE(r.value("BOXQTY"), QStringLiteral("1"));
        QCOMPARE(r.value("WIPGBN"), QStringLiteral("신용"));
        QCOMPARE(r.value("SUNAMT"), QStringLiteral("-1500"));
        // An empty GIIAMT stays empty, whereas empty BOXQTY and WIPGBN cells get the defaults 1
        // and 신용. QCOMPARE treats a null and an empty QString as equal.
        QCOMPARE(r.value("GIIAMT"), QString());
    }

    // With 오후 the hour 12 stays and 1 becomes 13; with 오전 the hour 12 becomes 00 and 9 is padded
    // to 09. A cell without such a time is returned unchanged, since order numbers share the
    // column.
    void orderNumberTimes_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("expected");
        QTest::newRow("noon") << "2024-05-01 오후 12:30:00" << "2024-05-01 12:30:00";
        QTest::newRow("midnight") << "2024-05-01 오전 12:05:00" << "2024-05-01 00:05:00";
        QTest::newRow("afternoon") << "2024-05-01 오후 1:05:00" << "2024-05-01 13:05:00";
        QTest::newRow("morning") << "2024-05-01 오전 9:05:00" << "2024-05-01 09:05:00";
        QTest::newRow("plain number") << "20240501-77" << "20240501-77";
    }
    void orderNumberTimes()
    {
        QFETCH(QString, cell);
        QFETCH(QString, expected);
        QCOMPARE(Upload::OrderNumberTime(cell), expected);
    }

    void headings()
    {
        QVERIFY(Upload::HeadingFits("", "수화인명"));                 // an empty cell never fails
        // Question marks and spaces are ignored, so small differences in how a sheet writes its
        // headings don't matter.
        QVERIFY(Upload::HeadingFits("수화인?명", "수화인 명"));
        QVERIFY(Upload::HeadingFits("'샾\r\n\"", "샵"));
        // The texts differ only in the 21st character and still fit, so the comparison stops
        // before it. The next case shows that a shorter heading which is merely the beginning of
        // the expected one does not fit.
        QVERIFY(Upload::HeadingFits(QString(20, 'a') + "X", QString(20, 'a') + "Y"));
        QVERIFY(!Upload::HeadingFits("수화인", "수화인명"));
        // An empty heading gets a visible name of its own.
        QCOMPARE(Upload::CleanHeading(""), QStringLiteral("공란"));
        QCOMPARE(Upload::FillText("  a?b  "), QStringLiteral("ab"));
    }
};

// Starts a QCoreApplication without the GUI, which is enough for pure text rules; a test that
// needs a widget can't be added here without changing this macro.
QTEST_GUILESS_MAIN(TestUploadRules)
#include "tst_uploadrules.moc"
