/*
 * Builds a sign-up form and lets it be sent only after three separate checks have passed. The
 * business number, id and password checks each set a flag, and the registration refuses while one
 * is missing. The business check also keeps the number and company code it confirmed, and these go
 * into the registration instead of the text on screen. The connection comes from SetConnection,
 * which must be called before a check needs the server; it is opened on demand and shared by the
 * checks and the registration.
 */
#include "launcher/le9002.h"

#include "core/data/accountops.h"
#include "core/data/kdm.h"
#include "core/dialogs/msgdialog.h"
#include "core/shell/screenregistry.h"
#include "launcher/keyfilters.h"
#include "launcher/lbserver.h"
#include "platform/net/request.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

TALVORIN_REGISTER_SCREEN(TfLE9002);

namespace {

const QString kCaption = QStringLiteral("회원가입등록-[LE9002]");
const QString kNotApproved =
    QStringLiteral("Talvorin 으로 부터 승인이 아직 떨어지지 않았습니다. 해당 영업자에게 연락 주세요.");

// Keeps the digits and drops the rest, so 02-123-4567 becomes 021234567; text without a digit
// gives an empty string.
QString digitsOf(const QString &text)
{
    QString d;
    for (QChar c : text)
        if (c.isDigit())
            d += c;
    return d;
}

} // namespace

TfLE9002::TfLE9002(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fLE9002"));
    setAccessibleName(kCaption);
    setWindowTitle(kCaption);
    SetTag(1);
    // A widget with a parent is drawn inside it by default; the window flag makes the form a
    // separate window that the owner still owns and deletes.
    if (owner)
        setWindowFlag(Qt::Window);

    SAUPNM_MR = field("SAUPNM_MR", QString());
    CMPNME_MR = field("CMPNME_MR", QStringLiteral("회사명"));
    USERID_MR = field("USERID_MR", QStringLiteral("ID"));
    PASSWD_MR = field("PASSWD_MR", QStringLiteral("패스워드"));
    REPASS_MR = field("REPASS_MR", QString());
    KORNME_MR = field("KORNME_MR", QStringLiteral("이름"));
    DPTNME_MR = field("DPTNME_MR", QStringLiteral("부서"));
    GIKGUP_MR = field("GIKGUP_MR", QStringLiteral("직급"));
    CMPTEL_MR = field("CMPTEL_MR", QStringLiteral("전화번호"));
    MODTEL_MR = field("MODTEL_MR", QStringLiteral("휴대폰번호"));
    EEMAIL_MR = field("EEMAIL_MR", QStringLiteral("이메일"));
    PASSWD_MR->setEchoMode(QLineEdit::Password);
    REPASS_MR->setEchoMode(QLineEdit::Password);

    using Launcher::Filter;
    for (QLineEdit *e : {SAUPNM_MR, USERID_MR, PASSWD_MR, REPASS_MR})
        Launcher::InstallKeyFilter(e, Filter::UserId);
    for (QLineEdit *e : {CMPNME_MR, KORNME_MR, DPTNME_MR, GIKGUP_MR})
        Launcher::InstallKeyFilter(e, Filter::Text);
    for (QLineEdit *e : {CMPTEL_MR, MODTEL_MR})
        Launcher::InstallKeyFilter(e, Filter::Phone);
    // textEdited fires for typing but not for clear() or setText(), so ResetClick has to drop the
    // flags itself. Typing leaves m_bizNo and m_sabunn at their old values, which is why
    // RegisterClick tests m_bizOk before it uses them.
    connect(SAUPNM_MR, &QLineEdit::textEdited, this, [this] { m_bizOk = false; });
    connect(USERID_MR, &QLineEdit::textEdited, this, [this] { m_idOk = false; });
    connect(REPASS_MR, &QLineEdit::textEdited, this, [this] { m_passOk = false; });

    QPushButton *bizCheck = button("btnBizCheck", QStringLiteral("확인"));
    QPushButton *idCheck = button("btnIdCheck", QStringLiteral("중복확인"));
    QPushButton *passCheck = button("btnPassCheck", QStringLiteral("확인"));
    QPushButton *reset = button("btnReset", QStringLiteral("재입력"));
    QPushButton *save = button("btnRegister", QStringLiteral("등록"));
    QPushButton *close = button("btnClose", QStringLiteral("닫 기"));
    connect(bizCheck, &QPushButton::clicked, this, &TfLE9002::BizCheckClick);
    connect(idCheck, &QPushButton::clicked, this, &TfLE9002::IdCheckClick);
    connect(passCheck, &QPushButton::clicked, this, &TfLE9002::PassCheckClick);
    connect(reset, &QPushButton::clicked, this, &TfLE9002::ResetClick);
    connect(save, &QPushButton::clicked, this, &TfLE9002::RegisterClick);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *grid = new QGridLayout(this);
    const QString labels[] = {QStringLiteral("사업자번호"), QStringLiteral("회사명"), QStringLiteral("ID"),
                              QStringLiteral("패스워드"), QStringLiteral("패스워드 확인"), QStringLiteral("이름"),
                              QStringLiteral("부서"), QStringLiteral("직급"), QStringLiteral("전화번호"),
                              QStringLiteral("휴대폰번호"), QStringLiteral("이메일")};
    // Row i pairs labels[i] with the field made by the i-th field() call, so both lists need the
    // same order and length. The buttons and notes below use fixed rows: USERID_MR is created
    // third and gets row 2, where idCheck is placed too.
    for (int i = 0; i < m_fields.size(); ++i) {
        auto *l = new QLabel(labels[i], this);
        l->setObjectName(QStringLiteral("lbl") + m_fields[i]->objectName());
        l->setAccessibleName(labels[i]);
        grid->addWidget(l, i, 0);
        grid->addWidget(m_fields[i], i, 1);
    }
    auto note = [this](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setAccessibleName(text);
        return l;
    };
    grid->addWidget(bizCheck, 0, 2);
    grid->addWidget(idCheck, 2, 2);
    grid->addWidget(note("lblIdNote", QStringLiteral("띄어쓰기 없이  영문 + 숫자 조합 10자리 이상 20자")), 3, 2);
    grid->addWidget(passCheck, 4, 2);
    grid->addWidget(note("lblLenNote", QStringLiteral("20자 이하 여야 합니다.")), 5, 2);
    grid->addWidget(note("lblTelNote", QStringLiteral("(-) 문자를 포함해 등록해 주세요.")), 8, 2);
    grid->addWidget(note("lblRequired", QStringLiteral("* 필수 입력 입니다.")), 11, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(reset);
    buttons->addWidget(save);
    buttons->addWidget(close);
    grid->addLayout(buttons, 12, 0, 1, 3);
    ResetClick();
}

// A hint that is not empty also marks the field as required: RegisterClick tests the tooltip and
// builds its message from it. SAUPNM_MR and REPASS_MR pass an empty hint and are covered by their
// confirmation flags instead.
QLineEdit *TfLE9002::field(const char *name, const QString &hint)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(QLatin1String(name));
    e->setAccessibleName(hint.isEmpty() ? QLatin1String(name) : hint);
    e->setToolTip(hint);
    m_fields << e;
    return e;
}

