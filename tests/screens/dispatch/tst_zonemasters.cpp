// The zone masters against the private database through the middleware: the
// seller's and the carrier's searches, the row saves on leaving a row, the
// bulk dialogs (each row's pair of statements in one transaction), the bulk
// delete, the partner preset and the row selection over the row headers.
#include "../../core/qdgrid/gridfixture.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpopedit.h"
#include "screens/dispatch/JE7110.h"
#include "screens/dispatch/JE7112.h"
#include "screens/dispatch/JW7110.h"
#include "screens/dispatch/JW7113.h"
#include "screens/dispatch/JW7114.h"
#include "screens/dispatch/JW7120.h"
#include "screens/masters/radiogroup.h"
#include "zonefixture.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

// Each test drives a screen object directly and then checks the cells of its grid, the rows the
// fixture reads back from the database, or both. Expected rows are literals with full codes:
// c("C1") is TVZMC1, so "J711|TVZMS1|TVZM01|TVZMC1|0.00" reads as seller S1, zone 01, carrier C1,
// rate 0.00.
class TestZoneMasters : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ITEMS_REQUIRE_SERVICES();
        m_kdm = connectDataModule();
    }
    void init()
    {
        script = std::make_unique<DialogScript>();
        fx = std::make_unique<ZoneFixture>(QStringLiteral("TVZM"));
        // In the tests S1 plays the seller, C1 the carrier and O1 the other carrier that C1 hands
        // zones on to. B1 and B2 are drivers of C1.
        fx->company("S1", QStringLiteral("판매일"), "1");
        fx->company("C1", QStringLiteral("배송일"), "2");
        fx->company("O1", QStringLiteral("타배송"), "3");
        fx->driver("C1", "B1", QStringLiteral("기사일"));
        fx->driver("C1", "B2", QStringLiteral("기사이"));
        fx->zone("01", QStringLiteral("서울 강남구"));
        fx->zone("02", QStringLiteral("서울 서초구"));
        fx->zone("03", QStringLiteral("서울 송파구"));
        // Done before each test because a failed check leaves a test function at once. The partner
        // test would then skip its own sign-in back, and the next test would run as the partner
        // user.
        signIn(QStringLiteral("슈퍼"));
    }
    void cleanup()
    {
        // Must come before fx.reset(): the fixture deletes its J711 rows on destruction, and the
        // trigger would refuse that for TVZM02. It stands here and not at the end of its test
        // because cleanup() also runs after a failed check. IF EXISTS lets the tests without the
        // trigger pass through.
        TestEnv::ownerExec(QStringLiteral("DROP TRIGGER IF EXISTS TVZM_J711_KEEP"));
        fx.reset();
        script.reset();
    }

    void sellerSearch();
    void sellerRowSave();
    void carrierRateRuleAndRowSave();
    void driverAndOtherCarrierDialogs();
    void rateDialog();
    void bulkDeleteAndSellerDialog();
    void failedRowOfDialogRollsBackThatRowOnly();
    void partnerUserHasHisCompanyFixed();
    void dragOverRowNumbersAndSelect();

