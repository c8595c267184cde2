/*
 * Prepares notice texts for storage, keeps the last read number in the settings and moves
 * attachments between the local disk and the file service. Upload() and Download() both build the
 * service's name with StoredName(), so a file is found again only with a date of its upload month
 * and the bare name Upload() returned.
 */
#include "screens/notices/noticefiles.h"

#include "core/data/session.h"
#include "core/util/text.h"
#include "platform/net/request.h"
#include "platform/settings/store.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace Notices {

bool IsNoticeEditor()
{
    return Session.UserKind == QStringLiteral("슈퍼") || Session.UserKind == QStringLiteral("관리자");
}

QString StoredText(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('?'), QLatin1Char(' '));
    // Removed, not replaced by a blank: "a" and "b" on two lines are stored as "ab".
    t.remove(QLatin1Char('\n'));
    t.replace(QStringLiteral("딮"), QStringLiteral("딥"));
    t.replace(QStringLiteral("샾"), QStringLiteral("샵"));
    return ReplaceLookAlikes(t);
}

QString BareFileName(const QString &path)
{
    QString name = path.trimmed();
    // A separator that does not occur gives -1, so a plain name has cut -1 and is kept whole from
    // position 0.
    const int cut = int(qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))));
    name = name.mid(cut + 1);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    return name;
}

QString StoredName(const QString &date, const QString &bareName) { return date.left(6) + bareName; }

int LastRead()
{
    return Settings::Store(Settings::Key::TalvorinInfo).value(QStringLiteral("bbsval")).toString().trimmed().toInt();
}

void MarkRead(int number)
{
    if (number > LastRead())
        Settings::Store(Settings::Key::TalvorinInfo).setValue(QStringLiteral("bbsval"), QString::number(number));
}

QString Upload(Net::TRequest &db, const QString &localPath, const QString &today)
{
    const QString bare = BareFileName(localPath);
    if (bare.isEmpty())
        throw std::runtime_error("no file name");
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    // a file of the same name in the same month belongs to another notice
    QString name = bare;
    const QFileInfo info(bare);
    // The split is at the last dot: "a.tar.gz" becomes "a.tar(2).gz", and a name without a suffix
    // gets no trailing dot.
    const QString base = info.completeBaseName(), suffix = info.suffix();
    // Each variant starts again from the base, so the numbers do not pile up as "(2)(3)".
    for (int n = 2; db.FileExists(kFolder, StoredName(today, name)); ++n)
        name = base + QStringLiteral("(%1)").arg(n) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    db.PutFile(kFolder, StoredName(today, name), file);
    return name;
}

void Download(Net::TRequest &db, const QString &date, const QString &bareName, const QString &localPath)
{
    QSaveFile out(localPath);
    if (!out.open(QIODevice::WriteOnly))
        throw std::runtime_error(out.errorString().toStdString());
    db.GetFile(kFolder, StoredName(date, bareName), out); // throws: the save file is dropped
    // Only the commit puts the finished file in place of the target path.
    if (!out.commit())
        throw std::runtime_error(out.errorString().toStdString());
}

} // namespace Notices
