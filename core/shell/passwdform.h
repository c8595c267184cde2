#pragma once
// TfPasswdForm, the lock dialog of an idle workstation: asks for the password
// again and then restores the main connection itself.
#include <QDialog>

class QLineEdit;
class TfKDM;

class TfPasswdForm : public QDialog {
    Q_OBJECT
public:
    enum Outcome { GoOn, End };
    TfPasswdForm(TfKDM *dm, QWidget *owner);
    Outcome outcome() const { return m_outcome; }
    // Restores db on Session.Host; false when the server cannot be reached.
    bool Reconnect();
    void OKClick();
    // Esc and the window's close do not unlock: only OK or "Close".
    void reject() override {}

private:
    TfKDM *m_dm;
    QLineEdit *m_passwd;
    Outcome m_outcome = GoOn;
};
