// The base form: function keys reach the actions only through usable
// buttons, Enter and Up/Down move along the declared field order with the
// exceptions of grids and memos, SkipKeyMove, and the close question.
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"
#include "dialogscript.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Replaces the form's actions with entries in calls, so a test sees which ones ran and in what
// order. None has its usual effect: a recorded Save leaves the navigator in its state and a
// recorded Close leaves the form open.
class RecordingForm : public TSuperForm {
public:
    QStringList calls;
    void DoFind() override { calls << "Find"; }
    void DoNew() override { calls << "New"; }
    void DoSave() override { calls << "Save"; }
    void DoCancel() override { calls << "Cancel"; }
    void DoDelete() override { calls << "Delete"; }
    void DoClose() override { calls << "Close"; }
    void DoPrint() override { calls << "Print"; }
    void DoHelp() override { calls << "Help"; }
    void DoNick1() override { calls << "Nick1"; }
    void DoNick2() override { calls << "Nick2"; }
    void DoNick3() override { calls << "Nick3"; }
};

// Counts the key presses that reach a control after the form has seen them.
class KeyCounter : public QObject {
public:
    int presses = 0;
    // Returning false passes the event on, so counting does not change what the control does with
    // the key.
    bool eventFilter(QObject *, QEvent *e) override
    {
        presses += e->type() == QEvent::KeyPress;
        return false;
    }
};

// A screen: navigator, three edits created out of order and declared
// e1, e2, e3, then a memo and a grid.
struct Screen {
    // The form owns the controls below as their parent, so the raw pointers stay valid for as long
    // as the Screen does.
    RecordingForm form;
    TqdNavigator *ca = nullptr;
    QLineEdit *e1 = nullptr, *e2 = nullptr, *e3 = nullptr;
    QPlainTextEdit *memo = nullptr;
    QTableWidget *grid = nullptr;

    explicit Screen(bool withNavigator = true)
    {
        // Tag 1 turns off the close question that closeQuestion() expects from a form without a
        // tag.
        form.SetTag(1);
        auto *box = new QVBoxLayout(&form);
        ca = new TqdNavigator(&form);
        ca->SetVisibleButtons(0x7FF);
        box->addWidget(ca);
        e3 = new QLineEdit(&form);
        e2 = new QLineEdit(&form);
        e1 = new QLineEdit(&form);
        memo = new QPlainTextEdit(&form);
        grid = new QTableWidget(3, 3, &form);
        for (QWidget *w : std::initializer_list<QWidget *>{e1, e2, e3, memo, grid})
            box->addWidget(w);
        // setTabOrder moves its second widget behind the first, so the pairs must run from front
        // to back. Left alone, the order of creation would put e3 before e1.
        QWidget::setTabOrder(e1, e2);
        QWidget::setTabOrder(e2, e3);
        QWidget::setTabOrder(e3, memo);
        QWidget::setTabOrder(memo, grid);
        // Without this call the bar is still on the form, but the form's keys do not use it;
        // keysFollowTheState() relies on that.
        if (withNavigator)
            form.SetNavigator(ca);
        form.show();
        form.activateWindow();
        active = QTest::qWaitForWindowActive(&form);
    }
    bool active = false;
    // Sends the key to the focused control. focusWidget() is null while no window of the
    // application is active, so a test needs an active form and sets the focus first.
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
    }
};

} // namespace

