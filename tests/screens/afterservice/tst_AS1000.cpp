// The ticket screen against the private database through the middleware,
// the server clock fixed on a day of the test's own: the day's serial over
// all customers, the reception checks, the rights levels and the holder,
// transfer, save, cancel and delete, the repair steps and the repair lines
// with their dialog.
#include "asfixture.h"
#include "platform/grid/view.h"
#include "screens/afterservice/AS1000.h"
#include "core/dialogs/msgdialog.h"
#include "screens/afterservice/AS1000W.h"
#include "screens/afterservice/AS1101W.h"
#include "screens/afterservice/aspicture.h"
#include "platform/image/jpeg.h"
#include "screens/afterservice/aspicklist.h"
#include "screens/afterservice/asticket.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The AS_DAT of nearly all tickets here. It must stay the same day as the fixed server clock in
// initTestCase() and init(), because the expected ticket numbers (20310505-001), the search date
// and the day counts of the repair test are built on it.
const QString kDay = QStringLiteral("20310505");

} // namespace

// m_kdm, the data module's connection, lives for the whole run, while fx and script are made anew
// for each test. Screens work through m_kdm; the tests write and read rows through fx, so a check
// sees what reached the database and not what a screen still holds.
class TestAS1000 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        // Set before anything here uses the settings, because init() and ticketPhotoDrop() write
        // the base customer code and that must land in the temporary directory.
        qputenv("TALVORIN_SETTINGS_DIR", m_settings.path().toUtf8());
        m_kdm = connectDataModule();
        // SET timestamp is a session variable: NOW() stands still on the data module's connection
        // alone, and the connection of fx keeps the real time.
        m_kdm->db->Exec(QStringLiteral("SET timestamp = UNIX_TIMESTAMP('2031-05-05 10:00:00')"));
    }
    void init()
    {
        script = std::make_unique<DialogScript>();
        fx = std::make_unique<AsFixture>(QStringLiteral("TVAT"));
        // Works through fx, so it has to follow the creation of the fixture. It removes tickets,
        // users and log rows, which the fixture's own clearing does not cover.
        clearTickets();
        // Set again for each test, since repairStartCompleteAndShip() moves the clock and may stop
        // on a failed check before it moves it back.
        clock("2031-05-05 10:00:00");
        C = fx->code("C");
        // Users of this company get the levels 0 and 1, users of the agencies 3 and 4. Written for
        // each test because ticketPhotoDrop() replaces it with another code.
        Settings::write(AsTicket::kBaseCustomerCode, C);
        fx->company("C", QStringLiteral("고객사"));
        fx->company("A1", QStringLiteral("대리점일"));
        fx->company("A2", QStringLiteral("대리점이"));
        // The customer stands in its own list of centres beside its two agencies, so a ticket can
        // be held by C, A1 or A2.
        for (const char *a : {"C", "A1", "A2"})
            fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS05 (CUSCDE, DEVCDE, DEVNME) VALUES (?, ?, ?)"),
                     {C, fx->code(a), QStringLiteral("센터") + QString::fromLatin1(a)});
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS01 (CUSCDE, PRDCDE, PRDNME) VALUES (?, 'TM1', '냉장고')"), {C});
        // Just the two states the reception tests show; repairCodes() adds 30 and 40 for the tests
        // that complete and ship.
        fx->otherCode(C, "A-S11", QStringLiteral("10"), QStringLiteral("접수상태"), QStringLiteral("접수"));
        fx->otherCode(C, "A-S11", QStringLiteral("20"), QStringLiteral("접수상태"), QStringLiteral("수리중"));
        fx->otherCode(C, "A-S12", QStringLiteral("01"), QStringLiteral("이관사유"), QStringLiteral("지역"));
    }
    void cleanup()
    {
        // Needs fx for its statements, so it comes before the reset of the fixture.
        TestDb::quietly("tickets", [this] { clearTickets(); });
        fx.reset();
        script.reset();
    }

    void receptionTakesTheDaysNextSerial();
    // Qt Test pairs a slot with the one of the same name plus _data: it fills the table first and
    // then runs the test once for each row, with init() and cleanup() around each run.
    void receptionChecks_data();
    void receptionChecks();
    void rightsAndHolder();
    void stateTexts_data();
    void stateTexts();
    void transferSaveCancelAndDelete();
    void serialAboveNineHundredNinetyNine();
    void exportOfTwoTickets();
    void nameCopiesALatestTicketOfTheYear();
    void repairStartCompleteAndShip();
    void repairCancelsOneUnitEach();
    void lineAmounts_data();
    void lineAmounts();
    void exchangeLinesAndTheirNumbers();
    void lineDialogChecksAndRules();
    void ticketPhotoDrop();

