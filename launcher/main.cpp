// The program block of TalvorinUpdate: the launcher window, then the message
// loop; the program ends when the window closes.
#include "launcher/lb9001.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvorin 로그인"));
    QApplication::setApplicationDisplayName(QStringLiteral("Talvorin 로그인"));
    TfLB9001 window;
    window.show();
    return app.exec();
}
