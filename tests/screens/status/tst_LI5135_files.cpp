// The board's dialogs and files against the private database through the
// middleware: the column settings, the two happy-call dialogs, the download
// chooser, the spreadsheet export and the notification-talk sheet, read
// back with the spreadsheet reader. Fixture rows begin with "TF".
#include "boardfixture.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpopedit.h"
#include "platform/grid/model.h"
#include "platform/sheet/reader.h"
#include "screens/status/JW7328.h"
#include "screens/status/JW7329.h"
#include "screens/status/LI5135P.h"
#include "screens/status/LI5135X.h"
#include "screens/status/notificationsheet.h"
#include "platform/settings/store.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// Presses the button of that caption in the next modal dialog once it is
// shown (an empty caption closes it); the calls before it may run events.
void PressInNextModal(const QString &caption)
{
    // The timer lives on the heap because this function returns before the dialog is opened; its
    // ticks come from the nested event loop that the dialog's exec() runs.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, caption] {
        // Without a modal yet the tick does nothing and the next one looks again 5 ms later.
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Both calls precede the click, since the click may run further events and a second tick
        // would then act on another dialog. Deletion is deferred, so caption stays valid to the
        // end of the lambda.
        poll->deleteLater();
        poll->stop();
        // The first button with the caption wins and its own handler ends the dialog. A caption
        // that matches no button falls through to close(), so a wrong name gives a failed
        // comparison instead of a test that hangs.
        for (QPushButton *b : modal->findChildren<QPushButton *>())
            if (!caption.isEmpty() && b->text() == caption) {
                b->click();
                return;
            }
        modal->close();
    });
    poll->start(5);
}

// The texts of the message dialogs (file dialogs left out).
QStringList Messages(const DialogScript &script)
{
    // One script journals file prompts and messages together, so the entries are filtered by their
    // "dialog" value; journal order is kept.
    QStringList texts;
    for (const QJsonObject &e : script.journal())
        if (e.value("dialog").toString() == "message")
            texts << e.value("text").toString();
    return texts;
}

// Rows put straight into the board's grid: column -> text per record.
void PutRows(TfLI5135 &b, const QList<QVariantMap> &rows)
{
    // The rows bypass the search and the database, so a test picks the STATUS text directly
    // instead of building the state it is derived from.
    Grid::Model *m = b.cxGrid2->model();
    for (const QVariantMap &row : rows) {
        const int r = m->appendRecord();
        for (auto it = row.begin(); it != row.end(); ++it)
            m->setText(r, m->ColIndexByName(it.key()), it.value().toString());
    }
}

QVariantMap Shipment(const QString &label, const QString &status, const QString &mobile = "010-1234-5678")
{
    // MATCDE is "M" plus the label, which the tracking links repeat: TFN-1 gives matcde=MTFN-1.
    // The mobile number has dashes so that the notification sheet has something to strip.
    return {{"BACODE", label},   {"STATUS", status},    {"PANNME", "TF판매"}, {"ADDDAT", "20260302"},
            {"ORDQTY", "2"},      {"ITMLST", "TF의자"}, {"MATCDE", "M" + label}, {"CMPTEL", "02-123-4567"},
            {"MODTEL", mobile}};
}

} // namespace

