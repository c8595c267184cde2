// The product exchange against the private database through the
// middleware, with the server clock fixed: the exchange lines listed, the
// three buttons over tickets in every state, the holder rule, the two
// editable cells and the export of the exchange lines.
#include "asfixture.h"
#include "core/framework/qdcaledit.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "screens/afterservice/AS2002.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The position matters: entry i belongs to ticket 801 + i, and the expected lists of the button
// test follow the same order. The buttons move just 25 and 27; the other three must stay as they
// are.
const char *const kStates[] = {"20", "25", "27", "40", "44"};
const QString kBefore = QStringLiteral("2032-04-01 09:00:00"); // every ticket's completion time at the start
const QString kNow = QStringLiteral("2032-04-20 12:00:00");

} // namespace

class TestAS2002 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_kdm = connectDataModule();
        // Fixing the session's clock lets the time written by a button be compared exactly with
        // kNow.
        m_kdm->db->Exec(QStringLiteral("SET timestamp = UNIX_TIMESTAMP(?)"), {kNow});
    }
    void init()
    {
        script = std::make_unique<DialogScript>();
        fx = std::make_unique<AsFixture>(QStringLiteral("HXC"));
        clear();
        C = fx->code("C");
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS05 (CUSCDE, DEVCDE, DEVNME) VALUES (?, ?, '교환센터'), "
                                "(?, ?, '다른센터')"),
                 {C, fx->code("A1"), C, fx->code("A2")});
        // R1 is the product on each ticket and X1 the model it is exchanged for; different names
        // show which column a text came from.
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS01 (CUSCDE, PRDCDE, PRDNME) VALUES "
                                "(?, 'R1', '냉장고'), (?, 'X1', '새냉장고')"),
                 {C, C});
        // State 25 is the one state given a name here, so rows in the other states show an empty
        // name until a button changes them.
        fx->otherCode(C, "A-S11", QStringLiteral("25"), QStringLiteral("상태"), QStringLiteral("교환대기"));
        // Tickets 801.. in the states of kStates, held by A1, each with an exchange line.
        for (int i = 0; i < int(std::size(kStates)); ++i)
            ticket(801 + i, kStates[i], "A1");
        signIn("U1", "C", true); // level 0
    }
    void cleanup()
    {
        TestDb::quietly("tickets", [this] { clear(); });
        fx.reset();
        script.reset();
    }

    void exchangeLinesListed();
    void buttonsOverEveryState_data();
    void buttonsOverEveryState();
    void noAndTheHolderRule();
    void exchangeCells();
    void exportOfExchangeLines();

