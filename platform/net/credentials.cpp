/*
 * Checks passwords against the rule, hashes them and draws temporary ones that meet the same rule.
 */
#include "platform/net/credentials.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringEncoder>

namespace Net {

bool IsValidPassword(const QString &text)
{
    static const QString kSpecials = QStringLiteral("@~%^*$()-_\\|[];:?.<>`,!&#+");
    if (text.size() < 10 || text.size() > 20)
        return false;
    bool letter = false, digit = false;
    // Anything outside the three groups, such as a space or an accented letter, fails at once;
    // "abcdefgh12" passes, "abcdefghij" lacks a digit.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
            letter = true;
        else if (u >= '0' && u <= '9')
            digit = true;
        else if (!kSpecials.contains(c))
            return false;
    }
    return letter && digit;
}

QString PasswordDigest(const QString &password)
{
    QStringEncoder enc("windows-949");
    // Without a windows-949 codec Latin-1 is used; passwords that pass IsValidPassword are plain
    // ASCII and give the same bytes either way.
    const QByteArray bytes = enc.isValid() ? QByteArray(enc.encode(password)) : password.toLatin1();
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString NewTemporaryPassword()
{
    // No look-alike letters or digits (I, l, O, 0, 1): the password is read out.
    static const QString kAlphabet = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789");
    for (;;) {
        QString p;
        bool letter = false, digit = false;
        for (int i = 0; i < 12; ++i) {
            const QChar c = kAlphabet.at(int(QRandomGenerator::system()->bounded(quint32(kAlphabet.size()))));
            (c.isDigit() ? digit : letter) = true;
            p += c;
        }
        // Draws again rather than forcing a digit into place, which keeps every accepted password
        // equally likely. With 49 letters and 8 digits, about one draw in six has no digit.
        if (letter && digit)
            return p;
    }
}

} // namespace Net
