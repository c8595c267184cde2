// The intangible-goods board against the private database through the
// middleware: the period rule per user kind, the conditions, the progress
// texts as one fixture table, masking, paging, the user kinds, the right
// click and its menu, the order status window, the CSV export, the opening
// by another screen and a search whose connection was lost. The server's
// today is 2026-03-04 (SET timestamp); fixture rows begin with "TZI".
#include "boardfixture.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnumedit.h"
#include "core/framework/qdpopedit.h"
#include "core/shell/lm0002.h"
#include "platform/settings/store.h"
#include "screens/status/LI5128.h"
#include "screens/status/LI5235.h"
#include "screens/status/intangibleopening.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

namespace {

const QString D = QStringLiteral("20260302");
// The codes begin with "TZI" but not with "TZIL", the prefix of the order labels. Cleanup after a
// test can thus remove the orders and leave the companies.
const QString kConsignor = QStringLiteral("TZIA"), kConsignee = QStringLiteral("TZIB"), kSeller = QStringLiteral("TZIS");

// The position of a label in this list is its record number in the model. The tests use it to
// focus, check and read rows, so the list must be taken again after a new search.
QStringList Labels5235(const TfLI5235 &b)
{
    QStringList out;
    const Grid::Model *m = b.cxGrid2->model();
    for (int r = 0; r < m->recordCount(); ++r)
        out << m->text(r, m->ColIndexByName(u"BACODE"));
    return out;
}

QString Cell(const TfLI5235 &b, const QString &label, const char *column)
{
    const int r = int(Labels5235(b).indexOf(label));
    // A label that is not loaded gives a visible marker, so the comparison fails with a readable
    // value instead of reading record -1.
    if (r < 0)
        return QStringLiteral("<no row>");
    return b.cxGrid2->model()->text(r, b.cxGrid2->ColIndexByName(QString::fromLatin1(column)));
}

void Period(TfLI5235 &b, const QString &from, const QString &to)
{
    b.FRMDAT_SA->SetText(from);
    b.TOODAT_SA->SetText(to);
}

} // namespace