private:
    QString c(const char *s) const { return fx->code(s); }
    // Counts the whole of J901, not just the three fixture zones, because an unfiltered search
    // lists zones of other origin too. Expected counts therefore hold whatever else the table
    // contains.
    int zones() { return fx->one(QStringLiteral("SELECT COUNT(*) FROM J901")).toInt(); }
    // The grid row (0-based) of a fixture zone.
    static int rowOf(TZoneMasterScreen &s, const QString &zone)
    {
        // Yields -1 when the zone is not listed, so it is meant for zones that the last search
        // showed. Tests look the row up again after a new search, since the position can change.
        for (int r = 0; r < s.Grid()->RecordCount(); ++r)
            if (s.Cell(QStringLiteral("CODKEY"), r) == zone)
                return r;
        return -1;
    }
    // Rows a test wants to see have to be inserted before this call, because the grid shows what
    // this search read. Later inserts need another click on the search button.
    void openCarrier(TfJE7112 &s)
    {
        QVERIFY(showActive(s));
        child<TqdPopEdit>(s, "DEVCDE_SA")->setText(c("C1"));
        child<QPushButton>(s, "finda")->click();
    }
    void check(TZoneMasterScreen &s, const QList<const char *> &zonesChecked)
    {
        // Writes the flag straight into the cell. The ways a user sets it, by mouse and by menu,
        // are covered in dragOverRowNumbersAndSelect().
        for (const char *z : zonesChecked)
            s.SetCellText(QStringLiteral("CHKBOX"), rowOf(s, c(z)), QStringLiteral("Y"));
    }
    // Types into a cell of the zone's row, then leaves the row for another.
    void editAndLeave(TZoneMasterScreen &s, const QString &zone, const char *field, const QString &text)
    {
        TqdGrid *g = s.Grid();
        g->setFocus();
        QCoreApplication::processEvents();
        const int r = rowOf(s, zone);
        // typeInto() counts columns and rows from 1, so both zero-based values get + 1. The model
        // index on the next line counts from 0 and takes them as they are.
        typeInto(g, g->ColIndexByName(QString::fromLatin1(field)) + 1, r + 1, text);
        // Making another row current is what triggers the save. Row 0 leaves to row 1 and any
        // other row leaves to row 0, so the target always differs from the edited row; the grid
        // needs at least two rows for this.
        g->setCurrentIndex(g->model()->index(r == 0 ? 1 : 0, g->ColIndexByName(QStringLiteral("CODKEY"))));
        QCoreApplication::processEvents();
    }
    void setCode(QWidget &dialog, const char *edit, const QString &code)
    {
        child<TqdPopEdit>(dialog, edit)->setText(code);
    }

    // Connected once in initTestCase() and kept for the whole run, while fx and script are
    // replaced before each test.
    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<ZoneFixture> fx;
    std::unique_ptr<DialogScript> script;
};

void TestZoneMasters::sellerSearch()
{
    TfJE7110 s;
    QVERIFY(showActive(s));
    // Searching without a company code is refused with a message.
    child<QPushButton>(s, "finda")->click();
    QCOMPARE(messages(*script).last(), QStringLiteral("업체 코드를 입력하여 주세요.."));

    child<TqdPopEdit>(s, "PANCDE_SA")->setText(c("S1"));
    child<QPushButton>(s, "finda")->click();
    // A seller without zones: every zone is unassigned, none is assigned.
    QCOMPARE(s.Grid()->RecordCount(), zones());
    QCOMPARE(s.Cell("CHKBOX", 0), QStringLiteral("N"));
    QCOMPARE(s.Cell("CODKEY", 0), c("01"));
    QCOMPARE(s.Cell("PANCDE", 0), c("S1"));
    QCOMPARE(s.Cell("PANNME", 0), QStringLiteral("판매일"));
    // Taken before the radio changes, so that one message more proves that the change itself ran
    // the search, with no click on the button.
    const int before = messages(*script).size();
    child<TRadioGroup>(s, "cxRadio")->SetItemIndex(1); // every change searches
    QCOMPARE(messages(*script).size(), before + 1);
    QCOMPARE(messages(*script).last(), QStringLiteral("조회된 결과가 없습니다..."));

    // Assigns zone 02 behind the screen's back. Index 0 lists the unassigned zones and so loses
    // one row, while index 1 now has exactly that one.
    fx->sellerZone(c("S1"), "02", c("C1"), "3.50");
    child<TRadioGroup>(s, "cxRadio")->SetItemIndex(0);
    QCOMPARE(s.Grid()->RecordCount(), zones() - 1);
    child<TRadioGroup>(s, "cxRadio")->SetItemIndex(1);
    QCOMPARE(s.Grid()->RecordCount(), 1);
    QCOMPARE(s.Cell("DEVNME", 0), QStringLiteral("배송일"));
    // CellText() counts columns and rows from 1, unlike Cell(): row 1 here is the row that Cell()
    // calls 0. It gives the formatted text, so the two decimals are checked as well.
    QCOMPARE(s.Grid()->CellText(s.Grid()->ColIndexByName("JNGRAT") + 1, 1), QStringLiteral("3.50"));
}

