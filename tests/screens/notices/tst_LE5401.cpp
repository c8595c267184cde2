// The notice board against the private database and the middleware's file
// service: the entry with its stored texts and attachment, same-named
// attachments of one month, downloads of the notice's own file, the read
// marker "bbsval" and the count, paging, delete rights, and the web board's
// address. Fixture notices are written by "TANWRITER"; the paging test
// empties S105 and puts the demo's rows back.
#include "core/dialogs/msgdialog.h"
#include "fixturedb.h"
#include "platform/grid/view.h"
#include "platform/settings/store.h"
#include "screens/masters/mastersupport.h"
#include "screens/notices/AS1005.h"
#include "screens/notices/LE5401.h"
#include "screens/notices/LE5401_1.h"
#include "screens/notices/LE5401_2.h"
#include "screens/notices/noticefiles.h"
#include "screens/status/trackingbrowser.h"
#include "tests/screens/masters/settingsfixture.h"

#include <QBuffer>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The TAN prefix matters: the cleanup deletes by LIKE 'TAN%', so every user a test writes with has
// to start with it.
const QString kWriter = "TANWRITER";

// Attachments are kept under the year and month of the notice followed by the file name, in July
// 2026 as "202607file.txt".
QString month() { return QDate::currentDate().toString("yyyyMM"); }

} // namespace

