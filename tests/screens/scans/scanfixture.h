#pragma once
// The data module on the test run's middleware with the server clock fixed,
// scripted message dialogs, and the scan keys: a label typed into a popup's
// label field and ended with Enter, as the barcode scanner sends it. Fixture
// rows carry the prefix of their test program, so programs run side by side.
#include "../../core/framework/dialogscript.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "fixturedb.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "testenv.h"
#include "testsignin.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

class ScanFixture {
public:
    ScanFixture()
    {
        qputenv("TALVORIN_SETTINGS_DIR", m_dir.filePath(QStringLiteral("settings")).toUtf8());
        kdm = std::make_unique<TfKDM>();
        kdm->SetHost(QString::fromStdString(TestEnv::netHost()), TestEnv::netPort());
        kdm->db->setPassword(QString::fromStdString(TestEnv::netPassword()));
        kdm->db->setPingInterval(0);
        kdm->db->Connect();
        TestEnv::signIn(*kdm->db);
    }

    Net::TRequest &db() { return *kdm->db; }
    void exec(const QString &sql, const QVariantList &params = {}) { TestDb::exec(db(), sql, params); }
    QString one(const QString &sql, const QVariantList &params = {})
    {
        const Net::DataSet ds = db().Open(sql, params);
        return ds.rowCount() ? ds.text(0, 0) : QStringLiteral("<none>");
    }
    int count(const QString &sql, const QVariantList &params = {}) { return one(sql, params).toInt(); }

    // A signed-in user of the given kind; a partner kind belongs to `company`.
    static void signIn(const QString &kind, const QString &company = {}, const QString &name = {})
    {
        Session = TSession{};
        Session.UserId = QStringLiteral("TVSCAN");
        Session.UserKind = kind;
        Session.CompanyCode = company;
        Session.CompanyName = name;
    }

    std::unique_ptr<TfKDM> kdm;

private:
    QTemporaryDir m_dir;
};

// The scanner: the label's keys, then Enter.
inline void ScanInto(QLineEdit *field, const QString &label)
{
    field->setFocus();
    QTest::keyClicks(field, label);
    QTest::keyClick(field, Qt::Key_Return);
}

// Runs `action` on each modal window as it opens (until it answers false),
// so a test can drive a screen that opens modal windows.
class ModalScript : public QObject {
public:
    explicit ModalScript(std::function<bool(QWidget *)> action) : m_action(std::move(action))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || w == m_last)
                return;
            m_last = w;
            seen << w->objectName();
            if (!m_action(w))
                m_timer.stop();
        });
        m_timer.start();
    }
    QStringList seen;

private:
    std::function<bool(QWidget *)> m_action;
    QTimer m_timer;
    QPointer<QWidget> m_last;
};

inline QStringList JournalTexts(const DialogScript &script)
{
    QStringList texts;
    for (const QJsonObject &e : script.journal())
        texts << e.value(QStringLiteral("text")).toString();
    return texts;
}
