#pragma once
// TGuardedApplication: the application object of the three programs. A
// failure (an exception) that escapes an event handler ends here instead of
// ending the program with unsaved work: it is written to the error log, shown
// in the program's error box, and the event counts as not handled. Screens
// still catch their own failures; this is the last resort. It also lets the
// print dialog answer from the dialog script (core/dialogs/printdialogscript.h).
#include <QApplication>

#include <functional>

class TGuardedApplication : public QApplication {
    Q_OBJECT
public:
    // Where an escaped failure is written; the default writes the main
    // client's error log (TfKDM::WriteErrLog) when a data module exists and
    // the program's standard error otherwise.
    using Logger = std::function<void(const QString &what)>;

    TGuardedApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    void SetLogger(Logger logger) { m_logger = std::move(logger); }
    // Logs and shows one escaped failure (what notify does with it).
    void Report(const QString &what);
    // How many failures reached the last resort in this run.
    int Caught() const { return m_caught; }

private:
    Logger m_logger;
    bool m_showing = false; // a box of ours is open: further failures are logged only
    QString m_lastShown;
    qint64 m_lastClosedAt = 0;
    int m_caught = 0;
};
