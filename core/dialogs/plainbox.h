#pragma once
// The platform's simple message boxes, which some messages use instead of the
// message dialog; journalled and answerable like it (core/dialogs/automation.h).
#include <QString>

class QWidget;

// Flags and results of MessageBox.
enum : unsigned {
    MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5, MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200
};
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// A text with an OK button and the application's title as caption.
void ShowMessage(const QString &text);
// A text with a caption, buttons and icon by flags; answers the ID of the
// pressed button (the close box answers the cancel-like button, else OK).
int MessageBox(QWidget *owner, const QString &text, const QString &caption, unsigned flags = MB_OK);
