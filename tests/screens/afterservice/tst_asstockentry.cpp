// The stock entry screens (receipts, issues, moves) against the private
// database through the middleware, the server clock fixed on days of the
// test's own and the stock customer C of the test: the serial per customer
// and day, the save date, a serial lost to another user, a serial query that
// fails, the row checks, edits and deletes of exactly one row, the move's
// two agencies, and the buttons that follow the navigator.
#include "../../core/qdgrid/gridfixture.h"
#include "asfixture.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdpopedit.h"
#include "screens/afterservice/AS3001.h"
#include "screens/afterservice/AS3011.h"
#include "screens/afterservice/AS3021.h"
#include "screens/afterservice/asticket.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Runs the three stock entry screens through one set of data-driven tests and compares the grid,
// the messages and the stored rows with what each step should leave. The kScreens table gives the
// table and column names per screen code, so the helpers that seed, type and read rows need no
// code per screen beyond the move's second agency. Each test starts from init, which seeds
// customer, agencies and items, signs in and fixes the database clock, and ends in cleanup, which
// deletes the stock rows while the fixture still exists. The test then presses the screen's own
// buttons and reads the tables back through the fixture.
const QString kDay = QStringLiteral("20310610");
const QString kNextDay = QStringLiteral("20310611");
const QString kNotSaved = QStringLiteral("데이타가 저장이 안되었습니다");
const QString kTaken = QStringLiteral("이미 입력된 데이타가 존재합니다...");

// What the tests need to know of each screen.
struct Screen {
    // The screen code doubles as the data row's name and as the key that screenOf looks up.
    const char *code;
    const char *table;
    const char *date;
    const char *serial;
    const char *quantity;
    const char *dateMessage;
    // True where a row carries two agencies, OUTDEV and WIPDEV, instead of the single DEVCDE; the
    // helpers branch on it.
    bool move;
};
const Screen kScreens[] = {
    {"AS3001", "AS20", "WIPDAT", "WIPSER", "WIPQTY", "입고일자를 입력하여 주세요", false},
    {"AS3011", "AS21", "OUTDAT", "OUTSER", "OUTQTY", "출고일자를 입력하여 주세요", false},
    {"AS3021", "AS22", "MOVDAT", "MOVSER", "MOVQTY", "이동일자를 입력하여 주세요", true},
};

// qFatal ends the process, so a code missing from kScreens stops the run here and no reference to
// a wrong entry is handed out.
const Screen &screenOf(const QString &code)
{
    for (const Screen &s : kScreens)
        if (code == QLatin1String(s.code))
            return s;
    qFatal("no screen");
}

// Codes other than the first two end up as the move screen, so a new entry in kScreens also needs
// its branch here.
std::unique_ptr<TAsStockEntry> make(const QString &code)
{
    if (code == QLatin1String("AS3001"))
        return std::make_unique<TfAS3001>();
    if (code == QLatin1String("AS3011"))
        return std::make_unique<TfAS3011>();
    return std::make_unique<TfAS3021>();
}

void screensTable()
{
    QTest::addColumn<QString>("code");
    for (const Screen &s : kScreens)
        QTest::newRow(s.code) << QString::fromLatin1(s.code);
}

} // namespace

