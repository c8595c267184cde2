/*
 * Runs the login window with its three stacked pages for signing in, changing the password and
 * updating. SignInClick has CheckLogin ask the server, fetches the newer file rows, lets RunUpdate
 * install them if there are any and ends in LaunchMainClient, which arms the hand-off, starts the
 * main client and closes the window. The server work shares the connection db, while m_signedIn
 * and m_signedInId record who passed; endSignIn clears both and drops the session key.
 */
#include "launcher/lb9001.h"

#include "core/data/accountops.h"
#include "core/data/kdm.h"
#include "core/util/general.h"
#include "core/dialogs/plainbox.h"
#include "core/shell/handoff.h"
#include "launcher/lbserver.h"
#include "launcher/lbsettings.h"
#include "launcher/le9002.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kRetype = QStringLiteral("유저아이디와 패스워드를 정확하게 입력하여 주십시요.");
const QString kLocked = QStringLiteral("더 이상 로그인이 불가합니다. 관리자에게 문의해 주세요.  ");
const QString kRule = QStringLiteral("패스워드 설정 규칙이 변경되었습니다.\n영문자 + 숫자조합 10자리 이상 20 이하여야 합니다.  ");

// Waits without taking the user's input, letting the window repaint.
void pause(int ms)
{
    // The nested loop keeps timers and painting alive. Input made meanwhile is not lost: Qt
    // delivers it once events are processed normally again.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QLineEdit *edit(QWidget *page, const char *name, const QString &caption, bool password)
{
    auto *e = new QLineEdit(page);
    e->setObjectName(QLatin1String(name));
    e->setAccessibleName(caption);
    if (password)
        e->setEchoMode(QLineEdit::Password);
    return e;
}

QLabel *label(QWidget *page, const char *name, const QString &text)
{
    auto *l = new QLabel(text, page);
    l->setObjectName(QLatin1String(name));
    // The version labels are created empty and filled later, so they fall back on the object name
    // here.
    l->setAccessibleName(text.isEmpty() ? QLatin1String(name) : text);
    return l;
}

} // namespace

TfLB9001::TfLB9001(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("fLB9001"));
    setAccessibleName(QStringLiteral("Talvorin 로그인"));
    setWindowTitle(QStringLiteral("Talvorin 로그인"));
    setFixedSize(472, 297);
    // The size has to be fixed before this, since rect() supplies half of it. On a free area of
    // 1920 by 1080 at the origin the corner lands at 724, 391.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setAccessibleName(QStringLiteral("PageControl1"));
    const QString captions[] = {QStringLiteral(" Login "), QStringLiteral(" Option "), QStringLiteral(" Update ")};
    const char *names[] = {"tsLogin", "tsOption", "tsUpdate"};
    // The order of these pages is the order of the Page values: ShowPage and CurrentPage convert
    // directly between the enum and the stack index.
    for (int i = 0; i < 3; ++i) {
        auto *page = new QWidget(m_pages);
        page->setObjectName(QLatin1String(names[i]));
        page->setAccessibleName(captions[i]);
        page->setWindowTitle(captions[i]);
        m_pages->addWidget(page);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    // All three pages must exist before the ids are filled in below. Setting the login id fires
    // endSignIn through textChanged, and that reaches the button and check box of the Update page.
    buildLoginPage(m_pages->widget(LoginPage));
    buildOptionPage(m_pages->widget(OptionPage));
    buildUpdatePage(m_pages->widget(UpdatePage));

    Launcher::SetUpConnection(db);
    const QString lastId = Settings::read(Launcher::kLastId);
    USERID_LG->setText(lastId);
    USERID_CH->setText(lastId);
    const QString version = QStringLiteral("Version : ") + Settings::read(Launcher::kVersion);
    m_versionLogin->setText(version);
    m_versionUpdate->setText(version);
    ShowPage(LoginPage);
}

QPushButton *TfLB9001::picture(QWidget *page, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, page);
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(caption);
    b->setFlat(true);
    b->setAutoDefault(false);
    return b;
}

