// The settlement figures against the private database through the
// middleware: four tickets of job kind "11" counted per fee kind and per
// repairer in the seven measures, an empty period, the export and the
// spreadsheet button that only users who may save spreadsheets see.
#include "asfixture.h"
#include "core/framework/qdcaledit.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/sheet/reader.h"
#include "screens/afterservice/AS2001.h"

#include <QTemporaryDir>

namespace {

using Group = QPair<QString, QStringList>; // label, the seven "count/amount" of kind 11

} // namespace

// The tests share one connection because the fixed clock belongs to it; tickets and users are made
// again for each test.
class TestAS2001 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_kdm = connectDataModule();
        // Fixes the clock of this database session alone. The default period depends on it: the
        // first of the month to today gives 20310901 to 20310920, which takes in the tickets'
        // date.
        m_kdm->db->Exec(QStringLiteral("SET timestamp = UNIX_TIMESTAMP('2031-09-20 12:00:00')"));
    }
    void init()
    {
        script = std::make_unique<DialogScript>();
        fx = std::make_unique<AsFixture>(QStringLiteral("TVSS"));
        // Runs through the fixture, so it comes after its creation, and removes rows left by an
        // interrupted run before the same keys are inserted again.
        clear();
        C = fx->code("C");
        signInPartner(C, QStringLiteral("정산고객"), C);
        Session.ExcelSave = true;
        // Kind 11 is the one given a name here, so its band reads "방문수리" while 12, 13 and 14
        // appear as bare codes.
        fx->otherCode(C, "A-S16", QStringLiteral("11"), QStringLiteral("작업구분"), QStringLiteral("방문수리"));
        fx->exec(QStringLiteral("INSERT INTO L001 (USERID, USERNM) VALUES (?, '수리기사')"), {fx->code("U1")});
        struct Ticket {
            int serial;
            const char *fee, *exchange;
            int amount;
            const char *state;
            const char *repaired; // SURYDT
            bool repairer;
        };
        // Each ticket stands for a different mix: 1 is a paid repair done the day after receipt, 2
        // a free exchange done on the same day, 3 a paid exchange not yet completed, and 4 has an
        // empty fee kind and no repair.
        const Ticket tickets[] = {
            {1, "1", "N", 11000, "30", "2031-09-02 10:00:00", true},
            {2, "0", "Y", 5500, "40", "2031-09-01 15:00:00", true},
            {3, "1", "Y", 22000, "20", nullptr, false},
            {4, "", "N", 1000, "10", nullptr, false},
        };
        // All tickets are received on 20310901. A missing repairer is stored as empty text, a
        // missing repair time as NULL.
        for (const Ticket &t : tickets)
            fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS10 (CUSCDE, AS_DAT, AS_SER, STACDE, FEEGBN, CHN_YN, TOTAMT, "
                                    "DAMDNG, SURYDT, JOBGBN) VALUES (?, '20310901', ?, ?, ?, ?, ?, ?, ?, '11')"),
                     {C, 800 + t.serial, QString::fromLatin1(t.state), QString::fromLatin1(t.fee),
                      QString::fromLatin1(t.exchange), t.amount, t.repairer ? fx->code("U1") : QString(),
                      t.repaired ? QVariant(QString::fromLatin1(t.repaired)) : QVariant()});
    }
    void cleanup()
    {
        // Session is shared by the whole program, so the right to save is taken back after each
        // test.
        Session.ExcelSave = false;
        TestDb::quietly("tickets", [this] { clear(); });
        fx.reset();
        script.reset();
    }

    void measuresPerFeeKindAndRepairer();
    void emptyPeriodAndExport();

private:
    void clear()
    {
        fx->exec(QStringLiteral("DELETE FROM TALVR_AS_DB.AS10 WHERE CUSCDE LIKE 'TVSS%'"));
        fx->exec(QStringLiteral("DELETE FROM L001 WHERE USERID LIKE 'TVSS%'"));
    }
    // Reads the grid in blocks of seven rows, one row per measure, with the label taken from the
    // block's first row. A row count that is no multiple of seven would read past the end.
    static QList<Group> groups(TfAS2001 &s)
    {
        const Grid::Model *m = child<Grid::View>(s, "TV")->model();
        QList<Group> out;
        for (int r = 0; r < m->recordCount(); r += 7) {
            Group g{m->displayText(r, 0), {}};
            for (int k = 0; k < 7; ++k)
                g.second << m->value(r + k, m->ColIndexByName(u"CNT11")).toString() + u'/'
                                + m->value(r + k, m->ColIndexByName(u"AMT11")).toString();
            out << g;
        }
        // Sorted so that the comparison does not depend on the order of the groups. Two of them
        // carry the same label, and for those the figures decide.
        std::sort(out.begin(), out.end());
        return out;
    }

    QTemporaryDir m_files;
    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<AsFixture> fx;
    std::unique_ptr<DialogScript> script;
    QString C;
};

