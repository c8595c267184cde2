#pragma once
// Companies of the test's own in I101 (codes with the test's prefix) and a
// clean slate of their receipts in L115, on a middleware connection of the
// test's own; the data module fKDM on another. Workbooks are written by our
// own writer into a temporary folder.
#include "../../core/framework/dialogscript.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/lookup/editpopup.h"
#include "fixturedb.h"
#include "platform/net/request.h"
#include "platform/sheet/celltext.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/writer.h"
#include "testenv.h"
#include "testsignin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

class ServiceFixture {
public:
    explicit ServiceFixture(QString prefix) : m_prefix(std::move(prefix))
    {
        db.setHost(QString::fromStdString(TestEnv::netHost()));
        db.setPort(TestEnv::netPort());
        db.setPassword(QString::fromStdString(TestEnv::netPassword()));
        db.setPingInterval(0);
        db.Connect();
        TestEnv::signIn(db);
        clear();
    }
    ~ServiceFixture() { TestDb::quietly("receipt fixture rows", [this] { clear(); }); }

    QString code(const char *suffix) const { return m_prefix + QString::fromLatin1(suffix); }
    void exec(const QString &sql, const QVariantList &params = {}) { TestDb::exec(db, sql, params); }
    void company(const char *suffix, const QString &name)
    {
        exec(QStringLiteral("INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN) VALUES (?, ?, ?, '1')"),
             {code(suffix), code(suffix), name});
    }
    void receipt(const QString &company, const QString &date, int line, const QString &name = {},
                 const QString &tel = {}, const QString &mobile = {})
    {
        exec(QStringLiteral("INSERT INTO L115 (CUSCDE, ADDDAT, ATOSLN, MEMNME, OWNTEL, MODTEL) VALUES (?, ?, ?, ?, ?, ?)"),
             {company, date, line, name, tel, mobile});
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
    // A workbook by our writer: `rows` from row 1; a cell "D:yyyy-mm-dd" is a
    // date cell, every other one a text.
    QString workbook(const char *name, const QList<QStringList> &rows)
    {
        Sheet::Workbook book;
        Sheet::Worksheet &s = book.addSheet(QStringLiteral("Sheet1"));
        Sheet::Style dateStyle;
        dateStyle.numberFormat = QStringLiteral("yyyy-mm-dd");
        const int dated = book.addStyle(dateStyle);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c) {
                const QString &v = rows[r][c];
                if (v.isEmpty())
                    continue;
                if (v.startsWith(QLatin1String("D:")))
                    s.setNumber(r + 1, c + 1, Sheet::dateToSerial(QDate::fromString(v.mid(2), Qt::ISODate)), dated, true);
                else
                    s.setText(r + 1, c + 1, v);
            }
        const QString path = dir.filePath(QString::fromLatin1(name));
        if (!Sheet::writeWorkbook(book, path, Sheet::formatForFileName(path)))
            qFatal("cannot write %s", name);
        return path;
    }

    Net::TRequest db;
    QTemporaryDir dir;

private:
    void clear()
    {
        const QString like = m_prefix + QStringLiteral("%");
        exec(QStringLiteral("DELETE FROM L115 WHERE CUSCDE LIKE ?"), {like});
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

inline void signInAs(const QString &kind, const QString &company = {}, const QString &companyName = {})
{
    Session.UserId = QStringLiteral("tvcsuser");
    Session.UserName = QStringLiteral("접수담당");
    Session.UserKind = kind;
    Session.CompanyCode = company;
    Session.CompanyName = companyName;
    Session.LastCaption = QStringLiteral("CS");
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

// Runs `act` on the next modal window once it is shown.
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

inline void press(QWidget &screen, const char *button)
{
    child<QAbstractButton>(screen, button)->click();
    QCoreApplication::processEvents();
}
