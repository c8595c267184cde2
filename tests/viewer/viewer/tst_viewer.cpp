// The viewer window in process: paging and zoom, the temporary-file rule,
// open and save, protected files and refused files.
#include "viewer/AP101W.h"
#include "viewer/handoff.h"
#include "viewerfixture.h"

#include "core/framework/qdnumedit.h"
#include "platform/report/preview.h"

#include <QComboBox>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Collects the texts of the message boxes from the script's whole journal, in order. File and
// input dialogs are journalled too and are left out here. The journal is read from its start on
// each call, so a test looks at last() or at the total count, not at what the latest step added.
QStringList messages(const DialogScript &script)
{
    QStringList out;
    for (const QJsonObject &e : script.journal())
        if (e.value("dialog").toString() == u"box")
            out << e.value("text").toString();
    return out;
}

} // namespace

// QTest runs the private slots as separate tests, and a slot with a matching _data slot runs once
// per row. Tests that touch files build their own ViewerFixture, so no report, answer or journal
// entry passes from one test to the next.
class TstViewer : public QObject {
    Q_OBJECT
private slots:
    void pagesZoomAndKeys();
    void argumentTable_data();
    void argumentTable();
    void handOffFileRemovedOnClose_data();
    void handOffFileRemovedOnClose();
    void openAndSaveReleaseTheHandOffFile();
    void protectedFileNeedsItsPassword();
    void damagedFileIsRefused();
};

