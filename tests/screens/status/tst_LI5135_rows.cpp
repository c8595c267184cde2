// The whole-delivery board's rows against the private database through the
// middleware: the derived status as one table of fixture lines (one per rule
// and sub-rule), masking of closed lines, the sale price per user kind,
// paging (counters, row numbers, lines sharing the board's order, a failed
// page), the counters under a grid filter and the column layout kept per
// user. The server's today is 2026-03-04 (SET timestamp); fixture rows begin
// with "TZR".
#include "boardfixture.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnumedit.h"
#include "core/framework/qdpopedit.h"
#include "platform/settings/store.h"

#include <QCheckBox>
#include <QToolButton>

namespace {

// The date of the fixture lines, two days before the server's fixed today. The other three
// constants are tied to that fixed date and have to change with it.
const QString D = QStringLiteral("20260302");
const QString TODAY = QStringLiteral("20260304"), TOMORROW = QStringLiteral("20260305"),
              YESTERDAY = QStringLiteral("20260303");

// One fixture line of the status table: its L222 columns, its own L333
// state, the linked line's state (the line is handed over when set), its
// extras, its current event and whether its label was printed.
struct StatusCase {
    // The label is also the stem of the keys: the rows built from it use "O" and "M" before it,
    // and "X" after it for the linked line.
    const char *label;
    // An empty own, linked or extras map means that no such row is written at all, so the rule is
    // tested against a missing row, not a blank one.
    QVariantMap line, own, linked, extras;
    // event goes to JNGCDE and eventNo to JNGNUM of one L117 row; an empty event writes none.
    QString event, eventNo;
    bool printed = false;
    const char *expected;
};

QString Cell(const TfLI5135 &b, int record, const char *column)
{
    // record is an index into the model and must not be -1, so callers check RecordOf first where
    // a line could be missing.
    return b.cxGrid2->model()->text(record, b.cxGrid2->ColIndexByName(QString::fromLatin1(column)));
}

int RecordOf(const TfLI5135 &b, const QString &label)
{
    // Returns -1 when the label is not on the board. Looking lines up by label keeps the tests
    // independent of the board's sort order.
    return int(Labels(b).indexOf(label));
}

void Search(TfLI5135 &b, const QString &company, const QString &from = D, const QString &to = D)
{
    // The range defaults to the single day D, the date the fixture lines carry.
    b.FRMDAT_SA->SetText(from);
    b.TOODAT_SA->SetText(to);
    // For user kinds whose company field is disabled, the search runs with whatever the board put
    // there itself.
    if (b.DEVCDE_SA->isEnabled())
        b.DEVCDE_SA->setText(company);
    b.DoFind();
}

} // namespace

