// The board's in-grid edits against the private database through the
// middleware, the server clock fixed at 2026-03-04 10:00: amounts with the
// right check, the happy call and its absence (dialogs answered through the
// board's dialog runner), the dates, the settlement month, the free texts
// and the memos, each with its change note. Fixture rows begin with "TG".
#include "boardfixture.h"
#include "core/framework/qdpopedit.h"
#include "platform/grid/model.h"
#include "screens/status/JW7328.h"
#include "screens/status/JW7329.h"
#include "screens/status/boardedits.h"

#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// Shows the real board and fills its grid model directly. The tests then change cells through
// edit(), which commits a value to the grid, and compare the cell with what reached the database.
struct Board {
    explicit Board(const QStringList &labels, const QVariantMap &cells = {})
    {
        b.show();
        Grid::Model *m = b.cxGrid2->model();
        for (const QString &label : labels) {
            const int r = m->appendRecord();
            m->setText(r, m->ColIndexByName(u"BACODE"), label);
            // The order and material codes follow the labels, O and M before the label. The
            // database rows use the same pattern, for example OTGY and MTGY for TGY, so grid and
            // tables refer to the same line.
            m->setText(r, m->ColIndexByName(u"ORDCDE"), "O" + label);
            m->setText(r, m->ColIndexByName(u"MATCDE"), "M" + label);
            // The extra cells are the same for every record. They exist in the grid only, unless
            // the test also stores them.
            for (auto it = cells.begin(); it != cells.end(); ++it)
                m->setText(r, m->ColIndexByName(it.key()), it.value().toString());
        }
    }
    void edit(int record, const char *column, const QVariant &value)
    {
        // Goes through the grid's commit instead of the model, since it is the board's reaction to
        // a committed value that is tested.
        b.cxGrid2->commitValue(record, col(column), value);
    }
    QVariant cell(int record, const char *column) { return b.cxGrid2->model()->value(record, col(column)); }
    int col(const char *column) { return b.cxGrid2->ColIndexByName(QString::fromLatin1(column)); }

    TfLI5135 b{nullptr};
};

} // namespace