// The tests share one fixture and run in the order they are declared. Those that depend on stored
// settings or a seller sign in with company codes beginning with TF, so that clearing the prefix
// removes their rows.
class TestLI5135Files : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_fx = std::make_unique<BoardFixture>();
        // Clearing before the run as well as after it removes what an aborted run left behind,
        // which would otherwise upset the row counts and inserts.
        m_fx->clear(QStringLiteral("TF"));
        m_fx->exec("DELETE FROM J104 WHERE JOBCDE = 'L-315' AND CDEKEY LIKE 'TF%'");
        Settings::Store(Settings::Key::TalvorinInfo).setValue("TrackingPageBase", "track.example");
    }
    void cleanupTestCase()
    {
        // Qt Test calls this slot even when initTestCase ended early, and then m_fx is still null.
        if (!m_fx)
            return;
        m_fx->clear(QStringLiteral("TF"));
        m_fx->exec("DELETE FROM J104 WHERE JOBCDE = 'L-315' AND CDEKEY LIKE 'TF%'");
        // A trigger left behind would make later inserts into L315 for TFP01 fail, so it is
        // dropped here too in case the test that creates it stopped halfway.
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS TF_L315_FAIL_T");
    }

    void columnSettingsNeedACompany()
    {
        DialogScript script;
        // No company code is passed here, unlike in the next test; that is the case the dialog
        // must refuse.
        BoardFixture::signIn("슈퍼");
        TfLI5135 b(nullptr);
        b.show();
        b.ColumnSettingsClick();
        QCOMPARE(JournalTexts(script), QStringList{"업체코드를 등록해 주세요. "});
        // The refusal comes before the dialog is made, so the board has no such child at all, not
        // just a hidden one.
        QVERIFY(!b.findChild<TfLI5135P *>());
        // The highest NUM is the newest entry: the click is logged although the dialog was
        // refused.
        QCOMPARE(m_fx->one("SELECT CURLOG FROM ERRLOG WHERE SVRIPP = 'TBUSER' ORDER BY NUM DESC LIMIT 1"),
                 QString("전체배송 상황조회:화면설정"));
    }

    // The ticks, the groups, and what one change of group 2 stores.
    void columnSettingsStoreTheEditedGroupOnly()
    {
        auto &f = *m_fx;
        // TONJAE is the group. TF1 to TF4 cover groups 1 to 4, TF5 lies in a fifth group, and TF6
        // shares group 2 with TF2 so that a save of that group can be seen to reach a box nobody
        // clicked.
        f.exec("INSERT INTO J104 (JOBCDE, CDEKEY, REMARK, REMAR2, TONJAE, SUNSER) VALUES "
               "('L-315', 'TF1', 'TF칼럼1', 'N', '1', 901), ('L-315', 'TF2', 'TF칼럼2', 'Y', '2', 902), "
               "('L-315', 'TF3', 'TF칼럼3', 'Y', '3', 903), ('L-315', 'TF4', 'TF칼럼4', 'Y', '4', 904), "
               "('L-315', 'TF5', 'TF칼럼5', 'Y', '5', 905), ('L-315', 'TF6', 'TF칼럼6', 'Y', '2', 906)");
        // own settings: Y over a hidden default, N over a shown one, empty -> the default
        f.exec("INSERT INTO L315 (CUSCDE, FLDNME, VISLNO, REMARK) VALUES ('TFP01', 'TF1', 'Y', 'TF칼럼1'), "
               "('TFP01', 'TF3', 'N', 'TF칼럼3'), ('TFP01', 'TF4', '', 'TF칼럼4')");
        DialogScript script;
        BoardFixture::signIn("판매자", "TFP01", "TF판매");
        // The board is made with new so that the end of the test can delete it, and the settings
        // dialog that is its child, while the script is still in place.
        auto *board = new TfLI5135(nullptr);
        board->show();
        board->ColumnSettingsClick();
        auto *settings = board->findChild<TfLI5135P *>();
        QVERIFY(settings && settings->isVisible());
        QVERIFY(settings->windowFlags() & Qt::WindowStaysOnTopHint);
        // Boxes are found by caption, not by key, and the first match in group order is returned.
        // A null result means that the dialog has no box for the column.
        const auto item = [settings](const QString &caption) -> QCheckBox * {
            for (const auto &group : settings->Items)
                for (QCheckBox *c : group)
                    if (c->text() == caption)
                        return c;
            return nullptr;
        };
        // Groups are returned counting from 1 to match TONJAE; 0 stands for a box in no group.
        const auto groupOf = [settings](QCheckBox *c) {
            for (int g = 0; g < settings->Items.size(); ++g)
                if (settings->Items[g].contains(c))
                    return g + 1;
            return 0;
        };
        // Own value first, default second: TF1 has default N but own Y, so ticked; TF2 has no own
        // row and default Y, so ticked; TF3 has own N over Y, so clear; TF4 has an empty own value
        // and falls back to Y.
        for (const auto &[caption, group, ticked] :
             std::vector<std::tuple<QString, int, bool>>{{"TF칼럼1", 1, true}, {"TF칼럼2", 2, true},
                                                         {"TF칼럼3", 3, false}, {"TF칼럼4", 4, true}}) {
            // This check must come first, because the last comparison in the loop dereferences the
            // box.
            QVERIFY2(item(caption), qPrintable(caption));
            QCOMPARE(groupOf(item(caption)), group);
            QCOMPARE(item(caption)->isChecked(), ticked);
        }
        // The fifth group has no place in the dialog, so its column gets no box even though its
        // default is Y.
        QVERIFY(!item("TF칼럼5"));
        QCOMPARE(f.one("SELECT COUNT(*) FROM L315 WHERE CUSCDE = 'TFP01'"), QString("3"));   // loading stored nothing

        // a real board column of group 2, shown now
        QCheckBox *column = nullptr;
        QString key;
        // The fixture's own TF2 and TF6 are no grid columns, so the loop passes over them and
        // stops at the first group 2 column that the grid has and whose box is ticked.
        const Net::DataSet group2 = f.db().Open("SELECT CDEKEY, REMARK FROM J104 WHERE JOBCDE = 'L-315' AND TONJAE = '2'");
        for (int r = 0; r < group2.rowCount() && !column; ++r)
            if (board->cxGrid2->ColIndexByName(group2.text(r, 0)) >= 0 && item(group2.text(r, 1))->isChecked()) {
                column = item(group2.text(r, 1));
                key = group2.text(r, 0);
            }
        QVERIFY(column);
        // The column has to be visible beforehand, or its absence from the next board would prove
        // nothing.
        QVERIFY(board->cxGrid2->isColumnVisible(board->cxGrid2->ColIndexByName(key)));
        // A single click writes the whole group, not just the clicked box; the counts below depend
        // on that.
        column->click();
        // one row per caption of group 2 (two columns of one caption store one key)
        QCOMPARE(f.one("SELECT COUNT(*) FROM L315 WHERE CUSCDE = 'TFP01' AND FLDNME IN "
                       "(SELECT CDEKEY FROM J104 WHERE JOBCDE = 'L-315' AND TONJAE = '2')"),
                 f.one("SELECT COUNT(DISTINCT REMARK) FROM J104 WHERE JOBCDE = 'L-315' AND TONJAE = '2'"));
        QCOMPARE(f.one("SELECT VISLNO FROM L315 WHERE CUSCDE = 'TFP01' AND FLDNME = ?", {key}), QString("N"));
        // TF6 had no own row and was not clicked: the save wrote its current tick, Y from the
        // default, together with its caption.
        QCOMPARE(f.one("SELECT CONCAT(VISLNO, REMARK) FROM L315 WHERE CUSCDE = 'TFP01' AND FLDNME = 'TF6'"),
                 QString("YTF칼럼6"));
        // The three rows of groups 1, 3 and 4 are neither removed nor doubled by the save of group
        // 2.
        QCOMPARE(f.one("SELECT COUNT(*) FROM L315 WHERE CUSCDE = 'TFP01' AND FLDNME IN ('TF1', 'TF3', 'TF4')"),
                 QString("3"));
        // TF4 is shown ticked but keeps its empty value, so the effective default was not written
        // back for a group that was not edited.
        QCOMPARE(f.one("SELECT VISLNO FROM L315 WHERE CUSCDE = 'TFP01' AND FLDNME = 'TF4'"), QString(""));
        // the board in use keeps the dialog open; the next board hides the column
        board->RunSearch();
        QVERIFY(settings->isVisible());
        // A second board for the same user picks up the stored N, while the board already open is
        // not asked to change.
        TfLI5135 next(nullptr);
        next.show();
        QVERIFY(!next.cxGrid2->isColumnVisible(next.cxGrid2->ColIndexByName(key)));

        // a failing write is shown and the dialog stays
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS TF_L315_FAIL_T");
        TestEnv::ownerExec("CREATE TRIGGER TF_L315_FAIL_T BEFORE INSERT ON L315 FOR EACH ROW "
                           "BEGIN IF NEW.CUSCDE = 'TFP01' THEN "
                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'injected failure'; END IF; END");
        // TF1 is in group 1, so this click saves that group and runs into the trigger's error.
        item("TF칼럼1")->click();
        // The trigger goes before the checks, because a failing check returns from the test at
        // once and would leave it in the database.
        TestEnv::ownerExec("DROP TRIGGER IF EXISTS TF_L315_FAIL_T");
        QVERIFY(JournalTexts(script).last().contains("injected failure"));
        QVERIFY(settings->isVisible());
        // The settings dialog goes with its parent, so settings and the item lambda must not be
        // used after this.
        delete board;
    }

    void happyCallMessage()
    {
        auto &f = *m_fx;
        // Two rows have event 24 and one has 18. The dialog lists just the two with 24, so its
        // second record is the row with ORDSLN 3.
        for (const auto &[no, event, text] : std::vector<std::tuple<int, QString, QString>>{
                 {1, "24", "TF첫통화"}, {2, "18", "TF예정"}, {3, "24", "TF두번째통화"}})
            f.row("L117", {{"ORDCDE", "OTFH"}, {"MATCDE", "MTFH"}, {"ORDSLN", no}, {"BACODE", "TFH"},
                           {"JNGNUM", event}, {"JNGSAA", text}, {"JNGDAT", "20260303"}});
        DialogScript script;
        TfJW7328 d(nullptr, "TFH", "OTFH", "MTFH");
        d.show();
        QCOMPARE(d.cxGrid1->model()->recordCount(), 2);
        QCOMPARE(d.cxGrid1->model()->text(1, 2), QString("TF두번째통화"));
        // The tooltip repeats the full cell text, which helps where the column is too narrow for
        // it.
        QCOMPARE(d.cxGrid1->model()->data(d.cxGrid1->model()->index(1, 2), Qt::ToolTipRole).toString(),
                 QString("TF두번째통화"));
        QCOMPARE(d.Direction(), 0);
        // A Hangul syllable counts as two bytes and a Latin letter as one: three syllables give 6,
        // "ab해" gives 2 + 2 = 4.
        for (const auto &[memo, label] : std::vector<std::pair<QString, QString>>{
                 {"해피콜", "6/200 Bytes"}, {"ab해", "4/200 Bytes"}, {"", "0/200 Bytes"}}) {
            d.cxMemo1->setPlainText(memo);
            QCOMPARE(d.LengthLB->text(), label);
        }
        // an empty memo asks: No registers, Yes cancels
        script.answer("No\nYes\n");
        // This press takes the scripted No, which means do not cancel the registration, so the
        // dialog is accepted with an empty memo. The next press takes Yes and is rejected.
        d.RegisterClick();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        d.RegisterClick();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(script.journal().size(), 2);
        QCOMPARE(script.journal()[0].value("text").toString(),
                 QString("등록된 내용이 없습니다. 해피콜 완료  등록을  취소합니까"));
        QCOMPARE(script.journal()[0].value("title").toString(), QString("삭제"));
        // A memo with text raises no question: the press is accepted and the journal stays at two
        // entries.
        d.cxMemo1->setPlainText("  통화  ");
        d.RegisterClick();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(script.journal().size(), 2);
    }

    void happyCallAbsenceMemoOnlyForOther()
    {
        TfJW7329 d(nullptr, "TFA", "OTFA", "MTFA");
        d.show();
        QCOMPARE(d.Choice(), 0);
        QVERIFY(!d.cxMemo1->isEnabled());
        // The last radio button is the one that opens the memo; with the others the memo stays
        // disabled.
        d.cxRadio.last()->setChecked(true);
        QVERIFY(d.cxMemo1->isEnabled());
        d.cxMemo1->setPlainText("TF다음주");
        // Two letters and three syllables: 2 + 3 * 2 = 8.
        QCOMPARE(d.LengthLB->text(), QString("8/200 Bytes"));
        // Going back to another choice keeps the typed text out of the result: Memo() is empty
        // although text was entered before.
        d.cxRadio[2]->setChecked(true);
        QCOMPARE(d.Choice(), 2);
        QVERIFY(!d.cxMemo1->isEnabled());
        QVERIFY(d.Memo().isEmpty());
    }

    void downloadChooserAnswers()
    {
        for (const QString caption : {"사진", "엑셀", "취소"}) {
            TfLI5135X d(nullptr);
            // The press is arranged before exec(), which blocks until the dialog ends.
            PressInNextModal(caption);
            d.exec();
            QCOMPARE(d.Answer(), caption);
        }
        TfLI5135X closed(nullptr);
        // Closing without a button gives an empty answer, whereas the cancel button gives its own
        // caption.
        PressInNextModal({});
        closed.exec();
        QCOMPARE(closed.Answer(), QString());
    }

    void spreadsheetExportReadsBackAsTheGrid()
    {
        DialogScript script;
        BoardFixture::signIn("판매자", "TFE01", "TF판매");
        TfLI5135 b(nullptr);
        b.show();
        PutRows(b, {Shipment("TFE-1", "주문접수"), Shipment("TFE-2", "배송완료"), Shipment("TFE-3", "운송장출력")});
        QTemporaryDir dir;
        // One line per dialog, in the order they appear: the path, a blank for the completion
        // message, the path in a missing folder, a blank for the failure message.
        script.answer((dir.filePath("list") + "\n\n" + dir.filePath("missing/list") + "\n\n").toUtf8());
        // The chooser is replaced by a function that answers at once, so no modal dialog has to be
        // driven here.
        b.AskDownload = [] { return QString("엑셀"); };
        b.DownloadClick();
        // The path was given without a suffix; the export adds .xls itself.
        QVERIFY(QFile::exists(dir.filePath("list.xls")));
        const auto book = Sheet::readWorkbook(dir.filePath("list.xls"));
        QVERIFY(book);
        const Sheet::Worksheet &sheet = book->sheet(0);
        const Grid::Model *m = b.cxGrid2->model();
        QStringList visibleNames;
        int col = 0;
        // col counts visible columns only, because hidden ones take no place in the sheet. Sheet
        // rows and columns start at 1 and row 1 is the heading, so record r is in row r + 2.
        // Columns of other kinds are not compared but still advance col.
        for (int c = 0; c < m->columns(); ++c) {
            if (!b.cxGrid2->isColumnVisible(c))
                continue;
            ++col;
            for (int r = 0; r < 3; ++r)
                if (m->column(c).kind == Grid::Kind::Text)
                    QCOMPARE(sheet.text(r + 2, col), m->displayText(r, c));
        }
        // One heading row and three records.
        QCOMPARE(sheet.lastRow(), 4);
        QCOMPARE(Messages(script), QStringList{"완료 되었습니다. "});
        // a folder that does not exist: the failure, no success text
        b.DoNick1();
        // The first message is the earlier completion text, so the failed export added exactly
        // one.
        QCOMPARE(Messages(script).size(), 2);
        QVERIFY(Messages(script).last().startsWith("파일을 저장하지 못했습니다."));
    }

    void notificationSheet()
    {
        DialogScript script;
        BoardFixture::signIn("판매자", "TFN01", "TF판매");
        TfLI5135 b(nullptr);
        b.show();
        // empty grid
        b.NotificationSheetClick();
        // With no records the click ends at this message, before any file prompt.
        QCOMPARE(JournalTexts(script), QStringList{"알림톡으로 생성활 데이터를 먼저 조회해 주세요."});
        // TFN-2, TFN-4 and TFN-5 have delivered or cancelled states and are left out; TFN-1 and
        // TFN-3 remain for the sheet.
        PutRows(b, {Shipment("TFN-1", "주문접수"), Shipment("TFN-2", "배송완료"), Shipment("TFN-3", "운송장출력"),
                    Shipment("TFN-4", "주문취소확정"), Shipment("TFN-5", "현장 취소확정")});
        b.cxGrid2->model()->setHeaderFilter(b.cxGrid2->ColIndexByName(u"BACODE"), "TFN-3");   // hidden rows count too
        QTemporaryDir dir;
        script.answer(("\n" + dir.filePath("list") + "\n\n\n").toUtf8());   // the notice, the file, the end
        b.NotificationSheetClick();
        // The suffix is added in capitals, which matters on a file system that tells case apart.
        const QString path = dir.filePath("list.XLSX");
        QVERIFY(QFile::exists(path));
        // The journal still holds the message from the empty grid, so the comparison skips the
        // first entry.
        QCOMPARE(Messages(script).mid(1), (QStringList{"조회된 데이터 중에서 취소확정 또는 배송완료건은 제외됩니다.",
                                                           "파일 생성이 완료 되었습니다."}));
        const auto book = Sheet::readWorkbook(path);
        QVERIFY(book);
        const Sheet::Worksheet &s = book->sheet(0);
        QVERIFY(s.name().startsWith("알림톡"));
        // Rows 1 and 2 hold the guide, rows 3 and 4 the heading, and data starts in row 5. Row 6
        // is TFN-3, since the closed TFN-2 leaves no gap. Both link columns hold the same address.
        for (const auto &[row, col, text] : std::vector<std::tuple<int, int, QString>>{
                 {1, 1, "* 필독 가이드 (최대 6만건까지 가능))"}, {3, 1, "전화번호"}, {3, 2, "템플릿 내용"},
                 {3, 3, "버튼1"}, {4, 3, "모바일링크"}, {4, 4, "PC 링크"}, {5, 1, "01012345678"},
                 {5, 3, "https://track.example/TRACKINGVIEW.ASP?matcde=MTFN-1"},
                 {5, 4, "https://track.example/TRACKINGVIEW.ASP?matcde=MTFN-1"},
                 {6, 3, "https://track.example/TRACKINGVIEW.ASP?matcde=MTFN-3"}})
            QCOMPARE(s.text(row, col), text);
        QVERIFY(s.text(2, 1).startsWith("* 전화번호란에는 \"-\" 없이 숫자만 입력\n"));
        QVERIFY(s.text(5, 2).startsWith("TF판매배송안내\n 고객님께서 TF판매쇼핑몰에서"));
        // ITMLST and ORDQTY are joined to TF의자2개, and the number after 송장번호 is MATCDE, not the
        // label in BACODE.
        QVERIFY(s.text(5, 2).contains("-상품명(수량):TF의자2개\n-송장번호: MTFN-1\n"));
        QVERIFY(s.text(5, 2).endsWith("-고객센터:02-123-4567"));
        // Four rows of guide and heading plus the two records kept.
        QCOMPARE(s.lastRow(), 6);

        // the layout: merges, fills, white heading font
        const Sheet::Workbook mem = StatusBoard::NotificationWorkbook(*b.cxGrid2->model(), "x");
        const auto &merges = mem.sheet(0).merges();
        QCOMPARE(int(merges.size()), 5);
        // A cell stores an index into the workbook's style table, so the colours and fonts are
        // looked up there.
        const auto fillOf = [&mem](int row, int col) { return mem.styles()[mem.sheet(0).cell(row, col).style].fill; };
        QCOMPARE(fillOf(1, 1), std::int64_t(0x95004A));
        QCOMPARE(fillOf(2, 1), std::int64_t(0xFF7D7D));
        QCOMPARE(fillOf(4, 4), std::int64_t(0x0053A6));
        QCOMPARE(mem.styles()[mem.sheet(0).cell(3, 1).style].fontColor, std::int64_t(0xFFFFFF));
        QCOMPARE(mem.styles()[mem.sheet(0).cell(5, 2).style].fontName, QString("Arial"));
        QVERIFY(mem.styles()[mem.sheet(0).cell(5, 2).style].wrap);

        // a cancelled prompt: nothing after the notice
        const int before = int(Messages(script).size());
        // No path is left in the script for the file prompt, so the notice appears but no
        // completion text follows it.
        b.NotificationSheetClick();
        QCOMPARE(Messages(script).mid(before), QStringList{"조회된 데이터 중에서 취소확정 또는 배송완료건은 제외됩니다."});
    }

    void allClosedGivesTheHeaderOnly()
    {
        BoardFixture::signIn("판매자", "TFN01", "TF판매");
        TfLI5135 b(nullptr);
        // Delivered and manually completed lines are both left out, so only the four rows of guide
        // and heading remain.
        PutRows(b, {Shipment("TFC-1", "배송완료"), Shipment("TFC-2", "수동완료")});
        QCOMPARE(StatusBoard::NotificationWorkbook(*b.cxGrid2->model(), "x").sheet(0).lastRow(), 4);
    }

    void sellerPickShowsTheNotificationButton()
    {
        auto &f = *m_fx;
        f.exec("INSERT INTO I101 (SABUNN, CMPNME, SAUPNM, ALTALK, GUUBUN) VALUES "
               "('TFS01', 'TF알림', 'TFS01', 'Y', '1'), ('TFS02', 'TF무알림', 'TFS02', 'N', '1')");
        BoardFixture::signIn("관리자");
        TfLI5135 b(nullptr);
        b.show();
        // The seller without the service comes again at the end, to show that the button is hidden
        // again and not just shown once.
        for (const auto &[code, shown] : std::vector<std::pair<QString, bool>>{{"TFS02", false}, {"TFS01", true}, {"TFS02", false}}) {
            b.PANCDE_SA->setText(code);
            // The test raises the signal itself in place of a press on the edit's button. The
            // board must be shown, because isVisible() is false for a child of a hidden window.
            emit b.PANCDE_SA->PopBtnclick();
            QCOMPARE(b.altalkbtn->isVisible(), shown);
        }
    }

private:
    // Made in initTestCase and null until then.
    std::unique_ptr<BoardFixture> m_fx;
};

// The class with Q_OBJECT is defined in this source file, so the .moc include that follows is
// needed for it to link.
QTEST_MAIN(TestLI5135Files)
#include "tst_LI5135_files.moc"