// Each test that searches gives its lines a company code of their own, such as TZRS01 or TZRP01,
// and searches by it, so that counts and totals are not disturbed by lines of the other tests.
class TestLI5135Rows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<BoardFixture>();
        // Lines left by an aborted run would be counted by the searches, so the prefix is cleared
        // at the start too.
        m_fx->clear(QStringLiteral("TZR"));
    }

    void cleanupTestCase()
    {
        // m_fx is null when initTestCase ended before making the fixture.
        if (m_fx)
            m_fx->clear(QStringLiteral("TZR"));
    }

    void derivedStatus()
    {
        auto &f = *m_fx;
        // Delivery date and time, shared by the cases where a completed delivery has to win over
        // another state, such as a cancellation request or an event.
        const QVariantMap delivered{{"BAEDAT", D}, {"BAETIM", "1530"}};
        // Several cases differ by one value to pin down a rule. With ORDCNL set, ORCDA2 gives
        // 취소확정, ORCDA1 alone gives 취소대기 with the reason for MIICDE, and neither gives 취소접수. With
        // DCHDAT today, a DCRDAT gives 배송출발, a YEADAT of today 배송예정, YEADCH 6 시간미정, and a YEADAT
        // of yesterday falls back to 주문접수.
        const QList<StatusCase> cases = {
            {"TZRS-PIK-BAD", {{"PIKCHK", "2"}}, {{"BAECDE", "21"}}, {}, {}, "배송완료", "19", false, "배송완료(불량)"},
            {"TZRS-PIK-GOOD", {{"PIKCHK", "2"}}, {{"BAECDE", "20"}}, {}, {}, "회수완료", "19", false, "회수완료(양품)"},
            {"TZRS-PIK-DONE", {{"PIKCHK", "2"}}, delivered, {}, {}, "배차", "10", false, "배송완료"},
            {"TZRS-PIK-EVENT", {{"PIKCHK", "2"}}, {}, {}, {}, "배차", "10", false, "배차"},
            {"TZRS-RETURN", {}, {{"BANDAT", D}}, {}, {}, {}, {}, false, "반품(일반)"},
            {"TZRS-RETURN-BAD", {}, {{"BANDAT", D}, {"BAECDE", "22"}}, {}, {}, {}, {}, false, "반품(파손)"},
            {"TZRS-PARCEL-DONE", {{"BAEGBN", "1"}}, {}, {}, {}, "인수자등록", "19", false, "배송완료"},
            {"TZRS-PARCEL-WAY", {{"BAEGBN", "1"}, {"DUNCDE", "6001234"}}, {}, {}, {}, {}, {}, false, "택배배송중"},
            {"TZRS-CNL-CONF", {}, {}, {}, {{"ORDCNL", "Y"}, {"ORCDA2", D}}, {}, {}, false, "취소확정"},
            {"TZRS-CNL-WAIT", {}, {{"MIICDE", "07"}}, {}, {{"ORDCNL", "Y"}, {"ORCDA1", D}}, {}, {}, false,
             "취소대기 고객변심취소(환불)"},
            {"TZRS-CNL-RECV", {}, {}, {}, {{"ORDCNL", "Y"}}, {}, {}, false, "취소접수"},
            {"TZRS-CNL-MANUAL", {{"BAECDE", "04"}}, delivered, {}, {{"ORDCNL", "Y"}}, {}, {}, false, "수동완료"},
            {"TZRS-CNL-DONE", {}, delivered, {}, {{"ORDCNL", "Y"}}, {}, {}, false, "배송완료"},
            {"TZRS-DELIVERED", {}, delivered, {}, {}, {}, {}, false, "배송완료"},
            {"TZRS-MANUAL", {{"BAECDE", "04"}}, delivered, {}, {}, {}, {}, false, "수동완료"},
            {"TZRS-DCH-TOMORROW", {}, {{"DCHDAT", TOMORROW}}, {}, {}, {}, {}, false, "출고예약"},
            {"TZRS-DCH-LEFT", {}, {{"DCHDAT", TODAY}, {"DCRDAT", TODAY}}, {}, {}, {}, {}, false, "배송출발"},
            {"TZRS-DCH-DUE", {{"YEADAT", TODAY + " 1400"}}, {{"DCHDAT", TODAY}}, {}, {}, {}, {}, false, "배송예정"},
            {"TZRS-DCH-UNTIMED", {}, {{"DCHDAT", TODAY}, {"YEADCH", "6"}}, {}, {}, {}, {}, false, "시간미정"},
            {"TZRS-DCH-PAST", {{"YEADAT", YESTERDAY}}, {{"DCHDAT", TODAY}}, {}, {}, {}, {}, false, "주문접수"},
            {"TZRS-MII-99", {}, {{"MIIDAT", D}, {"MIICDE", "99"}}, {}, {}, {}, {}, false, "기타사유(미환불)"},
            {"TZRS-MII-NONE", {}, {{"MIIDAT", D}}, {}, {}, {}, {}, false, "현장취소_일반"},
            {"TZRS-IPP-LINKED", {}, {}, {{"IPPDAT", D}}, {}, {}, {}, false, "지사입고"},
            {"TZRS-IPP-OWN", {}, {{"IPPDAT", D}}, {}, {}, {}, {}, false, "입고"},
            {"TZRS-WII-LINKED", {}, {}, {{"WIICHL", D}}, {}, {}, {}, false, "지방출고(위탁)"},
            {"TZRS-WII-OWN", {}, {{"WIICHL", D}}, {}, {}, {}, {}, false, "지방출고(자체)"},
            {"TZRS-SNGCHA", {}, {{"SNGCHA", D}}, {}, {}, {}, {}, false, "지사출발"},
            {"TZRS-MAKDAT", {{"MAKDAT", TOMORROW}}, {}, {}, {}, {}, {}, false, "공장출고예정"},
            {"TZRS-IPP-LINE", {{"IPPDAT", D}}, {}, {}, {}, {}, {}, false, "입고"},
            {"TZRS-DRIVER", {}, {}, {}, {}, "기사이관", "15", false, "기사이관"},
            {"TZRS-PRINTED", {}, {}, {}, {}, {}, {}, true, "운송장출력"},
            {"TZRS-NOTHING", {}, {}, {}, {}, {}, {}, false, "주문접수"},
        };
        for (const StatusCase &c : cases) {
            const QString l = QString::fromLatin1(c.label);
            // The case stays const; a copy takes the common columns.
            QVariantMap line = c.line;
            line.insert("ADDDAT", D);
            line.insert("CUSCDE", "TZRS01");
            line.insert("DEVCDE", "TZRSD1");
            // The default applies only where the case leaves PIKCHK open, or it would overwrite
            // the "2" of the PIK cases.
            if (!line.contains("PIKCHK"))
                line.insert("PIKCHK", "1");
            // The link is made by MATCDE: CHNCDE holds the same "M" + label + "X" that the linked
            // L333 row gets below. For TZRS-IPP-LINKED that is MTZRS-IPP-LINKEDX.
            if (!c.linked.isEmpty())
                line.insert("CHNCDE", "M" + l + "X");
            // CODAMT gets the same 1 as ORDSLN in the event row below; lines without an event have
            // neither.
            if (!c.event.isEmpty())
                line.insert("CODAMT", 1);
            f.line(l, line);
            if (!c.own.isEmpty()) {
                QVariantMap own = c.own;
                // The three keys tie the state to its line; all must follow the label's pattern or
                // the board would not find the row.
                own.insert("ORDCDE", "O" + l);
                own.insert("MATCDE", "M" + l);
                own.insert("BACODE", l);
                f.row("L333", own);
            }
            if (!c.linked.isEmpty()) {
                QVariantMap linked = c.linked;
                // The linked state shares the order but has its own MATCDE and BACODE. No L222
                // line is made for it, so it does not add to the count checked below.
                linked.insert("ORDCDE", "O" + l);
                linked.insert("MATCDE", "M" + l + "X");
                linked.insert("BACODE", l + "X");
                f.row("L333", linked);
            }
            if (!c.extras.isEmpty()) {
                QVariantMap extras = c.extras;
                extras.insert("BACODE", l);
                f.row("L111_JOBS", extras);
            }
            if (!c.event.isEmpty())
                f.row("L117", {{"ORDCDE", "O" + l}, {"MATCDE", "M" + l}, {"ORDSLN", 1}, {"BACODE", l},
                               {"JNGCDE", c.event}, {"JNGNUM", c.eventNo}});
            // CUSCDE is the line's DEVCDE here, not its CUSCDE.
            if (c.printed)
                f.row("P111", {{"BACODE", l}, {"CUSCDE", "TZRSD1"}, {"FRMT03", "Y"}});
        }
        DialogScript script;
        BoardFixture::signIn("관리자");
        TfLI5135 b(nullptr);
        b.show();
        Search(b, "TZRS01");
        // Checked ahead of the texts: a line lost or doubled by the joined tables shows up as a
        // wrong count.
        QCOMPARE(b.NumTotCount->Value(), double(cases.size()));
        // Mismatches are collected and reported together, so one broken rule does not hide the
        // others behind it.
        QStringList wrong;
        for (const StatusCase &c : cases) {
            const int record = RecordOf(b, QString::fromLatin1(c.label));
            const QString status = record < 0 ? QStringLiteral("<missing>") : Cell(b, record, "STATUS");
            if (status != QString::fromUtf8(c.expected))
                wrong << QStringLiteral("%1: %2 (expected %3)").arg(c.label, status, QString::fromUtf8(c.expected));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        // The search raised no message, so the statuses do not come from a board that reported an
        // error.
        QVERIFY(script.journal().isEmpty());
    }

    void closedLinesAreMasked()
    {
        auto &f = *m_fx;
        const QString address = QStringLiteral("서울특별시 강남구 테헤란로 123 4층 가나다");
        // The same person is used for a closed and an open line, so that any difference between
        // the two comes from the state alone. MODTEL is empty on purpose.
        const QVariantMap person{{"ADDDAT", D},        {"CUSCDE", "TZRM01"},        {"PIKCHK", "1"},
                                 {"MEMNME", "홍길동"},  {"OWNTEL", "01012345678"}, {"MODTEL", ""},
                                 {"JUUTEL", "0212345678"}, {"OWNADD", address}};
        f.line("TZRM-DONE", person);
        // This delivery date is the only thing that closes TZRM-DONE; the other two lines get no
        // L333 row.
        f.row("L333", {{"ORDCDE", "OTZRM-DONE"}, {"MATCDE", "MTZRM-DONE"}, {"BACODE", "TZRM-DONE"}, {"BAEDAT", D},
                       {"BAETIM", "0930"}});
        f.line("TZRM-OPEN", person);
        QVariantMap oddPhone = person;
        oddPhone.insert("OWNTEL", "02)123-4567");
        f.line("TZRM-ODD", oddPhone);

        BoardFixture::signIn("관리자");
        TfLI5135 b(nullptr);
        b.show();
        Search(b, "TZRM01");
        const int done = RecordOf(b, "TZRM-DONE"), open = RecordOf(b, "TZRM-OPEN"), odd = RecordOf(b, "TZRM-ODD");
        // Guards the cell reads below against the -1 of a missing line.
        QVERIFY(done >= 0 && open >= 0 && odd >= 0);
        QCOMPARE(Cell(b, done, "STATUS"), QString("배송완료"));
        // The last character of the name is replaced, so 홍길동 becomes 홍길*.
        QCOMPARE(Cell(b, done, "MEMNME"), QString("홍길*"));
        // The number is split into its parts first and then loses its last four digits:
        // 01012345678 becomes 010-1234-5678 and then 010-1234-****.
        QCOMPARE(Cell(b, done, "OWNTEL"), QString("010-1234-****"));
        // On a closed line even an empty number shows the mask, so the cell does not tell whether
        // a number was stored.
        QCOMPARE(Cell(b, done, "MODTEL"), QString("****"));
        QCOMPARE(Cell(b, done, "JUUTEL"), QString("02-1234-****"));
        // The last ten characters become stars one for one, so the length of the address stays the
        // same.
        QCOMPARE(Cell(b, done, "OWNADD"), address.left(address.size() - 10) + QString(10, u'*'));
        // BAEDAT 20260302 and BAETIM 0930 are joined into one cell.
        QCOMPARE(Cell(b, done, "BAEDAT"), QString("2026/03/02 09:30"));
        QCOMPARE(Cell(b, open, "STATUS"), QString("주문접수"));
        QCOMPARE(Cell(b, open, "MEMNME"), QString("홍길동"));
        QCOMPARE(Cell(b, open, "OWNTEL"), QString("010-1234-5678"));
        // On an open line the empty number stays empty; the mask belongs to closed lines only.
        QCOMPARE(Cell(b, open, "MODTEL"), QString());
        QCOMPARE(Cell(b, open, "OWNADD"), address);
        QCOMPARE(Cell(b, open, "BAEDAT"), QString());
        // The bracket in 02)123-4567 keeps it from being read as a phone number, and the cell is
        // left empty instead of showing the raw text.
        QCOMPARE(Cell(b, odd, "OWNTEL"), QString());
    }

    void cellsInTheirDisplayForm()
    {
        auto &f = *m_fx;
        // The values are chosen to hit special forms: a date with a time, a text that is no date,
        // a zero quantity, and a separate entry time that has to end up in another column.
        f.line("TZRC-1", {{"ADDDAT", D}, {"CUSCDE", "TZRC01"}, {"PIKCHK", "1"}, {"BAEGBN", "1"}, {"YEADAT", "20260310 1400"},
                         {"CHLHAK", "2026-03-01"}, {"JUUHAK", "nodate"}, {"BOXQTY", 0}, {"ORDQTY", 3}, {"ADMCHH", 2},
                         {"ENTTME", "20260302 08:15"}, {"IPPDAT", "20260301"}, {"REGDAT", "20260301"}});
        f.row("L111_JOBS", {{"BACODE", "TZRC-1"}, {"JNGYMM", "202603"}, {"HPYCAL", "Y"}, {"HPYCNT", 2}});
        f.row("L333", {{"ORDCDE", "OTZRC-1"}, {"MATCDE", "MTZRC-1"}, {"BACODE", "TZRC-1"}, {"FLNAME", "a.jpg"},
                       {"APPTAK", "Y"}});
        BoardFixture::signIn("관리자");
        TfLI5135 b(nullptr);
        b.show();
        Search(b, "TZRC01");
        // Exactly one record, so the checks below can read record 0.
        QCOMPARE(Labels(b), QStringList{"TZRC-1"});
        // YEADAT drops its time, ADDDAT takes 08:15 from ENTTME, the unreadable date in JUUHAK
        // becomes empty and a BOXQTY of 0 reads 분할. IPPDAT gets slashes, while REGDAT is shown
        // just as stored.
        const struct {
            const char *column, *shown;
        } expected[] = {{"COLCNT", "1"},         {"BAEGBN", "택배"},          {"YEADAT", "2026-03-10"},
                        {"CHLHAK", "2026-03-01"}, {"JUUHAK", ""},             {"JNGYMM", "2026-03"},
                        {"BOXQTY", "분할"},       {"ORDQTY", "3"},            {"ADMCHH", "2"},
                        {"HPYCNT", "2"},          {"HPYCAL", "True"},         {"JUNBIN", "Y"},
                        {"APPTAK", "Y"},          {"APPIMG", "N"},            {"ADDDAT", "2026/03/02 08:15"},
                        {"IPPDAT", "2026/03/01"}, {"WIICHL", ""},             {"REGDAT", "20260301"}};
        for (const auto &e : expected)
            QVERIFY2(Cell(b, 0, e.column) == QString::fromUtf8(e.shown),
                     qPrintable(QStringLiteral("%1: %2").arg(e.column, Cell(b, 0, e.column))));
    }

    void salePricePerUserKind_data()
    {
        // own and other are the expected price texts on the two lines; an empty text means that
        // the user kind sees no price there.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("other");
        QTest::newRow("판매자") << "판매자" << "1000" << "2000";
        QTest::newRow("관리자") << "관리자" << "1000" << "2000";
        QTest::newRow("슈퍼") << "슈퍼" << "1000" << "2000";
        // The one kind that depends on the line: it sees the price where PANCDE is its own company
        // and an empty cell on the other seller's line.
        QTest::newRow("판매/배송 on his own and another seller's line") << "판매/배송" << "1000" << "";
        QTest::newRow("배송사") << "배송사" << "" << "";
        QTest::newRow("쇼핑몰") << "쇼핑몰" << "" << "";
    }

    void salePricePerUserKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, own);
        QFETCH(QString, other);
        auto &f = *m_fx;
        // The function runs once per data row, so the two lines of the previous run have to go
        // before they are written again.
        f.exec("DELETE FROM L222 WHERE BACODE LIKE 'TZRA-%'");
        // Both lines have the same CUSCDE and so come up in the same search; they differ in
        // PANCDE, which decides whose sale it is.
        f.line("TZRA-OWN", {{"ADDDAT", D}, {"CUSCDE", "TZRA01"}, {"PANCDE", "TZRA01"}, {"ORDAMT", 1000}});
        f.line("TZRA-OTHER", {{"ADDDAT", D}, {"CUSCDE", "TZRA01"}, {"PANCDE", "TZRA09"}, {"ORDAMT", 2000}});
        BoardFixture::signIn(kind, "TZRA01", "TR판매배송");
        TfLI5135 b(nullptr);
        b.show();
        Search(b, "TZRA01");
        QCOMPARE(Cell(b, RecordOf(b, "TZRA-OWN"), "ORDAMT"), own);
        QCOMPARE(Cell(b, RecordOf(b, "TZRA-OTHER"), "ORDAMT"), other);
    }

    void paging()
    {
        auto &f = *m_fx;
        // 3001 lines are one more than a page holds, so the second page has a single line. ORDQTY
        // is 1 throughout, which makes the quantity total equal the number of loaded lines, and
        // ADMCHH runs through 1 to 3 to give the filter below something to split.
        f.exec("INSERT INTO L222 (BACODE, ORDCDE, MATCDE, ADDDAT, CUSCDE, ADMCHH, ADMSER, ORDQTY) "
               "SELECT CONCAT('TZRP-', LPAD(seq, 4, '0')), CONCAT('OTZRP-', seq), CONCAT('MTZRP-', seq), ?, 'TZRP01', "
               "1 + seq MOD 3, seq, 1 FROM TALVR_AS_DB.seq_1_to_3001",
               {D});
        DialogScript script;
        BoardFixture::signIn("관리자");
        TfLI5135 b(nullptr);
        b.show();
        Search(b, "TZRP01");
        // The total covers the whole search, while the current count and the quantity cover only
        // the 3000 lines loaded so far.
        QCOMPARE(b.NumTotCount->Value(), 3001.0);
        QCOMPARE(b.NumCurCount->Value(), 3000.0);
        QCOMPARE(b.totqty_mr->Value(), 3000.0);
        // The next page is appended to the records already there, not put in their place.
        b.SpeedButton2->click();
        Grid::Model *m = b.cxGrid2->model();
        QCOMPARE(m->recordCount(), 3001);
        // Row numbers go on across pages: record 3000, counted from 0, shows 3001.
        QCOMPARE(Cell(b, 3000, "COLCNT"), QString("3001"));
        QCOMPARE(b.NumCurCount->Value(), 3001.0);
        QCOMPARE(b.totqty_mr->Value(), 3001.0);
        b.SpeedButton2->click();   // nothing past the count
        QCOMPARE(m->recordCount(), 3001);
        const QStringList labels = Labels(b);
        // A set drops repeats, so 3001 distinct labels mean that no line was loaded twice.
        QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), 3001);
        QVERIFY(script.journal().isEmpty());
        // Any active grid filter will do here; this one keeps the lines whose ADMCHH is 2.
        m->addCondition(b.cxGrid2->ColIndexByName(u"ADMCHH"), Grid::Match::Equals, "2");
        // The press is refused with a message while a filter is set. recordCount() counts the
        // filtered-out records as well, so it still reads 3001.
        b.SpeedButton2->click();
        QCOMPARE(JournalTexts(script), QStringList{"필터를 해제하고 작업해 주세요. "});
        QCOMPARE(m->recordCount(), 3001);
    }

    // Lines that share the board's whole visible order still come once each;
    // a page that fails is fetched again by the next press.
    void pagesOfLinesSharingTheirOrder()
    {
        auto &f = *m_fx;
        // Date, ADMCHH and ADMSER are the same on all 6500 lines, so only a further unique key can
        // keep the page borders fixed. The count gives two full pages and one of 500.
        f.exec("INSERT INTO L222 (BACODE, ORDCDE, MATCDE, ADDDAT, CUSCDE, ADMCHH, ADMSER) "
               "SELECT CONCAT('TZRQ-', LPAD(seq, 4, '0')), CONCAT('OTZRQ-', seq), CONCAT('MTZRQ-', seq), ?, 'TZRQ01', 1, 1 "
               "FROM TALVR_AS_DB.seq_1_to_6500",
               {D});
        DialogScript script;
        BoardFixture::signIn("관리자");
        TfLI5135 b(nullptr);
        b.show();
        Search(b, "TZRQ01");
        QCOMPARE(b.NumTotCount->Value(), 6500.0);
        Grid::Model *m = b.cxGrid2->model();
        QCOMPARE(m->recordCount(), 3000);
        // Ending the database session makes the next page request fail halfway through the board's
        // use.
        m_fx->killSession();
        b.FillNextPage();
        // The failure is shown once and adds no records; the page position must not move on
        // either, as the next calls show.
        QCOMPARE(script.journal().size(), 1);
        QCOMPARE(m->recordCount(), 3000);
        m_fx->reconnect();
        b.FillNextPage();
        QCOMPARE(m->recordCount(), 6000);
        // The numbering takes up right after the first page, without a gap for the failed attempt.
        QCOMPARE(Cell(b, 3000, "COLCNT"), QString("3001"));
        QCOMPARE(Cell(b, 5999, "COLCNT"), QString("6000"));
        b.FillNextPage();
        QCOMPARE(m->recordCount(), 6500);
        // Both lists are sorted before the comparison, so it fails on a repeated label as well as
        // on a missing one, whatever order the tied lines came in.
        QStringList labels = Labels(b);
        labels.sort();
        QStringList expected;
        // Padding to four digits matches the LPAD of the insert and makes the text order the same
        // as the number order.
        for (int i = 1; i <= 6500; ++i)
            expected << QStringLiteral("TZRQ-%1").arg(i, 4, 10, QLatin1Char('0'));
        QCOMPARE(labels, expected);
        // Still the one message from the failed page; the later pages were silent.
        QCOMPARE(script.journal().size(), 1);
    }

    void countersFollowTheGridFilter()
    {
        auto &f = *m_fx;
        f.line("TZRF-1", {{"ADDDAT", D}, {"CUSCDE", "TZRF01"}, {"MEMNME", "김하나"}, {"ORDQTY", 2}});
        f.line("TZRF-2", {{"ADDDAT", D}, {"CUSCDE", "TZRF01"}, {"MEMNME", "김하나"}, {"ORDQTY", 5}});
        f.line("TZRF-3", {{"ADDDAT", D}, {"CUSCDE", "TZRF01"}, {"MEMNME", "이둘"}, {"ORDQTY", 7}});
        BoardFixture::signIn("관리자");
        TfLI5135 b(nullptr);
        b.show();
        Search(b, "TZRF01");
        // 2 + 5 + 7 without a filter.
        QCOMPARE(b.totqty_mr->Value(), 14.0);
        // With this box ticked, DoFind narrows the grid by the entered name. Two of the three
        // lines match, and their quantities give 2 + 5 = 7.
        b.filter_search->setChecked(true);
        b.MEMNME_SA->setText("김하나");
        b.DoFind();
        QCOMPARE(b.NumCurCount->Value(), 2.0);
        QCOMPARE(b.totqty_mr->Value(), 7.0);
        // The tick is a stored setting, as the next test shows, so leaving it on would carry it
        // over to boards opened later.
        b.filter_search->setChecked(false);
    }

    void columnLayoutIsKept()
    {
        BoardFixture::signIn("관리자");
        // The board lives only inside this lambda, so it is gone before the settings are read. The
        // model index it returns stays the same when the column is moved.
        const int labelColumn = [] {
            TfLI5135 b(nullptr);
            b.show();
            const int c = b.cxGrid2->ColIndexByName(u"BACODE");
            b.cxGrid2->moveColumn(c, 2);
            b.filter_search->setChecked(true);
            return c;
        }();
        // The store is opened anew for each read, so the value is the one stored at that moment.
        const auto setting = [](const char *name) {
            return Settings::Store(Settings::Key::TalvorinInfo).text(QString::fromLatin1(name));
        };
        const QString order = setting("LI5135_column_order");
        // Each entry is a column name and its place on screen. BACODE was moved to place 2, which
        // pushes HPYNOT to 3.
        QVERIFY2(order.startsWith("COLCNT:0,HPYCAL:1,BACODE:2,HPYNOT:3,"), qPrintable(order));
        QVERIFY(!order.endsWith(','));
        // 90 separators make 91 entries, one per column of the grid.
        QCOMPARE(order.count(','), 90);
        QCOMPARE(setting("filter_search"), QString("Y"));
        {
            TfLI5135 b(nullptr);
            b.show();
            // A new board for the same user puts the column back where it was left, while its
            // model index is unchanged.
            QCOMPARE(b.cxGrid2->visualIndex(labelColumn), 2);
            QVERIFY(b.filter_search->isChecked());
            b.filter_search->setChecked(false);
        }
        QCOMPARE(setting("filter_search"), QString("N"));

        // an order stored before the grid had its last 11 columns: the 80
        // stored keep their places (here reversed), the others follow them
        QStringList stored;
        {
            // This board serves only to supply the column names. It is closed before the made-up
            // order is stored, so it cannot interfere with that value.
            TfLI5135 b(nullptr);
            // Column c gets place 79 - c, so column 0 goes to 79 and column 79 to 0.
            for (int c = 0; c < 80; ++c)
                stored << b.cxGrid2->model()->column(c).name + ":" + QString::number(79 - c);
        }
        Settings::Store(Settings::Key::TalvorinInfo).setValue("LI5135_column_order", stored.join(','));
        TfLI5135 b(nullptr);
        b.show();
        QCOMPARE(b.cxGrid2->visualIndex(0), 79);
        QCOMPARE(b.cxGrid2->visualIndex(79), 0);
        // The columns the stored order does not mention keep their own index, 80 and up, behind
        // the reversed ones.
        for (int c = 80; c < b.cxGrid2->model()->columns(); ++c)
            QCOMPARE(b.cxGrid2->visualIndex(c), c);
        Settings::Store(Settings::Key::TalvorinInfo).remove("LI5135_column_order");
    }

private:
    // Made in initTestCase and shared by all tests; null until then.
    std::unique_ptr<BoardFixture> m_fx;
};

// As the Q_OBJECT class is defined in this source file, the .moc include after this line has to
// stay.
QTEST_MAIN(TestLI5135Rows)
#include "tst_LI5135_rows.moc"
