#pragma once
// The idle timer of the main window: ticks every second; all instances share
// the time of the last mouse or keyboard input of the application.
#include <QTimer>

class TbizTimer : public QTimer {
    Q_OBJECT
public:
    explicit TbizTimer(QObject *parent = nullptr);
    ~TbizTimer() override;

    static qint64 IdleMilliseconds();
    // Idle seconds after which the screen locks: 7200, or TALVORIN_IDLE_SECONDS
    // (tests and demonstrations shorten it).
    static int LockSeconds();
    // Whether an idle time reaches the lock, rounded to whole seconds.
    static bool ReachesLock(qint64 idleMs, int lockSeconds);
};
