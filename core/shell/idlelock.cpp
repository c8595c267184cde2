// The idle lock of the main window and the watch over the main connection
// that opens the reconnection dialog once the lock has restored it.
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/shell/biztimer.h"
#include "core/shell/lm0002.h"
#include "core/shell/passwdform.h"
#include "core/shell/reconform.h"
#include "core/shell/shellio.h"
#include "platform/net/request.h"

#include <QTimer>

void TfLM0002::wf_BizTimer()
{
    if (m_locking || !TbizTimer::ReachesLock(TbizTimer::IdleMilliseconds(), TbizTimer::LockSeconds()))
        return;
    m_locking = true;
    m_idle->stop();
    Session.Reconnect = false;
    Shell::closeMainConnection(m_dm);
    auto *lock = new TfPasswdForm(m_dm, this); // lives, hidden, until the program ends
    lock->exec();
    m_locking = false;
    if (lock->outcome() == TfPasswdForm::End) {
        endProgram();
        return;
    }
    Session.Reconnect = true;
    m_idle->start();
}

// The data module's Timer1 spaces the drop and the reconnection dialog.
void TfLM0002::watchMainConnection()
{
    QTimer *timer1 = m_dm->Timer1;
    connect(&Shell::mainConnection(m_dm), &Net::TRequest::disconnected, this, [this, timer1] {
        if (Session.Reconnect && !m_reconnecting)
            timer1->start();
    });
    connect(timer1, &QTimer::timeout, this, [this, timer1] {
        timer1->stop();
        m_reconnecting = true;
        auto *dialog = new TfreconForm(m_dm, this); // lives, hidden, until the program ends
        dialog->timer()->start();
        dialog->exec();
        m_reconnecting = false;
        if (dialog->outcome() == TfreconForm::End)
            endProgram();
    });
}
