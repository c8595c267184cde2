/*
 * Limits what can be typed into login-id and free-text fields, and checks a new login id first by
 * its text and then against L001. The validators and CheckIdText() share IsLoginIdChar(), so a
 * field and the later check follow the same rule. Password checks and resets are passed on to
 * other modules.
 */
#include "screens/admin/userinput.h"

#include "core/data/accountops.h"
#include "core/data/kdm.h"
#include "platform/net/request.h"

#include <QLineEdit>

namespace AdminInput {

bool IsLoginIdChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u == u'`') // lies between "Z" and "a" but is no id character
        return false;
    if ((u >= u'A' && u <= u'z') || (u >= u'0' && u <= u'9'))
        return true; // the letters and "[\]^_" between them; the backquote is not
    return u == u'@' || u == u'.' || u == u'-' || u == u'!' || u == u'(' || u == u')';
}

bool IsRefusedTextChar(QChar c)
{
    const char16_t u = c.unicode();
    return u == u',' || u == u'"' || u == u'\\' || u == u'\'' || u == u'`' || u == 0;
}

namespace {

// Removes refused characters instead of rejecting the input, so a paste keeps its usable part; the
// result is therefore Acceptable in every case. The cursor moves back by one for each character
// removed before it: "ab c" with the cursor at 3 becomes "abc" with it at 2.
QValidator::State keepOnly(QString &input, int &pos, bool (*admits)(QChar))
{
    QString kept;
    int newPos = pos;
    for (int i = 0; i < input.size(); ++i) {
        if (admits(input.at(i)))
            kept += input.at(i);
        else if (i < pos)
            --newPos;
    }
    input = kept;
    pos = qMax(0, newPos);
    return QValidator::Acceptable;
}

bool admitsId(QChar c) { return IsLoginIdChar(c); }
// Inverted because keepOnly() asks what to keep, while IsRefusedTextChar() names what to drop.
bool admitsText(QChar c) { return !IsRefusedTextChar(c); }

} // namespace

QValidator::State LoginIdValidator::validate(QString &input, int &pos) const { return keepOnly(input, pos, admitsId); }

QValidator::State FreeTextValidator::validate(QString &input, int &pos) const { return keepOnly(input, pos, admitsText); }

// The field is the validator's parent and deletes it along with itself.
void InstallLoginIdFilter(QLineEdit *edit) { edit->setValidator(new LoginIdValidator(edit)); }
void InstallFreeTextFilter(QLineEdit *edit) { edit->setValidator(new FreeTextValidator(edit)); }

IdCheck CheckIdText(const QString &id)
{
    // Characters are checked before length, so a short id with a comma reports BadCharacter.
    for (QChar c : id)
        if (!IsLoginIdChar(c))
            return IdCheck::BadCharacter;
    if (id.size() < kMinIdLength)
        return IdCheck::TooShort;
    return IdCheck::Ok;
}

IdCheck CheckNewLoginId(Net::TRequest &db, const QString &id)
{
    const IdCheck text = CheckIdText(id);
    if (text != IdCheck::Ok)
        return text;
    // DELUSE isn't looked at, so the row of a user who is no longer live still takes the id.
    const Net::DataSet ds = db.Open(QStringLiteral("SELECT COUNT(*) FROM L001 WHERE USERID = ?"), {id});
    return ds.rowCount() && ds.value(0, 0).toInt() > 0 ? IdCheck::Taken : IdCheck::Ok;
}

bool IsValidAdminPassword(const QString &password) { return TfKDM::IsValidPassword(password); }

QString ResetToTemporaryPassword(Net::TRequest &db, const QString &userId) { return AccountOps::ResetPassword(db, userId); }

} // namespace AdminInput
