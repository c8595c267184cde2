// The intangible consultation history and its line answer dialog against
// the private database through the middleware, with seeded L223 lines: the
// period rule, paging by orders, one row per order with its lines as the
// detail, the texts of the approval state and date-times, the CSV export,
// the layout, a lost connection, and the answers of the dialog with the
// refusal of transmitted lines. Fixture orders begin with "TH".
#include "boardfixture.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnumedit.h"
#include "core/framework/qdpopedit.h"
#include "platform/settings/store.h"
#include "screens/status/JW7237.h"
#include "screens/status/LI5225.h"

#include <QFile>
#include <QRadioButton>

namespace {

// Serves as the default order day of the fixture lines and as both ends of the searched period, so
// a search from D to D finds rows stamped "20260302 0930".
const QString D = QStringLiteral("20260302");

// Inserts one L223 line. Its defaults describe an unanswered line that has not been transmitted:
// ORDSTS "-1", an empty HPYTUS and INNOCHK "N". Each test names only the columns it cares about.
void Line(BoardFixture &f, const QString &order, int ser, const QVariantMap &more = {})
{
    QVariantMap row{{"ORDCDE", order}, {"ORDSER", ser}, {"ORJDAT", D + " 0930"}, {"ITMCDE", "IT" + QString::number(ser)},
                    {"ITMLST", "제주 여행"}, {"ORDQTY", 1}, {"PANAMT", 1000}, {"CSTNME", "홍길동"},
                    {"HUPCUS", "THB"}, {"HPYTUS", ""}, {"ORDSTS", "-1"}, {"INNOCHK", "N"}};
    // QVariantMap::insert replaces the value of an existing key, so entries in more win over the
    // defaults and new keys such as SONDAT are added.
    for (auto it = more.begin(); it != more.end(); ++it)
        row.insert(it.key(), it.value());
    f.row("L223", row);
}

// Reads the displayed text, not the stored value, and finds the column by name. A date-time
// therefore comes back formatted.
QString Cell(const TfLI5225 &h, int record, const char *column)
{
    return h.cxGrid2->model()->text(record, h.cxGrid2->ColIndexByName(QString::fromLatin1(column)));
}

// Lists the order codes in record order, counting only the records loaded so far. After a search
// over many orders that is the first page, not the whole result.
QStringList Orders(const TfLI5225 &h)
{
    QStringList out;
    for (int r = 0; r < h.cxGrid2->model()->recordCount(); ++r)
        out << Cell(h, r, "ORDCDE");
    return out;
}

// Only fills the two date fields; the caller still has to run DoFind.
void Period(TfLI5225 &h, const QString &from, const QString &to)
{
    h.FRMDAT_SA->SetText(from);
    h.TOODAT_SA->SetText(to);
}

} // namespace

