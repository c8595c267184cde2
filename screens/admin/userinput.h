#pragma once
// Input rules of the administration screens: the characters a login id may
// hold and the checks of a new id, the characters name and free-text fields
// refuse, administrator-typed passwords, and the temporary password a new or
// reset login gets from the server.
#include <QString>
#include <QValidator>

class QLineEdit;
namespace Net { class TRequest; }

namespace AdminInput {

inline constexpr int kMinIdLength = 4;

// A-Z, a-z, the five characters between them ("[\]^_"), digits, "@.-!()".
bool IsLoginIdChar(QChar c);
// Comma, double quote, backslash, apostrophe, backquote and NUL.
bool IsRefusedTextChar(QChar c);

// Edits keep only what the rules let through (typed or pasted).
class LoginIdValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};
class FreeTextValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};
void InstallLoginIdFilter(QLineEdit *edit);
void InstallFreeTextFilter(QLineEdit *edit);

enum class IdCheck { Ok, TooShort, BadCharacter, Taken };
// The checks of a new id without the database (length, characters).
IdCheck CheckIdText(const QString &id);
// The same, then the explicit duplicate test in L001. Throws NetError.
IdCheck CheckNewLoginId(Net::TRequest &db, const QString &id);

// A password an administrator typed: the system's password rule.
bool IsValidAdminPassword(const QString &password);

// Gives the user a fresh temporary password on the server (12 letters and
// digits from the system's random source, only its hash stored, dated 90
// days back so that the launcher makes him choose his own at once) and
// answers it, to be shown once. Throws NetError when the server refuses.
QString ResetToTemporaryPassword(Net::TRequest &db, const QString &userId);

} // namespace AdminInput
