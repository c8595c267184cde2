// The activity log viewer against the private database through the
// middleware: the period rule by user kind, a company user's own users, the
// time and the split of each entry, the CSV export and the column layout
// kept across openings. Fixture rows begin with "TU".
#include "boardfixture.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpopedit.h"
#include "platform/grid/view.h"
#include "screens/status/II1001.h"

#include <QPushButton>

namespace {

// Sorted as text, so a comparison does not depend on the order of the grid. An empty cell leaves
// an empty part: an entry without an action ends in "LOGIN|".
QStringList Rows(const Grid::View *g)
{
    QStringList out;
    const Grid::Model *m = g->model();
    for (int r = 0; r < m->recordCount(); ++r) {
        QStringList cells;
        for (const char *c : {"LOGTIM", "CUSCDE", "SVRIPP", "KORNME", "CURLOG", "ACTION"})
            cells << m->text(r, m->ColIndexByName(QString::fromLatin1(c)));
        out << cells.join('|');
    }
    out.sort();
    return out;
}

void Search(TfII1001 &w, const QString &from, const QString &to)
{
    w.FRMDAT_SA->SetText(from);
    w.TOODAT_SA->SetText(to);
    // Cleared so that a user typed for an earlier search does not narrow this one. A test that
    // wants the user condition sets it after this call and clicks again.
    w.USERID_SA->clear();
    w.finda->click();
}

} // namespace

class TestII1001 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<BoardFixture>();
        clear();
        // The users point to their company by SABUNN, TUC1, and not by SAUPNM. TUC2 gets no
        // company row, so the entry of the second user is expected with an empty company.
        m_fx->row("I101", {{"SAUPNM", "TU-C1"}, {"SABUNN", "TUC1"}, {"CMPNME", "TU업체"}});
        m_fx->exec("INSERT INTO L001 (USERID, USERNM, DAEPOO) VALUES ('TUUSER1', 'TU사용자', 'TUC1'), "
                   "('TUUSER2', 'TU남', 'TUC2')");
        // One entry has a screen and an action separated by a colon, one has no colon at all, and
        // one belongs to a user of another company.
        for (const auto &[time, user, log] :
             {std::tuple{"20250801093015", "TUUSER1", "전체배송 상황조회-[LI5135]:조회(F2)"},
              std::tuple{"20250801100000", "TUUSER1", "LOGIN"},
              std::tuple{"20250801110000", "TUUSER2", "CS진행내역조회:저장"}})
            m_fx->row("ERRLOG", {{"LOGTIM", time}, {"SVRIPP", user}, {"CURLOG", log}, {"DNSIPP", "10.0.0.9"}});
    }

    void cleanupTestCase()
    {
        // The fixture is missing when initTestCase ended before creating it.
        if (m_fx)
            clear();
    }

    void periodRuleAndEntries()
    {
        DialogScript script;
        BoardFixture::signIn("판매자", "TUC1", "TU업체");
        {
            TfII1001 w(nullptr);
            w.show();
            QCOMPARE(w.DEVCDE_SA->text(), QString("TUC1"));
            QVERIFY(!w.DEVCDE_SA->isEnabled());
            Search(w, "20250731", "20250901");   // 32 days
            QCOMPARE(JournalTexts(script), QStringList{"조회일자 기간은 31일 범위 이내여야 합니다. "});
            Search(w, "20250801", "20250801");
            // The entry of TUUSER2 lies in the same period and must be absent here. Only text
            // after the colon becomes the action, so LOGIN has none.
            QCOMPARE(Rows(w.cxGrid2), (QStringList{"2025/08/01 09:30:15|TUC1|TUUSER1|TU사용자|전체배송 상황조회-[LI5135]|조회(F2)",
                                                    "2025/08/01 10:00:00|TUC1|TUUSER1|TU사용자|LOGIN|"}));
        }
        BoardFixture::signIn("관리자");
        TfII1001 w(nullptr);
        w.show();
        QVERIFY(w.DEVCDE_SA->isEnabled());
        Search(w, "20250731", "20250901");
        // The one message is still the refusal from above: the same 32 days are accepted for this
        // kind of user.
        QCOMPARE(JournalTexts(script).size(), 1);
        QVERIFY(Rows(w.cxGrid2).contains("2025/08/01 11:00:00||TUUSER2|TU남|CS진행내역조회|저장"));
        w.USERID_SA->setText("TUUSER2");
        w.finda->click();
        QCOMPARE(w.cxGrid2->model()->recordCount(), 1);
    }

    void csvHasEveryRowQuoted()
    {
        QTemporaryDir dir;
        DialogScript script;
        BoardFixture::signIn("관리자");
        // Has to follow signIn, which resets the whole session and would clear the permission
        // again.
        Session.ExcelSave = true;
        TfII1001 w(nullptr);
        w.show();
        QVERIFY(w.opena->isVisible());
        Search(w, "20250801", "20250801");
        // The answer has no extension; the file is expected as log.csv.
        script.answer(dir.filePath("log").toUtf8() + "\n");
        w.opena->click();
        QCOMPARE(JournalTexts(script).last(), QString("완료 되었습니다. "));
        QFile f(dir.filePath("log.csv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1 + w.cxGrid2->model()->recordCount());
        // Only the start of the file carries a byte order mark, so it is skipped where found
        // before looking for the quote.
        for (const QString &line : lines)
            QVERIFY2(line.startsWith(QChar(0xFEFF)) ? line.mid(1).startsWith('"') : line.startsWith('"'),
                     qPrintable(line));
        // Empty fields are quoted too, as a bare pair of quotes.
        QVERIFY(lines.join('\n').contains("\"\",\"LOGIN\""));
    }

    void aMovedColumnKeepsItsPlace()
    {
        BoardFixture::signIn("관리자");
        // The first window is destroyed when the lambda returns, so the second one can know the
        // new place only from the stored layout. The column keeps its logical index c; only its
        // visual place becomes 1.
        const int action = [] {
            TfII1001 w(nullptr);
            w.show();
            const int c = w.cxGrid2->ColIndexByName(u"ACTION");
            w.cxGrid2->moveColumn(c, 1);
            return c;
        }();
        TfII1001 again(nullptr);
        again.show();
        QCOMPARE(again.cxGrid2->visualIndex(action), 1);
    }

private:
    void clear()
    {
        // The fixture's own clean-up covers the company but neither the log nor the users, so
        // these two tables are cleared by hand.
        m_fx->clear(QStringLiteral("TU"));
        m_fx->exec("DELETE FROM ERRLOG WHERE SVRIPP LIKE 'TUUSER%'");
        m_fx->exec("DELETE FROM L001 WHERE USERID LIKE 'TUUSER%'");
    }

    std::unique_ptr<BoardFixture> m_fx;
};

QTEST_MAIN(TestII1001)
#include "tst_II1001.moc"
