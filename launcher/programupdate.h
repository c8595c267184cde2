#pragma once
// The program update: the rows of the update list S100 that bring a newer
// version than the installed one, and the download of one file through the
// middleware's file service. A file is written under a temporary name in the
// target folder, its SHA-256 compared with the list's hash, and only then
// renamed over the old file; a refused file leaves the old one untouched.
#include "platform/net/request.h"

#include <QList>
#include <QString>

namespace Launcher {

// The file service folder that holds the program files of the update list.
inline constexpr const char *kUpdateFolder = "UPDATE";

struct UpdateRow {
    QString progId;  // bare file name
    QString version; // LSTVER
    QString hash;    // HASHSUM: SHA-256, lower-case hex
};

// Compares dotted version texts number by number ("7.10" above "7.9"); a
// missing part counts 0. Answers <0, 0 or >0.
int CompareVersions(const QString &a, const QString &b);
// A bare file name: letters, digits, ".", "_" and "-" only, and no "..".
bool IsBareFileName(const QString &name);

// The rows of S100 not marked "*" whose version is above the installed one,
// in the order the server returns them. Throws Net::NetError.
QList<UpdateRow> NewerRows(Net::TRequest &db, const QString &installed);

enum class FileOutcome { Replaced, BadName, CannotCreate, HashMismatch };

// Downloads one row's file into the folder and replaces the old file when the
// hash matches. Throws Net::NetError when the download fails (the old file
// stays then too).
FileOutcome DownloadFile(Net::TRequest &db, const UpdateRow &row, const QString &folder,
                         const Net::Progress &progress);

} // namespace Launcher
