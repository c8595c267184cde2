// The shipment edit dialog and the board's right click against the private
// database through the middleware, the server clock fixed at 2026-03-04
// 10:00: the checks, the cancellation and its withdrawal, a scan's
// non-delivery left alone, the scheduled date with its events and linked
// line, the address, the amounts and the settlement owner, the happy call,
// a masked row saved unchanged and a failing note. Fixture rows begin with "TJ".
#include "boardfixture.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnumedit.h"
#include "core/framework/qdpopedit.h"
#include "platform/grid/model.h"
#include "screens/status/JW7117.h"
#include "screens/status/boardmenus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// A board holding the labels' rows (cells as given) with the first focused.
struct Board {
    // The rows are appended directly and no search runs, so a row holds only its label, its number
    // and the given cells. A label without an entry in cells gets an empty map from value(), which
    // lets callers leave out the list or its tail.
    explicit Board(const QStringList &labels, const QList<QVariantMap> &cells = {})
    {
        b.show();
        Grid::Model *m = b.cxGrid2->model();
        for (int i = 0; i < labels.size(); ++i) {
            const int r = m->appendRecord();
            m->setText(r, m->ColIndexByName(u"BACODE"), labels[i]);
            m->setValue(r, m->ColIndexByName(u"COLCNT"), i + 1);
            const QVariantMap row = cells.value(i);
            for (auto it = row.begin(); it != row.end(); ++it)
                m->setText(r, m->ColIndexByName(it.key()), it.value().toString());
        }
        b.cxGrid2->setFocusedRecord(0);
    }
    // Reads the grid, not the database, so it shows what a save wrote back to the row.
    QString cell(const char *column, int record = 0)
    {
        return b.cxGrid2->model()->text(record, b.cxGrid2->ColIndexByName(QString::fromLatin1(column)));
    }
    TfLI5135 b{nullptr};
};

// The edit dialog on one record of the board, focused right before it loads.
struct Dialog {
    // The member d is constructed before this body runs, so the focus moves between construction
    // and show(). Whatever record was focused earlier, the load sees the requested one.
    explicit Dialog(Board &board, int record = 0) : d(&board.b, board.b.cxGrid2, board.b.DEVCDE_SA->text())
    {
        board.b.cxGrid2->setFocusedRecord(record);
        d.show();
    }
    TfJW7117 d;
};

// The day before the fixed server clock, not before the clock of the machine that runs the test.
QString Yesterday() { return QStringLiteral("20260303"); }

} // namespace

