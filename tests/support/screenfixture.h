#pragma once
// What the screen tests' fixtures share: a middleware connection of the
// test's own (signed in as the super user) for set-up rows and checks, the
// data module fKDM on another, and the helpers that drive a screen as the
// user does (controls by name, keys, cells, navigator buttons, modal windows)
// and read the message journal of the scripted dialogs.
#include "../core/framework/dialogscript.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/framework/qdgrid.h"
#include "core/lookup/editpopup.h"
#include "fixturedb.h"
#include "platform/net/request.h"
#include "testenv.h"
#include "testsignin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

// The connection of a fixture; a fixture derives from it and clears its own
// rows in its constructor and destructor.
class ScreenFixture {
public:
    ScreenFixture()
    {
        db.setHost(QString::fromStdString(TestEnv::netHost()));
        db.setPort(TestEnv::netPort());
        db.setPassword(QString::fromStdString(TestEnv::netPassword()));
        db.setPingInterval(0);
        db.Connect();
        TestEnv::signIn(db);
    }

    void exec(const QString &sql, const QVariantList &params = {}) { TestDb::exec(db, sql, params); }
    // The first cell of the first row, "<none>" without a row.
    QString one(const QString &sql, const QVariantList &params = {})
    {
        const Net::DataSet ds = db.Open(sql, params);
        return ds.rowCount() ? ds.text(0, 0) : QStringLiteral("<none>");
    }
    // Every row as its cells joined with "|".
    QStringList rows(const QString &sql, const QVariantList &params = {})
    {
        QStringList out;
        const Net::DataSet ds = db.Open(sql, params);
        for (int r = 0; r < ds.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < ds.columnCount(); ++c)
                cells << ds.text(r, c);
            out << cells.join(u'|');
        }
        return out;
    }

    Net::TRequest db;
};

// The data module on the test's middleware, made once per test program.
inline std::unique_ptr<TfKDM> connectDataModule()
{
    auto kdm = std::make_unique<TfKDM>();
    kdm->SetHost(QString::fromStdString(TestEnv::netHost()), TestEnv::netPort());
    kdm->db->setPassword(QString::fromStdString(TestEnv::netPassword()));
    kdm->db->setPingInterval(0);
    kdm->db->Connect();
    TestEnv::signIn(*kdm->db);
    InstallLookupHooks();
    return kdm;
}

template <class T> T *child(QWidget &screen, const char *name)
{
    T *w = screen.findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// Shows the screen and makes it the active window (focus and key handling need it).
inline bool showActive(QWidget &screen)
{
    screen.show();
    if (!QTest::qWaitForWindowExposed(&screen))
        return false;
    screen.activateWindow();
    return QTest::qWaitForWindowActive(&screen);
}

inline QStringList messages(const DialogScript &script)
{
    QStringList out;
    for (const QJsonObject &j : script.journal())
        out << j.value("text").toString();
    return out;
}

// Runs `act` on the next modal window (a lookup window, a dialog) once it is
// shown; a dialog left open is closed after ten seconds so a test never hangs.
inline void whenModal(std::function<void(QWidget *)> act)
{
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act, poll] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w) {
            QTimer::singleShot(10, *poll);
            return;
        }
        if (auto *dialog = qobject_cast<QDialog *>(w))
            QTimer::singleShot(10000, dialog, [dialog] { dialog->done(0); });
        act(w);
    };
    QTimer::singleShot(0, *poll);
}

// Types `text` into a line edit key by key as the user does; characters
// beyond ASCII (Hangul) go as key events carrying their text.
inline void typeText(QWidget *edit, const QString &text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClicks(edit, QString(ch));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(edit, &press);
        QApplication::sendEvent(edit, &release);
    }
}

// Types a text into a cell as the user does: editor, keys, Enter.
inline void typeCell(TqdGrid *grid, int colNo, int dataRow, const QString &text)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    grid->setCurrentIndex(grid->model()->index(dataRow - 1, colNo - 1));
    grid->edit(grid->currentIndex());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *editor = grid->findChild<QLineEdit *>(QStringLiteral("CellEditor"));
    if (!editor)
        return;
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    typeText(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// A button by name, clicked as the user does (nothing when it is off).
inline void press(QWidget &screen, const char *button)
{
    child<QAbstractButton>(screen, button)->click();
    QCoreApplication::processEvents();
}
