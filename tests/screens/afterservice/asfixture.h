#pragma once
// After-service customers of the test's own (codes with the test's prefix):
// their companies in I101 and their rows of the after-service masters
// (AS01, AS02, AS04, AS05), cleared before and after each test, on a
// middleware connection of the test's own; the data module fKDM on another.
#include "../../core/framework/dialogscript.h"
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

class AsFixture {
public:
    explicit AsFixture(QString prefix) : m_prefix(std::move(prefix))
    {
        db.setHost(QString::fromStdString(TestEnv::netHost()));
        db.setPort(TestEnv::netPort());
        db.setPassword(QString::fromStdString(TestEnv::netPassword()));
        db.setPingInterval(0);
        db.Connect();
        TestEnv::signIn(db);
        clear();
    }
    ~AsFixture() { TestDb::quietly("after-service fixture rows", [this] { clear(); }); }

    QString code(const char *suffix) const { return m_prefix + QString::fromLatin1(suffix); }
    void exec(const QString &sql, const QVariantList &params = {}) { TestDb::exec(db, sql, params); }
    void company(const char *suffix, const QString &name)
    {
        exec(QStringLiteral("INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN) VALUES (?, ?, ?, '2')"),
             {code(suffix), code(suffix), name});
    }
    // An AS04 code of a customer.
    void otherCode(const QString &customer, const char *kind, const QString &key, const QString &kindName,
                   const QString &name, int number = 0)
    {
        exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS04 (CUSCDE, JOBCDE, CDEKEY, JOBNME, CDENME, NUMRFD) "
                            "VALUES (?, ?, ?, ?, ?, ?)"),
             {customer, QString::fromLatin1(kind), key, kindName, name, number});
    }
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

private:
    void clear()
    {
        const QString like = m_prefix + QStringLiteral("%");
        for (const char *t : {"AS01", "AS02", "AS04", "AS05"})
            exec(QStringLiteral("DELETE FROM TALVR_AS_DB.%1 WHERE CUSCDE LIKE ?").arg(QLatin1String(t)), {like});
        exec(QStringLiteral("DELETE FROM I101 WHERE SAUPNM LIKE ?"), {like});
    }
    QString m_prefix;
};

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

// A partner user signed in for `company`, whose A/S customer is `asCustomer`.
inline void signInPartner(const QString &company, const QString &companyName, const QString &asCustomer)
{
    Session.UserId = QStringLiteral("tvasuser");
    Session.UserKind = QStringLiteral("배송사");
    Session.CompanyCode = company;
    Session.CompanyName = companyName;
    Session.AsCustomerCode = asCustomer;
    Session.LastCaption = QStringLiteral("AS");
}

template <class T> T *child(QWidget &screen, const char *name)
{
    T *w = screen.findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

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

// Runs `act` on the next modal window (a lookup window) once it is shown.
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
// beyond Latin-1 (Hangul) go as key events carrying their text.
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

// A navigator button, clicked as the user does (nothing when it is off).
inline void press(QWidget &screen, const char *button)
{
    child<QAbstractButton>(screen, button)->click();
    QCoreApplication::processEvents();
}
