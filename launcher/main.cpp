// The program block of TalvorinUpdate: the launcher window, then the message
// loop; the program ends when the window closes.
#include "core/data/kdm.h"
#include "core/dialogs/guardedapp.h"
#include "core/util/general.h"
#include "launcher/lb9001.h"
#include "launcher/lbserver.h"

#include <QPointer>
#include <cstdio>

int main(int argc, char *argv[])
{
    TGuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvorin 로그인"));
    QApplication::setApplicationDisplayName(QStringLiteral("Talvorin 로그인"));
    TfLB9001 window;
    // A failure that escaped a handler goes to the server's log on a
    // connection of its own, so the window's connection is left as it is;
    // the server takes the row only from a signed-in link (the window's
    // session key binds this one), before a sign-in it goes to stderr only.
    QPointer<TfLB9001> signedIn(&window);
    app.SetLogger([signedIn](const QString &what) {
        std::fprintf(stderr, "TalvorinUpdate: %s\n", what.toLocal8Bit().constData());
        if (!signedIn || signedIn->db.sessionKey().isEmpty())
            return;
        Net::TRequest log;
        Launcher::SetUpConnection(log);
        log.setSessionKey(signedIn->db.sessionKey());
        try {
            log.Connect();
        } catch (const std::exception &) {
            return;
        }
        TfKDM::WriteErrLog(log, QString(), GetLocalIP(), QStringLiteral("EXCEPTION:") + what.left(280));
        log.Disconnect();
    });
    window.show();
    return app.exec();
}