private:
    void clear()
    {
        for (const char *t : {"AS10", "AS11"})
            fx->exec(QStringLiteral("DELETE FROM TALVR_AS_DB.%1 WHERE CUSCDE LIKE 'HXC%'").arg(QLatin1String(t)));
        fx->exec(QStringLiteral("DELETE FROM L001 WHERE USERID LIKE 'HXC%'"));
    }
    // With exchangeLine the ticket's line gets code T01 and model X1, otherwise A01 and an empty
    // model. The completion time is kBefore whatever the state, so a button that touches it by
    // mistake is noticed.
    void ticket(int serial, const char *state, const char *holder, bool exchangeLine = true)
    {
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS10 (CUSCDE, AS_DAT, AS_SER, STACDE, YIGCDE, CUSTNM, PRDCDE, "
                                "FEEGBN, DAMDNG, SURYDT) VALUES (?, '20320410', ?, ?, ?, ?, 'R1', '1', ?, ?)"),
                 {C, serial, QString::fromLatin1(state), fx->code(holder), QStringLiteral("고객") + QString::number(serial),
                  fx->code("U9"), kBefore});
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS11 (CUSCDE, AS_DAT, AS_SER, AS_SLN, SURYCD, CHNMDL, CHNCHA) "
                                "VALUES (?, '20320410', ?, 1, ?, IF(?, 'X1', ''), 12000)"),
                 {C, serial, exchangeLine ? QStringLiteral("T01") : QStringLiteral("A01"), exchangeLine ? 1 : 0});
    }
    // The user's row carries the company and the head mark. UserId is set after signInPartner(),
    // so that the session ends up with the user stored here. The third argument stays C: an
    // agency's user still works on the customer's tickets.
    void signIn(const char *id, const char *company, bool head)
    {
        fx->exec(QStringLiteral("INSERT INTO L001 (USERID, USERNM, DAEPOO, SANGWI) VALUES (?, ?, ?, ?)"),
                 {fx->code(id), QString::fromLatin1(id), fx->code(company), QString::fromLatin1(head ? "Y" : "N")});
        signInPartner(fx->code(company), QString::fromLatin1(company), C);
        Session.UserId = fx->code(id);
    }
    // "state|completion time" of a ticket.
    QString stored(int serial)
    {
        // CONCAT gives NULL as soon as one part is NULL, so a missing time is first turned into
        // the text "NULL", as in "42|NULL".
        return fx->one(QStringLiteral("SELECT CONCAT(STACDE, '|', IFNULL(DATE_FORMAT(SURYDT, '%Y-%m-%d %H:%i:%s'), 'NULL')) "
                                      "FROM TALVR_AS_DB.AS10 WHERE CUSCDE = ? AND AS_DAT = '20320410' AND AS_SER = ?"),
                       {C, serial});
    }
    static Grid::View *grid(TfAS2002 &s) { return child<Grid::View>(s, "TV"); }
    // Returns the text as displayed, so an amount of 12000 reads "12,000".
    static QString cell(TfAS2002 &s, int record, const char16_t *name)
    {
        const Grid::Model *m = grid(s)->model();
        return m->displayText(record, m->ColIndexByName(name));
    }
    // Ticks every row, also those a button must not move; it is then up to the button to pick the
    // right ones.
    static void tickAll(TfAS2002 &s)
    {
        Grid::View *v = grid(s);
        for (int r = 0; r < v->model()->recordCount(); ++r)
            v->commitValue(r, v->ColIndexByName(u"CHK"), true);
    }
    // Sets just the start of the period; its end stays at the default, the fixed day 20320420, so
    // tickets of 20320410 fall inside.
    void find(TfAS2002 &s)
    {
        child<TqdCalEdit>(s, "FRMDAT_SA")->SetText(QStringLiteral("20320401"));
        press(s, "FindB");
    }

    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<AsFixture> fx;
    std::unique_ptr<DialogScript> script;
    QString C;
};

void TestAS2002::exchangeLinesListed()
{
    ticket(806, "25", "A1", false); // a repair line without an exchange model
    fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS10 (CUSCDE, AS_DAT, AS_SER, STACDE) VALUES (?, '20320410', 807, '25')"),
             {C}); // no lines at all
    fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS11 (CUSCDE, AS_DAT, AS_SER, AS_SLN, SURYCD, CHNMDL) "
                            "VALUES (?, '20320410', 801, 2, 'T02', 'R1')"),
             {C}); // a second exchange line: a second row
    TfAS2002 s;
    QVERIFY(showActive(s));
    QCOMPARE(s.windowTitle(), QStringLiteral("제품교환"));
    QCOMPARE(child<TqdCalEdit>(s, "FRMDAT_SA")->Text(), QStringLiteral("20320401"));
    QCOMPARE(child<TqdCalEdit>(s, "TOODAT_SA")->Text(), QStringLiteral("20320420"));
    QCOMPARE(child<QAbstractButton>(s, "Nick1B")->text(), QStringLiteral("Excel저장"));
    press(s, "FindB");
    // The model is taken once and read again after the second search, so a search has to refill it
    // and not replace it.
    const Grid::Model *m = grid(s)->model();
    // Five tickets with one exchange line each and the second line of 801 make six rows; 806 and
    // 807 have no exchange line and are absent.
    QCOMPARE(m->recordCount(), 6);
    QStringList numbers;
    for (int r = 0; r < m->recordCount(); ++r)
        numbers << cell(s, r, u"AS_NUM") + QLatin1Char(' ') + cell(s, r, u"SURYCD") + QLatin1Char(' ')
                       + cell(s, r, u"CHMDNM");
    QCOMPARE(numbers, (QStringList{"20320410-801 T01 새냉장고", "20320410-801 T02 냉장고", "20320410-802 T01 새냉장고",
                                   "20320410-803 T01 새냉장고", "20320410-804 T01 새냉장고", "20320410-805 T01 새냉장고"}));
    // Row 2 is ticket 802, because 801 takes rows 0 and 1. It is in state 25, the one with a name.
    QCOMPARE(cell(s, 2, u"DEVNME"), QStringLiteral("교환센터"));
    QCOMPARE(cell(s, 2, u"STANME"), QStringLiteral("교환대기"));
    QCOMPARE(cell(s, 2, u"FEEGBN"), QStringLiteral("유상"));
    QCOMPARE(cell(s, 2, u"PRDNME"), QStringLiteral("냉장고"));
    QCOMPARE(cell(s, 2, u"CHNCHA"), QStringLiteral("12,000"));
    QCOMPARE(m->boolean(2, m->ColIndexByName(u"CHK")), false);

    // All listed tickets are held by A1, so asking for A2 must leave nothing.
    child<QLineEdit>(s, "DEVCDE_SA")->setText(fx->code("A2"));
    press(s, "FindB");
    QCOMPARE(m->recordCount(), 0);
}