QPushButton *TfLE9002::button(const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(caption);
    b->setAutoDefault(false);
    return b;
}

// Clears the form before the base class handles the event, so passwords and confirmations of an
// earlier showing do not come back.
void TfLE9002::showEvent(QShowEvent *e)
{
    ResetClick();
    TSuperForm::showEvent(e);
}

void TfLE9002::say(const QString &text) { ShowMsgDialog(text, mtInformation, mbOK, this, kCaption); }

void TfLE9002::ResetClick()
{
    for (QLineEdit *e : std::as_const(m_fields))
        e->clear();
    // A passed business check locks the company name; clear() empties it all the same, but typing
    // needs the lock lifted.
    CMPNME_MR->setReadOnly(false);
    m_bizOk = m_idOk = m_passOk = false;
    m_bizNo.clear();
    m_sabunn.clear();
}

void TfLE9002::BizCheckClick()
{
    // Only hyphens are removed: 123-45-67890 becomes the ten characters 1234567890 and passes the
    // length test below.
    const QString bizNo = SAUPNM_MR->text().remove(QLatin1Char('-'));
    CMPNME_MR->setReadOnly(false);
    // Dropped before the tests, so a short number, a refusal or a network error leaves the company
    // unconfirmed even when an earlier check had passed.
    m_bizOk = false;
    if (bizNo.size() < 10) {
        CMPNME_MR->clear();
        say(QStringLiteral("사업자 번호 형식에 맞지 않습니다."));
        return;
    }
    try {
        Launcher::EnsureConnected(*m_db);
        const AccountOps::Company c = AccountOps::SignUpCompany(*m_db, bizNo);
        // The unknown and the unapproved answer show the same sentence; only the extra space, in
        // front or behind, tells them apart.
        if (c.result == QLatin1String("unknown")) {
            say(QLatin1Char(' ') + kNotApproved);
            return;
        }
        if (c.result == QLatin1String("unapproved")) {
            say(kNotApproved + QLatin1Char(' '));
            return;
        }
        if (c.result == QLatin1String("taken")) {
            say(QStringLiteral("이미 해당 아이디로  상위관리자가 등록  되어있습니다.  "));
            return;
        }
        // Reached only when none of the three refusals came back. Number, code and name are stored
        // together, so the registration concerns the company whose name is shown and locked here.
        m_bizOk = true;
        m_bizNo = bizNo;
        m_sabunn = c.code;
        CMPNME_MR->setText(c.name);
        CMPNME_MR->setReadOnly(true);
        USERID_MR->setFocus();
    } catch (const Net::NetError &e) {
        say(e.message());
    }
}