class TestAsStockEntry : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        // Set before the data module is connected and before init writes a setting, so that the
        // tests' settings land in the temporary directory.
        qputenv("TALVORIN_SETTINGS_DIR", m_settings.path().toUtf8());
        m_kdm = connectDataModule();
    }
    void init()
    {
        script = std::make_unique<DialogScript>();
        fx = std::make_unique<AsFixture>(QStringLiteral("TVSE"));
        // Removes what an interrupted run may have left; a leftover row of the day would shift the
        // serials the tests expect. It works through fx, so the fixture has to exist first.
        clearStock();
        C = fx->code("C");
        X = fx->code("X");
        A1 = fx->code("A1");
        A2 = fx->code("A2");
        // Without this setting BaseCustomerCode() would give its default, and new rows would not
        // carry the fixture's customer that the tests look for in CUSCDE.
        Settings::write(AsTicket::kBaseCustomerCode, C);
        fx->company("C", QStringLiteral("재고고객"));
        // The agency name ends in the last two characters of its code, which gives 센터A1 and 센터A2,
        // the names the move search compares.
        for (const QString &a : {A1, A2})
            fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS05 (CUSCDE, DEVCDE, DEVNME) VALUES (?, ?, ?)"),
                     {C, a, QStringLiteral("센터") + a.right(2)});
        // SM1 and SM2 can be booked; SMX is marked NO_USE 'Y' and serves the checks on retired
        // items.
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS01 (CUSCDE, PRDCDE, PRDNME, NO_USE) VALUES "
                                "(?, 'SM1', '냉장고', 'N'), (?, 'SM2', '세탁기', 'N'), (?, 'SMX', '단종품', 'Y')"),
                 {C, C, C});
        signInPartner(C, QStringLiteral("재고고객"), C);
        clock("2031-06-10 10:00:00");
    }
    void cleanup()
    {
        // A failed QCOMPARE leaves the test function at once, possibly with the hook still set.
        // Clearing it first keeps the fault out of the deletes below and out of the next test.
        m_kdm->db->setFaultHook({});
        TestDb::quietly("stock rows", [this] { clearStock(); });
        fx.reset();
        script.reset();
    }

    void serialsPerCustomerAndDay_data() { screensTable(); }
    void serialsPerCustomerAndDay();
    void rowChecksEditsAndDeletes_data() { screensTable(); }
    void rowChecksEditsAndDeletes();
    void moveSearchesByEitherAgency_data();
    void moveSearchesByEitherAgency();
    void buttonsFollowTheNavigatorAndTheTab();

