/*
 * Locks the workstation behind a password prompt and leaves the result in m_outcome, GoOn or End,
 * for the caller to read. OK and the Return key both run OKClick, which restores the main
 * connection, has the server compare the password and then looks for a newer program version. A
 * failed connection, a wrong password or a network error keeps the dialog open for another try.
 * Since reject() is empty, the ways out set m_outcome and call done() directly.
 */
#include "core/shell/passwdform.h"

#include "core/data/accountops.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/shell/serverdialog.h"
#include "core/shell/shellio.h"
#include "platform/net/request.h"
#include "platform/settings/store.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfPasswdForm::TfPasswdForm(TfKDM *dm, QWidget *owner) : QDialog(owner), m_dm(dm)
{
    QVBoxLayout *layout = Shell::setUpServerDialog(this, QStringLiteral("fPasswdForm"), QStringLiteral(" ▣ 로그 오프"));
    auto *row = new QHBoxLayout;
    QLabel *label = Shell::addLabel(this, row, QStringLiteral("Label1"), QStringLiteral("패스워드"));
    m_passwd = new QLineEdit(this);
    m_passwd->setObjectName(QStringLiteral("PASSWD_1"));
    m_passwd->setAccessibleName(QStringLiteral("PASSWD_1"));
    m_passwd->setEchoMode(QLineEdit::Password);
    label->setBuddy(m_passwd);
    row->addWidget(m_passwd);
    layout->addLayout(row);
    Shell::addLabel(this, layout, QStringLiteral("Label2"),
                    QStringLiteral("2시간 동안 프로그램 이용을 하지 않으면 프로그램 접속이 "));
    Shell::addLabel(this, layout, QStringLiteral("Label3"), QStringLiteral("종료 됩니다."));
    auto *buttons = new QHBoxLayout;
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("CloseBtn"));
    close->setAccessibleName(close->text());
    // As an auto-default button, Close could be clicked by Return in the password field and end
    // the program instead of checking the password.
    close->setAutoDefault(false);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setAccessibleName(ok->text());
    ok->setAutoDefault(false);
    buttons->addWidget(close);
    buttons->addWidget(ok);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &TfPasswdForm::OKClick);
    connect(m_passwd, &QLineEdit::returnPressed, this, &TfPasswdForm::OKClick);
    // "Close" ends the program at once
    connect(close, &QPushButton::clicked, this, [this] {
        m_outcome = End;
        done(QDialog::Rejected);
    });
}

// An open connection is kept as it is; connectMain() runs only when Connected() answers false.
bool TfPasswdForm::Reconnect()
{
    return Shell::mainConnection(m_dm).Connected() || Shell::connectMain(m_dm);
}

void TfPasswdForm::OKClick()
{
    const QString version = Settings::Store(Settings::Key::TalvorinInfo).text(QStringLiteral("version"));
    // The server compares the password (the desk holds no hash of it).
    if (!Reconnect()) {
        Shell::sayInfo(this, QStringLiteral("네트웍 접속을 할 수 없습니다. \t종료후 재접속 하여 주세요."));
        return;
    }
    Net::TRequest &db = Shell::mainConnection(m_dm);
    QString latest;
    try {
        if (!AccountOps::CheckPassword(db, m_passwd->text())) {
            Shell::sayInfo(this, QStringLiteral("패스워드가 올바르지 않습니다. 다시 시도하세요"));
            // Only the field is cleared: the connection stays up, so the next try need not connect
            // again while it holds.
            m_passwd->clear();
            return;
        }
        const QList<AccountOps::UpdateListRow> s100 = AccountOps::UpdateList(db);
        // With no rows latest stays empty, and an empty string is never greater than version, so
        // no update is asked for.
        if (!s100.isEmpty())
            latest = s100.first().version;
    } catch (const Net::NetError &e) {
        Shell::sayPlatformError(this, e.message());
        return;
    }
    if (latest > version) {
        Shell::sayInfo(this, QStringLiteral("업데이트를 위하여 다시 로그인해 주세요."));
        // The outcome is End although the password was right, and the main connection is dropped
        // before the dialog closes.
        db.Disconnect();
        m_outcome = End;
        done(QDialog::Rejected);
        return;
    }
    m_outcome = GoOn;
    done(QDialog::Accepted);
}
