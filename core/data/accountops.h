#pragma once
// The client side of the middleware's named account operations: sign-in,
// passwords, the launcher's hand-off, the member sign-up and the update list.
// The server checks every password and right; the desk only asks. Each call
// throws Net::NetError when the server refuses (reason Server, with its text)
// or cannot be reached.
#include <QList>
#include <QString>

namespace Net { class TRequest; }

namespace AccountOps {

// The outcome of a sign-in or a password change as the launcher shows it.
struct Outcome {
    QString result;  // "ok", "refused", "locked" or "change" (must choose a new password first)
    QString reason;  // for "change": "initial" or "rule"; "age" for the 90-day refusal
    QString message; // the text to show (empty for ok sign-ins)
    QString company; // the user's company code (DAEPOO) after an ok sign-in
    bool ok() const { return result == QLatin1String("ok"); }
};

// Checks the password on the server, counts and locks, writes the usage rows;
// on "ok" the connection runs as that user (its session key is set).
Outcome SignIn(Net::TRequest &db, const QString &userId, const QString &password, const QString &localAddress);
// The user's own password: the current one proves it (counted as at sign-in).
Outcome ChangePassword(Net::TRequest &db, const QString &userId, const QString &current, const QString &fresh);
// Another user's password, for operator staff or the head administrator of the
// user's company (the connection's signed-in user).
void SetPassword(Net::TRequest &db, const QString &userId, const QString &fresh);
// A fresh temporary password for the user, answered once.
QString ResetPassword(Net::TRequest &db, const QString &userId);
// Whether the password is the signed-in user's (the idle lock).
bool CheckPassword(Net::TRequest &db, const QString &password);

// The hand-off token for the signed-in user (valid for a minute).
QString ArmHandoff(Net::TRequest &db);
// Binds the connection to the user of the token; false when the token is not
// his, unknown or expired.
bool RedeemHandoff(Net::TRequest &db, const QString &userId, const QString &token);

// The server's clock as "yyyy-MM-dd HH:mm:ss".
QString ServerTime(Net::TRequest &db);

// The rows of the update list.
struct UpdateListRow {
    QString progId, version, downCheck, hash;
};
QList<UpdateListRow> UpdateList(Net::TRequest &db);

// Member sign-up: the company by business number ("ok", "unknown",
// "unapproved" or "taken"; on ok its code and name), a free id, and the
// registration (the server checks all of it again).
struct Company {
    QString result, code, name;
};
Company SignUpCompany(Net::TRequest &db, const QString &bizNo);
bool SignUpIdFree(Net::TRequest &db, const QString &userId);
struct SignUpForm {
    QString bizNo, companyCode, userId, name, dept, title, mobile, tel, email, password;
};
bool SignUp(Net::TRequest &db, const SignUpForm &form);

} // namespace AccountOps