private:
    // SET timestamp freezes NOW() for this database session until it is set again. UNIX_TIMESTAMP
    // reads the text in the session's time zone, so NOW() returns the same wall clock time that
    // was passed in.
    void clock(const char *at)
    {
        m_kdm->db->Exec(QStringLiteral("SET timestamp = UNIX_TIMESTAMP(?)"), {QString::fromLatin1(at)});
    }
    void clearStock()
    {
        // Only %1 is a place marker for arg(); the per cent sign after TVSE has no digit behind it
        // and reaches the server as the LIKE wildcard.
        for (const Screen &s : kScreens)
            fx->exec(QStringLiteral("DELETE FROM TALVR_AS_DB.%1 WHERE CUSCDE LIKE 'TVSE%'").arg(QLatin1String(s.table)));
    }
    // A stored row: date, serial, item, quantity, fee, agencies.
    void stockRow(const Screen &s, const QString &customer, const QString &day, int serial, const char *item, int qty,
                  const QString &agency, const QString &receiving = {})
    {
        // The row goes straight into the table with a serial chosen by the caller, past the
        // screen's own numbering. The fee is stored as '0', and a move without a receiving agency
        // gets the issuing one on both sides, the same default that row() applies.
        if (s.move)
            fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS22 (CUSCDE, MOVDAT, MOVSER, PRDCDE, MOVQTY, FEEGBN, "
                                    "OUTDEV, WIPDEV) VALUES (?, ?, ?, ?, ?, '0', ?, ?)"),
                     {customer, day, serial, QString::fromLatin1(item), qty, agency, receiving.isEmpty() ? agency : receiving});
        else
            fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.%1 (CUSCDE, %2, %3, PRDCDE, %4, FEEGBN, DEVCDE) "
                                    "VALUES (?, ?, ?, ?, ?, '0', ?)")
                         .arg(QLatin1String(s.table), QLatin1String(s.date), QLatin1String(s.serial),
                              QLatin1String(s.quantity)),
                     {customer, day, serial, QString::fromLatin1(item), qty, agency});
    }
    // Every stored row of the screen's table: customer|date|serial|item|qty|fee|agencies.
    QStringList stored(const Screen &s)
    {
        // Sorted by customer, date and serial, so with one customer's rows last() is the highest
        // serial of the latest day. The cells come in the order that row() joins them.
        const QString agencies = s.move ? QStringLiteral("OUTDEV, WIPDEV") : QStringLiteral("DEVCDE");
        return fx->rows(QStringLiteral("SELECT CUSCDE, %2, %3, PRDCDE, %4, FEEGBN, %5 FROM TALVR_AS_DB.%1 "
                                       "WHERE CUSCDE LIKE 'TVSE%' ORDER BY CUSCDE, %2, %3")
                            .arg(QLatin1String(s.table), QLatin1String(s.date), QLatin1String(s.serial),
                                 QLatin1String(s.quantity), agencies));
    }
    QString row(const Screen &s, const QString &day, int serial, const char *item, int qty, const char *fee,
                const QString &agency, const QString &receiving = {})
    {
        // Builds the text stored() should return. Serial 1 of SM1 with quantity 5 from A1 to A2
        // ends in |1|SM1|5|0|A1|A2 for the move and in |1|SM1|5|0|A1 for the other two, which
        // ignore the receiving agency.
        QStringList cells{C, day, QString::number(serial), QString::fromLatin1(item), QString::number(qty),
                          QString::fromLatin1(fee), agency};
        if (s.move)
            cells << (receiving.isEmpty() ? agency : receiving);
        return cells.join(u'|');
    }
    // Columns and data rows count from 1 in typeCell, GotoCell and the current cell, while GetCell
    // counts from 0; hence the 1 added here and taken off again in cell().
    static int col(TqdGrid *grd, const char *field) { return grd->ColIndexByName(QString::fromLatin1(field)) + 1; }
    static QString cell(TqdGrid *grd, const char *field, int dataRow)
    {
        return grd->GetCell(col(grd, field) - 1, dataRow - 1).toString();
    }
    // Types a row's item, quantity, fee and agencies.
    static void fill(const Screen &s, TqdGrid *grd, int dataRow, const char *item, const char *qty, const char *fee,
                     const QString &agency, const QString &receiving = {})
    {
        typeCell(grd, col(grd, "PRDCDE"), dataRow, QString::fromLatin1(item));
        // An empty quantity is not typed at all, so the cell stays as the new row left it.
        if (*qty)
            typeCell(grd, col(grd, s.quantity), dataRow, QString::fromLatin1(qty));
        typeCell(grd, col(grd, "FEEGBN"), dataRow, QString::fromLatin1(fee));
        if (s.move) {
            typeCell(grd, col(grd, "OUTDEV"), dataRow, agency);
            // Unlike stockRow, nothing is substituted for an empty receiving agency here; a caller
            // that fills a move has to name both.
            typeCell(grd, col(grd, "WIPDEV"), dataRow, receiving);
        } else {
            typeCell(grd, col(grd, "DEVCDE"), dataRow, agency);
        }
    }
    static void period(TAsStockEntry &s, const QString &from, const QString &to)
    {
        child<TqdCalEdit>(s, "STRDAT_SA")->SetText(from);
        child<TqdCalEdit>(s, "ENDDAT_SA")->SetText(to);
    }
    static TqdGrid *open(TAsStockEntry &s)
    {
        // The helper returns a value, so it cannot use QVERIFY, which leaves the function with a
        // bare return.
        if (!showActive(s))
            qFatal("screen not shown");
        return child<TqdGrid>(s, "grd");
    }
    void newRow(TAsStockEntry &s, TqdGrid *grd)
    {
        // NewB does nothing while the focus is in the search area, so the grid must have it before
        // the press.
        grd->setFocus();
        press(s, "NewB");
    }

    // Declared first and therefore destroyed last, so the settings directory outlives the data
    // module.
    QTemporaryDir m_settings;
    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<AsFixture> fx;
    std::unique_ptr<DialogScript> script;
    QString C, X, A1, A2;
};

