// The mall credit codes against the private database through the middleware:
// a partner sees and registers only his own numbers, staff see all; a second
// registration of the same seller and mall is refused by the key with the
// screen's message, any other failure says the save failed; the input checks
// write nothing. The server clock is fixed with SET timestamp.
#include "core/framework/qdedit.h"
#include "fixturedb.h"
#include "core/framework/qdpopedit.h"
#include "platform/grid/view.h"
#include "screens/masters/LE1003.h"
#include "screens/masters/mastersupport.h"
#include "settingsfixture.h"

#include <QPushButton>

namespace {

// The cells are read from the grid's model, not from the table, so the list shows what the screen
// displays. Comparing it with an exact list also checks the order of the records.
QStringList numbers(const TfLE1003 &w)
{
    QStringList out;
    for (int r = 0; r < w.cxGrid1->model()->recordCount(); ++r)
        out << CellText(w.cxGrid1, r, "SINNUM");
    return out;
}

} // namespace

// The companies and malls are seeded once for the run, while init puts the L103 rows back before
// every test function and data row, so a number registered by one test does not reach the next.
// Every row seeded here has a code beginning with TL, and the cleanup deletes by that prefix.
class TestLE1003 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        MASTERS_REQUIRE_SERVICES();
        m_fx = std::make_unique<SettingsFixture>();
        // Rows left by a run that broke off would clash with the inserts below, so the cleanup
        // runs first. It needs m_fx, which is why the fixture is created before it.
        cleanupTestCase();
        TestDb::exec(m_fx->db(), "INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN) VALUES ('TL-L1', 'TLS01', 'TL판매일', '1'), "
                        "('TL-L2', 'TLS02', 'TL판매이', '3')");
        TestDb::exec(m_fx->db(), "INSERT INTO J104 (JOBCDE, CDEKEY, CDENME) VALUES ('B-002', 'TLMA', 'TL몰에이'), "
                        "('B-002', 'TLMB', 'TL몰비')");
        // SET timestamp holds for the database session it runs in, so the STRDAT of 20260304
        // expected below depends on the screen's insert using that same session.
        TestDb::exec(m_fx->db(), "SET timestamp = UNIX_TIMESTAMP('2026-03-04 10:00:00')");
    }

    void init()
    {
        // m_fx is still null if initTestCase ended before creating it.
        if (!m_fx)
            return;
        // Each test starts from exactly two numbers, both for TLMA, so TLMB is free to register
        // for either seller.
        TestDb::exec(m_fx->db(), "DELETE FROM L103 WHERE PANCDE LIKE 'TL%'");
        TestDb::exec(m_fx->db(), "INSERT INTO L103 (PANCDE, SHPCDE, SINNUM, STRDAT, PERMIT) VALUES "
                        "('TLS01', 'TLMA', 'TLMA-TLS01', '20250101', 'Y'), ('TLS02', 'TLMA', 'TLMA-TLS02', '20250102', 'N')");
    }

    void cleanupTestCase()
    {
        if (!m_fx)
            return;
        TestDb::exec(m_fx->db(), "DELETE FROM L103 WHERE PANCDE LIKE 'TL%'");
        TestDb::exec(m_fx->db(), "DELETE FROM I101 WHERE SAUPNM LIKE 'TL-L%'");
        // The underscore in LIKE stands for exactly one character: TLMA and TLMB match, a longer
        // key does not.
        TestDb::exec(m_fx->db(), "DELETE FROM J104 WHERE JOBCDE = 'B-002' AND CDEKEY LIKE 'TLM_'");
    }

    void partnerWorksOnHisOwnCompany()
    {
        DialogScript script;
        SettingsFixture::signIn("판매자", "TLS01", "TL판매일");
        TfLE1003 w(nullptr);
        w.show();
        QVERIFY(!w.PANCDE_SA->isEnabled());
        QCOMPARE(numbers(w), QStringList{"TLMA-TLS01"});
        // The stored 20250101 is shown with dashes, and the names of mall and seller come from
        // J104 and I101, as L103 was seeded without them.
        QCOMPARE(CellText(w.cxGrid1, 0, "STRDAT"), QString("2025-01-01"));
        QCOMPARE(CellText(w.cxGrid1, 0, "SHPNME"), QString("TL몰에이"));
        QCOMPARE(CellText(w.cxGrid1, 0, "PANNME"), QString("TL판매일"));
        QVERIFY(w.cxGrid1->model()->boolean(0, w.cxGrid1->ColIndexByName(u"PERMIT")));

        // Even a code put into the disabled edit by other code is not his.
        w.PANCDE_SA->setText("TLS02");
        w.SHPCDE_MR->setText("TLMB");
        w.SHPNME_MR->setText("TL몰비");
        w.RegisterB->click();
        // The row is looked up by mall alone, so one stored under TLS02 would be found and fail
        // the comparison. The number is mall, dash, seller: TLMB and TLS01 give TLMB-TLS01. A new
        // number starts with PERMIT N.
        QCOMPARE(m_fx->one("SELECT CONCAT(PANCDE, '/', SINNUM, '/', STRDAT, '/', PERMIT) FROM L103 "
                           "WHERE SHPCDE = 'TLMB'"),
                 QString("TLS01/TLMB-TLS01/20260304/N"));
        w.Search();
        QCOMPARE(numbers(w), (QStringList{"TLMA-TLS01", "TLMB-TLS01"}));
        QVERIFY(script.journal().isEmpty());
    }

    void staffSeeEverySellerUntilTheyPickOne()
    {
        SettingsFixture::signIn("관리자");
        TfLE1003 w(nullptr);
        w.show();
        QVERIFY(w.PANCDE_SA->isEnabled());
        // Staff see the whole table, which may hold rows other than the seeded ones, so this asks
        // for containment, not for an exact list.
        QVERIFY(numbers(w).contains("TLMA-TLS01"));
        QVERIFY(numbers(w).contains("TLMA-TLS02"));
        w.PANCDE_SA->setText("TLS02");
        w.DoFind();
        QCOMPARE(numbers(w), QStringList{"TLMA-TLS02"});
    }

    void registrationIsRefused_data()
    {
        QTest::addColumn<QString>("seller");
        QTest::addColumn<QString>("mall");
        QTest::addColumn<QString>("message");
        QTest::newRow("no mall") << "TLS02" << "" << "쇼핑몰 코드를 등록해 주세요.";
        QTest::newRow("no seller") << "" << "TLMB" << "판매자 코드를 등록해 주세요.";
        QTest::newRow("not a mall") << "TLS02" << "TLMZ" << "쇼핑몰 코드가 올바르지 않습니다. 재입력해 주세요.";
        QTest::newRow("issued already") << "TLS02" << "TLMA" << "이미 해당 쇼핑몰에 신용번호가 생성되었습니다.";
        // TL and thirty X make 32 characters, over the column's 20, so the insert fails for a
        // reason other than a duplicate key.
        QTest::newRow("any other failure") << "TL" + QString(30, 'X') << "TLMB" << "데이타가 저장이 안되었습니다";
    }

    void registrationIsRefused()
    {
        QFETCH(QString, seller);
        QFETCH(QString, mall);
        QFETCH(QString, message);
        DialogScript script;
        SettingsFixture::signIn("슈퍼");
        TfLE1003 w(nullptr);
        w.show();
        w.PANCDE_SA->setText(seller);
        w.DoFind();
        // Taken after the find, so a refused registration can be seen to leave the displayed list
        // alone as well as the table.
        const QStringList before = numbers(w);
        w.SHPCDE_MR->setText(mall);
        if (seller.size() > 20) { // the column's width stops it in the edit; the refused statement is caught too
            QCOMPARE(w.PANCDE_SA->maxLength(), 20);
            w.PANCDE_SA->setMaxLength(32767);
            // The first setText was cut to 20 characters, so the full code is set again once the
            // limit is lifted.
            w.PANCDE_SA->setText(seller);
        }
        w.RegisterB->click();
        QCOMPARE(journalTexts(script), QStringList{message});
        QCOMPARE(script.journal().first().value("title").toString(), QString("쇼핑몰신용코드등록-[LE1003]"));
        QCOMPARE(numbers(w), before);
        // The overlong seller also begins with TL, so a row stored for it, even shortened, would
        // raise the count above the two seeded ones.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM L103 WHERE PANCDE LIKE 'TL%'"), 2);
    }

    void registrationAppendsTheNewNumber()
    {
        DialogScript script;
        SettingsFixture::signIn("슈퍼");
        TfLE1003 w(nullptr);
        w.show();
        w.PANCDE_SA->setText("TLS02");
        w.PANNME_SA->setText("TL판매이");
        w.DoFind();
        w.SHPCDE_MR->setText("TLMB");
        w.SHPNME_MR->setText("TL몰비");
        w.RegisterB->click();
        // No search is run after the click: the screen itself has to bring the new number into the
        // grid.
        QCOMPARE(numbers(w), (QStringList{"TLMA-TLS02", "TLMB-TLS02"}));
        QCOMPARE(CellText(w.cxGrid1, 1, "STRDAT"), QString("2026-03-04"));
        QCOMPARE(CellText(w.cxGrid1, 1, "PANNME"), QString("TL판매이"));
        QVERIFY(!w.cxGrid1->model()->boolean(1, w.cxGrid1->ColIndexByName(u"PERMIT")));
        w.RegisterB->click();   // the same pair again
        QCOMPARE(journalTexts(script), QStringList{"이미 해당 쇼핑몰에 신용번호가 생성되었습니다."});
        QCOMPARE(numbers(w), (QStringList{"TLMA-TLS02", "TLMB-TLS02"}));
    }

private:
    std::unique_ptr<SettingsFixture> m_fx;
};

QTEST_MAIN(TestLE1003)
#include "tst_LE1003.moc"
