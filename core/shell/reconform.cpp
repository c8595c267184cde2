/*
 * Retries a dropped main connection on a timer and closes with GoOn once it is back. The
 * constructor sets the interval but does not start the timer, which timer() hands out. Close stays
 * disabled until the last attempt has failed, and reject() is empty, so the user cannot leave
 * earlier.
 */
#include "core/shell/reconform.h"

#include "core/data/session.h"
#include "core/shell/serverdialog.h"
#include "core/shell/shellio.h"
#include "platform/net/request.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TfreconForm::TfreconForm(TfKDM *dm, QWidget *owner) : QDialog(owner), m_dm(dm)
{
    QVBoxLayout *layout = Shell::setUpServerDialog(this, QStringLiteral("freconForm"), QStringLiteral(" ▣ 서버 접속"));
    m_message = Shell::addLabel(this, layout, QStringLiteral("MessageLabel"), QStringLiteral("시스템에 재접속 중입니다....."));
    m_number = Shell::addLabel(this, layout, QStringLiteral("AttemptLabel"), QStringLiteral("1"));
    m_close = new QPushButton(QStringLiteral("Close"), this);
    m_close->setObjectName(QStringLiteral("CloseBtn"));
    m_close->setAccessibleName(m_close->text());
    m_close->setEnabled(false);
    layout->addWidget(m_close);
    m_timer = new QTimer(this);
    m_timer->setInterval(kIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &TfreconForm::tick);
    connect(m_close, &QPushButton::clicked, this, [this] {
        m_outcome = End;
        done(QDialog::Rejected);
    });
}

bool TfreconForm::TryReconnect()
{
    Net::TRequest &db = Shell::mainConnection(m_dm);
    if (db.Connected())
        return true;
    Net::TRequest &probe = Shell::lockConnection(m_dm);
    // The short timeout lets a dead server show sooner than 600 would; both the failure and the
    // success path put 600 back.
    probe.setTimeOut(5);
    probe.setHost(Session.Host);
    probe.setPort(Shell::middlewarePort());
    try {
        probe.Connect();
    } catch (const Net::NetError &) {
        probe.setTimeOut(600);
        return false;
    }
    probe.Disconnect();
    probe.setTimeOut(600);
    return Shell::connectMain(m_dm);
}

void TfreconForm::tick()
{
    // Stopped so that no further timeout fires during the attempt; the next interval counts from
    // its end.
    m_timer->stop();
    bool ok = false;
    try {
        // A NetError from the probe counts as a failed attempt; any exception that escapes
        // TryReconnect() closes the dialog with End.
        ok = TryReconnect();
    } catch (...) {
        m_outcome = End;
        done(QDialog::Rejected);
        return;
    }
    if (ok) {
        m_outcome = GoOn;
        done(QDialog::Accepted);
        return;
    }
    m_timer->start();
    // m_attempt starts at 1, so four failed ticks raise it to 5 and the fifth failure goes on to
    // enable Close.
    if (m_attempt < kAttempts) {
        ++m_attempt;
        m_number->setText(QString::number(m_attempt));
        return;
    }
    m_close->setEnabled(true);
    m_message->setText(QStringLiteral("프로그램을 종료 합니다.."));
    m_timer->stop();
    m_outcome = End;
}
