#pragma once
// Companies of the test's own in I101 (codes with a prefix of the test) and a
// clean slate of their rows in E101, E102, J713, T101 and B005, on a
// middleware connection of the test's own; the data module fKDM on another.
// Workbooks for the uploads are written by our own writer into a temporary folder.
#include "../../core/framework/dialogscript.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/lookup/editpopup.h"
#include "platform/sheet/celltext.h"
#include "platform/net/request.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/writer.h"
#include "testenv.h"
#include "testsignin.h"
#include "fixturedb.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#define ITEMS_REQUIRE_SERVICES() TALVORIN_QREQUIRE_SERVICES()

class ItemFixture {
public:
    explicit ItemFixture(QString prefix) : m_prefix(std::move(prefix))
    {
        db.setHost(QString::fromStdString(TestEnv::netHost()));
        db.setPort(TestEnv::netPort());
        db.setPassword(QString::fromStdString(TestEnv::netPassword()));
        db.setPingInterval(0);
        db.Connect();
        TestEnv::signIn(db);
        clear();
    }
    // Never throws: a failed clean-up is reported and the next test's set-up clears again.
    ~ItemFixture() { TestDb::quietly("item fixture rows", [this] { clear(); }); }

    QString code(const char *suffix) const { return m_prefix + QString::fromLatin1(suffix); }
    void company(const char *suffix, const QString &name, const char *kind)
    {
        TestDb::exec(db, QStringLiteral("INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN) VALUES (?, ?, ?, ?)"),
                {code(suffix), code(suffix), name, QString::fromLatin1(kind)});
    }
    QString one(const QString &sql, const QVariantList &params = {})
    {
        const Net::DataSet ds = db.Open(sql, params);
        return ds.rowCount() ? ds.text(0, 0) : QStringLiteral("<none>");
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
    // A workbook by our writer: `rows` from row 1, every cell a text unless it
    // parses as a number and `numbers` is set.
    QString workbook(const char *name, const QList<QStringList> &rows, bool numbers = false)
    {
        Sheet::Workbook book;
        Sheet::Worksheet &s = book.addSheet(QStringLiteral("Sheet1"));
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c) {
                bool ok = false;
                const double v = rows[r][c].toDouble(&ok);
                if (rows[r][c].isEmpty())
                    continue;
                if (numbers && ok)
                    s.setNumber(r + 1, c + 1, v);
                else
                    s.setText(r + 1, c + 1, rows[r][c]);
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
        for (const char *sql : {"DELETE FROM E101 WHERE WONCUS LIKE ? OR CUSCDE LIKE ?",
                                "DELETE FROM E102 WHERE CUSCDE LIKE ? OR SHPCDE LIKE ?",
                                "DELETE FROM J713 WHERE CUSCDE LIKE ? OR BAESAB LIKE ?",
                                "DELETE FROM T101 WHERE DEVCDE LIKE ? OR BASCDE LIKE ?",
                                "DELETE FROM B005 WHERE CUSCDE LIKE ? OR OPTNME LIKE ?",
                                "DELETE FROM L005 WHERE CUSCDE LIKE ? OR DEVCDE LIKE ?",
                                "DELETE FROM I101 WHERE SAUPNM LIKE ? OR SABUNN LIKE ?"})
            TestDb::exec(db, QString::fromLatin1(sql), {like, like});
    }
    QString m_prefix;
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

inline void signIn(const QString &kind, const QString &company = {}, const QString &companyName = {})
{
    Session.UserId = QStringLiteral("tvitems");
    Session.UserKind = kind;
    Session.CompanyCode = company;
    Session.CompanyName = companyName;
    Session.LastCaption = QStringLiteral("품목");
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
