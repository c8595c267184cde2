// The member query against the private database through the middleware: a
// partner user sees his own company fixed and only its members, an operator
// without a company is asked for one, deleted users and operator staff never
// appear, and the id and name match anywhere. Fixture rows carry "TAQ".
#include "core/framework/qdedit.h"
#include "core/framework/qdpopedit.h"
#include "fixturedb.h"
#include <QPushButton>
#include "platform/grid/view.h"
#include "core/util/general.h"
#include "screens/admin/IE1014.h"
#include "screens/masters/mastersupport.h"
#include "tests/screens/masters/settingsfixture.h"

#include <QPushButton>

namespace {

// Returns the USERID column of the grid in sorted order, so an expected list does not depend on
// the order in which the query delivers rows.
QStringList ids(const TfIE1014 &w)
{
    QStringList out;
    for (int r = 0; r < w.cxGrid1->model()->recordCount(); ++r)
        out << CellText(w.cxGrid1, r, "USERID");
    out.sort();
    return out;
}

} // namespace

// The rows are written once for the whole run and the tests only read them. Each test signs in for
// itself, so none relies on the user left by another.
class TstIE1014 : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsFixture> m_fx;

private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<SettingsFixture>();
        // Clears rows left by a run that stopped early, which could collide with the inserts
        // below. It must follow the creation of m_fx, because the cleanup returns at once while
        // that is null.
        cleanupTestCase();
        TestDb::exec(m_fx->db(), "INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN, SUNGIN) VALUES "
                                 "('TAQ-1', 'TAQ01', 'TAQ판매', '1', 'Y'), ('TAQ-2', 'TAQ02', 'TAQ배송', '2', 'Y')");
        // For TAQ01 only TAQU1 and TAQU4 may show: TAQU2 has DELUSE 'Y', TAQU3 has CUSCHK 'N' and
        // TAQU5 belongs to TAQ02. TAQU2, TAQU3 and TAQU5 share the name ending of TAQU1, so a name
        // search that dropped one of these conditions would return extra ids.
        TestDb::exec(m_fx->db(), "INSERT INTO L001 (USERID, USERNM, CUSCHK, DELUSE, DAEPOO, CMPTEL, MODTEL) VALUES "
                                 "('TAQU1', '김가나', 'Y', 'N', 'TAQ01', '02-123-4567', '01012345678'), "
                                 "('TAQU2', '이가나', 'Y', 'Y', 'TAQ01', '', ''), "
                                 "('TAQU3', '박가나', 'N', 'N', 'TAQ01', '', ''), "
                                 "('TAQU4', '최다라', 'Y', 'N', 'TAQ01', '', ''), "
                                 "('TAQU5', '정가나', 'Y', 'N', 'TAQ02', '', '')");
    }

    void cleanupTestCase()
    {
        if (!m_fx)
            return;
        TestDb::exec(m_fx->db(), "DELETE FROM L001 WHERE USERID LIKE 'TAQU%'");
        TestDb::exec(m_fx->db(), "DELETE FROM I101 WHERE SAUPNM LIKE 'TAQ-%'");
    }

    void partnerSeesHisOwnMembers()
    {
        DialogScript script;
        SettingsFixture::signIn("판매자", "TAQ01", "TAQ판매");
        TfIE1014 w(nullptr);
        w.show();
        QVERIFY(!w.PANCDE_SA->isEnabled());
        QCOMPARE(w.PANCDE_SA->text(), QString("TAQ01"));
        QCOMPARE(ids(w), (QStringList{"TAQU1", "TAQU4"}));
        // Finds TAQU1 in either position, since the two expected rows may come in any order.
        const int row = CellText(w.cxGrid1, 0, "USERID") == "TAQU1" ? 0 : 1;
        QCOMPARE(CellText(w.cxGrid1, row, "CMPTEL"), FormatPhoneNo("021234567"));
        QCOMPARE(CellText(w.cxGrid1, row, "MODTEL"), FormatPhoneNo("01012345678"));
        // a code put into the disabled edit by other code is not his
        w.PANCDE_SA->setText("TAQ02");
        w.FindBtn->click();
        // TAQU5 would appear here if the search took its company from the edit's text.
        QCOMPARE(ids(w), (QStringList{"TAQU1", "TAQU4"}));
        QVERIFY(script.journal().isEmpty());
    }

    void operatorMustChooseACompany()
    {
        DialogScript script;
        SettingsFixture::signIn("관리자");
        TfIE1014 w(nullptr);
        w.show();
        QVERIFY(w.PANCDE_SA->isEnabled());
        // Showing the window already runs the search, so the message is in the journal before any
        // button is pressed.
        QCOMPARE(journalTexts(script), QStringList{"업체코드를  등록해 주세요. "});
        QCOMPARE(w.cxGrid1->model()->recordCount(), 0);
        w.PANCDE_SA->setText("TAQ02");
        w.PANNME_SA->setText("TAQ배송");
        w.DoFind();
        QCOMPARE(ids(w), QStringList{"TAQU5"});
    }

    void idAndNameMatchAnywhere_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected");
        // The fragment starts after "TA", so a match on the beginning of the id would find
        // nothing.
        QTest::newRow("id inside") << "QU4" << "" << QStringList{"TAQU4"};
        QTest::newRow("name inside") << "" << "가나" << QStringList{"TAQU1"};
        QTest::newRow("name end") << "" << "다라" << QStringList{"TAQU4"};
        // "U1" fits only TAQU1 and "다라" only TAQU4. The empty result shows that both conditions
        // must hold; joined by OR they would return both ids.
        QTest::newRow("both") << "U1" << "다라" << QStringList{};
    }

    void idAndNameMatchAnywhere()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QStringList, expected);
        SettingsFixture::signIn("슈퍼");
        TfIE1014 w(nullptr);
        // The search fields are filled before show(), because showing the window runs the query
        // that the test reads.
        w.PANCDE_SA->setText("TAQ01");
        w.PANNME_SA->setText("TAQ판매");
        w.USERID_SA->setText(id);
        w.KORNME_SA->setText(name);
        w.show();
        QCOMPARE(ids(w), expected);
    }
};

QTEST_MAIN(TstIE1014)
#include "tst_IE1014.moc"