void TestAsStockEntry::serialsPerCustomerAndDay()
{
    QFETCH(QString, code);
    const Screen &sc = screenOf(code);
    auto s = make(code);
    TqdGrid *grd = open(*s);
    QCOMPARE(s->size(), QSize(920, 620));
    // Both days are in the period because the last step moves a row to the second one.
    period(*s, kDay, kNextDay);

    // An empty period is entered at once, the cursor on the item code.
    press(*s, "FindB");
    // Nothing is stored yet, so the search itself opens row 1 for input, with customer and date
    // already filled in.
    QCOMPARE(grd->RecordCount(), 0);
    QCOMPARE(s->Navigator()->GetCurStateMode(), smInsert);
    QCOMPARE(grd->CurrentDataRow(), 1);
    QCOMPARE(grd->CurrentDataCol(), col(grd, "PRDCDE"));
    QCOMPARE(cell(grd, "CUSCDE", 1), C);
    QCOMPARE(cell(grd, sc.date, 1), kDay);

    // The first row of the day gets 1, the next one 2 whatever its item and agency.
    fill(sc, grd, 1, "SM1", "5", "0", A1, A2);
    // The item name appears as soon as the code is typed, before anything is saved.
    QCOMPARE(cell(grd, "PRDNME", 1), QStringLiteral("냉장고"));
    press(*s, "SaveB");
    QCOMPARE(stored(sc), QStringList{row(sc, kDay, 1, "SM1", 5, "0", A1, A2)});
    newRow(*s, grd);
    // Item, fee and agencies all differ from the first row, so a serial of 2 shows that none of
    // them takes part in the numbering.
    fill(sc, grd, 2, "SM2", "3", "1", A2, A1);
    press(*s, "SaveB");
    QCOMPARE(stored(sc).size(), 2);
    QCOMPARE(stored(sc).last(), row(sc, kDay, 2, "SM2", 3, "1", A2, A1));

    // Another user takes serial 3 between the read and the insert: refused,
    // the row stays open; saved again it takes the serial after that.
    newRow(*s, grd);
    fill(sc, grd, 3, "SM1", "1", "0", A1, A1);
    // The hook runs after the screen has read 2 as the highest serial and before it inserts 3, so
    // the insert meets a row that already exists. It has to be removed before the next save, or it
    // would try to store serial 3 a second time.
    s->AfterSerialRead = [&] { stockRow(sc, C, kDay, 3, "SM2", 9, A2); };
    press(*s, "SaveB");
    s->AfterSerialRead = {};
    QCOMPARE(messages(*script).last(), kTaken);
    QCOMPARE(s->Navigator()->GetCurStateMode(), smInsert);
    QCOMPARE(grd->CurrentDataRow(), 3);
    QCOMPARE(grd->CurrentDataCol(), col(grd, "PRDCDE"));
    press(*s, "SaveB");
    // Serials 1 and 2, the other user's 3 and this row's 4, since the second save reads the
    // highest serial afresh.
    QCOMPARE(stored(sc).size(), 4);
    QCOMPARE(stored(sc).last(), row(sc, kDay, 4, "SM1", 1, "0", A1, A1));

    // A serial query that fails stores nothing and says so.
    newRow(*s, grd);
    fill(sc, grd, 4, "SM2", "2", "0", A1, A2);
    // Returning true makes the call fail. Only an Open whose text contains MAX( is hit, so the
    // serial query breaks while other statements still go through.
    m_kdm->db->setFaultHook([](Net::TRequest::Call call, const QString &sql) {
        return call == Net::TRequest::Call::Open && sql.contains(QLatin1String("MAX("));
    });
    press(*s, "SaveB");
    m_kdm->db->setFaultHook({});
    QCOMPARE(messages(*script).last(), kNotSaved);
    QCOMPARE(stored(sc).size(), 4);
    QCOMPARE(s->Navigator()->GetCurStateMode(), smInsert);

    // A row begun on D and saved after midnight is booked on D+1 as its first.
    QCOMPARE(cell(grd, sc.date, 4), kDay);
    clock("2031-06-11 00:00:05");
    press(*s, "SaveB");
    QCOMPARE(stored(sc).size(), 5);
    QCOMPARE(stored(sc).last(), row(sc, kNextDay, 1, "SM2", 2, "0", A1, A2));
    QCOMPARE(cell(grd, sc.date, 4), kNextDay);
}

