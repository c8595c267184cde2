// The single order entry against the private database through the
// middleware, both variants: a new order with its numbers and state row, the
// customer-kind presets, the duplicate refusal before any number is drawn,
// edits and deletes of printed and unprinted lines, the input checks, the
// receiver look-up with its picker, and a failed insert that leaves nothing.
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdnumedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "intakefixture.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "screens/intake/LE5103.h"
#include "screens/intake/LE5203.h"
#include "screens/masters/mastersupport.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace {

// The day init() sets on the database session, in the form ADDDAT and JUUHAK are stored in. Tests
// seed rows with it and expect it back in saved lines, so this constant and the timestamp in
// init() must change together.
const char *const kToday = "20260304";

// Reads a cell from the grid's column buffers, where rows count from 0. RowToLinkWorkR() counts
// from 1: the delete test selects row 2 there and then reads the remaining rows as 0 and 1.
QString rowText(TqdGrid *grid, const char *field, int row)
{
    return grid->Buffer[grid->ColIndexByName(QString::fromLatin1(field))].value(row).toString();
}

} // namespace

// Every test opens its own screen, but all of them share one database fixture. What they store is
// recognised by its TI prefixes, so a new test has to keep to those prefixes or its rows stay
// behind.
class TestLE5103 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The service check comes before the fixture is made. If it leaves the function here, m_fx
        // stays null, which is why init() and both clean-ups test the pointer first.
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<SettingsFixture>();
        // Removes what an aborted earlier run may have left, so that the customers below are not
        // inserted a second time.
        cleanupTestCase();
        // One customer for each case of GUUBUN and JUNCHK the tests need. TIK6 and TIK8 are both
        // kind 6 and differ only in JUNCHK, which isolates the effect of that flag.
        exec("INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN, JUNCHK, SUNGIN) VALUES "
             "('TI-E1', 'TIC5', 'TI고객', '1', 'N', 'Y'), ('TI-E2', 'TID5', 'TI배송', '2', 'N', 'Y'), "
             "('TI-E3', 'TIK3', 'TI겸업삼', '3', 'Y', 'Y'), ('TI-E6', 'TIK6', 'TI겸업육', '6', 'Y', 'Y'), "
             "('TI-E7', 'TIK7', 'TI겸업칠', '7', 'Y', 'Y'), ('TI-E8', 'TIK8', 'TI겸업팔', '6', 'N', 'Y')");
    }
    void init()
    {
        if (!m_fx)
            return;
        // Runs before each test and each data row, so serial numbers, duplicate checks and
        // searches start without lines of the TI customers.
        clearLines();
        // In MySQL and MariaDB this holds NOW() at a fixed moment for the session that runs it, so
        // date comparisons don't depend on the day of the run.
        exec("SET timestamp = UNIX_TIMESTAMP('2026-03-04 10:00:00')");
        SettingsFixture::signIn("슈퍼");
    }
    void cleanup()
    {
        // Dropped here and not at the end of its test, because a failing QCOMPARE or QVERIFY
        // returns from the test at once and the trigger would remain. IF EXISTS lets the other
        // tests pass through.
        if (m_fx)
            exec("DROP TRIGGER IF EXISTS TI_L222_INSERT_FAIL");
    }
    // Called by Qt Test at the end and by initTestCase() at the start, so it must work whether or
    // not any rows exist.
    void cleanupTestCase()
    {
        if (!m_fx)
            return;
        clearLines();
        exec("DELETE FROM I101 WHERE SAUPNM LIKE 'TI-E%'");
    }

    void aNewOrderOfTheCarrierVariant()
    {
        // A line of the same customer and day with serial number 4 in batch 1. The new order is
        // expected as 998/5, so the serial number counts on across batches and doesn't begin again
        // in batch 998.
        exec("INSERT INTO L222 (BACODE, CUSCDE, ADDDAT, ADMSER, ADMCHH, ORDCDE) VALUES ('TIOLD1', 'TIC5', ?, 4, 1, 'TIX')",
             {kToday});
        DialogScript script;
        TfLE5103 w(nullptr);
        w.show();
        const QString label = enterOrder(w, "TIC5", "TIO-1", "010-1234-5678");
        QVERIFY2(!label.isEmpty(), qPrintable(dialogTexts(script)));
        QCOMPARE(dialogTexts(script), QString());
        // Besides the numbers this pins three conversions: the phone loses its dashes, the two
        // address fields are joined by one space, and the customer also becomes PANCDE while the
        // typed partner goes to DEVCDE.
        QCOMPARE(m_fx->one("SELECT CONCAT_WS('/', ADMCHH, ADMSER, PANCDE, DEVCDE, OWNTEL, OWNADD, ADDDAT, CUSCDE, JUUHAK) "
                           "FROM L222 WHERE BACODE = ?",
                           {label}),
                 QString("998/5/TIC5/TID5/01012345678/서울특별시 중구/%1/TIC5/%1").arg(kToday));
        QVERIFY(QRegularExpression("^6\\d{9}$").match(label).hasMatch());
        const QString match = m_fx->one("SELECT MATCDE FROM L222 WHERE BACODE = ?", {label});
        QVERIFY2(QRegularExpression("^7\\d{9}$").match(match).hasMatch(), qPrintable(match));
        QVERIFY(QRegularExpression("^\\d{8} \\d\\d:\\d\\d:\\d\\d$")
                    .match(m_fx->one("SELECT ENTTME FROM L222 WHERE BACODE = ?", {label}))
                    .hasMatch());
        // The state row in L333 has to carry the same match number as the line in L222, or the two
        // could not be tied together by it.
        QCOMPARE(m_fx->one("SELECT CONCAT(ORDCDE, '/', MATCDE) FROM L333 WHERE BACODE = ?", {label}),
                 QString("TIO-1/") + match);
        // The grid holds just the saved line; TIOLD1 is not in it, although it has the same
        // customer and day.
        QCOMPARE(w.grd->RecordCount(), 1);
        QCOMPARE(w.CA->GetCurStateMode(), smBrowse);
    }

    void aNewOrderOfTheSellerVariant()
    {
        DialogScript script;
        TfLE5203 w(nullptr);
        w.show();
        // The member is null in this variant, so code working on both screens has to test it
        // before use.
        QVERIFY(!w.ORDNME_MR);
        // The roles are swapped against the carrier variant: the customer TID5 ends up in DEVCDE,
        // and enterOrder() types TIC5 as PANCDE.
        const QString label = enterOrder(w, "TID5", "TIO-S", "01099998888");
        QVERIFY2(!label.isEmpty(), qPrintable(dialogTexts(script)));
        QCOMPARE(m_fx->one("SELECT CONCAT_WS('/', DEVCDE, PANCDE, JUUHAK, ADMCHH) FROM L222 WHERE BACODE = ?", {label}),
                 QString("TID5/TIC5/%1/998").arg(kToday));
    }

    // The expected text is DEVCDE/MAKCDE/JUUHAK. Kind 3 leaves MAKCDE empty, kinds 6 and 7 put the
    // customer there too, and all three get the day as JUUHAK.
    void customersOfTheirOwnCarryTheirOrders_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("stored");   // DEVCDE/MAKCDE/JUUHAK
        QTest::newRow("kind 3") << "TIK3" << QString("TIK3//%1").arg(kToday);
        QTest::newRow("kind 6") << "TIK6" << QString("TIK6/TIK6/%1").arg(kToday);
        QTest::newRow("kind 7") << "TIK7" << QString("TIK7/TIK7/%1").arg(kToday);
        // Two slashes mean three empty strings. CONCAT_WS leaves out NULL values together with
        // their separator, so a NULL column would give a shorter text and fail.
        QTest::newRow("kind 6 without JUNCHK") << "TIK8" << QString("//");
    }
    void customersOfTheirOwnCarryTheirOrders()
    {
        QFETCH(QString, customer);
        QFETCH(QString, stored);
        DialogScript script;
        TfLE5103 w(nullptr);
        w.show();
        // The empty partner clears DEVCDE after DoNew() has run, so a customer code found there
        // afterwards was filled in later and is not left from opening the entry.
        const QString label = enterOrder(w, customer, "TIO-K", "0212345678", QString());
        QVERIFY2(!label.isEmpty(), qPrintable(dialogTexts(script)));
        QCOMPARE(m_fx->one("SELECT CONCAT_WS('/', DEVCDE, MAKCDE, JUUHAK) FROM L222 WHERE BACODE = ?", {label}), stored);
    }

    void theSameOrderIsRefusedBeforeAnyNumberIsDrawn()
    {
        DialogScript script;
        TfLE5103 w(nullptr);
        w.show();
        QVERIFY(!enterOrder(w, "TIC5", "TIO-D", "010-1234-5678").isEmpty());
        // ORDER BY inside GROUP_CONCAT fixes the sequence of the two counters, so equal texts mean
        // that neither of them moved.
        const QString counters = m_fx->one("SELECT GROUP_CONCAT(LSTNUM ORDER BY TAKCDE) FROM NUMSEQ WHERE TAKCDE IN ('01', '07')");
        // The same phone number without dashes: the different typing must not let the second order
        // through.
        QVERIFY(enterOrder(w, "TIC5", "TIO-D", "01012345678").isEmpty());
        QCOMPARE(dialogTexts(script), QString("동일한 주문번호 접수된 건이 이미 존재 합니다."));
        QCOMPARE(m_fx->one("SELECT GROUP_CONCAT(LSTNUM ORDER BY TAKCDE) FROM NUMSEQ WHERE TAKCDE IN ('01', '07')"), counters);
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L222 WHERE ORDCDE = 'TIO-D'"), 1);

        // Editing the stored line finds itself, which is no duplicate.
        w.DoCancel();
        // The refused entry is cancelled first; then grid row 1, the stored order, is loaded into
        // the fields for editing.
        w.grd->RowToLinkWorkR(1);
        w.CA->SetCurStateMode(smEdit);
        w.ADMEMO_MR->setText("문 앞");
        w.DoSave();
        // The journal keeps all dialogs of the test, so the unchanged single text shows that this
        // save raised none.
        QCOMPARE(dialogTexts(script), QString("동일한 주문번호 접수된 건이 이미 존재 합니다."));
        QCOMPARE(m_fx->one("SELECT ADMEMO FROM L222 WHERE ORDCDE = 'TIO-D'"), QString("문 앞"));
    }

    void aFailedInsertLeavesNoLineAndNoStateRow()
    {
        // SIGNAL with SQLSTATE 45000 makes the server reject the insert, but only for this order
        // number. The error therefore arises in the middle of a save that has passed the screen's
        // own checks.
        exec("CREATE TRIGGER TI_L222_INSERT_FAIL BEFORE INSERT ON L222 FOR EACH ROW BEGIN "
             "IF NEW.ORDCDE = 'TIO-FAIL' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'kept by the test'; END IF; END");
        DialogScript script;
        TfLE5103 w(nullptr);
        w.show();
        QVERIFY(enterOrder(w, "TIC5", "TIO-FAIL", "01012345678").isEmpty());
        QCOMPARE(dialogTexts(script), QString("데이타 저장중 오류가 발생하였습니다."));
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L222 WHERE ORDCDE = 'TIO-FAIL'"), 0);
        // L333 is checked as well, because a save writes both tables and half an order must not
        // remain.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L333 WHERE ORDCDE = 'TIO-FAIL'"), 0);
    }

    void printedLinesStayAsTheyAre()
    {
        exec("INSERT INTO L222 (BACODE, CUSCDE, PANCDE, ADDDAT, ADMSER, ADMCHH, ORDCDE, MEMNME, OWNAD1, OWNTEL, PIKCHK, ADMEMO) "
             "VALUES ('TIP1', 'TIC5', 'TIC5', ?, 1, 998, 'TIO-P', '김고객', '서울', '0212345678', '1', '원래')",
             {kToday});
        // The row in P111 with the same BACODE is what makes the line count as printed. Lines
        // without one are edited and deleted normally in the other tests.
        exec("INSERT INTO P111 (BACODE, CUSCDE) VALUES ('TIP1', 'TIC5')");
        DialogScript script;
        TfLE5103 w(nullptr);
        w.show();
        find(w, "TIC5");
        QCOMPARE(w.grd->RecordCount(), 1);
        QCOMPARE(w.CUSNME_MR->text(), QString("TI고객"));
        QCOMPARE(w.PANNME_MR->text(), QString("TI고객"));   // the joined name, not the line's own column
        // Entering edit mode raises no message; the refusal comes from DoSave(). DoDelete()
        // refuses without asking for confirmation first, so exactly two texts are expected.
        w.CA->SetCurStateMode(smEdit);
        w.ADMEMO_MR->setText("바뀜");
        w.DoSave();
        w.DoDelete();
        QCOMPARE(dialogTexts(script), QString("기 출력된 자료는 수정할 수 없습니다.|기 출력된 자료는 삭제할 수 없습니다."));
        QCOMPARE(script.journal().first().value("title").toString(), QString("수정"));
        QCOMPARE(m_fx->one("SELECT ADMEMO FROM L222 WHERE BACODE = 'TIP1'"), QString("원래"));
        // The typed text must be gone from the field too, otherwise the screen would show a value
        // the database doesn't hold.
        QCOMPARE(w.ADMEMO_MR->text(), QString("원래"));
    }

    void inputChecks_data()
    {
        QTest::addColumn<QString>("receiver");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("message");
        QTest::newRow("a bracket") << "홍길동" << "02)1234-5678" << "수취인 전화번호 형식이 맞지 않습니다. 확인해 주세요";
        QTest::newRow("a letter") << "홍길동" << "010-12a4-5678" << "수취인 전화번호 형식이 맞지 않습니다. 확인해 주세요";
        QTest::newRow("13 digits") << "홍길동" << "0101234567890" << "수취인 전화번호 형식이 맞지 않습니다. 확인해 주세요";
        // This phone has 13 characters but 11 digits and passes, while the 13 plain digits above
        // fail: the length is counted without the dashes.
        QTest::newRow("dashes pass") << "홍길동" << "010-1234-5678" << "";
        QTest::newRow("no receiver") << "" << "010-1234-5678" << "수취인 항목은 필수 입력사항입니다.  확인해 주세요";
    }
    void inputChecks()
    {
        QFETCH(QString, receiver);
        QFETCH(QString, phone);
        QFETCH(QString, message);
        DialogScript script;
        TfLE5103 w(nullptr);
        w.show();
        // The order number takes the character code of the tag's first letter, so "a bracket" and
        // "a letter" both give TIO-C97. They don't collide, because both are refused and init()
        // clears the lines between rows.
        enterOrder(w, "TIC5", "TIO-C" + QString::number(QTest::currentDataTag()[0]), phone, "TID5", receiver);
        QCOMPARE(dialogTexts(script), message);
    }

    void theSearchRange()
    {
        DialogScript script;
        TfLE5103 w(nullptr);
        w.show();
        w.CUSCDE_SA->setText("TIC5");
        // From 1 January, 2 February is 32 days away and refused, and 1 February is 31 days away
        // and accepted, so the two searches stand on either side of the limit.
        w.ADDDAT_SA->SetText("20260101");
        w.ADDDA1_SA->SetText("20260202");
        w.DoFind();
        w.ADDDA1_SA->SetText("20260201");
        w.DoFind();   // 31 days: searched; nothing found opens a new entry
        QCOMPARE(dialogTexts(script), QString("조회일자 기간은 31일 범위 이내여야 합니다. "));
        QCOMPARE(w.CA->GetCurStateMode(), smInsert);
        w.CUSCDE_SA->clear();
        // The empty result has left the screen in insert mode, so it is put back to browsing
        // before the next search.
        w.CA->SetCurStateMode(smBrowse);
        w.DoFind();
        QVERIFY(dialogTexts(script).endsWith("|업체코를 입력하여 주세요.."));
    }

    void deletingRenumbersTheRows()
    {
        // arg() replaces every %1 in the text, so label, serial number and order number all take
        // the same i.
        for (int i = 1; i <= 3; ++i)
            exec(QStringLiteral("INSERT INTO L222 (BACODE, CUSCDE, ADDDAT, ADMSER, ADMCHH, ORDCDE, MEMNME) "
                                "VALUES ('TIR%1', 'TIC5', ?, %1, 998, 'TIO-R%1', '이름')")
                     .arg(i),
                 {kToday});
        DialogScript script;
        // The answer has to be in place before DoDelete() opens its question.
        script.answer("Yes\n");
        TfLE5103 w(nullptr);
        w.show();
        find(w, "TIC5");
        QCOMPARE(w.grd->RecordCount(), 3);
        w.grd->RowToLinkWorkR(2);
        w.DoDelete();
        QCOMPARE(dialogTexts(script), QString("자료를 삭제 하시겠습니까..?"));
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L222 WHERE BACODE = 'TIR2'"), 0);
        QCOMPARE(w.grd->RecordCount(), 2);
        QCOMPARE(rowText(w.grd, "BACODE", 0) + rowText(w.grd, "BACODE", 1), QString("TIR1TIR3"));
        // TIR3 moves up and its COLCNT becomes 2. Without renumbering the two cells would read
        // "13".
        QCOMPARE(rowText(w.grd, "COLCNT", 0) + rowText(w.grd, "COLCNT", 1), QString("12"));
    }

    void aPartnerWorksOnHisCompany()
    {
        // Replaces the sign-in made by init() for this test only; the next init() signs in the
        // usual user again.
        SettingsFixture::signIn("판매자", "TIC5", "TI고객");
        TfLE5103 w(nullptr);
        w.show();
        QCOMPARE(w.CUSCDE_SA->text(), QString("TIC5"));
        QVERIFY(w.CUSCDE_SA->isHidden());
        QVERIFY(w.ADDDAT_SA->isHidden());
        QCOMPARE(int(w.CA->VisibleButtons()), 543);
        // The labels must go along with their hidden fields. A label passes if it is hidden or
        // carries neither of the two captions.
        for (QLabel *l : w.MR->findChildren<QLabel *>())
            QVERIFY2(l->isHidden() || (l->text() != "접수일자" && l->text() != "업체코드"), qPrintable(l->text()));
    }

    // The look-up needs a delivered line: an L222 row with the receiver's data and an L333 row
    // whose BAEDAT is filled. Neither DEVNME nor any other partner name is seeded.
    void theReceiverLookUpOfExchangeOrders()
    {
        exec("INSERT INTO L222 (BACODE, CUSCDE, PANCDE, ADDDAT, ADMCHH, ORDCDE, MATCDE, MEMNME, OWNTEL, OWNAD1, OWNZIP, "
             "PIKCHK, DEVCDE, ITMLST) VALUES ('TIL1', 'TIC5', 'TIC5', '20260201', 1, 'TIO-L', 'TIM-L', '홍길동', "
             "'0211112222', '부산', '48000', '1', 'TID5', '냉장고')");
        exec("INSERT INTO L333 (BACODE, ORDCDE, MATCDE, BAEDAT) VALUES ('TIL1', 'TIO-L', 'TIM-L', '20260205')");
        DialogScript script;
        TfLE5103 w(nullptr);
        w.show();
        newEntry(w, "TIC5");
        w.PIKCHK_MR->setText("3");
        w.MEMNME_MR->setText("홍");
        w.ReceiverLookup();
        w.MEMNME_MR->setText("없는이");
        w.ReceiverLookup();
        QCOMPARE(dialogTexts(script),
                 QString("성함은 2글자 이상 넣어주세요. |찾는 고객이 없습니다.  확인을 누르면 AS신규로 등록할수 있습니다."));
        // Two syllables find the delivered line; the picker writes it back.
        w.MEMNME_MR->setText("길동");
        // ReceiverLookup() doesn't return until the picker is closed, so the choice is queued
        // beforehand and runs in the picker's event loop. Queued after the call, it would come too
        // late.
        QTimer::singleShot(0, [] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *picker = qobject_cast<TCustomerPicker *>(top))
                    picker->Choose(0);
        });
        w.ReceiverLookup();
        QCOMPARE(w.OWNAD1_MR->text(), QString("부산"));
        QCOMPARE(w.ORDCDE_MR->text(), QString("TIO-L"));
        QCOMPARE(w.DEVCDE_MR->text(), QString("TID5"));
        // The name comes from the customer table by way of DEVCDE, as the seeded line holds the
        // code alone.
        QCOMPARE(w.DEVNME_MR->text(), QString("TI배송"));
        QCOMPARE(w.ITMLST_MR->text(), QString("냉장고"));
    }

