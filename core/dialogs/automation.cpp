/*
 * Feeds dialogs scripted answers from one file and records what they showed in another, each file
 * named by an environment variable that is read again on every call. The answers file itself holds
 * the position in the script: taking an answer rewrites the file without its first line.
 */
#include "core/dialogs/automation.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

namespace DialogAutomation {

bool answering() { return !qEnvironmentVariable("TALVORIN_DIALOG_ANSWERS").isEmpty(); }

std::optional<QString> nextAnswer()
{
    const QString path = qEnvironmentVariable("TALVORIN_DIALOG_ANSWERS");
    if (path.isEmpty())
        return std::nullopt;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    QByteArray all = in.readAll();
    // Closed before the rewrite, since some platforms refuse to replace a file that is still open.
    in.close();
    if (all.isEmpty())
        return QString();
    // With "Yes\nNo\n" the answer is "Yes" and "No\n" stays for the next call; a last line without
    // a break is taken whole and leaves the file empty.
    const qsizetype nl = all.indexOf('\n');
    QByteArray line = nl < 0 ? all : all.left(nl);
    const QByteArray rest = nl < 0 ? QByteArray() : all.mid(nl + 1);
    if (line.endsWith('\r'))
        line.chop(1);
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(rest);
        out.commit();
    }
    return QString::fromUtf8(line).trimmed();
}

void journal(const QJsonObject &entry)
{
    const QString path = qEnvironmentVariable("TALVORIN_DIALOG_JOURNAL");
    if (path.isEmpty())
        return;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // Compact JSON escapes line breaks inside strings, so an entry stays on one line.
    f.write(QJsonDocument(entry).toJson(QJsonDocument::Compact));
    f.write("\n");
}

QString normalizeLineBreaks(const QString &text)
{
    QString s = text;
    // Pairs go first; otherwise the next replacement would turn "\r\n" into two breaks.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

} // namespace DialogAutomation
