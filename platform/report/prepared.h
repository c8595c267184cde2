#pragma once
// The prepared-report file: the finished pages of a report, written by the
// main client and shown or printed by the viewer. Our own format: a magic,
// the format version, the title, the paper in mm, the orientation, the page
// count, then every page as its recorded drawing (a serialized QPicture).
//
// A protected copy of such a file is encrypted with a key derived from the
// password (PBKDF2-HMAC-SHA256 with a random salt) under AES-256-GCM, so the
// password is never stored and a wrong one opens nothing.

#include "platform/report/document.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace Report::Prepared {

QByteArray serialize(const Document &doc);
std::optional<Document> deserialize(const QByteArray &bytes);

bool write(const Document &doc, const QString &path, QString *error = nullptr);
std::optional<Document> read(const QString &path, QString *error = nullptr);

// The protected file's name: the source's full name with its last character
// replaced by "e" (report.qrp gives report.qre).
QString protectedName(const QString &source);

// Writes the protected copy of a prepared-report file beside it; answers its
// path, empty on failure.
QString protect(const QString &source, const QString &password, QString *error = nullptr);

enum class OpenResult { Opened, WrongPassword, NotProtected, Unreadable };
OpenResult open(const QString &path, const QString &password, Document *doc);
bool isProtected(const QByteArray &head);

// The name of a temporary file handed to the viewer: six characters of the
// form's object name from its second one ("fLR5137" gives "LR5137"), the
// time as YYMMDDHHNNSS and ".tmp"; "_2", "_3" ... before ".tmp" when a file
// of that name is already in the folder (two hand-offs in one second).
QString tempFileName(const QString &formName, const QDateTime &at, const QString &folder);

// The folder of those files, "../temp" from the working folder, shared by
// the main client and the viewer.
QString tempFolder();

// Writes the prepared report into the temporary folder (created when
// missing) under tempFileName(); answers the path, empty on failure.
QString writeTemp(const Document &doc, const QString &formName, QString *error = nullptr,
                  const QString &folder = tempFolder());

// Starts the viewer on a prepared-report file with a switch ("-v", "-p",
// "-q") and, for the label prints, a number; does not wait for it. The
// program named by TALVORIN_VIEWER is used when it is set, else "Vistrel"
// beside the running one, else the one on the PATH.
bool startViewer(const QString &file, const QString &viewerSwitch, std::optional<int> number = {});

} // namespace Report::Prepared
