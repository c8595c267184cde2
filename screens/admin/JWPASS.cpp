#include "screens/admin/JWPASS.h"

#include "core/data/accountops.h"
#include "core/data/kdm.h"
#include "core/dialogs/msgdialog.h"
#include "core/lookup/editpopup.h"
#include "screens/admin/userinput.h"
#include "screens/masters/mastersupport.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kRule = QStringLiteral(" 패스워드는 영문 + 숫자 조합 10자리 이상 20자 이하여야 합니다.");
}

TfJWPASS::TfJWPASS(QWidget *owner, const QString &userId) : TSuperForm(owner), m_userId(userId)
{
    setObjectName(QStringLiteral("fJWPASS"));
    setWindowTitle(QStringLiteral("패스워드 재설정-[JWPASS]"));
    setWindowFlag(Qt::Dialog);
    SetTag(1);
    auto *grid = new QGridLayout(this);
    grid->addWidget(NamedLabel(this, "Label1", QStringLiteral("패스워드")), 0, 0);
    PASSWD = NamedLineEdit(this, "PASSWD", QStringLiteral("패스워드"));
    PASSWD->setEchoMode(QLineEdit::Password);
    PASSWD->setMaxLength(20);
    grid->addWidget(PASSWD, 0, 1, 1, 3);
    RegBtn = NamedButton(this, "RegBtn", QStringLiteral("등록"));
    InitBtn = NamedButton(this, "InitBtn", QStringLiteral("초기화"));
    CloseBtn = NamedButton(this, "CloseBtn", QStringLiteral("닫 기"));
    grid->addWidget(RegBtn, 1, 1);
    grid->addWidget(InitBtn, 1, 2);
    grid->addWidget(CloseBtn, 1, 3);
    connect(RegBtn, &QPushButton::clicked, this, &TfJWPASS::RegisterClick);
    connect(InitBtn, &QPushButton::clicked, this, &TfJWPASS::ResetClick);
    connect(CloseBtn, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TfJWPASS::RegisterClick()
{
    const QString password = PASSWD->text();
    if (!AdminInput::IsValidAdminPassword(password)) {
        ShowMsgDialog(kRule, mtInformation, mbOK, this, windowTitle());
        return;
    }
    try {
        AccountOps::SetPassword(*fKDM->db, m_userId, password);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    m_changed = true;
    PASSWD->clear();
    ShowMsgDialog(QStringLiteral(" 재설정 되었습니다."), mtInformation, mbOK, this, windowTitle());
    SetModalResult(mrOk);
}

void TfJWPASS::ResetClick()
{
    QString temporary;
    try {
        temporary = AdminInput::ResetToTemporaryPassword(*fKDM->db, m_userId);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    m_changed = true;
    ShowMsgDialog(QStringLiteral(" 초기화 되었습니다.") + QStringLiteral("\n임시 패스워드: ") + temporary, mtInformation, mbOK,
                  this, windowTitle());
    SetModalResult(mrOk);
}