private:
    // The keys are the ones the start fields use: 10 for JOBGBN, 40 for INITST, 21 for FAILGB and
    // 0 for the three FAIL fields. Called by the tests which go past reception, after init() has
    // set C.
    void repairCodes()
    {
        const QList<QPair<const char *, const char *>> codes{{"A-S16", "10"}, {"A-S19", "40"}, {"A-S17", "21"},
                                                             {"A-S21", "0"},  {"A-S22", "0"},  {"A-S23", "0"},
                                                             {"A-S25", "01"}};
        for (const auto &[kind, key] : codes)
            fx->otherCode(C, kind, QString::fromLatin1(key), QStringLiteral("종류"), QStringLiteral("항목"));
        // The number 15000 is the labour charge: choosing fee code 01 on a paid repair puts it
        // into GIMAMT.
        fx->otherCode(C, "A-S27", QStringLiteral("01"), QStringLiteral("공임"), QStringLiteral("기본"), 15000);
        fx->otherCode(C, "A-S11", QStringLiteral("30"), QStringLiteral("접수상태"), QStringLiteral("수리완료"));
        fx->otherCode(C, "A-S11", QStringLiteral("40"), QStringLiteral("접수상태"), QStringLiteral("출고완료"));
    }
    // The line dialog's codes, a part, and models of two brands (TM1 and
    // TM2 of B1, TX9 of B2).
    void lineCodes()
    {
        // The first letter of a repair code decides which fields of the line dialog open: A the
        // part, T the exchange model, Q the refund, while R opens none of these.
        const QList<QPair<const char *, const char *>> codes{{"A-S30", "01"},  {"A-S31", "01"}, {"A-S32", "A01"},
                                                             {"A-S32", "T01"}, {"A-S32", "R01"}, {"A-S32", "Q01"},
                                                             {"A-S33", "01"}};
        for (const auto &[kind, key] : codes)
            fx->otherCode(C, kind, QString::fromLatin1(key), QStringLiteral("종류"), QStringLiteral("항목"));
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS02 (CUSCDE, PARTCD, PARTNM) VALUES (?, 'P1', '필터')"), {C});
        // Gives the TM1 row of init() its brand. It has to run before the insert below, or it
        // would set TX9 to B1 as well and no model of a second brand would be left.
        fx->exec(QStringLiteral("UPDATE TALVR_AS_DB.AS01 SET BRNDCD = 'B1' WHERE CUSCDE = ?"), {C});
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS01 (CUSCDE, PRDCDE, PRDNME, BRNDCD) VALUES "
                                "(?, 'TM2', '세탁기', 'B1'), (?, 'TX9', '건조기', 'B2')"),
                 {C, C});
    }
    // Picks the entry of `code` from a list as the user does (the list closes on it).
    static void choose(QComboBox *list, const char *code)
    {
        // Entries read "code) name". With the bracket in the search text, "01" cannot match an
        // entry whose code is merely longer, such as "010)".
        const int i = list->findText(QString::fromLatin1(code) + QLatin1Char(')'), Qt::MatchStartsWith);
        // Stops the whole run, because a QFAIL in a helper returns from the helper alone and the
        // test would go on with nothing chosen.
        if (i < 0)
            qFatal("no entry %s", code);
        list->setCurrentIndex(i);
        // Qt emits activated() for a user's pick and not for setCurrentIndex(), so the signal is
        // sent by hand to run what the dialog does on a choice.
        emit list->activated(i);
    }
    void clock(const char *at)
    {
        // The time stays frozen at this moment until the next call; it does not run on from there.
        m_kdm->db->Exec(QStringLiteral("SET timestamp = UNIX_TIMESTAMP(?)"), {QString::fromLatin1(at)});
    }
    // The text goes into the SELECT as it is, so callers can pass expressions such as "STARDT IS
    // NOT NULL" beside column names. Each row comes back as one string joined with '|', for
    // example "20|1". No row gives an empty list.
    QStringList stored(const char *columns, int serial = 5)
    {
        return fx->rows(QStringLiteral("SELECT %1 FROM TALVR_AS_DB.AS10 WHERE AS_DAT = ? AND AS_SER = ?")
                            .arg(QLatin1String(columns)),
                        {kDay, serial});
    }
    // One "line|state" string for each repair line, in line order. A line without a state reads
    // "1|", which tells it apart from one that a completion or shipping has marked, "1|30" or
    // "1|40".
    QStringList lineStates(int serial = 5)
    {
        return fx->rows(QStringLiteral("SELECT AS_SLN, STACDE FROM TALVR_AS_DB.AS11 WHERE AS_DAT = ? AND AS_SER = ? "
                                       "ORDER BY AS_SLN"),
                        {kDay, serial});
    }

    void user(const char *id, const char *company, bool head)
    {
        // An existing user gets the new company and head flag instead of a duplicate key error, so
        // a test may call user() and signIn() for the same id.
        fx->exec(QStringLiteral("INSERT INTO L001 (USERID, USERNM, DAEPOO, SANGWI) VALUES (?, ?, ?, ?) "
                                "ON DUPLICATE KEY UPDATE DAEPOO = VALUES(DAEPOO), SANGWI = VALUES(SANGWI)"),
                 {fx->code(id), QString::fromLatin1(id), fx->code(company), QString::fromLatin1(head ? "Y" : "N")});
    }
    // Signs in `id` of `company` (the A/S customer is C for every agency of C).
    void signIn(const char *id, const char *company, bool head)
    {
        user(id, company, head);
        Session.UserId = fx->code(id);
        Session.CompanyCode = fx->code(company);
        Session.CompanyName = QString::fromLatin1(company);
        Session.AsCustomerCode = C;
        // Expected again in the usage row that deleting a ticket writes to ERRLOG.
        Session.LocalAddress = QStringLiteral("127.0.0.9");
        Session.LastCaption = QStringLiteral("AS접수등록");
    }
    // Writes the row directly, past the checks of the screen. The holder is a company suffix and
    // goes to YIGCDE; the receiver is a user suffix and goes to INPUSR. Where it matters whether a
    // ticket counts as transferred, add the receiver with user(), as that row links him to a
    // company. The customer's name carries the serial, "고객4" for 4.
    void ticket(int serial, const QString &customer, const char *holder, const char *receiver, const char *state = "10")
    {
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS10 (CUSCDE, AS_DAT, AS_SER, INPUSR, STACDE, YIGCDE, CUSTNM, "
                                "PRDCDE) VALUES (?, ?, ?, ?, ?, ?, ?, 'TM1')"),
                 {customer, kDay, serial, fx->code(receiver), QString::fromLatin1(state), fx->code(holder),
                  QStringLiteral("고객") + QString::number(serial)});
    }
    void clearTickets()
    {
        // The day is cleared for all customers, because serials are counted over all of them and a
        // stray row would shift the expected numbers. The two dates of 2030 belong to
        // nameCopiesALatestTicketOfTheYear() and are limited to the test's prefix; a test that
        // uses another date must add it here.
        for (const char *t : {"AS10", "AS11", "AS10_IMG"})
            fx->exec(QStringLiteral("DELETE FROM TALVR_AS_DB.%1 WHERE AS_DAT = ? OR (CUSCDE LIKE 'TVAT%' "
                                    "AND AS_DAT IN ('20300504', '20300506'))")
                         .arg(QLatin1String(t)),
                     {kDay});
        // This takes the signed-in user's row away too; the session stays as it is.
        fx->exec(QStringLiteral("DELETE FROM L001 WHERE USERID LIKE 'TVAT%'"));
        fx->exec(QStringLiteral("DELETE FROM ERRLOG WHERE SVRIPP LIKE 'TVAT%'"));
    }
    // The day's tickets of all customers in serial order, as "serial|customer|state|holder".
    // Comparing the whole list also shows rows that should not have been written.
    QStringList tickets()
    {
        return fx->rows(QStringLiteral("SELECT AS_SER, CUSCDE, STACDE, YIGCDE FROM TALVR_AS_DB.AS10 WHERE AS_DAT = ? "
                                       "ORDER BY AS_SER"),
                        {kDay});
    }
    static QPushButton *button(QWidget &s, const char *name) { return child<QPushButton>(s, name); }
    // Fills the reception fields with values that pass every check.
    static void fillReception(QWidget &s)
    {
        child<QLineEdit>(s, "CUSTNM")->setText(QStringLiteral("김고객"));
        child<QLineEdit>(s, "CUSTTL1")->setText(QStringLiteral("010"));
        child<QLineEdit>(s, "CUSTTL2")->setText(QStringLiteral("1234"));
        child<QLineEdit>(s, "CUSTTL3")->setText(QStringLiteral("5678"));
        child<QLineEdit>(s, "CUSTAD")->setText(QStringLiteral("경기도 성남시 분당구"));
        child<QComboBox>(s, "PRDCDE")->setEditText(QStringLiteral("TM1"));
        child<QLineEdit>(s, "JEJOYM")->setText(QStringLiteral("SN1234"));
        child<QLineEdit>(s, "CSFAIL")->setText(QStringLiteral("소음 발생"));
        child<QLineEdit>(s, "SALEDT")->setText(QStringLiteral("2030-01-15"));
        child<QPlainTextEdit>(s, "ASMEMO")->setPlainText(QStringLiteral("it's \"loud\""));
    }
    // The record is the position in the list, which shows the newest ticket first, so with tickets
    // 6 and 7 record 0 is 7. The column is found by name, so the test does not depend on the
    // column order.
    QString listed(TfAS1000 &s, int record, const char *column)
    {
        auto *g = child<Grid::View>(s, "grdList");
        return g->model()->text(record, g->ColIndexByName(QString::fromLatin1(column)));
    }

    QTemporaryDir m_settings;
    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<AsFixture> fx;
    std::unique_ptr<DialogScript> script;
    QString C;
};

void TestAS1000::receptionTakesTheDaysNextSerial()
{
    const QString X = fx->code("X");
    ticket(1, C, "C", "U0");
    ticket(2, C, "C", "U0");
    // A ticket of another customer. The next serial must be 4; counting the tickets of C alone
    // would give 3, which is already taken on that day.
    ticket(3, X, "C", "U0");
    signIn("U1", "C", true);
    TfAS1000 s;
    QVERIFY(showActive(s));
    QCOMPARE(child<QDateEdit>(s, "FRDATE_SA")->date(), QDate(2031, 5, 5));
    // The head user of the base customer has level 0.
    QCOMPARE(s.Level(), 0);
    QVERIFY(!button(s, "btnReceive")->isEnabled());
    button(s, "btnNew")->click();
    QVERIFY(button(s, "btnReceive")->isEnabled());
    fillReception(s);
    button(s, "btnReceive")->click();
    QCOMPARE(tickets(), (QStringList{"1|" + C + "|10|" + C, "2|" + C + "|10|" + C, "3|" + X + "|10|" + C,
                                     "4|" + C + "|10|" + C}));
    // The expected row holds the joined phone, the date as eight digits, an empty DUNCDE, 0 for
    // CHKAMT, no transfer reason and the memo without its quotes.
    QCOMPARE(fx->rows(QStringLiteral("SELECT INPUSR, CUSTTL, SALEDT, DUNCDE, CHKAMT, YIGSAU, ASMEMO FROM "
                                     "TALVR_AS_DB.AS10 WHERE AS_DAT = ? AND AS_SER = 4"),
                      {kDay}),
             QStringList{fx->code("U1") + "|010-1234-5678|20300115||0||its loud"});
    QCOMPARE(s.Loaded(), QStringLiteral("20310505-004"));
    QCOMPARE(listed(s, 0, "AS_NUM"), QStringLiteral("20310505-004"));
    QCOMPARE(listed(s, 0, "STATXT"), QStringLiteral("접수"));

    // The first reception of a day gets 1.
    clearTickets();
    // clearTickets() has just deleted this user's row, while the session and the open screen still
    // work with him.
    user("U1", "C", true);
    button(s, "btnNew")->click();
    fillReception(s);
    button(s, "btnReceive")->click();
    QCOMPARE(tickets(), QStringList{"1|" + C + "|10|" + C});
}

void TestAS1000::receptionChecks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("name of one character") << "CUSTNM" << "김" << "고객명을 입력하세요.";
    // The value alone cannot make this case, as the number is spread over three fields;
    // receptionChecks() sets all of them for it.
    QTest::newRow("phone of 8 characters") << "CUSTTL3" << "5" << "고객 전화번호를 입력하세요.";
    QTest::newRow("address of 9 characters") << "CUSTAD" << "123456789" << "고객 주소를 입력하세요.";
    QTest::newRow("no model") << "PRDCDE" << "" << "접수모델을 입력하세요.";
    // NOPE has no row in AS01, and a model that is not listed is refused with the same text as an
    // empty one.
    QTest::newRow("model not listed") << "PRDCDE" << "NOPE" << "접수모델을 입력하세요.";
    QTest::newRow("serial of 3") << "JEJOYM" << "123" << "제조번호를 입력하세요.";
    QTest::newRow("symptom of 3") << "CSFAIL" << "abc" << "고장증상을 입력하세요.";
    QTest::newRow("no purchase date") << "SALEDT" << "" << "구입일자를 입력하세요.";
}

