// The delivery counts per delivery staff (LI5255, LI5256) against the
// private database through the middleware: the period and carrier checks,
// which lines count, the masked detail lines, the export of the page shown.
// Fixture rows begin with "QS".
#include "boardfixture.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpopedit.h"
#include "platform/grid/view.h"
#include "platform/sheet/reader.h"
#include "screens/status/LI5255.h"
#include "screens/status/LI5256.h"

#include <QPushButton>
#include <QTabWidget>

namespace {

// The grid's records as "COLUMN=text|..." over the named columns.
QStringList Rows(const Grid::View *g, const QStringList &columns)
{
    // Holds one entry per record in the model's order, so comparing it with a full list also
    // catches a record too many or too few.
    QStringList out;
    const Grid::Model *m = g->model();
    for (int r = 0; r < m->recordCount(); ++r) {
        QStringList cells;
        for (const QString &c : columns)
            cells << m->text(r, m->ColIndexByName(c));
        out << cells.join('|');
    }
    return out;
}

// Only fills in the search fields; the caller still has to click finda. The texts go in as
// yyyyMMdd.
void Period(TStaffCountsForm &w, const QString &from, const QString &to, const QString &carrier = "QSDEV")
{
    w.FRMDAT_SA->SetText(from);
    w.TOODAT_SA->SetText(to);
    w.DEVCDE_SA->setText(carrier);
}

} // namespace

