#include "core/shell/reconform.h"

#include "core/data/session.h"
#include "core/shell/dragpanel.h"
#include "core/shell/shellio.h"
#include "platform/net/request.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TfreconForm::TfreconForm(TfKDM *dm, QWidget *owner) : QDialog(owner), m_dm(dm)
{
    setObjectName(QStringLiteral("freconForm"));
    setWindowTitle(QStringLiteral("서버 접속중...."));
    setAccessibleName(windowTitle());
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    auto *title = new TDragTitle(QStringLiteral(" ▣ 서버 접속"), this);
    title->setObjectName(QStringLiteral("TitlePanel"));
    title->setAccessibleName(title->text());
    layout->addWidget(title);
    m_message = new QLabel(QStringLiteral("시스템에 재접속 중입니다....."), this);
    m_message->setObjectName(QStringLiteral("MessageLabel"));
    m_message->setAccessibleName(m_message->text());
    layout->addWidget(m_message);
    m_number = new QLabel(QStringLiteral("1"), this);
    m_number->setObjectName(QStringLiteral("AttemptLabel"));
    m_number->setAccessibleName(QStringLiteral("AttemptLabel"));
    layout->addWidget(m_number);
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
    db.setHost(Session.Host);
    db.setPort(Shell::middlewarePort());
    try {
        db.Connect();
    } catch (const Net::NetError &) {
        return false;
    }
    Shell::lockConnection(m_dm).setHost(Session.Host);
    Shell::transConnection(m_dm).setHost(Session.Host);
    return true;
}

void TfreconForm::tick()
{
    m_timer->stop();
    bool ok = false;
    try {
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
