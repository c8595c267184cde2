// The intangible order edit dialog against the private database through the
// middleware, opened on a row of the intangible-goods board: the departure
// date (set, refused, undetermined), the amount change, the cancellation,
// the completion with its date rules, an unconfirmed cancellation kept by a
// memo save, the joined change note, a label without its extras and a
// refused note. The server's today is 2026-03-04 10:00 (SET timestamp);
// fixture rows begin with "TW".
#include "boardfixture.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdnumedit.h"
#include "core/framework/qdpopedit.h"
#include "screens/status/JW7112.h"
#include "screens/status/LI5235.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Both codes begin with TW but not with TWL. The cleanup after each test works on the prefix TWL,
// so the two I101 rows written for them at the start serve the whole run.
const QString kAgency = QStringLiteral("TWA"), kLand = QStringLiteral("TWB");

} // namespace

// Each test writes its rows with order(), opens the dialog on one of them with open(), works the
// controls and presses cxButton2 to save. The outcome is then read twice: from the tables with
// one(), and from the board's grid with cell(), which shows whether the save also updated the row
// on screen.
class TestJW7112 : public QObject {
    Q_OBJECT
private slots:
    // The fixture is built only after the service check, so m_fx can still be null when the
    // closing slots run; they test it before use.
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<BoardFixture>();
        // Rows left by an earlier run that broke off would collide with the new ones or spoil the
        // counts, so they are removed before anything is written.
        m_fx->clear(QStringLiteral("TW"));
        m_fx->exec(QStringLiteral("DELETE FROM L114 WHERE BACODE LIKE 'TW%'"));
        // SAUPNM gets another TW in front of the code, so TWA is stored with TWTWA and TWB with
        // TWTWB.
        for (const auto &[code, kind, name] : {std::tuple{kAgency, "A", "더블여행"}, std::tuple{kLand, "B", "더블랜드"}})
            m_fx->row("I101", {{"SABUNN", code}, {"SAUPNM", "TW" + code}, {"GUUBUN", kind}, {"CMPNME", name}});
    }
    void cleanupTestCase()
    {
        if (!m_fx)
            return;
        m_fx->clear(QStringLiteral("TW"));
        m_fx->exec(QStringLiteral("DELETE FROM L114 WHERE BACODE LIKE 'TW%'"));
    }
    // Qt Test calls this after each test, including one that a failed check ended early. The
    // trigger is dropped here for that reason: refusedNoteShowsTheErrorAndStaysOpen() has no drop
    // of its own.
    void cleanup()
    {
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS TW_L114_FAIL");
        m_board.reset();
        if (!m_fx)
            return;
        m_fx->clear(QStringLiteral("TWL"));
        m_fx->exec(QStringLiteral("DELETE FROM L114 WHERE BACODE LIKE 'TWL%'"));
    }

    // Each case starts from an order with a departure at 14:30 on 5 March 2026 and enters another
    // date. A refusal has to leave the stored value, the events and the open dialog as they were.
    void departureDateSetRefusedOrEmpty()
    {
        struct Case {
            const char *date, *message, *stored;
        };
        // The dialog takes a date only, and the stored time of day is carried over: 20260310
        // entered over 20260305 1430 gives 20260310 1430. In the two refused cases the stored
        // column repeats the starting value.
        const QList<Case> cases = {
            {"20260310", "", "20260310 1430"},
            {"20260301", "출발예정일은 현재 일자보다 작을 수 없습니다. ", "20260305 1430"},
            {"", "출발예정일을 입력해 주세요. ", "20260305 1430"},
        };
        auto &f = *m_fx;
        int n = 0;
        for (const Case &c : cases) {
            // Every case has its own label, TWL-D1 to TWL-D3, so the events and notes of one case
            // can't enter the counts of another.
            const QString label = QStringLiteral("TWL-D%1").arg(++n);
            order(label, {{"YEADAT", "20260305 1430"}}, {{"STATRD", "0"}});
            auto d = open(label);
            QVERIFY(d->Rao_being->isChecked());
            QVERIFY(!d->YEADAT_MR->isEnabled());
            // The date field is locked until this box is clicked, even though the order already
            // has a departure date.
            d->chk_gii->click();
            QVERIFY(d->YEADAT_MR->isEnabled());
            d->YEADAT_MR->SetText(QString::fromLatin1(c.date));
            DialogScript script;
            d->cxButton2->click();
            const QString message = QString::fromUtf8(c.message);
            QCOMPARE(JournalTexts(script), message.isEmpty() ? QStringList() : QStringList{message});
            QCOMPARE(d->isVisible(), !message.isEmpty());
            QCOMPARE(f.one("SELECT YEADAT FROM L222 WHERE BACODE = ?", {label}), QString::fromLatin1(c.stored));
            if (!message.isEmpty()) {
                // No event for a refused date shows that the check comes before the writing.
                QCOMPARE(f.one("SELECT COUNT(*) FROM L117 WHERE BACODE = ?", {label}), QString("0"));
                continue;
            }
            QCOMPARE(f.one("SELECT DCHDAT FROM L333 WHERE BACODE = ?", {label}), QString("20260310"));
            // JNGDAT and JNGTIM hold the moment of the save by the server's clock, 20260304 and
            // 1000, and not the new departure. POSTNM is the user name set in search().
            QCOMPARE(f.one("SELECT CONCAT_WS('|', JNGCDE, JNGNUM, POSTNM, SABUNN, JNGDAT, JNGTIM) FROM L117 WHERE BACODE = ?",
                           {label}),
                     QString("출발예정|18|더블담당|TWA|20260304|1000"));
            QCOMPARE(f.one("SELECT STATRD FROM L111_JOBS WHERE BACODE = ?", {label}), QString("0"));
            QCOMPARE(f.one("SELECT CONCAT_WS('|', RESRMK, CSSCDE, CSSGBN, CSSTIM) FROM L114 WHERE BACODE = ?", {label}),
                     QString("출발예정일 수정|49|2|10:00"));
            // The board isn't searched again after the save, so these cells show what the dialog
            // wrote back into the grid, with the time now punctuated as 14:30.
            QCOMPARE(cell(label, "STATUS"), QString("진행"));
            QCOMPARE(cell(label, "YEADAT"), QString("20260310 14:30"));
        }
    }

    // Going from cancelled to undetermined has to undo two things in one save: the cancellation
    // marks in L111_JOBS and the departure date in both L222 and L333.
    void undeterminedWithdrawsTheCancellation()
    {
        auto &f = *m_fx;
        order("TWL-U1", {{"YEADAT", "20260305 1000"}}, {{"STATRD", "1"}, {"ORDCNL", "Y"}, {"ORCDAT", "20260303"}});
        // order() writes the L333 row with its keys only. Without a date put in here, the later
        // check for an empty DCHDAT would pass even if the save cleared nothing.
        f.exec("UPDATE L333 SET DCHDAT = '20260305' WHERE BACODE = 'TWL-U1'");
        auto d = open("TWL-U1");
        QVERIFY(d->rao_cancel->isChecked());
        d->Rao_being->click();
        d->chk_mii->click();
        QCOMPARE(d->YEADAT_MR->Text(), QString());
        DialogScript script;
        d->cxButton2->click();
        QVERIFY(JournalTexts(script).isEmpty());
        // CONCAT_WS leaves out NULL values together with their separator. The expected Y|||-1
        // therefore also proves that ORDCNL and ORCDAT are empty strings; with NULLs the result
        // would be Y|-1.
        QCOMPARE(f.one("SELECT CONCAT_WS('|', MIIJNG, ORDCNL, ORCDAT, STATRD) FROM L111_JOBS WHERE BACODE = 'TWL-U1'"),
                 QString("Y|||-1"));
        QCOMPARE(f.one("SELECT YEADAT FROM L222 WHERE BACODE = 'TWL-U1'"), QString());
        QCOMPARE(f.one("SELECT DCHDAT FROM L333 WHERE BACODE = 'TWL-U1'"), QString());
        QCOMPARE(f.one("SELECT RESRMK FROM L114 WHERE BACODE = 'TWL-U1'"), QString("예정일 미지정 수정"));
    }

    // A new amount on an open order is saved as a cancellation of that order, with reason 04. The
    // second half shows the opposite case, where the order is cancelled already and the new amount
    // is refused.
    void amountChangeCancelsTheOrder()
    {
        auto &f = *m_fx;
        order("TWL-A1", {{"ORDAMT", 1000}}, {{"STATRD", "-1"}});
        {
        // The block ends this dialog before the next order() call, because order() searches again
        // and so replaces the board the dialog was built on.
        auto d = open("TWL-A1");
        QVERIFY(!d->Rao_ordamt->isChecked());
        d->Rao_ordamt->click();
        QVERIFY(d->ORDAMT_MR->isEnabled());
        d->ORDAMT_MR->SetValue(50000);
        {   // a cancellation after the amount changed is refused, nothing changes
            DialogScript script;
            d->rao_cancel->click();
            QCOMPARE(JournalTexts(script), QStringList{"상품금액변경이후의 취소처리는 불가 합니다. "});
            // The refused click has to put the choice back on the amount and leave the
            // cancellation date empty, so that the save below still runs as an amount change.
            QVERIFY(d->Rao_ordamt->isChecked());
            QCOMPARE(d->ORCDAT_MR->Text(), QString());
        }
        DialogScript script;
        d->cxButton2->click();
        QVERIFY(JournalTexts(script).isEmpty());
        QCOMPARE(f.one("SELECT ORDAMT FROM L222 WHERE BACODE = 'TWL-A1'"), QString("50000"));
        // STATRD stays at -1 here, whereas a cancellation chosen by the user sets it to 1.
        QCOMPARE(f.one("SELECT CONCAT_WS('|', ORDCNL, ORCDAT, STATRD) FROM L111_JOBS WHERE BACODE = 'TWL-A1'"),
                 QString("Y|20260304|-1"));
        QCOMPARE(f.one("SELECT CONCAT_WS('|', MIICDE, BAECDE, MIIDAT, NOOCDE) FROM L333 WHERE BACODE = 'TWL-A1'"),
                 QString("07|02|20260304|04"));
        // The aggregates return one row in any case, so a missing event would show as a count of 0
        // and a doubled one as 2.
        QCOMPARE(f.one("SELECT CONCAT_WS('|', COUNT(*), MAX(NOOCDE), MAX(MIINUM)) FROM L117 WHERE BACODE = 'TWL-A1' "
                       "AND JNGNUM = '21'"),
                 QString("1|04|07"));
        QCOMPARE(f.one("SELECT RESRMK FROM L114 WHERE BACODE = 'TWL-A1'"), QString("상품금액 수정"));
        QCOMPARE(cell("TWL-A1", "STATUS"), QString("취소대기"));
        }

        // on a cancelled order a changed amount is refused after the departure step
        order("TWL-A2", {{"ORDAMT", 1000}, {"YEADAT", "20260305 1000"}},
              {{"STATRD", "1"}, {"ORDCNL", "Y"}, {"ORCDAT", "20260303"}});
        // This order starts out cancelled, so the same two steps as above, choosing the amount and
        // entering a new one, now end in a message and an open dialog.
        auto cancelled = open("TWL-A2");
        cancelled->Rao_ordamt->click();
        cancelled->ORDAMT_MR->SetValue(2000);
        DialogScript refused;
        cancelled->cxButton2->click();
        QCOMPARE(JournalTexts(refused), QStringList{"환불 취소 이후에 취소처리는 불가 합니다. "});
        QVERIFY(cancelled->isVisible());
        QCOMPARE(f.one("SELECT ORDAMT FROM L222 WHERE BACODE = 'TWL-A2'"), QString("1000"));
    }

    // The two orders differ in their amount, 0 against 1000, and in whether a cancellation event
    // exists. The zero amount gets reason 03 and the other one 04, as TWL-A1 did above without an
    // earlier event.
    void cancellationByTheUser()
    {
        auto &f = *m_fx;
        order("TWL-X0", {{"ORDAMT", 0}}, {{"STATRD", "-1"}});
        order("TWL-X1", {{"ORDAMT", 1000}}, {{"STATRD", "-1"}});
        // The event uses the same O and M keys that order() gives the L333 row. It is there before
        // the save, so a count of 1 afterwards means that the save didn't add a second one.
        f.row("L117", {{"ORDCDE", "OTWL-X1"}, {"MATCDE", "MTWL-X1"}, {"ORDSLN", 1}, {"BACODE", "TWL-X1"},
                       {"JNGNUM", "21"}, {"JNGCDE", "주문취소"}});
        for (const auto &[label, reason] : {std::pair{"TWL-X0", "03"}, std::pair{"TWL-X1", "04"}}) {
            auto d = open(label);
            d->rao_cancel->click();
            // The click alone fills in the server's date; nothing is typed before the save.
            QCOMPARE(d->ORCDAT_MR->Text(), QString("20260304"));
            d->cxButton2->click();
            QVERIFY(!d->isVisible());
            QCOMPARE(f.one("SELECT NOOCDE FROM L333 WHERE BACODE = ?", {label}), QString::fromLatin1(reason));
            // For TWL-X0 the one event is new, for TWL-X1 it is the one written above.
            QCOMPARE(f.one("SELECT COUNT(*) FROM L117 WHERE BACODE = ? AND JNGNUM = '21'", {label}), QString("1"));
            QCOMPARE(f.one("SELECT CONCAT_WS('|', STATRD, ORDCNL) FROM L111_JOBS WHERE BACODE = ?", {label}),
                     QString("1|Y"));
            QCOMPARE(f.one("SELECT RESRMK FROM L114 WHERE BACODE = ?", {label}), QString("주문취소 수정"));
            QCOMPARE(cell(label, "BAODAT"), QString("2026/03/04"));
        }
    }

    // The completion date may be neither after today nor in an earlier month. With today at
    // 20260304, the 5th of March is too late, the 27th of February is too early and the 2nd of
    // March passes.
    void completionDateRules()
    {
        struct Case {
            const char *date, *message;
        };
        const QList<Case> cases = {
            {"20260305", "여행완료 일자는 현재 일자보다 클 수 없습니다. "},
            {"20260227", "여행완료 일자는 전월이전으로 수정할 수 없습니다. "},
            {"20260302", ""},
        };
        auto &f = *m_fx;
        int n = 0;
        for (const Case &c : cases) {
            const QString label = QStringLiteral("TWL-C%1").arg(++n);
            order(label, {{"MODTEL", "01055556666"}, {"ENTCDE", "TWENT"}}, {{"STATRD", "-1"}});
            auto d = open(label);
            d->Rao_wanyoo->click();
            // Choosing completion proposes today's date, which each case then overwrites with its
            // own.
            QCOMPARE(d->BAEDAT_MR->Text(), QString("20260304"));
            d->BAEDAT_MR->SetText(QString::fromLatin1(c.date));
            DialogScript script;
            d->cxButton2->click();
            const QString message = QString::fromUtf8(c.message);
            QCOMPARE(JournalTexts(script), message.isEmpty() ? QStringList() : QStringList{message});
            if (!message.isEmpty()) {
                QCOMPARE(f.one("SELECT BAEDAT FROM L333 WHERE BACODE = ?", {label}), QString());
                continue;
            }
            // The L333 row records the server's date and time of the save, 20260304 and 1000. The
            // entered 20260302 is what the board shows in BAODAT further down.
            QCOMPARE(f.one("SELECT CONCAT_WS('|', BAEDAT, BAETIM, BAECDE, BAESAB, SABUNN) FROM L333 WHERE BACODE = ?",
                           {label}),
                     QString("20260304|1000|01|TWB|TWB"));
            // POSTNM and POSTSA both repeat the order's ENTCDE, and the mobile number stored as
            // 01055556666 is written with hyphens.
            QCOMPARE(f.one("SELECT CONCAT_WS('|', JNGCDE, JNGNUM, POSTNM, POSTSA, POSTTE) FROM L117 WHERE BACODE = ?",
                           {label}),
                     QString("배송완료|19|TWENT|TWENT|010-5555-6666"));
            QCOMPARE(f.one("SELECT STATRD FROM L111_JOBS WHERE BACODE = ?", {label}), QString("2"));
            QCOMPARE(f.one("SELECT RESRMK FROM L114 WHERE BACODE = ?", {label}), QString("완료 수정"));
            QCOMPARE(cell(label, "STATUS"), QString("여행완료"));
            QCOMPARE(cell(label, "BAODAT"), QString("2026/03/02"));
        }
    }

    // Saving only a memo on an order whose cancellation is already recorded must not cancel it
    // again. The old cancellation date differs from today, so a rewritten date would show up as
    // 20260304.
    void unconfirmedCancellationKeptByAMemoSave()
    {
        auto &f = *m_fx;
        order("TWL-M1", {{"ADMEMO", "처음"}}, {{"STATRD", "1"}, {"ORDCNL", "Y"}, {"ORCDAT", "20260301"}});
        // The state row is completed by hand to look as a saved cancellation leaves it, since
        // order() fills in only the keys.
        f.exec("UPDATE L333 SET MIICDE = '07', BAECDE = '02', MIIDAT = '20260301', NOOCDE = '03' WHERE BACODE = 'TWL-M1'");
        f.row("L117", {{"ORDCDE", "OTWL-M1"}, {"MATCDE", "MTWL-M1"}, {"ORDSLN", 1}, {"BACODE", "TWL-M1"},
                       {"JNGNUM", "21"}, {"JNGCDE", "주문취소"}});
        auto d = open("TWL-M1");
        QVERIFY(d->rao_cancel->isChecked());
        QCOMPARE(d->ORCDAT_MR->Text(), QString("20260301"));
        d->ADMEMO_MR->setPlainText("바뀐 메모");
        d->cxButton2->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(f.one("SELECT ORCDAT FROM L111_JOBS WHERE BACODE = 'TWL-M1'"), QString("20260301"));
        QCOMPARE(f.one("SELECT MIIDAT FROM L333 WHERE BACODE = 'TWL-M1'"), QString("20260301"));
        // The count has no filter on JNGNUM, so it also rules out an added event of another kind.
        QCOMPARE(f.one("SELECT COUNT(*) FROM L117 WHERE BACODE = 'TWL-M1'"), QString("1"));
        QCOMPARE(f.one("SELECT ADMEMO FROM L222 WHERE BACODE = 'TWL-M1'"), QString("바뀐 메모"));
        QCOMPARE(f.one("SELECT RESRMK FROM L114 WHERE BACODE = 'TWL-M1'"), QString("배송메모 수정"));
        QCOMPARE(cell("TWL-M1", "ADMEMO"), QString("바뀐 메모"));
    }

    // Two changes in one save give a single L114 row whose texts are joined by a slash. A save
    // without changes writes neither a note nor an event, yet still closes the dialog as accepted.
    void oneJoinedNoteOrNoneAtAll()
    {
        auto &f = *m_fx;
        order("TWL-N1", {{"YEADAT", "20260305 0900"}}, {{"STATRD", "0"}});
        order("TWL-N2", {}, {{"STATRD", "0"}});
        auto d = open("TWL-N1");
        d->chk_gii->click();
        d->YEADAT_MR->SetText("20260306");
        d->ADMEMO_MR->setPlainText("새 메모");
        d->cxButton2->click();
        QCOMPARE(f.one("SELECT RESRMK FROM L114 WHERE BACODE = 'TWL-N1'"), QString("출발예정일 수정/배송메모 수정"));
        QCOMPARE(f.one("SELECT COUNT(*) FROM L114 WHERE BACODE = 'TWL-N1'"), QString("1"));

        // The marker -1 is put into the grid beforehand so that the 0 found at the end can only
        // come from the save.
        m_board->cxGrid2->model()->setValue(row("TWL-N2"), m_board->ColumnIndexByName("STATJN"), -1);
        auto same = open("TWL-N2");
        same->cxButton2->click();
        QVERIFY(!same->isVisible());
        QCOMPARE(same->result(), int(QDialog::Accepted));
        // A table name can't be a bound value in SQL, so it is placed into the text.
        for (const char *table : {"L114", "L117"})
            QCOMPARE(f.one(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BACODE = 'TWL-N2'").arg(table)), QString("0"));
        QCOMPARE(m_board->cxGrid2->model()->value(row("TWL-N2"), m_board->ColumnIndexByName("STATJN")).toInt(), 0);
    }

    // This row comes from line() alone, with no L333 or L111_JOBS row beside it, and its keys
    // don't follow the O and M pattern. The save has to create both rows and take the keys from
    // the order line.
    void labelWithoutExtrasKeepsItsKeys()
    {
        auto &f = *m_fx;
        f.line("TWL-E1", {{"ADDDAT", "20250310"}, {"PANCDE", kAgency}, {"DEVCDE", kLand}, {"ORDCDE", "REAL-E1"},
                          {"MATCDE", "REALM-E1"}});
        // order() would have searched by itself; a row written directly needs this call to appear
        // on the board.
        search();
        auto d = open("TWL-E1");
        QCOMPARE(d->ORDCDE_MR->text(), QString("REAL-E1"));
        QVERIFY(!d->chk_gii->isEnabled());   // no choice loaded
        d->Rao_being->click();
        d->chk_gii->click();
        d->YEADAT_MR->SetText("20260320");
        d->cxButton2->click();
        // There is no earlier departure to take a time from, so the time part becomes 0000.
        QCOMPARE(f.one("SELECT YEADAT FROM L222 WHERE BACODE = 'TWL-E1'"), QString("20260320 0000"));
        QCOMPARE(f.one("SELECT CONCAT_WS('|', ORDCDE, MATCDE, DCHDAT) FROM L333 WHERE BACODE = 'TWL-E1'"),
                 QString("REAL-E1|REALM-E1|20260320"));
        QCOMPARE(f.one("SELECT STATRD FROM L111_JOBS WHERE BACODE = 'TWL-E1'"), QString("0"));
        QCOMPARE(f.one("SELECT ORDCDE FROM L117 WHERE BACODE = 'TWL-E1'"), QString("REAL-E1"));
        // The key REAL-E1 lies outside the TW prefix, so these rows are removed here by their
        // ORDCDE.
        f.exec("DELETE FROM L117 WHERE ORDCDE = 'REAL-E1'");
        f.exec("DELETE FROM L333 WHERE ORDCDE = 'REAL-E1'");
    }

    void refusedNoteShowsTheErrorAndStaysOpen()
    {
        order("TWL-F1", {}, {{"STATRD", "0"}});
        auto d = open("TWL-F1");
        // The trigger rejects only notes for this label and is created after the dialog has
        // loaded, so the save is the first step it can affect. SQLSTATE 45000 is the general state
        // for errors raised by the user's own code.
        TestEnv::ownerExec("CREATE TRIGGER TW_L114_FAIL BEFORE INSERT ON L114 FOR EACH ROW BEGIN "
                           "IF NEW.BACODE = 'TWL-F1' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; "
                           "END IF; END");
        d->ADMEMO_MR->setPlainText("메모");
        DialogScript script;
        d->cxButton2->click();
        QCOMPARE(script.journal().size(), 1);
        QVERIFY(JournalTexts(script).first().contains("refused"));
        QVERIFY(d->isVisible());
    }

private:
    // An open order of the agency for the land operator, with its delivery
    // state row and (when given) its extras; the board searched again.
    void order(const QString &label, QVariantMap line, const QVariantMap &jobs)
    {
        // insert() replaces an existing entry, so these three values win over anything the caller
        // passes. ORDAMT is only a default: TWL-X0 passes 0 and keeps it. The ADDDAT of 10 March
        // 2025 lies inside the range that search() asks for.
        line.insert("ADDDAT", "20250310");
        line.insert("PANCDE", kAgency);
        line.insert("DEVCDE", kLand);
        if (!line.contains("ORDAMT"))
            line.insert("ORDAMT", 1000);
        m_fx->line(label, line);
        m_fx->row("L333", {{"ORDCDE", "O" + label}, {"MATCDE", "M" + label}, {"BACODE", label}});
        QVariantMap extras = jobs;
        extras.insert("BACODE", label);
        m_fx->row("L111_JOBS", extras);
        search();
    }
    // Every call replaces the board, so a dialog opened on the previous one must be gone by then.
    // Tests that need two orders at once write both before opening a dialog.
    void search()
    {
        BoardFixture::signIn("여행사/판매", kAgency, "더블여행");
        Session.UserName = QStringLiteral("더블담당");
        m_board = std::make_unique<TfLI5235>(nullptr);
        m_board->show();
        m_board->FRMDAT_SA->SetText("20250301");
        m_board->TOODAT_SA->SetText("20250315");
        m_board->DoFind();
    }
    // Returns the first record with the label, or -1 if the search didn't bring it up.
    int row(const QString &label) const
    {
        const Grid::Model *m = m_board->cxGrid2->model();
        for (int r = 0; r < m->recordCount(); ++r)
            if (m->text(r, m->ColIndexByName(u"BACODE")) == label)
                return r;
        return -1;
    }
    QString cell(const QString &label, const char *column) const
    {
        return m_board->cxGrid2->model()->text(row(label), m_board->ColumnIndexByName(QString::fromLatin1(column)));
    }
    // The dialog on the label's row, shown (its load runs).
    std::unique_ptr<TfJW7112> open(const QString &label)
    {
        // The dialog is given the board but no label, so the focused record is what decides which
        // order it edits.
        m_board->cxGrid2->setFocusedRecord(row(label));
        auto d = std::make_unique<TfJW7112>(m_board.get());
        d->show();
        return d;
    }

    std::unique_ptr<BoardFixture> m_fx;
    // The dialogs are locals of the tests and are destroyed before cleanup() releases the board
    // they were built on.
    std::unique_ptr<TfLI5235> m_board;
};

QTEST_MAIN(TestJW7112)
#include "tst_JW7112.moc"
