#include "core/shell/handoff.h"

#include "platform/net/request.h"
#include "platform/settings/store.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace Handoff {

QString NewToken()
{
    QByteArray bytes(20, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return QString::fromLatin1(bytes.toHex().toUpper());
}

bool IsWellFormed(const QString &token)
{
    static const QRegularExpression form(QStringLiteral("^[0-9A-F]{40}$"));
    return form.match(token).hasMatch();
}

QString TokenHash(const QString &token)
{
    return QString::fromLatin1(QCryptographicHash::hash(token.toLatin1(), QCryptographicHash::Sha256).toHex());
}

QString Arm(Net::TRequest &db, const QString &userId)
{
    const QString token = NewToken();
    db.Exec(QStringLiteral("DELETE FROM HANDOFF WHERE EXPTIM < NOW()"));
    db.Exec(QStringLiteral("INSERT INTO HANDOFF (TOKHSH, USERID, EXPTIM) "
                           "VALUES (?, ?, NOW() + INTERVAL ? SECOND)"),
            {TokenHash(token), userId, kValidSeconds});
    Settings::Store store(Settings::Key::TalvorinInfo);
    store.setValue(QStringLiteral("hashcode"), token);
    store.sync();
    return token;
}

bool Consume(Net::TRequest &db, const QString &userId, const QString &token)
{
    if (!IsWellFormed(token) || token == QLatin1String(kDisarmed))
        return false;
    const Net::ExecResult r = db.Exec(
        QStringLiteral("DELETE FROM HANDOFF WHERE TOKHSH = ? AND USERID = ? AND EXPTIM >= NOW()"),
        {TokenHash(token), userId});
    return r.rowsAffected == 1;
}

} // namespace Handoff
