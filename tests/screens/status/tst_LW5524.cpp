// The add-boxes dialog and the factory-release date dialog against the
// private database through the middleware, the server clock fixed at
// 2026-03-04 10:00: box lines copied from their source with new numbers in
// one transaction, a failing label number leaving nothing, the refused
// source; the factory date on selected rows with its event and note, again,
// empty, past, and a failing note. Fixture rows begin with "TW".
#include "boardfixture.h"
#include "core/framework/qdcaledit.h"
#include "platform/grid/model.h"
#include "screens/status/JW7227.h"
#include "screens/status/LW5524.h"

#include <QLineEdit>
#include <QSpinBox>

namespace {

// A data module whose label numbers run out at the n-th draw.
class RunningOutKdm : public TfKDM {
public:
    // Only draws for "01" raise the count, because the tests before the increment end the
    // condition early for any other call. With failAt = 3 the first two draws reach the server and
    // the third and later ones fail. With failAt = 0 the last test is false, so no draw fails.
    int labels = 0, failAt = 0;

protected:
    // Sits between the dialog and the real data module. A failing draw returns a result marked as
    // failed, with the text "injected" and no output values, and never reaches the server. Other
    // calls pass through unchanged, so the rest of Create() runs against the real database.
    Net::ProcResult CallProc(const QString &name, const QVariantList &args, const QStringList &outs) override
    {
        if (name == QLatin1String("gm_LastSongJangNumber") && args.value(0).toString() == QLatin1String("01") &&
            ++labels >= failAt && failAt > 0)
            return Net::ProcResult{false, QStringLiteral("injected"), {}};
        return TfKDM::CallProc(name, args, outs);
    }
};

// Takes the first column of each row as text, in the order the query returns them. A query whose
// rows differ therefore needs its own ORDER BY, and several columns have to be joined into one
// with CONCAT or CONCAT_WS.
QStringList Column(BoardFixture &f, const QString &sql)
{
    QStringList out;
    const Net::DataSet ds = f.db().Open(sql);
    for (int r = 0; r < ds.rowCount(); ++r)
        out << ds.text(r, 0);
    return out;
}

} // namespace

