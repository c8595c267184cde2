/*
 * Picks the listed program files that are newer than the installed version and replaces them one
 * at a time. NewerRows filters the server's list, and DownloadFile fetches a row into a temporary
 * file, checks its hash and only then renames it over the target, so a failed download leaves the
 * old file in place.
 */
#include "launcher/programupdate.h"

#include "core/data/accountops.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cstdio>

namespace Launcher {

// Compares part by part as numbers, so 1.10 is above 1.9. Missing or non-numeric parts count as 0,
// which makes 1.2 equal to 1.2.0.
int CompareVersions(const QString &a, const QString &b)
{
    const QStringList pa = a.trimmed().split(QLatin1Char('.'));
    const QStringList pb = b.trimmed().split(QLatin1Char('.'));
    for (qsizetype i = 0; i < qMax(pa.size(), pb.size()); ++i) {
        const qulonglong x = i < pa.size() ? pa[i].trimmed().toULongLong() : 0;
        const qulonglong y = i < pb.size() ? pb[i].trimmed().toULongLong() : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool IsBareFileName(const QString &name)
{
    static const QRegularExpression bare(QStringLiteral("^[A-Za-z0-9._-]+$"));
    return bare.match(name).hasMatch() && !name.contains(QLatin1String("..")) && name != QLatin1String(".");
}

QList<UpdateRow> NewerRows(Net::TRequest &db, const QString &installed)
{
    QList<UpdateRow> rows;
    for (const AccountOps::UpdateListRow &listed : AccountOps::UpdateList(db)) {
        if (listed.downCheck == QLatin1String("*"))
            continue;
        // Lower case matches the toHex() output that DownloadFile compares with.
        UpdateRow row{listed.progId, listed.version, listed.hash.trimmed().toLower()};
        if (CompareVersions(row.version, installed) > 0)
            rows << row;
    }
    return rows;
}

namespace {

QByteArray fileHash(QFile &file)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Writing leaves the position at the end, and addData() reads from the current position.
    file.seek(0);
    hash.addData(&file);
    return hash.result().toHex();
}

} // namespace

FileOutcome DownloadFile(Net::TRequest &db, const UpdateRow &row, const QString &folder,
                         const Net::Progress &progress)
{
    if (!IsBareFileName(row.progId))
        return FileOutcome::BadName;
    const QString target = QDir(folder).absoluteFilePath(row.progId);
    // Created beside the target, because rename() works only within one file system. An early
    // return lets the destructor delete it.
    QTemporaryFile temp(target + QStringLiteral(".XXXXXX.part"));
    if (!temp.open())
        return FileOutcome::CannotCreate;
    db.GetFile(QString::fromLatin1(kUpdateFolder), row.progId, temp, progress);
    if (!temp.flush())
        return FileOutcome::CannotCreate;
    // A row without a hash is refused, not accepted unchecked.
    if (row.hash.isEmpty() || fileHash(temp) != row.hash.toLatin1())
        return FileOutcome::HashMismatch;
    // Program files keep the old file's permissions; a new one is made executable.
    const QFileInfo old(target);
    temp.setPermissions(old.exists() ? old.permissions()
                                     : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    temp.close();
    // rename() replaces the old file in one step, even while it is running.
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return FileOutcome::CannotCreate;
    // Only after the rename; until then a failure still removes the temporary file.
    temp.setAutoRemove(false);
    return FileOutcome::Replaced;
}

} // namespace Launcher
