/*
 * Measures how long the application has gone without mouse or keyboard input. The first TbizTimer
 * installs one event filter on the application object, the last one removes it, and
 * IdleMilliseconds reads the shared clock.
 */
#include "core/shell/biztimer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <cmath>

namespace {

// Stores the time of every input event and passes the event on.
class InputWatch : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            lastInput = clock.elapsed();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
    QElapsedTimer clock;
    qint64 lastInput = 0;
};

struct Shared {
    int instances = 0;
    InputWatch *watch = nullptr;
};

Shared &shared()
{
    static Shared s;
    return s;
}

} // namespace

TbizTimer::TbizTimer(QObject *parent) : QTimer(parent)
{
    setInterval(1000);
    Shared &s = shared();
    // Counting instances keeps a single filter however many timers exist; with lastInput at zero,
    // idle time runs from the first timer's creation.
    if (s.instances++ == 0) {
        s.watch = new InputWatch;
        s.watch->clock.start();
        s.watch->lastInput = 0;
        QCoreApplication::instance()->installEventFilter(s.watch);
    }
}

TbizTimer::~TbizTimer()
{
    Shared &s = shared();
    if (--s.instances == 0) {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(s.watch);
        delete s.watch;
        s.watch = nullptr;
    }
}

qint64 TbizTimer::IdleMilliseconds()
{
    const Shared &s = shared();
    // Without a timer there is no watch, and the idle time is 0.
    return s.watch ? s.watch->clock.elapsed() - s.watch->lastInput : 0;
}

int TbizTimer::LockSeconds()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("TALVORIN_IDLE_SECONDS", &ok);
    // An unset, non-numeric, zero or negative value falls back to the default.
    return ok && seconds > 0 ? seconds : 7200;
}

bool TbizTimer::ReachesLock(qint64 idleMs, int lockSeconds)
{
    // Half a second rounds up: with 7200, 7199500 ms reaches the lock and 7199499 ms does not.
    return std::llround(idleMs / 1000.0) >= lockSeconds;
}