void TestAS2002::buttonsOverEveryState_data()
{
    QTest::addColumn<QString>("button");
    // The stored "state|time" after the button, per ticket in kStates' order, and the row's state name.
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("names");
    const QString kept = QStringLiteral("|") + kBefore;
    // Only 25 moves, to 27 with the current time. The ticket already in 27 keeps its old time and
    // its empty name, so it was not processed a second time.
    QTest::newRow("교환처리") << QStringLiteral("btnStart")
                          << QStringList{"20" + kept, "27|" + kNow, "27" + kept, "40" + kept, "44" + kept}
                          << QStringList{"", "교환진행", "", "", ""};
    // Both 25 and 27 can be cancelled: they become 42 and lose their completion time.
    QTest::newRow("교환취소") << QStringLiteral("btnCancel")
                          << QStringList{"20" + kept, "42|NULL", "42|NULL", "40" + kept, "44" + kept}
                          << QStringList{"", "교환취소", "교환취소", "", ""};
    // 27 goes back to 25. The ticket already in 25 keeps its state but loses its completion time,
    // so it is written too.
    QTest::newRow("교환반송") << QStringLiteral("btnReturn")
                          << QStringList{"20" + kept, "25|NULL", "25|NULL", "40" + kept, "44" + kept}
                          << QStringList{"", "교환대기", "교환대기", "", ""};
}

void TestAS2002::buttonsOverEveryState()
{
    QFETCH(QString, button);
    QFETCH(QStringList, after);
    QFETCH(QStringList, names);
    TfAS2002 s;
    QVERIFY(showActive(s));
    find(s);
    // With exactly five rows, row i is ticket 801 + i, which the loop below relies on.
    QCOMPARE(grid(s)->model()->recordCount(), 5);
    tickAll(s);
    // The answer is queued first, because the question comes up while the button press is still
    // running.
    script->answer("Yes\n");
    press(s, button.toLatin1().constData());
    QStringList stateNames, now;
    for (int i = 0; i < int(std::size(kStates)); ++i) {
        now << stored(801 + i);
        stateNames << cell(s, i, u"STANME");
    }
    QCOMPARE(now, after);
    QCOMPARE(stateNames, names);
}

void TestAS2002::noAndTheHolderRule()
{
    ticket(806, "25", "A2"); // held by another agency
    {
        // The first screen is gone at the end of this block, before another user signs in, so the
        // next screen is created under the new session.
        TfAS2002 s;
        QVERIFY(showActive(s));
        find(s);
        tickAll(s);
        script->answer("No\n");
        press(s, "btnStart");
        QCOMPARE(messages(*script).last(),
                 QStringLiteral("선택한 제품교환건을 『교환처리』하시겠습니까?\n 교환처리하면 상태가 『교환진행』로 바뀝니다."));
        QCOMPARE(stored(802), QStringLiteral("25|") + kBefore);
        QCOMPARE(stored(806), QStringLiteral("25|") + kBefore);
    }
    // A head administrator of agency A1 (level 3): his own ticket moves, the other agency's does not.
    signIn("U3", "A1", true);
    TfAS2002 s;
    QVERIFY(showActive(s));
    find(s);
    tickAll(s);
    script->answer("Yes\n");
    press(s, "btnStart");
    QCOMPARE(stored(802), QStringLiteral("27|") + kNow);
    // The ticket was ticked like the others and is in the right state; its holder A2 is the one
    // thing that keeps it from moving.
    QCOMPARE(stored(806), QStringLiteral("25|") + kBefore);
    QCOMPARE(cell(s, 5, u"STANME"), QStringLiteral("교환대기"));
    // Nor are his edits of the other agency's cells taken.
    Grid::View *v = grid(s);
    v->commitValue(5, v->ColIndexByName(u"CHNSTA"), QStringLiteral("센터출고"));
    // The stored value is checked and not the cell, as the refusal has to hold in the database.
    QCOMPARE(fx->one(QStringLiteral("SELECT CHNSTA FROM TALVR_AS_DB.AS10 WHERE CUSCDE = ? AND AS_SER = 806"), {C}),
             QString());
}