void TestZoneMasters::sellerRowSave()
{
    TfJE7110 s;
    QVERIFY(showActive(s));
    child<TqdPopEdit>(s, "PANCDE_SA")->setText(c("S1"));
    child<QPushButton>(s, "finda")->click();
    // Typing the carrier alone is enough to create the J711 row. The rate is stored as 0.00 and
    // the name cell is filled from the code.
    editAndLeave(s, c("01"), "DEVCDE", c("C1"));
    QCOMPARE(fx->zoneRows(), QStringList{"J711|TVZMS1|TVZM01|TVZMC1|0.00"});
    QCOMPARE(s.Cell("DEVNME", 0), QStringLiteral("배송일"));
    QVERIFY(!s.Grid()->RowEditing());

    // An unknown carrier: the row check refuses it, the row stays in edit.
    editAndLeave(s, c("02"), "DEVCDE", QStringLiteral("NOSUCH"));
    QVERIFY(s.Grid()->RowEditing());
    // CurrentDataRow() counts from 1, hence the + 1. The cursor must be on the refused row
    // although editAndLeave() tried to move it to row 0.
    QCOMPARE(s.Grid()->CurrentDataRow(), rowOf(s, c("02")) + 1);
    QCOMPARE(fx->zoneRows(), QStringList{"J711|TVZMS1|TVZM01|TVZMC1|0.00"});
    // Esc undoes the row edit.
    QTest::keyClick(s.Grid(), Qt::Key_Escape);
    QVERIFY(!s.Grid()->RowEditing());
    QCOMPARE(s.Cell("DEVCDE", rowOf(s, c("02"))), QString());
}

void TestZoneMasters::carrierRateRuleAndRowSave()
{
    // Zone 01 has the driver rate 0 and the other carrier's rate 15, zone 02 has 12 and 5. The
    // grid must show 15 and 12, so the rate comes from J711 in the first case and from J712 in the
    // second. A zone handed on is a J711 row with the carrier itself in PANCDE.
    fx->driverZone(c("C1"), "01", c("B1"), "0");
    fx->sellerZone(c("C1"), "01", c("O1"), "15");
    fx->driverZone(c("C1"), "02", c("B1"), "12");
    fx->sellerZone(c("C1"), "02", c("O1"), "5");
    TfJE7112 s;
    openCarrier(s);
    QCOMPARE(s.Grid()->RecordCount(), zones());
    const int r1 = rowOf(s, c("01")), r2 = rowOf(s, c("02"));
    QCOMPARE(s.Cell("JNGRAT", r1).toDouble(), 15.0);
    QCOMPARE(s.Cell("JNGRAT", r2).toDouble(), 12.0);
    QCOMPARE(s.Cell("BAENME", r1), QStringLiteral("기사일"));
    QCOMPARE(s.Cell("TARNME", r1), QStringLiteral("타배송"));

    // Editing the row writes the shown rate into both rows.
    editAndLeave(s, c("01"), "JNGRAT", QStringLiteral("15.25"));
    // Zone 02 keeps its differing rates of 5.00 and 12.00, so leaving a row writes that zone
    // alone.
    QCOMPARE(fx->zoneRows(), (QStringList{"J711|TVZMC1|TVZM01|TVZMO1|15.25", "J711|TVZMC1|TVZM02|TVZMO1|5.00",
                                          "J712|TVZMC1|TVZM01|TVZMB1|15.25", "J712|TVZMC1|TVZM02|TVZMB1|12.00"}));
    // Clearing the driver deletes the driver row of the zone.
    editAndLeave(s, c("01"), "BAESAB", QString());
    QCOMPARE(fx->zoneRows(), (QStringList{"J711|TVZMC1|TVZM01|TVZMO1|15.25", "J711|TVZMC1|TVZM02|TVZMO1|5.00",
                                          "J712|TVZMC1|TVZM02|TVZMB1|12.00"}));
    // Clearing driver and other carrier deletes both rows.
    editAndLeave(s, c("02"), "BAESAB", QString());
    // A save of its own: the previous call has already removed the driver row, and this one takes
    // the remaining J711 row of the zone.
    editAndLeave(s, c("02"), "TARDEV", QString());
    QCOMPARE(fx->zoneRows(), QStringList{"J711|TVZMC1|TVZM01|TVZMO1|15.25"});

    // The driver filter lists the driver's zones only.
    fx->driverZone(c("C1"), "03", c("B2"), "1");
    child<TqdPopEdit>(s, "BAESAB_SA")->setText(c("B2"));
    child<QPushButton>(s, "finda")->click();
    QCOMPARE(s.Grid()->RecordCount(), 1);
    QCOMPARE(s.Cell("CODKEY", 0), c("03"));
}

