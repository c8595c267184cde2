// The message dialog's buttons, roles and results, real key presses, and the
// journal and scripted answers of unattended runs.
#include "core/dialogs/filedialogs.h"
#include "core/dialogs/msgdialog.h"
#include "core/dialogs/plainbox.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// Builds message dialogs from button bit masks and checks their buttons, results, key handling and
// geometry. The early tests run real dialogs, ended by timers queued before exec().
// journalAndScriptedAnswers() instead sets two environment variables, so that answers come from a
// file and each dialog leaves a journal entry. Those variables belong to the whole process:
// initTestCase() clears them before the real dialogs, and the scripted test clears them again at
// its end.
class TstMsgDialog : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // Replaces the file with one answer per line. The text is flushed when f goes out of scope,
    // before any dialog asks for it.
    void writeAnswers(const QByteArray &lines)
    {
        QFile f(path("answers"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(lines);
    }
    // Reads without deleting, so indexes count from the first dialog journaled in this directory.
    // A missing file gives an empty list.
    QList<QJsonObject> journal() const
    {
        QList<QJsonObject> out;
        QFile f(path("journal"));
        if (!f.open(QIODevice::ReadOnly))
            return out;
        for (const QByteArray &line : f.readAll().split('\n'))
            if (!line.isEmpty())
                out.append(QJsonDocument::fromJson(line).object());
        return out;
    }
    // Shows the dialog modally and presses the key once it is up.
    int pressOn(std::uint16_t buttons, Qt::Key key)
    {
        TMessageForm *form = CreateMsgDialog("text", mtConfirmation, buttons, nullptr, "T");
        // Queued before exec() because exec() blocks; the zero timer fires once the dialog's own
        // event loop runs.
        QTimer::singleShot(0, form, [form, key] { QTest::keyClick(form, key); });
        // Closes the dialog if the key did not end it, so the test cannot hang. With form as
        // context, the timer is dropped when the form is deleted sooner.
        QTimer::singleShot(300, form, [form] { if (form->isVisible()) form->close(); });
        const int r = form->exec();
        delete form;
        return r;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Values inherited from the environment would have the dialogs answered by script, and the
        // key and click tests need them really open.
        qunsetenv("TALVORIN_DIALOG_ANSWERS");
        qunsetenv("TALVORIN_DIALOG_JOURNAL");
    }

    void buttonsAndRoles_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("defaultName");
        QTest::addColumn<QString>("cancelName");
        // With OK as the only button, it is the default and also what Esc presses.
        QTest::newRow("OK") << 4 << QStringList{"OK"} << "OK" << "OK";
        QTest::newRow("Yes No") << 3 << QStringList{"Yes", "No"} << "Yes" << "No";
        // Yes alone does not become the cancel button, so the cancel name is empty.
        QTest::newRow("Yes alone") << 1 << QStringList{"Yes"} << "Yes" << "";
        QTest::newRow("none") << 0 << QStringList{} << "" << "";
        // Bits from 2048 up have no button and are dropped; 32 is Cancel and 128 is Retry.
        QTest::newRow("high bits ignored") << (0xF800 | 32 | 128) << QStringList{"Cancel", "Retry"} << "Retry" << "Cancel";
        // 2047 sets all eleven button bits. It shows the precedence: OK is the default ahead of
        // Yes, and Cancel is the cancel button ahead of No and OK.
        QTest::newRow("all") << 2047 << QStringList{"Yes", "No", "OK", "All", "Personal", "Cancel", "Abort", "Retry", "Ignore", "Delete", "Exit"} << "OK" << "Cancel";
    }
    void buttonsAndRoles()
    {
        QFETCH(int, bits);
        QFETCH(QStringList, names);
        QFETCH(QString, defaultName);
        QFETCH(QString, cancelName);
        // The caller owns the returned form; without a parent nothing else would delete it.
        std::unique_ptr<TMessageForm> form(CreateMsgDialog("m", mtInformation, std::uint16_t(bits), nullptr, "T"));
        QStringList got;
        // Starts below zero so that a first button at x = 0 would pass too.
        int lastX = -1;
        for (QPushButton *b : form->findChildren<QPushButton *>()) {
            got << b->objectName();
            QVERIFY(b->x() > lastX); // table order, left to right
            lastX = b->x();
            QCOMPARE(b->accessibleName(), b->text());
        }
        QCOMPARE(got, names);
        QCOMPARE(form->defaultButton() ? form->defaultButton()->objectName() : QString(), defaultName);
        QCOMPARE(form->cancelButton() ? form->cancelButton()->objectName() : QString(), cancelName);
    }

    void resultsOfButtons()
    {
        // Pairs of button bit and exec() result. Several buttons share a result: 1, 512 and 1024
        // all give 6, while 4 and 16 give 1, so a caller cannot tell those buttons apart by the
        // result.
        const QList<QPair<int, int>> table{{1, 6}, {2, 7}, {4, 1}, {8, 8}, {16, 1}, {32, 2}, {64, 3},
                                           {128, 4}, {256, 5}, {512, 6}, {1024, 6}};
        for (const auto &[bit, result] : table) {
            std::unique_ptr<TMessageForm> form(CreateMsgDialog("m", mtInformation, std::uint16_t(bit), nullptr, "T"));
            // value(0) yields null when there is no button, which the next check reports, where
            // indexing an empty list would assert.
            auto *b = form->findChildren<QPushButton *>().value(0);
            QVERIFY(b);
            QTimer::singleShot(0, b, &QPushButton::click);
            QCOMPARE(form->exec(), result);
        }
        QCOMPARE(QString::fromUtf8("확인(&OK)"), CreateMsgDialog("", 2, 4, nullptr, "")->findChild<QPushButton *>("OK")->text());
    }

    void keys()
    {
        // Mask 3 is Yes and No. Esc presses the cancel button, No, for 7, and Return presses the
        // default, Yes, for 6. A lone OK also answers Esc, with 1.
        QCOMPARE(pressOn(3, Qt::Key_Escape), 7);
        QCOMPARE(pressOn(3, Qt::Key_Return), 6);
        QCOMPARE(pressOn(4, Qt::Key_Escape), 1);
        QCOMPARE(pressOn(1, Qt::Key_Escape), 2); // Esc does nothing; only the close box ends it
    }

    void layout()
    {
        std::unique_ptr<TMessageForm> info(CreateMsgDialog("short", mtInformation, 4, nullptr, "T"));
        QVERIFY(info->findChild<QLabel *>("Image"));
        QCOMPARE(info->windowTitle(), QString("T"));
        std::unique_ptr<TMessageForm> plain(CreateMsgDialog("short", mtCustom, 4, nullptr, "T"));
        QVERIFY(!plain->findChild<QLabel *>("Image"));
        auto *msg = plain->findChild<QLabel *>("Message");
        QVERIFY(msg);
        // Sizes are in dialog units, a quarter of the average character width across and an eighth
        // of its height down, so the expected values follow the font.
        const QSize avg = AverageCharSize(QFontMetrics(plain->font()));
        // Multiplying before dividing keeps the fraction: at a width of 7, 20 * 7 / 4 is 35, while
        // 20 * (7 / 4) would be 20.
        const int hMargin = 20 * avg.width() / 4, vMargin = 8 * avg.height() / 8, vSpacing = 10 * avg.height() / 8;
        QCOMPARE(msg->x(), hMargin);
        // The button is 50 units wide. At a character width of 7 that is 87 pixels, plus 35 on
        // each side, 157 in all.
        QCOMPARE(plain->width(), 50 * avg.width() / 4 + 2 * hMargin); // as wide as its button
        // icon and one line of text: the block is the icon's 32 pixels high
        QCOMPARE(info->findChild<QPushButton *>("OK")->y(), 32 + vMargin + vSpacing);
        // The icon's 32 pixels and a gap of 10 units push the text right: at a width of 7, 35 + 17
        // + 32 = 84.
        QCOMPARE(info->findChild<QLabel *>("Message")->x(), hMargin + 10 * avg.width() / 4 + 32);
        // a lone carriage return breaks the line
        std::unique_ptr<TMessageForm> two(CreateMsgDialog("one\rtwo", mtCustom, 4, nullptr, "T"));
        QCOMPARE(two->findChild<QLabel *>("Message")->text(), QString("one\ntwo"));
        QVERIFY(two->height() > plain->height());
    }

    void journalAndScriptedAnswers()
    {
        qputenv("TALVORIN_DIALOG_JOURNAL", path("journal").toUtf8());
        qputenv("TALVORIN_DIALOG_ANSWERS", path("answers").toUtf8());
        // Each dialog uses up one line, in call order, so adding or removing a call below shifts
        // every later answer. A line may hold a button name, a result number or a path.
        writeAnswers("No\n\n2\n6\nYes\n\n/tmp/in.xlsx\n\n");
        QCOMPARE(ShowMsgDialog("삭제하시겠습니까?", 3, 3, nullptr, "화면-[LE5240]"), 7);
        QCOMPARE(ShowMsgDialog("저장되었습니다.", 2, 4, nullptr, "화면"), 1); // empty line: default
        // A number is returned as it stands, even when no button shown has that result: Yes and No
        // give 6 and 7, and 2 is what closing the dialog gives.
        QCOMPARE(ShowMsgDialog("x", 3, 3, nullptr, "t"), 2);
        QCOMPARE(MessageBox(nullptr, "line1\rline2", "택배시스템", MB_YESNO), 6);
        QCOMPARE(MessageBox(nullptr, "q", "c", MB_YESNO), IDYES);
        // Takes the sixth line, the empty one. Without it the path would be used up here and not
        // reach the open dialog.
        ShowMessage("plain");
        QCOMPARE(OpenFileDialog(nullptr, "열기", "/tmp", "Excel Files (*.xls)|*.xls"), QString("/tmp/in.xlsx"));
        QCOMPARE(SaveFileDialog(nullptr, "Save Excel File"), QString()); // empty line cancels
        // The eight lines are used up. A message then returns its default button's result, 6 for
        // Yes, and a file dialog returns empty as if cancelled.
        QCOMPARE(ShowMsgDialog("exhausted", 3, 1, nullptr, "t"), 6);
        QCOMPARE(SaveFileDialog(nullptr, "again"), QString());

        const QList<QJsonObject> j = journal();
        // Ten calls give ten entries, including the two made after the answers ran out.
        QCOMPARE(j.size(), 10);
        QCOMPARE(j[0]["dialog"].toString(), QString("message"));
        QCOMPARE(j[0]["kind"].toInt(), 3);
        QCOMPARE(j[0]["title"].toString(), QString::fromUtf8("화면-[LE5240]"));
        QCOMPARE(j[0]["text"].toString(), QString::fromUtf8("삭제하시겠습니까?"));
        // The journal stores the numeric result, not the scripted word "No".
        QCOMPARE(j[0]["answer"].toInt(), 7);
        QCOMPARE(j[3]["dialog"].toString(), QString("box"));
        QCOMPARE(j[3]["text"].toString(), QString("line1\nline2"));
        // Indexes start at 0, so this is the seventh call.
        QCOMPARE(j[6]["dialog"].toString(), QString("open"));
        QCOMPARE(j[7]["dialog"].toString(), QString("save"));
        qunsetenv("TALVORIN_DIALOG_ANSWERS");
        qunsetenv("TALVORIN_DIALOG_JOURNAL");
    }

    void filterConversion()
    {
        // Captions and patterns alternate between the bars. Each pair becomes one Qt filter, with
        // the semicolons between patterns turned into spaces. A pattern already in the caption
        // stays there as text.
        QCOMPARE(QtFileFilter("Excel Files (*.CSV)|*.csv|All|*.xls;*.xlsx"),
                 QString("Excel Files (*.CSV) (*.csv);;All (*.xls *.xlsx)"));
        // Without a bar the text already counts as a Qt filter and is returned unchanged.
        QCOMPARE(QtFileFilter("Qt (*.csv)"), QString("Qt (*.csv)"));
    }
};

QTEST_MAIN(TstMsgDialog)
#include "tst_msgdialog.moc"
