#pragma once
// After-service customers of the test's own (codes with the test's prefix):
// their companies in I101 and their rows of the after-service masters
// (AS01, AS02, AS04, AS05), cleared before and after each test, on a
// middleware connection of the test's own; the data module fKDM on another.
#include "testdesk.h"

class AsFixture : public ScreenFixture {
public:
    explicit AsFixture(QString prefix) : m_prefix(std::move(prefix)) { clear(); }
    ~AsFixture() { TestDb::quietly("after-service fixture rows", [this] { clear(); }); }

    QString code(const char *suffix) const { return m_prefix + QString::fromLatin1(suffix); }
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
