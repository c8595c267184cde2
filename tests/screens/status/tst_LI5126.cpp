// The shipment tracking window (and the order status window beside it) against the private database through the
// middleware: the lookup order, the partner restriction per company kind,
// the phone texts, masking of closed lines, the tracking page address (a
// stub browser), the board's double click into one reused tab, the usage
// row and a failing lookup. Fixture rows begin with "TT".
#include "boardfixture.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpanel.h"
#include "core/shell/lm0002.h"
#include "platform/settings/store.h"
#include "screens/status/LI5126.h"
#include "screens/status/LI5128.h"
#include "screens/status/phonetext.h"
#include "screens/status/trackingbrowser.h"

#include <QPushButton>
#include <QTabWidget>

namespace {

// Registration date of nearly all fixture lines here; the board test searches from this day to
// this day to get TTL-1 and TTL-2 listed.
const QString D = QStringLiteral("20260302");
const QString kNone = QStringLiteral("조회된 결과가 없습니다...");

// Looks the edit up by object name under the window's MR, so the column name has to match the
// edit's name. A missing edit gives "<no edit>", which keeps it apart from an edit that is present
// but empty.
template <class W>
QString Shown(const W &w, const char *column)
{
    auto *e = w.MR->template findChild<TqdEdit *>(QString::fromLatin1(column));
    return e ? e->text() : QStringLiteral("<no edit>");
}

// The two overloads let the templates below drive both windows, whose search methods have
// different names.
void Search(TfLI5126 &w) { w.FindShipment(); }
void Search(TfLI5128 &w) { w.FindOrder(); }

// Overwrites both number boxes, so a number left from an earlier search cannot answer the next
// one. An empty text means that box is not used.
template <class W>
void Find(W &w, const QString &label, const QString &number)
{
    w.BACODE_SA->setText(label);
    w.MATCDE_SA->setText(number);
    Search(w);
}

// Whether the window finds the label by label and by match code.
template <class W>
QPair<bool, bool> Finds(W &w, const QString &label)
{
    // The second search starts with the first one's line still on show. The pair is meaningful
    // because a miss empties BACODE; otherwise the label left from the first search would pass as
    // a hit by match code. The match code of a fixture line is "M" plus its label.
    Find(w, label, "");
    const bool byLabel = Shown(w, "BACODE") == label;
    Find(w, "", "M" + label);
    return {byLabel, Shown(w, "BACODE") == label};
}

} // namespace

