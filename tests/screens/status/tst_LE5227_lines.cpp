// The lower half of the CS progress inquiry against the private database
// through the middleware: new consultation lines with their numbers and
// defaults, the typed times, the rules for other users' lines, the delete
// rules, chained labels and the status history, the internal memo with its
// export, the field message and the photo page. The server's today is
// 2026-03-04 (BoardFixture). Fixture rows begin with "TZQ".
#include "boardfixture.h"
#include "core/data/consultline.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdnavigator.h"
#include "core/lookup/editpopup.h"
#include "platform/settings/store.h"
#include "platform/sheet/reader.h"
#include "screens/status/LE5227.h"
#include "screens/status/trackingbrowser.h"
#include "testdesk.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>


namespace {

const QString kNotSaved = QStringLiteral("데이타가 저장이 안되었습니다");
// New lines are dated by the client's clock, while the server's today is fixed at 2026-03-04, so
// the expected date has to be computed here.
const QString kClientToday = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));

// Answers the given numbers first, then the real next number.
class ScriptedWriter : public ConsultLine::Writer {
public:
    ScriptedWriter(Net::TRequest *db, QList<int> answers) : Writer(db), m_answers(std::move(answers)) {}

protected:
    // Takes the prepared numbers from the front, one for each call, and asks the real writer once
    // they are used up. With {2} the first call answers 2 and the second the true next number.
    int NextNumber(const QString &bacode) override
    {
        return m_answers.isEmpty() ? Writer::NextNumber(bacode) : m_answers.takeFirst();
    }

private:
    QList<int> m_answers;
};

// Here the row counts from 1, as Rows() and newLine() do, and is lowered by one for GetCell.
QString Cell(const TqdGrid *g, int dataRow, const char *field)
{
    return g->GetCell(g->ColIndexByName(QString::fromLatin1(field)), dataRow - 1).toString();
}

// The event is sent straight to the widget and handled before the call returns. Only the Return
// key carries a text.
void Press(QKeyEvent::Type type, QWidget *w, int key)
{
    QKeyEvent e(type, key, Qt::NoModifier, key == Qt::Key_Return ? QStringLiteral("\r") : QString());
    QApplication::sendEvent(w, &e);
}

} // namespace