void TfLE9002::IdCheckClick()
{
    const QString id = USERID_MR->text();
    m_idOk = false;
    // Three characters are refused, four go on to the server.
    if (id.size() <= 3) {
        say(QStringLiteral(" ID는 4자 이상이어야 합니다."));
        return;
    }
    try {
        Launcher::EnsureConnected(*m_db);
        if (!AccountOps::SignUpIdFree(*m_db, id)) {
            say(QStringLiteral(" 중복된 ID가 있습니다."));
            return;
        }
    } catch (const Net::NetError &e) {
        say(e.message());
        return;
    }
    // Set only after the server reported the id as free; a taken id and a network error have both
    // returned above.
    m_idOk = true;
    PASSWD_MR->setFocus();
}

// Works without the server. Emptiness is tested on a trimmed copy, but length and equality use the
// text as typed, so spaces count. RegisterClick applies IsValidPassword later, so passing here is
// not final.
void TfLE9002::PassCheckClick()
{
    m_passOk = false;
    const QString pass = PASSWD_MR->text();
    if (pass.trimmed().isEmpty())
        say(QStringLiteral(" 패스워드를 입력해 주세요."));
    else if (pass.size() <= 3)
        say(QStringLiteral("패스워드는 4자리 이상이어야 합니다."));
    else if (REPASS_MR->text() != pass)
        say(QStringLiteral("패스워드 가 맞지 않습니다.  재입력해 주세요."));
    else {
        m_passOk = true;
        KORNME_MR->setFocus();
    }
}

// The tests stop at the first failure and show one message, so the server is contacted only when
// all of them pass.
void TfLE9002::RegisterClick()
{
    const QString bizNo = digitsOf(SAUPNM_MR->text());
    if (bizNo.isEmpty())
        return say(QStringLiteral(" 사업자등록 번호를 넣어 주세요."));
    if (!m_bizOk)
        return say(QStringLiteral(" 사업자 확인 버튼을 클릭해 주세요."));
    if (!m_idOk)
        return say(QStringLiteral(" 아이디 중복확인 버튼을 클릭해 주세요."));
    if (!m_passOk)
        return say(QStringLiteral(" 패스워드 중복확인 버튼을 클릭해 주세요."));
    // m_fields is in creation order, so the focus goes to the topmost required field that is
    // empty.
    for (QLineEdit *e : std::as_const(m_fields)) {
        if (!e->toolTip().isEmpty() && e->text().isEmpty()) {
            e->setFocus();
            return say(e->toolTip() + QStringLiteral("(이)가 비어있습니다. "));
        }
    }
    // Typing in PASSWD_MR does not drop m_passOk, only typing in REPASS_MR does; this comparison
    // catches a first field changed after the check.
    if (PASSWD_MR->text() != REPASS_MR->text())
        return say(QStringLiteral(" 패스워드 재입력 값이 맞지 않습니다."));
    if (!TfKDM::IsValidPassword(PASSWD_MR->text()))
        return say(QStringLiteral(" 패스워드는 영문 + 숫자 조합 10자리 이상 20자 이하여야 합니다."));
    if (!registerUser(m_bizNo))
        return say(QStringLiteral("데이타가 저장이 안되었습니다"));
    say(QStringLiteral("완료 되었습니다. "));
}

// The company row, the user and his rights in one transaction of the
// server, on the company row (number and company code) that the business
// check confirmed; the server checks it all again under a row lock.
bool TfLE9002::registerUser(const QString &bizNo)
{
    AccountOps::SignUpForm form;
    form.bizNo = bizNo;
    form.companyCode = m_sabunn;
    form.userId = USERID_MR->text();
    form.name = KORNME_MR->text();
    form.dept = DPTNME_MR->text();
    form.title = GIKGUP_MR->text();
    // Phone numbers are sent as digits only, so 010-1234-5678 goes out as 01012345678 although the
    // form asks for the hyphens.
    form.mobile = digitsOf(MODTEL_MR->text());
    form.tel = digitsOf(CMPTEL_MR->text());
    form.email = EEMAIL_MR->text();
    form.password = PASSWD_MR->text();
    // A network error or another standard exception ends as false, a value SignUp can return as
    // well, so the caller shows one fixed message and the cause is not passed on.
    try {
        Launcher::EnsureConnected(*m_db);
        return AccountOps::SignUp(*m_db, form);
    } catch (const std::exception &) {
        return false;
    }
}