void TestAS1000::receptionChecks()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    signIn("U1", "C", true);
    TfAS1000 s;
    QVERIFY(showActive(s));
    button(s, "btnNew")->click();
    // All fields are valid first and then one is spoiled, so the message can come from that field
    // alone.
    fillReception(s);
    if (field == QLatin1String("PRDCDE"))
        child<QComboBox>(s, "PRDCDE")->setEditText(value);
    else if (field == QLatin1String("CUSTTL3")) {
        // 0, 123 and 4567 make eight digits in all, which is still too short for a phone number.
        child<QLineEdit>(s, "CUSTTL2")->setText(QStringLiteral("123"));
        child<QLineEdit>(s, "CUSTTL3")->setText(QStringLiteral("4567"));
        child<QLineEdit>(s, "CUSTTL1")->setText(QStringLiteral("0"));
    } else
        child<QLineEdit>(s, field.toLatin1().constData())->setText(value);
    button(s, "btnReceive")->click();
    QCOMPARE(messages(*script).last(), message);
    // A refused reception must leave no row behind, besides showing its message.
    QCOMPARE(tickets(), QStringList());
}

void TestAS1000::rightsAndHolder()
{
    // Received by a user of A1, now held by A2.
    user("UR", "A1", false);
    // Does not use clearTickets(), because that would delete the receiver UR too, and with him the
    // fact that the ticket was received at A1 and passed on to A2.
    auto reset = [this] {
        fx->exec(QStringLiteral("DELETE FROM TALVR_AS_DB.AS10 WHERE AS_DAT = ?"), {kDay});
        ticket(1, C, "A2", "UR");
    };
    reset();
    struct Case {
        const char *id, *company;
        bool head;
        int level;
        bool actions; // transfer, cancel and delete on the ticket
    };
    // Head and ordinary users of the base customer have the levels 0 and 1, those of an agency 3
    // and 4. The actions are open to level 0 and to the users of A2, the holder; level 1 and the
    // users of the sender A1 do not get them.
    const Case cases[] = {{"U0", "C", true, 0, true},   {"U1", "C", false, 1, false}, {"U3", "A1", true, 3, false},
                          {"U4", "A1", false, 4, false}, {"U5", "A2", true, 3, true},  {"U6", "A2", false, 4, true}};
    for (const Case &c : cases) {
        signIn(c.id, c.company, c.head);
        TfAS1000 s;
        QVERIFY(showActive(s));
        QCOMPARE(s.Level(), c.level);
        // Agency users search their own company only.
        QCOMPARE(child<QWidget>(s, "YIGCDE_SA")->isEnabled(), c.level < 3);
        button(s, "btnFind")->click();
        QVERIFY2(s.Loaded() == QStringLiteral("20310505-001"), c.id);
        QVERIFY2(button(s, "btnTransfer")->isEnabled() == c.actions, c.id);
        QVERIFY2(button(s, "btnCancelRecv")->isEnabled() == c.actions, c.id);
        QVERIFY2(button(s, "btnDelete")->isEnabled() == c.actions, c.id);
        // A scripted cancel or delete by a user who does not hold the ticket writes nothing.
        script->answer("Yes\nYes\n");
        // Called directly and not through the buttons, which are disabled for some of these users,
        // so the check inside the methods is tested as well.
        s.CancelReception();
        s.DeleteTicket();
        if (!c.actions)
            QVERIFY2(tickets() == QStringList{"1|" + C + "|10|" + fx->code("A2")}, c.id);
        else if (c.level == 4)
            QCOMPARE(messages(*script).last(), QStringLiteral("해당 AS접수건을 삭제할 권한이 없습니다."));
        else
            QVERIFY2(tickets().isEmpty(), c.id);
        reset();
    }
    // An empty A/S customer code is no level 0: find says the masters' text.
    signIn("U9", "C", true);
    // Cleared after signIn(), which fills both. Two empty codes are equal, but that must not count
    // as belonging to the base customer: the head user gets level 3 and not 0.
    Session.CompanyCode.clear();
    Session.AsCustomerCode.clear();
    TfAS1000 s;
    QVERIFY(showActive(s));
    QCOMPARE(s.Level(), 3);
    button(s, "btnFind")->click();
    QCOMPARE(messages(*script).last(), QStringLiteral("거래처코드를 입력하세요.\n"));
}

void TestAS1000::stateTexts_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<QString>("viewer");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("text");
    // The test passes "수리중" as the state's own name in each row, so any other expected text was
    // put there by the rule itself. With holder and receiver the same, that name is shown to
    // everyone.
    QTest::newRow("held where received") << "A1" << "A1" << "A2" << "20" << "수리중";
    // After a transfer everyone but the holder sees "접수-이관", whether the state is 10 here or 20 in
    // the next row.
    QTest::newRow("transferred, seen by the sender") << "A2" << "A1" << "A1" << "10" << "접수-이관";
    QTest::newRow("transferred, seen by a third") << "A2" << "A1" << "C" << "20" << "접수-이관";
    // The holder sees the transferred ticket as newly arrived while it is at 10, and from the
    // repair on by the state's own name.
    QTest::newRow("transferred, seen by the holder") << "A2" << "A1" << "A2" << "10" << "이관접수";
    QTest::newRow("transferred, in repair at the holder") << "A2" << "A1" << "A2" << "20" << "수리중";
    // State 44 goes before the transfer: the sender reads "접수취소" and not "접수-이관".
    QTest::newRow("transferred and cancelled") << "A2" << "A1" << "A1" << "44" << "접수취소";
}

void TestAS1000::stateTexts()
{
    QFETCH(QString, holder);
    QFETCH(QString, receiver);
    QFETCH(QString, viewer);
    QFETCH(QString, state);
    QFETCH(QString, text);
    QCOMPARE(TfAS1000::StateText(holder, receiver, viewer, state, QStringLiteral("수리중")), text);
}

