#pragma once
// The launcher's values in the per-user settings key, declared once, and the
// places it works with: the server it signs in at, the folder of the program
// files it updates and the main client it starts.
#include "platform/settings/store.h"

#include <QString>

namespace Launcher {

inline const Settings::Entry<QString> kLastId{Settings::Key::TalvorinInfo, "LastID", ""};
inline const Settings::Entry<QString> kVersion{Settings::Key::TalvorinInfo, "version", ""};
inline const Settings::Entry<QString> kCurServer{Settings::Key::TalvorinInfo, "curServer", ""};
// The maker's support telephone number shown when the server cannot be reached.
inline const Settings::Entry<QString> kSupportTel{Settings::Key::TalvorinInfo, "SupportTel", "1588-0000"};

// `curServer`; when it was never written, the host of this installation's
// connection file, so a fresh installation reaches its own middleware.
QString ServerHost();
// The folder of the program files: the launcher's own folder, unless
// TALVORIN_PROGRAM_DIR names another one (a test installation).
QString ProgramFolder();
// The absolute path of the main client in that folder.
QString MainClientPath();

} // namespace Launcher
