// The program block of Talvorin: the data module, then the main window,
// whose first showing walks the start-up road; the program ends when the main
// window closes.
#include "core/data/kdm.h"
#include "core/dialogs/guardedapp.h"
#include "core/shell/lm0002.h"
#include "core/shell/programstart.h"

int main(int argc, char *argv[])
{
    TGuardedApplication app(argc, argv); // a failure in a handler never ends the program
    QApplication::setApplicationName(QStringLiteral("Talvorin System"));
    QApplication::setApplicationDisplayName(QStringLiteral("Talvorin System"));

    PrepareMainClient();
    TfKDM dm;
    TfLM0002 main(&dm, app.arguments().mid(1));
    main.show();
    return app.exec();
}