// Drives paging and zoom through the real widgets and compares the preview's page with panel 2
// along the way, since the handlers write that panel separately from the preview.
void TstViewer::pagesZoomAndKeys()
{
    ViewerFixture fx;
    const QString file = fx.writeReport(QStringLiteral("five.QRP"), 5);
    TfAP101W w;
    // Start only loads the report and returns Show; showing the window is left to the caller.
    QCOMPARE(w.Start({file}), TfAP101W::Outcome::Show);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("Report Viewer - ") + file);
    QCOMPARE(w.Preview()->document().title, file);
    QCOMPARE(w.Panel(2)->text(), QStringLiteral("1"));
    QCOMPARE(w.Panel(4)->text(), QStringLiteral("5"));
    // The printer's name depends on the machine, so only the two spaces Start puts before it are
    // checked.
    QVERIFY(w.Panel(7)->text().startsWith(QStringLiteral("  ")));

    auto *preview = w.Preview();
    auto *next = w.findChild<QPushButton *>(QStringLiteral("bt_Next"));
    QVERIFY(next);
    QCOMPARE(next->accessibleName(), QStringLiteral("▷"));
    next->click();
    QCOMPARE(preview->page(), 2);
    QCOMPARE(w.Panel(2)->text(), QStringLiteral("2"));
    // The window takes the paging keys whichever control has the focus.
    auto *pageNum = w.findChild<TqdNumEdit *>(QStringLiteral("qdpagenum"));
    QVERIFY(pageNum);
    pageNum->setFocus();
    // Without the window's event filter the focused edit field would take End as a cursor key.
    QTest::keyClick(pageNum, Qt::Key_End);
    QCOMPARE(preview->page(), 5);
    QTest::keyClick(pageNum, Qt::Key_PageDown);
    // Paging past the last page is harmless: the page stays 5, and the panel repeats the page the
    // preview really has.
    QCOMPARE(preview->page(), 5);
    QCOMPARE(w.Panel(2)->text(), QStringLiteral("5"));
    QTest::keyClick(preview, Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(preview->page(), 1);
    QTest::keyClick(preview, Qt::Key_PageUp);
    QCOMPARE(w.Panel(2)->text(), QStringLiteral("1"));
    // Shift does not count as Ctrl: from page 1 this goes to page 2, while Ctrl with the same key
    // goes to the last page.
    QTest::keyClick(preview, Qt::Key_PageDown, Qt::ShiftModifier);
    QCOMPARE(preview->page(), 2);
    QTest::keyClick(preview, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(preview->page(), 5);

    // A typed page beyond the last: the page stays, the panel shows the number.
    pageNum->setText(QStringLiteral("9"));
    w.GoToTypedPage();
    QCOMPARE(preview->page(), 5);
    QCOMPARE(w.Panel(2)->text(), QStringLiteral("9"));
    pageNum->setText(QStringLiteral("3"));
    w.GoToTypedPage();
    QCOMPARE(preview->page(), 3);

    auto *ratio = w.findChild<QComboBox *>(QStringLiteral("viewRatio"));
    ratio->setCurrentIndex(1);
    QCOMPARE(preview->zoom(), 100.0);
    // Each step adds 10 to the zoom, so five steps from 100 give 150.
    for (int i = 0; i < 5; ++i)
        w.ZoomIn();
    QCOMPARE(preview->zoom(), 150.0);
    // ZoomIn left the combo box at index 1, and selecting the current index again emits no signal.
    // Going by way of index 2 makes the second choice of 100% take effect.
    ratio->setCurrentIndex(2);
    ratio->setCurrentIndex(1);
    QCOMPARE(preview->zoom(), 100.0);
    w.close();
    // Closing removes hand-off files only; this report lies outside the "temp" folder.
    QVERIFY(QFileInfo::exists(file));
}

// Expected results of ParseViewerArgs. A number of -1 means that none was given. The switch
// letters appear in both cases, as in "-V" and "-v".
void TstViewer::argumentTable_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("badNumber");
    const int none = int(ViewerSwitch::None);
    QTest::newRow("no arguments") << QStringList{} << "" << none << -1 << "";
    QTest::newRow("file only") << QStringList{"a.tmp"} << "a.tmp" << none << -1 << "";
    QTest::newRow("-V") << QStringList{"a.tmp", "-V"} << "a.tmp" << int(ViewerSwitch::View) << -1 << "";
    QTest::newRow("-p") << QStringList{"a.tmp", "-p"} << "a.tmp" << int(ViewerSwitch::PrintWithDialog) << -1 << "";
    QTest::newRow("-Q") << QStringList{"a.tmp", "-Q"} << "a.tmp" << int(ViewerSwitch::PrintWithoutDialog) << -1 << "";
    QTest::newRow("unknown switch shows") << QStringList{"a.tmp", "-x"} << "a.tmp" << none << -1 << "";
    QTest::newRow("number kept") << QStringList{"a.tmp", "-v", "7"} << "a.tmp" << int(ViewerSwitch::View) << 7 << "";
    // A number that does not parse also empties the file name and the action; only the offending
    // text is reported, for the message Start shows.
    QTest::newRow("number not whole") << QStringList{"a.tmp", "-v", "7x"} << "" << none << -1 << "7x";
    QTest::newRow("four arguments") << QStringList{"a.tmp", "-q", "7", "8"} << "" << none << -1 << "";
}

// The optional number is folded to -1 when absent, so -1 could not serve as a real number in the
// table.
void TstViewer::argumentTable()
{
    QFETCH(QStringList, args);
    const ViewerArgs parsed = ParseViewerArgs(args);
    QTEST(parsed.file, "file");
    QTEST(int(parsed.action), "action");
    QTEST(parsed.number.value_or(-1), "number");
    QTEST(parsed.badNumber, "badNumber");
}

// Only a name that ends in lower-case ".tmp" and lies in the "temp" folder beside the working
// folder counts as a hand-off file. Each of the other rows breaks one or both of these conditions
// and must survive.
void TstViewer::handOffFileRemovedOnClose_data()
{
    QTest::addColumn<QString>("name");  // below the fixture's root
    QTest::addColumn<bool>("removed");
    QTest::newRow("hand-off file") << "temp/AS1000260318090507.tmp" << true;
    QTest::newRow("upper-case suffix") << "temp/REPORT.TMP" << false;
    QTest::newRow(".tmp inside a user's name") << "temp/x.tmp.qrp" << false;
    QTest::newRow(".tmp outside the hand-off folder") << "mine/x.tmp" << false;
    QTest::newRow("user's report") << "mine/report.QRP" << false;
}