// The tests work through the real windows: enter() writes a notice by the entry window, the list
// and view windows are driven by their buttons, and row() and stored() then read the result
// straight from the database and the file service. The signed-in user in the global Session
// decides the rights, so init sets it back to the writer before every test.
class TstLE5401 : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsFixture> m_fx;
    QTemporaryDir m_dir;
    Net::TRequest &db() { return m_fx->db(); }

    // Starts from an empty session, so nothing such as a user name is carried over from the test
    // before.
    void signIn(const QString &id, const QString &kind)
    {
        Session = TSession{};
        Session.UserId = id;
        Session.UserKind = kind;
    }
    // Creates the folders in the name as well, which lets two files share a base name, as
    // a/same.txt and b/same.txt do.
    QString local(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    // The marker text keeps a file that is not there apart from one that is empty.
    QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QByteArray stored(const QString &name)
    {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        db().GetFile(Notices::kFolder, name, out);
        return out.data();
    }
    // Enters a notice as the writer; answers its number.
    int enter(const QString &title, const QString &content, const QString &file)
    {
        // Must run with kWriter signed in, because the number is looked up as the writer's highest
        // BBSSER. A refused entry answers 0, which is never taken for a number since numbering
        // starts at 1.
        TfLE5401_2 w(nullptr);
        w.USRTTL->setText(title);
        w.CONTXT->setPlainText(content);
        w.FILENM->setText(file);
        if (!w.EnterClick())
            return 0;
        return m_fx->count("SELECT MAX(BBSSER) FROM S105 WHERE SABUNN = ?", {kWriter});
    }
    QString row(int number, const char *columns)
    {
        // CONCAT_WS leaves NULL values out together with their separator, so an expected text
        // ending in a bar also demands that the last column is empty and not NULL.
        return m_fx->one(QString("SELECT CONCAT_WS('|', %1) FROM S105 WHERE BBSSER = ?").arg(columns), {number});
    }
    int recordOf(const TfLE5401 &w, int number)
    {
        // Looks through the page that is loaded, so -1 can also mean the notice is on another
        // page.
        for (int r = 0; r < w.cxGrid1->model()->recordCount(); ++r)
            if (CellText(w.cxGrid1, r, "BBSSER").toInt() == number)
                return r;
        return -1;
    }

private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<SettingsFixture>();
        // Removes leftovers of an earlier run before the user is inserted; it needs m_fx to be
        // set.
        cleanupTestCase();
        TestDb::exec(db(), "INSERT INTO L001 (USERID, USERNM, CUSCHK) VALUES ('TANWRITER', '공지작성', 'N')");
    }
    void init() { signIn(kWriter, "관리자"); }
    void cleanupTestCase()
    {
        if (!m_fx)
            return;
        TestDb::exec(db(), "DELETE FROM S105 WHERE SABUNN LIKE 'TAN%'");
        TestDb::exec(db(), "DELETE FROM L001 WHERE USERID LIKE 'TAN%'");
        TestDb::exec(db(), "DELETE FROM J104 WHERE JOBCDE = 'P-004'");
    }

    void entryStoresItsTextsAndFile()
    {
        DialogScript script;
        // COALESCE covers an empty board, where MAX is NULL and the first notice gets number 1.
        const int before = m_fx->count("SELECT COALESCE(MAX(BBSSER), 0) FROM S105");
        const QString path = local("x/y/file.txt", "first bytes");
        const int n = enter("a?b'c", "줄\n다음딮", path);
        QCOMPARE(n, before + 1);
        // The stored text differs from the typed one: the question mark becomes a blank, the
        // apostrophe a prime, the line break disappears and 딮 is kept as 딥. Of the path only the
        // last part is stored.
        QCOMPARE(row(n, "USRTTL, CONTXT, SCHCNT, ADFILE, BIZSAB"), QString("a b′c|줄다음딥|0|file.txt|"));
        QCOMPARE(row(n, "REGDAT"), QDate::currentDate().toString("yyyyMMdd"));
        QCOMPARE(stored(month() + "file.txt"), QByteArray("first bytes"));
        QVERIFY(script.journal().isEmpty());

        // no title, or an attachment that cannot be read: nothing stored
        QCOMPARE(enter(" ", "내용", {}), 0);
        QCOMPARE(enter("제목", "내용", m_dir.filePath("missing.txt")), 0);
        QCOMPARE(enter("제목", "내용", "/x/.."), 0);
        // A title of blanks counts as none, and the two bad paths fail at the upload. The
        // unchanged highest number then shows that no row was left behind by a failed upload.
        QCOMPARE(journalTexts(script), (QStringList{"제목을 넣어 주세요", Notices::kUploadFailed, Notices::kUploadFailed}));
        QCOMPARE(m_fx->count("SELECT MAX(BBSSER) FROM S105"), n);
    }

    void eachNoticeKeepsItsOwnFile()
    {
        DialogScript script;
        const int first = enter("첫째", "", local("a/same.txt", "older"));
        // Same name in the same month: the second file is stored with "(2)" before its extension,
        // and ADFILE holds that new name. Otherwise it would overwrite the first notice's bytes.
        const int second = enter("둘째", "", local("b/same.txt", "newer"));
        QCOMPARE(row(first, "ADFILE"), QString("same.txt"));
        QCOMPARE(row(second, "ADFILE"), QString("same(2).txt"));
        QCOMPARE(stored(month() + "same.txt"), QByteArray("older"));

        // the edits do not choose the file: the notice does
        TfLE5401_1 view(nullptr, first);
        view.REGDAT->setText("1999-01-01");
        view.ADFILE->setText("../../etc/passwd");
        const QString target = m_dir.filePath("down1.txt");
        // The answer to the save dialog must be waiting before the click, because the click does
        // not return until the dialog has been answered.
        script.answer(target.toUtf8() + "\n");
        view.DownBtn->click();
        QCOMPARE(read(target), QByteArray("older"));
        TfLE5401_1 other(nullptr, second);
        const QString target2 = m_dir.filePath("down2.txt");
        script.answer(target2.toUtf8() + "\n");
        other.DownBtn->click();
        QCOMPARE(read(target2), QByteArray("newer"));

        // an edit without a new attachment keeps the date its file is kept under
        const QString earlier = QDate::currentDate().addMonths(-1).toString("yyyyMMdd");
        TestDb::exec(db(), "UPDATE S105 SET REGDAT = ? WHERE BBSSER = ?", {earlier, first});
        QBuffer bytes;
        bytes.setData("last month");
        bytes.open(QIODevice::ReadOnly);
        // Puts a file with other bytes under the earlier month. The first upload still exists
        // under this month, so the download below tells which of the two dates was used.
        db().PutFile(Notices::kFolder, earlier.left(6) + "same.txt", bytes);
        TfLE5401_1 edit(nullptr, first);
        edit.USRTTL->setText("고친 제목");
        // If saving set REGDAT to today, the download would look under the current month and bring
        // "older" where "last month" is expected.
        edit.SaveBtn->click();
        QCOMPARE(row(first, "USRTTL, REGDAT"), "고친 제목|" + earlier);
        const QString target3 = m_dir.filePath("down3.txt");
        script.answer(target3.toUtf8() + "\n");
        edit.DownBtn->click();
        QCOMPARE(read(target3), QByteArray("last month"));
        QStringList texts = journalTexts(script);
        texts.removeIf([](const QString &t) { return t.startsWith('/'); }); // the file dialogs' answers
        QCOMPARE(texts, (QStringList{"다운로드를 완료하였습니다.", "다운로드를 완료하였습니다.", " 자료가 수정 되었습니다.",
                                     "다운로드를 완료하였습니다."}));

        // a file the service does not have: the failure, no file left
        TestDb::exec(db(), "UPDATE S105 SET ADFILE = 'gone.txt' WHERE BBSSER = ?", {second});
        TfLE5401_1 missing(nullptr, second);
        const QString target4 = m_dir.filePath("down4.txt");
        // A script of its own, so the failure is read from a fresh journal and not mixed with the
        // messages checked above.
        DialogScript failing;
        failing.answer(target4.toUtf8() + "\n");
        missing.DownBtn->click();
        QCOMPARE(journalTexts(failing).last(), QString("다운로드를 실패하였습니다. 다시 시도해 주세요."));
        // A failed download must not leave an empty or partial file at the chosen place.
        QVERIFY(!QFile::exists(target4));

        // only the writer saves
        signIn("TANOTHER", "관리자");
        // The second user is of the same kind as the writer, so the refusal can only come from the
        // user id.
        TfLE5401_1 foreign(nullptr, first);
        DialogScript refused;
        foreign.SaveBtn->click();
        QCOMPARE(journalTexts(refused), QStringList{Notices::kNoRight});
    }

    void readMarkerAndCount()
    {
        const int older = enter("예전", "", {});
        const int newer = enter("최신", "", {});
        // Without a marker every notice counts as new; a value from an earlier run would hide the
        // prefix on some rows.
        Settings::Store(Settings::Key::TalvorinInfo).remove("bbsval");
        TfLE5401 w(nullptr);
        w.show();
        for (int r = 0; r < w.cxGrid1->model()->recordCount(); ++r)
            QVERIFY(CellText(w.cxGrid1, r, "USRTTL").startsWith("!NEW "));
        const int before = row(newer, "SCHCNT").toInt();
        // Opening does three things at once: it writes the number to the marker, adds one to
        // SCHCNT in the database, and brings the row in the list up to date.
        w.OpenNotice(recordOf(w, newer));
        QCOMPARE(Settings::Store(Settings::Key::TalvorinInfo).value("bbsval").toString(), QString::number(newer));
        QCOMPARE(row(newer, "SCHCNT").toInt(), before + 1);
        QCOMPARE(CellText(w.cxGrid1, recordOf(w, newer), "USRTTL"), QString("최신"));
        QCOMPARE(CellText(w.cxGrid1, recordOf(w, newer), "SCHCNT"), QString::number(before + 1));
        QVERIFY(w.viewWindow());
        QCOMPARE(w.viewWindow()->USRTTL->text(), QString("최신"));
        w.OpenNotice(recordOf(w, older));
        // The marker keeps the highest number opened; going back to an older notice must not lower
        // it, or the newer one would turn new again.
        QCOMPARE(Settings::Store(Settings::Key::TalvorinInfo).value("bbsval").toString(), QString::number(newer));
        // After a reload the prefix depends on the marker alone: the older number lies below it
        // and is shown as read.
        w.LoadPage(1);
        QCOMPARE(CellText(w.cxGrid1, recordOf(w, older), "USRTTL"), QString("예전"));
    }

    void paging()
    {
        // the rows are kept in memory and put back (no schema change beside other tests)
        const char *columns = "BBSSER, SABUNN, USRTTL, CONTXT, ADFILE, REGDAT, SCHCNT, BIZSAB";
        const Net::DataSet saved = db().Open(QString("SELECT %1 FROM S105").arg(columns));
        // Empties the board and numbers the notices 1 to n, so the expected positions follow from
        // n.
        const auto fill = [&](int n) {
            TestDb::exec(db(), "DELETE FROM S105");
            for (int i = 1; i <= n; ++i)
                TestDb::exec(db(), "INSERT INTO S105 (BBSSER, SABUNN, USRTTL, REGDAT) VALUES (?, ?, ?, '20260101')",
                             {i, kWriter, QString("공지 %1").arg(i)});
        };
        QStringList labels;
        // Results are only collected here and compared after the rows are back. A failing QCOMPARE
        // returns from the function at once, which would leave the board with the test's rows.
        int rowsOnPage2 = -1, firstNumber = -1, pageAfterNext = -1, pageAfterLast = -1;
        QString running;
        {
            // With 25 notices to a page, 26 leave one for page 2. The newest come first, so that
            // one is number 1, while the running number COLCNT goes on from page 1 and reads 26.
            fill(26);
            TfLE5401 w(nullptr);
            w.show();
            labels << w.Label1->text();
            w.NextBtn->click();
            pageAfterNext = w.page();
            rowsOnPage2 = w.cxGrid1->model()->recordCount();
            firstNumber = CellText(w.cxGrid1, 0, "BBSSER").toInt();
            running = CellText(w.cxGrid1, 0, "COLCNT");
            labels << w.Label1->text();
            // Already on the last page: the button must leave it at 2.
            w.NextBtn->click();
            pageAfterLast = w.page();
            // The page count is rounded up: 50 notices fill exactly two pages and one more opens a
            // third.
            fill(50);
            w.LoadPage(1);
            labels << w.Label1->text();
            fill(51);
            w.LoadPage(1);
            labels << w.Label1->text();
        }
        TestDb::exec(db(), "DELETE FROM S105");
        for (int r = 0; r < saved.rowCount(); ++r) {
            QVariantList values;
            // The 8 stands for the fields named in columns and must match the eight question marks
            // below; a new column has to be added in all three places.
            for (int c = 0; c < 8; ++c)
                values << saved.value(r, c);
            TestDb::exec(db(), QString("INSERT INTO S105 (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?)").arg(columns), values);
        }
        QCOMPARE(pageAfterNext, 2);
        QCOMPARE(rowsOnPage2, 1);
        QCOMPARE(firstNumber, 1);
        QCOMPARE(running, QString("26"));
        QCOMPARE(pageAfterLast, 2);
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM S105"), saved.rowCount());
        QCOMPARE(labels, (QStringList{"Total : 26   Page : 1/2", "Total : 26   Page : 2/2", "Total : 50   Page : 1/2",
                                      "Total : 51   Page : 1/3"}));
    }

    void deleteByTheWriterOnly()
    {
        const int n = enter("지울 공지", "", local("del/keep.txt", "kept"));
        signIn("TANOTHER", "관리자");
        DialogScript script;
        {
            TfLE5401 w(nullptr);
            w.show();
            // The button deletes the focused record, so the notice is focused first.
            w.cxGrid1->setFocusedRecord(recordOf(w, n));
            w.DeleteBtn->click();
        }
        QCOMPARE(journalTexts(script), QStringList{Notices::kNoRight});
        // The refusal must be more than a message: the row is still there.
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM S105 WHERE BBSSER = ?", {n}), 1);
        signIn(kWriter, "관리자");
        TfLE5401 w(nullptr);
        w.show();
        w.cxGrid1->setFocusedRecord(recordOf(w, n));
        w.DeleteBtn->click();
        QCOMPARE(m_fx->count("SELECT COUNT(*) FROM S105 WHERE BBSSER = ?", {n}), 0);
        QCOMPARE(recordOf(w, n), -1);
        // Deleting removes the notice alone; its attachment stays with the file service.
        QVERIFY(db().FileExists(Notices::kFolder, month() + "keep.txt"));
        // partner users neither add nor delete
        signIn("TANPARTNER", "판매자");
        TfLE5401 partner(nullptr);
        // isHidden reads the button's own flag, so it works though the window is never shown;
        // isVisible would be false for any button here.
        QVERIFY(partner.AddBtn->isHidden() && partner.DeleteBtn->isHidden());
    }

    void webBoardAddress()
    {
        Session.UserName = "홍길동";
        // With no P-004 row the host comes from the BoardHost setting written next.
        TestDb::exec(db(), "DELETE FROM J104 WHERE JOBCDE = 'P-004'");
        Settings::write(Settings::Entry<QString>{Settings::Key::TalvorinInfo, "BoardHost", {}}, QString("board.test"));
        {
            TfAS1005 w(nullptr);
            w.show();
            QCOMPARE(w.WB->Url(), QString("http://board.test:8080/pxboard/PXBoard?tablename=BOARD_A&writer="
                                          "%ED%99%8D%EA%B8%B8%EB%8F%99"));
        }
        // The setting is still in place, so this shows that the P-004 row takes precedence over
        // it. The window is built anew to pick the row up.
        TestDb::exec(db(), "INSERT INTO J104 (JOBCDE, CDEKEY, CDENME) VALUES ('P-004', '1', '127.0.0.1')");
        TfAS1005 w(nullptr);
        w.show();
        QCOMPARE(w.WB->Url(), QString("http://127.0.0.1:8080/pxboard/PXBoard?tablename=BOARD_A&writer="
                                      "%ED%99%8D%EA%B8%B8%EB%8F%99"));
        // The writer's name is percent-encoded as UTF-8, three bytes per Hangul syllable. Hyphen,
        // dot, underscore and tilde stay as they are, and a blank becomes %20, not a plus sign.
        QCOMPARE(BoardUrl("h", "a-b.c_d~e f"), QString("http://h:8080/pxboard/PXBoard?tablename=BOARD_A&writer=a-b.c_d~e%20f"));
    }
};

QTEST_MAIN(TstLE5401)
#include "tst_LE5401.moc"