void TestAS1000::transferSaveCancelAndDelete()
{
    // The receiver belongs to C, which also holds the ticket, so it does not count as transferred
    // until Transfer() below.
    user("U0", "C", true);
    ticket(4, C, "C", "U0");
    // A repair line and, below, a photo row are added so that the cancel and the delete have
    // something to remove.
    fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS11 (CUSCDE, AS_DAT, AS_SER, AS_SLN) VALUES (?, ?, 4, 1)"),
             {C, kDay});
    fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS10_IMG (CUSCDE, AS_DAT, AS_SER, BASE64) VALUES (?, ?, 4, 'x')"),
             {C, kDay});
    signIn("U1", "C", true);
    TfAS1000 s;
    QVERIFY(showActive(s));
    button(s, "btnFind")->click();
    QCOMPARE(listed(s, 0, "IMGYN"), QStringLiteral("√"));

    // Save of a received ticket: the reception columns and the memo only.
    fx->exec(QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET SURYRM = 'kept', TOTAMT = 99 WHERE AS_DAT = ? AND AS_SER = 4"),
             {kDay});
    // The row was changed in the database after the screen had loaded it. A save that wrote back
    // all columns would replace 'kept' and 99 with the values loaded earlier.
    child<QLineEdit>(s, "CUSTNM")->setText(QStringLiteral("이고객"));
    child<QPlainTextEdit>(s, "ASMEMO")->setPlainText(QStringLiteral("memo"));
    child<QComboBox>(s, "FEEGBN")->setEditText(QStringLiteral("2) 기타"));
    s.Save();
    QCOMPARE(messages(*script).last(), QStringLiteral("『유/무상』을 정확히 입력하세요."));
    // The refused fee type stops the whole save, so the new name typed before it is not stored
    // either.
    QCOMPARE(fx->rows(QStringLiteral("SELECT CUSTNM FROM TALVR_AS_DB.AS10 WHERE AS_DAT = ? AND AS_SER = 4"), {kDay}),
             QStringList{"고객4"});
    child<QComboBox>(s, "FEEGBN")->setEditText(QStringLiteral("0) 무상"));
    s.Save();
    QCOMPARE(fx->rows(QStringLiteral("SELECT CUSTNM, ASMEMO, SURYRM, TOTAMT FROM TALVR_AS_DB.AS10 WHERE AS_DAT = ? "
                                     "AND AS_SER = 4"),
                      {kDay}),
             QStringList{"이고객|memo|kept|99"});

    // Save of a ticket in repair: the amounts as stored values (16: VAT 1).
    fx->exec(QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET STACDE = '20' WHERE AS_DAT = ? AND AS_SER = 4"), {kDay});
    // The state was changed behind the screen, and the screen acts on what it loaded, so the
    // ticket is loaded again before the save.
    button(s, "btnFind")->click();
    QCOMPARE(listed(s, 0, "STATXT"), QStringLiteral("수리중"));
    child<QLineEdit>(s, "OUTAMT")->setText(QStringLiteral("16"));
    s.Save();
    QCOMPARE(fx->rows(QStringLiteral("SELECT OUTAMT, GONAMT, VATAMT, TOTAMT, SURYRM FROM TALVR_AS_DB.AS10 WHERE "
                                     "AS_DAT = ? AND AS_SER = 4"),
                      {kDay}),
             QStringList{"16|15|1|16|kept"});
    // The tax is the total divided by 11 with the fraction dropped: 16 gives 1 and leaves 15 net.
    // 6 is the telling case, as 6 / 11 = 0.55 would become 1 if rounded, but 0 is stored and 6
    // stays net.
    child<QLineEdit>(s, "OUTAMT")->setText(QStringLiteral("6"));
    s.Save();
    QCOMPARE(fx->rows(QStringLiteral("SELECT GONAMT, VATAMT, TOTAMT FROM TALVR_AS_DB.AS10 WHERE AS_DAT = ? AND "
                                     "AS_SER = 4"),
                      {kDay}),
             QStringList{"6|0|6"});
    fx->exec(QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET STACDE = '10' WHERE AS_DAT = ? AND AS_SER = 4"), {kDay});
    button(s, "btnFind")->click();

    // Transfer to A2: the holder changes, the state stays.
    child<QComboBox>(s, "YIGSAU")->setCurrentIndex(1);
    auto *target = child<QComboBox>(s, "YIGCDE");
    target->setCurrentIndex(target->findText(fx->code("A2"), Qt::MatchStartsWith));
    s.Transfer();
    QCOMPARE(fx->rows(QStringLiteral("SELECT STACDE, YIGCDE, YIGSAU, YIGDAT IS NOT NULL FROM TALVR_AS_DB.AS10 WHERE "
                                     "AS_DAT = ? AND AS_SER = 4"),
                      {kDay}),
             QStringList{"10|" + fx->code("A2") + "|01|1"});
    // The viewer is at C, the receiving company, and A2 now holds the ticket, so the list shows
    // the sender's text.
    QCOMPARE(listed(s, 0, "STATXT"), QStringLiteral("접수-이관"));

    // Cancel reception: lines gone, state 44.
    script->answer("Yes\n");
    s.CancelReception();
    // The cancelled ticket stays with A2: cancelling changes the state and not the holder.
    QCOMPARE(tickets(), QStringList{"4|" + C + "|44|" + fx->code("A2")});
    QCOMPARE(fx->rows(QStringLiteral("SELECT COUNT(*) FROM TALVR_AS_DB.AS11 WHERE AS_DAT = ?"), {kDay}),
             QStringList{"0"});

    // Delete: No keeps it; Yes removes ticket and photo and writes the usage row.
    script->answer("No\n");
    s.DeleteTicket();
    // The photo row also survives the cancel and goes with the delete that is confirmed below.
    QCOMPARE(tickets().size(), 1);
    script->answer("Yes\n");
    s.DeleteTicket();
    QCOMPARE(tickets(), QStringList());
    QCOMPARE(fx->rows(QStringLiteral("SELECT COUNT(*) FROM TALVR_AS_DB.AS10_IMG WHERE AS_DAT = ?"), {kDay}),
             QStringList{"0"});
    QCOMPARE(fx->rows(QStringLiteral("SELECT CURLOG, DNSIPP FROM ERRLOG WHERE SVRIPP = ? AND CURLOG LIKE 'AS Delete%'"),
                      {fx->code("U1")}),
             QStringList{"AS Delete: 20310505-004|127.0.0.9"});
}

void TestAS1000::serialAboveNineHundredNinetyNine()
{
    // Ticket 100 is there to catch a serial cut to three digits: "1000" would become "100", and
    // loading or deleting would then hit this ticket instead. At the end it must be the one left.
    ticket(100, C, "C", "U0");
    ticket(1000, C, "C", "U0");
    signIn("U1", "C", true);
    TfAS1000 s;
    QVERIFY(showActive(s));
    button(s, "btnFind")->click();
    // The serial is padded to at least three digits and grows beyond them when needed.
    QCOMPARE(listed(s, 0, "AS_NUM"), QStringLiteral("20310505-1000"));
    QCOMPARE(s.Loaded(), QStringLiteral("20310505-1000"));
    QCOMPARE(child<QLineEdit>(s, "CUSTNM")->text(), QStringLiteral("고객1000"));
    script->answer("Yes\n");
    s.DeleteTicket();
    QCOMPARE(tickets(), QStringList{"100|" + C + "|10|" + C});
}

void TestAS1000::exportOfTwoTickets()
{
    ticket(1, C, "C", "U0");
    ticket(2, C, "C", "U0");
    // The memo holds both kinds of line break, which would split the row in the tab-separated
    // file. The export drops \n and turns \r into a space, so "a\nb\rc" becomes "ab c".
    fx->exec(QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET ASMEMO = ?, SALEDT = '20300115', OUTAMT = 7 "
                            "WHERE AS_DAT = ? AND AS_SER = 2"),
             {QStringLiteral("a\nb\rc"), kDay});
    for (int n = 1; n <= 3; ++n)
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS11 (CUSCDE, AS_DAT, AS_SER, AS_SLN, SURYCD, PARTCD) "
                                "VALUES (?, ?, 2, ?, ?, 'P')"),
                 {C, kDay, n, QStringLiteral("S%1").arg(n)});
    signIn("U1", "C", true);
    TfAS1000 s;
    QVERIFY(showActive(s));
    QTemporaryDir dir;
    // The name is given without an extension; the export adds ".XLS".
    script->answer(dir.filePath("x").toUtf8() + "\n");
    button(s, "btnExcel")->click();
    QCOMPARE(messages(*script).last(), QStringLiteral("저장이 완료 되었습니다. "));
    QFile f(dir.filePath("x.XLS"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    // The file starts with the UTF-8 byte order mark, three bytes that are cut off before the
    // lines are split.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QRegularExpression(QStringLiteral("\r?\n")),
                                                                   Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    const QStringList head = lines[0].split(u'\t');
    QCOMPARE(head.size(), 63); // 62 names, each followed by a tab
    QCOMPARE(head.first(), QStringLiteral("행번"));
    QCOMPARE(head[46], QStringLiteral("출고송장번호"));
    QCOMPARE(head[61], QStringLiteral("교환모델3"));
    const QStringList one = lines[1].split(u'\t'), two = lines[2].split(u'\t');
    // The export runs from the oldest ticket to the newest, the reverse of the list on the screen.
    QCOMPARE(one[4], QStringLiteral("20310505-001"));
    // 47 ticket columns, each followed by a tab, split into 48 pieces with an empty last one.
    // Three lines of five codes add 15 columns, which gives the 63 pieces of the other ticket.
    QCOMPARE(one.size(), 48);  // no repair lines
    QCOMPARE(two.size(), 63);  // three lines of five codes
    QCOMPARE(two[42], QStringLiteral("7"));
    // From 15 January 2030 one year and three months lead to 15 April 2031, and 20 more days to 5
    // May, the day of reception.
    QCOMPARE(two[43], QStringLiteral("사용기간 : 01년 03개월 20일"));
    QCOMPARE(two[44], QStringLiteral("ab c"));
    // The repair code is the third of a line's five columns. The first line starts at column 47,
    // so its code is at 49, the second line's at 54 and the third's at 59.
    QCOMPARE(two[49], QStringLiteral("S1"));
    QCOMPARE(two[59], QStringLiteral("S3"));
}

void TestAS1000::nameCopiesALatestTicketOfTheYear()
{
    // 366 days before the server date: too old; 364 days: copied.
    fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS10 (CUSCDE, AS_DAT, AS_SER, CUSTNM, CUSTTL, CUSTZP, CUSTAD, CUSTA2) "
                            "VALUES (?, '20300504', 901, '홍길동', '02-111-2222', '11111', '오래된 주소', '')"),
             {C});
    signIn("U1", "C", true);
    TfAS1000 s;
    QVERIFY(showActive(s));
    button(s, "btnNew")->click();
    auto *name = child<QLineEdit>(s, "CUSTNM");
    name->setFocus();
    name->setText(QStringLiteral("홍길동"));
    // Return in the name field starts the search for an earlier ticket with the same name.
    QTest::keyClick(name, Qt::Key_Return);
    // The ticket of 4 May 2030 has the right name but is too old, so the address stays empty.
    QCOMPARE(child<QLineEdit>(s, "CUSTAD")->text(), QString());
    fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS10 (CUSCDE, AS_DAT, AS_SER, CUSTNM, CUSTTL, CUSTZP, CUSTAD, CUSTA2) "
                            "VALUES (?, '20300506', 902, '홍길동', '031-333-4444', '22222', '최근 주소', '101호')"),
             {C});
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    // The stored phone "031-333-4444" is split at its dashes into the three fields, the reverse of
    // what a reception does.
    QCOMPARE(child<QLineEdit>(s, "CUSTTL1")->text(), QStringLiteral("031"));
    QCOMPARE(child<QLineEdit>(s, "CUSTTL2")->text(), QStringLiteral("333"));
    QCOMPARE(child<QLineEdit>(s, "CUSTTL3")->text(), QStringLiteral("4444"));
    QCOMPARE(child<QLineEdit>(s, "CUSTZP")->text(), QStringLiteral("22222"));
    QCOMPARE(child<QLineEdit>(s, "CUSTAD")->text(), QStringLiteral("최근 주소"));
    QCOMPARE(child<QLineEdit>(s, "CUSTA2")->text(), QStringLiteral("101호"));
}