// The file must outlive loading and showing, and may go only when the window closes.
void TstViewer::handOffFileRemovedOnClose()
{
    QFETCH(QString, name);
    ViewerFixture fx;
    const QString file = fx.writeReport(name, 2);
    QVERIFY(!file.isEmpty());
    {
        TfAP101W w;
        QCOMPARE(w.Start({file, QStringLiteral("-v")}), TfAP101W::Outcome::Show);
        w.show();
        QVERIFY(QFileInfo::exists(file));
        w.close();
    }
    QTEST(!QFileInfo::exists(file), "removed");
}

// The reports have 2, 3 and 4 pages, so the page count alone tells which of them is shown after
// each step.
void TstViewer::openAndSaveReleaseTheHandOffFile()
{
    ViewerFixture fx;
    const QString first = fx.writeHandOff(2);
    const QString second = fx.writeHandOff(3, QStringLiteral("fLR5137"));
    const QString other = fx.writeReport(QStringLiteral("mine/other.QRP"), 4);
    TfAP101W w;
    QCOMPARE(w.Start({first}), TfAP101W::Outcome::Show);

    // Opening the file shown again keeps it; another one gives it up.
    fx.script.answer(first.toUtf8() + '\n');
    w.OpenClick();
    QVERIFY(QFileInfo::exists(first));
    QCOMPARE(w.Preview()->pageCount(), 2);
    fx.script.answer(second.toUtf8() + '\n');
    w.OpenClick();
    QVERIFY(!QFileInfo::exists(first));
    QCOMPARE(w.Preview()->pageCount(), 3);
    QCOMPARE(w.CurrentFileName(), second);

    // Saved under a new name: the hand-off file goes, the saved one is shown.
    const QString saved = fx.path(QStringLiteral("mine/kept.QRP"));
    // Saving from page 2 must still write the whole report: the file read back below has 3 pages.
    w.Preview()->setPage(2);
    fx.script.answer(saved.toUtf8() + '\n');
    w.SaveClick();
    QVERIFY(!QFileInfo::exists(second));
    QVERIFY(QFileInfo::exists(saved));
    QCOMPARE(w.CurrentFileName(), saved);
    QCOMPARE(w.windowTitle(), QStringLiteral("Report Viewer - ") + saved);
    QCOMPARE(w.Preview()->pageCount(), 3);

    // A save that fails gives up nothing.
    fx.script.answer(fx.path(QStringLiteral("missing/folder/x.QRP")).toUtf8() + '\n');
    w.SaveClick();
    QCOMPARE(w.CurrentFileName(), saved);
    // One box in the whole journal so far: the failed save. None of the earlier opens and the good
    // save raised a message.
    QCOMPARE(messages(fx.script).size(), 1);

    // The page shown saved alone as a PDF; the user's files stay.
    const QString pdf = fx.path(QStringLiteral("mine/page.pdf"));
    // Two answers are queued at once: the first is taken by the page-save dialog, the second by
    // the open dialog below.
    fx.script.answer(pdf.toUtf8() + '\n' + other.toUtf8() + '\n');
    w.PageSaveClick();
    QVERIFY(QFileInfo(pdf).size() > 0);
    QCOMPARE(w.windowTitle(), QStringLiteral("Report Viewer - ") + pdf);
    w.OpenClick();
    QCOMPARE(w.Preview()->pageCount(), 4);
    QVERIFY(QFileInfo::exists(saved));

    fx.script.answer(fx.path(QStringLiteral("mine/none.QRP")).toUtf8() + '\n');
    w.OpenClick();
    QCOMPARE(messages(fx.script).last(), QStringLiteral(" 읽을 수 없는 파일입니다. "));
    QCOMPARE(w.CurrentFileName(), other);
    w.close();
    QVERIFY(QFileInfo::exists(other));
}

