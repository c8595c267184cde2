// The CS progress inquiry against the private database through the
// middleware: the month chunks, the search checks, the conditions and
// restrictions of both tabs, the derived status, the no-row rules, the
// tracking window's "CS조회" into one reused tab and a failing search.
// Fixture rows begin with "TC".
#include "boardfixture.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/shell/lm0002.h"
#include "screens/status/LE5227.h"
#include "screens/status/LI5126.h"
#include "screens/status/csstatement.h"
#include "screens/status/trackingbrowser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

const QString kNone = QStringLiteral("조회된 결과가 없습니다...");

// Reads a cell by field name. The row counts from 0 here, and GetCell takes the column before the
// row.
QString Cell(const TqdGrid *grd, int row, const char *field)
{
    return grd->GetCell(grd->ColIndexByName(QString::fromLatin1(field)), row).toString();
}

// Returns the labels of all rows, including the empty label of a consultation line whose shipment
// no longer exists. Own() drops those, so tests that care about them must use this one.
QStringList Labels(const TfLE5227 &w)
{
    QStringList out;
    for (int r = 0; r < w.grd->RecordCount(); ++r)
        out << Cell(w.grd, r, "BACODE");
    return out;
}

// The fixture labels among the grid's rows, in grid order.
QStringList Own(const TfLE5227 &w)
{
    QStringList out;
    for (const QString &l : Labels(w))
        if (l.startsWith(QLatin1String("TC")))
            out << l;
    return out;
}

// Fills the search fields of the first tab and selects that tab. Fields left out are emptied, so
// nothing remains from an earlier search in the same window. The period choice and the check box
// for phone matching are not touched; tests that need them set them after this call.
void Conditions(TfLE5227 &w, const QString &from, const QString &to, const QString &name, const QString &phone = {},
                const QString &label = {})
{
    w.PC1->setCurrentIndex(0);
    w.FRMDAT_SA->SetText(from);
    w.TOODAT_SA->SetText(to);
    w.MEMNME_SA->setText(name);
    w.OWNTEL_SA->setText(phone);
    w.ORDCDE_SA->clear();
    w.BACODE_SA->setText(label);
}

} // namespace

