#pragma once
// What the main client hands the viewer: the command line (a report file, a
// switch, a number) and the temporary prepared-report files it writes into
// the shared temporary folder, which the viewer removes when it is done.
#include <QString>
#include <QStringList>

#include <optional>

enum class ViewerSwitch { None, View, PrintWithDialog, PrintWithoutDialog };

struct ViewerArgs {
    QString file;                  // empty: the window opens empty
    ViewerSwitch action = ViewerSwitch::None;
    std::optional<int> number;     // the third argument; kept, used by nothing
    QString badNumber;             // a third argument that is not a whole number
};

// The arguments without the program's own name: one to three name a file (a
// switch second, a number third); none or four and more open the window empty.
ViewerArgs ParseViewerArgs(const QStringList &args);

// A temporary hand-off file: a name ending in ".tmp" directly inside the
// shared temporary folder. Only such files are ever removed by the viewer; a
// user's own report is never touched, whatever its name holds.
bool IsHandOffFile(const QString &path);
// Removes the file when it is a hand-off file; a failed removal is ignored.
void RemoveHandOffFile(const QString &path);