void TestZoneMasters::driverAndOtherCarrierDialogs()
{
    fx->sellerZone(c("C1"), "01", c("O1"), "4");  // handed on
    // Shares zone 01 with the row of C1. That it survives both dialogs at 1.00 shows that their
    // statements are bound to the carrier and not just to the zone.
    fx->driverZone(c("O1"), "01", c("B9"), "1");  // the other carrier's own driver row
    fx->driverZone(c("C1"), "02", c("B1"), "6");  // with a driver
    TfJE7112 s;
    openCarrier(s);

    // No checked row: refused before the dialog opens.
    s.OpenDialog(0);
    QCOMPARE(messages(*script).last(), QStringLiteral("항목을 선택하지 않았습니다."));
    QVERIFY(!s.Dialog());

    check(s, {"01"});
    s.OpenDialog(0);
    auto *d13 = qobject_cast<TfJW7113 *>(s.Dialog());
    QVERIFY(d13 && d13->isVisible());
    QCOMPARE(d13->windowTitle(), QStringLiteral("배송사원일괄등록-[JW7113]"));
    d13->Register(); // without a code: nothing
    QCOMPARE(fx->zoneRows().size(), 3);
    setCode(*d13, "BASCDE_SA", c("B2"));
    // For zone 01 the J711 row is replaced by a J712 row for B2 that takes over its rate of 4.
    // Zone 02 is not checked and keeps B1 at 6.00.
    d13->RegisterButton()->click();
    QCOMPARE(messages(*script).last(), QStringLiteral("완료 되었습니다."));
    QVERIFY(d13->isVisible());
    QCOMPARE(fx->zoneRows(), (QStringList{"J712|TVZMC1|TVZM01|TVZMB2|4.00", "J712|TVZMC1|TVZM02|TVZMB1|6.00",
                                          "J712|TVZMO1|TVZM01|TVZMB9|1.00"}));
    // The grid follows without a new search: the driver's name appears, the other carrier is
    // emptied and the flag is back to N. The next registration therefore covers zone 02 alone.
    const int r1 = rowOf(s, c("01"));
    QCOMPARE(s.Cell("BAENME", r1), QStringLiteral("기사이"));
    QCOMPARE(s.Cell("TARDEV", r1), QString());
    QCOMPARE(s.Cell("CHKBOX", r1), QStringLiteral("N"));

    // The other carrier for the zone with a driver: its driver row goes.
    check(s, {"02"});
    s.OpenDialog(1);
    auto *d14 = qobject_cast<TfJW7114 *>(s.Dialog());
    QVERIFY(d14);
    setCode(*d14, "DEVCDE_SA", c("O1"));
    d14->RegisterButton()->click();
    // This dialog closes after a successful registration, whereas the driver dialog above stays
    // open. The rate of 6 moves along from the deleted driver row.
    QVERIFY(!d14->isVisible());
    QCOMPARE(fx->zoneRows(), (QStringList{"J711|TVZMC1|TVZM02|TVZMO1|6.00", "J712|TVZMC1|TVZM01|TVZMB2|4.00",
                                          "J712|TVZMO1|TVZM01|TVZMB9|1.00"}));
    const int r2 = rowOf(s, c("02"));
    QCOMPARE(s.Cell("TARNME", r2), QStringLiteral("타배송"));
    QCOMPARE(s.Cell("BAESAB", r2), QString());

    // A dialog needs the carrier.
    check(s, {"02"});
    child<TqdPopEdit>(s, "DEVCDE_SA")->setText(QString());
    s.OpenDialog(2);
    QCOMPARE(messages(*script).last(), QStringLiteral("배송사 코드를 입력하여 주세요.."));
}