// Protects a report, then opens it with a wrong and with the right password, while another report
// of one page stays loaded to show what each step changes.
void TstViewer::protectedFileNeedsItsPassword()
{
    ViewerFixture fx;
    const QString source = fx.writeReport(QStringLiteral("mine/a.QRP"), 3);
    const QString shown = fx.writeReport(QStringLiteral("mine/shown.QRP"), 1);
    TfAP101W w;
    QCOMPARE(w.Start({shown}), TfAP101W::Outcome::Show);

    // The first line answers the file dialog, the second the password box.
    fx.script.answer(source.toUtf8() + "\nsecret pw\n");
    w.EncodeClick();
    const QString wrapped = fx.path(QStringLiteral("mine/a.QRe"));
    QVERIFY(QFileInfo::exists(wrapped));
    QCOMPARE(messages(fx.script).last(), QStringLiteral(" 인코딩 작업을 정상적으로 완료하였습니다. "));
    // Encoding works on the chosen file, so the report shown keeps its single page.
    QCOMPARE(w.Preview()->pageCount(), 1);

    // Differs from the real password only in the capital S, so the case of the letters must
    // matter.
    fx.script.answer(wrapped.toUtf8() + "\nSecret pw\n");
    w.DecodeClick();
    QCOMPARE(messages(fx.script).last(), QStringLiteral("잘못된 암호 입니다..확인하여 주세요.."));
    QCOMPARE(w.Preview()->pageCount(), 1);
    QCOMPARE(w.windowTitle(), QStringLiteral("Report Viewer - ") + shown);
    // The progress text in panel 8 has to be cleared after a failure as well.
    QVERIFY(w.Panel(8)->text().isEmpty());

    fx.script.answer(wrapped.toUtf8() + "\nsecret pw\n");
    w.DecodeClick();
    QCOMPARE(w.Preview()->pageCount(), 3);
    QCOMPARE(w.Preview()->document().title, wrapped);
    QCOMPARE(w.windowTitle(), QStringLiteral("Report Viewer - ") + wrapped);
    // A decoded report changes the title but not the current file name, so closing still deals
    // with the file opened before it.
    QCOMPARE(w.CurrentFileName(), shown);

    // The password reaches neither the file nor the journal.
    QFile f(wrapped);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(!f.readAll().contains("secret"));
    for (const QJsonObject &e : fx.script.journal()) {
        // An entry for the password box must not carry a "value" at all, whatever the text would
        // be.
        QVERIFY(!e.contains("value") || e.value("dialog").toString() != u"input");
        QVERIFY(!QJsonDocument(e).toJson().contains("secret"));
    }
    w.close();
}

// Two kinds of bad input, a report cut to half its length and a text that never was one, must be
// refused in the same way.
void TstViewer::damagedFileIsRefused()
{
    ViewerFixture fx;
    const QString handOff = fx.writeHandOff(2);
    QFile f(handOff);
    QVERIFY(f.open(QIODevice::ReadWrite));
    const QByteArray bytes = f.readAll();
    f.resize(bytes.size() / 2);
    f.close();
    const QString foreign = fx.path(QStringLiteral("foreign.QRP"));
    QFile g(foreign);
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.write("not a report at all");
    g.close();

    for (const QString &file : {handOff, foreign}) {
        TfAP101W w;
        // Despite "-q" nothing may be printed: the refusal comes before the switch is looked at.
        QCOMPARE(w.Start({file, QStringLiteral("-q")}), TfAP101W::Outcome::Leave);
        QCOMPARE(w.Preview()->pageCount(), 0);
    }
    // Exactly one message for each of the two files, compared whole with its trailing space.
    QCOMPARE(messages(fx.script),
             QStringList(2, QStringLiteral("형식에 맞지않는 파일입니다. ")));
    // A refused hand-off file is still given up; a user's file stays.
    QVERIFY(!QFileInfo::exists(handOff));
    QVERIFY(QFileInfo::exists(foreign));
}

QTEST_MAIN(TstViewer)
#include "tst_viewer.moc"