// The slots share one fixture but no rows: each seeds its own orders and cleanup deletes them
// afterwards. Searches as administrator over a whole day depend on this, since a leftover order
// would change the counts.
class TestLI5225 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<BoardFixture>();
        // Removes orders that an aborted earlier run may have left, because cleanup runs only
        // after a test.
        m_fx->exec("DELETE FROM L223 WHERE ORDCDE LIKE 'TH%'");
    }
    void cleanup()
    {
        // m_fx is still null if initTestCase ended before creating it.
        if (m_fx)
            m_fx->exec("DELETE FROM L223 WHERE ORDCDE LIKE 'TH%'");
        // An empty value drops the column order stored by layoutWithFewerEntries, so it cannot
        // carry over into a later form.
        Settings::Store(Settings::Key::TalvorinInfo).setValue(QStringLiteral("LI5225_column_order"), QString());
    }

    // The rule counts the difference between the dates. From 2026-01-31 to 2026-03-04 is 28 + 4 =
    // 32 days and is refused; from 2026-02-01 it is 31 and passes. The journal staying at one
    // entry proves that the second search, and later the administrator's 32 days, raised no
    // message.
    void periodRule()
    {
        DialogScript script;
        BoardFixture::signIn("여행사/판매", "THA", "티여행");
        TfLI5225 h(nullptr);
        h.show();
        Period(h, "20260131", "20260304");
        h.DoFind();
        QCOMPARE(JournalTexts(script), QStringList{"조회일자 기간은 31일 범위 이내여야 합니다. "});
        Period(h, "20260201", "20260304");
        h.DoFind();
        QCOMPARE(script.journal().size(), 1);
        QVERIFY(!h.DEVCDE_SA->isEnabled());
        QCOMPARE(h.DEVCDE_SA->text(), QString("THA"));
        BoardFixture::signIn("관리자");
        TfLI5225 admin(nullptr);
        admin.show();
        Period(admin, "20260131", "20260304");
        admin.DoFind();
        QCOMPARE(script.journal().size(), 1);
        QVERIFY(admin.DEVCDE_SA->isEnabled());
    }

    // Seeds 7000 orders of one line each, which load as pages of 3000, 3000 and 1000. The fourth
    // load must leave the grid unchanged.
    void pagingByOrders()
    {
        m_fx->exec("INSERT INTO L223 (ORDCDE, ORDSER, ORJDAT, ORDQTY, PANAMT) SELECT CONCAT('THP', LPAD(seq, 5, '0')), 1, "
                   "'20260302 0900', 1, 1 FROM TALVR_AS_DB.seq_1_to_7000");
        DialogScript script;
        BoardFixture::signIn("관리자");
        TfLI5225 h(nullptr);
        h.show();
        Period(h, D, D);
        h.DoFind();
        // The total covers all matching orders at once, while recordCount grows page by page.
        QCOMPARE(h.NumTotCount->Value(), 7000.0);
        QCOMPARE(h.cxGrid2->model()->recordCount(), 3000);
        h.LoadNextPage();
        h.LoadNextPage();
        h.LoadNextPage();   // nothing further
        const QStringList orders = Orders(h);
        QCOMPARE(orders.size(), 7000);
        // Putting the codes in a set shows that no order was repeated where two pages meet; with
        // the size check above, none was lost either.
        QCOMPARE(QSet<QString>(orders.begin(), orders.end()).size(), 7000);
        // Samples the running number on all three pages, to show that it continues across them
        // instead of restarting at 1. The last step lands on record 6979, so record 6999 is
        // checked separately.
        for (int r = 0; r < 7000; r += 997)
            QCOMPARE(Cell(h, r, "COLCNT").toInt(), r + 1);
        QCOMPARE(Cell(h, 6999, "COLCNT").toInt(), 7000);
        // The numbers are padded to five digits, so the string comparison keeps exactly THP00001
        // to THP03000. That is one full page with nothing behind it, the case where a full page
        // does not mean that more follows.
        m_fx->exec("DELETE FROM L223 WHERE ORDCDE LIKE 'THP%' AND ORDCDE > 'THP03000'");
        h.DoFind();
        QCOMPARE(h.cxGrid2->model()->recordCount(), 3000);
        h.LoadNextPage();
        QCOMPARE(h.cxGrid2->model()->recordCount(), 3000);
        QVERIFY(script.journal().isEmpty());
    }

    void ordersTextsAndDetail()
    {
        auto &f = *m_fx;
        Line(f, "THO-1", 2, {{"ORDQTY", 2}, {"PANAMT", 2000}, {"ITMLST", "둘째"}});
        Line(f, "THO-1", 1, {{"ITMLST", "첫째"}, {"HPYTUS", "300"}, {"SONDAT", "20260301 0930"}});
        Line(f, "THO-1", 3, {{"ORDQTY", 3}, {"PANAMT", 3000}});
        // The letters in SONDAT make it no valid date; the cell must then be blank instead of
        // showing the raw text.
        Line(f, "THO-2", 1, {{"HPYTUS", "400"}, {"SONDAT", "2026xx01 0930"}, {"CSTNME", "김철수"}});
        Line(f, "THO-3", 1, {{"HPYTUS", "500"}, {"CSTNME", "이영희"}});
        DialogScript script;
        BoardFixture::signIn("관리자");
        TfLI5225 h(nullptr);
        h.show();
        Period(h, D, D);
        h.DoFind();
        QCOMPARE(Orders(h), (QStringList{"THO-1", "THO-2", "THO-3"}));
        QCOMPARE(h.NumTotCount->Value(), 3.0);
        QCOMPARE(Cell(h, 0, "ORDQTY"), QString("6"));
        QCOMPARE(Cell(h, 0, "PANAMT").toDouble(), 6000.0);
        QCOMPARE(Cell(h, 0, "ITMLST"), QString("첫째"));   // the line with the lowest number
        // These three lines have ORDSTS "-1", so the text follows from HPYTUS alone: 300, 400, and
        // 500 as a code without a text of its own. With an answer stored, 300 and 400 read
        // differently, as answerDialog shows.
        QCOMPARE(Cell(h, 0, "GULSTA"), QString("결재대기"));
        QCOMPARE(Cell(h, 1, "GULSTA"), QString("결재전취소"));
        QCOMPARE(Cell(h, 2, "GULSTA"), QString("미확인"));
        QCOMPARE(Cell(h, 0, "SONDAT"), QString("2026-03-01 09:30"));
        QCOMPARE(Cell(h, 1, "SONDAT"), QString());
        QCOMPARE(Cell(h, 0, "ORJDAT"), QString("2026-03-02 09:30"));
        Grid::Model *m = h.cxGrid2->model();
        m->setExpanded(0, true);
        Grid::Model *detail = m->detail(0);
        QVERIFY(detail);
        QCOMPARE(detail->recordCount(), 3);
        QCOMPARE(detail->text(1, 1), QString("둘째"));
        QCOMPARE(detail->value(2, 2).toInt(), 3);
        // the customer name by any part; Enter in the field searches
        h.MEMNME_SA->setText("철");
        // Only 김철수 contains the typed syllable, in the middle of the name, so a match on the
        // beginning alone would find nothing.
        QTest::keyClick(h.MEMNME_SA, Qt::Key_Return);
        QCOMPARE(Orders(h), QStringList{"THO-2"});
        h.MEMNME_SA->setText("");

        // the CSV: one line per order and per detail line
        h.DoFind();
        QTemporaryDir dir;
        // The answer to the file dialog has to be queued before DoNick1 opens it. The name is
        // given without a suffix, and the file is expected with ".csv" added.
        script.answer((dir.filePath("history") + "\n").toUtf8());
        h.DoNick1();
        QFile file(dir.filePath("history.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
        // One heading, three orders and five detail lines (3 + 1 + 1). Details directly follow
        // their order: lines[1] is THO-1, and lines[2] and lines[3] are its first two lines.
        QCOMPARE(lines.size(), 1 + 3 + 5);
        QVERIFY(lines[2].contains("\"첫째\""));
        QVERIFY(lines[3].contains("\"둘째\""));
        for (const QString &line : lines)
            QVERIFY(line.startsWith('"') && line.endsWith('"'));
        QCOMPARE(JournalTexts(script).last(), QString("완료 되었습니다. "));
        script.answer((dir.filePath("missing/history.csv") + "\n").toUtf8());
        h.DoNick1();
        QVERIFY(JournalTexts(script).last().startsWith("파일을 저장하지 못했습니다."));

        // a lost connection: the error box, the rows stay
        m_fx->killSession();
        // The failed search must add exactly one message and keep the three orders of the previous
        // search in the grid.
        const int before = int(script.journal().size());
        h.DoFind();
        QCOMPARE(int(script.journal().size()), before + 1);
        QCOMPARE(Orders(h).size(), 3);
        m_fx->reconnect();
    }

    void layoutWithFewerEntries()
    {
        BoardFixture::signIn("관리자");
        // Both settings are written before the form is created, since the form takes its layout
        // from them. They name only some of the columns; the named ones must still land exactly on
        // their positions.
        Settings::Store(Settings::Key::TalvorinInfo).setValue("LI5225_column_order", "CSTNME:1,ORDCDE:5");
        Settings::Store(Settings::Key::TalvorinInfo).setValue("LI5225_column_size", "ITMLST:150");
        TfLI5225 h(nullptr);
        h.show();
        QCOMPARE(h.cxGrid2->visualIndex(h.cxGrid2->ColIndexByName(u"CSTNME")), 1);
        QCOMPARE(h.cxGrid2->visualIndex(h.cxGrid2->ColIndexByName(u"ORDCDE")), 5);
        QCOMPARE(h.cxGrid2->columnWidth(h.cxGrid2->ColIndexByName(u"ITMLST")), 150);
        // Reset here because cleanup clears only the column order.
        Settings::Store(Settings::Key::TalvorinInfo).setValue("LI5225_column_size", QString());
    }

    void answerDialog()
    {
        auto &f = *m_fx;
        Line(f, "THD-1", 1);
        Line(f, "THD-1", 2, {{"ORDSTS", "1"}, {"YOOGUM", 7000}, {"HPYRMK", "상품금액 변경 후 결재요청"}});
        Line(f, "THD-2", 1, {{"INNOCHK", "Y"}, {"HPYRMK", "보냄"}});
        DialogScript script;
        BoardFixture::signIn("관리자");
        TfLI5225 h(nullptr);
        h.show();
        Period(h, D, D);
        h.DoFind();
        h.cxGrid2->setFocusedRecord(0);
        // Reads the stored value straight from the table, independent of what dialog and board
        // display. The column name is put into the statement because a name cannot be a bound
        // parameter; the values are bound.
        const auto line = [this](const char *order, int ser, const char *column) {
            return m_fx->one(QStringLiteral("SELECT %1 FROM L223 WHERE ORDCDE = ? AND ORDSER = ?").arg(column),
                             {QString::fromLatin1(order), ser});
        };
        TfJW7237 d(&h, "THD-1");
        d.show();
        QCOMPARE(d.cxGrid2->model()->recordCount(), 2);
        // One answer to save: the first three members are the input, the rest the expected columns
        // of the line and the text on the board behind the dialog.
        struct Case {
            QRadioButton *radio;
            double typed;
            const char *memo, *status, *choice, *remark, *amount, *shown;
        };
        // The amount is typed as 50000 for all three choices, but only Radio2 stores it; Radio1
        // and Radio3 store 0. Without a memo, Radio1 and Radio2 store a fixed remark, while Radio3
        // here stores the memo.
        const QList<Case> cases = {
            {d.Radio2, 50000, "", "300", "1", "상품금액 변경 후 결재요청", "50000", "결재대기(진행)"},
            {d.Radio1, 50000, "", "300", "0", "금액변경 없이 결재 요청", "0", "결재대기(진행)"},
            {d.Radio3, 50000, "고객 변심", "400", "2", "고객 변심", "0", "결재취소"},
            {nullptr, 0, "", "", "-1", "", "0", "미확인"},
        };
        for (const Case &c : cases) {
            // The previous case left the line with ORDSTS "2", so it is set back before LoadAnswer
            // reads it.
            if (!c.radio)   // a line without an answer loads with no choice
                f.exec("UPDATE L223 SET ORDSTS = '-1' WHERE ORDCDE = 'THD-1' AND ORDSER = 1");
            d.cxGrid2->setFocusedRecord(0);
            d.LoadAnswer();
            if (c.radio)
                c.radio->setChecked(true);
            d.YOOGUM_MR->SetValue(c.typed);
            if (!QString(c.memo).isEmpty())
                d.ADMEMO_MR->setText(QString::fromUtf8(c.memo));
            d.Save();
            QCOMPARE(JournalTexts(script).last(), QString("완료 되었습니다. "));
            QCOMPARE(line("THD-1", 1, "HPYTUS"), QString::fromUtf8(c.status).isEmpty() ? QString() : QString(c.status));
            QCOMPARE(line("THD-1", 1, "ORDSTS"), QString(c.choice));
            QCOMPARE(line("THD-1", 1, "HPYRMK"), QString::fromUtf8(c.remark));
            // Compared as numbers, so the decimals with which the database returns the amount do
            // not matter.
            QCOMPARE(line("THD-1", 1, "YOOGUM").toDouble(), QString(c.amount).toDouble());
            QCOMPARE(line("THD-1", 1, "FSTENT"), QString("TBUSER"));
            QCOMPARE(line("THD-1", 1, "FSTTME"), QString("20260304 1000"));
            // No new search runs inside the loop, so saving in the dialog must itself update the
            // order's row on the board.
            QCOMPARE(Cell(h, 0, "GULSTA"), QString::fromUtf8(c.shown));
        }
        // a line with ORDSTS "1" loads as Radio2 with its amount and text
        d.cxGrid2->setFocusedRecord(1);
        d.LoadAnswer();
        QVERIFY(d.Radio2->isChecked());
        QCOMPARE(d.YOOGUM_MR->Value(), 7000.0);
        QCOMPARE(d.ADMEMO_MR->text(), QString("상품금액 변경 후 결재요청"));

        // transmitted at load, and transmitted by another client after the load
        TfJW7237 sent(&h, "THD-2");
        // THD-2 already has INNOCHK "Y" when the dialog opens. The save is refused and the stored
        // remark stays.
        sent.show();
        sent.Radio1->setChecked(true);
        sent.Save();
        QCOMPARE(JournalTexts(script).last(), QString("이미 전송된 데이터는 수정할 수 없습니다. "));
        QCOMPARE(line("THD-2", 1, "HPYRMK"), QString("보냄"));
        d.cxGrid2->setFocusedRecord(1);
        d.LoadAnswer();
        // Changes the line after LoadAnswer, as another client would. The dialog still holds the
        // earlier state, so Save has to check the database itself; ORDSTS staying "1" instead of
        // Radio3's "2" shows that nothing was written.
        f.exec("UPDATE L223 SET INNOCHK = 'Y' WHERE ORDCDE = 'THD-1' AND ORDSER = 2");
        d.Radio3->setChecked(true);
        d.ADMEMO_MR->setText("바꿈");
        d.Save();
        QCOMPARE(JournalTexts(script).last(), QString("이미 전송된 데이터는 수정할 수 없습니다. "));
        QCOMPARE(line("THD-1", 2, "ORDSTS"), QString("1"));
    }

private:
    std::unique_ptr<BoardFixture> m_fx;
};

QTEST_MAIN(TestLI5225)
#include "tst_LI5225.moc"
