// The driver and guide masters as a user works them, against the private
// database through the middleware: the save checks (mobile number, name
// bytes, a statement that fails), the ENTTME stamp with the server clock fixed,
// a changed carrier that keeps the app login and store code, retire and
// app-login reset, the rights of each user kind by button and key,
// the export and card print from the screen, and how the guide master differs.
#include "tests/support/testsignin.h"
#include "../../core/framework/dialogscript.h"
#include "fixturedb.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdpopedit.h"
#include "core/shell/screenregistry.h"
#include "platform/text/codepage.h"
#include "screens/masters/TE1010.h"
#include "screens/masters/TE2010.h"
#include "stafffixture.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The fixture is built for this carrier code, and the export test spells the same text out in its
// expected line, so both have to change together.
const QString kCompany = QStringLiteral("TVX9101");

// Fills the global Session by hand in place of a sign-in. Callers run it before they construct the
// screen. An empty company stands for a user who is not tied to a carrier, which open() tests to
// decide whether to fill the search area. The user id is the same text that init() deletes and
// usageRows() counts in ERRLOG.
void setUser(const QString &kind, const QString &headAdmin = {}, const QString &company = {})
{
    Session.UserId = QStringLiteral("tvte1010");
    Session.UserKind = kind;
    Session.HeadAdmin = headAdmin;
    Session.CompanyCode = company;
    Session.CompanyName = company.isEmpty() ? QString() : QStringLiteral("테스트택배");
    Session.LastCaption = QStringLiteral("배송사원마스터입력");
}

// Looks a control up by class and object name together. A miss ends the whole test program through
// qFatal, which is why callers use the result without a null check. Where a control is expected to
// be absent, findChild has to be called directly.
template <class T> T *child(QWidget &screen, const char *name)
{
    T *w = screen.findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// Gives the text of the latest dialog in the journal, or an empty string when none was shown, so a
// missing dialog turns up as a failed comparison.
QString lastMessage(const DialogScript &script)
{
    const auto j = script.journal();
    return j.isEmpty() ? QString() : j.last().value("text").toString();
}

} // namespace

class TestTE1010 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void saveChecks_data();
    void saveChecks();
    void editStampsTheServerTimeAlsoWhenRefused();
    void changedCarrierKeepsTheColumnsNotShown();
    void resetAndRetire();
    void rightsByUserKind_data();
    void rightsByUserKind();
    void exportAndCardsFromTheScreen();
    void guideMasterDiffers();

private:
    // A shown screen with the search area's carrier set.
    void open(TfTE1010 &s)
    {
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        // Several tests press keys and rely on focus changes, and Qt delivers these properly only
        // to an active window, so the wait below must pass before any input.
        s.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        // For a user tied to a carrier nothing is written here. The check of DEVCDE_SA in
        // rightsByUserKind() therefore proves that the screen filled the field itself.
        if (Session.CompanyCode.isEmpty()) {
            child<TqdPopEdit>(s, "DEVCDE_SA")->setText(kCompany);
            child<TqdEdit>(s, "DEVNME_SA")->setText(QStringLiteral("테스트택배"));
        }
    }
    // Buffer is indexed by column first and row second. The column is found by field name, so the
    // tests do not depend on the column order. The field must exist in the grid, because
    // ColIndexByName gives -1 for an unknown name.
    QString gridCell(TfTE1010 &s, const char *field, int row)
    {
        auto *g = child<TqdGrid>(s, "grd");
        return g->Buffer[g->ColIndexByName(QString::fromLatin1(field))].value(row).toString();
    }
    // COUNT(*) returns one row even when nothing matches, so the cell can be read without checking
    // the row count. init() clears these rows, which makes the result a count for the running test
    // alone.
    int usageRows()
    {
        return fx->db.Open(QStringLiteral("SELECT COUNT(*) FROM ERRLOG WHERE SVRIPP = 'tvte1010'"), {}).text(0, 0).toInt();
    }

    // One data module and its connection serve the whole class, while the fixture and the dialog
    // script are made anew by init(). Anything set on this connection lasts into the next test
    // unless cleanup() takes it back.
    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<StaffFixture> fx;
    std::unique_ptr<DialogScript> script;
};

