#pragma once
// The openers between the lookup edits and the lookup window, and the code
// check of a typed code. InstallLookupHooks() connects them to TqdPopEdit
// (the program calls it once at start).
#include "core/framework/lookupsql.h"

#include <QString>

class QWidget;
class TqdEdit;
class TqdPopEdit;

namespace Net {
class TRequest;
}

// Opens the lookup window under the edit; on a choice the edit takes the code
// (as the user's change) and the name control the name; a choice in an empty
// list empties the name only. A statement that cannot be opened throws
// Net::NetError to the caller.
void EditPopup(Net::TRequest *connection, const TLookupSql &statement, TqdPopEdit *edit, const QString &tableCode,
               TqdEdit *nameControl);

// Looks the edit's code up: true with the name shown, false with edit and
// name emptied. A statement that cannot be opened throws Net::NetError.
bool CheckPopEditCode(Net::TRequest *connection, const TLookupSql &statement, TqdPopEdit *edit, TqdEdit *nameControl);

// The program's error box for a failure that reached an event handler.
void ShowProgramError(QWidget *owner, const std::exception &e);

void InstallLookupHooks();
