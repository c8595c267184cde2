/*
 * Creates, checks and redeems launch tokens: Arm gets one from the server through AccountOps and
 * stores it in the settings, and Consume sends it back with the user id to be redeemed.
 */
#include "core/shell/handoff.h"

#include "core/data/accountops.h"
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
    // The hash covers the token's text, not the 20 bytes behind it, so letter case matters.
    return QString::fromLatin1(QCryptographicHash::hash(token.toLatin1(), QCryptographicHash::Sha256).toHex());
}

QString Arm(Net::TRequest &db)
{
    const QString token = AccountOps::ArmHandoff(db);
    // Checked before the store is touched, so a failed arming leaves the old setting in place.
    if (!IsWellFormed(token))
        throw Net::NetError(Net::NetError::Server, "NetServer: ArmHandoff\nno token");
    Settings::Store store(Settings::Key::TalvorinInfo);
    store.setValue(QStringLiteral("hashcode"), token);
    store.sync();
    return token;
}

bool Consume(Net::TRequest &db, const QString &userId, const QString &token)
{
    // Answered locally, without asking the server.
    if (!IsWellFormed(token) || token == QLatin1String(kDisarmed))
        return false;
    return AccountOps::RedeemHandoff(db, userId, token);
}

} // namespace Handoff