void TestAsStockEntry::rowChecksEditsAndDeletes()
{
    QFETCH(QString, code);
    const Screen &sc = screenOf(code);
    stockRow(sc, C, kDay, 1, "SM1", 4, A1);
    stockRow(sc, C, kDay, 2, "SM2", 6, A2);
    stockRow(sc, C, kDay, 3, "SMX", 2, A1); // an item retired since
    stockRow(sc, X, kDay, 2, "SM2", 6, A2); // the same date and serial of another customer
    auto s = make(code);
    TqdGrid *grd = open(*s);

    // Search and new need the from-date.
    period(*s, {}, kDay);
    press(*s, "FindB");
    QCOMPARE(messages(*script).last(), QString::fromUtf8(sc.dateMessage));
    QVERIFY(child<TqdCalEdit>(*s, "STRDAT_SA")->hasFocus());
    period(*s, kDay, kDay);
    press(*s, "FindB");
    // Four rows were seeded, but the one of customer X is not listed.
    QCOMPARE(grd->RecordCount(), 3);
    QCOMPARE(cell(grd, "PRDNME", 2), QStringLiteral("세탁기"));
    grd->setFocus();
    period(*s, {}, kDay);
    // The last message already has this same text, so only the count can show that NewB raised one
    // of its own.
    const qsizetype before = messages(*script).size();
    press(*s, "NewB");
    QCOMPARE(messages(*script).size(), before + 1);
    QCOMPARE(messages(*script).last(), QString::fromUtf8(sc.dateMessage));
    QCOMPARE(grd->Rows(), 3);
    grd->setFocus(); // leaving the search area searches (and says the date is missing)
    period(*s, kDay, kDay);
    press(*s, "FindB");
    QCOMPARE(grd->RecordCount(), 3);
    grd->setFocus(); // searches again, now for the period
    QCOMPARE(grd->RecordCount(), 3);

    // An item no longer in use: refused as it is typed, and a stored row
    // of it stays open when saved; an empty quantity is stored as 0.
    const QStringList seeded = stored(sc);
    // Only the quantity of the SMX row is changed, yet the save checks the item code too and
    // refuses the row.
    typeCell(grd, col(grd, sc.quantity), 3, QStringLiteral("9"));
    press(*s, "SaveB");
    QCOMPARE(messages(*script).last(), QStringLiteral("품목코드 칼럼의 코드값은 유효하지 않습니다."));
    QCOMPARE(s->Navigator()->GetCurStateMode(), smEdit);
    QCOMPARE(stored(sc), seeded);
    // The refused row is still in edit; cancelling ends that before a new row is begun.
    press(*s, "CancelB");
    newRow(*s, grd);
    QCOMPARE(grd->Rows(), 4);
    fill(sc, grd, 4, "SMX", "", "0", A1, A2);
    // The refused code is wiped from the cell, so a valid one must be typed before the save can
    // pass.
    QCOMPARE(cell(grd, "PRDCDE", 4), QString());
    typeCell(grd, col(grd, "PRDCDE"), 4, QStringLiteral("SM1"));
    press(*s, "SaveB");
    QCOMPARE(stored(sc).size(), 5);
    QVERIFY(stored(sc).contains(row(sc, kDay, 4, "SM1", 0, "0", A1, A2)));

    // A quantity edited: that row and no other.
    typeCell(grd, col(grd, sc.quantity), 1, QStringLiteral("7"));
    press(*s, "SaveB");
    const QStringList afterEdit = stored(sc);
    // The seeded row had quantity 4. The total of 5 below counts the four seeded rows, customer
    // X's among them, and the one just added.
    QVERIFY(afterEdit.contains(row(sc, kDay, 1, "SM1", 7, "0", A1)));
    QVERIFY(afterEdit.contains(row(sc, kDay, 2, "SM2", 6, "0", A2)));
    QCOMPARE(afterEdit.size(), 5);

    // Delete: No keeps the row, Yes removes exactly its key.
    grd->GotoCell(col(grd, "PRDCDE"), 2);
    // The answer is queued before the press, because the confirmation dialog opens and is answered
    // within it.
    script->answer("No\n");
    press(*s, "DeleteB");
    QCOMPARE(stored(sc), afterEdit);
    QCOMPARE(script->journal().last().value("title").toString(), QStringLiteral("삭제"));
    script->answer("Yes\n");
    press(*s, "DeleteB");
    // Whole lists are compared, so a delete that left the customer out of its key would show up by
    // taking X's row with the same date and serial.
    QStringList expected = afterEdit;
    expected.removeOne(row(sc, kDay, 2, "SM2", 6, "0", A2));
    QCOMPARE(stored(sc), expected);
    QCOMPARE(grd->RecordCount(), 3);

    // New with the focus in the search area does nothing.
    child<TqdCalEdit>(*s, "ENDDAT_SA")->setFocus();
    // Lets the focus change take effect before NewB looks at where the focus is.
    QCoreApplication::processEvents();
    const int rows = grd->Rows();
    press(*s, "NewB");
    QCOMPARE(grd->Rows(), rows);
    QCOMPARE(s->Navigator()->GetCurStateMode(), smBrowse);
}

// The three seeded moves go A1 to A2, A2 to A1 and A1 to A1, and both filters use A1. Issuing
// finds 1 and 3, receiving 2 and 3; set together they must both hold, which leaves 3, and an empty
// filter sets no condition.
void TestAsStockEntry::moveSearchesByEitherAgency_data()
{
    QTest::addColumn<bool>("byIssuing");
    QTest::addColumn<bool>("byReceiving");
    QTest::addColumn<QStringList>("serials");
    QTest::newRow("neither") << false << false << QStringList{"1", "2", "3"};
    QTest::newRow("issuing") << true << false << QStringList{"1", "3"};
    QTest::newRow("receiving") << false << true << QStringList{"2", "3"};
    QTest::newRow("both") << true << true << QStringList{"3"};
}