// The tests share the rows written once by initTestCase(). A test that changes shared state, such
// as the company kind or the database session, puts it back before it ends, because later tests
// count on it.
class TestLE5227 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<BoardFixture>();
        clear();
        auto &f = *m_fx;
        // BIZSAB ties customer TCC1 to the agency TCAG, while TCC2 has no such tie. The agency
        // test therefore expects lines of TCC1 and none of TCC2.
        f.row("I101", {{"SAUPNM", "TC-C1"}, {"SABUNN", "TCC1"}, {"CMPNME", "TC고객1"}, {"GUUBUN", "1"}, {"BIZSAB", "TCAG"}});
        f.row("I101", {{"SAUPNM", "TC-C2"}, {"SABUNN", "TCC2"}, {"CMPNME", "TC고객2"}, {"GUUBUN", "2"}});
        // a receiver with lines in 13 months, one day outside either end
        const QStringList days = {"20250303", "20250304", "20250415", "20250510", "20250601", "20250731", "20250815",
                                  "20250920", "20251010", "20251111", "20251201", "20260115", "20260210", "20260303",
                                  "20260304"};
        // The index becomes a two-digit label, so the days run from TCM-00 to TCM-14. For the
        // period 20250304 to 20260303, TCM-00 lies one day before it and TCM-14 one day after,
        // which leaves TCM-01 to TCM-13, one for each calendar month touched.
        for (int i = 0; i < days.size(); ++i)
            f.line(QStringLiteral("TCM-%1").arg(i, 2, 10, QLatin1Char('0')),
                   {{"JUUHAK", days[i]}, {"ADDDAT", days[i]}, {"MEMNME", "TC월별"}, {"CUSCDE", "TCC2"}});
        // phones stored with and without dashes
        f.line("TCP-1", {{"JUUHAK", "20260301"}, {"MEMNME", "TC전화1"}, {"MODTEL", "01012345678"}});
        // The two phones differ in column as well as in form: digits only in MODTEL, dashes in
        // OWNTEL. A search that finds both must compare without dashes and look at both columns.
        f.line("TCP-2", {{"JUUHAK", "20260301"}, {"MEMNME", "TC전화2"}, {"OWNTEL", "010-1234-5678"}});
        // customers and an agency's customer
        f.line("TCK-1", {{"JUUHAK", "20260301"}, {"ADDDAT", "20260301"}, {"MEMNME", "TC고객"}, {"CUSCDE", "TCC1"}});
        // Name and dates equal those of TCK-1, so only the customer code can separate the two
        // lines in the restriction tests.
        f.line("TCK-2", {{"JUUHAK", "20260301"}, {"ADDDAT", "20260301"}, {"MEMNME", "TC고객"}, {"CUSCDE", "TCC2"}});
        // the date columns: the same name, each line inside one column's period only
        f.line("TCD-ADD", {{"ADDDAT", "20260110"}, {"JUUHAK", "20250101"}, {"MEMNME", "TC일자"}, {"CUSCDE", "TCC1"}});
        // The two dates are swapped against TCD-ADD. A January 2026 search by the wrong column
        // would return the other label instead of no row, which makes a mistake easy to recognise.
        f.line("TCD-JUU", {{"ADDDAT", "20250101"}, {"JUUHAK", "20260110"}, {"MEMNME", "TC일자"}, {"CUSCDE", "TCC1"}});
        f.line("TCD-BAE", {{"ADDDAT", "20250101"}, {"JUUHAK", "20250101"}, {"MEMNME", "TC일자"}, {"CUSCDE", "TCC1"}});
        // Only the delivery date lies in January 2026, and it is in L333, not in the shipment
        // line. The three codes must match the line's own for the two rows to belong together.
        f.row("L333", {{"ORDCDE", "OTCD-BAE"}, {"MATCDE", "MTCD-BAE"}, {"BACODE", "TCD-BAE"}, {"BAEDAT", "20260110"}});
        // the status expression (server today 2026-03-04)
        const QList<QPair<QString, QVariantMap>> states = {
            {"TCS-PLAN", {{"DCHDAT", "20260305"}}},
            {"TCS-DONE2", {{"MIIDAT", "20260301"}, {"BAEDAT", "20260302"}}},
            {"TCS-GOING", {{"DCHDAT", "20260303"}}},
            {"TCS-OPEN", {{"DCHDAT", "20260303"}, {"YEADCH", "6"}}},
            {"TCS-MISS", {{"MIIDAT", "20260301"}}},
            {"TCS-DONE", {{"BAEDAT", "20260302"}}},
        };
        // Every state gets a shipment line and an L333 row with the dates that decide its status.
        // PLAN and GOING lie one day after and one day before the server's today. DONE2 has both a
        // missed and a delivered date, and the delivered one must win. OPEN has the same date as
        // GOING and differs only by YEADCH.
        for (const auto &[label, state] : states) {
            // Only JUUHAK is needed to place the line in the period, because staff search by that
            // column.
            f.line(label, {{"JUUHAK", "20260301"}, {"MEMNME", "TC상태"}});
            QVariantMap g = state;
            g["ORDCDE"] = "O" + label;
            g["MATCDE"] = "M" + label;
            g["BACODE"] = label;
            f.row("L333", g);
        }
        // This line has no L333 row at all. It must still be found, with an empty status, so the
        // search may not drop shipments without one.
        f.line("TCS-NONE", {{"JUUHAK", "20260301"}, {"MEMNME", "TC상태"}});
        // consultation lines: in progress, completed, one of a vanished shipment
        f.line("TCL-1", {{"JUUHAK", "20260301"}, {"CUSCDE", "TCC1"}});
        f.line("TCL-2", {{"JUUHAK", "20260301"}, {"CUSCDE", "TCC2"}});
        // The arguments after the label are line number, progress, type and date. Progress and
        // type both differ between TCL-1 and TCL-2, so either condition alone can tell them apart.
        line("TCL-1", 1, "1", "11", "20260302");
        line("TCL-2", 1, "2", "12", "20260302");
        // No shipment line is written for this label. The consultation search must still return
        // the row, with its shipment columns empty.
        line("TCL-GONE", 1, "1", "11", "20260302");
        // The factory is a setting of the whole program, so it is installed once before any
        // tracking window is created.
        StatusBoard::SetTrackingBrowserFactory([](QWidget *parent) { return new StatusBoard::TrackingBrowser(parent); });
    }

    void cleanupTestCase()
    {
        if (m_fx)
            clear();
    }

    // The restrictions are static members and outlive the window and the sign-in that set them.
    // Left alone, a seller's restriction would narrow the searches of the next test.
    void init()
    {
        TfLE5227::CustomerRestriction.clear();
        TfLE5227::AgencyRestriction.clear();
    }

    void monthChunks_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("chunks");
        QTest::newRow("one month") << "20260305" << "20260320" << QStringList{"20260305-20260320"};
        QTest::newRow("two") << "20260120" << "20260205" << QStringList{"20260120-20260131", "20260201-20260205"};
        // A reversed period inside one month is passed on as a single chunk. It is neither swapped
        // nor dropped, so the search itself finds nothing.
        QTest::newRow("from after to") << "20260310" << "20260301" << QStringList{"20260310-20260301"};
        // The first chunk starts on the given day, not on the first of the month, and the last one
        // ends on the given day. Only the eleven months between are whole.
        QStringList thirteen{"20250304-20250331"};
        // The last day of a month is the first of the next month less one day. For m = 4 this
        // gives 20250401-20250430, and for m = 12 the step crosses the year and gives
        // 20251201-20251231.
        for (int m = 4; m <= 12; ++m)
            thirteen << QStringLiteral("2025%1").arg(m, 2, 10, QLatin1Char('0')) + "01-" +
                            QDate(2025, m, 1).addMonths(1).addDays(-1).toString("yyyyMMdd");
        thirteen << "20260101-20260131" << "20260201-20260228" << "20260301-20260303";
        QTest::newRow("thirteen") << "20250304" << "20260303" << thirteen;
    }

    void monthChunks()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, chunks);
        QStringList got;
        for (const auto &[a, b] : CsProgress::MonthChunks(from, to))
            got << a + "-" + b;
        QCOMPARE(got, chunks);
    }

    void checks()
    {
        DialogScript script;
        BoardFixture::signIn("관리자");
        TfLE5227 w(nullptr);
        w.show();
        // A period alone is not a condition: with name, phone and label empty the search must be
        // refused.
        Conditions(w, "20260101", "20260301", "");
        w.SearchCsProgress();
        QCOMPARE(JournalTexts(script), QStringList{"하나이상의 조건을 입력하여 주세요..."});
        // The accepted counterpart is in thirteenMonthsOldestFirst(), where 20250304 to 20260303
        // spans 364 days.
        Conditions(w, "20250302", "20260303", "TC월별");   // 366 days
        w.SearchCsProgress();
        QCOMPARE(JournalTexts(script).last(), QString("조회일자 기간은 1년 이내여야 합니다. "));
        // a blank-only name counts as given and adds no condition: the whole period
        Conditions(w, "20260301", "20260301", "  ");
        w.SearchCsProgress();
        // The journal still holds just the two refusals above, so this search raised no message.
        QCOMPARE(script.journal().size(), 2);
        // The two labels have different receiver names and share only the day, which shows that
        // the blanks did not filter by name.
        QVERIFY(Own(w).contains("TCK-1") && Own(w).contains("TCP-1"));
    }

    void thirteenMonthsOldestFirst()
    {
        DialogScript script;
        BoardFixture::signIn("관리자");
        TfLE5227 w(nullptr);
        w.show();
        Conditions(w, "20250304", "20260303", "TC월별");
        w.SearchCsProgress();
        QStringList expected;
        for (int i = 1; i <= 13; ++i)
            expected << QStringLiteral("TCM-%1").arg(i, 2, 10, QLatin1Char('0'));
        // The exact list checks three things at once: both end days are included, the days just
        // outside are not, and rows from separate month chunks are joined oldest first.
        QCOMPARE(Own(w), expected);
        QCOMPARE(Cell(w.grd, 0, "COLCNT"), QString("1"));
        // The row numbers run on across the chunks. If each month started again at 1, the
        // thirteenth row would not show 13.
        QCOMPARE(Cell(w.grd, 12, "COLCNT"), QString("13"));
        QVERIFY(script.journal().isEmpty());
    }

    // Goes through staff, seller and agency in turn. The script lives through the whole test, so
    // the single message expected for the seller also shows that the staff search before it was
    // silent.
    void labelSearchAndRestrictions()
    {
        DialogScript script;
        BoardFixture::signIn("관리자");
        {
            TfLE5227 w(nullptr);
            w.show();
            // name, phone and period are ignored
            Conditions(w, "20200101", "20200102", "누구", "999", "TCK-1");
            w.SearchCsProgress();
            QCOMPARE(Labels(w), QStringList{"TCK-1"});
        }
        BoardFixture::signIn("판매자", "TCC1", "TC고객1");
        {
            TfLE5227 w(nullptr);
            w.show();
            // A company user's customer code is filled in and locked, so it cannot be cleared to
            // widen the search.
            QVERIFY(!w.CUSCD2_SA->isEnabled());
            QCOMPARE(w.CUSCD2_SA->text(), QString("TCC1"));
            Conditions(w, "", "", "", "", "TCK-2");   // another customer's line
            w.SearchCsProgress();
            // A label search ignores the other fields but not the restriction: TCK-2 exists, yet
            // for this seller it counts as not found and brings the usual message.
            QCOMPARE(Labels(w), QStringList{});
            QCOMPARE(JournalTexts(script), QStringList{kNone});
            Conditions(w, "20260301", "20260301", "TC고객");
            w.SearchCsProgress();
            // TCK-2 has the same name and day, so it is the restriction alone that leaves one row.
            QCOMPARE(Own(w), QStringList{"TCK-1"});
        }
        // Called by hand because the user changes in the middle of a test. Without it the seller's
        // static restriction could still apply to the agency.
        init();
        BoardFixture::signIn("대리점", "TCAG", "TC대리점");
        TfLE5227 w(nullptr);
        w.show();
        // Unlike the seller, an agency may have several customers, so its customer field stays
        // open and the restriction works through the company table.
        QVERIFY(w.CUSCD2_SA->isEnabled());
        Conditions(w, "20260301", "20260301", "TC고객");
        w.SearchCsProgress();
        QCOMPARE(Own(w), QStringList{"TCK-1"});
        w.PC1->setCurrentIndex(1);
        w.FRMDA2_SA->SetText("20260302");
        w.TOODA2_SA->SetText("20260302");
        // Clicking a radio button on the second tab runs the search at once, so the dates must be
        // set before it.
        w.RB3->click();
        QCOMPARE(Own(w), QStringList{"TCL-1"});
    }

    // Each typed number is tried with or without the box for a match from the beginning. The last
    // row is the counterpart of the second: the same partial number finds nothing when it must be
    // equal.
    void phones_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("like");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("equal") << "010-1234-5678" << false << QStringList{"TCP-1", "TCP-2"};
        QTest::newRow("begins") << "010-1234" << true << QStringList{"TCP-1", "TCP-2"};
        QTest::newRow("part, equal") << "010-1234" << false << QStringList{};
    }

    void phones()
    {
        QFETCH(QString, typed);
        QFETCH(bool, like);
        QFETCH(QStringList, found);
        DialogScript script;
        BoardFixture::signIn("관리자");
        TfLE5227 w(nullptr);
        w.show();
        Conditions(w, "20260301", "20260301", "", typed);
        w.CheckBox1->setChecked(like);
        w.SearchCsProgress();
        QStringList own = Own(w);
        // Both lines have the same day and their order is not the point here, so the labels are
        // sorted before the comparison.
        own.sort();
        QCOMPARE(own, found);
    }

    // The company's GUUBUN, not the user kind, is what DateColumn() receives. Kinds 1 and 4 search
    // by ADDDAT, kind 2 and staff without a company by JUUHAK, and period 1 uses the delivery
    // date.
    void dateColumn_data()
    {
        QTest::addColumn<QString>("kind");        // user kind
        QTest::addColumn<QString>("companyKind"); // I101.GUUBUN of the user's company
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("found");
        QTest::newRow("kind 1") << "판매자" << "1" << 0 << "A.ADDDAT" << "TCD-ADD";
        QTest::newRow("kind 4") << "쇼핑몰" << "4" << 0 << "A.ADDDAT" << "TCD-ADD";
        QTest::newRow("kind 2") << "배송사" << "2" << 0 << "A.JUUHAK" << "TCD-JUU";
        QTest::newRow("staff") << "관리자" << "" << 0 << "A.JUUHAK" << "TCD-JUU";
        QTest::newRow("delivered") << "관리자" << "" << 1 << "G.BAEDAT" << "TCD-BAE";
    }

    void dateColumn()
    {
        QFETCH(QString, kind);
        QFETCH(QString, companyKind);
        QFETCH(int, period);
        QFETCH(QString, column);
        QFETCH(QString, found);
        // The choice of column is checked directly first, then through the screen, so a failure
        // tells whether the rule or the query built with it is at fault.
        QCOMPARE(CsProgress::DateColumn(period, companyKind), column);
        DialogScript script;
        if (companyKind.isEmpty()) {
            BoardFixture::signIn(kind);
        } else {
            // The kind of the existing company is changed instead of adding another, because the
            // TCD lines belong to customer TCC1 and the restriction would hide them from any other
            // company.
            m_fx->exec("UPDATE I101 SET GUUBUN = ? WHERE SAUPNM = 'TC-C1'", {companyKind});
            BoardFixture::signIn(kind, "TCC1", "TC고객1");
        }
        TfLE5227 w(nullptr);
        w.show();
        Conditions(w, "20260101", "20260131", "TC일자");
        w.ComboBox1->setCurrentIndex(period);
        w.SearchCsProgress();
        QCOMPARE(Own(w), QStringList{found});
        // Other tests sign in with this company, so it gets back the kind that initTestCase() gave
        // it.
        m_fx->exec("UPDATE I101 SET GUUBUN = '1' WHERE SAUPNM = 'TC-C1'");
    }

    void statusExpression()
    {
        DialogScript script;
        BoardFixture::signIn("관리자");
        TfLE5227 w(nullptr);
        w.show();
        Conditions(w, "20260301", "20260301", "TC상태");
        w.SearchCsProgress();
        // A map by label makes the comparison independent of the row order, while a missing or
        // unexpected row still fails it.
        QMap<QString, QString> status;
        for (int r = 0; r < w.grd->RecordCount(); ++r)
            status[Cell(w.grd, r, "BACODE")] = Cell(w.grd, r, "STATUS");
        const QMap<QString, QString> expected = {{"TCS-PLAN", "배송예정"}, {"TCS-DONE2", "배송완료"},
                                                 {"TCS-GOING", "배송중"},   {"TCS-OPEN", "시간미정"},
                                                 {"TCS-MISS", "미배송"},    {"TCS-DONE", "배송완료"},
                                                 {"TCS-NONE", ""}};
        QCOMPARE(status, expected);
    }

    void consultationLines()
    {
        DialogScript script;
        BoardFixture::signIn("관리자");
        TfLE5227 w(nullptr);
        w.show();
        // The remark exists only on consultation lines, so its column is shown on the second tab
        // and hidden again on the first. Both directions are checked, here and at the end.
        const int remark = w.grd->ColIndexByName("CUSRMK");
        QVERIFY(w.grd->isColumnHidden(remark));
        w.PC1->setCurrentIndex(1);
        QVERIFY(!w.grd->isColumnHidden(remark));
        w.FRMDA2_SA->SetText("20260302");
        w.TOODA2_SA->SetText("20260302");
        // Counts the fixture's labels plus the rows with an empty label, so the line without a
        // shipment is included.
        const auto own = [&] { return Own(w).size() + int(Labels(w).count(QString())); };
        w.RB1->click();
        // TCL-1 and the vanished shipment's line (empty shipment columns)
        QCOMPARE(Own(w), QStringList{"TCL-1"});
        QVERIFY(Labels(w).contains(QString()));
        w.RB2->click();
        QCOMPARE(Own(w), QStringList{"TCL-2"});
        w.RB3->click();
        // The third button takes both states of progress: TCL-1, TCL-2 and the line without a
        // shipment make three.
        QCOMPARE(own(), 3);
        // Type 12 belongs to TCL-2 alone. With one row left, row 0 can be read safely for its
        // remark.
        w.CSSCDE_SA->setText("12");
        w.RB3->click();
        QCOMPARE(Own(w), QStringList{"TCL-2"});
        QCOMPARE(Cell(w.grd, 0, "CUSRMK"), QString("문의TCL-2"));
        w.PC1->setCurrentIndex(0);
        QVERIFY(w.grd->isColumnHidden(remark));
    }

    // A search by conditions and one by label must each report an empty result, and each exactly
    // once.
    void noRows()
    {
        DialogScript script;
        BoardFixture::signIn("관리자");
        TfLE5227 w(nullptr);
        w.show();
        Conditions(w, "20260301", "20260301", "TC없음");
        w.SearchCsProgress();
        Conditions(w, "", "", "", "", "TC-NOLABEL");
        w.SearchCsProgress();
        QCOMPARE(JournalTexts(script), (QStringList{kNone, kNone}));
    }

    void csButtonOpensOneTab()
    {
        DialogScript script;
        BoardFixture::signIn("관리자");
        // The window lives on the stack while Session keeps a plain pointer to it, so the pointer
        // has to be reset before this function returns.
        TfLM0002 main(m_fx->kdm.get(), {});
        Session.MainWindow = &main;
        auto *tracking = new TfLI5126(nullptr);
        main.AddScreenTab(tracking, "화물추적조회", "TfLI5126");
        tracking->show();
        const QString log = "SELECT COUNT(*) FROM ERRLOG WHERE SVRIPP = 'TBUSER' AND CURLOG = '화물추적조회:CS조회'";
        Session.LastCaption = "화물추적조회";
        // The usage rows are compared as a difference, so those already in the log do not matter.
        const int before = m_fx->one(log).toInt();
        tracking->csbtn->click();   // nothing loaded: the usage row only
        // Still one tab: without a loaded shipment the button opens no inquiry.
        QCOMPARE(main.pc1()->count(), 1);
        QCOMPARE(m_fx->one(log).toInt(), before + 1);
        tracking->BACODE_SA->setText("TCK-1");
        tracking->FindShipment();
        tracking->csbtn->click();
        QCOMPARE(main.pc1()->count(), 2);
        QCOMPARE(main.pc1()->tabText(1), QString("CS진행내역조회"));
        QCOMPARE(main.pc1()->tabToolTip(1), QString("TfLE5227"));
        // The search name is the class name without its leading T. The pointer is kept, and the
        // second press is checked through it, which proves that the same window was searched
        // again.
        auto *cs = qobject_cast<TfLE5227 *>(main.FindChildWindow("fLE5227"));
        QVERIFY(cs);
        QCOMPARE(Labels(*cs), QStringList{"TCK-1"});
        // Goes back to the tracking tab first, so that index 1 after the next press shows that the
        // existing inquiry was brought to the front.
        main.pc1()->setCurrentIndex(0);
        tracking->BACODE_SA->setText("TCK-2");
        tracking->FindShipment();
        tracking->csbtn->click();
        QCOMPARE(main.pc1()->count(), 2);
        QCOMPARE(main.pc1()->currentIndex(), 1);
        QCOMPARE(Labels(*cs), QStringList{"TCK-2"});
        // a double click on the row opens the tracking window on it
        tracking->BACODE_SA->clear();
        // Emptied so that the code read after the double click can only have come from it.
        tracking->MATCDE_SA->clear();
        // GotoCell counts from 1 and the model index from 0: column 2, row 1 is the same cell as
        // index(0, 1).
        cs->grd->GotoCell(2, 1);
        emit cs->grd->doubleClicked(cs->grd->model()->index(0, 1));
        QCOMPARE(main.pc1()->count(), 2);
        QCOMPARE(tracking->MATCDE_SA->text(), QString("MTCK-2"));
        QCOMPARE(tracking->MR->findChild<TqdEdit *>("BACODE")->text(), QString("TCK-2"));
        QVERIFY(script.journal().isEmpty());
        Session.MainWindow = nullptr;
    }

    void failingSearchKeepsRows()
    {
        DialogScript script;
        BoardFixture::signIn("관리자");
        TfLE5227 w(nullptr);
        w.show();
        Conditions(w, "20260301", "20260301", "TC고객");
        w.SearchCsProgress();
        QCOMPARE(w.grd->RecordCount(), 2);
        // The session is cut between two identical searches, so any change in the grid comes from
        // the failure alone.
        m_fx->killSession();
        w.SearchCsProgress();
        QCOMPARE(script.journal().size(), 1);
        // The one message must be about the failure. Reporting no result would tell the user that
        // the shipments do not exist.
        QVERIFY(!JournalTexts(script).contains(kNone));
        QCOMPARE(w.grd->RecordCount(), 2);
        // The later cleanup needs a working session.
        m_fx->reconnect();
    }

private:
    // Writes one consultation line. The remark is built from the label, so a test can tell from
    // the remark which line it reads.
    void line(const QString &label, int no, const char *progress, const char *type, const char *date)
    {
        m_fx->row("L114", {{"BACODE", label}, {"SLINEE", no}, {"CSSGBN", progress}, {"CSSCDE", type}, {"CSSDAT", date},
                           {"CUSRMK", "문의" + label}});
    }
    void clear()
    {
        m_fx->clear(QStringLiteral("TC"));
        // Consultation lines are deleted by their own label, which also catches TCL-GONE, the one
        // without a shipment.
        m_fx->exec("DELETE FROM L114 WHERE BACODE LIKE 'TC%'");
    }

    std::unique_ptr<BoardFixture> m_fx;
};

QTEST_MAIN(TestLE5227)
#include "tst_LE5227.moc"
