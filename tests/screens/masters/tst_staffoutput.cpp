// The staff masters' statements against the private database through the
// middleware: the list (filters, the masked password, the login flag of each
// kind), retire and app-login reset with the server clock fixed, the text
// export compared with an expected file, and the barcode card sheet as a PDF
// whose barcodes zbarimg reads back.
#include "../../platform/report/pdftools.h"
#include "platform/text/codepage.h"
#include "platform/net/queryman.h"
#include "platform/report/output.h"
#include "screens/masters/staffoutput.h"
#include "stafffixture.h"
#include "fixturedb.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Made on the first call and kept to the end of the process, since Qt allows one application
// object at a time. argc and argv are static because QGuiApplication keeps referring to them after
// its constructor.
QGuiApplication &app()
{
    static int argc = 1;
    static char name[] = "tst_staffoutput";
    static char *argv[] = {name, nullptr};
    static QGuiApplication instance(argc, argv);
    return instance;
}

// Every test gets the same three staff rows anew, so one test may retire or reset staff without
// changing what the next one sees.
class StaffOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALVORIN_REQUIRE_SERVICES();
        app();
        // The rows differ in what the list decides on: T90001 has a password and no token, T90002
        // a token and no password, T90003 neither, but a leaving date.
        fx = std::make_unique<StaffFixture>(QStringLiteral("TVX9001"));
        fx->add({"T90001", "김하나", "01012345678", "서울12가3456", "kim@example.com", "20260101", "", "Y",
                 "5e884898da28047151d0e56f8dc6292773603d0d6aabbdd62a11ef721d1542d8", ""});
        fx->add({"T90002", "이둘", "0212345678", "line1\r\nline2", "", "20260102", "", "N", "", "tok"});
        fx->add({"T90003", "박셋", "01099998888", "", "", "20250101", "20261201", "N", "", ""});
    }
    // Gives one column in the order of the list. An empty value stays as an empty entry, so after
    // join(',') the commas show which row it belongs to.
    QStringList listColumn(const TStaffKind &kind, const TStaffFilter &filter, const char *column)
    {
        Net::TQueryMan q(&fx->db);
        PrepareStaffList(q, kind, filter);
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName(QString::fromLatin1(column)).AsString();
        return out;
    }
    std::unique_ptr<StaffFixture> fx;
};

} // namespace

TEST_F(StaffOutput, ListFiltersAndNeverShowsThePassword)
{
    const TStaffFilter active{fx->company(), {}, true, true};
    EXPECT_EQ(listColumn(DriverKind(), active, "BASCDE").join(','), "T90001,T90002");
    // Without the active-only flag the retired 박셋 appears, between 김하나 and 이둘 in the order of
    // names; that is why the date stands in the middle of two empty values.
    EXPECT_EQ(listColumn(DriverKind(), {fx->company(), {}, false, true}, "ENDDAT").join(','), ",20261201,");
    EXPECT_EQ(listColumn(DriverKind(), {fx->company(), QStringLiteral("하나"), true, true}, "BASCDE").join(','),
              "T90001");
    // The mask stands only where a password is stored: T90002 has none and its field stays empty.
    EXPECT_EQ(listColumn(DriverKind(), active, "PSWORD").join(','), MaskedPassword() + ",");
    // Drivers sign in by password, guides by token.
    EXPECT_EQ(listColumn(DriverKind(), active, "TONNME").join(','), "Y,N");
    EXPECT_EQ(listColumn(GuideKind(), active, "TONNME").join(','), "N,Y");
}

TEST_F(StaffOutput, RetireAndResetClearTheLoginByStaffCode)
{
    // Fixes NOW() for this database session alone, so the functions under test must run on the
    // same fx->db. It is set back to DEFAULT at the end.
    TestDb::exec(fx->db, QStringLiteral("SET timestamp = UNIX_TIMESTAMP('2026-12-31 10:00:00')"), {});
    ResetStaffLogin(&fx->db, "T90002");
    // The three login columns are joined without a separator, so any value left in one would show
    // before the first bar. CONCAT gives NULL if one part is NULL, so they must be emptied and not
    // set to NULL. A reset leaves ENDDAT alone; retiring also stamps it with the server's date.
    EXPECT_EQ(fx->column("T90002", "CONCAT(PSWORD, TOKKEY, HASKEY, '|', ENDDAT, '|', KORNME)"),
              QStringLiteral("||이둘"));
    RetireStaff(&fx->db, "T90001");
    EXPECT_EQ(fx->column("T90001", "CONCAT(PSWORD, TOKKEY, HASKEY, '|', ENDDAT, '|', KORNME)"),
              QStringLiteral("|20261231|김하나"));
    StampStaffSaved(&fx->db, fx->company(), "T90001");
    EXPECT_EQ(fx->column("T90001", "ENTTME"), "20261231 10:00:00");
    EXPECT_EQ(listColumn(DriverKind(), {fx->company(), {}, true, true}, "BASCDE").join(','), "T90002");
    // Starts as true so that the unknown code has to set it to false.
    bool found = true;
    EXPECT_EQ(StaffName(&fx->db, "T90001"), QStringLiteral("김하나"));
    EXPECT_EQ(StaffName(&fx->db, "NOSUCH", &found), "");
    EXPECT_FALSE(found);
    TestDb::exec(fx->db, QStringLiteral("SET timestamp = DEFAULT"), {});
}

