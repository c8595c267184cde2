#pragma once
// TfLB9001: the launcher's only window. Its Login page signs the user in on
// the server (password rules, lock-out counted per user id on the server),
// its Option page changes a password, its Update page brings the program
// files up to date from S100; afterwards the main client is started with a
// freshly armed hand-off token and the launcher ends.
#include "launcher/programupdate.h"
#include "platform/net/request.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;

class TfLB9001 : public QWidget {
    Q_OBJECT
public:
    explicit TfLB9001(QWidget *parent = nullptr);

    enum Page { LoginPage, OptionPage, UpdatePage };
    Page CurrentPage() const;
    void ShowPage(Page page);

    // The handlers of the window's pictures and buttons.
    void SignInClick();
    void ApplyClick();
    void UpdateClick();
    void MemberClick();

    // Signs in on the server and shows its refusal; true when the
    // connection now runs as the user.
    bool CheckLogin(const QString &userId, const QString &password);
    bool RunUpdate();
    void ShowDownloadProgress(qint64 total, qint64 done);
    // Arms the hand-off token, starts the main client for the signed-in user
    // and closes the window; refuses without a sign-in.
    bool LaunchMainClient();
    // The process id of the main client started last (0 before).
    qint64 LaunchedPid() const { return m_launchedPid; }

    Net::TRequest db;

private:
    void buildLoginPage(QWidget *page);
    void buildOptionPage(QWidget *page);
    void buildUpdatePage(QWidget *page);
    QPushButton *picture(QWidget *page, const char *name, const QString &caption);
    void toPasswordChange(const QString &userId, const QString &password);
    void sayUnreachable();
    // Ends the sign-in of this run: no update and no start until the next
    // sign-in that passes every check.
    void endSignIn();
    void updateButtonState();

    QStackedWidget *m_pages;
    QLineEdit *USERID_LG, *PASSWD_LG, *USERID_CH, *PASSWD_CH, *PASSW2_CH;
    QLabel *m_versionLogin, *m_versionUpdate, *m_updateMsg, *m_progressText;
    QCheckBox *m_consent;
    QPushButton *m_updateButton, *m_signInButton;
    QProgressBar *m_gauge;

    bool m_reached = false;  // the last sign-in check reached the server
    bool m_signedIn = false; // a sign-in passed every check and its fields are unchanged
    QString m_signedInId;    // the id that passed; the only one the main client is started for
    QList<Launcher::UpdateRow> m_updateRows;
    qint64 m_launchedPid = 0;
};