class TestLI5126 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<BoardFixture>();
        // Removes rows an aborted earlier run may have left, before the same labels are inserted
        // again.
        m_fx->clear(QStringLiteral("TT"));
        auto &f = *m_fx;
        f.line("TTL-1", {{"ADDDAT", D}, {"PIKCHK", "1"}, {"MEMNME", "김하나"}, {"ITMLST", "냉장고"}});
        f.line("TTL-2", {{"ADDDAT", D}, {"PIKCHK", "1"}, {"MEMNME", "이둘"}});
        // three boxes of one match code
        for (const char *box : {"TTB-3", "TTB-1", "TTB-2"})
            f.line(QString::fromLatin1(box), {{"ADDDAT", D}, {"ORDCDE", QString("O") + box}, {"MATCDE", "MTTB"}});
        // Has to be installed before a tracking window is built. The tests then read the address
        // back through Url() without loading a page.
        StatusBoard::SetTrackingBrowserFactory([](QWidget *parent) { return new StatusBoard::TrackingBrowser(parent); });
    }

    void cleanupTestCase()
    {
        // Qt Test calls this even when initTestCase stopped early, in which case the fixture was
        // never created.
        if (m_fx)
            m_fx->clear(QStringLiteral("TT"));
    }

    // The label is tried first and the match code serves as fallback. Two empty boxes change
    // nothing, while two unknown numbers give one message and empty the edits.
    void lookupOrder()
    {
        DialogScript script;
        BoardFixture::signIn("관리자");
        TfLI5126 w(nullptr);
        w.show();
        Find(w, "TTL-1", "");
        QCOMPARE(Shown(w, "BACODE"), QString("TTL-1"));
        // The item text is shown with two trailing blanks, which belong to the expected value.
        QCOMPARE(Shown(w, "ITMLST_1"), QString("냉장고  "));
        Find(w, "TTL-NONE", "MTTL-2");   // an unknown label, a known match code
        QCOMPARE(Shown(w, "BACODE"), QString("TTL-2"));
        Find(w, "", "");                  // nothing to look for: no message, nothing shown changes
        QCOMPARE(Shown(w, "BACODE"), QString("TTL-2"));
        QVERIFY(script.journal().isEmpty());
        Find(w, "TTL-NONE", "MTTL-NONE");
        // Exactly one message for the whole lookup, although both the label and the match code
        // were tried and missed.
        QCOMPARE(JournalTexts(script), QStringList{kNone});
        QCOMPARE(Shown(w, "BACODE"), QString());
        QCOMPARE(Shown(w, "MEMNME"), QString());
        {   // a new window given only the label finds the line
            TfLI5126 only(nullptr);
            only.show();
            Find(only, "TTL-1", "");
            QCOMPARE(Shown(only, "MEMNME"), QString("김하나"));
        }
        // Enter on a match code of three boxes: the first box's label
        w.BACODE_SA->clear();
        w.MATCDE_SA->setText("MTTB");
        // Return in the match code box first writes the label of the first box, TTB-1, into
        // BACODE_SA and then shows that line.
        QTest::keyClick(w.MATCDE_SA, Qt::Key_Return);
        QCOMPARE(w.BACODE_SA->text(), QString("TTB-1"));
        QCOMPARE(Shown(w, "BACODE"), QString("TTB-1"));
    }

    // The third column steers the whole check: a column name means the user sees his own line but
    // not the other one, "none" means he sees neither, and empty means he sees both.
    void partnerRestriction_data()
    {
        QTest::addColumn<QString>("userKind");
        QTest::addColumn<QString>("companyKind");
        QTest::addColumn<QString>("column");   // where the own line carries the company; empty: sees both
        QTest::newRow("1") << "판매자" << "1" << "PANCDE";
        QTest::newRow("2") << "배송사" << "2" << "DEVCDE";
        QTest::newRow("3") << "판매/배송" << "3" << "DEVCDE";
        QTest::newRow("4") << "쇼핑몰" << "4" << "SHPCDE";
        QTest::newRow("5") << "제조사" << "5" << "MAKCDE";
        QTest::newRow("6") << "제조/배송" << "6" << "MAKCDE";
        QTest::newRow("7") << "제조/벤더/배송" << "7" << "DEVCDE";
        QTest::newRow("8") << "제조/벤더" << "8" << "MAKCDE";
        QTest::newRow("A") << "여행사/판매" << "A" << "PANCDE";
        QTest::newRow("B") << "여행사/랜드" << "B" << "DEVCDE";
        // An agency is tied to a line through its customer: the line's CUSCDE holds TTPC1, whose
        // I101 row names the agency TTP01 in BIZSAB.
        QTest::newRow("agency") << "대리점" << "" << "CUSCDE";
        QTest::newRow("9") << "기타" << "9" << "none";
        QTest::newRow("슈퍼") << "슈퍼" << "" << "";
        QTest::newRow("관리자") << "관리자" << "" << "";
    }

    void partnerRestriction()
    {
        QFETCH(QString, userKind);
        QFETCH(QString, companyKind);
        QFETCH(QString, column);
        auto &f = *m_fx;
        // The company row is written anew for each data row because its GUUBUN changes; the
        // previous one has to go first.
        f.clear("TTP");
        f.row("I101", {{"SAUPNM", "TTP-1"}, {"SABUNN", "TTP01"}, {"CMPNME", "TT파트너"}, {"GUUBUN", companyKind}});
        f.row("I101", {{"SAUPNM", "TTP-2"}, {"SABUNN", "TTPC1"}, {"CMPNME", "TT고객"}, {"BIZSAB", "TTP01"}});
        // Kinds without a column of their own still get a line with TTP01 in PANCDE, so that
        // "none" is tested against a line that does carry the company.
        const QString own = column.isEmpty() || column == "none" ? "PANCDE" : column;
        const QVariant company = column == "CUSCDE" ? QVariant("TTPC1") : QVariant("TTP01");
        f.line("TTP-OWN", {{"ADDDAT", D}, {own, company}});
        f.line("TTP-OTHER", {{"ADDDAT", D}, {own, "TTP99"}});
        DialogScript script;
        // The two unrestricted kinds sign in without a company code, the others as TTP01.
        BoardFixture::signIn(userKind, userKind == "슈퍼" || userKind == "관리자" ? QString() : "TTP01", "TT파트너");
        const bool seesOwn = column != "none", seesOther = column.isEmpty();
        const QPair<bool, bool> own2(seesOwn, seesOwn), other2(seesOther, seesOther);
        {
            TfLI5126 w(nullptr);
            w.show();
            QCOMPARE(Finds(w, "TTP-OWN"), own2);
            QCOMPARE(Finds(w, "TTP-OTHER"), other2);
        }
        {
            TfLI5128 w(nullptr);
            w.show();
            QCOMPARE(Finds(w, "TTP-OWN"), own2);
            QCOMPARE(Finds(w, "TTP-OTHER"), other2);
        }
        // Each miss leaves one message, and each label is searched twice in each of two windows. A
        // seller misses only the other line: 2 * (0 + 2) = 4. Kind 9 misses both: 2 * (2 + 2) = 8.
        // An administrator misses nothing: 0.
        QCOMPARE(script.journal().size(), 2 * ((seesOwn ? 0 : 2) + (seesOther ? 0 : 2)));
    }

    // Text that already has a dash or holds no digits comes back unchanged. Eight digits get a
    // single dash, and twelve digits a prefix of four. The eleven digits 15881234567 come out as
    // 15-88-123-4567, and the test holds the function to exactly that.
    void phoneTexts()
    {
        const struct {
            const char *in, *out;
        } cases[] = {{"0212345678", "02-1234-5678"}, {"0311234567", "031-123-4567"}, {"01012345678", "010-1234-5678"},
                     {"12345678", "1234-5678"},     {"02-123", "02-123"},           {"abc", "abc"},
                     {"", ""},                       {"021234567", "02-123-4567"},  {"15881234567", "15-88-123-4567"},
                     {"050512345678", "0505-1234-5678"}};
        for (const auto &c : cases)
            QCOMPARE(StatusBoard::FormatPhoneText(QString::fromLatin1(c.in)), QString::fromLatin1(c.out));
    }

    void closedLinesAreMasked()
    {
        auto &f = *m_fx;
        const QVariantMap person{{"ADDDAT", D},          {"PIKCHK", "1"},        {"MEMNME", "홍길동"},
                                 {"OWNTEL", "01012345678"}, {"MODTEL", "0212345678"}, {"JUUMOD", "01099998888"},
                                 {"OWNAD1", "서울특별시 강남구"},  {"OWNAD2", "테헤란로 123"}, {"DEVCDE", "TTM01"}};
        f.line("TTM-DONE", person);
        // The L333 row with a BAEDAT is what closes this line; TTM-OPEN gets the same personal
        // data but no such row.
        f.row("L333", {{"ORDCDE", "OTTM-DONE"}, {"MATCDE", "MTTM-DONE"}, {"BACODE", "TTM-DONE"}, {"BAEDAT", D}});
        f.line("TTM-OPEN", person);
        f.row("I101", {{"SAUPNM", "TTM-1"}, {"SABUNN", "TTM01"}, {"CMPNME", "TT배송"}, {"CMPTEL", "0311234567"}});
        BoardFixture::signIn("관리자");
        TfLI5126 w(nullptr);
        w.show();
        Find(w, "TTM-DONE", "");
        QCOMPARE(Shown(w, "MEMNME"), QString("홍길*"));
        // Masking replaces the end of the stored text: the last character of the name, the last
        // four digits of a phone and the last five characters of an address. The nine characters
        // of OWNAD1 become four plus five stars. A masked phone also gets no dashes.
        QCOMPARE(Shown(w, "OWNTEL"), QString("0101234****"));
        QCOMPARE(Shown(w, "MODTEL"), QString("021234****"));
        QCOMPARE(Shown(w, "OWNAD1"), QString("서울특별*****"));
        QCOMPARE(Shown(w, "OWNAD2"), QString("테헤란*****"));
        // JUUMOD stays readable on a closed line, as does SNDTEL, which comes from the carrier's
        // I101 row found through DEVCDE.
        QCOMPARE(Shown(w, "JUUMOD"), QString("010-9999-8888"));
        QCOMPARE(Shown(w, "SNDTEL"), QString("031-123-4567"));
        Find(w, "TTM-OPEN", "");
        QCOMPARE(Shown(w, "MEMNME"), QString("홍길동"));
        QCOMPARE(Shown(w, "OWNTEL"), QString("010-1234-5678"));
        // Set before the search: this status alone makes the window mask TTM-OPEN, which has no
        // L333 row.
        w.SetRowStatus("배송완료");   // the creator's status of a closed line
        Find(w, "TTM-OPEN", "");
        QCOMPARE(Shown(w, "MEMNME"), QString("홍길*"));
    }

    // Uses the line TTM-DONE written by closedLinesAreMasked, so that test has to run before this
    // one; Qt Test runs the slots in the order they are declared.
    void orderWindowShowsTheLineInFull()
    {
        BoardFixture::signIn("관리자");
        Session.LastCaption = "오더상황조회";
        const auto count = [this] {
            return m_fx->one("SELECT COUNT(*) FROM ERRLOG WHERE SVRIPP = 'TBUSER' AND CURLOG LIKE '오더상황조회:%'").toInt();
        };
        const int before = count();
        TfLI5128 w(nullptr);
        w.show();
        w.MATCDE_SA->setText("MTTM-DONE");
        // Unlike the tracking window, Return here leaves the label box empty and searches by the
        // match code as typed.
        QTest::keyClick(w.MATCDE_SA, Qt::Key_Return);   // the typed number itself, no label looked up
        QVERIFY(w.BACODE_SA->text().isEmpty());
        QCOMPARE(Shown(w, "BACODE"), QString("TTM-DONE"));
        QCOMPARE(Shown(w, "MEMNME"), QString("홍길동"));
        QCOMPARE(Shown(w, "OWNTEL"), QString("010-1234-5678"));
        QCOMPARE(Shown(w, "OWNAD1"), QString("서울특별시 강남구"));
        w.finda->click();
        // The find button of this window adds no usage row; the pattern would catch a row with
        // this caption whatever action followed it.
        QCOMPARE(count(), before);
    }

    void trackingPage()
    {
        BoardFixture::signIn("관리자");
        Settings::Store(Settings::Key::TalvorinInfo).setValue("TrackingPageBase", "track.example.test");
        {
            TfLI5126 w(nullptr);
            w.show();
            Find(w, "TTL-1", "");
            QCOMPARE(w.WebBrowser1->Url(), QString("https://track.example.test/TRACKINGVIEW.ASP?matcde=MTTL-1"));
        }
        // Without a base there is no page to open, so the browser address stays empty even though
        // the line is found.
        Settings::Store(Settings::Key::TalvorinInfo).setValue("TrackingPageBase", "");
        TfLI5126 w(nullptr);
        w.show();
        Find(w, "TTL-1", "");
        QCOMPARE(w.WebBrowser1->Url(), QString());
    }

    void boardDoubleClickReusesOneTab()
    {
        DialogScript script;
        BoardFixture::signIn("관리자");
        TfLM0002 main(m_fx->kdm.get(), {});
        // The double click opens its tab in this window. The pointer is reset at the end because
        // main is a local object and would be gone when the next test reads Session.
        Session.MainWindow = &main;
        auto *board = new TfLI5135(nullptr);
        main.AddScreenTab(board, "전체배송 상황조회", "TfLI5135");
        board->show();
        board->FRMDAT_SA->SetText(D);
        board->TOODAT_SA->SetText(D);
        board->DoFind();
        const QStringList labels = Labels(*board);
        // The rows are located by label because other fixture lines registered on the same day are
        // listed too.
        const int first = int(labels.indexOf("TTL-1")), second = int(labels.indexOf("TTL-2"));
        QVERIFY(first >= 0 && second >= 0);
        emit board->cxGrid2->cellDoubleClicked(first, 0);
        QCOMPARE(main.pc1()->count(), 2);
        QCOMPARE(main.pc1()->tabText(1), QString("배송추적조회"));
        QCOMPARE(main.pc1()->tabToolTip(1), QString("TfLI5126"));
        auto *w = qobject_cast<TfLI5126 *>(main.FindChildWindow("fLI5126"));
        QVERIFY(w);
        QCOMPARE(Shown(*w, "BACODE"), QString("TTL-1"));
        // Going back to the board's tab first makes the later check of index 1 prove that the
        // second double click brings the tracking tab forward again.
        main.pc1()->setCurrentIndex(0);
        emit board->cxGrid2->cellDoubleClicked(second, 0);
        QCOMPARE(main.pc1()->count(), 2);
        QCOMPARE(main.pc1()->currentIndex(), 1);
        QCOMPARE(qobject_cast<TfLI5126 *>(main.FindChildWindow("fLI5126")), w);
        QCOMPARE(Shown(*w, "BACODE"), QString("TTL-2"));
        QVERIFY(script.journal().isEmpty());
        Session.MainWindow = nullptr;
    }

    void findButtonWritesTheUsageRow()
    {
        BoardFixture::signIn("관리자");
        Session.LastCaption = "화물추적조회";
        TfLI5126 w(nullptr);
        w.show();
        const auto count = [this] {
            return m_fx->one("SELECT COUNT(*) FROM ERRLOG WHERE SVRIPP = 'TBUSER' AND CURLOG = ?", {"화물추적조회:조회(F2)"})
                .toInt();
        };
        // Usage rows from earlier runs may still be in the log, so the test compares the count
        // with the one before the click.
        const int before = count();
        w.MATCDE_SA->setText("MTTL-1");
        w.finda->click();
        QCOMPARE(count(), before + 1);
        QCOMPARE(Shown(w, "BACODE"), QString("TTL-1"));
    }

    void failingLookupShowsTheError()
    {
        DialogScript script;
        BoardFixture::signIn("관리자");
        TfLI5126 w(nullptr);
        w.show();
        // A successful search first, so that the empty BACODE after the failure shows the old line
        // was taken off the screen.
        Find(w, "TTL-1", "");
        m_fx->killSession();
        Find(w, "TTL-2", "");
        QCOMPARE(script.journal().size(), 1);
        // A failed query must not be reported as "no result", which would tell the user that the
        // shipment does not exist.
        QVERIFY(!JournalTexts(script).contains(kNone));
        QCOMPARE(Shown(w, "BACODE"), QString());
        // Later database work, including the clean-up, goes through the same fixture and needs its
        // session back.
        m_fx->reconnect();
    }

private:
    // Shared by all tests of the class; null until initTestCase has got past the service check.
    std::unique_ptr<BoardFixture> m_fx;
};

QTEST_MAIN(TestLI5126)
#include "tst_LI5126.moc"