TEST_F(StaffOutput, ExportAppendsToTheFileInTheLegacyCodePage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("drivers.xls.XLS");
    {
        // The file exists beforehand, to show that the export adds to it and does not replace it.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("OLD CONTENT\r\n");
    }
    Net::TQueryMan q(&fx->db);
    PrepareStaffList(q, DriverKind(), {fx->company(), {}, true, false});
    int rows = 0;
    // The callback runs once per exported row and not for the heading: two active staff, two
    // calls.
    EXPECT_EQ(WriteStaffExport(path, StaffColumns(DriverKind(), false), q, [&rows] { ++rows; }),
              TExportResult::Done);
    EXPECT_EQ(rows, 2);

    QFile expected(QString::fromStdString(TestEnv::sourceDir()) + "/tests/screens/masters/expected/te1010_export.txt");
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_EQ(CodePage::fromLegacy(bytes), QString::fromUtf8(expected.readAll()));
    // "OLD CONTENT" with its line end is 13 bytes, so the heading starts at offset 13; 행번 is two
    // syllables of two bytes each.
    EXPECT_EQ(bytes.mid(13, 4), CodePage::toLegacy(QStringLiteral("행번")));

    // No rows: the heading alone; a statement that fails: reported, heading kept.
    PrepareStaffList(q, DriverKind(), {QStringLiteral("NOSUCH"), {}, true, false});
    EXPECT_EQ(WriteStaffExport(dir.filePath("empty"), StaffColumns(DriverKind(), true), q), TExportResult::NoRows);
    q.setSQL(QStringLiteral("SELECT * FROM NO_SUCH_TABLE"));
    EXPECT_EQ(WriteStaffExport(dir.filePath("bad"), StaffColumns(DriverKind(), true), q),
              TExportResult::QueryFailed);
    EXPECT_EQ(WriteStaffExport(dir.filePath("no/such/folder"), StaffColumns(DriverKind(), true), q),
              TExportResult::WriteFailed);
    // The heading is written even with no rows to follow. The partner's column list is used, so it
    // has no company columns.
    QFile empty(dir.filePath("empty"));
    ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
    EXPECT_EQ(CodePage::fromLegacy(empty.readAll()),
              QStringLiteral("행번\t배송사번\t패스워드\t사원명\t모바일번호\t차량정보\t당일배송여부\t이메일\t입사일자\t"
                             "퇴사일자\t앱활성화\r\n"));
}

TEST_F(StaffOutput, CardSheetBarcodesReadBackAsTheStaffCodes)
{
    std::vector<TReca> cards;
    // The number is padded to four digits, 7 giving T90007, so the codes are already in sorted
    // order for the comparison below.
    for (int i = 0; i < 20; ++i)
        cards.push_back({QStringLiteral("T9%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("사원%1").arg(i)});
    const Report::Document doc = PrepareStaffCards(cards);
    // 17 x 16 + 13 = 285 mm of the 297; an eighteenth band would need 301. The 20 cards therefore
    // fall into 17 and 3.
    ASSERT_EQ(doc.pages.size(), 2u);   // 17 bands of 16 mm under the 13 mm header fit a page
    QTemporaryDir dir;
    const QString pdf = dir.filePath("cards.pdf");
    ASSERT_TRUE(Report::exportPdf(doc, pdf));
    EXPECT_TRUE(PdfTools::sameSize(PdfTools::pageSizeMm(pdf), QSizeF(210, 297)));
    QStringList codes = PdfTools::barcodes(pdf, 1, 300) + PdfTools::barcodes(pdf, 2, 300);
    // The reader's order on a page is not relied on, only that each code is read once.
    codes.sort();
    QStringList want;
    for (const TReca &c : cards)
        want << c.BASCDE;
    EXPECT_EQ(codes, want);
    EXPECT_TRUE(PdfTools::text(pdf, 1).contains(QStringLiteral("1 of 2")));
    EXPECT_TRUE(PdfTools::text(pdf, 2).contains(QStringLiteral("사원19")));
}
