#pragma once
// Typing filters of the sign-up fields: a typed printable character that the
// filter does not allow is dropped before the edit sees it (editing keys such
// as Backspace, Delete and Enter are left alone).
#include <QChar>
#include <QObject>

class QWidget;

namespace Launcher {

// Letters, digits and the specials a user id and a password may hold.
bool IsUserIdChar(QChar c);
// Anything but the comma, quotes, back-quote and backslash.
bool IsTextChar(QChar c);
// Digits and "-".
bool IsPhoneChar(QChar c);

enum class Filter { UserId, Text, Phone };
// Installs the filter on the edit; the filter object is owned by the edit.
void InstallKeyFilter(QWidget *edit, Filter filter);

} // namespace Launcher
