// The whole-delivery board against the private database through the
// middleware: the board kinds and user kinds, the search conditions as one
// table of fixture lines and expected labels, the phone check, the grid
// filter mode, column visibility and captions, the opening by another
// screen, bound numbers, the usage row and a failing search. The server's
// today is 2026-03-04 (SET timestamp); fixture rows begin with "TZB".
#include "boardfixture.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnumedit.h"
#include "core/framework/qdpopedit.h"
#include "screens/status/boardopening.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// D and D2 are neighbouring days, so a search on one leaves out the lines of the other. OLD lies
// outside both but within the year before the server's today, which the receiver search depends
// on.
const QString D = QStringLiteral("20260302"), D2 = QStringLiteral("20260303"), OLD = QStringLiteral("20250601");

// One set of search conditions; the defaults stand for "no restriction". The tests fill it with
// designated initialisers, which must follow the order in which the members are declared.
struct Search {
    QString kind = QStringLiteral("등록일자");
    QString from, to, company, receiver, batch = QStringLiteral("전체");
    int numberKind = 0;   // 주문번호, 발주번호, 운송장번호
    QString number;
    bool consigned = false, edi = false;
};

// Writes the defaults as well, so a second call on the same board clears what the first one set.
// The phone box is not among the fields and keeps its text.
void Fill(TfLI5135 &b, const Search &s)
{
    b.ComboBox1->setCurrentText(s.kind);
    b.FRMDAT_SA->SetText(s.from);
    b.TOODAT_SA->SetText(s.to);
    // A disabled company box holds the signed-in user's own company, which must not be overwritten
    // with an empty text.
    if (b.DEVCDE_SA->isEnabled())
        b.DEVCDE_SA->setText(s.company);
    b.MEMNME_SA->setText(s.receiver);
    b.ADMCHH_SA->setCurrentText(s.batch);
    (s.numberKind == 0 ? b.cxordOrder : s.numberKind == 1 ? b.cxordMall : b.cxordWaybill)->setChecked(true);
    b.BRDNME_SA->setText(s.number);
    b.WIITAK->setChecked(s.consigned);
    b.edichk->setChecked(s.edi);
}

} // namespace

// QFETCH and addColumn carry the conditions in a QVariant, which needs the type to be registered.
Q_DECLARE_METATYPE(Search)

