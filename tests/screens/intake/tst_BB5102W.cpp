// The order-number duplicate dialog with a host of the test's own: the stored
// order is handed over to the uploading company in the columns its kind and
// menu choose, the group's sheet rows leave the host, a failure keeps them.
#include "intakefixture.h"
#include "screens/intake/BB5102W.h"
#include "screens/intake/duplicatehost.h"

#include "core/dialogs/msgdialog.h"
#include "core/framework/qdnavigator.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Keeps the sheet as a plain string list, so a test can compare what is left after the dialog has
// removed rows through this interface. The defaults are a kind "2" company with an empty JUNCHK
// and menu caption.
class TestHost : public TDuplicateHost {
public:
    QString company = QStringLiteral("TIUP"), kind = QStringLiteral("2"), junchk, caption;
    QStringList rows;   // the row-number cells
    QString UploadCompany() const override { return company; }
    QString UploadCompanyKind() const override { return kind; }
    QString UploadJunchk() const override { return junchk; }
    QString UploadMenuCaption() const override { return caption; }
    int RowCount() const override { return int(rows.size()); }
    QString RowNumber(int row) const override { return rows.value(row); }
    // Removing a row shifts the later ones up: once "1" is gone from {"", "1", "2", "3"}, row "3"
    // sits at index 2. An index read before a removal is stale after it.
    void RemoveRow(int row) override { rows.removeAt(row); }
    void RemoveAllRows() override { rows.clear(); }
};

const char *const kSeller = "판매자고객주문데이터엑셀업로드";
const char *const kCarrier = "배송사고객주문데이터엑셀업로드";

// rows lists row-number cells joined by colons: "1:3" stands for the rows numbered 1 and 3, not
// for a range.
TDuplicateGroup group(const QString &order, const QString &tel, const QString &rows)
{
    TDuplicateGroup g;
    g.ORDCDE = order;
    g.OWNTEL = tel;
    g.SUNSER = rows;
    return g;
}

} // namespace

