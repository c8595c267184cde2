#pragma once
// TfreconForm, the reconnection dialog: five attempts five seconds apart to
// restore a dropped main connection, then it waits for its close button.
#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;
class TfKDM;

class TfreconForm : public QDialog {
    Q_OBJECT
public:
    enum Outcome { GoOn, End };
    static constexpr int kAttempts = 5;
    static constexpr int kIntervalMs = 5000;

    TfreconForm(TfKDM *dm, QWidget *owner);
    Outcome outcome() const { return m_outcome; }
    int attempt() const { return m_attempt; }
    QTimer *timer() const { return m_timer; }
    // Probes the server with db_lock, then connects db; false on failure.
    bool TryReconnect();
    void reject() override {}

private:
    void tick();

    TfKDM *m_dm;
    QLabel *m_message;
    QLabel *m_number;
    QPushButton *m_close;
    QTimer *m_timer;
    int m_attempt = 1;
    Outcome m_outcome = GoOn;
};