// One set of shipments serves the whole class. Consultation lines and memos that tests write are
// reset by init(), so each test starts from the same numbers whatever ran before it.
class TestLE5227Lines : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        InstallLookupHooks();
        m_fx = std::make_unique<BoardFixture>();
        clear();
        auto &f = *m_fx;
        // CHNCDE is the code the photo page is expected to ask for. TZQ-K has none, and its page
        // falls back to the material code MTZQ-K.
        f.line("TZQ-A", {{"CUSCDE", "TZQC"}, {"CHNCDE", "CHQ-A"}});
        f.line("TZQ-E", {{"CUSCDE", "TZQC"}});
        f.line("TZQ-G", {{"CUSCDE", ""}});
        f.line("TZQ-K", {{"CUSCDE", "TZQC"}});
        f.line("TZQ-D", {{"CUSCDE", "TZQC"}});
        // The leading zeros of this order code are there for the export, which must not turn 00123
        // into the number 123.
        f.line("TZQ-X", {{"ORDCDE", "00123"}, {"CUSCDE", "TZQC"}});
        // TZQ-B is chained to TZQ-B0 of the same order by NEWSAB
        f.line("TZQ-B", {{"ORDCDE", "OTZQ-B"}, {"NEWSAB", "MTZQ-B0"}, {"CUSCDE", "TZQC"}});
        f.line("TZQ-B0", {{"ORDCDE", "OTZQ-B"}, {"CUSCDE", "TZQC"}});
        // The later line is inserted first, so an answer in order of insertion would be noticed.
        for (const auto &[no, date, time] : {std::tuple{2, "20260302", "08:00"}, std::tuple{1, "20260301", "09:00"}})
            f.row("L114", {{"BACODE", "TZQ-B"}, {"SLINEE", no}, {"CSSDAT", date}, {"CSSTIM", time}, {"CUSRMK", "B"}});
        // This line falls between the two of TZQ-B by date and time. A list that merely put one
        // label's lines after the other's would show the wrong order.
        f.row("L114", {{"BACODE", "TZQ-B0"}, {"SLINEE", 1}, {"CSSDAT", "20260301"}, {"CSSTIM", "10:00"}, {"CUSRMK", "B0"}});
        // The time is built from the number: 1 gives 0910 and 2 gives 0920. Here too the later
        // step is inserted first.
        for (const auto &[no, text] : {std::pair{2, "배송완료"}, std::pair{1, "입고"}})
            f.row("L117", {{"ORDCDE", "OTZQ-A"}, {"MATCDE", "MTZQ-A"}, {"ORDSLN", no}, {"JNGDAT", "20260301"},
                           {"JNGTIM", QStringLiteral("09%1").arg(no * 10)}, {"POSTNM", "서울"}, {"JNGCDE", text},
                           {"BACODE", "TZQ-A"}});
        f.row("T101", {{"DEVCDE", "TZQDEV"}, {"BASCDE", "TZQD1"}, {"KORNME", "김기사"}});
        // BAESAB matches BASCDE of the row above, which is how the message gets the name shown in
        // it. MATCDE holds the chain code of TZQ-A, not its material code.
        f.row("L222_IMG2", {{"MATCDE", "CHQ-A"}, {"BACODE", "TZQ-A"}, {"SERGBN", "2"}, {"MSGTXT", "문앞에 두었습니다"},
                            {"SCNDAT", "20260301"}, {"SCNTIM", "0930"}, {"BAESAB", "TZQD1"}});
        Settings::Store(Settings::Key::TalvorinInfo).setValue("TrackingPageBase", "track.example.test");
        StatusBoard::SetTrackingBrowserFactory([](QWidget *parent) { return new StatusBoard::TrackingBrowser(parent); });
    }

    void cleanupTestCase()
    {
        if (m_fx)
            clear();
    }

    void init()
    {
        // Only labels whose lines are written by tests are listed; the lines of TZQ-B are read
        // only and stay.
        m_fx->exec("DELETE FROM L114 WHERE BACODE IN ('TZQ-A', 'TZQ-E', 'TZQ-G', 'TZQ-D')");
        m_fx->exec("DELETE FROM L222_MEMO WHERE BACODE LIKE 'TZQ%'");
        // Number 3 is left out on purpose. The next number must be 5, one above the highest;
        // counting the rows would give 4, which is taken. The lines belong to OTHER, so the
        // signed-in user may not edit them freely.
        for (int no : {1, 2, 4})
            m_fx->row("L114", {{"BACODE", "TZQ-A"}, {"SLINEE", no}, {"SABUN2", "OTHER"}, {"KORNME", "남직원"}, {"CSSDAT", "20260304"},
                               {"CSSTIM", "08:00"}, {"CSSGBN", "1"}, {"CSSCDE", "11"}, {"CUSRMK", "문의"}});
        signIn("관리자");
    }

    // Runs after every test, also a failed one. If the trigger stayed, later inserts for TZQ-E
    // would be refused as well.
    void cleanup()
    {
        TestDb::quietly("trigger", [] { TestEnv::ownerExec("DROP TRIGGER IF EXISTS TALVRDB.TQ_L114_FAIL"); });
    }

    void newLineTakesTheNextNumberAndTheDefaults()
    {
        DialogScript script;
        TfLE5227 w(nullptr);
        open(w, "TZQ-A");
        QCOMPARE(w.grd1->RecordCount(), 3);
        // The shipment has three lines, so the new row is number 4. That is its place in the grid
        // and the value of COLCNT, not the stored SLINEE, which becomes 5.
        const int r = newLine(w);
        QCOMPARE(Cell(w.grd1, r, "SABUN2"), QString("TBUSER"));
        QCOMPARE(Cell(w.grd1, r, "KORNME"), QString("검사자"));
        QCOMPARE(Cell(w.grd1, r, "CSSDAT"), kClientToday);
        QCOMPARE(Cell(w.grd1, r, "CSSCDE"), QString("11"));   // the previous row's
        QCOMPARE(Cell(w.grd1, r, "COLCNT"), QString("4"));
        typeCell(w.grd1, "CSSTIM", r, "930");
        typeCell(w.grd1, "CUSRMK", r, "새 문의");
        typeCell(w.grd1, "CSSGBN", r, "1");
        w.DoSave();
        QCOMPARE(JournalTexts(script), QStringList{});
        // CONCAT_WS leaves out NULL values, so the two bars in a row after Y show that SABUNN is
        // stored as an empty text and not as NULL.
        QCOMPARE(m_fx->one("SELECT CONCAT_WS('|', TYPCHK, SABUNN, SABUN2, KORNME, CSSDAT, CSSTIM, CSSCDE, CUSRMK, ORDCDE) "
                           "FROM L114 WHERE BACODE = 'TZQ-A' AND SLINEE = 5"),
                 QString("Y||TBUSER|검사자|%1|09:30|11|새 문의|OTZQ-A").arg(kClientToday));
        // The number and the normalised time must appear in the row already on screen, without a
        // new search.
        QCOMPARE(Cell(w.grd1, r, "SLINEE"), QString("5"));
        QCOMPARE(Cell(w.grd1, r, "CSSTIM"), QString("09:30"));
        QCOMPARE(w.CA1->GetCurStateMode(), smBrowse);

        // no shipment selected: no line is started
        TfLE5227 empty(nullptr);
        QVERIFY(showActive(empty));
        empty.grd1->setFocus();
        empty.grd1->NewRecord();
        // The refused row may go only after further events have run, so the check is repeated
        // until it holds or times out.
        QTRY_VERIFY(!empty.grd1->HasPendingRow());
        QCOMPARE(JournalTexts(script), QStringList{"위의 접수건이 선택된 상태에서 작업이 가능합니다.."});
    }

    void typedTimes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");   // empty: refused
        // Four ways of writing half past nine must all be stored as 09:30. The two rows below fail
        // on the hour and on the minutes.
        for (const char *t : {"0930", "9:30", "930", "09:30"})
            QTest::newRow(t) << t << "09:30";
        QTest::newRow("25:00") << "25:00" << "";
        QTest::newRow("0961") << "0961" << "";
    }

    void typedTimes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        DialogScript script;
        TfLE5227 w(nullptr);
        open(w, "TZQ-E");
        const int r = newLine(w);
        typeCell(w.grd1, "CSSTIM", r, typed);
        // Progress 1 may be saved without a type. TZQ-E has no earlier line to copy one from, so
        // this keeps the time the only value under test.
        typeCell(w.grd1, "CSSGBN", r, "1");
        w.DoSave();
        const QString written = m_fx->one("SELECT GROUP_CONCAT(CSSTIM) FROM L114 WHERE BACODE = 'TZQ-E'");
        if (stored.isEmpty()) {
            QCOMPARE(JournalTexts(script), QStringList{"문의시간 칼럼은 필수입력입니다."});
            QCOMPARE(written, QString());
            // After a refusal the row is still being inserted, so the user can correct the time
            // and save again.
            QCOMPARE(w.CA1->GetCurStateMode(), smInsert);
        } else {
            QCOMPARE(written, stored);
        }
    }

    void takenNumbersAreDrawnAgainOnce()
    {
        DialogScript script;
        TfLE5227 w(nullptr);
        open(w, "TZQ-A");
        // Number 2 is taken by a line from init(). The insert fails, the number is drawn once
        // more, and the real writer answers 5.
        w.MakeLineWriter = [](Net::TRequest *db) { return std::make_unique<ScriptedWriter>(db, QList<int>{2}); };
        int r = newLine(w);
        typeCell(w.grd1, "CSSGBN", r, "1");
        w.DoSave();
        QCOMPARE(lineNumbers("TZQ-A"), QString("1,2,4,5"));
        // Both prepared numbers are taken. The writer must give up after the second, although a
        // third draw would have answered a free number.
        w.MakeLineWriter = [](Net::TRequest *db) { return std::make_unique<ScriptedWriter>(db, QList<int>{1, 4}); };
        r = newLine(w);
        typeCell(w.grd1, "CSSGBN", r, "1");
        w.DoSave();
        QCOMPARE(JournalTexts(script), QStringList{kNotSaved});
        QCOMPARE(lineNumbers("TZQ-A"), QString("1,2,4,5"));
        QCOMPARE(w.CA1->GetCurStateMode(), smInsert);
        // The failed save may not leave its transaction open, or later work on this connection
        // would become part of it.
        QVERIFY(!m_fx->db().InTransaction());
    }

    void refusedInsertKeepsTheRowInEditing()
    {
        // Needs the rights of the schema's owner. The trigger refuses only TZQ-E, so a server
        // error is produced on demand while other labels are saved as usual.
        TestEnv::ownerExec("CREATE TRIGGER TALVRDB.TQ_L114_FAIL BEFORE INSERT ON TALVRDB.L114 FOR EACH ROW "
                           "BEGIN IF NEW.BACODE = 'TZQ-E' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; "
                           "END IF; END");
        DialogScript script;
        TfLE5227 w(nullptr);
        open(w, "TZQ-E");
        const int r = newLine(w);
        typeCell(w.grd1, "CSSGBN", r, "1");
        w.DoSave();
        QCOMPARE(JournalTexts(script), QStringList{kNotSaved});
        // The row and what was typed stay in the grid, as after a refused time, and nothing
        // reaches the table.
        QCOMPARE(w.CA1->GetCurStateMode(), smInsert);
        QCOMPARE(lineNumbers("TZQ-E"), QString());
    }

    void anotherUsersLineOnlyChangesItsProgress()
    {
        DialogScript script;
        TfLE5227 w(nullptr);
        open(w, "TZQ-A");
        // Row 1 belongs to OTHER, and the remark is a column that only its writer may change.
        typeCell(w.grd1, "CUSRMK", 1, "고쳐씀");
        w.DoSave();
        QCOMPARE(JournalTexts(script), QStringList{"입력사원만 수정 가능합니다."});
        QCOMPARE(w.CA1->GetCurStateMode(), smEdit);
        // The refused edit is still open. It has to be dropped before the progress is changed, or
        // the remark would be part of the next save too.
        w.DoCancel();
        typeCell(w.grd1, "CSSGBN", 1, "2");
        w.DoSave();
        QCOMPARE(JournalTexts(script).size(), 1);
        // Reading both columns together shows that the progress went from 1 to 2 while the remark
        // kept its first text.
        QCOMPARE(m_fx->one("SELECT CONCAT(CSSGBN, CUSRMK) FROM L114 WHERE BACODE = 'TZQ-A' AND SLINEE = 1"),
                 QString("2문의"));
    }

    void typeRules()
    {
        DialogScript script;
        TfLE5227 w(nullptr);
        open(w, "TZQ-E");
        int r = newLine(w);
        // Progress 2 requires a type. The shipment has no earlier line, so none was filled in as a
        // default.
        typeCell(w.grd1, "CSSGBN", r, "2");
        w.DoSave();
        QCOMPARE(JournalTexts(script), QStringList{"상담유형을 입력하여 주세요..."});
        // The cursor moves to the column that is missing. CurrentDataCol counts from 1 and
        // ColIndexByName from 0, hence the added one.
        QCOMPARE(w.grd1->CurrentDataCol(), w.grd1->ColIndexByName("CSSCDE") + 1);
        w.DoCancel();
        open(w, "TZQ-G");   // its customer code is gone
        r = newLine(w);
        typeCell(w.grd1, "CSSGBN", r, "1");
        typeCell(w.grd1, "CSSCDE", r, "12");
        w.DoSave();
        QCOMPARE(JournalTexts(script).last(),
                 QString("3개월 이전의 클레임 건에 대한 수정은 화물추적 조회에서 수정해 주세요."));
        // The two results are joined, so the text is empty only when neither shipment received a
        // line.
        QCOMPARE(lineNumbers("TZQ-E") + lineNumbers("TZQ-G"), QString());
    }

    void deleteRules()
    {
        for (const auto &[no, who, date] : {std::tuple{1, "TBUSER", "20260303"}, std::tuple{2, "OTHER", "20260304"},
                                            std::tuple{3, "TBUSER", "20260304"}})
            m_fx->row("L114", {{"BACODE", "TZQ-D"}, {"SLINEE", no}, {"SABUN2", who}, {"CSSDAT", date}});
        DialogScript script;
        script.answer("Yes\n");
        TfLE5227 w(nullptr);
        open(w, "TZQ-D");
        // The rows keep their places during the loop, because the first two attempts delete
        // nothing. Only the third reaches the question and uses the prepared Yes.
        for (int row : {1, 2, 3}) {
            w.grd1->setCurrentIndex(w.grd1->model()->index(row - 1, 1));
            w.DoDelete();
        }
        QCOMPARE(JournalTexts(script), (QStringList{"현재일자 이전으로는 삭제할 수 없습니다.", "입력사원만 삭제가능합니다.",
                                                    "자료를 삭제 하시겠습니까..?"}));
        QCOMPARE(lineNumbers("TZQ-D"), QString("1,2"));
        QCOMPARE(w.grd1->RecordCount(), 2);
    }

    void chainedLabelsAndHistory()
    {
        DialogScript script;
        TfLE5227 w(nullptr);
        open(w, "TZQ-B");
        QStringList lines;
        for (int r = 1; r <= w.grd1->RecordCount(); ++r)
            lines << Cell(w.grd1, r, "CUSRMK") + " " + Cell(w.grd1, r, "CSSTIM");
        // The lines of both labels are merged by date and then time: 09:00 and 10:00 on 1 March,
        // then 08:00 on 2 March. Sorting by time alone would put 08:00 first.
        QCOMPARE(lines, (QStringList{"B 09:00", "B0 10:00", "B 08:00"}));
        open(w, "TZQ-A");
        QStringList history;
        for (int r = 1; r <= w.grd2->RecordCount(); ++r)
            history << Cell(w.grd2, r, "JNGDAT") + " " + Cell(w.grd2, r, "JNGCDE");
        // The date column shows date and time together, so 20260301 and 0910 become 2026-03-01
        // 09:10, with the oldest step on top.
        QCOMPARE(history, (QStringList{"2026-03-01 09:10 입고", "2026-03-01 09:20 배송완료"}));
    }

    void fieldMessageAndPhotoPage()
    {
        DialogScript script;
        TfLE5227 w(nullptr);
        open(w, "TZQ-A");
        // The first line joins the formatted scan date, the time as stored and the driver's name;
        // the message follows below it.
        QCOMPARE(w.cxMemo2->toPlainText(), QString("2026-03-01 0930(김기사)\n문앞에 두었습니다"));
        QCOMPARE(w.WebBrowser1->Url(), QString("https://track.example.test/api/talvorin/imageView.asp?matcde=CHQ-A"));
        open(w, "TZQ-K");
        // TZQ-K has no message, so the text of the shipment shown before must be removed.
        QCOMPARE(w.cxMemo2->toPlainText(), QString());
        QCOMPARE(w.WebBrowser1->Url(), QString("https://track.example.test/api/talvorin/imageView.asp?matcde=MTZQ-K"));
    }

    void memoIsSavedOnEnter()
    {
        DialogScript script;
        TfLE5227 w(nullptr);
        open(w, "TZQ-A");
        enterMemo(w, "첫 메모");
        enterMemo(w, "고친 메모");
        // All memos of the shipment are joined, so a second row would show up. The second Enter
        // has to replace the first memo.
        QCOMPARE(m_fx->one("SELECT GROUP_CONCAT(CONCAT_WS('|', SABUNN, ADDDAT, MYMEMO)) FROM L222_MEMO "
                           "WHERE BACODE = 'TZQ-A'"),
                 QString("TBUSER|20260304|고친 메모"));
        open(w, "TZQ-K");
        // Opening a shipment without a memo empties the field. Otherwise the text of TZQ-A could
        // be saved under TZQ-K.
        QCOMPARE(w.cxMemo1->toPlainText(), QString());
        open(w, "TZQ-A");
        QCOMPARE(w.cxMemo1->toPlainText(), QString("고친 메모"));
        // a company user's memo is his company's
        signIn("판매자", "TZQC");
        TfLE5227 seller(nullptr);
        open(seller, "TZQ-A");
        // The shipment already has a memo by TBUSER, which the company must not see. Its own text
        // is then stored as a second row under the company code.
        QCOMPARE(seller.cxMemo1->toPlainText(), QString());
        enterMemo(seller, "업체 메모");
        QCOMPARE(m_fx->one("SELECT GROUP_CONCAT(SABUNN ORDER BY SABUNN) FROM L222_MEMO WHERE BACODE = 'TZQ-A'"),
                 QString("TBUSER,TZQC"));
        QVERIFY(script.journal().isEmpty());
        // a lost connection is shown
        m_fx->killSession();
        // The connection is cut after the check that no dialog had appeared, so the one counted
        // next belongs to this save.
        enterMemo(seller, "끊김");
        QCOMPARE(script.journal().size(), 1);
        m_fx->reconnect();
    }

    void memoExport()
    {
        m_fx->row("L222_MEMO", {{"BACODE", "TZQ-X"}, {"SABUNN", "TZQOWN"}, {"ADDDAT", "20260301"}, {"MYMEMO", "엑스"}});
        // Exactly three months before the server's today, and therefore still exported. The next
        // row is one day older and must be missing, and the one after it belongs to another user.
        m_fx->row("L222_MEMO", {{"BACODE", "TZQ-A"}, {"SABUNN", "TZQOWN"}, {"ADDDAT", "20251204"}, {"MYMEMO", "에이"}});
        m_fx->row("L222_MEMO", {{"BACODE", "TZQ-K"}, {"SABUNN", "TZQOWN"}, {"ADDDAT", "20251203"}, {"MYMEMO", "오래됨"}});
        m_fx->row("L222_MEMO", {{"BACODE", "TZQ-E"}, {"SABUNN", "TZQOTHER"}, {"ADDDAT", "20260301"}, {"MYMEMO", "남의"}});
        QTemporaryDir dir;
        signIn("관리자", {}, "TZQOWN");
        TfLE5227 w(nullptr);
        QVERIFY(showActive(w));
        {
            DialogScript script;
            // The first, empty answer closes the notice and the second is the file name. It has no
            // extension; the file is then read with .XLSX added.
            script.answer("\n" + dir.filePath("새 메모").toUtf8() + "\n");
            w.cxButton7->click();
            QCOMPARE(JournalTexts(script).first(),
                     QString("내부메모는 최대 3개월까지 저장 가능합니다.\n현재 시점으로 부터 3개월 자료가 모두 다운됩니다."));
            QCOMPARE(JournalTexts(script).last(), QString(" 완료 되었습니다.  "));
        }
        QString why;
        const auto book = Sheet::readWorkbook(dir.filePath("새 메모.XLSX"), &why);
        QVERIFY2(book, qPrintable(why));
        const Sheet::Worksheet &sheet = book->sheet(book->sheetCount() - 1);
        QVERIFY(sheet.name().startsWith("memoList_"));
        QStringList rows;
        for (int r = 1; r <= sheet.lastRow(); ++r)
            rows << sheet.text(r, 1) + "|" + sheet.text(r, 2);
        // The header comes first, then the memos with the older one on top, although it was
        // inserted second.
        QCOMPARE(rows, (QStringList{"주문번호|내부메모", "OTZQ-A|에이", "00123|엑스"}));
        // Row 3 holds 00123, because row 1 is the header. As a number the cell would lose its
        // zeros.
        QCOMPARE(sheet.cell(3, 1).kind, Sheet::CellKind::Text);

        DialogScript failing;
        // The folder in this path does not exist, so writing the file fails and the user must be
        // told.
        failing.answer("\n" + dir.filePath("없는폴더/메모").toUtf8() + "\n");
        w.cxButton7->click();
        QVERIFY(JournalTexts(failing).last().startsWith("파일을 저장하지 못했습니다."));
        // The window stays open from the first export, so the acting user must be read at the
        // click and not when the window was created.
        signIn("관리자", {}, "TZQNONE");
        DialogScript none;
        none.answer("\n" + dir.filePath("빈").toUtf8() + "\n");
        w.cxButton7->click();
        QCOMPARE(JournalTexts(none).last(), QString("해당 자료가 없습니다.\n"));
        // Without rows no file may be left behind, although a name was given.
        QVERIFY(!QFile::exists(dir.filePath("빈.XLSX")));
    }

