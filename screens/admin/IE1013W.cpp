#include "screens/admin/IE1013W.h"

#include "core/data/accountops.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "platform/net/request.h"
#include "screens/admin/history.h"
#include "screens/admin/userinput.h"
#include "screens/masters/mastersupport.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

namespace AdminInput {

bool IsStaffKeyChar(QChar c)
{
    const ushort u = c.unicode();
    if ((u >= 65 && u <= 122 && u != 96) || (u >= '0' && u <= '9'))
        return true;
    static const QString specials = QStringLiteral("@~%^*$()-_\\|[];:?.<>`,!&#+");
    return specials.contains(c);
}

} // namespace AdminInput

namespace {

const QString kRule = QStringLiteral(" 패스워드는 영문 + 숫자 조합 10자리 이상 20자 이하여야 합니다.");

QString digitsOf(const QString &text)
{
    QString out;
    for (QChar c : text)
        if (c.isDigit())
            out += c;
    return out;
}

class StaffKeyValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        QString kept;
        int newPos = pos;
        for (int i = 0; i < input.size(); ++i) {
            if (AdminInput::IsStaffKeyChar(input[i]))
                kept += input[i];
            else if (i < pos)
                --newPos;
        }
        input = kept;
        pos = newPos;
        return Acceptable;
    }
};

} // namespace

TfIE1013W::TfIE1013W(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fIE1013W"));
    setWindowTitle(QStringLiteral("관리자아이디추가-[IE1013W]"));
    setWindowFlag(Qt::Dialog);
    SetTag(1);
    auto *grid = new QGridLayout(this);
    int row = 0;
    const auto field = [&](const char *name, const QString &label, const QString &hint) {
        QLineEdit *e = NamedLineEdit(this, name, label);
        e->setToolTip(hint);
        grid->addWidget(NamedLabel(this, (QByteArray(name) + "_LB").constData(), label), row, 0);
        grid->addWidget(e, row, 1);
        ++row;
        return e;
    };
    USERID_MR = field("USERID_MR", QStringLiteral("ID"), QStringLiteral("ID"));
    CheckBtn = NamedButton(this, "CheckBtn", QStringLiteral("중복확인"));
    grid->addWidget(CheckBtn, 0, 2);
    grid->addWidget(NamedLabel(this, "Label1", QStringLiteral("띄어쓰기 없이 최소 4자 이상으로 해주세요.")), row++, 1);
    USERNM_MR = field("USERNM_MR", QStringLiteral("이름"), QStringLiteral("이름"));
    DPTNME_MR = field("DPTNME_MR", QStringLiteral("부서"), QStringLiteral("부서"));
    GIKGUP_MR = field("GIKGUP_MR", QStringLiteral("직급"), QStringLiteral("직급"));
    EEMAIL_MR = field("EEMAIL_MR", QStringLiteral("이메일"), QStringLiteral("이메일"));
    CMPTEL_MR = field("CMPTEL_MR", QStringLiteral("전화번호"), QStringLiteral("전화번호"));
    grid->addWidget(NamedLabel(this, "Label2", QStringLiteral("지역번호를 반드시 입력해 주세요.")), row++, 1);
    MODTEL_MR = field("MODTEL_MR", QStringLiteral("모바일번호"), QStringLiteral("모바일번호"));
    PASSWD_MR = field("PASSWD_MR", QStringLiteral("패스워드"), QStringLiteral("패스워드"));
    ConfirmBtn = NamedButton(this, "ConfirmBtn", QStringLiteral("확인"));
    grid->addWidget(ConfirmBtn, row - 1, 2);
    REPASS_MR = field("REPASS_MR", QStringLiteral("Password 재입력"), {});
    grid->addWidget(NamedLabel(this, "Label3", QStringLiteral("암호는 띄워쓰기 없이 영문 + 숫자 조합 10자리 이상 20자")),
                    row++, 1);
    grid->addWidget(NamedLabel(this, "Label4", QStringLiteral("이하여야 합니다.")), row++, 1);
    AutoRights = NamedCheckBox(this, "AutoRights", QStringLiteral("사용권한 자동부여"));
    grid->addWidget(AutoRights, row++, 1);
    auto *buttons = new QHBoxLayout;
    RegBtn = NamedButton(this, "RegBtn", QStringLiteral("등록"));
    CancelBtn = NamedButton(this, "CancelBtn", QStringLiteral("취소"));
    CloseBtn = NamedButton(this, "CloseBtn", QStringLiteral("닫 기"));
    buttons->addWidget(RegBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(CloseBtn);
    grid->addLayout(buttons, row, 0, 1, 3);

    PASSWD_MR->setEchoMode(QLineEdit::Password);
    REPASS_MR->setEchoMode(QLineEdit::Password);
    for (QLineEdit *e : {USERID_MR, PASSWD_MR, REPASS_MR, EEMAIL_MR}) {
        e->setValidator(new StaffKeyValidator(e));
        e->installEventFilter(this); // Backspace and Enter are dropped there
    }
    for (QLineEdit *e : {USERNM_MR, DPTNME_MR, GIKGUP_MR})
        AdminInput::InstallFreeTextFilter(e);
    CMPTEL_MR->setInputMask(QStringLiteral("(999)9999-9999;_"));
    MODTEL_MR->setInputMask(QStringLiteral("999-9999-9999;_"));
    CMPTEL_MR->installEventFilter(this);
    MODTEL_MR->installEventFilter(this);

    connect(USERID_MR, &QLineEdit::textEdited, this, [this] { m_idChecked = false; });
    connect(REPASS_MR, &QLineEdit::textEdited, this, [this] { m_passwordConfirmed = false; });
    connect(CheckBtn, &QPushButton::clicked, this, &TfIE1013W::CheckClick);
    connect(ConfirmBtn, &QPushButton::clicked, this, &TfIE1013W::ConfirmClick);
    connect(RegBtn, &QPushButton::clicked, this, &TfIE1013W::RegisterClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TfIE1013W::ClearFields);
    connect(CloseBtn, &QPushButton::clicked, this, [this] {
        if (onClose)
            onClose();
        SetModalResult(mrOk);
    });
}

bool TfIE1013W::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (edit && event->type() == QEvent::KeyPress && edit != CMPTEL_MR && edit != MODTEL_MR) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Backspace || key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    if ((edit == CMPTEL_MR || edit == MODTEL_MR) && event->type() == QEvent::MouseButtonRelease)
        edit->selectAll();
    return TSuperForm::eventFilter(watched, event);
}