void TestTE1010::initTestCase()
{
    TALVORIN_QREQUIRE_SERVICES();
    m_kdm = std::make_unique<TfKDM>();
    // Host, password and ping interval are set before Connect(), and the sign-in needs the open
    // connection.
    m_kdm->SetHost(QString::fromStdString(TestEnv::netHost()), TestEnv::netPort());
    m_kdm->db->setPassword(QString::fromStdString(TestEnv::netPassword()));
    m_kdm->db->setPingInterval(0);
    m_kdm->db->Connect();
    TestEnv::signIn(*m_kdm->db);
}

// Runs before each data row too. The two drivers differ on purpose: T91001 has a password and no
// token, T91002 a token and no password. That is how the tests tell apart the two masters' ideas
// of an app login.
void TestTE1010::init()
{
    script = std::make_unique<DialogScript>();
    fx = std::make_unique<StaffFixture>(kCompany);
    fx->add({"T91001", "김하나", "01012345678", "서울12가3456", "", "20260101", "", "Y", "pw-hash", ""});
    fx->add({"T91002", "이둘", "0212345678", "부산34나5678", "", "20260102", "", "N", "", "tok"});
    TestDb::exec(fx->db, QStringLiteral("DELETE FROM ERRLOG WHERE SVRIPP = 'tvte1010'"), {});
    // Session is global, so the user kind is put back here. Otherwise the last row of
    // rightsByUserKind() would leave its restricted user to the tests after it.
    setUser(QStringLiteral("슈퍼"));
    Session.ExcelSave = true;
}

void TestTE1010::cleanup()
{
    // The fixed clock is a setting of the shared connection and would otherwise freeze the server
    // time for the following tests.
    TestDb::exec(*m_kdm->db, QStringLiteral("SET timestamp = DEFAULT"), {});
    // Drivers saved through the screen get a code known only at run time, so they are found by
    // their name. Each name in saveChecks_data() that can be saved starts with this prefix, and a
    // new data row must keep to it. The statement uses the fixture's connection and so comes
    // before fx.reset().
    TestDb::exec(fx->db, QStringLiteral("DELETE FROM T101 WHERE KORNME LIKE 'TV신규%'"), {});
    fx.reset();
    script.reset();
}

void TestTE1010::saveChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mobile");
    QTest::addColumn<QString>("carnum");
    QTest::addColumn<QString>("message");   // empty: saved
    QTest::addColumn<QString>("stored");
    const QString format = QStringLiteral("모바일 번호 형식이 맞지 않습니다. ");
    QTest::newRow("dashes and blanks removed") << "TV신규가" << "010-1234 5678" << "12가3456" << "" << "01012345678";
    // Without its dashes this is 010123456789, one digit more than the 11 of the row above.
    QTest::newRow("12 digits") << "TV신규가" << "010-1234-56789" << "12가3456" << format << "";
    QTest::newRow("not digits") << "TV신규가" << "010-12a4-5678" << "12가3456" << format << "";
    // The limit counts bytes of the legacy code page, where a Hangul syllable takes two: TV is 2
    // and the nine syllables are 18, together 20. One more syllable makes 22 and is refused. In
    // UTF-8 the accepted name would already have 29 bytes.
    QTest::newRow("20 bytes") << "TV신규가나다라마바사" << "01012345678" << "1" << "" << "01012345678";
    QTest::newRow("22 bytes") << "TV신규가나다라마바사아" << "01012345678" << "1"
                              << "글자크기는 10자를 넘을수 없습니다. " << "";
    QTest::newRow("no name") << "" << "01012345678" << "1" << "사원명을 입력하세요 " << "";
    QTest::newRow("required vehicle") << "TV신규가" << "01012345678" << ""
                                      << "차량번호 은(는) 필수 입력항목입니다." << "";
    // Longer than the column: the server refuses the insert.
    QTest::newRow("statement fails") << "TV신규가" << "01012345678" << QString(40, QLatin1Char('9'))
                                     << "데이타가 저장이 안되었습니다" << "";
}