// The fixture lines are inserted once and the tests only search them, so the counts expected in
// different tests all refer to the same lines QS-1 to QS-8. A line added or changed for one test
// alters the figures of the others.
class TestStaffCounts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<BoardFixture>();
        // Removes rows of an earlier run that ended before its cleanup, as they would be counted
        // together with the new ones.
        clear();
        auto &f = *m_fx;
        // These three rows supply the names the grids must show beside the codes: the carrier for
        // QSDEV, the staff member for QSA and the area for QSZ.
        f.row("I101", {{"SAUPNM", "QS-DEV"}, {"SABUNN", "QSDEV"}, {"CMPNME", "QS배송"}, {"GUUBUN", "2"}});
        f.row("T101", {{"DEVCDE", "QSDEV"}, {"BASCDE", "QSA"}, {"KORNME", "김철수"}});
        f.row("J713", {{"CUSCDE", "QSDEV"}, {"JUMCDE", "QSZ"}, {"JUMNME", "QS권역"}, {"BAESAB", "QSA"}});
        // ADDDAT and CHLHAK differ by a day on purpose. Searches for 20260301 alone find these
        // lines although CHLHAK is the 2nd, which shows that the period doesn't go by CHLHAK.
        const QVariantMap base{{"ADDDAT", "20260301"}, {"DEVCDE", "QSDEV"}, {"PIKCHK", "1"}, {"CHLHAK", "20260302"},
                               {"MEMNME", "김철수"}, {"OWNTEL", "01012345678"},
                               {"OWNADD", "서울시 강남구 테헤란로 123 4층 401호"}, {"ORDQTY", 2}};
        // Inserts an L222 line and, if delivery isn't empty, its L333 row. The "O" and "M" keys
        // must equal those f.line() gives a line without its own, otherwise the two rows don't
        // belong together.
        const auto line = [&](const QString &label, const QVariantMap &own, const QVariantMap &delivery) {
            QVariantMap l = base;
            // Values in own replace those of base with the same key, so each line below names only
            // what makes it different.
            for (auto it = own.begin(); it != own.end(); ++it)
                l[it.key()] = it.value();
            f.line(label, l);
            if (delivery.isEmpty())
                return;
            QVariantMap g = delivery;
            g["ORDCDE"] = "O" + label;
            g["MATCDE"] = "M" + label;
            g["BACODE"] = label;
            g["BAESAB"] = "QSA";
            f.row("L333", g);
        };
        const QVariantMap delivered{{"BAEDAT", "20260303"}, {"DCHDAT", "20260302"}};
        line("QS-1", {}, delivered);
        line("QS-2", {{"PIKCHK", "3"}}, delivered);
        line("QS-3", {{"MEMNME", "김"}}, delivered);
        line("QS-4", {}, {{"DCHDAT", "20260302"}});         // departed, not delivered
        line("QS-5", {}, {{"MIIDAT", "20260303"}});          // not delivered
        line("QS-6", {}, {});                                // no delivery row
        line("QS-7", {{"PIKCHK", "2"}}, delivered);          // not a direct line
        line("QS-8", {{"DEVCDE", "QSOTHER"}}, delivered);    // another carrier
    }

    void cleanupTestCase()
    {
        if (m_fx)
            clear();
    }

    // Signs in again before each test, because companyUserKeepsHisCarrier() changes the signed-in
    // user for the whole process.
    void init() { BoardFixture::signIn("관리자"); }

    void checks_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("carrier");
        QTest::addColumn<QString>("message");
        // The period starts on 20260101, and the limit applies to the difference between the
        // dates: up to 20260201 it is 31 and passes, up to 20260202 it is 32 and is refused. The
        // accepted period ends with the "no result" message because the fixture lines are dated in
        // March.
        QTest::newRow("31 days") << "20260201" << "QSDEV" << "조회된 결과가 없습니다. ";
        QTest::newRow("32 days") << "20260202" << "QSDEV" << "조회일자 기간은 31일 범위 이내여야 합니다. ";
        QTest::newRow("no carrier") << "20260201" << " " << "배송사를 등록해 주세요. ";
    }

    void checks()
    {
        QFETCH(QString, to);
        QFETCH(QString, carrier);
        QFETCH(QString, message);
        // Both screens derive from TStaffCountsForm and must give the same messages. Each turn has
        // its own script, so the journal holds the message of one screen only.
        for (bool first : {true, false}) {
            DialogScript script;
            std::unique_ptr<TStaffCountsForm> w;
            if (first)
                w = std::make_unique<TfLI5255>(nullptr);
            else
                w = std::make_unique<TfLI5256>(nullptr);
            w->show();
            Period(*w, "20260101", to, carrier);
            w->finda->click();
            QCOMPARE(JournalTexts(script), QStringList{message});
        }
    }

    void deliveredLinesPerMember()
    {
        DialogScript script;
        TfLI5255 w(nullptr);
        w.show();
        Period(w, "20260301", "20260301");
        w.finda->click();
        // BAEQTY is 3 for QS-1, QS-2 and QS-3. It counts lines and not pieces: with ORDQTY 2 on
        // each line a sum would be 6.
        QCOMPARE(Rows(w.cxGrid1, {"COLCNT", "DEVCDE", "DEVNME", "JUMCDE", "JUMNME", "BAESAB", "BAENME", "BAEQTY"}),
                 QStringList{"1|QSDEV|QS배송|QSZ|QS권역|QSA|김철수|3"});
        w.cxGrid1->setFocusedRecord(0);
        // The signal is emitted directly in place of a mouse double click, with the focus already
        // on the same record.
        emit w.cxGrid1->cellDoubleClicked(0, 1);
        QCOMPARE(w.cxPageControl1->currentIndex(), 1);
        // The phone number loses its last four digits and the address its last ten characters,
        // here everything after "테헤란로 1". A name of three characters loses the last one, and the
        // one-character name of QS-3 becomes a single star.
        QCOMPARE(Rows(w.cxGrid2, {"COLCN2", "BAENM2", "JUMNM2", "ADDDA2", "CHLHA2", "BAEDA2", "DCHDA2", "MEMNM2",
                                  "OWNTE2", "OWNAD2", "ORDCD2"}),
                 (QStringList{"1|김철수|QS권역|2026-03-01|2026-03-02|2026-03-03|2026-03-02|김철*|0101234****|"
                              "서울시 강남구 테헤란로 1**********|OQS-1",
                              "2|김철수|QS권역|2026-03-01|2026-03-02|2026-03-03|2026-03-02|김철*|0101234****|"
                              "서울시 강남구 테헤란로 1**********|OQS-2",
                              "3|김철수|QS권역|2026-03-01|2026-03-02|2026-03-03|2026-03-02|*|0101234****|"
                              "서울시 강남구 테헤란로 1**********|OQS-3"}));
        QVERIFY(script.journal().isEmpty());
    }

    void countsPerAllocationDay()
    {
        DialogScript script;
        TfLI5256 w(nullptr);
        w.show();
        Period(w, "20260301", "20260301");
        w.finda->click();
        // BAECNT 3 is QS-1 to QS-3, DCHCNT 4 adds QS-4, which has a DCHDAT but no BAEDAT, and
        // MIICNT 1 is QS-5. QS-6 has no L333 row and appears in none of the three.
        QCOMPARE(Rows(w.cxGrid1, {"COLCNT", "CHLHAK", "BAESAB", "BAENME", "BAECNT", "DCHCNT", "MIICNT"}),
                 QStringList{"1|2026-03-02|QSA|김철수|3|4|1"});
    }

    void exportOfThePageShown()
    {
        QTemporaryDir dir;
        TfLI5255 w(nullptr);
        w.show();
        Period(w, "20260301", "20260301");
        {
            // This script ends with its block, so the failing export further down is played and
            // recorded by a script of its own.
            DialogScript script;
            w.finda->click();
            w.cxGrid1->setFocusedRecord(0);
            emit w.cxGrid1->cellDoubleClicked(0, 1);
            QCOMPARE(w.cxGrid2->model()->recordCount(), 3);
            // The answer has to be queued before the click, since the file question is asked while
            // the click is being handled. The name has no extension and the screen adds ".xls", as
            // the read below shows.
            script.answer(dir.filePath("lines").toUtf8() + "\n");
            w.cxButton5->click();
            QCOMPARE(JournalTexts(script).last(), QString("완료 되었습니다. "));
        }
        const auto book = Sheet::readWorkbook(dir.filePath("lines.xls"));
        QVERIFY(book);
        const Sheet::Worksheet &sheet = book->sheet(0);
        // Sheet rows and columns count from 1 and row 1 holds the headings, so three records end
        // at row 4 and record 0 stands in row 2.
        QCOMPARE(sheet.lastRow(), 1 + w.cxGrid2->model()->recordCount());
        const Grid::Model *m = w.cxGrid2->model();
        for (int r = 0; r < m->recordCount(); ++r)
            for (const char *c : {"MEMNM2", "OWNTE2", "ORDCD2"}) {
                const int col = m->ColIndexByName(QString::fromLatin1(c));
                // Compares with the model's text, which is already masked, so the file must not
                // contain the full name or phone number.
                QCOMPARE(sheet.text(r + 2, col + 1), m->text(r, col));
            }
        QCOMPARE(sheet.text(1, m->ColIndexByName(u"MEMNM2") + 1), QString("수취인"));

        DialogScript failing;
        // The folder "missing" doesn't exist in the temporary directory, so the file can't be
        // created and the screen must report that.
        failing.answer(dir.filePath("missing/lines").toUtf8() + "\n");
        w.cxButton5->click();
        QVERIFY(JournalTexts(failing).last().startsWith("파일을 저장하지 못했습니다."));
    }

    void companyUserKeepsHisCarrier()
    {
        BoardFixture::signIn("배송사", "QSDEV", "QS배송");
        TfLI5256 w(nullptr);
        w.show();
        // For a user of a carrier company the form fills in the carrier from the sign-in and locks
        // the field, so he can't search another carrier's lines.
        QCOMPARE(w.DEVCDE_SA->text(), QString("QSDEV"));
        QVERIFY(!w.DEVCDE_SA->isEnabled());
        const QString today = QDate::currentDate().toString("yyyyMMdd");
        QCOMPARE(w.FRMDAT_SA->Text(), today);
        QCOMPARE(w.TOODAT_SA->Text(), today);
    }

private:
    void clear()
    {
        // The T101 and J713 rows are deleted separately, by the carrier code initTestCase() gave
        // them.
        m_fx->clear(QStringLiteral("QS"));
        m_fx->exec("DELETE FROM T101 WHERE DEVCDE = 'QSDEV'");
        m_fx->exec("DELETE FROM J713 WHERE CUSCDE = 'QSDEV'");
    }

    std::unique_ptr<BoardFixture> m_fx;
};

QTEST_MAIN(TestStaffCounts)
#include "tst_staffcounts.moc"