private:
    void exec(const QString &sql, const QVariantList &params = {}) { TestDb::exec(m_fx->db(), sql, params); }
    // Takes the literals as UTF-8, which the Korean names in the statements need, and passes them
    // on to the overload above. Values in params are bound to the question marks.
    void exec(const char *sql, const QVariantList &params = {}) { exec(QString::fromUtf8(sql), params); }
    // Each table is cleared by the column that carries a test prefix. L222 goes by customer,
    // because labels drawn on saving are plain digits and have none. New tests therefore need
    // order numbers starting with TIO and customers starting with TI.
    void clearLines()
    {
        exec("DELETE FROM L333 WHERE ORDCDE LIKE 'TIO%'");
        exec("DELETE FROM P111 WHERE BACODE LIKE 'TI%'");
        exec("DELETE FROM L222 WHERE CUSCDE LIKE 'TI%'");
    }

    static void find(TSingleEntryScreen &w, const QString &customer)
    {
        w.CUSCDE_SA->setText(customer);
        w.DoFind();
    }
    // Goes back to browsing before DoNew(), whatever mode an earlier refused entry left, and sets
    // the customer first because the new entry is opened for it.
    static void newEntry(TSingleEntryScreen &w, const QString &customer)
    {
        w.CUSCDE_SA->setText(customer);
        w.CA->SetCurStateMode(smBrowse);
        w.DoNew();
    }

    // A new order typed and saved; the new label, empty when not saved.
    QString enterOrder(TSingleEntryScreen &w, const QString &customer, const QString &order, const QString &phone,
                       const QString &partner = QStringLiteral("TID5"), const QString &receiver = QStringLiteral("홍길동"))
    {
        newEntry(w, customer);
        w.PIKCHK_MR->setText("1");
        // The seller variant enters PANCDE where the carrier variant enters DEVCDE. For the seller
        // the partner argument is ignored and TIC5 is used.
        TqdPopEdit *partnerEdit = w.Variant().seller ? w.PANCDE_MR : w.DEVCDE_MR;
        partnerEdit->setText(w.Variant().seller ? QStringLiteral("TIC5") : partner);
        w.ORDCDE_MR->setText(order);
        w.MEMNME_MR->setText(receiver);
        w.OWNAD1_MR->setText("서울특별시");
        w.OWNAD2_MR->setText("중구");
        w.OWNTEL_MR->setText(phone);
        w.DoSave();
        // A successful save returns the screen to browsing. Any other mode means it was refused or
        // failed, and callers see that as an empty label.
        if (w.CA->GetCurStateMode() != smBrowse)
            return {};
        // Newest first; BACODE decides between lines with the same ENTTME, which the fixed clock
        // makes possible.
        return m_fx->one("SELECT BACODE FROM L222 WHERE ORDCDE = ? AND CUSCDE = ? ORDER BY ENTTME DESC, BACODE DESC LIMIT 1",
                         {order, customer});
    }

    std::unique_ptr<SettingsFixture> m_fx;
};

QTEST_MAIN(TestLE5103)
#include "tst_LE5103.moc"