void TestTE1010::saveChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, mobile);
    QFETCH(QString, carnum);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    TfTE1010 s;
    open(s);
    child<QPushButton>(s, "newa")->click();
    // New fills in the staff code itself. It is kept here because the later queries can find the
    // row, or its absence, only by this code.
    const QString code = child<TqdEdit>(s, "BASCDE_MR")->text();
    QVERIFY(!code.isEmpty());
    QCOMPARE(s.Navigator()->GetCurStateMode(), smInsert);
    child<QLineEdit>(s, "KORNM2_MR")->setText(name);
    child<TqdEdit>(s, "MODTEL_MR")->setText(mobile);
    child<TqdEdit>(s, "CARNUM_MR")->setText(carnum);
    // Dialogs come up inside click(), so their answers have to be queued before it.
    script->answer("\n\n");
    child<QPushButton>(s, "savea")->click();
    // A successful save is silent, so even a friendly message would fail this check.
    if (message.isEmpty())
        QCOMPARE(script->journal().size(), 0);
    else
        QVERIFY2(lastMessage(*script).startsWith(message), qPrintable(lastMessage(*script)));
    QCOMPARE(fx->column(code, "MODTEL"), stored.isEmpty() ? QStringLiteral("<none>") : stored);
    if (message.isEmpty()) {
        QCOMPARE(s.Navigator()->GetCurStateMode(), smBrowse);
        // The tick box was left alone, so a new driver is stored with DANCHK 'N'. The next line
        // expects the saved row at the end of the grid without another search.
        QCOMPARE(fx->column(code, "CONCAT(DEVCDE, '|', KORNME, '|', DANCHK)"), kCompany + "|" + name + "|N");
        QCOMPARE(gridCell(s, "BASCDE", child<TqdGrid>(s, "grd")->RecordCount() - 1), code);
    }
}

void TestTE1010::editStampsTheServerTimeAlsoWhenRefused()
{
    TfTE1010 s;
    open(s);
    child<QPushButton>(s, "finda")->click();
    QCOMPARE(child<TqdGrid>(s, "grd")->RecordCount(), 2);
    QCOMPARE(child<TqdEdit>(s, "MODTEL_MR")->text(), QStringLiteral("010-1234-5678"));
    QCOMPARE(child<QLineEdit>(s, "KORNM2_MR")->text(), QStringLiteral("김하나"));
    QVERIFY(child<QCheckBox>(s, "DANCHK")->isChecked());
    // Moving in the grid shows the row in the record area, the number with dashes.
    auto *g = child<TqdGrid>(s, "grd");
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Down);
    QCOMPARE(child<QLineEdit>(s, "KORNM2_MR")->text(), QStringLiteral("이둘"));
    // The dashes depend on the prefix: 0212345678 is split 2-4-4 after the area code 02, while
    // 01012345678 above is split 3-4-4.
    QCOMPARE(child<TqdEdit>(s, "MODTEL_MR")->text(), QStringLiteral("02-1234-5678"));
    QVERIFY(!child<QCheckBox>(s, "DANCHK")->isChecked());
    QCOMPARE(s.Navigator()->GetCurAreaMode(), amDG);
    QTest::keyClick(g, Qt::Key_Up);
    QCOMPARE(child<QLineEdit>(s, "KORNM2_MR")->text(), QStringLiteral("김하나"));

    // SET timestamp fixes NOW() for one connection only. It must go to the data module's
    // connection, which the screen uses; on fx->db it would have no effect on the stamp.
    TestDb::exec(*m_kdm->db, QStringLiteral("SET timestamp = UNIX_TIMESTAMP('2026-12-31 10:00:00')"), {});
    auto *car = child<TqdEdit>(s, "CARNUM_MR");
    // The text is typed with real key presses because the check below is that typing alone takes
    // the navigator from browse to edit.
    car->setFocus();
    car->selectAll();
    QTest::keyClicks(car, QStringLiteral("77"));
    QCOMPARE(s.Navigator()->GetCurStateMode(), smEdit);
    child<QPushButton>(s, "savea")->click();
    // The field shows 010-1234-5678, yet the column still holds bare digits after the save. The
    // stamp is the fixed server time written as yyyymmdd hh:mm:ss.
    QCOMPARE(fx->column("T91001", "CONCAT(CARNUM, '|', MODTEL, '|', ENTTME)"),
             QStringLiteral("77|01012345678|20261231 10:00:00"));
    QCOMPARE(s.Navigator()->GetCurStateMode(), smBrowse);

    // Refused by the required-field check: nothing saved, the stamp written.
    TestDb::exec(*m_kdm->db, QStringLiteral("SET timestamp = UNIX_TIMESTAMP('2026-12-31 11:30:00')"), {});
    car->setFocus();
    car->selectAll();
    QTest::keyClick(car, Qt::Key_Backspace);
    script->answer("\n");
    child<QPushButton>(s, "savea")->click();
    QVERIFY(lastMessage(*script).startsWith(QStringLiteral("차량번호 은(는) 필수 입력항목입니다.")));
    // CARNUM keeps the 77 of the first save while ENTTME moves from 10:00 to 11:30, so the stamp
    // is written apart from the record and ahead of the required-field check.
    QCOMPARE(fx->column("T91001", "CONCAT(CARNUM, '|', ENTTME)"), QStringLiteral("77|20261231 11:30:00"));

    // Cancel puts the record area back and browses again.
    child<QLineEdit>(s, "KORNM2_MR")->setText(QStringLiteral("딴이름"));
    child<QPushButton>(s, "cancela")->click();
    // Cancel returns to the row as last saved: 77 from the first half of this test, not the number
    // the fixture inserted.
    QCOMPARE(car->text(), QStringLiteral("77"));
    QCOMPARE(child<QLineEdit>(s, "KORNM2_MR")->text(), QStringLiteral("김하나"));
    QCOMPARE(s.Navigator()->GetCurStateMode(), smBrowse);
    QVERIFY(!child<QPushButton>(s, "cancela")->isEnabled());
}