class TstSuperFormKeys : public QObject {
    Q_OBJECT
private slots:
    // Nine keys, each with its button usable, hidden and disabled, give 27 rows; an empty expected
    // text means that no action may run.
    void functionKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("button_state");
        QTest::addColumn<QString>("expected");
        const struct { Qt::Key key; TNickName button; const char *action; } keys[] = {
            {Qt::Key_F2, FindB, "Find"}, {Qt::Key_F3, NewB, "New"}, {Qt::Key_F4, SaveB, "Save"},
            {Qt::Key_F5, DeleteB, "Delete"}, {Qt::Key_F6, Nick1B, "Nick1"}, {Qt::Key_F7, Nick2B, "Nick2"},
            {Qt::Key_F9, CloseB, "Close"}, {Qt::Key_F10, HelpB, "Help"}, {Qt::Key_Escape, CancelB, "Cancel"},
        };
        for (const auto &k : keys) {
            QTest::addRow("%s usable", k.action) << int(k.key) << int(k.button) << "usable" << k.action;
            QTest::addRow("%s hidden", k.action) << int(k.key) << int(k.button) << "hidden" << "";
            QTest::addRow("%s disabled", k.action) << int(k.key) << int(k.button) << "disabled" << "";
        }
    }
    void functionKeys()
    {
        QFETCH(int, key);
        QFETCH(int, button);
        QFETCH(QString, button_state);
        QFETCH(QString, expected);
        Screen s;
        QVERIFY(s.active);
        const auto nick = TNickName(button);
        if (button_state == "hidden")
            s.ca->SetVisibleButtons(0x7FF & ~NickBit(nick));   // still enabled
        else if (button_state == "disabled")
            s.ca->Button(nick)->setEnabled(false);
        s.e1->setFocus();
        KeyCounter counter;
        s.e1->installEventFilter(&counter);
        s.press(Qt::Key(key));
        // An empty text must become an empty list; a list holding one empty string would not equal
        // an empty calls.
        QCOMPARE(s.form.calls, expected.isEmpty() ? QStringList() : QStringList{expected});
        QCOMPARE(counter.presses, 1);   // the key goes on to the control
    }

    void keysFollowTheState()
    {
        Screen s;
        s.e1->setFocus();
        for (Qt::Key k : {Qt::Key_F1, Qt::Key_F8, Qt::Key_F11, Qt::Key_F12, Qt::Key_P})
            s.press(k);
        QCOMPARE(s.form.calls, QStringList());   // nothing reaches Print or Nick3
        // In the edit state Find is off while Save and Cancel are on, so F2 leaves no entry but F4
        // and Esc do. Browse turns this round: F4 is dropped and F2 counts.
        s.ca->SetCurStateMode(smEdit);
        s.press(Qt::Key_F2);
        s.press(Qt::Key_F4);
        s.press(Qt::Key_Escape);
        s.ca->SetCurStateMode(smBrowse);
        s.press(Qt::Key_F4);
        s.press(Qt::Key_F2);
        // None of the keys tried above leads to Print, so its button is clicked; the click reaches
        // the form through the navigator.
        s.ca->Button(PrintB)->click();
        QCOMPARE(s.form.calls, (QStringList{"Save", "Cancel", "Find", "Print"}));

        Screen bare(false);
        bare.e1->setFocus();
        bare.press(Qt::Key_F2);
        bare.press(Qt::Key_Down);   // no navigator: no arrow moves either
        QCOMPARE(bare.form.calls, QStringList());
        QCOMPARE(QApplication::focusWidget(), bare.e1);
        bare.press(Qt::Key_Return);   // Enter still moves
        QCOMPARE(QApplication::focusWidget(), bare.e2);
    }

    void enterAndArrows()
    {
        Screen s;
        s.e1->setFocus();
        s.press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s.e2);
        s.press(Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), s.e3);
        s.press(Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), s.e2);
        s.press(Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), s.e1);
        s.press(Qt::Key_Up);   // first in the tab order: swallowed, the focus stays
        QCOMPARE(QApplication::focusWidget(), s.e1);
        s.press(Qt::Key_Down);
        s.press(Qt::Key_Down);
        s.press(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), s.memo);

        // A memo takes Enter and the arrows itself; a grid moves nothing at form level.
        s.press(Qt::Key_A);
        s.press(Qt::Key_Return);
        // After Return the cursor is on the second line, so Up has a line to go to inside the
        // memo.
        s.press(Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), s.memo);
        QCOMPARE(s.memo->toPlainText(), QString("a\n"));
        s.grid->setFocus();
        s.grid->setCurrentCell(0, 0);
        s.press(Qt::Key_Down);
        s.press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s.grid);
        QCOMPARE(s.grid->currentRow(), 1);
    }

    void skipKeyMove()
    {
        Screen s;
        s.e1->setFocus();
        // The flag holds for one Enter: the press that finds it set clears it without moving, and
        // the next one moves again.
        s.form.SetSkipKeyMove(true);
        s.press(Qt::Key_Down);   // left to the edit; arrows do not clear the flag
        QCOMPARE(QApplication::focusWidget(), s.e1);
        s.press(Qt::Key_Return);   // skipped and cleared
        QCOMPARE(QApplication::focusWidget(), s.e1);
        QVERIFY(!s.form.SkipKeyMove());
        s.press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s.e2);

        // A barcode edit acts on Enter itself, once, and keeps the focus.
        int scans = 0;
        // The edit emits returnPressed while it handles the key, so the form has to look at the
        // flag after the edit is done. Looking earlier, it would move the focus on this press and
        // skip the next one.
        connect(s.e2, &QLineEdit::returnPressed, &s.form, [&] {
            ++scans;
            s.form.SetSkipKeyMove(true);
        });
        s.press(Qt::Key_Return);
        QCOMPARE(scans, 1);
        QCOMPARE(QApplication::focusWidget(), s.e2);
        QVERIFY(!s.form.SkipKeyMove());
    }

    void closeQuestion()
    {
        DialogScript script;
        // One answer per line, used in order: the first question gets No, the second Yes.
        script.answer("No\nYes\n");
        // On the heap because a close that goes through deletes the form; the QPointer turns null
        // when that happens.
        auto *asking = new TSuperForm;
        asking->setWindowTitle("화면-[DEMO01]");
        QPointer<TSuperForm> guard(asking);
        asking->show();
        QVERIFY(!asking->close());
        QVERIFY(asking->isVisible());
        QVERIFY(asking->close());
        // The deletion is only posted by close(), and no event loop is running here, so it is
        // delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);

        auto *screen = new TSuperForm;
        screen->SetTag(1);
        auto *ca = new TqdNavigator(screen);
        screen->SetNavigator(ca);
        auto *edit = new QLineEdit(screen);
        QPointer<TSuperForm> screenGuard(screen);
        screen->show();
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_F9);   // Close through its key, no question
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!screenGuard);

        const QList<QJsonObject> j = script.journal();
        // Both entries come from the first form; the F9 close of the form with tag 1 added none.
        QCOMPARE(j.size(), 2);
        for (const QJsonObject &entry : j) {
            QCOMPARE(entry["text"].toString(), QString("종료하시겠습니까?"));
            QCOMPARE(entry["kind"].toInt(), 3);
            QCOMPARE(entry["buttons"].toInt(), 3);
            QCOMPARE(entry["title"].toString(), QString("화면-[DEMO01]"));
        }
        // The scripted No is logged as 7 and the Yes as 6.
        QCOMPARE(j[0]["answer"].toInt(), 7);
        QCOMPARE(j[1]["answer"].toInt(), 6);
    }

    void modalRun()
    {
        DialogScript script;
        script.answer("No\nYes\n");
        TSuperForm popup;   // Tag 0: OK asks first
        // ShowModal() does not return until the run has ended, so the steps are queued beforehand
        // and run from its event loop.
        QTimer::singleShot(0, &popup, [&] {
            popup.SetModalResult(mrOk);   // answered No: stays, result back to 0
            QVERIFY(popup.isVisible());
            QCOMPARE(popup.ModalResult(), 0);
            popup.SetModalResult(mrOk);   // Yes
        });
        QCOMPARE(popup.ShowModal(), int(mrOk));
        QVERIFY(!popup.isVisible());
        QCOMPARE(script.journal().size(), 2);

        popup.SetTag(1);
        QTimer::singleShot(0, &popup, [&] { popup.close(); });   // the close box
        QCOMPARE(popup.ShowModal(), int(mrCancel));
        // Delivers any posted deletion before the last check. This form lives on the stack and its
        // result is read after the run, so closing a modal form must not delete it the way
        // closeQuestion() shows for a plain one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(popup.ModalResult(), int(mrCancel));   // still there for its opener
    }
};

QTEST_MAIN(TstSuperFormKeys)
#include "tst_superformkeys.moc"