class TestBB5102W : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<SettingsFixture>();
        cleanupTestCase();
    }
    void init()
    {
        if (!m_fx)
            return;
        // Every test and data row starts from the same three lines, because a hand-over rewrites
        // their company columns. TIB1 and TIB2 share match code TIM1 under different order
        // numbers; TIB3 stands apart under TIM2.
        exec("DELETE FROM L222 WHERE BACODE LIKE 'TIB%'");
        exec("INSERT INTO L222 (BACODE, ORDCDE, MATCDE, OWNTEL, DEVCDE, PANCDE, MAKCDE) VALUES "
             "('TIB1', 'TIX', 'TIM1', '01012345678', 'TIOD', 'TIOP', 'TIOM'), "
             "('TIB2', 'TIX-2', 'TIM1', '01012345678', 'TIOD', 'TIOP', 'TIOM'), "
             "('TIB3', 'TIY', 'TIM2', '0212345678', 'TIOD', 'TIOP', 'TIOM')");
        SettingsFixture::signIn("슈퍼");
    }
    void cleanup()
    {
        // A failed check returns from the test function at once, so the trigger is dropped here,
        // where Qt Test comes after pass and failure alike.
        if (m_fx)
            exec("DROP TRIGGER IF EXISTS TI_L222_FAIL");
    }
    void cleanupTestCase()
    {
        if (m_fx)
            exec("DELETE FROM L222 WHERE BACODE LIKE 'TIB%'");
    }

    void handsTheStoredOrderOver_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("junchk");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("companies");   // DEVCDE/PANCDE/MAKCDE after the run
        // Kind 2 writes the uploader TIUP into DEVCDE, kind 1 into PANCDE. Kind 3 follows the menu
        // caption while JUNCHK is empty or "N", and fills both columns with "Y".
        QTest::newRow("carrier") << "2" << "" << kCarrier << "TIUP/TIOP/TIOM";
        QTest::newRow("seller") << "1" << "N" << kSeller << "TIOD/TIUP/TIOM";
        QTest::newRow("3 without JUNCHK, carrier menu") << "3" << "N" << kCarrier << "TIUP/TIOP/TIOM";
        QTest::newRow("3 without JUNCHK, seller menu") << "3" << "" << kSeller << "TIOD/TIUP/TIOM";
        QTest::newRow("3 with JUNCHK") << "3" << "Y" << kSeller << "TIUP/TIUP/TIOM";
        QTest::newRow("6 with JUNCHK") << "6" << "Y" << kSeller << "TIUP/TIOP/TIUP";
        QTest::newRow("7 with JUNCHK") << "7" << "Y" << kCarrier << "TIUP/TIUP/TIUP";
    }
    void handsTheStoredOrderOver()
    {
        QFETCH(QString, kind);
        QFETCH(QString, junchk);
        QFETCH(QString, caption);
        QFETCH(QString, companies);
        DialogScript script;
        TestHost host;
        host.kind = kind;
        host.junchk = junchk;
        host.caption = caption;
        host.rows = {"", "1", "2", "3", "4"};
        TfBB5102W w(nullptr, &host);
        // Typed with dashes and blanks; one order that matches nothing still leaves.
        w.SetGroups({group("TIX", " 010-1234-5678 ", "1:3"), group("TINONE", "01099998888", "4")}, 3, 1);
        QCOMPARE(w.NumTotCount->text(), QString("3"));
        w.findaClick();
        QCOMPARE(w.ModalResult(), int(mrOk));
        // Group "1:3" takes rows 1 and 3, and group "4" takes row 4 although TINONE has no stored
        // line. Row 2 and the blank cell belong to no group, so they stay.
        QCOMPARE(host.rows, (QStringList{"", "2"}));
        // The group names only TIX, yet TIX-2 must change too because it shares the match code.
        // DISTINCT folds both lines into one triple when they agree; an untouched line would add a
        // second one after a comma.
        QCOMPARE(m_fx->one("SELECT GROUP_CONCAT(DISTINCT CONCAT(DEVCDE, '/', PANCDE, '/', MAKCDE)) FROM L222 "
                           "WHERE MATCDE = 'TIM1'"),
                 companies);
        QCOMPARE(m_fx->one("SELECT CONCAT(DEVCDE, '/', PANCDE, '/', MAKCDE) FROM L222 WHERE BACODE = 'TIB3'"),
                 QString("TIOD/TIOP/TIOM"));
        QVERIFY(script.journal().isEmpty());
    }

    void closeDiscardsTheSheet()
    {
        TestHost host;
        host.rows = {"", "1", "2"};
        TfBB5102W w(nullptr, &host);
        w.SetGroups({group("TIX", "01012345678", "1")}, 1, 1);
        w.cxButton4->click();
        // Closing empties the whole sheet, including row 2 and the blank row that no group names.
        QCOMPARE(host.RowCount(), 0);
        QVERIFY(w.ModalResult() != mrOk);
        QCOMPARE(m_fx->one("SELECT DEVCDE FROM L222 WHERE BACODE = 'TIB1'"), QString("TIOD"));
    }

    void aFailedHandOverKeepsItsRows()
    {
        // Only updates of TIM2 lines are refused, so TIY fails while TIX can go through.
        exec("CREATE TRIGGER TI_L222_FAIL BEFORE UPDATE ON L222 FOR EACH ROW BEGIN "
             "IF OLD.MATCDE = 'TIM2' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'kept by the test'; END IF; END");
        DialogScript script;
        TestHost host;
        host.rows = {"", "1", "2", "3"};
        TfBB5102W w(nullptr, &host);
        w.SetGroups({group("TIY", "02-1234-5678", "1:2"), group("TIX", "01012345678", "3")}, 3, 0);
        w.findaClick();
        QVERIFY(w.ModalResult() != mrOk);
        // The refused group comes first, which shows that the run goes on after a failure: TIX
        // loses row 3, TIY keeps rows 1 and 2.
        QCOMPARE(host.rows, (QStringList{"", "1", "2"}));
        QCOMPARE(w.FailedOrders(), QStringList{"TIY"});
        QCOMPARE(journalTexts(script), QStringList{"데이타가 저장이 안되었습니다\nTIY"});
        QCOMPARE(m_fx->one("SELECT DEVCDE FROM L222 WHERE BACODE = 'TIB3'"), QString("TIOD"));
        QCOMPARE(m_fx->one("SELECT DEVCDE FROM L222 WHERE BACODE = 'TIB1'"), QString("TIUP"));
    }

private:
    void exec(const char *sql) { TestDb::exec(m_fx->db(), QString::fromUtf8(sql)); }
    std::unique_ptr<SettingsFixture> m_fx;
};

QTEST_MAIN(TestBB5102W)
#include "tst_BB5102W.moc"