// A changed key must move the driver's row, not replace it by one that holds
// only the columns of the record area: the app's login data and the store
// code stay. A move onto an existing key, or one the server refuses, changes
// nothing.
void TestTE1010::changedCarrierKeepsTheColumnsNotShown()
{
    const QString otherCompany = QStringLiteral("TVX9102");
    StaffFixture other(otherCompany, QStringLiteral("다른택배"));
    // These columns do not appear in the record area. They get recognisable values so that a
    // delete followed by an insert of the visible fields would show up as lost text.
    TestDb::exec(fx->db, QStringLiteral("UPDATE T101 SET TOKKEY = 'tok1', HASKEY = 'hash1', JUMCDE = 'J77' "
                               "WHERE BASCDE = 'T91001'"),
                {});
    // Reads the driver straight from the table, past the screen. CONCAT_WS leaves out NULL values
    // together with their separator, so a column that became NULL would shorten the text and fail
    // the comparison too.
    const auto row = [&](const QString &company, const QString &staff) {
        const Net::DataSet ds = fx->db.Open(
            QStringLiteral("SELECT CONCAT_WS('|', KORNME, CARNUM, PSWORD, TOKKEY, HASKEY, JUMCDE) FROM T101 "
                           "WHERE DEVCDE = ? AND BASCDE = ?"),
            {company, staff});
        return ds.rowCount() ? ds.text(0, 0) : QStringLiteral("<none>");
    };
    TfTE1010 s;
    open(s);
    // Searches afresh, edits the first driver listed and saves it under the given key. The vehicle
    // number is typed first because typing puts the screen into edit; the key fields are then set
    // directly. The search stays on the carrier in the search area, so after the first move the
    // first driver listed is T91002.
    const auto saveAs = [&](const QString &company, const QString &staff) {
        child<QPushButton>(s, "finda")->click();
        auto *car = child<TqdEdit>(s, "CARNUM_MR");
        car->setFocus();
        car->selectAll();
        QTest::keyClicks(car, QStringLiteral("77"));
        child<TqdPopEdit>(s, "DEVCDE_MR")->setText(company);
        child<TqdEdit>(s, "BASCDE_MR")->setText(staff);
        script->answer("\n");
        child<QPushButton>(s, "savea")->click();
    };

    saveAs(otherCompany, QStringLiteral("T91001"));
    QCOMPARE(script->journal().size(), 0);
    QCOMPARE(s.Navigator()->GetCurStateMode(), smBrowse);
    QCOMPARE(row(otherCompany, "T91001"), QStringLiteral("김하나|77|pw-hash|tok1|hash1|J77"));
    QCOMPARE(row(kCompany, "T91001"), QStringLiteral("<none>"));

    // T91002 is now the carrier's only driver; onto the moved driver's key.
    const QString second = row(kCompany, "T91002");
    saveAs(otherCompany, QStringLiteral("T91001"));
    QCOMPARE(lastMessage(*script), QStringLiteral("이미 입력된 데이타가 존재합니다..."));
    QCOMPARE(row(otherCompany, "T91001"), QStringLiteral("김하나|77|pw-hash|tok1|hash1|J77"));
    QCOMPARE(row(kCompany, "T91002"), second);

    // A staff code is unique over all carriers: the server refuses, all is rolled back.
    saveAs(kCompany, QStringLiteral("T91001"));
    // The pair TVX9101 and T91001 has been free since the move, so the check for existing data
    // lets it through. The server then refuses because T91001 belongs to the other carrier, hence
    // a different message from the one above.
    QCOMPARE(lastMessage(*script), QStringLiteral("데이타가 저장이 안되었습니다"));
    QCOMPARE(row(kCompany, "T91002"), second);
    QCOMPARE(row(kCompany, "T91001"), QStringLiteral("<none>"));
}