void TestAS2002::exchangeCells()
{
    TfAS2002 s;
    QVERIFY(showActive(s));
    find(s);
    Grid::View *v = grid(s);
    const int situation = v->ColIndexByName(u"CHNSTA"), date = v->ColIndexByName(u"CHNDAT");
    // Reads the database after each edit, which shows that a cell is saved as soon as it is
    // committed. Both fields empty give "|".
    auto storedCells = [&] {
        return fx->one(QStringLiteral("SELECT CONCAT(CHNSTA, '|', CHNDAT) FROM TALVR_AS_DB.AS10 WHERE CUSCDE = ? "
                                      "AND AS_SER = 802"),
                       {C});
    };
    // A text that is no known situation is refused with a message, nothing is stored and the cell
    // returns to empty.
    v->commitValue(1, situation, QStringLiteral("abc"));
    QCOMPARE(messages(*script).last(), QStringLiteral("교환상황을 정확히 입력하세요."));
    QCOMPARE(storedCells(), QStringLiteral("|"));
    QCOMPARE(cell(s, 1, u"CHNSTA"), QString());
    v->commitValue(1, situation, QStringLiteral("센터출고"));
    QCOMPARE(storedCells(), QStringLiteral("센터출고|"));
    v->commitValue(1, date, QStringLiteral("2032-04-25"));
    QCOMPARE(storedCells(), QStringLiteral("센터출고|2032-04-25"));
    // The single message is the refusal of "abc"; the two accepted edits were saved silently.
    QCOMPARE(messages(*script).size(), 1);
}

void TestAS2002::exportOfExchangeLines()
{
    // Ticket 801 also has a line without an exchange model: left out of the file.
    fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS11 (CUSCDE, AS_DAT, AS_SER, AS_SLN, SURYCD) "
                            "VALUES (?, '20320410', 801, 2, 'A02')"),
             {C});
    TfAS2002 s;
    QVERIFY(showActive(s));
    find(s);
    QTemporaryDir dir;
    script->answer(dir.filePath("ex").toUtf8() + "\n");
    press(s, "Nick1B");
    QCOMPARE(messages(*script).last(), QStringLiteral("저장이 완료 되었습니다. "));
    QFile f(dir.filePath("ex.XLS"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The .XLS file is tab-separated UTF-8 text. The first three bytes are skipped before
    // decoding, and the empty part after the last line break is dropped.
    const QStringList lines = QString::fromUtf8(f.readAll().mid(3)).split(QRegularExpression(QStringLiteral("\r?\n")),
                                                                          Qt::SkipEmptyParts);
    // One heading and one line per ticket; the extra line of 801 adds neither a row nor, as the
    // field count below shows, any columns.
    QCOMPARE(lines.size(), 1 + 5);
    QCOMPARE(lines[0].split(u'\t').size(), 58);
    const QStringList first = lines[1].split(u'\t');
    // The exchange line takes fields 42 to 46, so its code at 44 and its model name at 46 lie
    // inside that block. The heading has 58 fields, more than this row fills.
    QCOMPARE(first.size(), 42 + 5 + 1); // the one exchange line
    QCOMPARE(first[4], QStringLiteral("20320410-801"));
    QCOMPARE(first[31], fx->code("U9")); // the repairer's id
    QCOMPARE(first[44], QStringLiteral("T01"));
    QCOMPARE(first[46], QStringLiteral("새냉장고"));
}

QTEST_MAIN(TestAS2002)
#include "tst_AS2002.moc"