void TestAS1000::repairStartCompleteAndShip()
{
    repairCodes();
    user("U0", "C", true);
    ticket(5, C, "C", "U0");
    // The installation type matters further down, where leaving the repairer's field presets the
    // start fields for it.
    fx->exec(QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET AS_GBN = '설치' WHERE AS_DAT = ? AND AS_SER = 5"), {kDay});
    signIn("U1", "C", true);
    TfAS1000 s;
    QVERIFY(showActive(s));
    button(s, "btnFind")->click();
    QVERIFY(button(s, "btnStart")->isEnabled());

    // Start: each missing field in turn, nothing written.
    const QStringList expected{"수리담당을 입력하세요.", "작업구분을 입력하세요.", "초기상태를 입력하세요.",
                               "고장형태를 입력하세요.", "증상1를 선택하세요.",  "증상2를 선택하세요.",
                               "증상3을 선택하세요."};
    const char *fields[] = {"JOBGBN", "INITST", "FAILGB", "FAIL01", "FAIL02", "FAIL03"};
    // (a reception ticket meanwhile, so leaving the repairer presets nothing)
    child<QComboBox>(s, "AS_GBN")->setCurrentText(QStringLiteral("AS서비스"));
    // The first click finds everything empty and asks for the repairer. Each click in the loop
    // reports the next missing field before that field is filled, so seven clicks give the seven
    // messages in order. The last field is filled after the last click, so nothing is started.
    button(s, "btnStart")->click();
    child<QLineEdit>(s, "DAMDNG")->setText(fx->code("U1"));
    for (const char *f : fields) {
        button(s, "btnStart")->click();
        child<TAsPickList>(s, f)->SetCode(f == QByteArray("JOBGBN")   ? QStringLiteral("10")
                                          : f == QByteArray("INITST") ? QStringLiteral("40")
                                          : f == QByteArray("FAILGB") ? QStringLiteral("21")
                                                                      : QStringLiteral("0"));
    }
    QCOMPARE(messages(*script), expected);
    QCOMPARE(stored("STACDE"), QStringList{"10"});
    // Empties the lists again, so the codes seen after the next step can come from the preset
    // alone.
    for (const char *f : fields)
        child<TAsPickList>(s, f)->setCurrentIndex(0);

    // The repairer picked on an installation ticket presets the start fields.
    child<QComboBox>(s, "AS_GBN")->setCurrentText(QStringLiteral("설치"));
    // Emitted by hand, because setText() does not send editingFinished(). The field still holds U1
    // from the checks above.
    emit child<QLineEdit>(s, "DAMDNG")->editingFinished();
    QCOMPARE(child<TAsPickList>(s, "JOBGBN")->Code(), QStringLiteral("10"));
    QCOMPARE(child<TAsPickList>(s, "INITST")->Code(), QStringLiteral("40"));
    QCOMPARE(child<TAsPickList>(s, "FAILGB")->Code(), QStringLiteral("21"));
    button(s, "btnStart")->click();
    // FAIL01 is stored as 0 although it was emptied before, so the preset covers the symptoms too.
    QCOMPARE(stored("STACDE, STARDT IS NOT NULL, DAMDNG, JOBGBN, INITST, FAILGB, FAIL01"),
             QStringList{"20|1|" + fx->code("U1") + "|10|40|21|0"});
    QCOMPARE(child<QLineEdit>(s, "SURYRM")->text(), QStringLiteral("설치"));
    QCOMPARE(child<TAsPickList>(s, "SURYST")->Code(), QStringLiteral("제품설치"));
    QVERIFY(button(s, "btnComplete")->isEnabled());

    // Complete a paid repair: labour of the fee code, parts the lines' price.
    fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS11 (CUSCDE, AS_DAT, AS_SER, AS_SLN, SURYCD, GNRAMT, PARTQY, "
                            "CHNCHA) VALUES (?, ?, 5, 1, 'A01', 20000, 2, 0)"),
             {C, kDay});
    // "설치" alone is too short a repair text.
    button(s, "btnComplete")->click();
    QCOMPARE(messages(*script).last(), QStringLiteral("수리내역을 입력하세요."));
    child<QLineEdit>(s, "SURYRM")->setText(QStringLiteral("설치 완료"));
    child<TAsPickList>(s, "SURYST")->SetCode(QStringLiteral("유상수리"));
    // Labour can be chosen for a paid repair and is locked for a free one.
    auto *labour = child<TAsPickList>(s, "FEEAMT");
    child<QComboBox>(s, "FEEGBN")->setEditText(QStringLiteral("0) 무상"));
    QVERIFY(!labour->isEnabled());
    child<QComboBox>(s, "FEEGBN")->setEditText(QStringLiteral("1) 유상"));
    QVERIFY(labour->isEnabled());
    labour->SetCode(QStringLiteral("01"));
    // Stands for the user's pick, on which the screen copies the number of the fee code, 15000,
    // into GIMAMT.
    emit labour->activated(labour->currentIndex());
    QCOMPARE(child<QLineEdit>(s, "GIMAMT")->text(), QStringLiteral("15000"));
    child<QLineEdit>(s, "OUTAMT")->setText(QStringLiteral("5000"));
    // Six days after reception a delay reason is needed; five days are not.
    clock("2031-05-11 09:00:00");
    button(s, "btnComplete")->click();
    QCOMPARE(messages(*script).last(), QStringLiteral("접수일 기준 5일이 지났습니다. 수리지연사유를 입력하세요."));
    QCOMPARE(stored("STACDE"), QStringList{"20"});
    QVERIFY(button(s, "btnComplete")->isEnabled());
    // 5 May to 10 May is five days and still passes without a reason; the 11th, tried above, is
    // the sixth day and does not.
    clock("2031-05-10 09:00:00");
    button(s, "btnComplete")->click();
    clock("2031-05-05 10:00:00");
    // Total: labour 15000, other charge 5000 and parts 20000 make 40000. The line's amount counts
    // once, although its quantity is 2. The tax is 40000 / 11 = 3636 without the fraction, which
    // leaves 36364 net.
    QCOMPARE(stored("STACDE, SURYDT IS NOT NULL, SURYRM, SURYST, FEEGBN, FEEAMT, GIMAMT, OUTAMT, PRTAMT, TOTAMT, "
                    "VATAMT, GONAMT"),
             QStringList{"30|1|설치 완료|유상수리|1|01|15000|5000|20000|40000|3636|36364"});
    QCOMPARE(lineStates(), QStringList{"1|30"});
    QVERIFY(button(s, "btnShip")->isEnabled());

    // Ship: the waybill's hint is stored empty, the lines follow.
    child<QLineEdit>(s, "CHLGBN")->setText(QStringLiteral("택배"));
    button(s, "btnShip")->click();
    QCOMPARE(stored("STACDE, CHLDAT IS NOT NULL, CHLGBN, CHLDUN"), QStringList{"40|1|택배|"});
    QCOMPARE(lineStates(), QStringList{"1|40"});

    // Cancel shipping at level 0: lines and ticket back to 30, time cleared.
    QVERIFY(button(s, "btnCancelShip")->isEnabled());
    button(s, "btnCancelShip")->click();
    // Cancelling clears the shipping time but keeps the way of shipping, so "택배" is still there.
    QCOMPARE(stored("STACDE, CHLDAT IS NULL, CHLGBN"), QStringList{"30|1|택배"});
    QCOMPARE(lineStates(), QStringList{"1|30"});
    QCOMPARE(s.Loaded(), QStringLiteral("20310505-005"));

    // Cancel completion: lines gone, state 20, amounts 0.
    button(s, "btnCancelComplete")->click();
    // Unlike cancelling the shipping, this step deletes the repair lines and empties the repair
    // text and all amounts, the other charge of 5000 included.
    QCOMPARE(stored("STACDE, SURYDT IS NULL, SURYRM, GIMAMT, PRTAMT, OUTAMT, TOTAMT"), QStringList{"20|1||0|0|0|0"});
    QCOMPARE(lineStates(), QStringList());

    // Cancel start: back to 10 with the start columns emptied.
    button(s, "btnCancelStart")->click();
    QCOMPARE(stored("STACDE, STARDT IS NULL, DAMDNG, JOBGBN"), QStringList{"10|1||"});
}

