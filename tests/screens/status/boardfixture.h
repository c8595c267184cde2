#pragma once
// The data module on the test run's middleware (the board's connection),
// the server clock fixed on it, scripted message dialogs, a settings folder
// of its own, and helpers to put fixture lines in and read the board back.
// Every fixture row of a test carries that test's own prefix.
#include "../../core/framework/dialogscript.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/status/LI5135.h"
#include "fixturedb.h"
#include "testenv.h"
#include "testsignin.h"

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class BoardFixture {
public:
    // The server's "today" on the board's connection.
    static constexpr const char *kNow = "2026-03-04 10:00:00";

    BoardFixture()
    {
        qputenv("TALVORIN_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings")).toUtf8());
        kdm = std::make_unique<TfKDM>();
        kdm->SetHost(QString::fromStdString(TestEnv::netHost()), TestEnv::netPort());
        kdm->db->setPassword(QString::fromStdString(TestEnv::netPassword()));
        kdm->db->setPingInterval(0);
        connect();
    }

    void connect()
    {
        kdm->db->Connect();   // a reconnection presents the session key of the first sign-in
        if (kdm->db->sessionKey().isEmpty())
            TestEnv::signIn(*kdm->db);
        db().Exec(QStringLiteral("SET timestamp = UNIX_TIMESTAMP('%1')").arg(QLatin1String(kNow)));
    }
    // Ends the middleware's database link under the board while a
    // transaction is open: the middleware renews a lost link by itself, but
    // a lost transaction fails every statement until it is rolled back
    // (reconnect() does that).
    void killSession()
    {
        db().StartTransaction();
        const QString id = one(QStringLiteral("SELECT CONNECTION_ID()"));
        Net::TRequest other;
        other.setHost(QString::fromStdString(TestEnv::netHost()));
        other.setPort(TestEnv::netPort());
        other.setPassword(QString::fromStdString(TestEnv::netPassword()));
        other.setPingInterval(0);
        other.Connect();
        TestEnv::signIn(other);
        other.Exec(QStringLiteral("KILL ?"), {id.toLongLong()});
    }
    void reconnect()
    {
        if (db().InTransaction())
            db().Rollback();
        kdm->db->Disconnect();
        connect();
    }

    Net::TRequest &db() { return *kdm->db; }
    // A set-up or clean-up statement, retried on a lock conflict.
    void exec(const QString &sql, const QVariantList &params = {}) { TestDb::exec(db(), sql, params); }
    QString one(const QString &sql, const QVariantList &params = {})
    {
        const Net::DataSet ds = db().Open(sql, params);
        return ds.rowCount() ? ds.text(0, 0) : QStringLiteral("<none>");
    }

    static void signIn(const QString &kind, const QString &company = {}, const QString &name = {})
    {
        Session = TSession{};
        Session.UserId = QStringLiteral("TBUSER");
        Session.UserKind = kind;
        Session.CompanyCode = company;
        Session.CompanyName = name;
        Session.LastCaption = QStringLiteral("전체배송 상황조회");
        Session.LocalAddress = QStringLiteral("127.0.0.1");
        if (kind == QStringLiteral("대리점"))
            Session.AgencyDept = QStringLiteral("701");
    }

    // One L222 line: BACODE, ORDCDE and MATCDE from the label; the other
    // columns as given ("COLUMN" -> value).
    void line(const QString &label, const QVariantMap &columns)
    {
        QStringList names = {QStringLiteral("BACODE"), QStringLiteral("ORDCDE"), QStringLiteral("MATCDE")};
        QVariantList values = {label, QStringLiteral("O") + label, QStringLiteral("M") + label};
        for (auto it = columns.begin(); it != columns.end(); ++it) {
            if (names.contains(it.key())) {
                values[names.indexOf(it.key())] = it.value();
                continue;
            }
            names << it.key();
            values << it.value();
        }
        insert(QStringLiteral("L222"), names, values);
    }
    void insert(const QString &table, const QStringList &names, const QVariantList &values)
    {
        QStringList marks;
        for (int i = 0; i < names.size(); ++i)
            marks << QStringLiteral("?");
        TestDb::exec(db(), QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(','), marks.join(',')),
                     values);
    }
    void row(const QString &table, const QVariantMap &columns) { insert(table, columns.keys(), columns.values()); }

    // Removes every fixture row whose key begins with the prefix.
    void clear(const QString &prefix)
    {
        const QString like = prefix + QLatin1Char('%');
        for (const char *table : {"L222", "L333", "L111_JOBS", "L117", "P111", "L222_MALL", "L111_JNG"})
            exec(QStringLiteral("DELETE FROM %1 WHERE BACODE LIKE ?").arg(QLatin1String(table)), {like});
        exec(QStringLiteral("DELETE FROM L333 WHERE ORDCDE LIKE ?"), {QStringLiteral("O") + like});
        exec(QStringLiteral("DELETE FROM L222_MALL WHERE CHLSNO LIKE ?"), {like});
        exec(QStringLiteral("DELETE FROM I101 WHERE SAUPNM LIKE ?"), {like});
        exec(QStringLiteral("DELETE FROM L315 WHERE CUSCDE LIKE ?"), {like});
        exec(QStringLiteral("DELETE FROM B005 WHERE CUSCDE LIKE ?"), {like});
    }

    std::unique_ptr<TfKDM> kdm;

private:
    QTemporaryDir m_dir;
};

// The labels of the board's rows (in the fill order).
inline QStringList Labels(const TfLI5135 &board)
{
    QStringList out;
    const Grid::Model *m = board.cxGrid2->model();
    const int c = m->ColIndexByName(u"BACODE");
    for (int r = 0; r < m->recordCount(); ++r)
        out << m->text(r, c);
    return out;
}

inline QStringList SortedLabels(const TfLI5135 &board)
{
    QStringList out = Labels(board);
    out.sort();
    return out;
}

inline QStringList JournalTexts(const DialogScript &script)
{
    QStringList texts;
    for (const QJsonObject &e : script.journal())
        texts << e.value(QStringLiteral("text")).toString();
    return texts;
}
