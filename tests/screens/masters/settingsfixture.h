#pragma once
// The data module on the test run's middleware, scripted message dialogs and
// a settings folder of its own, for the tests of the search popups, the
// client settings and the mall credit codes. Fixture rows carry a prefix
// of their own test ("TP" popups, "TS" settings, "TL" credit codes), so the
// tests run side by side and never touch the demo data.
#include "../../core/framework/dialogscript.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "platform/net/request.h"
#include "testenv.h"
#include "testsignin.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#define MASTERS_REQUIRE_SERVICES() TALVORIN_QREQUIRE_SERVICES()

class SettingsFixture {
public:
    SettingsFixture()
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
        Session.UserId = QStringLiteral("TSUSER");
        Session.UserKind = kind;
        Session.CompanyCode = company;
        Session.CompanyName = name;
    }

    std::unique_ptr<TfKDM> kdm;

private:
    QTemporaryDir m_dir;
};

inline QStringList journalTexts(const DialogScript &script)
{
    QStringList texts;
    for (const QJsonObject &e : script.journal())
        texts << e.value(QStringLiteral("text")).toString();
    return texts;
}
