/*
 * Sends each account operation as a named request on the caller's connection and turns the text
 * values of the reply into a struct, a string or a yes or no. Arguments travel by position, so
 * their order in the braces is part of the agreement with the server. A yes needs the exact text
 * "ok" or "1"; any other answer counts as no. Nothing is kept here between calls.
 */
#include "core/data/accountops.h"

#include "platform/net/request.h"

namespace AccountOps {

namespace {
// Fills Outcome by position. All four members are strings, so reordering them in the struct would
// swap values without a compile error.
Outcome outcome(const Net::NamedResult &r)
{
    return {r.value(QStringLiteral("result")), r.value(QStringLiteral("reason")), r.value(QStringLiteral("message")),
            r.value(QStringLiteral("company"))};
}
} // namespace

Outcome SignIn(Net::TRequest &db, const QString &userId, const QString &password, const QString &localAddress)
{
    // Drops the key of an earlier session first, so the sign-in does not go out under the previous
    // user.
    db.setSessionKey({});
    return outcome(db.Named(QStringLiteral("SignIn"), {userId, password, localAddress}));
}

Outcome ChangePassword(Net::TRequest &db, const QString &userId, const QString &current, const QString &fresh)
{
    return outcome(db.Named(QStringLiteral("ChangePassword"), {userId, current, fresh}));
}

void SetPassword(Net::TRequest &db, const QString &userId, const QString &fresh)
{
    // The reply is not looked at; a refusal reaches the caller as the exception.
    db.Named(QStringLiteral("SetPassword"), {userId, fresh});
}

QString ResetPassword(Net::TRequest &db, const QString &userId)
{
    return db.Named(QStringLiteral("ResetPassword"), {userId}).value(QStringLiteral("password"));
}

bool CheckPassword(Net::TRequest &db, const QString &password)
{
    return db.Named(QStringLiteral("CheckPassword"), {password}).value(QStringLiteral("match")) == QLatin1String("1");
}

QString ArmHandoff(Net::TRequest &db) { return db.Named(QStringLiteral("ArmHandoff")).value(QStringLiteral("token")); }

bool RedeemHandoff(Net::TRequest &db, const QString &userId, const QString &token)
{
    return db.Named(QStringLiteral("RedeemHandoff"), {userId, token}).value(QStringLiteral("result"))
        == QLatin1String("ok");
}

QString ServerTime(Net::TRequest &db) { return db.Named(QStringLiteral("ServerTime")).value(QStringLiteral("now")); }

QList<UpdateListRow> UpdateList(Net::TRequest &db)
{
    const Net::NamedResult r = db.Named(QStringLiteral("UpdateList"));
    QList<UpdateListRow> rows;
    // The rows arrive flattened under numbered keys: a count of 2 reads 0.PROGID to 0.HASHSUM,
    // then 1.PROGID to 1.HASHSUM. A count that is no number becomes 0 and gives an empty list.
    const int n = r.value(QStringLiteral("count")).toInt();
    for (int i = 0; i < n; ++i) {
        const QString p = QString::number(i) + QLatin1Char('.');
        rows.append({r.value(p + QStringLiteral("PROGID")), r.value(p + QStringLiteral("LSTVER")),
                     r.value(p + QStringLiteral("DOWNCK")), r.value(p + QStringLiteral("HASHSUM"))});
    }
    return rows;
}

Company SignUpCompany(Net::TRequest &db, const QString &bizNo)
{
    const Net::NamedResult r = db.Named(QStringLiteral("SignUpCompany"), {bizNo});
    return {r.value(QStringLiteral("result")), r.value(QStringLiteral("SABUNN")), r.value(QStringLiteral("CMPNME"))};
}

bool SignUpIdFree(Net::TRequest &db, const QString &userId)
{
    return db.Named(QStringLiteral("SignUpIdFree"), {userId}).value(QStringLiteral("free")) == QLatin1String("1");
}

bool SignUp(Net::TRequest &db, const SignUpForm &f)
{
    // Ten values by position; a refusal comes back as plain false, without the server's result
    // text.
    return db.Named(QStringLiteral("SignUp"), {f.bizNo, f.companyCode, f.userId, f.name, f.dept, f.title, f.mobile,
                                               f.tel, f.email, f.password})
               .value(QStringLiteral("result"))
        == QLatin1String("ok");
}

} // namespace AccountOps
