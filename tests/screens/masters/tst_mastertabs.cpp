// The master screens initialise on their first showing only: a tab brought
// to the front again (the screen hidden and shown) keeps the company, the
// search values and the grid.
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpopedit.h"
#include "itemfixture.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "screens/masters/EE1010.h"
#include "screens/masters/EE1020.h"
#include "screens/masters/JE7114.h"

#include <QPushButton>

// QtTest calls init and cleanup around every data row, so each screen starts from freshly inserted
// rows and its own message journal; only the data module is shared by the whole run.
class TestMasterTabs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ITEMS_REQUIRE_SERVICES();
        m_kdm = connectDataModule();
    }
    void init()
    {
        // The script is made before the fixture and dropped after it in cleanup, so it is there
        // for the fixture's whole life.
        script = std::make_unique<DialogScript>();
        fx = std::make_unique<ItemFixture>(QStringLiteral("TVTB"));
        fx->company("C1", QStringLiteral("고객일"), "1");
        // One row per table for company C1: the find is expected to give exactly one record on
        // whichever screen the data row names.
        fx->db.Exec(QStringLiteral("INSERT INTO E101 (WONCUS, ITMLST, ITMBUL) VALUES (?, '품목', '별칭')"), {fx->code("C1")});
        fx->db.Exec(QStringLiteral("INSERT INTO E102 (SHPCDE, SHPICD, CUSCDE, CUSICD, DANCDE, DANCD2) "
                                   "VALUES ('M', 'S', ?, 'C', 'A', 'B')"),
                    {fx->code("C1")});
        fx->db.Exec(QStringLiteral("INSERT INTO J713 (CUSCDE, JUMCDE, JUMNME) VALUES (?, 'J1', '점포')"), {fx->code("C1")});
        signIn(QStringLiteral("슈퍼"));
    }
    void cleanup()
    {
        fx.reset();
        script.reset();
    }

    void aTabSwitchKeepsEveryValue_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("companyEdit");
        QTest::newRow("EE1010") << "EE1010" << "PANCDE_SA";
        QTest::newRow("EE1020") << "EE1020" << "PANCDE_SA";
        QTest::newRow("JE7114") << "JE7114" << "DEVCDE_SA";
    }

    void aTabSwitchKeepsEveryValue()
    {
        QFETCH(QString, code);
        QFETCH(QString, companyEdit);
        std::unique_ptr<QWidget> s;
        // Any code other than the first two ends up as TfJE7114, so a new data row needs its own
        // branch here.
        if (code == "EE1010")
            s = std::make_unique<TfEE1010>();
        else if (code == "EE1020")
            s = std::make_unique<TfEE1020>();
        else
            s = std::make_unique<TfJE7114>();
        QVERIFY(showActive(*s));
        auto *company = child<TqdPopEdit>(*s, companyEdit.toLatin1().constData());
        company->setText(fx->code("C1"));
        // Null for JE7114, which makes both name steps below drop out for that screen.
        TqdEdit *name = code == "JE7114" ? nullptr : child<TqdEdit>(*s, "PRDNME_SA");
        child<QPushButton>(*s, "finda")->click();
        auto rows = [&] {
            // Item screens hand out their grid through the shared base; JE7114 is not one and is
            // read through its grid "grd". Both returns must have the same type, since the
            // lambda's result type is deduced.
            if (auto *item = dynamic_cast<TItemScreenBase *>(s.get()))
                return item->GridView()->model()->recordCount();
            return child<TqdGrid>(*s, "grd")->RecordCount();
        };
        QCOMPARE(rows(), 1);
        // The text differs from what the find ran with, so an initialisation on the second showing
        // could not leave it in place by chance.
        if (name)
            name->setText(QStringLiteral("품")); // typed after the find
        // The same object is hidden and shown, so the child pointers taken above stay valid.
        s->hide();
        QVERIFY(showActive(*s));
        QCOMPARE(company->text(), fx->code("C1"));
        if (name)
            QCOMPARE(name->text(), QStringLiteral("품"));
        QCOMPARE(rows(), 1);
        QCOMPARE(messages(*script), QStringList{});
    }

private:
    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<ItemFixture> fx;
    std::unique_ptr<DialogScript> script;
};

QTEST_MAIN(TestMasterTabs)
#include "tst_mastertabs.moc"