void TfLB9001::buildLoginPage(QWidget *page)
{
    USERID_LG = edit(page, "USERID_LG", QStringLiteral("USERID_LG"), false);
    PASSWD_LG = edit(page, "PASSWD_LG", QStringLiteral("PASSWD_LG"), true);
    m_versionLogin = label(page, "lblVersion_LG", QString());
    m_signInButton = picture(page, "imgLogin_LG", QStringLiteral("로그인"));
    QPushButton *member = picture(page, "imgMember_LG", QStringLiteral("회원가입"));
    connect(m_signInButton, &QPushButton::clicked, this, &TfLB9001::SignInClick);
    // Enter in the password field takes the same path as the button, which is why SignInClick
    // tests the button's state itself.
    connect(PASSWD_LG, &QLineEdit::returnPressed, this, &TfLB9001::SignInClick);
    connect(member, &QPushButton::clicked, this, &TfLB9001::MemberClick);
    // Another id or password is not the one that was checked.
    connect(USERID_LG, &QLineEdit::textChanged, this, &TfLB9001::endSignIn);
    connect(PASSWD_LG, &QLineEdit::textChanged, this, &TfLB9001::endSignIn);

    auto *form = new QVBoxLayout(page);
    form->addWidget(label(page, "lblUserId_LG", QStringLiteral("아이디")));
    form->addWidget(USERID_LG);
    form->addWidget(label(page, "lblPasswd_LG", QStringLiteral("패스워드")));
    form->addWidget(PASSWD_LG);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_signInButton);
    buttons->addWidget(member);
    form->addLayout(buttons);
    form->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_versionLogin);
    bottom->addStretch();
    QPushButton *toOption = picture(page, "imgOption_LG", QStringLiteral("Option"));
    QPushButton *toUpdate = picture(page, "imgUpdate_LG", QStringLiteral("Update"));
    QPushButton *close = picture(page, "imgClose_LG", QStringLiteral("닫기"));
    connect(toOption, &QPushButton::clicked, this, [this] { ShowPage(OptionPage); });
    connect(toUpdate, &QPushButton::clicked, this, [this] { ShowPage(UpdatePage); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    bottom->addWidget(toOption);
    bottom->addWidget(toUpdate);
    bottom->addWidget(close);
    form->addLayout(bottom);
}

void TfLB9001::buildOptionPage(QWidget *page)
{
    USERID_CH = edit(page, "USERID_CH", QStringLiteral("USERID_CH"), false);
    PASSWD_CH = edit(page, "PASSWD_CH", QStringLiteral("PASSWD_CH"), true);
    PASSW2_CH = edit(page, "PASSW2_CH", QStringLiteral("PASSW2_CH"), true);
    QPushButton *apply = picture(page, "imgApply_CH", QStringLiteral("변경"));
    connect(apply, &QPushButton::clicked, this, &TfLB9001::ApplyClick);

    auto *form = new QVBoxLayout(page);
    form->addWidget(label(page, "lblUserId_CH", QStringLiteral("아이디")));
    form->addWidget(USERID_CH);
    form->addWidget(label(page, "lblPasswd_CH", QStringLiteral("현재 패스워드")));
    form->addWidget(PASSWD_CH);
    form->addWidget(label(page, "lblPassw2_CH", QStringLiteral("새 패스워드")));
    form->addWidget(PASSW2_CH);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(apply);
    bottom->addStretch();
    QPushButton *toLogin = picture(page, "imgLogin_CH", QStringLiteral("Login"));
    QPushButton *close = picture(page, "imgClose_CH", QStringLiteral("닫기"));
    connect(toLogin, &QPushButton::clicked, this, [this] { ShowPage(LoginPage); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    bottom->addWidget(toLogin);
    bottom->addWidget(close);
    form->addLayout(bottom);
}

void TfLB9001::buildUpdatePage(QWidget *page)
{
    m_versionUpdate = label(page, "lblVersion_UP", QString());
    m_consent = new QCheckBox(QStringLiteral("업데이트 동의"), page);
    m_consent->setObjectName(QStringLiteral("chkAgree"));
    m_consent->setAccessibleName(QStringLiteral("업데이트 동의"));
    m_consent->setChecked(true);
    m_updateButton = new QPushButton(QStringLiteral("업데이트"), page);
    m_updateButton->setObjectName(QStringLiteral("btnUpdate"));
    m_updateButton->setAccessibleName(QStringLiteral("업데이트"));
    // Stays grey until updateButtonState finds both a sign-in and the consent.
    m_updateButton->setEnabled(false);
    m_gauge = new QProgressBar(page);
    m_gauge->setObjectName(QStringLiteral("Gauge1"));
    m_gauge->setAccessibleName(QStringLiteral("Gauge1"));
    m_gauge->setRange(0, 100);
    m_updateMsg = label(page, "lblMessage", QStringLiteral("업데이트 중 입니다 .."));
    m_progressText = label(page, "lblProgress", QStringLiteral("/"));
    connect(m_consent, &QCheckBox::toggled, this, &TfLB9001::updateButtonState);
    connect(m_updateButton, &QPushButton::clicked, this, &TfLB9001::UpdateClick);

    auto *form = new QVBoxLayout(page);
    form->addWidget(m_versionUpdate);
    form->addWidget(m_consent);
    form->addWidget(m_updateButton);
    form->addWidget(m_gauge);
    form->addWidget(m_updateMsg);
    form->addWidget(m_progressText);
    form->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    QPushButton *toLogin = picture(page, "imgLogin_UP", QStringLiteral("Login"));
    QPushButton *close = picture(page, "imgClose_UP", QStringLiteral("닫기"));
    connect(toLogin, &QPushButton::clicked, this, [this] { ShowPage(LoginPage); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    bottom->addWidget(toLogin);
    bottom->addWidget(close);
    form->addLayout(bottom);
}

TfLB9001::Page TfLB9001::CurrentPage() const { return Page(m_pages->currentIndex()); }

void TfLB9001::ShowPage(Page page) { m_pages->setCurrentIndex(int(page)); }

void TfLB9001::sayUnreachable()
{
    ShowMessage(QStringLiteral("Login Server에 접근 할 수 없습니다. \n인터넷 연결상태를 먼저 확인해 보시고 아래로 "
                               "연락주세요.\n   (주)메라코소프트 : ") +
                Settings::read(Launcher::kSupportTel));
}

// Runs on each change of the login id or password and at the start of each attempt, so a recorded
// sign-in belongs to the texts on the page. The list of update rows is kept, but UpdateClick
// refuses to use it while the flag is down.
void TfLB9001::endSignIn()
{
    m_signedIn = false;
    m_signedInId.clear();
    // The server's binding of the earlier sign-in goes with it.
    if (!db.sessionKey().isEmpty()) {
        // Only a connection that carries a session key is dropped; one without a key is left as it
        // is.
        db.Disconnect();
        db.setSessionKey({});
    }
    updateButtonState();
}

void TfLB9001::updateButtonState() { m_updateButton->setEnabled(m_signedIn && m_consent->isChecked()); }

// Carries the checked id and password over to the Option page and locks both fields, so the change
// applies to the account that was just checked. ApplyClick unlocks them after a successful change.
void TfLB9001::toPasswordChange(const QString &userId, const QString &password)
{
    ShowPage(OptionPage);
    USERID_CH->setText(userId);
    PASSWD_CH->setText(password);
    USERID_CH->setEnabled(false);
    PASSWD_CH->setEnabled(false);
}

// --- sign-in ----------------------------------------------------------------

void TfLB9001::SignInClick()
{
    // The message boxes and pauses further on run while this slot is still active. The disabled
    // button marks that, so Enter cannot start a second attempt inside the first.
    if (!m_signInButton->isEnabled())
        return;
    m_signInButton->setEnabled(false);
    // Enables the button again on every way out, early returns and exceptions included.
    const auto enable = qScopeGuard([this] { m_signInButton->setEnabled(true); });
    endSignIn(); // a new attempt, whatever it answers, ends the earlier sign-in
    const QString userId = USERID_LG->text().trimmed();
    // The id is trimmed but the password is passed on as typed, since blanks may belong to it.
    // Only a password of nothing but blanks is refused below.
    const QString password = PASSWD_LG->text();
    if (userId.isEmpty() || password.trimmed().isEmpty()) {
        ShowMessage(kRetype);
        return;
    }
    if (!CheckLogin(userId, password))
        return;
    // Only a sign-in that passed the password rule may update and start the
    // main client, also from the Update page's button; a user routed to the
    // change above signs in again after it.
    m_signedIn = true;
    m_signedInId = userId;
    try {
        Launcher::EnsureConnected(db);
        // Asks for the files newer than the stored version. An empty list means that nothing has
        // to be installed, and the main client starts at once.
        m_updateRows = Launcher::NewerRows(db, Settings::read(Launcher::kVersion));
    } catch (const std::exception &) {
        db.Disconnect();
        sayUnreachable();
        return;
    }
    if (m_updateRows.isEmpty()) {
        LaunchMainClient();
        return;
    }
    ShowPage(UpdatePage);
    if (RunUpdate())
        LaunchMainClient();
    else // the user may close what holds the files and try again
        updateButtonState();
}

// The server checks the password, counts wrong ones and locks the id, applies
// the 90-day rule and writes the usage rows; the launcher shows its answer.
// A right password that must be changed first (the initial password of a
// partner head administrator, or one that breaks the rule) leads to the
// Option page without a sign-in.
bool TfLB9001::CheckLogin(const QString &userId, const QString &password)
{
    // Goes up only after the server has answered, so a refused password still counts as reached,
    // while a failed connection does not.
    m_reached = false;
    AccountOps::Outcome outcome;
    try {
        Launcher::EnsureConnected(db);
        outcome = AccountOps::SignIn(db, userId, password, GetLocalIP());
        m_reached = true;
    } catch (const std::exception &) {
        db.Disconnect();
        sayUnreachable();
        return false;
    }
    if (outcome.ok())
        return true; // the connection stays bound to the user for the update and the start
    // A refusal ends the session completely: the connection closes and the key is emptied, so the
    // next attempt starts unbound.
    db.Disconnect();
    db.setSessionKey({});
    if (outcome.result == QLatin1String("change")) {
        toPasswordChange(userId, password);
        ShowMessage(outcome.message);
        return false;
    }
    // An expired password also leads to the Option page, but here the fields stay open and the
    // typed texts are not carried over. Every refusal other than "change" then shows the server's
    // message followed by the request to retype.
    if (outcome.reason == QLatin1String("age"))
        ShowPage(OptionPage);
    ShowMessage(outcome.message);
    ShowMessage(kRetype);
    return false;
}

// --- password change ----------------------------------------------------------

void TfLB9001::ApplyClick()
{
    const QString userId = USERID_CH->text().trimmed();
    // Checked before any connection is made, so a new password that breaks the rule costs no trip
    // to the server.
    if (!TfKDM::IsValidPassword(PASSW2_CH->text())) {
        ShowMessage(kRule);
        return;
    }
    // Placed after the local check, the guard closes the connection on each of the exits below.
    const auto close = qScopeGuard([this] { db.Disconnect(); });
    AccountOps::Outcome outcome;
    try {
        Launcher::EnsureConnected(db);
        outcome = AccountOps::ChangePassword(db, userId, PASSWD_CH->text(), PASSW2_CH->text());
    } catch (const Net::NetError &e) {
        // Only an error whose reason is Server is reported as not saved; other network failures
        // get the text about the unreachable server.
        if (e.reason() == Net::NetError::Server)
            ShowMessage(QStringLiteral("데이타가 저장이 안되었습니다"));
        else
            sayUnreachable();
        return;
    } catch (const std::exception &) {
        sayUnreachable();
        return;
    }
    // A refusal leaves the fields as they are, locked ones included, so the user can correct the
    // new password and apply again.
    if (!outcome.ok()) {
        ShowMessage(outcome.message);
        return;
    }
    // Undoes the lock set by toPasswordChange; when the user came here by another way this changes
    // nothing.
    USERID_CH->setEnabled(true);
    PASSWD_CH->setEnabled(true);
    PASSWD_CH->clear();
    PASSW2_CH->clear();
    ShowMessage(outcome.message);
    ShowPage(LoginPage);
    // Clearing a filled field also fires endSignIn, so an earlier sign-in does not outlive the
    // change and the new password has to be entered.
    PASSWD_LG->clear();
    PASSWD_LG->setFocus();
}

// --- update and launch ----------------------------------------------------------

void TfLB9001::ShowDownloadProgress(qint64 total, qint64 done)
{
    // Multiplying first keeps the fraction that integer division would lose: 512 of 2048 gives 25.
    // A total of 0 shows 0 instead of dividing by it.
    m_gauge->setValue(total > 0 ? int(done * 100 / total) : 0);
    m_progressText->setText(QStringLiteral("%1/%2").arg(done).arg(total));
    // repaint() draws immediately. A plain update would wait for the event loop, which need not
    // run between two progress calls.
    m_gauge->repaint();
    m_progressText->repaint();
}

// Answers true when every listed file was replaced, which tells both callers to start the main
// client. An empty list also counts as done.
bool TfLB9001::RunUpdate()
{
    // After a sign-in the connection is normally still open and is used as it stands; only a
    // closed one is set up afresh.
    if (!db.Connected())
        Launcher::SetUpConnection(db); // `curServer` read again
    // The connection is closed before the caller goes on, so LaunchMainClient has to connect again
    // for itself.
    const auto close = qScopeGuard([this] { db.Disconnect(); });
    try {
        Launcher::EnsureConnected(db);
    } catch (const std::exception &) {
        sayUnreachable();
        return false;
    }
    if (!m_consent->isChecked()) {
        m_updateMsg->setText(QStringLiteral("업데이트 동의 체크하시고, 업데이트 하세요."));
        return false;
    }
    m_updateMsg->setText(QStringLiteral("업데이트 중 .."));
    m_gauge->setValue(0);
    m_gauge->show();
    pause(500);
    const QString folder = Launcher::ProgramFolder();
    // The first failure ends the run. Files already replaced stay replaced, but the stored version
    // remains the old one, so the next sign-in asks for the same rows again.
    for (const Launcher::UpdateRow &row : std::as_const(m_updateRows)) {
        m_gauge->setValue(0);
        Launcher::FileOutcome outcome;
        try {
            outcome = Launcher::DownloadFile(db, row, folder,
                                             [this](qint64 total, qint64 done) { ShowDownloadProgress(total, done); });
        } catch (const Net::NetError &e) {
            ShowMessage(e.message());
            return false;
        }
        switch (outcome) {
        case Launcher::FileOutcome::Replaced:
            // Moves on to the next row of the loop; the other outcomes show their message and
            // leave the method.
            continue;
        case Launcher::FileOutcome::CannotCreate:
            ShowMessage(QStringLiteral("실행되어있는 프로그램을 닫아야합니다."));
            return false;
        case Launcher::FileOutcome::BadName:
            ShowMessage(QStringLiteral("업데이트 목록의 파일 이름이 올바르지 않아 받지 않았습니다: ") + row.progId);
            return false;
        case Launcher::FileOutcome::HashMismatch:
            ShowMessage(QStringLiteral("받은 파일의 확인값(SHA-256)이 맞지 않아 설치하지 않았습니다: ") + row.progId);
            return false;
        }
    }
    // Stored only once all files are in place. The version comes from the last row, so the list
    // has to end with the newest one; last() must not be called on an empty list.
    if (!m_updateRows.isEmpty())
        Settings::write(Launcher::kVersion, m_updateRows.last().version);
    m_updateMsg->setText(QStringLiteral("업데이트 완료"));
    m_gauge->hide();
    pause(500);
    return true;
}

void TfLB9001::UpdateClick()
{
    // Turned off before anything else, so that a second click cannot start the update again while
    // the first is running. After a failure updateButtonState decides whether it comes back.
    m_updateButton->setEnabled(false);
    if (!m_signedIn) {
        ShowMessage(QStringLiteral("로그인 먼저 하십시오."));
        // Unchecking the box runs updateButtonState through its signal, and without a sign-in the
        // button stays grey.
        m_consent->setChecked(false);
        return;
    }
    if (RunUpdate())
        LaunchMainClient();
    else
        updateButtonState();
}

// Tests the sign-in itself because two paths lead here. True means that the main client was
// started and this window told to close.
bool TfLB9001::LaunchMainClient()
{
    if (!m_signedIn || m_signedInId.isEmpty())
        return false;
    const QString userId = m_signedInId;
    const QString program = Launcher::MainClientPath();
    const auto close = qScopeGuard([this] { db.Disconnect(); });
    try {
        Launcher::EnsureConnected(db);
        // Arming has to come before the start, because the new process runs on its own from its
        // first moment and does not wait for this one.
        Handoff::Arm(db); // for the user the connection signed in as
    } catch (const std::exception &) {
        sayUnreachable();
        return false;
    }
    // The id goes along as an argument, the password does not.
    const QStringList args{QStringLiteral("START"), userId, Launcher::ServerHost(), QStringLiteral("13025")};
    if (!QProcess::startDetached(program, args, Launcher::ProgramFolder(), &m_launchedPid)) {
        // A start that failed takes the arming back by overwriting the stored value, so no armed
        // hand-off is left without a client.
        Settings::Store(Settings::Key::TalvorinInfo).setValue(QStringLiteral("hashcode"), QLatin1String(Handoff::kDisarmed));
        ShowMessage(QStringLiteral("프로그램을 실행할 수 없습니다: ") + program);
        return false;
    }
    // Remembered only after a successful start; the constructor offers this id on both pages next
    // time.
    Settings::write(Launcher::kLastId, userId);
    // The class name is needed because the local guard called close hides the member function.
    QWidget::close();
    return true;
}

void TfLB9001::MemberClick()
{
    // The dialog only borrows the connection and is gone before this window, so the pointer stays
    // valid. Whatever it did, the connection is closed afterwards, and the next server call
    // connects anew.
    TfLE9002 form(this);
    form.SetConnection(&db);
    form.ShowModal();
    db.Disconnect();
}