void TestAS1000::repairCancelsOneUnitEach()
{
    repairCodes();
    user("U0", "C", true);
    // One ticket for each cancel: 6 is completed and 7 is in repair.
    ticket(6, C, "C", "U0", "30");
    ticket(7, C, "C", "U0", "20");
    // The repairer is someone else at first, so the level-1 user must find the cancel button off.
    // The total of 77 is a mark: a cancel that goes through would set it to 0.
    fx->exec(QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET DAMDNG = ?, TOTAMT = 77 WHERE AS_DAT = ?"),
             {fx->code("U9"), kDay});
    fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS11 (CUSCDE, AS_DAT, AS_SER, AS_SLN) VALUES (?, ?, 6, 1), "
                            "(?, ?, 7, 1)"),
             {C, kDay, C, kDay});

    // A level-1 user cancels start or completion only of his own repair and
    // never cancels a shipping.
    signIn("U1", "C", false);
    {
        TfAS1000 s;
        QVERIFY(showActive(s));
        button(s, "btnFind")->click(); // newest first: 7 (state 20), then 6 (30)
        QCOMPARE(s.Level(), 1);
        QVERIFY(!button(s, "btnCancelStart")->isEnabled());
        fx->exec(QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET DAMDNG = ? WHERE AS_DAT = ?"), {fx->code("U1"), kDay});
        // Which buttons are on is decided when a ticket is loaded, so each change made in the
        // database needs a new search.
        button(s, "btnFind")->click();
        QVERIFY(button(s, "btnCancelStart")->isEnabled());
        fx->exec(QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET STACDE = '40' WHERE AS_DAT = ? AND AS_SER = 7"), {kDay});
        button(s, "btnFind")->click();
        // The repair is his own now, so it is the level alone that keeps the button off.
        QVERIFY(!button(s, "btnCancelShip")->isEnabled());
        fx->exec(QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET STACDE = '20' WHERE AS_DAT = ? AND AS_SER = 7"), {kDay});
    }

    // A failing line delete keeps lines and ticket and says so.
    signIn("U1", "C", true);
    TfAS1000 s;
    QVERIFY(showActive(s));
    button(s, "btnFind")->click();
    child<Grid::View>(s, "grdList")->setFocusedRecord(1);
    QCOMPARE(s.Loaded(), QStringLiteral("20310505-006"));
    // A trigger left by a run that broke off would make the CREATE fail, so it is dropped first.
    TestEnv::ownerExec("DROP TRIGGER IF EXISTS TALVR_AS_DB.TVAT_AS11_KEEP");
    // The SIGNAL makes the database refuse the statement, as a real failure would. The condition
    // on the prefix leaves rows of other customers alone.
    TestEnv::ownerExec("CREATE TRIGGER TALVR_AS_DB.TVAT_AS11_KEEP BEFORE DELETE ON TALVR_AS_DB.AS11 FOR EACH ROW "
                       "BEGIN IF OLD.CUSCDE LIKE 'TVAT%' THEN "
                       "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'injected failure'; END IF; END");
    button(s, "btnCancelComplete")->click();
    // Dropped before the checks: a failing QCOMPARE leaves the test at once, and the trigger would
    // then block the deletes of clearTickets() as well.
    TestEnv::ownerExec("DROP TRIGGER IF EXISTS TALVR_AS_DB.TVAT_AS11_KEEP");
    QCOMPARE(messages(*script).last(), QStringLiteral("데이터 저장중 에러발생 하였습니다."));
    // A cancel that had gone on after the failure would show "20|0" here and no line.
    QCOMPARE(stored("STACDE, TOTAMT", 6), QStringList{"30|77"});
    QCOMPARE(lineStates(6), QStringList{"1|"});

    // A failing ticket update rolls the line states of the shipping back.
    TestEnv::ownerExec("DROP TRIGGER IF EXISTS TALVR_AS_DB.TVAT_AS10_KEEP");
    TestEnv::ownerExec("CREATE TRIGGER TALVR_AS_DB.TVAT_AS10_KEEP BEFORE UPDATE ON TALVR_AS_DB.AS10 FOR EACH ROW "
                       "BEGIN IF OLD.CUSCDE LIKE 'TVAT%' THEN "
                       "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'injected failure'; END IF; END");
    button(s, "btnShip")->click();
    TestEnv::ownerExec("DROP TRIGGER IF EXISTS TALVR_AS_DB.TVAT_AS10_KEEP");
    QCOMPARE(messages(*script).last(), QStringLiteral("데이터 저장중 에러발생 하였습니다."));
    QCOMPARE(stored("STACDE, CHLDAT IS NULL", 6), QStringList{"30|1"});
    // The line has no state again. "1|40" would mean that the lines were marked as shipped while
    // the ticket stayed at 30.
    QCOMPARE(lineStates(6), QStringList{"1|"});
    QVERIFY(button(s, "btnShip")->isEnabled());
}

void TestAS1000::lineAmounts_data()
{
    QTest::addColumn<QString>("fee");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("added");   // GIMAMT|PRTAMT|CHNAMT|TOTAMT|VATAMT|GONAMT|STACDE|CHN_YN
    QTest::addColumn<QString>("line");    // the stored line
    QTest::addColumn<QString>("edited");  // PRTAMT|TOTAMT
    QTest::addColumn<QString>("deleted"); // PRTAMT|TOTAMT|STACDE|CHN_YN
    QTest::newRow("paid") << "1" << "유상수리" << "15000|20000|0|40000|3636|36364|20|N"
                          << "1|01|01|A01|P1|필터|20000|2|1||Y" << "10000|30000" << "0|20000|20|N";
    // Free: the line keeps its price of 20000, but labour and parts count as 0 on the ticket. Just
    // the other charge of 5000 is left, with a tax of 5000 / 11 = 454 and 4546 net, and editing or
    // deleting the line changes nothing.
    QTest::newRow("free") << "0" << "무상수리" << "0|0|0|5000|454|4546|20|N"
                          << "1|01|01|A01|P1|필터|20000|2|0||Y" << "0|5000" << "0|5000|20|N";
}

void TestAS1000::lineAmounts()
{
    QFETCH(QString, fee);
    QFETCH(QString, result);
    QFETCH(QString, added);
    QFETCH(QString, line);
    QFETCH(QString, edited);
    QFETCH(QString, deleted);
    repairCodes();
    lineCodes();
    user("U0", "C", true);
    ticket(5, C, "C", "U0", "20");
    // The ticket has the fee code but no amounts apart from OUTAMT, so the sums checked after the
    // save must have been worked out when the line was added.
    fx->exec(QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET FEEGBN = ?, FEEAMT = '01', OUTAMT = 5000, "
                            "SURYRM = '부품 교체', SURYST = ? WHERE AS_DAT = ? AND AS_SER = 5"),
             {fee, result, kDay});
    signIn("U1", "C", true);
    TfAS1000 s;
    QVERIFY(showActive(s));
    button(s, "btnFind")->click();

    // Added through the dialog: the ticket's free/paid, the part's name.
    QString shownFee;
    // Registered before the click, because the click opens a modal dialog and does not return
    // until it is closed. The function runs while the dialog is open and has to close it, here by
    // saving.
    whenModal([&](QWidget *w) {
        auto &d = *qobject_cast<TfAS1000W *>(w);
        shownFee = child<QComboBox>(d, "FEEGBN")->currentText();
        choose(child<QComboBox>(d, "BUWICD"), "01");
        choose(child<QComboBox>(d, "GOJNCD"), "01");
        choose(child<QComboBox>(d, "SURYCD"), "A01");
        choose(child<QComboBox>(d, "PARTCD"), "P1");
        child<QLineEdit>(d, "GNRAMT")->setText(QStringLiteral("20000"));
        child<QLineEdit>(d, "PARTQY")->setText(QStringLiteral("2"));
        child<QCheckBox>(d, "NOWCHL")->setChecked(true);
        press(d, "btnSave");
    });
    button(s, "btnAddLine")->click();
    QCOMPARE(shownFee, fee == QLatin1String("1") ? QStringLiteral("1) 유료") : QStringLiteral("0) 무료"));
    QCOMPARE(stored("GIMAMT, PRTAMT, CHNAMT, TOTAMT, VATAMT, GONAMT, STACDE, CHN_YN"), QStringList{added});
    QCOMPARE(fx->rows(QStringLiteral("SELECT AS_SLN, BUWICD, GOJNCD, SURYCD, PARTCD, PARTNM, GNRAMT, PARTQY, FEEGBN, "
                                     "CHNMDL, NOWCHL FROM TALVR_AS_DB.AS11 WHERE AS_DAT = ? AND AS_SER = 5"),
                      {kDay}),
             QStringList{line});

    // Edited to 10000 from its "수정" cell, in edit mode.
    auto *lines = child<Grid::View>(s, "grdLines");
    QCOMPARE(lines->model()->recordCount(), 1);
    QString title;
    whenModal([&](QWidget *w) {
        auto &d = *qobject_cast<TfAS1000W *>(w);
        title = child<QLabel>(d, "lblTitle")->text();
        child<QLineEdit>(d, "GNRAMT")->setText(QStringLiteral("10000"));
        press(d, "btnSave");
    });
    // The grid's signal is sent directly, which spares the test any pixel positions; the column is
    // looked up by its name.
    emit lines->cellClicked(0, lines->ColIndexByName(u"EDIT"), Qt::LeftButton, QPoint());
    QCOMPARE(title, QStringLiteral("수리내역 수정"));
    QCOMPARE(stored("PRTAMT, TOTAMT"), QStringList{edited});

    // Deleted from its "삭제" cell after the question.
    script->answer("No\nYes\n");
    emit lines->cellClicked(0, lines->ColIndexByName(u"DELETE"), Qt::LeftButton, QPoint());
    QCOMPARE(lineStates().size(), 1);
    emit lines->cellClicked(0, lines->ColIndexByName(u"DELETE"), Qt::LeftButton, QPoint());
    QCOMPARE(messages(*script).last(), QStringLiteral("해당 수리내역건을 삭제하시겠습니까?"));
    QCOMPARE(lineStates(), QStringList());
    QCOMPARE(stored("PRTAMT, TOTAMT, STACDE, CHN_YN"), QStringList{deleted});
    QCOMPARE(lines->model()->recordCount(), 0);
}

void TestAS1000::exchangeLinesAndTheirNumbers()
{
    repairCodes();
    lineCodes();
    user("U0", "C", true);
    ticket(5, C, "C", "U0", "20");
    ticket(8, C, "C", "U0", "20");
    fx->exec(QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET FEEGBN = '1', SURYRM = '교환 처리', SURYST = '유상교환', "
                            "TOTAMT = 77 WHERE AS_DAT = ?"),
             {kDay});
    fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS11 (CUSCDE, AS_DAT, AS_SER, AS_SLN) VALUES (?, ?, 8, 1), "
                            "(?, ?, 8, 2)"),
             {C, kDay, C, kDay});
    signIn("U1", "C", true);
    TfAS1000 s;
    QVERIFY(showActive(s));
    button(s, "btnFind")->click(); // newest first: 8, then 5

    // The next line number is shown when the dialog opens, again after a cancel.
    for (int i = 0; i < 2; ++i) {
        QString number;
        whenModal([&](QWidget *w) {
            number = child<QLineEdit>(*w, "AS_SLN")->text();
            press(*w, "btnClose");
        });
        button(s, "btnAddLine")->click();
        QCOMPARE(number, QStringLiteral("3"));
    }
    QCOMPARE(lineStates(8), (QStringList{"1|", "2|"}));

    // An exchange line: the ticket's model preset, state 25, complete off.
    child<Grid::View>(s, "grdList")->setFocusedRecord(1);
    QCOMPARE(s.Loaded(), QStringLiteral("20310505-005"));
    QString model;
    whenModal([&](QWidget *w) {
        choose(child<QComboBox>(*w, "BUWICD"), "01");
        choose(child<QComboBox>(*w, "GOJNCD"), "01");
        choose(child<QComboBox>(*w, "SURYCD"), "T01");
        // Read after the repair code was chosen, since it is the T code that brings in the
        // ticket's model and its name.
        model = child<QComboBox>(*w, "CHNMDL")->currentText() + "|" + child<QLineEdit>(*w, "CHNMNM")->text();
        choose(child<QComboBox>(*w, "CHNSAU"), "01");
        // Typed with a thousands separator and stored as the plain number 3000.
        child<QLineEdit>(*w, "CHNCHA")->setText(QStringLiteral("3,000"));
        press(*w, "btnSave");
    });
    button(s, "btnAddLine")->click();
    QCOMPARE(model, QStringLiteral("TM1|냉장고"));
    // An exchange moves the ticket from 20 to 25, where lines can still be added but the repair
    // cannot be completed.
    QCOMPARE(stored("STACDE, CHN_YN, CHNAMT"), QStringList{"25|Y|3000"});
    QCOMPARE(fx->rows(QStringLiteral("SELECT SURYCD, CHNMDL, CHNSAU, CHNCHA FROM TALVR_AS_DB.AS11 WHERE AS_DAT = ? "
                                     "AND AS_SER = 5"),
                      {kDay}),
             QStringList{"T01|TM1|01|3000"});
    QVERIFY(!button(s, "btnComplete")->isEnabled());
    QVERIFY(button(s, "btnAddLine")->isEnabled());

    // Deleting the only line: back to 20 without an exchange.
    auto *lines = child<Grid::View>(s, "grdLines");
    script->answer("Yes\n");
    emit lines->cellClicked(0, lines->ColIndexByName(u"DELETE"), Qt::LeftButton, QPoint());
    QCOMPARE(stored("STACDE, CHN_YN, CHNAMT"), QStringList{"20|N|0"});
    QVERIFY(button(s, "btnComplete")->isEnabled());

    // A line insert the database refuses: the message, no line, the ticket as it was.
    const QStringList before = stored("STACDE, CHN_YN, TOTAMT, PRTAMT");
    TestEnv::ownerExec("DROP TRIGGER IF EXISTS TALVR_AS_DB.TVAT_AS11_ADD");
    TestEnv::ownerExec("CREATE TRIGGER TALVR_AS_DB.TVAT_AS11_ADD BEFORE INSERT ON TALVR_AS_DB.AS11 FOR EACH ROW "
                       "BEGIN IF NEW.CUSCDE LIKE 'TVAT%' THEN "
                       "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'injected failure'; END IF; END");
    whenModal([&](QWidget *w) {
        choose(child<QComboBox>(*w, "BUWICD"), "01");
        choose(child<QComboBox>(*w, "GOJNCD"), "01");
        choose(child<QComboBox>(*w, "SURYCD"), "T01");
        child<QLineEdit>(*w, "CHNCHA")->setText(QStringLiteral("5000"));
        press(*w, "btnSave");
    });
    button(s, "btnAddLine")->click();
    TestEnv::ownerExec("DROP TRIGGER IF EXISTS TALVR_AS_DB.TVAT_AS11_ADD");
    QCOMPARE(messages(*script).last(), QStringLiteral("데이터 저장중 에러발생 하였습니다."));
    QCOMPARE(lineStates(), QStringList());
    QCOMPARE(stored("STACDE, CHN_YN, TOTAMT, PRTAMT"), before);
}