void TestTE1010::resetAndRetire()
{
    // A number saved before the digits-only rule is listed as stored.
    fx->add({"T91003", "최셋", "010(12)3456", "1", "", "20260103", "", "N", "", ""});
    TfTE1010 s;
    open(s);
    child<QPushButton>(s, "finda")->click();
    QCOMPARE(gridCell(s, "MODTEL", 2), QStringLiteral("010(12)3456"));
    // T91001 counts as having an app login through its password alone; the guide master shows N
    // for the same driver.
    QCOMPARE(gridCell(s, "TONNME", 0), QStringLiteral("Y"));
    QCOMPARE(gridCell(s, "PSWORD", 0), QStringLiteral("********"));
    // "Yes" answers the question and the blank answer closes the completion message.
    script->answer("Yes\n\n");
    child<QPushButton>(s, "cxButton5")->click();
    QVERIFY(!script->journal().isEmpty());
    QCOMPARE(script->journal().first().value("text").toString(), QStringLiteral("김하나 사원을 초기화 하시겠습니까?."));
    QCOMPARE(lastMessage(*script), QStringLiteral("완료 되었습니다.. "));
    // The lone separator proves more than cleared logins: CONCAT gives NULL if any part is NULL,
    // so the three columns must hold empty strings. ENDDAT is empty as well, so a reset does not
    // retire the driver.
    QCOMPARE(fx->column("T91001", "CONCAT(PSWORD, TOKKEY, HASKEY, '|', ENDDAT)"), QStringLiteral("|"));
    QCOMPARE(gridCell(s, "TONNME", 0), QStringLiteral("N"));

    TestDb::exec(*m_kdm->db, QStringLiteral("SET timestamp = UNIX_TIMESTAMP('2026-12-31 10:00:00')"), {});
    child<QLineEdit>(s, "KORNM2_MR")->setFocus();
    QCOMPARE(s.Navigator()->GetCurAreaMode(), amMR);
    script->answer("Yes\n");
    child<QPushButton>(s, "deletea")->click();
    // The question is still the last message, so retiring ends without a completion dialog, unlike
    // the reset above.
    QCOMPARE(lastMessage(*script), QStringLiteral("자료를 삭제 하시겠습니까..?"));
    // Delete keeps the row: the name stays, ENDDAT takes the fixed server date and the login
    // columns are empty.
    QCOMPARE(fx->column("T91001", "CONCAT(PSWORD, TOKKEY, HASKEY, '|', ENDDAT, '|', KORNME)"),
             QStringLiteral("|20261231|김하나"));
    // Three drivers were listed. The retired one leaves the grid at once, which moves T91002 up to
    // row 0.
    QCOMPARE(child<TqdGrid>(s, "grd")->RecordCount(), 2);
    QCOMPARE(gridCell(s, "BASCDE", 0), QStringLiteral("T91002"));
    // While this box is ticked, retired drivers are left out. Unticked, a new search lists T91001
    // first again, now with its end date.
    child<QCheckBox>(s, "end_chk")->setChecked(false);
    child<QPushButton>(s, "finda")->click();
    QCOMPARE(gridCell(s, "ENDDAT", 0), QStringLiteral("20261231"));
}

