// The program block of TalvorinUpdate: the launcher window, then the message
// loop; the program ends when the window closes.
#include "core/dialogs/guardedapp.h"
#include "launcher/lb9001.h"
#include "launcher/lbserver.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    TGuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvorin 로그인"));
    QApplication::setApplicationDisplayName(QStringLiteral("Talvorin 로그인"));
    TfLB9001 window;
    // A failure that escaped a handler goes to the server's log on a
    // connection of its own, so the window's connection is left as it is.
    app.SetLogger([](const QString &what) {
        std::fprintf(stderr, "TalvorinUpdate: %s\n", what.toLocal8Bit().constData());
        Net::TRequest log;
        Launcher::SetUpConnection(log);
        Launcher::WriteUsageRow(log, QString(), QStringLiteral("EXCEPTION:") + what.left(280));
        log.Disconnect();
    });
    window.show();
    return app.exec();
}
