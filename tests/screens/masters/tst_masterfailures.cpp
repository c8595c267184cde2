// What the master screens do when the server refuses a value: the error is
// shown, the screen goes on running with what the database holds in its grid,
// and no row changed. The test runs without the programs' last-resort
// handler, so a failure a screen lets escape ends the test.
#include "../../core/qdgrid/gridfixture.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpopedit.h"
#include "itemfixture.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "screens/masters/EE1010.h"
#include "screens/masters/EE1020.h"
#include "screens/masters/JE7114.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// One character more than the 60 the item code column holds, so it is the shortest value the
// server has to refuse.
const QString kLong61 = QString(61, QLatin1Char('7'));
// Part of the server's own error text. The EE1010 and EE1020 cases expect it in the dialog,
// whereas JE7114 is expected to show its own message, kNotSaved.
const QString kTooLong = QStringLiteral("Data too long");
const QString kNotSaved = QStringLiteral("데이타가 저장이 안되었습니다");

// Each value picks both a screen and an action on it. It travels through the test data as an int
// and is cast back in the switch.
enum Case { ItemNew, ItemListed, ItemDelete, MapNew, MapDelete, StoreListed };

} // namespace

class TestMasterFailures : public QObject {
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
        fx = std::make_unique<ItemFixture>(QStringLiteral("TVFX"));
        fx->company("C1", QStringLiteral("고객일"), "1");
        fx->company("X1", QStringLiteral("택배일"), "2");
        fx->company("M1", QStringLiteral("몰일"), "4");
        signIn(QStringLiteral("슈퍼"));
    }
    void cleanup()
    {
        // Triggers are the database owner's: the desk account may create none.
        TestEnv::ownerExec(QStringLiteral("DROP TRIGGER IF EXISTS TVFX_E101_KEEP"));
        // The triggers go before the fixture is released: while they stand, the server refuses to
        // delete this customer's rows in E101 and E102. IF EXISTS is needed because the typing
        // test creates none.
        TestEnv::ownerExec(QStringLiteral("DROP TRIGGER IF EXISTS TVFX_E102_KEEP"));
        fx.reset();
        script.reset();
    }

    void refusedValuesChangeNothing_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("shown");
        QTest::newRow("EE1010 new row, 61-character item code") << int(ItemNew) << kTooLong;
        QTest::newRow("EE1010 listed row, 61-character item code") << int(ItemListed) << kTooLong;
        QTest::newRow("EE1010 delete refused") << int(ItemDelete) << QStringLiteral("kept by the test");
        QTest::newRow("EE1020 new row, 61-character mall item code") << int(MapNew) << kTooLong;
        QTest::newRow("EE1020 delete refused") << int(MapDelete) << QStringLiteral("kept by the test");
        QTest::newRow("JE7114 listed row, 101-character store name") << int(StoreListed) << kNotSaved;
    }

    void refusedValuesChangeNothing()
    {
        QFETCH(int, which);
        QFETCH(QString, shown);
        const QString c1 = fx->code("C1");
        // One row is stored in each of E101, E102 and J713, all for customer C1, so a search on
        // any of the three screens lists a single record.
        fx->db.Exec(QStringLiteral("INSERT INTO E101 (WONCUS, ITMCDE, ITMLST, CUSCDE, ITMBUL) VALUES (?, 'OLD', '있는품목', ?, '있는별칭')"),
                    {c1, fx->code("X1")});
        fx->db.Exec(QStringLiteral("INSERT INTO E102 (SHPCDE, SHPICD, CUSCDE, CUSICD, DANCDE, DANCD2, ITMLST) "
                                   "VALUES (?, 'S1', ?, 'C1', 'A', 'B', '있는상품')"),
                    {fx->code("M1"), c1});
        fx->db.Exec(QStringLiteral("INSERT INTO T101 (DEVCDE, BASCDE, KORNME) VALUES (?, ?, '기사')"), {c1, fx->code("B1")});
        fx->db.Exec(QStringLiteral("INSERT INTO J713 (CUSCDE, JUMCDE, JUMNME, BAESAB) VALUES (?, 'J1', '점포일', ?)"),
                    {c1, fx->code("B1")});
        // The trigger refuses deletes only for this test's customer, so other rows of the tables
        // stay deletable. The fourth character of the table name picks the second column: E101
        // gives WONCUS, E102 gives CUSCDE again. SQLSTATE 45000 is the code for errors raised by
        // SQL code itself, and its text is what the dialog must show.
        for (const char *table : {"E101", "E102"})
            TestEnv::ownerExec(QStringLiteral("CREATE TRIGGER TVFX_%1_KEEP BEFORE DELETE ON %1 FOR EACH ROW BEGIN "
                                       "IF OLD.CUSCDE = '%2' OR OLD.%3 = '%2' THEN SIGNAL SQLSTATE '45000' "
                                       "SET MESSAGE_TEXT = 'kept by the test'; END IF; END")
                            .arg(QLatin1String(table), c1, QLatin1String(table[3] == '1' ? "WONCUS" : "CUSCDE")));
        // Takes the three tables in one list. The table name leads each line and ORDER BY 1 fixes
        // the order, so the lists before and after can be compared directly.
        const QString snapshot = QStringLiteral(
            "SELECT CONCAT_WS('|', 'E101', WONCUS, ITMCDE, ITMLST, CUSCDE, ITMBUL) FROM E101 WHERE WONCUS = ? "
            "UNION ALL SELECT CONCAT_WS('|', 'E102', SHPCDE, SHPICD, CUSICD, ITMLST) FROM E102 WHERE CUSCDE = ? "
            "UNION ALL SELECT CONCAT_WS('|', 'J713', JUMCDE, JUMNME) FROM J713 WHERE CUSCDE = ? ORDER BY 1");
        const QStringList before = fx->rows(snapshot, {c1, c1, c1});
        QCOMPARE(before.size(), 3);

        int gridRows = -1, storedRows = -1;
        switch (Case(which)) {
        case ItemNew:
        case ItemListed:
        case ItemDelete: {
            TfEE1010 s;
            QVERIFY(showActive(s));
            child<TqdPopEdit>(s, "PANCDE_SA")->setText(c1);
            Grid::View *g = s.GridView();
            // Commits the value to the grid without opening the cell editor, which would cut it at
            // 60 characters and leave the server nothing to refuse.
            auto type = [&](int record, const char *column, const QString &value) {
                g->commitValue(record, g->ColIndexByName(QString::fromLatin1(column)), value);
            };
            if (which == ItemNew) {
                child<QPushButton>(s, "newa")->click();
                type(0, "ITMLST", QStringLiteral("새품목"));
                type(0, "ITMBUL", QStringLiteral("새별칭"));
                type(0, "ITMCDE", kLong61);
                child<QPushButton>(s, "savea")->click();
            } else {
                child<QPushButton>(s, "finda")->click();
                QCOMPARE(g->model()->recordCount(), 1);
                if (which == ItemListed) {
                    type(0, "ITMCDE", kLong61);
                    child<QPushButton>(s, "savea")->click();
                } else {
                    g->setFocus();
                    g->setFocusedCell(0, g->ColIndexByName(u"ITMLST"));
                    // Lets the focus change be handled before Delete is clicked, since the action
                    // depends on the row that has the focus.
                    QCoreApplication::processEvents();
                    script->answer("Yes\n");
                    child<QPushButton>(s, "deletea")->click();
                }
            }
            // After a refused insert the grid must hold the stored row and not the typed one, so
            // one record is expected in all three cases.
            gridRows = g->model()->recordCount();
            storedRows = 1;
            // The guard leaves a wrong row count to the comparison at the end, so no cell is read
            // from a row that may not exist.
            if (gridRows == 1)
                QCOMPARE(s.Cell(0, "ITMCDE"), QStringLiteral("OLD"));
            break;
        }
        case MapNew:
        case MapDelete: {
            TfEE1020 s;
            QVERIFY(showActive(s));
            child<TqdPopEdit>(s, "PANCDE_SA")->setText(c1);
            Grid::View *g = s.GridView();
            auto type = [&](int record, const char *column, const QString &value) {
                g->commitValue(record, g->ColIndexByName(QString::fromLatin1(column)), value);
            };
            if (which == MapNew) {
                child<QPushButton>(s, "newa")->click();
                // The other values fit their columns, and the key differs from the stored S1,
                // which leaves the 61 characters as the one reason for a refusal.
                type(0, "SHPCDE", fx->code("M1"));
                type(0, "SHPICD", kLong61);
                type(0, "CUSICD", QStringLiteral("C2"));
                type(0, "DANCDE", QStringLiteral("A"));
                type(0, "DANCD2", QStringLiteral("B"));
                child<QPushButton>(s, "savea")->click();
            } else {
                child<QPushButton>(s, "finda")->click();
                QCOMPARE(g->model()->recordCount(), 1);
                g->setFocus();
                g->setFocusedCell(0, g->ColIndexByName(u"ITMLST"));
                QCoreApplication::processEvents();
                script->answer("Yes\n");
                child<QPushButton>(s, "deletea")->click();
            }
            gridRows = g->model()->recordCount();
            storedRows = 1;
            break;
        }
        case StoreListed: {
            TfJE7114 s;
            QVERIFY(showActive(s));
            child<TqdPopEdit>(s, "DEVCDE_SA")->setText(c1);
            child<QPushButton>(s, "finda")->click();
            auto *grd = child<TqdGrid>(s, "grd");
            QCOMPARE(grd->RecordCount(), 1);
            grd->setFocus();
            QCoreApplication::processEvents();
            // The cell editor stops at the column's 13 characters: the row
            // edit is opened by typing and the value the column cannot hold
            // is put into the row as code would.
            typeInto(grd, 4, 1, QStringLiteral("n"));
            grd->SetCell(QString(101, QLatin1Char('n')), 3, 0);
            child<QPushButton>(s, "savea")->click();
            // The row count is compared directly on the next line, so both counters are simply set
            // equal for the common check at the end.
            gridRows = storedRows = 1;
            QCOMPARE(grd->RecordCount(), 1);
            break;
        }
        }
        const QStringList shownTexts = messages(*script);
        // Only the last text counts, because a delete first asks its question and shows the
        // server's refusal after it.
        QVERIFY2(!shownTexts.isEmpty() && shownTexts.last().contains(shown), qPrintable(shownTexts.join(" / ")));
        QCOMPARE(fx->rows(snapshot, {c1, c1, c1}), before);
        QCOMPARE(gridRows, storedRows);
    }

    // The item code's column holds 60 characters; the cell editor takes no more.
    void anItemCodeLongerThanItsColumnCannotBeTyped()
    {
        TfEE1010 s;
        QVERIFY(showActive(s));
        child<TqdPopEdit>(s, "PANCDE_SA")->setText(fx->code("C1"));
        child<QPushButton>(s, "newa")->click();
        Grid::View *g = s.GridView();
        g->setFocus();
        g->setFocusedCell(0, g->ColIndexByName(u"ITMCDE"));
        // F2 opens the cell editor. It has no name to search for, so it is picked up as the widget
        // that now has the focus.
        QTest::keyClick(g->tableView(), Qt::Key_F2);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClicks(editor, kLong61);
        // Of 61 typed characters 60 remain. Nothing is saved here, so this test needs no stored
        // item.
        QCOMPARE(editor->text(), kLong61.left(60));
    }

private:
    // The connection is made once, while the fixture and script are renewed for each data row, so
    // no case sees rows or messages of the one before.
    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<ItemFixture> fx;
    std::unique_ptr<DialogScript> script;
};

QTEST_MAIN(TestMasterFailures)
#include "tst_masterfailures.moc"