void TestAS1000::lineDialogChecksAndRules()
{
    lineCodes();
    signIn("U1", "C", true);
    TfAS1000W d;
    // The lists are loaded before the values are set, as values are shown by picking entries from
    // them. The model decides which brand's models are offered.
    d.LoadLists(C, QStringLiteral("TM1"));
    d.SetAdd(C, kDay, 5, 1, QStringLiteral("TM1"), QStringLiteral("냉장고"), false);
    QVERIFY(showActive(d));
    auto *part = child<QComboBox>(d, "PARTCD");
    auto *exchange = child<QComboBox>(d, "CHNMDL");
    // Without a repair code the part, the exchange model and the refund are all locked.
    QVERIFY(!part->isEnabled() && !exchange->isEnabled() && !child<QLineEdit>(d, "HWNBUL")->isEnabled());

    // The save checks in order; nothing closes meanwhile.
    press(d, "btnSave");
    choose(child<QComboBox>(d, "BUWICD"), "01");
    press(d, "btnSave");
    choose(child<QComboBox>(d, "GOJNCD"), "01");
    press(d, "btnSave");
    choose(child<QComboBox>(d, "SURYCD"), "T01");
    QCOMPARE(exchange->currentText(), QStringLiteral("TM1"));
    // Choosing T01 has preset the ticket's model; it is emptied to reach the check that an
    // exchange needs one.
    exchange->setEditText(QString());
    press(d, "btnSave");
    QCOMPARE(messages(*script), (QStringList{"부위코드를 입력하세요.", "고장코드를 입력하세요.", "수리코드를 입력하세요.",
                                             "수리코드가 제품교환일 경우 교환모델을 반드시 입력해야 합니다."}));
    // 0 means that the dialog is still open after four refused saves.
    QCOMPARE(d.ModalResult(), 0);

    // A typed model must be one of the brand's on leaving the field.
    exchange->setFocus();
    // TX9 is a listed model, but of brand B2, while the ticket's TM1 is of B1.
    exchange->setEditText(QStringLiteral("TX9"));
    child<QLineEdit>(d, "PARTNM")->setFocus();
    QCOMPARE(messages(*script).last(), QStringLiteral("모델코드를 정확히 입력하세요"));
    QVERIFY(exchange->hasFocus());
    exchange->setEditText(QStringLiteral("TM2"));
    child<QLineEdit>(d, "PARTNM")->setFocus();
    // Four messages from the saves and one for TX9; accepting TM2 adds none.
    QCOMPARE(messages(*script).size(), 5);
    QCOMPARE(child<QLineEdit>(d, "CHNMNM")->text(), QStringLiteral("세탁기"));

    // "A" then "R": the part list back to none, the part name as typed.
    choose(child<QComboBox>(d, "SURYCD"), "A01");
    QVERIFY(part->isEnabled() && !exchange->isEnabled());
    QCOMPARE(exchange->currentText(), QString());
    choose(part, "P1");
    QCOMPARE(child<QLineEdit>(d, "PARTNM")->text(), QStringLiteral("필터"));
    child<QLineEdit>(d, "PARTNM")->setText(QStringLiteral("필터 세트"));
    choose(child<QComboBox>(d, "SURYCD"), "R01");
    QVERIFY(!part->isEnabled());
    QCOMPARE(part->currentText(), QString());
    press(d, "btnSave");
    // A new line ends with mrOk, an edited one with mrYes, as the last check of this test shows.
    QCOMPARE(d.ModalResult(), int(mrOk));
    const AsRepairLine v = d.Values();
    // The part code is gone with the change to R01, while the name typed by hand stays.
    QCOMPARE(QStringList({v.part, v.fault, v.repair, v.partCode, v.partName, v.fee}),
             (QStringList{"01", "01", "R01", "", "필터 세트", "0"}));

    // Without models of the brand any exchange model passes.
    TfAS1000W free;
    free.LoadLists(C, QStringLiteral("NOPE"));
    free.SetAdd(C, kDay, 5, 1, QStringLiteral("NOPE"), {}, true);
    QVERIFY(showActive(free));
    choose(child<QComboBox>(free, "SURYCD"), "T01");
    child<QComboBox>(free, "CHNMDL")->setFocus();
    child<QComboBox>(free, "CHNMDL")->setEditText(QStringLiteral("ANY"));
    child<QLineEdit>(free, "PARTNM")->setFocus();
    // Still the five messages from before: with no models to compare with, "ANY" is accepted.
    QCOMPARE(messages(*script).size(), 5);

    // Editing a line whose code left the codes: the hint, asked again.
    AsRepairLine old;
    old.line = 2;
    // Only part code 01 exists, so the list cannot show 99 and stays empty. Saving then asks for
    // the part instead of writing the old code back.
    old.part = QStringLiteral("99");
    old.fault = QStringLiteral("01");
    old.repair = QStringLiteral("Q01");
    // Shown as "1,200"; the field is open because the repair code starts with Q.
    old.refund = 1200;
    old.fee = QStringLiteral("1");
    TfAS1000W edit;
    edit.LoadLists(C, QStringLiteral("TM1"));
    edit.SetEdit(C, kDay, 5, QStringLiteral("TM1"), QStringLiteral("냉장고"), old);
    QVERIFY(showActive(edit));
    QCOMPARE(child<QComboBox>(edit, "BUWICD")->currentText(), QString());
    QCOMPARE(child<QComboBox>(edit, "FEEGBN")->currentText(), QStringLiteral("1) 유료"));
    QCOMPARE(child<QLineEdit>(edit, "HWNBUL")->text(), QStringLiteral("1,200"));
    QVERIFY(child<QLineEdit>(edit, "HWNBUL")->isEnabled());
    press(edit, "btnSave");
    QCOMPARE(messages(*script).last(), QStringLiteral("부위코드를 입력하세요."));
    choose(child<QComboBox>(edit, "BUWICD"), "01");
    press(edit, "btnSave");
    QCOMPARE(edit.ModalResult(), int(mrYes));
}