void TestZoneMasters::rateDialog()
{
    fx->driverZone(c("C1"), "01", c("B1"), "1");
    fx->sellerZone(c("C1"), "02", c("O1"), "2");
    TfJE7112 s;
    openCarrier(s);
    // One zone of each kind: 01 has a driver, 02 another carrier and 03 neither. The rate goes
    // into rows that exist, so zone 03 gets no row and its cell stays at 0.
    check(s, {"01", "02", "03"});
    s.OpenDialog(2);
    auto *d = qobject_cast<TfJW7120 *>(s.Dialog());
    QVERIFY(d);
    child<QLineEdit>(*d, "JNGRAT_SA")->setText(QStringLiteral("7"));
    d->RegisterButton()->click();
    QCOMPARE(messages(*script).last(), QStringLiteral("완료 되었습니다."));
    // The dialog stays open, which is why the same d serves the two registrations that follow.
    QVERIFY(d->isVisible());
    QCOMPARE(fx->zoneRows(), (QStringList{"J711|TVZMC1|TVZM02|TVZMO1|7.00", "J712|TVZMC1|TVZM01|TVZMB1|7.00"}));
    QCOMPARE(s.Cell("JNGRAT", rowOf(s, c("03"))).toDouble(), 0.0);
    QCOMPARE(s.Grid()->CellText(s.Grid()->ColIndexByName("JNGRAT") + 1, rowOf(s, c("01")) + 1), QStringLiteral("7.00"));
    // Registered rows lose their flag, so the next check() selects zone 03 and nothing else.
    QVERIFY(s.CheckedRows().isEmpty());

    // Only a zone without driver or other carrier: nothing written, still done.
    check(s, {"03"});
    child<QLineEdit>(*d, "JNGRAT_SA")->setText(QStringLiteral("12.5"));
    d->RegisterButton()->click();
    QCOMPARE(messages(*script).last(), QStringLiteral("완료 되었습니다."));
    QCOMPARE(fx->zoneRows().size(), 2);
    // An empty rate is 0.
    check(s, {"01"});
    child<QLineEdit>(*d, "JNGRAT_SA")->clear();
    d->RegisterButton()->click();
    // zoneRows() sorts J711 before J712, so last() is the driver row of zone 01.
    QCOMPARE(fx->zoneRows().last(), QStringLiteral("J712|TVZMC1|TVZM01|TVZMB1|0.00"));
}

