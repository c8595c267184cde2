#pragma once
// A carrier (or travel agency) of the test's own with a few staff rows in
// T101, on a middleware connection of the test's own; removed again at the end.
#include "platform/net/request.h"
#include "testenv.h"
#include "testsignin.h"
#include "fixturedb.h"

#include <QString>
#include <QVariantList>

struct StaffRow {
    QString BASCDE, KORNME, MODTEL, CARNUM, SEMAIL, STRDAT, ENDDAT, DANCHK, PSWORD, TOKKEY;
};

class StaffFixture {
public:
    explicit StaffFixture(QString company, QString companyName = QStringLiteral("테스트택배"), QString kind = "2")
        : m_company(std::move(company))
    {
        db.setHost(QString::fromStdString(TestEnv::netHost()));
        db.setPort(TestEnv::netPort());
        db.setPassword(QString::fromStdString(TestEnv::netPassword()));
        db.setPingInterval(0);
        db.Connect();
        TestEnv::signIn(db);
        clear();
        TestDb::exec(db, QStringLiteral("INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN) VALUES (?, ?, ?, ?)"),
                {m_company, m_company, companyName, kind});
    }
    // Never throws: a failed clean-up is reported and the next test's set-up clears again.
    ~StaffFixture() { TestDb::quietly("staff fixture rows", [this] { clear(); }); }

    void add(const StaffRow &r)
    {
        TestDb::exec(db, QStringLiteral("INSERT INTO T101 (DEVCDE, BASCDE, KORNME, MODTEL, CARNUM, SEMAIL, STRDAT, ENDDAT, "
                               "DANCHK, PSWORD, TOKKEY, HASKEY) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {m_company, r.BASCDE, r.KORNME, r.MODTEL, r.CARNUM, r.SEMAIL, r.STRDAT, r.ENDDAT,
                 r.DANCHK.isEmpty() ? QStringLiteral("N") : r.DANCHK, r.PSWORD, r.TOKKEY, r.TOKKEY});
    }
    // One column of the staff row.
    QString column(const QString &staffCode, const char *column)
    {
        const Net::DataSet ds = db.Open(QStringLiteral("SELECT %1 FROM T101 WHERE BASCDE = ?")
                                            .arg(QString::fromLatin1(column)),
                                        {staffCode});
        return ds.rowCount() ? ds.text(0, 0) : QStringLiteral("<none>");
    }
    const QString &company() const { return m_company; }

    Net::TRequest db;

private:
    void clear()
    {
        TestDb::exec(db, QStringLiteral("DELETE FROM T101 WHERE DEVCDE = ?"), {m_company});
        TestDb::exec(db, QStringLiteral("DELETE FROM I101 WHERE SAUPNM = ?"), {m_company});
    }
    QString m_company;
};