class TestLI5135 : public QObject {
    Q_OBJECT
private slots:
    // Builds lines that differ in one deciding detail, so that each condition in conditions_data
    // picks out its own labels. Lines meant for another date than registration get ADDDAT OLD,
    // which keeps them out of a plain registration search on D.
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<BoardFixture>();
        m_fx->clear(QStringLiteral("TZB"));
        auto &f = *m_fx;
        // board kinds: the code in exactly one company column each
        for (const char *column : {"PANCDE", "DEVCDE", "SHPCDE", "MAKCDE", "CUSCDE"})
            f.line(QStringLiteral("TZBK-") + QLatin1String(column), {{"ADDDAT", D}, {column, "TZBK01"}});
        // conditions, all of customer TZBQ01
        const auto q = [&f](const char *label, QVariantMap columns) {
            // One common customer lets the searches use company TZBQ01 and shut out all other rows
            // of the database.
            columns.insert("CUSCDE", "TZBQ01");
            f.line(QString::fromLatin1(label), columns);
        };
        // REG and RCV are registered on the same day, but 접수일자 lists RCV alone. REG is also the
        // line with batch 2 and the one with a mall order number.
        q("TZBQ-REG", {{"ADDDAT", D}, {"CODAMT", 1}, {"ADMCHH", 2}, {"MEMNME", "이수"}});
        q("TZBQ-RCV", {{"ADDDAT", D}, {"ADMCHH", 1}});
        q("TZBQ-DCH", {{"ADDDAT", OLD}, {"CODAMT", 1}});
        q("TZBQ-BAE", {{"ADDDAT", OLD}, {"BAECDE", "01"}});
        q("TZBQ-MAN", {{"ADDDAT", OLD}, {"BAECDE", "04"}});
        q("TZBQ-CNL", {{"ADDDAT", OLD}});
        q("TZBQ-MCN", {{"ADDDAT", OLD}});
        q("TZBQ-YEA", {{"ADDDAT", OLD}, {"YEADAT", D + " 1400"}});
        // This line has no L333 row under its own label. CHNCDE names the match code of another
        // row, MTZBQ-LNKX, and the delivery date is found through that link.
        q("TZBQ-LNK", {{"ADDDAT", OLD}, {"CHNCDE", "MTZBQ-LNKX"}});
        q("TZBQ-KIM", {{"ADDDAT", OLD}, {"MEMNME", "김철수"}});
        // Matches the receiver "김" as KIM does, but its registration in 2024 is outside the year
        // searched, so it must stay out.
        q("TZBQ-KOL", {{"ADDDAT", "20240101"}, {"MEMNME", "김영희"}});
        q("TZBQ-TOD", {{"ADDDAT", "20260304"}});
        q("TZBQ-EDI", {{"ADDDAT", D2}, {"ENTCDE", "EDI01"}, {"SHPCDE", "TZBQSH"}});
        q("TZBQ-EDX", {{"ADDDAT", D2}, {"ENTCDE", "EDI02"}});
        // Writes the delivery state row under the same order, match code and label as the line,
        // with the date in the column the caller names.
        const auto state = [&f](const char *label, const char *column, const QString &value,
                                const QString &baecde = {}) {
            const QString l = QString::fromLatin1(label);
            f.row("L333", {{"ORDCDE", "O" + l}, {"MATCDE", "M" + l}, {"BACODE", l}, {column, value}, {"BAECDE", baecde}});
        };
        state("TZBQ-DCH", "DCHDAT", D);
        state("TZBQ-BAE", "BAEDAT", D, "01");
        // MAN and BAE both have BAEDAT D; code 04 against 01 is what sends MAN to 수동완료 and keeps
        // it out of 배송완료일자.
        state("TZBQ-MAN", "BAEDAT", D, "04");
        f.row("L333", {{"ORDCDE", "OTZBQ-LNK"}, {"MATCDE", "MTZBQ-LNKX"}, {"BACODE", "TZBQ-LNKX"}, {"BAEDAT", D},
                       {"BAECDE", "01"}});
        // The two cancellation dates sit in separate columns of the same table: ORCDAT answers
        // 주문취소일자 and ORCDA2 answers 쇼핑몰주문취소일.
        f.row("L111_JOBS", {{"BACODE", "TZBQ-CNL"}, {"ORCDAT", D}});
        f.row("L111_JOBS", {{"BACODE", "TZBQ-MCN"}, {"ORCDA2", D}});
        f.row("L222_MALL", {{"BACODE", "TZBQ-REG"}, {"CHLSNO", "TZBQ-CH1"}});
        // A mall row that exists but has no label; searching its number must give an empty list.
        f.row("L222_MALL", {{"BACODE", ""}, {"CHLSNO", "TZBQ-CH0"}});
    }

    void cleanupTestCase()
    {
        if (m_fx)
            m_fx->clear(QStringLiteral("TZB"));
    }

    void boardKindChoosesTheCompanyColumn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("label");
        QTest::newRow("seller") << "판매자전체배송상황조회" << "TZBK-PANCDE";
        QTest::newRow("carrier") << "배송사전체배송상황조회" << "TZBK-DEVCDE";
        QTest::newRow("mall") << "쇼핑몰전체배송상황조회" << "TZBK-SHPCDE";
        QTest::newRow("maker") << "제조사전체배송상황조회" << "TZBK-MAKCDE";
        // A name that is not one of the four special kinds falls back to the customer column.
        QTest::newRow("any other name") << "전체배송 상황조회" << "TZBK-CUSCDE";
    }

    void boardKindChoosesTheCompanyColumn()
    {
        QFETCH(QString, kind);
        QFETCH(QString, label);
        DialogScript script;
        BoardFixture::signIn("슈퍼");
        TfLI5135 b(nullptr);
        // The caption is in place before show() and decides which company column the search uses.
        b.setProperty("MenuCaption", kind);
        b.show();
        Fill(b, {.from = D, .to = D, .company = "TZBK01"});
        b.DoFind();
        // All five TZBK lines carry TZBK01, each in a different column, so a single label proves
        // which column was compared.
        QCOMPARE(Labels(b), QStringList{label});
        QCOMPARE(b.NumTotCount->Value(), 1.0);
        QVERIFY(script.journal().isEmpty());
    }

    void userKinds()
    {
        auto &f = *m_fx;
        f.line("TZBU-1", {{"ADDDAT", D}, {"CUSCDE", "TZBU01"}});
        f.line("TZBU-2", {{"ADDDAT", D}, {"CUSCDE", "TZBU02"}});
        // BIZSAB ties a customer to its agency: TZBU01 belongs to TZBA01 and TZBU02 to TZBA02.
        f.row("I101", {{"SAUPNM", "TZBU-1"}, {"SABUNN", "TZBU01"}, {"CMPNME", "TB고객일"}, {"BIZSAB", "TZBA01"}});
        f.row("I101", {{"SAUPNM", "TZBU-2"}, {"SABUNN", "TZBU02"}, {"CMPNME", "TB고객이"}, {"BIZSAB", "TZBA02"}});
        // The same company stands in both PANCDE and DEVCDE so that the seller board and the
        // carrier board list the same two lines.
        f.line("TZBD-1", {{"ADDDAT", D}, {"PANCDE", "TZBD01"}, {"DEVCDE", "TZBD01"}, {"ORDAMT", 1000}});
        f.line("TZBD-2", {{"ADDDAT", D}, {"PANCDE", "TZBD01"}, {"DEVCDE", "TZBD01"}, {"ORDAMT", 2000}});

        {   // a seller's own company, fixed, after every show
            BoardFixture::signIn("판매자", "TZBS01", "TB판매");
            TfLI5135 b(nullptr);
            // Shown twice, because hiding and showing the window again must neither clear the
            // fixed company nor unlock the box.
            for (int i = 0; i < 2; ++i) {
                b.show();
                QCOMPARE(b.DEVCDE_SA->text(), QString("TZBS01"));
                QCOMPARE(b.DEVNME_SA->text(), QString("TB판매"));
                QVERIFY(!b.DEVCDE_SA->isEnabled());
                b.hide();
            }
        }
        {   // an agency lists its own customers' lines only
            BoardFixture::signIn("대리점", "TZBA01", "TB대리점");
            TfLI5135 b(nullptr);
            b.show();
            QVERIFY2(b.DEVCDE_SA->text().isEmpty(), qPrintable(b.DEVCDE_SA->text()));
            QVERIFY(b.DEVCDE_SA->isEnabled());
            Fill(b, {.from = D, .to = D});
            b.DoFind();
            QCOMPARE(Labels(b), QStringList{"TZBU-1"});
            // Naming another agency's customer does not widen the view: the agency restriction
            // still applies and the list is empty.
            Fill(b, {.from = D, .to = D, .company = "TZBU02"});
            b.DoFind();
            QCOMPARE(Labels(b), QStringList{});
        }
        // a carrier never sees the sale price; its total only on the seller board
        for (const QString kind : {"배송사전체배송상황조회", "판매자전체배송상황조회"}) {
            BoardFixture::signIn("배송사", "TZBD01", "TB배송");
            TfLI5135 b(nullptr);
            b.SetBoardKind(kind);
            b.show();
            QVERIFY(!b.cxGrid2->isColumnVisible(b.cxGrid2->ColIndexByName(u"ORDAMT")));
            Fill(b, {.from = D, .to = D});
            b.DoFind();
            QCOMPARE(SortedLabels(b), (QStringList{"TZBD-1", "TZBD-2"}));
            // ORDAMT is 1000 and 2000, so the seller board totals 3000 even though the column is
            // hidden; on the carrier board the total stays 0.
            QCOMPARE(b.totamt_mr->Value(), kind.startsWith(u"판매자") ? 3000.0 : 0.0);
        }
    }

    // Expected labels are written in alphabetical order because the test compares them with the
    // sorted list. An empty shownPeriod means the period boxes are not checked.
    void conditions_data()
    {
        QTest::addColumn<Search>("search");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("shownPeriod");
        const auto period = [](const char *kind) {
            return Search{.kind = QString::fromUtf8(kind), .from = D, .to = D, .company = "TZBQ01"};
        };
        QTest::newRow("등록일자") << period("등록일자") << QStringList{"TZBQ-RCV", "TZBQ-REG"} << "";
        QTest::newRow("접수일자") << period("접수일자") << QStringList{"TZBQ-RCV"} << "";
        QTest::newRow("사원출고일자") << period("사원출고일자") << QStringList{"TZBQ-DCH"} << "";
        QTest::newRow("배송완료일자 own and linked") << period("배송완료일자") << QStringList{"TZBQ-BAE", "TZBQ-LNK"} << "";
        QTest::newRow("수동완료") << period("수동완료") << QStringList{"TZBQ-MAN"} << "";
        QTest::newRow("주문취소일자") << period("주문취소일자") << QStringList{"TZBQ-CNL"} << "";
        QTest::newRow("쇼핑몰주문취소일") << period("쇼핑몰주문취소일") << QStringList{"TZBQ-MCN"} << "";
        // YEADAT is "20260302 1400", which as text sorts after "20260302". Compared with the bare
        // to-date, the line would fall out of a search for that very day.
        QTest::newRow("예정일 with a time on the to-date") << period("예정일") << QStringList{"TZBQ-YEA"} << "";
        Search s = period("등록일자");
        // From 22 January to 3 March is 9 + 28 + 3 = 40 days. At that length both boxes are set to
        // the server's today, so TOD is found and the lines of D, although inside the typed
        // period, are not.
        s.from = "20260122";
        s.to = "20260303";
        QTest::newRow("40 days become today") << s << QStringList{"TZBQ-TOD"} << "20260304-20260304";
        // The date kind and the typed period give way to registration within the last year,
        // 20250304 to 20260304. KIM, registered on 20250601, is found without having a YEADAT at
        // all.
        s = period("예정일");
        s.receiver = "김";
        QTest::newRow("receiver searches a year by registration")
            << s << QStringList{"TZBQ-KIM"} << "20250304-20260304";
        s = period("등록일자");
        // A batch text that is not a number is ignored, giving the same two lines as 전체.
        s.batch = "abc";
        QTest::newRow("batch not a number") << s << QStringList{"TZBQ-RCV", "TZBQ-REG"} << "";
        s.batch = "2";
        QTest::newRow("batch 2") << s << QStringList{"TZBQ-REG"} << "";
        s = period("등록일자");
        s.numberKind = 1;
        // An unknown number has to empty the list. If the condition were dropped instead, REG and
        // RCV would appear.
        s.number = "TZBQ-NONE";
        QTest::newRow("unknown mall order number") << s << QStringList{} << "";
        s.number = "TZBQ-CH1";
        QTest::newRow("mall order number") << s << QStringList{"TZBQ-REG"} << "";
        s.number = "TZBQ-CH0";
        QTest::newRow("mall order row without a label") << s << QStringList{} << "";
        // The quotes are part of the number. Bound as a value it equals no mall order number;
        // joined into the statement as text it could alter the condition.
        s.number = "1\" OR \"1\"=\"1";
        QTest::newRow("mall order number is bound") << s << QStringList{} << "";
        // LNK is found although it was registered on OLD and the conditions still say registration
        // on D, so the waybill number is not limited by that period.
        s.numberKind = 2;
        s.number = "MTZBQ-LNKX";
        QTest::newRow("waybill by the linked line's code") << s << QStringList{"TZBQ-LNK"} << "";
        // The same period without the tick lists BAE and LNK; with it, the line linked through
        // CHNCDE remains.
        s = period("배송완료일자");
        s.consigned = true;
        QTest::newRow("위탁출고") << s << QStringList{"TZBQ-LNK"} << "";
        s = period("등록일자");
        // D2 holds just the lines EDI and EDX, which differ in ENTCDE; ticking edi in the next row
        // leaves EDI01.
        s.from = s.to = D2;
        QTest::newRow("any entry") << s << QStringList{"TZBQ-EDI", "TZBQ-EDX"} << "";
        s.edi = true;
        QTest::newRow("edi등록") << s << QStringList{"TZBQ-EDI"} << "";
    }

    void conditions()
    {
        QFETCH(Search, search);
        QFETCH(QStringList, expected);
        QFETCH(QString, shownPeriod);
        DialogScript script;
        BoardFixture::signIn("관리자");
        TfLI5135 b(nullptr);
        b.show();
        Fill(b, search);
        b.DoFind();
        QCOMPARE(SortedLabels(b), expected);
        QCOMPARE(b.NumTotCount->Value(), double(expected.size()));
        // With no grid filter active, the count of shown rows has to equal the total.
        QCOMPARE(b.NumCurCount->Value(), double(expected.size()));
        if (!shownPeriod.isEmpty())
            QCOMPARE(b.FRMDAT_SA->Text() + "-" + b.TOODAT_SA->Text(), shownPeriod);
        QVERIFY2(script.journal().isEmpty(), qPrintable(JournalTexts(script).join('|')));
    }

    // Three digits are one short of the four required: one message appears, and the list and both
    // counts stay as the previous search left them.
    void shortPhoneSearchesNothing()
    {
        DialogScript script;
        BoardFixture::signIn("관리자");
        TfLI5135 b(nullptr);
        b.show();
        Fill(b, {.from = D, .to = D, .company = "TZBQ01"});
        b.DoFind();
        QCOMPARE(SortedLabels(b), (QStringList{"TZBQ-RCV", "TZBQ-REG"}));
        // Added after the first search so that a second one would give itself away: it would list
        // three labels, not two.
        m_fx->line("TZBQ-NEW", {{"ADDDAT", D}, {"CUSCDE", "TZBQ01"}});
        b.OWNTEL_SA->setText("123");
        b.DoFind();
        QCOMPARE(JournalTexts(script), QStringList{"전화번호는 4자리이상이어야 합니다. "});
        QCOMPARE(SortedLabels(b), (QStringList{"TZBQ-RCV", "TZBQ-REG"}));
        QCOMPARE(b.NumTotCount->Value(), 2.0);
        QCOMPARE(b.NumCurCount->Value(), 2.0);
        // Later tests count the lines of TZBQ01 on D and expect two, so this one must not remain.
        m_fx->exec("DELETE FROM L222 WHERE BACODE = 'TZBQ-NEW'");
    }

    // With the filter box ticked, DoFind searches while the grid is empty and filters the loaded
    // rows once there are some.
    void gridFilterMode()
    {
        auto &f = *m_fx;
        f.line("TZBF-1", {{"ADDDAT", D}, {"CUSCDE", "TZBF01"}, {"MEMNME", "김하나"}});
        f.line("TZBF-2", {{"ADDDAT", D}, {"CUSCDE", "TZBF01"}, {"MEMNME", "이둘"}});
        DialogScript script;
        BoardFixture::signIn("관리자");
        TfLI5135 b(nullptr);
        b.show();
        b.filter_search->setChecked(true);
        Fill(b, {.from = D, .to = D, .company = "TZBF01"});
        b.DoFind();   // an empty grid: a search
        QCOMPARE(SortedLabels(b), (QStringList{"TZBF-1", "TZBF-2"}));
        // The row is gone from the table but still in the grid. Finding it below proves that the
        // filter works on the loaded records and does not query again.
        f.exec("DELETE FROM L222 WHERE BACODE = 'TZBF-1'");
        b.MEMNME_SA->setText("김하나");
        b.DoFind();   // rows loaded: the loaded rows are filtered, nothing is searched
        QCOMPARE(b.cxGrid2->model()->filteredCount(), 1);
        QCOMPARE(b.cxGrid2->model()->text(b.cxGrid2->model()->filteredRecords().front(),
                                          b.cxGrid2->ColIndexByName(u"BACODE")),
                 QString("TZBF-1"));
        QCOMPARE(b.NumCurCount->Value(), 1.0);
        b.DoFind();
        QCOMPARE(b.cxGrid2->model()->conditions().size(), 2);
        b.filter_search->setChecked(false);
        b.DoFind();
        // With the box unticked while grid conditions remain, the board asks for them to be
        // removed and does not search. The record count of 2 shows this, since the table now holds
        // just one of the two lines.
        QCOMPARE(JournalTexts(script), QStringList{"아래 그리드의 필터를 해제하고 작업해 주세요. "});
        QCOMPARE(b.cxGrid2->model()->recordCount(), 2);
    }

    // A Y or N in the customer's L315 row wins. When that row is empty or absent, the default in
    // REMAR2 decides, and a column with neither is shown.
    void columnVisibilityAndCaptions_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("visible");
        QTest::newRow("L315 Y over a hidden default") << "MATCDE" << true;
        QTest::newRow("L315 N over a shown default") << "ITMLST" << false;
        QTest::newRow("L315 empty, default REMAR2 Y") << "ORDCDE" << true;
        QTest::newRow("L315 empty, default REMAR2 N") << "GIOPT1" << false;
        QTest::newRow("no L315 row, REMAR2 Y") << "SHPNME" << true;
        QTest::newRow("no L315 row, REMAR2 N") << "JANGNM" << false;
        QTest::newRow("no row at all") << "COLCNT" << true;
    }

    void columnVisibilityAndCaptions()
    {
        QFETCH(QString, column);
        QFETCH(bool, visible);
        auto &f = *m_fx;
        // Runs once for each data row, so the customer's settings from the previous pass are
        // removed before the same ones are inserted.
        f.exec("DELETE FROM L315 WHERE CUSCDE = 'TZBV01'");
        f.exec("DELETE FROM B005 WHERE CUSCDE = 'TZBV01'");
        f.exec("INSERT INTO L315 (CUSCDE, FLDNME, VISLNO, REMARK) VALUES ('TZBV01', 'MATCDE', 'Y', ''), "
                    "('TZBV01', 'ITMLST', 'N', ''), ('TZBV01', 'ORDCDE', '', ''), ('TZBV01', 'GIOPT1', '', '')");
        // The customer's own option name replaces the caption of the column with that code,
        // GIOPT2.
        f.exec("INSERT INTO B005 (CUSCDE, OPTCDE, OPTNME) VALUES ('TZBV01', 'GIOPT2', 'TB색상')");
        BoardFixture::signIn("판매자", "TZBV01", "TB판매");
        TfLI5135 b(nullptr);
        b.show();
        QCOMPARE(b.cxGrid2->isColumnVisible(b.cxGrid2->ColIndexByName(column)), visible);
        QCOMPARE(b.cxGrid2->model()->column(b.cxGrid2->ColIndexByName(u"GIOPT2")).caption, QString("TB색상"));
    }

    void openingByAnotherScreenSearchesOnce()
    {
        auto &f = *m_fx;
        f.line("TZBX-1", {{"ADDDAT", "20260304"}, {"PANCDE", "TZBX01"}, {"ADMCHH", 3}});
        f.line("TZBX-2", {{"ADDDAT", "20260304"}, {"PANCDE", "TZBX01"}, {"ADMCHH", 3}});
        f.line("TZBX-3", {{"ADDDAT", "20260304"}, {"PANCDE", "TZBX01"}, {"ADMCHH", 1}});
        DialogScript script;
        BoardFixture::signIn("관리자");
        // OpenBoard fills the conditions and runs the search itself; no DoFind follows here. Batch
        // 3 leaves out TZBX-3, which has batch 1.
        QWidget *opened = StatusBoard::OpenBoard(
            {"판매자전체배송상황조회", "20260304", "20260304", "TZBX01", "TB업로드판매", "3"});
        auto *b = qobject_cast<TfLI5135 *>(opened);
        QVERIFY(b);
        QCOMPARE(SortedLabels(*b), (QStringList{"TZBX-1", "TZBX-2"}));
        QCOMPARE(b->DEVCDE_SA->text(), QString("TZBX01"));
        QCOMPARE(b->ADMCHH_SA->currentText(), QString("3"));
        // an open board of that kind is reused
        QCOMPARE(StatusBoard::OpenBoard({"판매자전체배송상황조회", "20260304", "20260304", "TZBX01", "", "전체"}),
                 opened);
        QCOMPARE(SortedLabels(*b), (QStringList{"TZBX-1", "TZBX-2", "TZBX-3"}));
        QVERIFY(script.journal().isEmpty());
        // The test has to dispose of the board, since a board left open would be reused by the
        // next OpenBoard call for that kind.
        delete b;
    }

    void findButtonWritesTheUsageRow()
    {
        BoardFixture::signIn("관리자");
        TfLI5135 b(nullptr);
        b.show();
        Fill(b, {.from = D, .to = D, .company = "TZBQ01"});
        const QString before = m_fx->one("SELECT COUNT(*) FROM ERRLOG WHERE SVRIPP = 'TBUSER' AND CURLOG = ?",
                                         {"전체배송 상황조회:조회(F2)"});
        // The button both logs the action and searches: the count for this exact caption and
        // action rises by one, and the list is filled.
        b.finda->click();
        QCOMPARE(m_fx->one("SELECT COUNT(*) FROM ERRLOG WHERE SVRIPP = 'TBUSER' AND CURLOG = ?",
                           {"전체배송 상황조회:조회(F2)"})
                     .toInt(),
                 before.toInt() + 1);
        QCOMPARE(SortedLabels(b), (QStringList{"TZBQ-RCV", "TZBQ-REG"}));
    }

    void failingSearchShowsTheErrorBox()
    {
        DialogScript script;
        BoardFixture::signIn("관리자");
        TfLI5135 b(nullptr);
        b.show();
        Fill(b, {.from = D, .to = D, .company = "TZBQ01"});
        b.DoFind();
        // Rows are loaded before the session is killed, so the zeros afterwards show that a failed
        // search clears the old result and both counts.
        QCOMPARE(b.NumTotCount->Value(), 2.0);
        m_fx->killSession();
        b.DoFind();
        QCOMPARE(script.journal().size(), 1);
        QCOMPARE(b.cxGrid2->model()->recordCount(), 0);
        QCOMPARE(b.NumTotCount->Value(), 0.0);
        QCOMPARE(b.NumCurCount->Value(), 0.0);
        m_fx->reconnect();
        // The same window must recover: once the session is back, an unchanged search lists the
        // two lines again.
        b.DoFind();
        QCOMPARE(b.NumTotCount->Value(), 2.0);
    }

private:
    // Shared by all tests of the class and still null if initTestCase stops at the service check,
    // hence the test in cleanupTestCase.
    std::unique_ptr<BoardFixture> m_fx;
};

QTEST_MAIN(TestLI5135)
#include "tst_LI5135.moc"