void TestTE1010::rightsByUserKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("company");
    QTest::addColumn<bool>("mayWrite");
    QTest::newRow("super") << "슈퍼" << "" << "" << true;
    QTest::newRow("administrator") << "관리자" << "" << "" << true;
    QTest::newRow("head administrator") << "택배사" << "Y" << kCompany << true;
    // Same kind and carrier as the row above; HeadAdmin alone decides whether this user may write.
    QTest::newRow("carrier staff") << "택배사" << "N" << kCompany << false;
    QTest::newRow("agency") << "대리점" << "" << "" << false;
}

void TestTE1010::rightsByUserKind()
{
    QFETCH(QString, kind);
    QFETCH(QString, head);
    QFETCH(QString, company);
    QFETCH(bool, mayWrite);
    setUser(kind, head, company);
    TfTE1010 s;
    open(s);
    for (const char *name : {"newa", "savea", "deletea", "cxButton5"})
        QVERIFY2(child<QPushButton>(s, name)->isEnabled() == mayWrite, name);
    QVERIFY(child<QPushButton>(s, "finda")->isEnabled());
    auto *g = child<TqdGrid>(s, "grd");
    // A user tied to one carrier gets no carrier column and cannot change the carrier of a record.
    QCOMPARE(g->isColumnHidden(g->ColIndexByName("DEVCDE")), !company.isEmpty());
    QCOMPARE(child<TqdPopEdit>(s, "DEVCDE_SA")->text(), kCompany);
    QCOMPARE(child<TqdPopEdit>(s, "DEVCDE_MR")->isEnabled(), company.isEmpty());

    child<QPushButton>(s, "finda")->click();
    QCOMPARE(g->RecordCount(), 2);
    // Checked again after the search, because a change of navigator state must not switch New back
    // on for a reader.
    QCOMPARE(child<QPushButton>(s, "newa")->isEnabled(), mayWrite);
    // The function keys of the writing actions are off with their buttons.
    const TEnableSet writing = NickBit(NewB) | NickBit(SaveB) | NickBit(DeleteB);
    // A bit counts only if its action is both enabled and visible. One of the three is enough,
    // which matters for the head administrator, who has no delete in the navigator but may still
    // create and save.
    QCOMPARE((s.Navigator()->GetEnableSet() & writing & s.Navigator()->VisibleButtons()) != 0, mayWrite);
    // By key: F5 (retire) and F3 (new) act only for a privileged user.
    auto *name = child<QLineEdit>(s, "KORNM2_MR");
    name->setFocus();
    // "No" keeps the driver when the question does appear, so the last check can expect an empty
    // ENDDAT for every kind of user.
    script->answer("No\n");
    QTest::keyClick(name, Qt::Key_F5);
    const bool asked = lastMessage(*script) == QStringLiteral("자료를 삭제 하시겠습니까..?");
    QCOMPARE(asked, mayWrite && company.isEmpty());   // a partner's navigator offers no delete
    QTest::keyClick(name, Qt::Key_F3);
    QCOMPARE(s.Navigator()->GetCurStateMode() == smInsert, mayWrite);
    QCOMPARE(fx->column("T91001", "ENDDAT"), QString());
}

