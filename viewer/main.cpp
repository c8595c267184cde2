// The program block of Vistrel: the viewer window started on the command
// line; it ends when the window closes, or at once after a print run.
#include "core/dialogs/guardedapp.h"
#include "core/framework/editenv.h"
#include "viewer/AP101W.h"

int main(int argc, char *argv[])
{
    TGuardedApplication app(argc, argv); // logs to standard error: the viewer has no database
    QApplication::setApplicationName(QStringLiteral("Vistrel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vistrel"));
    CreateAppEnv(); // the page number edit takes the edits' focus colour
    TfAP101W window;
    if (window.Start(QApplication::arguments().mid(1)) == TfAP101W::Outcome::Leave)
        return 0;
    window.show();
    return app.exec();
}