void TestAS2001::measuresPerFeeKindAndRepairer()
{
    TfAS2001 s;
    QVERIFY(showActive(s));
    QCOMPARE(s.windowTitle(), QStringLiteral("정산자료-[AS2001]"));
    QCOMPARE(child<TqdCalEdit>(s, "FRMDAT_SA")->Text(), QStringLiteral("20310901"));
    QCOMPARE(child<TqdCalEdit>(s, "TOODAT_SA")->Text(), QStringLiteral("20310920"));
    const Grid::Model *m = child<Grid::View>(s, "TV")->model();
    QCOMPARE(m->bands().mid(1), (QStringList{"방문수리", "12", "13", "14"}));
    press(s, "FindB");
    // Measures in order: received, repaired, same day, free repair, paid repair, free exchange, paid exchange.
    const QList<Group> expected = [&] {
        // Ticket 4, with its empty fee kind, forms a second group that is also labelled free,
        // apart from ticket 2. The paid group adds tickets 1 and 3: 11000 + 22000 = 33000. The
        // repairer has tickets 1 and 2: 11000 + 5500 = 16500. Ticket 3 counts as an exchange
        // without being repaired, and ticket 2 counts as repaired, same day and exchange at once.
        QList<Group> g{
            {"<무상 합계>", {"1/1000", "0/0", "0/0", "0/0", "0/0", "0/0", "0/0"}},
            {"<무상 합계>", {"1/5500", "1/5500", "1/5500", "0/0", "0/0", "1/5500", "0/0"}},
            {"<유상 합계>", {"2/33000", "1/11000", "0/0", "0/0", "1/11000", "0/0", "1/22000"}},
            {fx->code("U1") + QStringLiteral(" 수리기사"), {"2/16500", "2/16500", "1/5500", "0/0", "1/11000", "1/5500", "0/0"}},
        };
        std::sort(g.begin(), g.end());
        return g;
    }();
    QCOMPARE(groups(s), expected);
    // Four groups of seven measures; tickets without a repairer add no repairer group.
    QCOMPARE(m->recordCount(), 28);
    QCOMPARE(m->displayText(0, 1), QStringLiteral("접수건"));
    QCOMPARE(m->displayText(6, 1), QStringLiteral("유상 교환"));
}

void TestAS2001::emptyPeriodAndExport()
{
    {
        // The right is switched off before this screen is created and back on before the next, so
        // each screen is checked under its own setting.
        Session.ExcelSave = false;
        TfAS2001 hidden;
        QVERIFY(showActive(hidden));
        QVERIFY(!child<QAbstractButton>(hidden, "Nick1B")->isVisible());
        Session.ExcelSave = true;
    }
    TfAS2001 s;
    QVERIFY(showActive(s));
    QVERIFY(child<QAbstractButton>(s, "Nick1B")->isVisible());
    press(s, "FindB");
    const QString path = m_files.filePath(QStringLiteral("settle"));
    script->answer(path.toUtf8() + "\n");
    press(s, "Nick1B");
    // The path was answered without an ending; the export appends ".XLS".
    const auto book = Sheet::readWorkbook(path + QStringLiteral(".XLS"));
    QVERIFY(book);
    const Sheet::Worksheet &sheet = *book->activeSheet();
    QCOMPARE(sheet.text(1, 3), QStringLiteral("방문수리")); // the bands, then the headings
    QCOMPARE(sheet.text(2, 1), QStringLiteral("구분"));
    QCOMPARE(sheet.text(2, 3), QStringLiteral("건수"));
    // Two heading rows, then the 28 rows of the grid.
    QCOMPARE(sheet.lastRow(), 2 + 28);
    script->answer(m_files.filePath(QStringLiteral("no/such/folder/x.xls")).toUtf8() + "\n");
    press(s, "Nick1B");
    QCOMPARE(messages(*script).last(), QStringLiteral("저장중 에러가 발생하였습니다. "));

    // The period now starts one day after the tickets' date, so the search must also clear the 28
    // rows shown before.
    child<TqdCalEdit>(s, "FRMDAT_SA")->SetText(QStringLiteral("20310902"));
    press(s, "FindB");
    QCOMPARE(child<Grid::View>(s, "TV")->model()->recordCount(), 0);
}

QTEST_MAIN(TestAS2001)
#include "tst_AS2001.moc"