void TestAS1000::ticketPhotoDrop()
{
    // Photos are kept under the installation's A/S customer, not the ticket's.
    const QString base = fx->code("B");
    // Differs from the ticket's customer C, so the stored row shows which of the two codes was
    // used.
    Settings::write(AsTicket::kBaseCustomerCode, base);
    QTemporaryDir dir;
    // Writes JPEG data whatever the name says. The files differ in their names alone, so a refusal
    // below is decided by the extension and not by the content.
    auto file = [&](const char *name, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QFile f(dir.filePath(QString::fromLatin1(name)));
        f.open(QIODevice::WriteOnly);
        f.write(Image::encodeJpeg(image));
        return QUrl::fromLocalFile(f.fileName());
    };
    const QUrl photo = file("p.jpg", {140, 100});
    const QUrl upper = file("x.JPG", {140, 100});
    const QUrl png = file("x.png", {140, 100});
    auto rows = [&] {
        return fx->rows(QStringLiteral("SELECT CUSCDE, AS_SER FROM TALVR_AS_DB.AS10_IMG WHERE AS_DAT = ?"), {kDay});
    };
    user("U0", "C", true);
    ticket(5, C, "C", "U0");
    signIn("U1", "C", true);
    TfAS1000 s;
    QVERIFY(showActive(s));

    // No ticket loaded, two files, ".JPG", ".png": each its message, nothing written.
    s.DropFiles({photo});
    s.DropFiles({photo, png});
    s.DropFiles({upper});
    s.DropFiles({png});
    QCOMPARE(messages(*script), (QStringList{"증빙서류를  추가할 접수건을 먼저 선택하세요. ", "한 개의 파일만 드롭하세요.",
                                             "jpg 파일만 처리 가능합니다..", "jpg 파일만 처리 가능합니다.."}));
    QCOMPARE(rows(), QStringList());

    // Dropped on the loaded ticket as the desktop drops files.
    button(s, "btnFind")->click();
    QVERIFY(child<QLabel>(s, "lblProof")->isVisible());
    QMimeData mime;
    mime.setUrls({photo});
    // The drop goes where the drag entered.
    QDragEnterEvent enter(QPointF(200, 300).toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&s, &enter);
    // A window that does not accept the drag gets no drop from the desktop.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(200, 300), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&s, &drop);
    QCOMPARE(rows(), QStringList{base + "|5"});
    QFile bytes(photo.toLocalFile());
    QVERIFY(bytes.open(QIODevice::ReadOnly));
    const QStringList texts = fx->rows(QStringLiteral("SELECT BASE64, THUMBN FROM TALVR_AS_DB.AS10_IMG WHERE AS_DAT = ?"),
                                       {kDay});
    // The two texts are joined with '|', which Base64 does not use, so splitting there is exact.
    // The picture is stored byte for byte as it was in the file, not encoded again.
    QCOMPARE(texts.value(0).section(u'|', 0, 0), AsPicture::ToBase64(bytes.readAll()));
    // The thumbnail of the 140 x 100 picture is 98 x 70, which keeps its proportions.
    QCOMPARE(Image::decodeJpeg(AsPicture::FromBase64(texts.value(0).section(u'|', 1))).size(), QSize(98, 70));
    QCOMPARE(listed(s, 0, "IMGYN"), QStringLiteral("√"));
    QCOMPARE(child<QLabel>(s, "imgPhoto")->pixmap().size(), QSize(98, 70));
    QVERIFY(!child<QLabel>(s, "lblProof")->isVisible() && !child<QLabel>(s, "lblDrag")->isVisible());
    s.DropFiles({photo});
    // Dropping again on a ticket that has its photo must not add a second row.
    QCOMPARE(rows(), QStringList{base + "|5"});

    // Reloaded, the ticket shows it; a click opens the whole picture, whose delete takes it away.
    button(s, "btnFind")->click();
    QCOMPARE(child<QLabel>(s, "imgPhoto")->pixmap().size(), QSize(98, 70));
    QSize shown;
    // The size is read before the photo is deleted, and the answer is queued before DeletePhoto()
    // asks its question. Setting the modal result closes the dialog, so that the click below can
    // return.
    whenModal([&](QWidget *w) {
        auto &d = *qobject_cast<TfAS1101W *>(w);
        shown = d.ShownSize();
        script->answer("Yes\n");
        d.DeletePhoto();
        d.SetModalResult(mrCancel);
    });
    QTest::mouseClick(child<QLabel>(s, "imgPhoto"), Qt::LeftButton);
    // The full 140 x 100 shows that the dialog loads the stored picture and does not enlarge the
    // thumbnail.
    QCOMPARE(shown, QSize(140, 100));
    QCOMPARE(rows(), QStringList());
    // The list and the hint on the screen follow the delete made in the dialog, without a new
    // search.
    QCOMPARE(listed(s, 0, "IMGYN"), QString());
    QVERIFY(child<QLabel>(s, "lblProof")->isVisible());
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included after it.
QTEST_MAIN(TestAS1000)
#include "tst_AS1000.moc"