void TestZoneMasters::bulkDeleteAndSellerDialog()
{
    fx->driverZone(c("C1"), "01", c("B1"), "1");
    fx->sellerZone(c("C1"), "02", c("O1"), "2");
    fx->driverZone(c("C1"), "03", c("B2"), "3");
    // Here C1 is the carrier in a seller's row, not its owner. Zone 01 is checked for the bulk
    // delete below, yet this row must stay, because PANCDE is S1.
    fx->sellerZone(c("S1"), "01", c("C1"), "9");
    TfJE7112 s;
    openCarrier(s);
    check(s, {"01", "02"});
    s.BulkDelete();
    QCOMPARE(fx->zoneRows(), (QStringList{"J711|TVZMS1|TVZM01|TVZMC1|9.00", "J712|TVZMC1|TVZM03|TVZMB2|3.00"}));
    QVERIFY(s.CheckedRows().isEmpty()); // searched again

    // The seller's bulk carrier: a usage row first, the checked rows, then closed.
    TfJE7110 j;
    QVERIFY(showActive(j));
    child<TqdPopEdit>(j, "PANCDE_SA")->setText(c("S1"));
    child<QPushButton>(j, "finda")->click();
    j.BulkRegister();
    QCOMPARE(messages(*script).last(), QStringLiteral("항목을 선택하지 않았습니다."));
    check(j, {"02", "03"});
    j.BulkRegister();
    QVERIFY(j.Dialog());
    setCode(*j.Dialog(), "DEVCDE_SA", c("O1"));
    j.Dialog()->RegisterButton()->click();
    // Accepts either outcome of closing: the screen has dropped the dialog, or still holds it
    // hidden.
    QVERIFY(!j.Dialog() || !j.Dialog()->isVisible());
    QCOMPARE(fx->zoneRows(), (QStringList{"J711|TVZMS1|TVZM01|TVZMC1|9.00", "J711|TVZMS1|TVZM02|TVZMO1|0.00",
                                          "J711|TVZMS1|TVZM03|TVZMO1|0.00", "J712|TVZMC1|TVZM03|TVZMB2|3.00"}));
    // Zone 02 is still listed although it now has a carrier. A new search for unassigned zones
    // would have dropped it, so the grid was updated in place.
    QCOMPARE(j.Cell("DEVNME", rowOf(j, c("02"))), QStringLiteral("타배송"));
    // Switches to the assigned zones, which searches again. Without this zone 01 would not be in
    // the grid and rowOf() would give -1.
    child<TRadioGroup>(j, "cxRadio")->SetItemIndex(1);
    check(j, {"01"});
    j.BulkDelete();
    QCOMPARE(fx->zoneRows().first(), QStringLiteral("J711|TVZMS1|TVZM02|TVZMO1|0.00"));
}

void TestZoneMasters::failedRowOfDialogRollsBackThatRowOnly()
{
    fx->sellerZone(c("C1"), "01", c("O1"), "4");
    fx->sellerZone(c("C1"), "02", c("O1"), "5");
    // Lets the delete of zone 02 from J711 fail inside the database while zone 01 passes. SQLSTATE
    // 45000 is the general state for an error raised by the user's own SQL.
    TestEnv::ownerExec(QStringLiteral("CREATE TRIGGER TVZM_J711_KEEP BEFORE DELETE ON J711 FOR EACH ROW BEGIN "
                                      "IF OLD.ZIPCDE = 'TVZM02' THEN SIGNAL SQLSTATE '45000' "
                                      "SET MESSAGE_TEXT = 'kept by the test'; END IF; END"));
    TfJE7112 s;
    openCarrier(s);
    check(s, {"01", "02"});
    s.OpenDialog(0);
    auto *d = qobject_cast<TfJW7113 *>(s.Dialog());
    QVERIFY(d);
    setCode(*d, "BASCDE_SA", c("B1"));
    d->RegisterButton()->click();
    QCOMPARE(messages(*script).last(), QStringLiteral("데이터 업데이트 오류 : 다시 실행해 주시기 바랍니다"));
    QVERIFY(d->isVisible());
    // Zone 01 has been committed with its rate of 4. Zone 02 still has its J711 row and has no
    // J712 row, so neither statement of its pair left a trace.
    QCOMPARE(fx->zoneRows(), (QStringList{"J711|TVZMC1|TVZM02|TVZMO1|5.00", "J712|TVZMC1|TVZM01|TVZMB1|4.00"}));
    QCOMPARE(s.Cell("BAESAB", rowOf(s, c("01"))), c("B1"));
    QCOMPARE(s.Cell("TARDEV", rowOf(s, c("02"))), c("O1"));
    // The failed zone keeps its flag and its old values in the grid.
    QCOMPARE(s.Cell("CHKBOX", rowOf(s, c("02"))), QStringLiteral("Y"));
}

