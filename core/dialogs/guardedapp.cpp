#include "core/dialogs/guardedapp.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/plainbox.h"
#include "core/dialogs/printdialogscript.h"

#include <QDateTime>
#include <QScopedValueRollback>
#include <QWidget>

#include <cstdio>
#include <exception>

namespace {

// An identical failure right after its box was closed (a repaint that fails
// again, say) is logged without a new box, so it cannot trap the user.
constexpr qint64 kRepeatQuietMs = 3000;
// ERRLOG.CURLOG holds 300 characters with the "where:" in front.
constexpr int kLogRoom = 280;

void defaultLogger(const QString &what)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QApplication::applicationName()), what.toLocal8Bit().constData());
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, QStringLiteral("EXCEPTION"), what.left(kLogRoom));
}

} // namespace

TGuardedApplication::TGuardedApplication(int &argc, char **argv) : QApplication(argc, argv), m_logger(defaultLogger)
{
    // The print dialog answers from the dialog script like the message dialogs.
    DialogAutomation::InstallPrintDialogScript();
}

bool TGuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        Report(QString::fromUtf8(e.what()));
    } catch (...) {
        Report(QStringLiteral("unknown failure"));
    }
    return false;
}

void TGuardedApplication::Report(const QString &what)
{
    ++m_caught;
    try {
        if (m_logger)
            m_logger(what);
    } catch (...) {
        // a log that fails must not take the program with it
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (m_showing || (what == m_lastShown && now - m_lastClosedAt < kRepeatQuietMs))
        return;
    QScopedValueRollback<bool> showing(m_showing, true);
    m_lastShown = what;
    try {
        MessageBox(activeWindow(), what, applicationDisplayName(), MB_OK | MB_ICONERROR);
    } catch (...) {
    }
    m_lastClosedAt = QDateTime::currentMSecsSinceEpoch();
}