class TestLI5135Edits : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Must come first. If the function ends here, the fixture is not created and
        // cleanupTestCase has nothing to do.
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<BoardFixture>();
    }
    void init()
    {
        m_fx->clear(QStringLiteral("TG"));
        // Notes are numbered by SLINEE and counted per label, so leftovers would shift both.
        m_fx->exec("DELETE FROM L114 WHERE BACODE LIKE 'TG%'");
        BoardFixture::signIn("판매자", "TGS01", "TG판매");
        Session.UserName = QStringLiteral("TG사용자");
    }
    void cleanupTestCase()
    {
        if (!m_fx)
            return;
        m_fx->clear(QStringLiteral("TG"));
        m_fx->exec("DELETE FROM L114 WHERE BACODE LIKE 'TG%'");
    }

    // stored is the amount expected in L222 after the edit. An empty remark means that the edit
    // was refused and no change note is expected.
    void amounts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("remark");
        // A thousands comma makes the text invalid, so "1,000" is refused instead of being read as
        // 1 or 1000.
        QTest::newRow("thousands comma") << "판매자" << "SUNAMT" << QVariant("1,000") << "숫자 형식이 아닙니다. " << "0" << "";
        // The typed value arrives as a number here and as text in the next row. Both are accepted.
        QTest::newRow("prepaid") << "판매자" << "SUNAMT" << QVariant(5000.0) << "" << "5000" << "선불금수정";
        QTest::newRow("collect") << "판매자" << "CHKAMT" << QVariant("7000") << "" << "7000" << "착불금수정";
        QTest::newRow("agency on another seller's closed line")
            << "대리점" << "SUNAMT" << QVariant("5000")
            << "해당 데이터에 대한 수정 권한이 없습니다. 판매자에게 문의해 주세요. " << "0" << "";
    }
    void amounts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, column);
        QFETCH(QVariant, typed);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        QFETCH(QString, remark);
        auto &f = *m_fx;
        // The agency row needs a line of another seller, TGP01, whose PYOGUM is N. For the other
        // rows the line belongs to the signed-in TGS01.
        f.exec("INSERT INTO I101 (SABUNN, CMPNME, SAUPNM, PYOGUM) VALUES ('TGP01', 'TG남', 'TGP01', 'N')");
        f.line("TGA", {{"PANCDE", kind == "대리점" ? "TGP01" : "TGS01"}});
        // An earlier note numbered 4, so the new one has to become 5. It also makes the count 1
        // when nothing is added.
        f.row("L114", {{"BACODE", "TGA"}, {"SLINEE", 4}, {"RESRMK", "TG앞"}});
        BoardFixture::signIn(kind, kind == "대리점" ? "TGAG1" : "TGS01", "TG");
        DialogScript script;
        Board b({"TGA"});
        b.edit(0, column.toLatin1(), typed);
        QCOMPARE(JournalTexts(script), message.isEmpty() ? QStringList{} : QStringList{message});
        // Compared as numbers, so the way the database writes the decimals does not matter.
        QCOMPARE(f.one(QString("SELECT %1 FROM L222 WHERE BACODE = 'TGA'").arg(column)).toDouble(), stored.toDouble());
        if (remark.isEmpty()) {
            QCOMPARE(f.one("SELECT COUNT(*) FROM L114 WHERE BACODE = 'TGA'"), QString("1"));
        } else {
            // The note takes its time and date from the fixed server clock, and TGS01 and TBUSER
            // from the session.
            QCOMPARE(f.one("SELECT CONCAT_WS('|', SLINEE, CSSCDE, CSSGBN, RESRMK, CSSTIM, CSSDAT, SABUNN, SABUN2) "
                           "FROM L114 WHERE BACODE = 'TGA' AND SLINEE = 5"),
                     QString("5|49|2|%1|10:00|20260304|TGS01|TBUSER").arg(remark));
            QCOMPARE(b.cell(0, column.toLatin1()).toDouble(), stored.toDouble());
        }
        f.exec("DELETE FROM I101 WHERE SABUNN = 'TGP01'");
    }

    // The dialog decides, not the value typed in the cell. Accepting it stores the mark and a
    // note, and cancelling puts the stored mark back.
    void happyCall()
    {
        auto &f = *m_fx;
        f.line("TGH", {});
        Board b({"TGH"});
        int opened = 0;
        // Stands in for the modal dialog, which would otherwise wait for a user. The cast holds
        // because the HPYCAL cell opens a TfJW7328. The memo is filled after show(), so that
        // showing the dialog cannot overwrite it.
        b.b.Edits->RunDialog = [&opened](QDialog &d) {
            ++opened;
            auto &call = static_cast<TfJW7328 &>(d);
            call.show();
            call.cxMemo1->setPlainText("a,b\"c");
            return int(QDialog::Accepted);
        };
        // False is typed, yet the cell must end up true because the dialog was accepted.
        b.edit(0, "HPYCAL", false);
        QCOMPARE(opened, 1);
        QCOMPARE(b.cell(0, "HPYCAL").toBool(), true);
        QCOMPARE(f.one("SELECT CONCAT(HPYCAL, '|', HPYTME) FROM L111_JOBS WHERE BACODE = 'TGH'"), QString("Y|20260304 1000"));
        // The comma and the double quote of the memo are stored as look-alike characters: a,b"c
        // becomes a，b″c, with 송신 in front.
        QCOMPARE(f.one("SELECT CONCAT_WS('|', RESRMK, BAEGBN, TYPCHK, CSSCDE, CSSTIM) FROM L114 WHERE BACODE = 'TGH'"),
                 QString("송신 a，b″c|1|Y|49|10:00"));
        // cancelled: the stored mark again
        f.exec("UPDATE L111_JOBS SET HPYCAL = 'N' WHERE BACODE = 'TGH'");
        b.b.Edits->RunDialog = [](QDialog &) { return int(QDialog::Rejected); };
        // The cell still shows true while the database was set to N behind it. Reading false
        // afterwards proves that the mark is fetched again and not just restored from the grid.
        b.edit(0, "HPYCAL", true);
        QCOMPARE(b.cell(0, "HPYCAL").toBool(), false);
        QCOMPARE(f.one("SELECT COUNT(*) FROM L114 WHERE BACODE = 'TGH'"), QString("1"));
    }

    // First a delivered line, which is refused, then three absences on one line with different
    // choices in the dialog.
    void happyCallAbsence()
    {
        auto &f = *m_fx;
        f.line("TGN", {});
        f.line("TGD", {});
        DialogScript script;
        // The delivery date is given in the grid only. The dialog runner would accept, so the
        // missing L111_JOBS row shows that the refusal holds.
        Board delivered({"TGD"}, {{"BAEDAT", "2026-03-01"}});
        delivered.b.Edits->RunDialog = [](QDialog &) { return int(QDialog::Accepted); };
        delivered.b.cxGrid2->clickButton(0, delivered.col("HPYNOT"));
        QCOMPARE(JournalTexts(script), QStringList{"배송완료된건은 해피콜 부재 등록이 불가합니다. "});
        QCOMPARE(f.one("SELECT COUNT(*) FROM L111_JOBS WHERE BACODE = 'TGD'"), QString("0"));

        Board b({"TGN"});
        // Captured by reference, so the loop below changes the picked radio button without
        // installing a new runner.
        int choice = 2;
        b.b.Edits->RunDialog = [&choice](QDialog &d) {
            auto &absence = static_cast<TfJW7329 &>(d);
            absence.show();
            absence.cxRadio[choice]->setChecked(true);
            absence.cxMemo1->setPlainText("다음,주");
            return int(QDialog::Accepted);
        };
        b.b.cxGrid2->clickButton(0, b.col("HPYNOT"));
        QCOMPARE(f.one("SELECT HPYCNT FROM L111_JOBS WHERE BACODE = 'TGN'"), QString("1"));
        // Choice 2 means two days later: 20260304 gives a REVMAN of 20260306. The memo is typed
        // but not stored for this choice. The separator at the end shows that JNGSAA is an empty
        // text, since CONCAT_WS would leave out a NULL.
        QCOMPARE(f.one("SELECT CONCAT_WS('|', ORDSLN, JNGCDE, JNGNUM, JNGDAT, JNGTIM, REVMAN, SABUNN, JNGSAA) FROM L117 "
                       "WHERE BACODE = 'TGN'"),
                 QString("1|해피콜부재(2일후 해피콜예정)|25|20260304|1000|20260306|TGS01|"));
        QCOMPARE(f.one("SELECT CODAMT FROM L222 WHERE BACODE = 'TGN'"), QString("1"));
        QCOMPARE(f.one("SELECT CONCAT_WS('|', RESRMK, BAEGBN, TYPCHK) FROM L114 WHERE BACODE = 'TGN'"),
                 QString("해피콜부재(2일후 해피콜예정) |2|Y"));
        // Choice 0 stores 1000 and drops the memo. Choice 5 leaves REVMAN empty and keeps the
        // memo, with its comma replaced.
        for (const auto &[pick, revman, memo] : std::vector<std::tuple<int, QString, QString>>{
                 {0, "1000", ""}, {5, "", "다음，주"}}) {
            choice = pick;
            b.b.cxGrid2->clickButton(0, b.col("HPYNOT"));
            QCOMPARE(f.one("SELECT CONCAT(REVMAN, '|', JNGSAA) FROM L117 WHERE BACODE = 'TGN' ORDER BY ORDSLN DESC LIMIT 1"),
                     revman + "|" + memo);
        }
        // Three clicks on TGN give a count of 3, and CODAMT in L222 keeps pace with the number of
        // L117 events.
        QCOMPARE(b.cell(0, "HPYCNT").toInt(), 3);
        QCOMPARE(f.one("SELECT CODAMT FROM L222 WHERE BACODE = 'TGN'"), QString("3"));
    }

    void datesAndMonth()
    {
        auto &f = *m_fx;
        f.line("TGY", {{"YEADAT", "20260310 1400"}});
        // The same date is also kept as DCJDAT in L333, found by ORDCDE and MATCDE. The checks
        // below read both through a join to see that they change together.
        f.row("L333", {{"ORDCDE", "OTGY"}, {"MATCDE", "MTGY"}, {"BACODE", "TGY"}, {"DCJDAT", "20260310"}});
        DialogScript script;
        Board b({"TGY"});
        // A month of one digit is completed: 2026-3 is stored as 202603 and shown as 2026-03.
        b.edit(0, "JNGYMM", "2026-3");
        QCOMPARE(f.one("SELECT JNGYMM FROM L111_JOBS WHERE BACODE = 'TGY'"), QString("202603"));
        QCOMPARE(b.cell(0, "JNGYMM").toString(), QString("2026-03"));
        // Month 13 is refused with a message, and the month stored before stays.
        b.edit(0, "JNGYMM", "2026-13");
        QCOMPARE(JournalTexts(script), QStringList{"날짜 형식이 맞지 않습니다. "});
        QCOMPARE(f.one("SELECT JNGYMM FROM L111_JOBS WHERE BACODE = 'TGY'"), QString("202603"));

        // An empty date is a valid entry and clears both columns. CONCAT gives NULL if any part is
        // NULL, so a bare separator proves that both hold empty texts.
        b.edit(0, "YEADAT", "");
        QCOMPARE(f.one("SELECT CONCAT(A.YEADAT, '|', G.DCJDAT) FROM L222 A JOIN L333 G ON G.ORDCDE = A.ORDCDE "
                       "AND G.MATCDE = A.MATCDE WHERE A.BACODE = 'TGY'"),
                 QString("|"));
        b.edit(0, "YEADAT", "2026-12-01");
        QCOMPARE(f.one("SELECT CONCAT(A.YEADAT, '|', G.DCJDAT) FROM L222 A JOIN L333 G ON G.ORDCDE = A.ORDCDE "
                       "AND G.MATCDE = A.MATCDE WHERE A.BACODE = 'TGY'"),
                 QString("20261201|20261201"));
        QCOMPARE(f.one("SELECT RESRMK FROM L114 WHERE BACODE = 'TGY' ORDER BY SLINEE DESC LIMIT 1"),
                 QString("예정일변경:20261201"));
    }

    // SILYDT may be registered and changed again, while SILBDT can be registered only once. The
    // accepted changes add an L117 event.
    void measuredDates()
    {
        auto &f = *m_fx;
        f.line("TGM", {});
        DialogScript script;
        Board b({"TGM"});
        // Lists the events in the order of ORDSLN as number, text and date, for example
        // 40실측예정일등록>20260304.
        const auto events = [&f] {
            QStringList out;
            const Net::DataSet ds =
                f.db().Open("SELECT CONCAT(JNGNUM, JNGCDE, '>', REVMAN) FROM L117 WHERE BACODE = 'TGM' ORDER BY ORDSLN");
            for (int r = 0; r < ds.rowCount(); ++r)
                out << ds.text(r, 0);
            return out;
        };
        // One day before the fixed server date, so it is refused and no L333 row appears. The
        // server's own day, 2026-03-04, is accepted next.
        b.edit(0, "SILYDT", "2026-03-03");
        QCOMPARE(JournalTexts(script), QStringList{" 등록된 일자보다 과거일수 없습니다. "});
        QCOMPARE(f.one("SELECT COUNT(*) FROM L333 WHERE BACODE = 'TGM'"), QString("0"));
        b.edit(0, "SILYDT", "2026-03-04");
        // A second, different date counts as a change: event 41 instead of 40.
        b.edit(0, "SILYDT", "2026-03-09");
        b.edit(0, "SILYDT", "2026-03-09");   // the same date: nothing
        QCOMPARE(f.one("SELECT SILYDT FROM L333 WHERE ORDCDE = 'OTGM' AND MATCDE = 'MTGM'"), QString("20260309"));
        QCOMPARE(events(), (QStringList{"40실측예정일등록>20260304", "41실측예정일변경>20260309"}));
        QCOMPARE(f.one("SELECT CODAMT FROM L222 WHERE BACODE = 'TGM'"), QString("2"));
        QCOMPARE(f.one("SELECT GROUP_CONCAT(RESRMK ORDER BY SLINEE) FROM L114 WHERE BACODE = 'TGM'"),
                 QString("실측예정일등록,실측예정일변경"));

        // Clearing a date that was not registered does nothing, as the three events at the end
        // show.
        b.edit(0, "SILBDT", "");
        b.edit(0, "SILBDT", "2026-03-05");
        // Even the same date is refused with a message here, whereas repeating SILYDT is passed
        // over silently.
        b.edit(0, "SILBDT", "2026-03-05");
        QCOMPARE(JournalTexts(script).last(), QString(" 등록된 실측완료일을 수정할 수 없습니다. "));
        QCOMPARE(events().last(), QString("42실측완료일등록>20260305"));
        QCOMPARE(events().size(), 3);
    }

    void textsAndMemos()
    {
        auto &f = *m_fx;
        // The old memo is put in both the table and the grid, so the edit starts from equal texts.
        f.line("TGT", {{"ADMEMO", "TG전"}});
        DialogScript script;
        Board b({"TGT"}, {{"ADMEMO", "TG전"}});
        b.edit(0, "GIOPT9", "TG옵션");
        QCOMPARE(f.one("SELECT GIOPT9 FROM L111_JOBS WHERE BACODE = 'TGT'"), QString("TG옵션"));
        QCOMPARE(f.one("SELECT RESRMK FROM L114 WHERE BACODE = 'TGT'"), QString("기타옵션9등록"));
        // The quotes are dropped and the question mark becomes a blank: a"b?c'd is stored as ab
        // cd.
        b.edit(0, "BAEGUU", "a\"b?c'd");
        QCOMPARE(f.one("SELECT BAEGUU FROM L111_JOBS WHERE BACODE = 'TGT'"), QString("ab cd"));
        // Blanks at both ends are cut off before storing.
        b.edit(0, "ADMEMO", "  TG새메모 ");
        QCOMPARE(f.one("SELECT ADMEMO FROM L222 WHERE BACODE = 'TGT'"), QString("TG새메모"));
        // a memo longer than its column: refused, the stored text back, no note
        const QString notes = f.one("SELECT COUNT(*) FROM L114 WHERE BACODE = 'TGT'");
        b.edit(0, "ADMEMO", QString(501, QLatin1Char('x')));
        QCOMPARE(JournalTexts(script), QStringList{"데이타가 저장이 안되었습니다"});
        QCOMPARE(b.cell(0, "ADMEMO").toString(), QString("TG새메모"));
        QCOMPARE(f.one("SELECT COUNT(*) FROM L114 WHERE BACODE = 'TGT'"), notes);
        // Three texts were stored but only two notes exist: the BAEGUU edit leaves none.
        QCOMPARE(f.one("SELECT GROUP_CONCAT(RESRMK ORDER BY SLINEE) FROM L114 WHERE BACODE = 'TGT'"),
                 QString("기타옵션9등록,배송메모수정"));
    }

private:
    std::unique_ptr<BoardFixture> m_fx;
};

// Supplies main() with the Qt application that the forms need. The moc output follows because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestLI5135Edits)
#include "tst_LI5135_edits.moc"