void TestZoneMasters::partnerUserHasHisCompanyFixed()
{
    // Signed in before the screens are created, because both take their company from the signed-in
    // user. The same code lands in the seller field of one and the carrier field of the other.
    signIn(QStringLiteral("택배"), c("C1"), QStringLiteral("배송일"));
    TfJE7110 seller;
    QVERIFY(showActive(seller));
    QCOMPARE(child<TqdPopEdit>(seller, "PANCDE_SA")->text(), c("C1"));
    QVERIFY(!child<TqdPopEdit>(seller, "PANCDE_SA")->isEnabled());
    TfJE7112 carrier;
    QVERIFY(showActive(carrier));
    QCOMPARE(child<TqdPopEdit>(carrier, "DEVCDE_SA")->text(), c("C1"));
    QCOMPARE(child<TqdEdit>(carrier, "DEVNME_SA")->text(), QStringLiteral("배송일"));
    QVERIFY(!child<TqdPopEdit>(carrier, "DEVCDE_SA")->isEnabled());
    signIn(QStringLiteral("슈퍼"));
}

void TestZoneMasters::dragOverRowNumbersAndSelect()
{
    TfJE7112 s;
    openCarrier(s);
    QHeaderView *rows = s.Grid()->verticalHeader();
    QVERIFY(rows->isVisible());
    // The middle of a row's header section, in viewport coordinates, for a zero-based row.
    auto at = [rows](int r) { return QPoint(rows->width() / 2, rows->sectionViewportPosition(r) + rows->sectionSize(r) / 2); };
    QTest::mousePress(rows->viewport(), Qt::LeftButton, {}, at(1));
    // Built by hand so that the event states the left button as held, which makes it a drag. The
    // button argument is NoButton because a move presses and releases none.
    QMouseEvent move(QEvent::MouseMove, at(3), rows->viewport()->mapToGlobal(at(3)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(rows->viewport(), &move);
    QTest::mouseRelease(rows->viewport(), Qt::LeftButton, {}, at(3));
    // SelectedRows() counts from 1 and CheckedRows() from 0, so dragging over rows 1 to 3 gives
    // {2, 3, 4} here and {1, 2, 3} below. The drag needs four zones in J901, one more than the
    // fixture adds.
    QCOMPARE(s.Grid()->SelectedRows(), (QList<int>{2, 3, 4}));
    // findChild() looks for the object name, not the visible text, so these strings must match the
    // names in the screen letter by letter. The first two actions work on the selected rows, the
    // last two on the whole grid.
    s.PopupMenu()->findChild<QAction *>(QStringLiteral("선택"))->trigger();
    QCOMPARE(s.CheckedRows(), (QList<int>{1, 2, 3}));
    s.PopupMenu()->findChild<QAction *>(QStringLiteral("취소"))->trigger();
    QVERIFY(s.CheckedRows().isEmpty());
    s.PopupMenu()->findChild<QAction *>(QStringLiteral("전체선책"))->trigger();
    QCOMPARE(s.CheckedRows().size(), s.Grid()->RecordCount());
    s.PopupMenu()->findChild<QAction *>(QStringLiteral("전체취소"))->trigger();
    QVERIFY(s.CheckedRows().isEmpty());

    // A click in the check column toggles the row in browse state.
    const QModelIndex cell = s.Grid()->model()->index(0, s.Grid()->ColIndexByName("CHKBOX"));
    QTest::mouseClick(s.Grid()->viewport(), Qt::LeftButton, {}, s.Grid()->visualRect(cell).center());
    QCOMPARE(s.CheckedRows(), QList<int>{0});
    // Checked rows have their first column painted.
    QCOMPARE(s.Grid()->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(0xEA, 0xEF, 0xF4));
    QCOMPARE(s.Grid()->model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
}

QTEST_MAIN(TestZoneMasters)
#include "tst_zonemasters.moc"