void TestAsStockEntry::moveSearchesByEitherAgency()
{
    QFETCH(bool, byIssuing);
    QFETCH(bool, byReceiving);
    QFETCH(QStringList, serials);
    const Screen &sc = screenOf(QStringLiteral("AS3021"));
    stockRow(sc, C, kDay, 1, "SM1", 1, A1, A2);
    stockRow(sc, C, kDay, 2, "SM1", 1, A2, A1);
    stockRow(sc, C, kDay, 3, "SM2", 1, A1, A1);
    TfAS3021 s;
    TqdGrid *grd = open(s);
    period(s, kDay, kDay);
    child<TqdPopEdit>(s, "OUTDEV_SA")->setText(byIssuing ? A1 : QString());
    child<TqdPopEdit>(s, "WIPDEV_SA")->setText(byReceiving ? A1 : QString());
    press(s, "FindB");
    QStringList found;
    for (int r = 1; r <= grd->RecordCount(); ++r)
        found << cell(grd, "MOVSER", r);
    QCOMPARE(found, serials);
    const int first = 1;
    // Serial 1 is listed only when the receiving filter is empty. Its two agencies differ, so
    // names joined to the wrong side would be noticed.
    if (cell(grd, "MOVSER", first) == QLatin1String("1")) {
        QCOMPARE(cell(grd, "OUTDEVNME", first), QStringLiteral("센터A1"));
        QCOMPARE(cell(grd, "WIPDEVNME", first), QStringLiteral("센터A2"));
    }
}

void TestAsStockEntry::buttonsFollowTheNavigatorAndTheTab()
{
    stockRow(screenOf(QStringLiteral("AS3001")), C, kDay, 1, "SM1", 4, A1);
    TfAS3001 s;
    TqdGrid *grd = open(s);
    const char *mirrors[][2] = {{"FindCx", "FindB"}, {"Newcx", "NewB"}, {"Savecx", "SaveB"},
                                {"Cancelcx", "CancelB"}, {"DeleteCx", "DeleteB"}};
    // Compares the enabled state pair by pair and returns false at the first difference; it is
    // called after each change of mode.
    auto follows = [&] {
        for (const auto &[mine, nav] : mirrors)
            if (child<QPushButton>(s, mine)->isEnabled() != child<QAbstractButton>(s, nav)->isEnabled())
                return false;
        return true;
    };
    QVERIFY(follows());
    period(s, kDay, kDay);
    press(s, "FindCx");
    QCOMPARE(grd->RecordCount(), 1);
    QVERIFY(follows());
    grd->setFocus();
    press(s, "Newcx");
    QCOMPARE(s.Navigator()->GetCurStateMode(), smInsert);
    // Save and Find must differ while a row is being entered; otherwise follows() could hold
    // merely because all the buttons share one state.
    QVERIFY(child<QPushButton>(s, "Savecx")->isEnabled() != child<QPushButton>(s, "FindCx")->isEnabled());
    QVERIFY(follows());
    press(s, "Cancelcx");
    QCOMPARE(s.Navigator()->GetCurStateMode(), smBrowse);
    QCOMPARE(grd->Rows(), 1);
    QVERIFY(follows());

    auto *pc = child<QTabWidget>(s, "PC");
    QCOMPARE(pc->tabText(0), QStringLiteral(" 개별입력 "));
    QCOMPARE(pc->tabText(1), QStringLiteral(" 엑셀일괄입력 "));
    // Tab 0 is visited twice, so the buttons of the Excel tab are seen to switch off again and not
    // just to start disabled.
    for (int tab : {0, 1, 0}) {
        pc->setCurrentIndex(tab);
        QCOMPARE(child<QPushButton>(s, "bSaveCX")->isEnabled(), tab == 1);
        QCOMPARE(child<QPushButton>(s, "bNewCX")->isEnabled(), tab == 1);
        QCOMPARE(child<QToolButton>(s, "bExcelCX")->isEnabled(), tab == 1);
    }
}

// The include that follows brings in the moc output; a Q_OBJECT class declared in a .cpp file
// needs it there to link.
QTEST_MAIN(TestAsStockEntry)
#include "tst_asstockentry.moc"
