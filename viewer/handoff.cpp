/*
 * Turns the viewer's arguments into a file, a switch and a number, and uses suffix and resolved
 * folder to decide which files may be deleted.
 */
#include "viewer/handoff.h"

#include "platform/report/prepared.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

ViewerArgs ParseViewerArgs(const QStringList &args)
{
    ViewerArgs out;
    if (args.isEmpty() || args.size() > 3)
        return out;
    if (args.size() == 3) {
        bool ok = false;
        const int n = args.at(2).trimmed().toInt(&ok);
        // Text such as "12x" or a value too large for int ends here with file still empty.
        if (!ok) {
            out.badNumber = args.at(2);
            return out;
        }
        out.number = n;
    }
    out.file = args.at(0);
    if (args.size() >= 2) {
        const QString &s = args.at(1);
        // Any other text leaves action at None, with file still set.
        if (s == u"-v" || s == u"-V")
            out.action = ViewerSwitch::View;
        else if (s == u"-p" || s == u"-P")
            out.action = ViewerSwitch::PrintWithDialog;
        else if (s == u"-q" || s == u"-Q")
            out.action = ViewerSwitch::PrintWithoutDialog;
    }
    return out;
}

bool IsHandOffFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo file(path);
    if (!file.fileName().endsWith(QLatin1String(".tmp")) || !file.isFile())
        return false;
    // Canonical paths resolve links and "..", so two spellings of one folder compare equal; a
    // folder that doesn't exist gives an empty string, which is rejected.
    const QString folder = QFileInfo(Report::Prepared::tempFolder()).canonicalFilePath();
    return !folder.isEmpty() && file.absoluteDir().canonicalPath() == folder;
}

void RemoveHandOffFile(const QString &path)
{
    if (IsHandOffFile(path))
        QFile::remove(path);
}