private:
    // Staff act under a code of their own, while a company user gets an empty acting code and
    // works under the company's. The static restrictions are cleared because some tests sign in
    // more than once.
    static void signIn(const QString &kind, const QString &company = {}, const QString &acting = QStringLiteral("TBUSER"))
    {
        BoardFixture::signIn(kind, company, company.isEmpty() ? QString() : QStringLiteral("TQ업체"));
        Session.UserName = QStringLiteral("검사자");
        Session.ActingCode = company.isEmpty() ? acting : QString();
        TfLE5227::CustomerRestriction.clear();
        TfLE5227::AgencyRestriction.clear();
    }
    // Shows the screen (once) and searches the label.
    void open(TfLE5227 &w, const QString &label)
    {
        if (!w.isVisible())
            QVERIFY(showActive(w));
        w.PC1->setCurrentIndex(0);
        w.BACODE_SA->setText(label);
        w.SearchCsProgress();
        // The lower half follows the selected shipment, so the label must find exactly one.
        QCOMPARE(w.grd->RecordCount(), 1);
    }
    // Offers a new line in grd1 as the user does; answers its row.
    static int newLine(TfLE5227 &w)
    {
        w.grd1->setFocus();
        QCoreApplication::processEvents();
        w.CA1->SetCurAreaMode(amMG);
        w.grd1->NewRecord();
        QCoreApplication::processEvents();
        // The new line is the last row, counted from 1, and can be passed on to typeCell() and
        // Cell() as it is.
        return w.grd1->Rows();
    }
    static void enterMemo(TfLE5227 &w, const QString &text)
    {
        // Replaces the whole text before Return is sent. The stored memo is expected without a
        // line break, so the key must save and not edit.
        w.cxMemo1->setPlainText(text);
        w.cxMemo1->setFocus();
        Press(QEvent::KeyPress, w.cxMemo1, Qt::Key_Return);
        Press(QEvent::KeyRelease, w.cxMemo1, Qt::Key_Return);
    }
    QString lineNumbers(const QString &label)
    {
        const QString n = m_fx->one("SELECT GROUP_CONCAT(SLINEE ORDER BY SLINEE) FROM L114 WHERE BACODE = ?", {label});
        // A shipment without lines gives an empty text, so tests can compare it with an empty
        // QString.
        return n == "<none>" ? QString() : n;
    }
    // Runs before the rows are written and again at the end, so leftovers of an interrupted run
    // cannot collide with the new ones.
    void clear()
    {
        m_fx->clear(QStringLiteral("TZQ"));
        m_fx->exec("DELETE FROM L114 WHERE BACODE LIKE 'TZQ%'");
        m_fx->exec("DELETE FROM L117 WHERE ORDCDE LIKE 'OTZQ%'");
        m_fx->exec("DELETE FROM L222_MEMO WHERE BACODE LIKE 'TZQ%'");
        m_fx->exec("DELETE FROM L222_IMG2 WHERE BACODE LIKE 'TZQ%'");
        m_fx->exec("DELETE FROM T101 WHERE DEVCDE = 'TZQDEV'");
    }

    std::unique_ptr<BoardFixture> m_fx;
};

QTEST_MAIN(TestLE5227Lines)
#include "tst_LE5227_lines.moc"