// The three companies are created once and stay for the whole run, while each test seeds its own
// orders. Most tests search as administrator over all companies, so they count on no other test's
// orders being left.
class TestLI5235 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<BoardFixture>();
        auto &f = *m_fx;
        // Clears the leavings of an aborted run first, so that the company rows inserted below do
        // not meet older copies of themselves.
        f.clear(QStringLiteral("TZI"));
        f.exec(QStringLiteral("DELETE FROM L005 WHERE CUSCDE LIKE 'TZI%'"));
        // GUUBUN is what separates the companies on the board: "A" for the consignor, "B" for the
        // consignee and "1" for the seller, whose orders the board leaves out.
        for (const auto &[code, kind, name] :
             {std::tuple{kConsignor, "A", "티여행"}, std::tuple{kConsignee, "B", "티랜드"}, std::tuple{kSeller, "1", "티판매"}})
            f.row("I101", {{"SABUNN", code}, {"SAUPNM", "TZI" + code}, {"GUUBUN", kind}, {"CMPNME", name}});
    }

    // Uses the short prefix and so removes the companies as well, which the cleanup after each
    // test leaves in place.
    void cleanupTestCase()
    {
        if (m_fx) {
            m_fx->clear(QStringLiteral("TZI"));
            m_fx->exec(QStringLiteral("DELETE FROM L005 WHERE CUSCDE LIKE 'TZI%'"));
        }
    }

    void cleanup()
    {
        // Also covers the labels "TZILP..." of the paging test, as they share this prefix.
        if (m_fx)
            m_fx->clear(QStringLiteral("TZIL"));
        Settings::Store(Settings::Key::TalvorinInfo).setValue(QStringLiteral("LI5235_column_order"), QString());
    }

    // The limit holds for the agency only. 32 days are refused with one message and 31 pass
    // silently; the administrator then searches from 2025-12-05 to 2026-03-04, 89 days, without a
    // message.
    void periodRulePerUserKind()
    {
        DialogScript script;
        BoardFixture::signIn("여행사/판매", kConsignor, "티여행");
        TfLI5235 b(nullptr);
        b.show();
        Period(b, "20260131", "20260304");   // 32 days
        b.DoFind();
        QCOMPARE(JournalTexts(script), QStringList{"조회일자 기간은 31일 범위 이내여야 합니다. "});
        Period(b, "20260201", "20260304");   // 31 days
        b.DoFind();
        QCOMPARE(script.journal().size(), 1);
        BoardFixture::signIn("관리자");
        TfLI5235 admin(nullptr);
        admin.show();
        Period(admin, "20251205", "20260304");
        admin.DoFind();
        QCOMPARE(script.journal().size(), 1);
    }

    void progressMaskingAndConditions()
    {
        DialogScript script;
        auto &f = *m_fx;
        // One order spread over its tables: line goes to L222, delivery to L333 and jobs to
        // L111_JOBS. The last two members are the expected text and the raw STATJN.
        struct Case {
            const char *label;
            QVariantMap line, delivery, jobs;
            const char *progress;
            int statjn;
        };
        const QVariantMap plain{{"ADDDAT", D}};
        // The cases pin down which state wins. TZIL-DONE has a delivery date and a cancellation,
        // and completion wins. A cancellation is confirmed only with ORCDA2. With today at
        // 2026-03-04, an order of 02-24 is 8 days old and counts as long unprocessed, one of 02-25
        // is 7 days old and does not. TZIL-LATE is only two days old but its YEADAT has passed.
        const QList<Case> cases = {
            {"TZIL-DONE", {{"ADDDAT", D}, {"MEMNME", "김"}, {"OWNADD", "서울특별시 종로구 여행로 1 101호"}},
             {{"BAEDAT", "20260303"}}, {{"ORDCNL", "Y"}, {"STATRD", "2"}}, "여행완료", 2},
            {"TZIL-CNLOK", plain, {}, {{"ORDCNL", "Y"}, {"ORCDA2", "20260303"}, {"STATRD", "1"}}, "취소확정", 1},
            {"TZIL-CNLWAIT", plain, {}, {{"ORDCNL", "Y"}, {"STATRD", "1"}}, "취소대기", 1},
            {"TZIL-OLD8", {{"ADDDAT", "20260224"}, {"ORDAMT", 100}}, {}, {{"STATRD", "-1"}}, "장기미처리", -1},
            {"TZIL-OLD7", {{"ADDDAT", "20260225"}, {"ORDAMT", 100}}, {}, {{"STATRD", "-1"}}, "주문접수", -1},
            {"TZIL-LATE", {{"ADDDAT", D}, {"YEADAT", "20260303"}}, {}, {{"STATRD", "0"}}, "장기미처리", 0},
            {"TZIL-NOJOBS", plain, {}, {}, "여행확정", -1},
            {"TZIL-PUSHED", plain, {}, {{"STATRD", "-1"}, {"SONBAL", "Y"}}, "진행중", -1},
            {"TZIL-UNPAID", {{"ADDDAT", D}, {"ORDAMT", 0}}, {}, {{"STATRD", "-1"}}, "미입금주문", -1},
            {"TZIL-RECV", {{"ADDDAT", D}, {"ORDAMT", 5}}, {}, {{"STATRD", "-1"}}, "주문접수", -1},
        };
        for (const Case &c : cases) {
            QVariantMap line = c.line;
            // Fields common to all cases are added here, so the table shows just what makes each
            // state differ.
            line.insert("PANCDE", kConsignor);
            line.insert("DEVCDE", kConsignee);
            line.insert("OWNTEL", "010-1234-5678");
            f.line(c.label, line);
            // Each case gets its L333 row, even with no delivery date. Only BAEDAT, not the
            // presence of the row, therefore separates a completed order from an open one.
            QVariantMap delivery = c.delivery;
            delivery.insert("ORDCDE", QString("O") + c.label);
            delivery.insert("MATCDE", QString("M") + c.label);
            delivery.insert("BACODE", c.label);
            f.row("L333", delivery);
            // An empty map means no L111_JOBS row at all. For TZIL-NOJOBS the board must still
            // list the order, with STATJN -1.
            if (!c.jobs.isEmpty()) {
                QVariantMap jobs = c.jobs;
                jobs.insert("BACODE", c.label);
                f.row("L111_JOBS", jobs);
            }
        }
        // a seller's line (kind "1") is never listed
        f.line("TZIL-SELLER", {{"ADDDAT", D}, {"PANCDE", kSeller}, {"DEVCDE", kConsignee}});

        BoardFixture::signIn("관리자");
        TfLI5235 b(nullptr);
        b.show();
        // Starts early enough to include the orders of 02-24 and 02-25.
        Period(b, "20260201", "20260304");
        b.DoFind();
        QVERIFY(script.journal().isEmpty());
        const QStringList labels = Labels5235(b);
        QVERIFY(!labels.contains("TZIL-SELLER"));
        for (const Case &c : cases) {
            QCOMPARE(Cell(b, c.label, "STATUS"), QString::fromUtf8(c.progress));
            // The index is valid here: had the row been missing, the comparison above would
            // already have ended the test.
            const int r = int(labels.indexOf(c.label));
            QCOMPARE(b.cxGrid2->model()->value(r, b.ColumnIndexByName("STATJN")).toInt(), c.statjn);
        }
        // long unprocessed drawn yellow with black text
        Grid::Model *m = b.cxGrid2->model();
        const QModelIndex old = m->index(int(labels.indexOf("TZIL-OLD8")), b.ColumnIndexByName("STATUS"));
        QCOMPARE(m->data(old, Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
        QCOMPARE(m->data(old, Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        // a completed row is masked; an open one is not
        QCOMPARE(Cell(b, "TZIL-DONE", "MEMNME"), QString("*"));
        // The masks differ by field: a name of one character becomes a single star, a telephone
        // number loses its last four digits.
        QCOMPARE(Cell(b, "TZIL-DONE", "MODTEL"), QString("****"));
        QCOMPARE(Cell(b, "TZIL-DONE", "OWNTEL"), QString("010-1234-****"));
        // The first two parts of the address stay. The rest, "여행로 1 101호", has 10 characters with
        // its spaces, and each one becomes a star.
        QCOMPARE(Cell(b, "TZIL-DONE", "OWNADD"), QString("서울특별시 종로구 ") + QString(10, '*'));
        // BAODAT is displayed with slashes, while YEADAT below uses hyphens.
        QCOMPARE(Cell(b, "TZIL-DONE", "BAODAT"), QString("2026/03/03"));
        QCOMPARE(Cell(b, "TZIL-RECV", "OWNTEL"), QString("010-1234-5678"));
        QCOMPARE(Cell(b, "TZIL-LATE", "YEADAT"), QString("2026-03-03"));

        // the consignor and the batch; "전체" and "x1" add no batch condition
        f.exec("UPDATE L222 SET ADMCHH = 2 WHERE BACODE IN ('TZIL-RECV', 'TZIL-UNPAID')");
        for (const char *batch : {"전체", "x1"}) {
            b.ADMCHH_SA->setCurrentText(QString::fromUtf8(batch));
            b.DoFind();
            QCOMPARE(Labels5235(b).size(), cases.size());
        }
        b.ADMCHH_SA->setCurrentText("2");
        b.DoFind();
        QStringList batch2 = Labels5235(b);
        // Sorted because the test is about which orders are found, not in what sequence.
        batch2.sort();
        QCOMPARE(batch2, (QStringList{"TZIL-RECV", "TZIL-UNPAID"}));
        // The batch is taken off again first, so that only the single date could still narrow the
        // list.
        b.ADMCHH_SA->setCurrentText("전체");
        // one customer order date alone adds no condition
        b.GOODA1_SA->SetText("20300101");
        b.DoFind();
        QCOMPARE(Labels5235(b).size(), cases.size());
        QCOMPARE(b.NumTotCount->Value(), double(cases.size()));
        QVERIFY(script.journal().isEmpty());
    }

    // All 6500 orders share the same day, batch and ADMSER, so these columns cannot tell where a
    // page ended. Paging must still separate the orders, or rows would repeat or go missing where
    // two pages of 3000 meet.
    void pagingOverManyOrdersOfOneDay()
    {
        auto &f = *m_fx;
        f.exec("INSERT INTO L222 (BACODE, ORDCDE, MATCDE, ADDDAT, ADMCHH, ADMSER, PANCDE, DEVCDE, MEMNME, ORDAMT) "
               "SELECT CONCAT('TZILP', LPAD(seq, 5, '0')), CONCAT('OTZILP', seq), CONCAT('MTZILP', seq), ?, 1, 1, ?, ?, "
               "'이름', 1 FROM TALVR_AS_DB.seq_1_to_6500",
               {D, kConsignor, kConsignee});
        // Every thousandth order gets a cancellation, six in all, which the next statement
        // confirms by setting ORCDA2.
        f.exec("INSERT INTO L111_JOBS (BACODE, ORDCNL, STATRD) SELECT CONCAT('TZILP', LPAD(seq, 5, '0')), 'Y', '1' "
               "FROM TALVR_AS_DB.seq_1_to_6500 WHERE MOD(seq, 1000) = 0");
        f.exec("UPDATE L111_JOBS SET ORCDA2 = '20260303' WHERE BACODE LIKE 'TZILP%'");
        DialogScript script;
        BoardFixture::signIn("관리자");
        TfLI5235 b(nullptr);
        b.show();
        Period(b, D, D);
        // The second round repeats the search on a grid that already holds 6500 rows. It must
        // begin again with 3000 and not append to the old ones.
        for (int round = 0; round < 2; ++round) {
            b.DoFind();
            QCOMPARE(b.cxGrid2->model()->recordCount(), 3000);
            b.LoadNextPage();
            b.LoadNextPage();
            b.LoadNextPage();   // nothing further
            const QStringList labels = Labels5235(b);
            QCOMPARE(labels.size(), 6500);
            QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), 6500);
            QCOMPARE(b.NumCurCount->Value(), 6500.0);
            const Grid::Model *m = b.cxGrid2->model();
            const int n = b.ColumnIndexByName("COLCNT");
            // Samples the running number across the three pages. The last step lands on record
            // 6487, so the final record is checked on its own.
            for (int r = 0; r < 6500; r += 499)
                QCOMPARE(m->value(r, n).toInt(), r + 1);
            QCOMPARE(m->value(6499, n).toInt(), 6500);
            // the cancelled rows on the later pages are masked too
            QCOMPARE(Cell(b, "TZILP06000", "STATUS"), QString("취소확정"));
            // The seeded name is "이름"; masking keeps its first character.
            QCOMPARE(Cell(b, "TZILP06000", "MEMNME"), QString("이*"));
        }
        QVERIFY(script.journal().isEmpty());
    }

    void userKindsFixTheirCompany()
    {
        // The sign-in has to come before the board is created, as the board takes the user's kind
        // and company from it. The caller owns the returned board.
        const auto open = [](const QString &kind, const QString &code) {
            BoardFixture::signIn(kind, code, "회사");
            auto b = std::make_unique<TfLI5235>(nullptr);
            b->show();
            return b;
        };
        auto agency = open("대리점", "TZIG");
        QCOMPARE(agency->BIZSAB_SA->text(), QString("TZIG"));
        QVERIFY(!agency->BIZSAB_SA->isEnabled());
        auto travel = open("여행사/판매", kConsignor);
        QCOMPARE(travel->PANCDE_SA->text(), kConsignor);
        QVERIFY(!travel->PANCDE_SA->isEnabled());
        // isHidden tells whether the widget itself was hidden, whereas isVisible would also be
        // false because of a hidden parent.
        QVERIFY(travel->BIZSAB_SA->isHidden() && travel->BIZNME_SA->isHidden() && travel->BIZSAB_LB->isHidden());
        auto land = open("여행사/랜드", kConsignee);
        QCOMPARE(land->DEVCDE_SA->text(), kConsignee);
        // A consignee is tied to its own code only and may still choose the consignor.
        QVERIFY(!land->DEVCDE_SA->isEnabled() && land->PANCDE_SA->isEnabled());
        auto mall = open("쇼핑몰", "TZIM");
        QCOMPARE(mall->SHPCDE_SA->text(), QString("TZIM"));
        QVERIFY(!mall->SHPCDE_SA->isEnabled());
        auto staff = open("관리자", "");
        QVERIFY(staff->DEVCDE_SA->isEnabled() && staff->PANCDE_SA->isEnabled() && !staff->BIZSAB_SA->isHidden());
        // a consignee in the field turns the EDI box off when a lookup is entered
        staff->edichk->setChecked(true);
        staff->DEVCDE_SA->setText(kConsignee);
        staff->PANCDE_SA->setFocus();
        // setFocus delivers no FocusIn event while the window is not active, so the event is sent
        // directly to make the test independent of window activation.
        QApplication::sendEvent(staff->PANCDE_SA, new QFocusEvent(QEvent::FocusIn));
        QVERIFY(!staff->edichk->isChecked() && !staff->edichk->isEnabled());
    }

    void rightClickMenuAndOrderStatus()
    {
        auto &f = *m_fx;
        // R1 and R2 are named 홍길동 and are closed by the two rows below, R1 as completed and R2 as
        // cancelled. R3 to R5 are 김철수 and remain open.
        for (int i = 1; i <= 5; ++i)
            f.line(QString("TZIL-R%1").arg(i), {{"ADDDAT", D}, {"PANCDE", kConsignor}, {"DEVCDE", kConsignee},
                                                {"MEMNME", i <= 2 ? "홍길동" : "김철수"}, {"OWNTEL", "01011112222"}});
        f.row("L333", {{"ORDCDE", "OTZIL-R1"}, {"MATCDE", "MTZIL-R1"}, {"BACODE", "TZIL-R1"}, {"BAEDAT", "20260303"}});
        f.row("L111_JOBS", {{"BACODE", "TZIL-R2"}, {"ORDCNL", "Y"}, {"ORCDA2", "20260303"}});
        DialogScript script;
        BoardFixture::signIn("관리자");
        TfLM0002 main(m_fx->kdm.get(), {});
        // The board opens the order status window as a tab of this main window. The pointer is
        // reset at the end of the test, since main is a local object and the session outlives it.
        Session.MainWindow = &main;
        // Created on the heap, unlike in the other tests, because it is placed in the tabs of
        // main.
        auto *b = new TfLI5235(nullptr);
        main.AddScreenTab(b, "전체배송 상황조회(무형상품)", "TfLI5235");
        b->show();
        Period(*b, D, D);
        b->DoFind();
        const QStringList labels = Labels5235(*b);
        QCOMPARE(labels.size(), 5);
        // Clears the selection first, so that the right click concerns the focused row and not
        // rows selected before.
        const auto focus = [&](const char *label) {
            b->cxGrid2->clearSelection();
            b->cxGrid2->setFocusedRecord(int(labels.indexOf(label)));
        };
        focus("TZIL-R1");
        // With a closed row in focus, the right click gives a message naming the reason, one text
        // for completed and another for cancelled.
        b->RowRightClick({10, 10});
        focus("TZIL-R2");
        b->RowRightClick({10, 10});
        QCOMPARE(JournalTexts(script), (QStringList{"완료가 확정된 데이터는 수정이 불가합니다. ",
                                                   "주문취소가 확정된 데이터는 수정이 불가합니다. "}));
        // two checked rows open the menu
        const int check = b->ColumnIndexByName("CHKBOX");
        Grid::Model *m = b->cxGrid2->model();
        m->setValue(labels.indexOf("TZIL-R3"), check, true);
        m->setValue(labels.indexOf("TZIL-R4"), check, true);
        focus("TZIL-R3");
        b->RowRightClick({10, 10});
        QVERIFY(b->PopupMenu1->isVisible());
        b->PopupMenu1->hide();
        // Still the two messages from before: opening the menu on open rows adds none.
        QCOMPARE(script.journal().size(), 2);
        // "전체취소" then "전체선택" under a filter leaving 2 of 5 rows
        b->CheckFiltered(false);
        // Leaves R1 and R2 visible, the two orders of 홍길동.
        m->addCondition(b->ColumnIndexByName("MEMNME"), Grid::Match::Equals, "홍길*");
        QCOMPARE(b->NumCurCount->Value(), 2.0);
        b->CheckFiltered(true);
        int checked = 0;
        // Runs over all five records, not just the two visible ones, to show that checking under a
        // filter leaves the hidden rows unchecked.
        for (int r = 0; r < 5; ++r)
            checked += m->value(r, check).toBool() ? 1 : 0;
        QCOMPARE(checked, 2);
        QVERIFY(m->value(labels.indexOf("TZIL-R1"), check).toBool());
        // a filter in force refuses the search
        b->DoFind();
        QCOMPARE(JournalTexts(script).last(), QString("필터를 해제하고 작업해 주세요. "));
        // The filter goes before the double clicks, whose row numbers come from the unfiltered
        // list.
        m->clearFilter();

        // the double click opens the order status tab, a second one reuses it
        emit b->cxGrid2->cellDoubleClicked(labels.indexOf("TZIL-R3"), 0);
        QCOMPARE(main.pc1()->count(), 2);
        QCOMPARE(main.pc1()->tabText(1), QString("오더조회"));
        QCOMPARE(main.pc1()->tabToolTip(1), QString("TfLI5128"));
        auto *w = qobject_cast<TfLI5128 *>(main.FindChildWindow("fLI5128"));
        QVERIFY(w);
        QCOMPARE(w->BACODE_SA->text(), QString("TZIL-R3"));
        QCOMPARE(w->ORDCDE_SA->text(), QString("OTZIL-R3"));
        QCOMPARE(w->GUUBUN_SA->text(), QString("1"));
        // Going back to the board's tab first makes the later check of currentIndex meaningful:
        // the second double click must bring the existing tab to the front. The same pointer w
        // with new field contents shows that no second window was made.
        main.pc1()->setCurrentIndex(0);
        emit b->cxGrid2->cellDoubleClicked(labels.indexOf("TZIL-R4"), 0);
        QCOMPARE(main.pc1()->count(), 2);
        QCOMPARE(main.pc1()->currentIndex(), 1);
        QCOMPARE(qobject_cast<TfLI5128 *>(main.FindChildWindow("fLI5128")), w);
        QCOMPARE(w->BACODE_SA->text(), QString("TZIL-R4"));
        Session.MainWindow = nullptr;
    }

    void csvExport()
    {
        auto &f = *m_fx;
        for (int i = 1; i <= 3; ++i)
            f.line(QString("TZIL-C%1").arg(i), {{"ADDDAT", D}, {"PANCDE", kConsignor}, {"DEVCDE", kConsignee},
                                                {"ITMLST", "제주 \"특가\" 여행"}, {"ORDAMT", 1000}});
        DialogScript script;
        BoardFixture::signIn("관리자");
        TfLI5235 b(nullptr);
        b.show();
        Period(b, D, D);
        b.DoFind();
        QTemporaryDir dir;
        const QString path = dir.filePath("board");
        // The path has no suffix; the export is expected to add ".csv".
        script.answer((path + "\n").toUtf8());
        b.DoNick1();
        QFile file(path + ".csv");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file begins with the three bytes of the UTF-8 byte order mark, which are cut off
        // before the text is split into lines.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);   // heading and three rows
        QVERIFY(lines[0].startsWith("\"행번\","));
        for (const QString &line : lines.mid(1)) {
            QVERIFY2(line.contains("\"제주 \"\"특가\"\" 여행\""), qPrintable(line));
            QVERIFY(line.startsWith('"') && line.endsWith('"'));
        }
        QCOMPARE(JournalTexts(script).last(), QString("완료 되었습니다. "));
        const int before = int(script.journal().size());
        // An empty answer cancels the file dialog. The dialog itself makes one journal entry, so a
        // growth of exactly one means that no completion or error message followed.
        script.answer("\n");
        b.DoNick1();   // cancelled
        QCOMPARE(int(script.journal().size()), before + 1);   // the file dialog only
        script.answer((dir.filePath("missing/board.csv") + "\n").toUtf8());
        b.DoNick1();   // a folder that does not exist
        QVERIFY(JournalTexts(script).last().startsWith("파일을 저장하지 못했습니다."));
        QVERIFY(!QFile::exists(dir.filePath("missing/board.csv")));
    }

    void openedByTheUpload()
    {
        auto &f = *m_fx;
        // Only U1 meets both conditions. U2 is in another batch, and U3 is in batch 2 but belongs
        // to the seller.
        f.line("TZIL-U1", {{"ADDDAT", D}, {"PANCDE", kConsignor}, {"ADMCHH", 2}});
        f.line("TZIL-U2", {{"ADDDAT", D}, {"PANCDE", kConsignor}, {"ADMCHH", 1}});
        f.line("TZIL-U3", {{"ADDDAT", D}, {"PANCDE", kSeller}, {"ADMCHH", 2}});
        DialogScript script;
        BoardFixture::signIn("관리자");
        // Passes the period, the consignor's code and name, and the batch. There is no DoFind
        // here: OpenBoard must fill the fields, show the board and run the search itself.
        auto *b = qobject_cast<TfLI5235 *>(IntangibleBoard::OpenBoard({D, D, kConsignor, "티여행", "2"}));
        QVERIFY(b);
        QVERIFY(b->isVisible());
        QCOMPARE(Labels5235(*b), QStringList{"TZIL-U1"});
        QCOMPARE(b->PANCDE_SA->text(), kConsignor);
        QCOMPARE(b->ADMCHH_SA->currentText(), QString("2"));
        QVERIFY(script.journal().isEmpty());
        b->close();
    }

    void layoutKeptPerUser()
    {
        BoardFixture::signIn("관리자");
        {
            TfLI5235 b(nullptr);
            b.show();
            // The inner block ends the life of the first board before the second is created, so
            // the second can take the layout only from what was stored.
            b.cxGrid2->moveColumn(b.ColumnIndexByName("ORDCDE"), 1);
            b.cxGrid2->setColumnWidth(b.ColumnIndexByName("ITMLST"), 77);
            // Emitted by hand to stand for a user dragging the column edge, with the width just
            // set.
            emit b.cxGrid2->columnResized(b.ColumnIndexByName("ITMLST"), 77);
        }
        TfLI5235 again(nullptr);
        again.show();
        QCOMPARE(again.cxGrid2->visualIndex(again.ColumnIndexByName("ORDCDE")), 1);
        QCOMPARE(again.cxGrid2->columnWidth(again.ColumnIndexByName("ITMLST")), 77);
    }

    void lostConnectionShowsTheError()
    {
        auto &f = *m_fx;
        f.line("TZIL-K1", {{"ADDDAT", D}, {"PANCDE", kConsignor}});
        DialogScript script;
        BoardFixture::signIn("관리자");
        TfLI5235 b(nullptr);
        b.show();
        Period(b, D, D);
        // The connection is cut after the board is open, so the search is what meets the loss. It
        // must give exactly one message, and after the reconnect the same board must search again
        // without being reopened.
        m_fx->killSession();
        b.DoFind();
        QCOMPARE(script.journal().size(), 1);
        m_fx->reconnect();
        b.DoFind();
        QCOMPARE(Labels5235(b), QStringList{"TZIL-K1"});
    }

private:
    // Created in initTestCase and shared by all tests; it stays null if the setup ends early,
    // which both cleanup slots check.
    std::unique_ptr<BoardFixture> m_fx;
};

QTEST_MAIN(TestLI5235)
#include "tst_LI5235.moc"