void TestTE1010::exportAndCardsFromTheScreen()
{
    QTemporaryDir dir;
    const QString chosen = dir.filePath("drivers.xls");
    QFile(chosen).open(QIODevice::WriteOnly);
    TfTE1010 s;
    open(s);
    QVERIFY(child<QPushButton>(s, "opena")->isVisible());
    // The first answer is the path for the file dialog, the blank ones are for the messages after
    // it. The export appends .XLS to the chosen name, so the result is drivers.xls.XLS.
    script->answer(chosen.toUtf8() + "\n\n");
    child<QPushButton>(s, "opena")->click();
    QCOMPARE(lastMessage(*script), QStringLiteral("엑셀파일 생성완료."));
    QFile out(chosen + ".XLS");
    QVERIFY(out.open(QIODevice::ReadOnly));
    const QStringList lines = CodePage::fromLegacy(out.readAll()).split("\r\n");
    // The split gives one piece before the first driver at index 1, the two drivers, and one piece
    // after them. The password is masked in the file too, and the apostrophe keeps a spreadsheet
    // from dropping the number's leading zero.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[1].startsWith(QStringLiteral("1\tTVX9101\t테스트택배\tT91001\t********\t김하나\t'01012345678\t")));

    // A file that cannot be written is reported.
    QDir(dir.path()).mkdir("blocked.xls.XLS");
    // The directory just made occupies blocked.xls.XLS, the name the export will derive, so
    // opening it for writing fails whatever rights the test runs with.
    QFile(dir.filePath("blocked.xls")).open(QIODevice::WriteOnly);
    script->answer(dir.filePath("blocked.xls").toUtf8() + "\n\n");
    child<QPushButton>(s, "opena")->click();
    QVERIFY(lastMessage(*script).startsWith(QStringLiteral("파일을 저장하지 못했습니다.")));

    // Cards: one job when someone matches, none otherwise.
    qputenv("TALVORIN_PRINT_TO_PDF_DIR", dir.filePath("jobs").toUtf8());
    QDir(dir.path()).mkdir("jobs");
    child<QLineEdit>(s, "KORNME_SA")->setText(QStringLiteral("없는사람"));
    child<QPushButton>(s, "cxButton1")->click();
    QCOMPARE(QDir(dir.filePath("jobs")).entryList(QDir::Files).size(), 0);
    child<QLineEdit>(s, "KORNME_SA")->clear();
    child<QPushButton>(s, "cxButton1")->click();
    // Unset before the comparison, because a failing QCOMPARE leaves the function at once and the
    // variable would stay set for later tests.
    qunsetenv("TALVORIN_PRINT_TO_PDF_DIR");
    QCOMPARE(QDir(dir.filePath("jobs")).entryList(QDir::Files), QStringList{"print-0001.pdf"});
}

void TestTE1010::guideMasterDiffers()
{
    // The guide master's carrier lookup, checked below, lists only companies whose GUUBUN is A or
    // B.
    TestDb::exec(fx->db, QStringLiteral("UPDATE I101 SET GUUBUN = 'A' WHERE SAUPNM = ?"), {kCompany});
    TfTE2010 s;
    open(s);
    QCOMPARE(s.windowTitle(), QStringLiteral("가이드마스터입력-[TE2010]"));
    // findChild is called directly because child() would end the program on a missing control, and
    // here missing is the expected result.
    QVERIFY(!s.findChild<QCheckBox *>("DANCHK"));
    QVERIFY(!s.findChild<TqdEdit *>("DANCHK_MR"));
    QCOMPARE(child<TqdPopEdit>(s, "DEVCDE_SA")->GetAttribute()->Query.Text,
             QStringLiteral("Select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN (  \"A\", \"B\") "));
    QCOMPARE(child<QPushButton>(s, "cxButton5")->text(), QStringLiteral("가이드앱초기화"));
    auto *g = child<TqdGrid>(s, "grd");
    QCOMPARE(g->Cols(), 13);
    QCOMPARE(g->ColIndexByName("DANCHK"), -1);
    for (const char *b : {"finda", "newa", "cancela"})
        child<QPushButton>(s, b)->click();
    script->answer("\n\n");
    child<QPushButton>(s, "finda")->click();
    // Login by token: the password alone does not count.
    QCOMPARE(gridCell(s, "BASCDE", 0) + gridCell(s, "TONNME", 0) + gridCell(s, "TONNME", 1),
             QStringLiteral("T91001NY"));
    // Two searches, New and Cancel on the guide master leave no usage row, while a single search
    // on the driver master below writes one.
    QCOMPARE(usageRows(), 0);

    // Both open from the menu by their class names.
    std::unique_ptr<QWidget> fromMenu(Shell::createScreen(QStringLiteral("TfTE2010"), nullptr));
    // TfTE2010 derives from TfTE1010, so the cast to the derived class is what shows that the menu
    // made the guide master.
    QVERIFY(qobject_cast<TfTE2010 *>(fromMenu.get()));
    fromMenu.reset(Shell::createScreen(QStringLiteral("TfTE1010"), nullptr));
    QCOMPARE(fromMenu->windowTitle(), QStringLiteral("배송사원마스터입력-[TE1010]"));

    TfTE1010 driver;
    open(driver);
    child<QPushButton>(driver, "finda")->click();
    QCOMPARE(usageRows(), 1);
}

QTEST_MAIN(TestTE1010)
#include "tst_TE1010.moc"