void TfIE1013W::say(const QString &text, QWidget *focus)
{
    ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle());
    if (focus)
        focus->setFocus();
}

void TfIE1013W::ClearFields()
{
    for (QLineEdit *e : {USERID_MR, USERNM_MR, DPTNME_MR, GIKGUP_MR, EEMAIL_MR, CMPTEL_MR, MODTEL_MR, PASSWD_MR, REPASS_MR})
        e->clear();
    m_idChecked = false;
    m_passwordConfirmed = false;
    USERID_MR->setFocus();
}

void TfIE1013W::CheckClick()
{
    m_idChecked = false;
    const QString id = USERID_MR->text();
    if (id.size() <= 3) {
        say(QStringLiteral(" ID는 4자 이상이어야 합니다."));
        return;
    }
    try {
        const Net::DataSet ds = fKDM->db->Open(QStringLiteral("SELECT COUNT(*) FROM L001 WHERE USERID = ?"), {id});
        if (ds.value(0, 0).toInt() > 0) {
            say(QStringLiteral(" 중복된 ID가 있습니다."));
            return;
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    m_idChecked = true;
    USERNM_MR->setFocus();
}

void TfIE1013W::ConfirmClick()
{
    m_passwordConfirmed = false;
    const QString password = PASSWD_MR->text();
    if (password.trimmed().isEmpty()) {
        say(QStringLiteral(" 패스워드를 입력해 주세요."));
        return;
    }
    if (!AdminInput::IsValidAdminPassword(password)) {
        say(kRule);
        return;
    }
    if (REPASS_MR->text() != password) {
        say(QStringLiteral("패스워드 가 맞지 않습니다.  재입력해 주세요."));
        return;
    }
    m_passwordConfirmed = true;
    DPTNME_MR->setFocus();
}

void TfIE1013W::RegisterClick()
{
    if (CMPTEL_MR->text().mid(1, 1) != QLatin1String("0"))
        return say(QStringLiteral(" 전화번호의 지역번호 형식이 맞지 않습니다."), CMPTEL_MR);
    if (!AdminInput::IsValidAdminPassword(PASSWD_MR->text()))
        return say(kRule);
    if (!m_idChecked)
        return say(QStringLiteral(" 아이디 중복확인 버튼을 클릭해 주세요."));
    if (!m_passwordConfirmed)
        return say(QStringLiteral(" 패스워드 중복확인 버튼을 클릭해 주세요."));
    for (QLineEdit *e : {USERID_MR, USERNM_MR, DPTNME_MR, GIKGUP_MR, EEMAIL_MR})
        if (e->text().trimmed().isEmpty())
            return say(e->toolTip() + QStringLiteral("(이)가 비어있습니다. "), e);
    if (digitsOf(CMPTEL_MR->text()).size() < 7)
        return say(QStringLiteral(" 전화번호 형식이 맞지 않습니다."), CMPTEL_MR);
    if (digitsOf(MODTEL_MR->text()).size() < 10)
        return say(QStringLiteral(" 모바일번호  형식이 맞지 않습니다."), MODTEL_MR);

    // the staff row's code: the numbering kind of the operator's staff rows
    const QString code = fKDM->GetNextWaybillNo(QStringLiteral("06"));
    if (code.isEmpty() || !writeUser(code)) {
        ShowMsgDialog(QStringLiteral("데이타가 저장이 안되었습니다"), mtError, mbOK, this, windowTitle());
        return;
    }
    try {
        AccountOps::SetPassword(*fKDM->db, USERID_MR->text(), PASSWD_MR->text());
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    say(QStringLiteral("완료 되었습니다. "));
    ClearFields();
}

bool TfIE1013W::writeUser(const QString &staffCode)
{
    const QString id = USERID_MR->text(), name = USERNM_MR->text().trimmed();
    const QString tel = digitsOf(CMPTEL_MR->text()), mobile = digitsOf(MODTEL_MR->text());
    Net::TRequest *db = fKDM->db;
    try {
        return TServerTransaction::Run(db, [&] {
            const QString now = fKDM->GetServerTime(QStringLiteral("YYYY-MM-DD HH:NN"));
            const QString today = QString(now.left(10)).remove(QLatin1Char('-'));
            if (today.size() != 8)
                return false;
            db->Exec(QStringLiteral("INSERT INTO L001 (USERID, USERNM, CUSCHK, CMPTEL, MODTEL, GIKGUP, DPTNME, EEMAIL, "
                                    "SUNGIN, USERCK, PASDAT, SABUNN) VALUES (?, ?, 'N', ?, ?, ?, ?, ?, 'Y', 'N', ?, ?)"),
                     {id, name, tel, mobile, GIKGUP_MR->text().trimmed(), DPTNME_MR->text().trimmed(),
                      EEMAIL_MR->text().trimmed(), today, staffCode});
            db->Exec(QStringLiteral("INSERT INTO L101 (SABUNN, KORNME, KORNM1, SABTEL, MODTEL, STRDAT, ENTCDE, ENTTME, "
                                    "DPTCDE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '102')"),
                     {staffCode, name, name, tel, mobile, today, Session.ActingCode, now});
            if (AutoRights->isChecked())
                db->Exec(QStringLiteral("INSERT INTO J131 (USERID, PRDLVL, PRDNME) SELECT ?, PRONUM, PRONME FROM J130 "
                                        "WHERE PRONUM NOT LIKE '10%'"),
                         {id});
            AdminHistory::Append(*db, id, AdminHistory::kGranted, name);
            return true;
        });
    } catch (const std::exception &) {
        return false;
    }
}