// The tests write rows through the fixture, put their labels on a Board, open a Dialog on a record
// and mostly call Save() directly. Several keep one Board and open a new Dialog in its own block
// for each step, so that every step loads again what the one before it stored.
class TestJW7117 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<BoardFixture>();
    }
    // Qt Test runs this before each test and before each data row. The five rows of
    // checksStopTheSave() can therefore all use the label TJC and still start from a fresh line.
    void init()
    {
        m_fx->clear(QStringLiteral("TJ"));
        m_fx->exec("DELETE FROM L114 WHERE BACODE LIKE 'TJ%'");
        TestEnv::ownerExec("DELETE FROM L001 WHERE USERID LIKE 'TJ%'");
        BoardFixture::signIn("판매자", "TJS01", "TJ판매");
        // This name is expected later as POSTNM in the events and as SABUNN on the board.
        Session.UserName = QStringLiteral("TJ사용자");
    }
    // init() cleans up only before a test, so the rows of the last one are removed here. The
    // trigger is dropped as well, in case its test ended before doing so.
    void cleanupTestCase()
    {
        if (!m_fx)
            return;
        m_fx->clear(QStringLiteral("TJ"));
        m_fx->exec("DELETE FROM L114 WHERE BACODE LIKE 'TJ%'");
        TestEnv::ownerExec("DELETE FROM L001 WHERE USERID LIKE 'TJ%'");
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS TJ_L114_FAIL_T");
    }

    // The first column names the field to change and the second the message expected. An empty
    // message means that the save has to succeed.
    void checksStopTheSave_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::newRow("factory date yesterday")
            << "makdat" << "공장출고 예정일은 현재일자보다 과거일자로 변경 등록할 수  없습니다. ";
        QTest::newRow("scheduled date yesterday")
            << "yeadat" << "배송 예정일은 현재일자보다 과거일자로 변경 등록할 수  없습니다. ";
        QTest::newRow("cancel without reason") << "cancel" << "주문 취소 사유를 등록해 주세요. ";
        QTest::newRow("memo of a printed label") << "memo" << "배송장이 출력된 데이터는 배송메모를 수정 할 수 없습니다. ";
        // Both stored dates lie in February, before the server's today, and the save still goes
        // through: a past date is refused only when it is newly entered.
        QTest::newRow("unchanged past dates save") << "none" << "";
    }
    // Every row also changes the name. That shows whether a refused save wrote anything: the name
    // must still be the old one, and no note may exist.
    void checksStopTheSave()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        auto &f = *m_fx;
        f.line("TJC", {{"PANCDE", "TJS01"}, {"MAKDAT", "20260201"}, {"YEADAT", "20260202 0900"}, {"MEMNME", "김"}});
        // The label counts as printed in every data row, but only the changed memo is refused for
        // it.
        f.row("P111", {{"BACODE", "TJC"}, {"FRMT03", "Y"}});
        DialogScript script;
        Board board({"TJC"});
        Dialog dialog(board);
        TfJW7117 &d = dialog.d;
        // The board row has no such cell, so the date shows that the dialog loaded from the
        // database.
        QCOMPARE(d.MAKDAT_MR->Text(), QString("20260201"));
        d.MEMNME_MR->setText("김철수");
        if (change == "makdat")
            d.MAKDAT_MR->SetText(Yesterday());
        else if (change == "yeadat")
            d.YEADAT_MR->SetText(Yesterday());
        else if (change == "cancel")
            d.ORDCNL_MR->setCurrentIndex(1);
        else if (change == "memo")
            d.ADMEMO_MR->setPlainText("TJ새메모");
        QCOMPARE(d.Save(), message.isEmpty());
        QCOMPARE(JournalTexts(script), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(f.one("SELECT MEMNME FROM L222 WHERE BACODE = 'TJC'"), message.isEmpty() ? QString("김철수") : QString("김"));
        QCOMPARE(f.one("SELECT COUNT(*) FROM L114 WHERE BACODE = 'TJC'"), message.isEmpty() ? QString("1") : QString("0"));
    }

    // Three saves on one order: cancel it, save it again unchanged, then withdraw the
    // cancellation. The second must not add another event, and the third must remove the event and
    // empty the fields again.
    void cancelAndItsWithdrawal()
    {
        auto &f = *m_fx;
        f.line("TJX", {{"PANCDE", "TJS01"}});
        // An earlier event takes sequence number 1, so the cancellation event is expected with
        // ORDSLN 2.
        f.row("L117", {{"ORDCDE", "OTJX"}, {"MATCDE", "MTJX"}, {"ORDSLN", 1}, {"BACODE", "TJX"}, {"JNGNUM", "05"}});
        Board board({"TJX"});
        {
            Dialog dialog(board);
            QVERIFY(!dialog.d.ORDCNM_MR->isEnabled());
            // Index 1 is the Y entry, and index 0 is used below to withdraw. The first reason in
            // the list is stored as 01.
            dialog.d.ORDCNL_MR->setCurrentIndex(1);
            dialog.d.ORDCNM_MR->setCurrentIndex(0);
            QVERIFY(dialog.d.Save());
        }
        QCOMPARE(f.one("SELECT CONCAT(ORDCNL, '|', ORCDAT) FROM L111_JOBS WHERE BACODE = 'TJX'"), QString("Y|20260304"));
        QCOMPARE(f.one("SELECT CONCAT_WS('|', MIICDE, BAECDE, MIIDAT, NOOCDE) FROM L333 WHERE BACODE = 'TJX'"),
                 QString("07|02|20260304|01"));
        // The filter on JNGNUM keeps the earlier 05 event out of the result.
        QCOMPARE(f.one("SELECT CONCAT_WS('|', ORDSLN, JNGCDE, MIINUM, NOOCDE, JNGTIM, POSTNM) FROM L117 "
                       "WHERE BACODE = 'TJX' AND JNGNUM = '21'"),
                 QString("2|미배송|07|01|1000|TJ사용자"));
        QCOMPARE(f.one("SELECT CODAMT FROM L222 WHERE BACODE = 'TJX'"), QString("2"));
        QVERIFY(f.one("SELECT RESRMK FROM L114 WHERE BACODE = 'TJX'").contains("주문취소(07)"));
        {
            // The new dialog has to find the cancellation and its reason in the database, since
            // the board was given neither.
            Dialog again(board);
            QCOMPARE(again.d.ORDCNL_MR->currentText(), QString("Y"));
            QCOMPARE(again.d.ORDCNM_MR->currentIndex(), 0);
            QVERIFY(again.d.Save());
        }
        QCOMPARE(f.one("SELECT COUNT(*) FROM L117 WHERE BACODE = 'TJX' AND JNGNUM = '21'"), QString("1"));
        {
            Dialog withdraw(board);
            withdraw.d.ORDCNL_MR->setCurrentIndex(0);
            QVERIFY(withdraw.d.Save());
        }
        // CONCAT returns NULL as soon as one value is NULL, so the result N| also shows that
        // ORCDAT is an empty string.
        QCOMPARE(f.one("SELECT CONCAT(ORDCNL, '|', ORCDAT) FROM L111_JOBS WHERE BACODE = 'TJX'"), QString("N|"));
        QCOMPARE(f.one("SELECT COUNT(*) FROM L117 WHERE BACODE = 'TJX' AND JNGNUM = '21'"), QString("0"));
        QCOMPARE(f.one("SELECT CODAMT FROM L222 WHERE BACODE = 'TJX'"), QString("1"));
        // Three separators with nothing between them stand for four empty strings. CONCAT_WS skips
        // NULLs, so columns set to NULL would give an empty result.
        QCOMPARE(f.one("SELECT CONCAT_WS('|', MIICDE, BAECDE, MIIDAT, NOOCDE) FROM L333 WHERE BACODE = 'TJX'"),
                 QString("|||"));
    }

    // Here the non-delivery has the code 11, while a cancellation made in the dialog writes 07.
    // The order isn't cancelled, and a save must not treat the existing entry as a withdrawn
    // cancellation and remove it.
    void aScanNonDeliveryStays()
    {
        auto &f = *m_fx;
        f.line("TJN", {{"PANCDE", "TJS01"}, {"MODTEL", "01011112222"}});
        f.row("L333", {{"ORDCDE", "OTJN"}, {"MATCDE", "MTJN"}, {"BACODE", "TJN"}, {"MIICDE", "11"}, {"BAECDE", "02"},
                       {"MIIDAT", "20260303"}});
        f.row("L117", {{"ORDCDE", "OTJN"}, {"MATCDE", "MTJN"}, {"ORDSLN", 1}, {"BACODE", "TJN"}, {"JNGNUM", "21"}});
        Board board({"TJN"});
        Dialog dialog(board);
        // The number is typed with hyphens, stored as digits only and shown with hyphens again on
        // the board.
        dialog.d.MODTEL_MR->setText("010-3333-4444");
        QVERIFY(dialog.d.Save());
        QCOMPARE(f.one("SELECT MODTEL FROM L222 WHERE BACODE = 'TJN'"), QString("01033334444"));
        QCOMPARE(f.one("SELECT CONCAT_WS('|', MIICDE, BAECDE, MIIDAT) FROM L333 WHERE BACODE = 'TJN'"),
                 QString("11|02|20260303"));
        QCOMPARE(f.one("SELECT COUNT(*) FROM L117 WHERE BACODE = 'TJN' AND JNGNUM = '21'"), QString("1"));
        QCOMPARE(f.one("SELECT RESRMK FROM L114 WHERE BACODE = 'TJN'"), QString("핸드폰 수정"));
        QCOMPARE(board.cell("MODTEL"), QString("010-3333-4444"));
    }

    // The first date is recorded as event 18 and a later change of it as event 17. Each save has
    // to carry the date to the linked line too, which is checked after the first.
    void scheduledDateWithLinkedLine()
    {
        auto &f = *m_fx;
        f.line("TJS", {{"PANCDE", "TJS01"}, {"NEWSAB", "MTJS2"}});
        // The two lines share one ORDCDE, and the NEWSAB of TJS equals the MATCDE of this line;
        // that is the link the save follows.
        f.line("TJS2", {{"ORDCDE", "OTJS"}, {"MATCDE", "MTJS2"}});
        Board board({"TJS"});
        {
            Dialog dialog(board);
            dialog.d.YEADAT_MR->SetText("20261201");
            // Date and time are separate fields and are stored together, without the colon:
            // 20261201 and 14:30 become 20261201 1430.
            dialog.d.ADDTME_SA->setText("14:30");
            QVERIFY(dialog.d.Save());
        }
        QCOMPARE(f.one("SELECT YEADAT FROM L222 WHERE BACODE = 'TJS'"), QString("20261201 1430"));
        QCOMPARE(f.one("SELECT DCHDAT FROM L333 WHERE BACODE = 'TJS'"), QString("20261201"));
        // JNGTIM holds the scheduled time 1430 here, not the time of the save, which would be
        // 1000.
        QCOMPARE(f.one("SELECT CONCAT_WS('|', JNGCDE, JNGNUM, JNGTIM, REVMAN) FROM L117 WHERE BACODE = 'TJS'"),
                 QString("예정일등록|18|1430|20261201"));
        QCOMPARE(f.one("SELECT RESRMK FROM L114 WHERE BACODE = 'TJS'"), QString("예정일 수정->20261201"));
        // The linked line was created without a date, so both values can only come from the save
        // on TJS.
        QCOMPARE(f.one("SELECT CONCAT(A.YEADAT, '|', G.DCHDAT) FROM L222 A JOIN L333 G ON G.ORDCDE = A.ORDCDE AND "
                       "G.MATCDE = A.MATCDE WHERE A.BACODE = 'TJS2'"),
                 QString("20261201 1430|20261201"));
        {
            Dialog again(board);
            QCOMPARE(again.d.ADDTME_SA->text(), QString("14:30"));
            again.d.YEADAT_MR->SetText("20261205");
            QVERIFY(again.d.Save());
        }
        // Sorting by ORDSLN puts the events in the order they were written, so 18,17 also proves
        // that the first event was kept.
        QCOMPARE(f.one("SELECT GROUP_CONCAT(JNGNUM ORDER BY ORDSLN) FROM L117 WHERE BACODE = 'TJS'"), QString("18,17"));
    }

    // The first order has no settlement owner and gets one through the save. The second belongs to
    // an owner of another carrier, which blocks the amounts but not the other fields.
    void addressAmountsAndOwner()
    {
        auto &f = *m_fx;
        // OWNAD2 and CHLHAK, and BAESAB in the next row, are filled only so that the address
        // change can be seen to empty them.
        f.line("TJA", {{"PANCDE", "TJS01"}, {"DEVCDE", "TJD01"}, {"OWNAD2", "101호"}, {"CHLHAK", "20260301"}});
        f.row("L333", {{"ORDCDE", "OTJA"}, {"MATCDE", "MTJA"}, {"BACODE", "TJA"}, {"BAESAB", "TJ기사"}});
        f.line("TJO", {{"PANCDE", "TJS01"}, {"DEVCDE", "TJD01"}, {"SUNAMT", 3000}});
        // The owner's DAEPOO is TJD02 while the orders have TJD01 as DEVCDE; this difference is
        // what makes the amount change on TJO fail.
        TestEnv::ownerExec("INSERT INTO L001 (USERID, USERNM, DAEPOO, GUUBUN) VALUES ('TJOWN', 'TJ배송', 'TJD02', '2')");
        f.row("L111_JNG", {{"BACODE", "TJO"}, {"SABUNN", "TJOWN"}});
        DialogScript script;
        Board board({"TJA", "TJO"});
        {
            Dialog dialog(board);
            dialog.d.OWNADD_MR->setText("서울 새주소");
            dialog.d.SUNAMT_MR->SetValue(5000);
            QVERIFY(dialog.d.Save());
        }
        // The new address goes into both OWNADD and OWNAD1. The two empty places before 5000 are
        // OWNAD2 and CHLHAK.
        QCOMPARE(f.one("SELECT CONCAT_WS('|', OWNADD, OWNAD1, OWNAD2, CHLHAK, SUNAMT + 0) FROM L222 WHERE BACODE = 'TJA'"),
                 QString("서울 새주소|서울 새주소|||5000"));
        QCOMPARE(f.one("SELECT BAESAB FROM L333 WHERE BACODE = 'TJA'"), QString(""));
        // The table holds the user's code, while the board shows the name of the same user in its
        // SABUNN column.
        QCOMPARE(f.one("SELECT SABUNN FROM L111_JNG WHERE BACODE = 'TJA'"), QString("TBUSER"));
        // The amount comes first in the note although the address was entered first, so the order
        // of the texts doesn't follow the order of the edits.
        QCOMPARE(f.one("SELECT RESRMK FROM L114 WHERE BACODE = 'TJA'"), QString("선불금 수정/주소 수정"));
        QCOMPARE(board.cell("SABUNN"), QString("TJ사용자"));
        QCOMPARE(board.cell("SUNAMT").toDouble(), 5000.0);

        // an owner of another carrier: the amounts stay, the rest is saved
        {
            Dialog dialog(board, 1);
            dialog.d.SUNAMT_MR->SetValue(9000);
            dialog.d.ITMLST_MR->setText("TJ새상품");
            QVERIFY(dialog.d.Save());
        }
        // The script has been listening since before the first dialog, so a single message also
        // means that the first save raised none.
        QCOMPARE(JournalTexts(script), QStringList{"선/착불비 수정은 출고된 배송사만 수정 할 있습니다, 배송사에 문의해 주세요. "});
        QCOMPARE(f.one("SELECT CONCAT(SUNAMT + 0, '|', ITMLST) FROM L222 WHERE BACODE = 'TJO'"), QString("3000|TJ새상품"));
        // The board was built without an amount, so the 3000 was put there by the save: the stored
        // value and not the rejected 9000.
        QCOMPARE(board.cell("SUNAMT", 1).toDouble(), 3000.0);
        QCOMPARE(f.one("SELECT RESRMK FROM L114 WHERE BACODE = 'TJO'"), QString("상품명수정"));
    }

    // The happy call can be registered once and is locked afterwards. The masked row checks that
    // shortened text on the board never reaches the tables when the dialog is saved unchanged.
    void happyCallAndAMaskedRow()
    {
        auto &f = *m_fx;
        f.line("TJH", {{"PANCDE", "TJS01"}});
        // The database holds the full values. CHNCDE names the MATCDE of TJM2, so masked text
        // could also reach that linked line.
        f.line("TJM", {{"PANCDE", "TJS01"}, {"MEMNME", "홍길동"}, {"OWNTEL", "0212345678"}, {"MODTEL", "01012345678"},
                       {"OWNADD", "서울특별시 종로구 세종대로 1"}, {"CHNCDE", "MTJM2"}});
        f.line("TJM2", {{"ORDCDE", "OTJM"}, {"MATCDE", "MTJM2"}, {"MEMNME", "홍길동"}, {"MODTEL", "01012345678"}});
        // The first map is empty because cells are matched to labels by position; the masked cells
        // belong to TJM.
        Board board({"TJH", "TJM"}, {{}, {{"STATUS", "현장취소_일반"}, {"MEMNME", "홍길*"}, {"MODTEL", "010-1234-****"}}});
        {
            Dialog dialog(board);
            dialog.d.hpycal_chk->setChecked(true);
            QVERIFY(dialog.d.Save());
        }
        // The time of the call is the server's clock at the save.
        QCOMPARE(f.one("SELECT CONCAT(HPYCAL, '|', HPYTME) FROM L111_JOBS WHERE BACODE = 'TJH'"), QString("Y|20260304 1000"));
        QCOMPARE(f.one("SELECT DCHDAT FROM L333 WHERE BACODE = 'TJH'"), QString("20260304"));
        QCOMPARE(f.one("SELECT CONCAT(COUNT(*), MAX(JNGCDE)) FROM L117 WHERE BACODE = 'TJH' AND JNGNUM = '24'"),
                 QString("1해피콜진행"));
        QCOMPARE(f.one("SELECT RESRMK FROM L114 WHERE BACODE = 'TJH'"), QString("해피콜등록"));
        {
            Dialog again(board);
            QVERIFY(again.d.hpycal_chk->isChecked());
            QVERIFY(!again.d.hpycal_chk->isEnabled());
        }

        {
            Dialog masked(board, 1);
            // The full name in the field shows that it was loaded from the database and not taken
            // from the masked cell.
            QCOMPARE(masked.d.MEMNME_MR->text(), QString("홍길동"));
            QVERIFY(masked.d.Save());
        }
        QCOMPARE(f.one("SELECT CONCAT_WS('|', MEMNME, OWNTEL, MODTEL, OWNADD) FROM L222 WHERE BACODE = 'TJM'"),
                 QString("홍길동|0212345678|01012345678|서울특별시 종로구 세종대로 1"));
        QCOMPARE(f.one("SELECT CONCAT_WS('|', MEMNME, MODTEL) FROM L222 WHERE BACODE = 'TJM2'"), QString("홍길동|01012345678"));
        // A note would mean that the save had taken the difference between the masked and the full
        // values for a change.
        QCOMPARE(f.one("SELECT COUNT(*) FROM L114 WHERE BACODE = 'TJM'"), QString("0"));
    }

    // One selected record opens the edit dialog, several open the popup menu, and a delivered or
    // finally cancelled record gives only a message. The two hooks stand in for the dialog and the
    // menu, which would otherwise wait for a user.
    void rightClick()
    {
        auto &f = *m_fx;
        f.line("TJR1", {{"PANCDE", "TJS01"}});
        f.line("TJR2", {{"PANCDE", "TJS01"}});
        // ORCDA2 is what marks the cancellation as confirmed; the board row for this label carries
        // no status.
        f.row("L111_JOBS", {{"BACODE", "TJR2"}, {"ORCDA2", "20260303"}});
        f.exec("INSERT INTO I101 (SABUNN, CMPNME, SAUPNM, DELUSE) VALUES ('TJS01', 'TJ판매', 'TJS01', 'N')");
        DialogScript script;
        // TJR3 has no line in the database, so its refusal rests on the STATUS cell of the board.
        Board board({"TJR1", "TJR2", "TJR3"}, {{}, {}, {{"STATUS", "배송완료"}}});
        auto *menus = board.b.Menus;
        int opened = 0;
        // Starts as true so that the final check can pass only if the hook ran and found the
        // button hidden.
        bool deleteShown = true;
        menus->RunEditDialog = [&](TfJW7117 &d) {
            ++opened;
            deleteShown = !d.cxButton4->isHidden();
            return 0;
        };
        QMenu *shown = nullptr;
        menus->ShowMenu = [&shown](QMenu &m, const QPoint &) { shown = &m; };
        Grid::View *grid = board.b.cxGrid2;
        // The selection is cleared after the focus has moved, so that exactly the listed records
        // are selected whatever the focus change did.
        const auto select = [grid](QList<int> records) {
            grid->setFocusedRecord(records.first());
            grid->clearSelection();
            for (int r : records)
                grid->selectRecord(r, true);
        };
        select({2});
        menus->RightClick({});
        select({1});
        menus->RightClick({});
        QCOMPARE(JournalTexts(script), (QStringList{"배송완료된 데이터는 수정이 불가 합니다.. ",
                                                    "주문취소가 확정된 데이터는 수정이 불가합니다. "}));
        QCOMPARE(opened, 0);
        select({0});
        menus->RightClick({});
        QCOMPARE(opened, 1);
        QVERIFY(!deleteShown);
        select({0, 1});
        menus->RightClick({});
        QCOMPARE(shown, menus->PopupMenu2);
        select({1});
        // This path has its own wording: its message ends in two full stops where the right
        // click's ends in one.
        menus->EditFocusedRow();
        QCOMPARE(JournalTexts(script).last(), QString("주문취소가 확정된 데이터는 수정이 불가합니다.. "));
    }

    // The order line is written before the note and stays written when the note fails. Save() then
    // reports failure and the dialog stays open, but the new name is already in L222.
    void aFailingNoteKeepsTheDialogOpen()
    {
        auto &f = *m_fx;
        f.line("TJF", {{"PANCDE", "TJS01"}});
        DialogScript script;
        Board board({"TJF"});
        Dialog dialog(board);
        dialog.d.MEMNME_MR->setText("TJ새이름");
        // Creating a trigger whose name exists is an error, so one left over from an earlier run
        // is dropped first.
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS TJ_L114_FAIL_T");
        TestEnv::ownerExec("CREATE TRIGGER TJ_L114_FAIL_T BEFORE INSERT ON L114 FOR EACH ROW "
                           "BEGIN IF NEW.BACODE = 'TJF' THEN "
                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'injected failure'; END IF; END");
        // The result is kept in a variable because a failed QVERIFY returns at once; this way the
        // trigger is gone before any check can end the test.
        const bool saved = dialog.d.Save();
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS TJ_L114_FAIL_T");
        QVERIFY(!saved);
        QVERIFY(dialog.d.isVisible());
        QVERIFY(JournalTexts(script).last().contains("injected failure"));
        QCOMPARE(f.one("SELECT MEMNME FROM L222 WHERE BACODE = 'TJF'"), QString("TJ새이름"));
    }

private:
    std::unique_ptr<BoardFixture> m_fx;
};

QTEST_MAIN(TestJW7117)
#include "tst_JW7117.moc"
