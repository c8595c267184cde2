#pragma once
// The desk a test works at. For every database test: the Qt application of
// a non-GUI test, a prefix of this test run for its fixture rows, and
// signed-in middleware connections (a further one presents the first one's
// session key, as the client's further connections do), with the set-up
// statements and checks of a fixture. For the screen tests besides: the data
// module fKDM, the helpers that drive a screen as the user does (controls by
// name, keys typed one by one, cells, buttons, modal windows) and the message
// journal of the scripted dialogs.
#include "fixturedb.h"
#include "platform/net/request.h"
#include "testenv.h"
#include "testsignin.h"

#include <QCoreApplication>
#include <QStringList>
#include <memory>
#include <string>

namespace TestDesk {

inline QCoreApplication &app(const char *name)
{
    static std::string program = name;
    static int argc = 1;
    static char *argv[] = {program.data(), nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

// The prefix and this process's number: runs side by side never share rows.
inline QString tag(const char *prefix)
{
    return QString::fromLatin1(prefix) + QString::number(QCoreApplication::applicationPid() % 100000);
}

// Connects to the test run's middleware and signs in as the super user,
// or presents the session key of an earlier sign-in.
inline void open(Net::TRequest &db, const QString &sessionKey = {})
{
    db.setHost(QString::fromStdString(TestEnv::netHost()));
    db.setPort(TestEnv::netPort());
    db.setPassword(QString::fromStdString(TestEnv::netPassword()));
    db.setPingInterval(0);
    if (!sessionKey.isEmpty())
        db.setSessionKey(sessionKey);
    db.Connect();
    if (sessionKey.isEmpty())
        TestEnv::signIn(db);
}

inline std::unique_ptr<Net::TRequest> connect(const QString &sessionKey = {})
{
    auto db = std::make_unique<Net::TRequest>();
    open(*db, sessionKey);
    return db;
}

} // namespace TestDesk

// The connection of a fixture; a fixture derives from it and clears its own
// rows in its constructor and destructor.
class ScreenFixture {
public:
    ScreenFixture() { TestDesk::open(db); }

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

// The screen helpers need Qt Test and Qt Widgets, which the non-GUI tests
// do not link.
#if defined(QT_TESTLIB_LIB) && defined(QT_WIDGETS_LIB)

#include "../core/framework/dialogscript.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/framework/qdgrid.h"
#include "core/lookup/editpopup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>
#include <functional>

// The data module on the test's middleware, made once per test program.
inline std::unique_ptr<TfKDM> connectDataModule()
{
    auto kdm = std::make_unique<TfKDM>();
    kdm->SetHost(QString::fromStdString(TestEnv::netHost()), TestEnv::netPort());
    TestDesk::open(*kdm->db);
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

// Types a text over a cell (data row and column 1-based) as the user does:
// editor, keys, Enter.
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

inline void typeCell(TqdGrid *grid, const char *field, int dataRow, const QString &text)
{
    typeCell(grid, grid->ColIndexByName(QString::fromLatin1(field)) + 1, dataRow, text);
}

// A button by name, clicked as the user does (nothing when it is off).
inline void press(QWidget &screen, const char *button)
{
    child<QAbstractButton>(screen, button)->click();
    QCoreApplication::processEvents();
}

#endif