// One fixture serves all tests. init() deletes the TW rows before each test, not after it, so
// every test starts from an empty set whatever the previous one left, and the rows of the last
// test stay until cleanupTestCase().
class TestLW5524 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<BoardFixture>();
    }
    void init()
    {
        // Runs before each test because the tests count rows by key patterns such as 'TWA1-%', and
        // rows left by a broken run would raise those counts.
        clean();
        BoardFixture::signIn("판매자", "TWS01", "TW판매");
        Session.UserName = QStringLiteral("TW사용자");
    }
    void cleanupTestCase()
    {
        // m_fx is still null when initTestCase() ended before making the fixture, and clean()
        // dereferences it without a check.
        if (!m_fx)
            return;
        clean();
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS TW_L114_FAIL_T");
    }

    void boxLinesCopyTheirSource()
    {
        auto &f = *m_fx;
        // The line gets no MATCDE here, yet the test addresses it as "MTWA": f.line() fills in "M"
        // plus the label, as the last check on the source shows.
        f.line("TWA", {{"ORDCDE", "TWA1"}, {"DEVCDE", "TWD01"}, {"BOXQTY", "1"}, {"MEMNME", "TW수취인"},
                       {"ITMLST", "TW의자"}, {"ORDAMT", 12000}, {"SUNAMT", 3000}, {"YEADAT", "20260310"},
                       {"PANCDE", "TWS01"}, {"MAKDAT", "20260309"}});
        // Each copied field has its own text, so a value that landed in the wrong column would
        // show in the comparison further down.
        f.row("L111_JOBS", {{"BACODE", "TWA"}, {"GIOPT1", "TW옵1"}, {"GIOPT9", "TW옵9"}, {"SAUNPM", "TW사은"},
                            {"MAECHE", "TW매체"}, {"PRDCDE", "TWP"}, {"MAEDAT", "20260301"}, {"GIITAR", "TW기타"}});
        f.row("L333", {{"ORDCDE", "TWA1"}, {"MATCDE", "MTWA"}, {"BACODE", "TWA"}, {"DCHDAT", "20260311"}});
        // The carrier's counter stands at 6 for the fixed day, so this run must take 7. That is
        // the middle part of the new order numbers: source TWA1, run 7, box 1 gives "TWA1-7-1".
        TestEnv::ownerExec("REPLACE INTO CHHSEQ (CUSCDE, ADDDAT, LSTCHH) VALUES ('TWD01', '20260304', 6)");
        DialogScript script;
        TfLW5524 d(nullptr);
        d.SetSource("TWA1", "MTWA");
        d.PRNCNT_1->setValue(3);
        QVERIFY(d.Create());
        QCOMPARE(JournalTexts(script), QStringList{" 완료 되었습니다.  "});
        // ADMCHH and ADMSER repeat the two numbers at the end of ORDCDE. BOXQTY is 0 on the new
        // lines although the source has 1, while the amounts are copied in full to each line and
        // not divided by three.
        QCOMPARE(Column(f, "SELECT CONCAT_WS('|', ORDCDE, ADMCHH, ADMSER, BOXQTY, MEMNME, ITMLST, ORDAMT + 0, "
                           "SUNAMT + 0, ENTCDE, ENTTME, ADDDAT, YEADAT, DEVCDE) FROM L222 WHERE ORDCDE LIKE 'TWA1-%' "
                           "ORDER BY ORDCDE"),
                 (QStringList{"TWA1-7-1|7|1|0|TW수취인|TW의자|12000|3000|TWS01|20260304 10:00:00|20260304|20260310|TWD01",
                              "TWA1-7-2|7|2|0|TW수취인|TW의자|12000|3000|TWS01|20260304 10:00:00|20260304|20260310|TWD01",
                              "TWA1-7-3|7|3|0|TW수취인|TW의자|12000|3000|TWS01|20260304 10:00:00|20260304|20260310|TWD01"}));
        // The three new lines have three different BACODE values but share one new MATCDE, which
        // the next query checks.
        QCOMPARE(f.one("SELECT COUNT(DISTINCT BACODE) FROM L222 WHERE ORDCDE LIKE 'TWA1-%' AND BACODE <> 'TWA'"),
                 QString("3"));
        const QStringList matches = Column(f, "SELECT DISTINCT MATCDE FROM L222 WHERE ORDCDE LIKE 'TWA1-%'");
        QCOMPARE(matches.size(), 1);
        // Reading matches[0] is possible because a failing QCOMPARE on the size has already left
        // the function.
        QVERIFY(matches[0] != "MTWA" && !matches[0].isEmpty());
        // BOXSTR holds the number of boxes asked for and then the box's own number, so "3-2" is
        // the second of three. The join runs over BACODE, which proves that each job row belongs
        // to its own new line.
        QCOMPARE(Column(f, "SELECT CONCAT_WS('|', J.BOXSTR, J.GIOPT1, J.GIOPT9, J.SAUNPM, J.MAECHE, J.PRDCDE, J.MAEDAT, "
                           "J.GIITAR) FROM L111_JOBS J JOIN L222 A ON A.BACODE = J.BACODE "
                           "WHERE A.ORDCDE LIKE 'TWA1-%' ORDER BY A.ORDCDE"),
                 (QStringList{"3-1|TW옵1|TW옵9|TW사은|TW매체|TWP|20260301|TW기타",
                              "3-2|TW옵1|TW옵9|TW사은|TW매체|TWP|20260301|TW기타",
                              "3-3|TW옵1|TW옵9|TW사은|TW매체|TWP|20260301|TW기타"}));
        // DCJDAT equals the source's YEADAT, while DCHDAT and REVMAN equal the DCHDAT of its L333
        // row. JNGTIM 1000 is the fixed clock's 10:00. The final 1 is the result of ORDSLN =
        // CODAMT. The inner joins drop a line that lacks its L333 or L117 row, so a missing row
        // shortens the list.
        QCOMPARE(Column(f, "SELECT CONCAT_WS('|', G.DCJDAT, G.DCHDAT, E.JNGCDE, E.JNGNUM, E.JNGTIM, E.REVMAN, "
                           "E.ORDSLN = A.CODAMT) FROM L222 A JOIN L333 G ON G.ORDCDE = A.ORDCDE AND G.MATCDE = A.MATCDE "
                           "JOIN L117 E ON E.ORDCDE = A.ORDCDE AND E.MATCDE = A.MATCDE "
                           "WHERE A.ORDCDE LIKE 'TWA1-%' ORDER BY A.ORDCDE"),
                 (QStringList{"20260310|20260311|예정일등록|18|1000|20260311|1",
                              "20260310|20260311|예정일등록|18|1000|20260311|1",
                              "20260310|20260311|예정일등록|18|1000|20260311|1"}));
        // the source stays as it was
        QCOMPARE(f.one("SELECT CONCAT(BOXQTY, MATCDE) FROM L222 WHERE BACODE = 'TWA'"), QString("1MTWA"));

        // a box line is no source
        const QString boxOrder = "TWA1-7-1";
        // Uses one of the lines just made as the source, with its real MATCDE, so the refusal
        // can't come from a key that isn't found. The journal still holds the first dialog's
        // message, hence last().
        TfLW5524 again(nullptr);
        again.SetSource(boxOrder, matches[0]);
        QVERIFY(!again.Create());
        QCOMPARE(JournalTexts(script).last(), QString("박스수량을  증가하여  생성된 자료를 가지고 다시 생성할수 없습니다."));
        QCOMPARE(f.one("SELECT COUNT(*) FROM L222 WHERE ORDCDE LIKE 'TWA1-%'"), QString("3"));
    }

    void aSourceWithoutDates()
    {
        auto &f = *m_fx;
        // The source is given no YEADAT and gets no L333 row. Both box lines must still be made,
        // but without any L333 or L117 rows.
        f.line("TWB", {{"ORDCDE", "TWB1"}, {"DEVCDE", "TWD02"}, {"BOXQTY", 2}});
        DialogScript script;
        TfLW5524 d(nullptr);
        d.SetSource("TWB1", "MTWB");
        d.PRNCNT_1->setValue(2);
        QVERIFY(d.Create());
        QCOMPARE(f.one("SELECT COUNT(*) FROM L222 WHERE ORDCDE LIKE 'TWB1-%'"), QString("2"));
        QCOMPARE(f.one("SELECT COUNT(*) FROM L333 WHERE ORDCDE LIKE 'TWB1-%'"), QString("0"));
        QCOMPARE(f.one("SELECT COUNT(*) FROM L117 WHERE ORDCDE LIKE 'TWB1-%'"), QString("0"));
    }

    void aMissingLabelNumberLeavesNothing()
    {
        auto &f = *m_fx;
        f.line("TWC", {{"ORDCDE", "TWC1"}, {"DEVCDE", "TWD03"}, {"BOXQTY", "1"}, {"YEADAT", "20260310"}});
        f.row("L333", {{"ORDCDE", "TWC1"}, {"MATCDE", "MTWC"}, {"BACODE", "TWC"}, {"DCHDAT", "20260311"}});
        DialogScript script;
        {
            // The inner block ends the life of this module and its connection before the results
            // are read. The dialog inside has to be gone by then too, which its later declaration
            // ensures.
            RunningOutKdm kdm;   // the data module of this test only
            // Four boxes are asked for below and the third label draw fails, so two numbers have
            // already been handed out when Create() has to give up.
            kdm.failAt = 3;
            kdm.SetHost(QString::fromStdString(TestEnv::netHost()), TestEnv::netPort());
            kdm.db->setPassword(QString::fromStdString(TestEnv::netPassword()));
            kdm.db->setPingInterval(0);
            kdm.db->Connect();
            if (kdm.db->sessionKey().isEmpty())
                TestEnv::signIn(*kdm.db);
            // SET timestamp holds for one database session only, so this separate connection needs
            // the fixed clock set again.
            kdm.db->Exec(QStringLiteral("SET timestamp = UNIX_TIMESTAMP('%1')").arg(QLatin1String(BoardFixture::kNow)));
            TfLW5524 d(nullptr);
            d.SetSource("TWC1", "MTWC");
            d.PRNCNT_1->setValue(4);
            QVERIFY(!d.Create());
        }
        // fKDM must point to the fixture's module again, since kdm was destroyed at the end of the
        // block and the next tests open dialogs that work through this global.
        fKDM = m_fx->kdm.get();
        QCOMPARE(JournalTexts(script), QStringList{"작업 도중 에러가 발생하였습니다.다시 작업해 주세요."});
        for (const char *table : {"L222", "L333", "L117"})
            QCOMPARE(f.one(QString("SELECT COUNT(*) FROM %1 WHERE ORDCDE LIKE 'TWC1-%'").arg(table)), QString("0"));
        // Job rows have no order number to search by. Leftovers are recognised by a BOXSTR for
        // four boxes and a BACODE that no L222 line has.
        QCOMPARE(f.one("SELECT COUNT(*) FROM L111_JOBS WHERE BOXSTR LIKE '4-%' AND GIITAR = '' AND BACODE NOT IN "
                       "(SELECT BACODE FROM L222)"),
                 QString("0"));
    }

    void factoryReleaseDate()
    {
        auto &f = *m_fx;
        // TWF1 already holds the date that is saved first, TWF2 has none, and TWF3 is never
        // selected and must stay untouched.
        f.line("TWF1", {{"MAKDAT", "20260305"}});
        f.line("TWF2", {});
        f.line("TWF3", {});
        DialogScript script;
        TfLI5135 board(nullptr);
        board.show();
        // The board is filled by hand and not by a search. The "O" and "M" prefixes repeat the
        // keys f.line() gives its rows, so that the dialog finds the database lines behind the
        // records.
        Grid::Model *m = board.cxGrid2->model();
        for (const char *label : {"TWF1", "TWF2", "TWF3"}) {
            const int r = m->appendRecord();
            m->setText(r, m->ColIndexByName(u"BACODE"), label);
            m->setText(r, m->ColIndexByName(u"ORDCDE"), QString("O") + label);
            m->setText(r, m->ColIndexByName(u"MATCDE"), QString("M") + label);
        }
        m->setText(0, m->ColIndexByName(u"MAKDAT"), "20260305");
        // Record 1 (TWF2) is focused and selected before record 0 (TWF1). The last part of the
        // test relies on TWF2 being written first: there TWF1 fails and TWF2 is expected to keep
        // its new date.
        board.cxGrid2->setFocusedRecord(1);
        board.cxGrid2->clearSelection();
        board.cxGrid2->selectRecord(1, true);
        board.cxGrid2->selectRecord(0, true);
        // Each call opens a new dialog on the same board, so the selection and the texts written
        // by an earlier save carry over to the next one.
        const auto save = [&board](const QString &date) {
            TfJW7227 d(&board, board.cxGrid2);
            d.show();
            d.YEADAT_MR->SetText(date);
            return d.Save();
        };
        // Joins all events into one text, so a second event for the same line would appear as an
        // extra entry.
        const auto events = [&f] {
            return f.one("SELECT GROUP_CONCAT(CONCAT(BACODE, ':', JNGNUM, ':', JNGDAT) ORDER BY BACODE) FROM L117 "
                         "WHERE BACODE LIKE 'TWF%'");
        };
        const auto notes = [&f] { return f.one("SELECT COUNT(*) FROM L114 WHERE BACODE LIKE 'TWF%' AND RESRMK = '공장출고예정 수정'"); };
        QVERIFY(!save("20260303"));   // yesterday: refused before the first row
        QCOMPARE(JournalTexts(script), QStringList{"현재 일자보다 과거일자로 변경 등록할 수  없습니다. "});
        QCOMPARE(f.one("SELECT MAKDAT FROM L222 WHERE BACODE = 'TWF1'"), QString("20260305"));
        QVERIFY(save("20260305"));
        // TWF3 appears as its bare label because its MAKDAT is an empty string. A NULL would have
        // made the whole CONCAT NULL.
        QCOMPARE(Column(f, "SELECT CONCAT(BACODE, MAKDAT) FROM L222 WHERE BACODE LIKE 'TWF%' ORDER BY BACODE"),
                 (QStringList{"TWF120260305", "TWF220260305", "TWF3"}));
        // TWF1 gets an event although its date did not change. Only the note depends on a change,
        // so the count below is 1 and not 2.
        QCOMPARE(events(), QString("TWF1:33:20260305,TWF2:33:20260305"));
        QCOMPARE(notes(), QString("1"));   // TWF1 held the date already
        // Save() also writes the date into the board's record, so the grid shows it without a new
        // search.
        QCOMPARE(m->text(1, m->ColIndexByName(u"MAKDAT")), QString("20260305"));
        QVERIFY(save("20260305"));   // again: no second event, no note
        QCOMPARE(events(), QString("TWF1:33:20260305,TWF2:33:20260305"));
        QCOMPARE(notes(), QString("1"));
        // An empty date passes the check against past dates and clears both lines. The number of
        // notes with this text stays at 1.
        QVERIFY(save(""));
        QCOMPARE(Column(f, "SELECT MAKDAT FROM L222 WHERE BACODE IN ('TWF1', 'TWF2')"), (QStringList{"", ""}));
        QCOMPARE(notes(), QString("1"));
        QCOMPARE(m->text(0, m->ColIndexByName(u"MAKDAT")), QString(""));

        // the second row's note fails: the first stays written, the dialog stays
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS TW_L114_FAIL_T");
        // The trigger rejects notes for TWF1 only. Both lines were cleared just before, so
        // 20260306 is a change for TWF1 as well and its note is attempted.
        TestEnv::ownerExec("CREATE TRIGGER TW_L114_FAIL_T BEFORE INSERT ON L114 FOR EACH ROW "
                           "BEGIN IF NEW.BACODE = 'TWF1' THEN "
                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'injected failure'; END IF; END");
        // Built here and not through save(), because the dialog must outlive Save() for the check
        // that it is still visible.
        TfJW7227 d(&board, board.cxGrid2);
        d.show();
        d.YEADAT_MR->SetText("20260306");
        const bool saved = d.Save();
        // Dropped before the first check on the result, since a failing QVERIFY leaves the
        // function and the trigger would stay in the database.
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS TW_L114_FAIL_T");
        QVERIFY(!saved);
        QVERIFY(d.isVisible());
        QVERIFY(JournalTexts(script).last().contains("injected failure"));
        QCOMPARE(f.one("SELECT MAKDAT FROM L222 WHERE BACODE = 'TWF2'"), QString("20260306"));
    }

private:
    void clean()
    {
        auto &f = *m_fx;
        // Copied lines have drawn BACODE values that don't begin with TW, so their job rows and
        // notes can only be found through L222. These two deletes must therefore run before the
        // L222 lines go.
        f.exec("DELETE FROM L111_JOBS WHERE BACODE IN (SELECT BACODE FROM L222 WHERE ORDCDE LIKE 'TW%')");
        f.exec("DELETE FROM L114 WHERE BACODE IN (SELECT BACODE FROM L222 WHERE ORDCDE LIKE 'TW%')");
        f.exec("DELETE FROM L114 WHERE BACODE LIKE 'TW%'");
        // The 'OTW%' pattern catches lines made without an ORDCDE of their own, such as TWF2,
        // whose order number is "OTWF2".
        for (const char *table : {"L222", "L333", "L117"})
            f.exec(QString("DELETE FROM %1 WHERE ORDCDE LIKE 'TW%' OR ORDCDE LIKE 'OTW%'").arg(table));
        f.clear(QStringLiteral("TW"));
        TestEnv::ownerExec("DELETE FROM CHHSEQ WHERE CUSCDE LIKE 'TWD%'");
    }

    // Null until initTestCase() has made it. The tests, init() and clean() use it unchecked.
    std::unique_ptr<BoardFixture> m_fx;
};

QTEST_MAIN(TestLW5524)
#include "tst_LW5524.moc"
