/*
 * Runs a two-step promotion: ConfirmClick proves that the id is an active, not yet promoted user
 * of the given company, and RegisterClick then writes the change. m_confirmed links the two and is
 * cleared by typing. RegisterClick either just grants the role or, for a hand-over, also moves the
 * company row to the new user and takes the role from the logged-in one. Refusals found inside the
 * transaction leave it as text, apart from real failures.
 */
#include "screens/admin/IE1012W.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "platform/net/request.h"
#include "screens/admin/rightsmodel.h"
#include "screens/admin/userinput.h"
#include "screens/masters/mastersupport.h"
#include "screens/masters/radiogroup.h"

#include <QGridLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>


TfIE1012W::TfIE1012W(QWidget *owner, const QString &businessNo) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fIE1012W"));
    setWindowTitle(QStringLiteral("관리자승계-[IE1012W]"));
    setWindowFlag(Qt::Dialog);
    SetTag(1);
    auto *grid = new QGridLayout(this);
    grid->addWidget(NamedLabel(this, "USERID_LB", QStringLiteral("아이디")), 0, 0);
    USERID = NamedLineEdit(this, "USERID", QStringLiteral("아이디"));
    grid->addWidget(USERID, 0, 1);
    ConfirmBtn = NamedButton(this, "ConfirmBtn", QStringLiteral("확인"));
    grid->addWidget(ConfirmBtn, 0, 2);
    grid->addWidget(NamedLabel(this, "SAUPNM_LB", QStringLiteral("사업자번호")), 1, 0);
    SAUPNM = NamedLineEdit(this, "SAUPNM", QStringLiteral("사업자번호"));
    // Fixed by the caller; both the confirmation and the registration read the company from this
    // field.
    SAUPNM->setText(businessNo);
    SAUPNM->setReadOnly(true);
    grid->addWidget(SAUPNM, 1, 1);
    // The item order matters: RegisterClick takes index 1 as the hand-over and anything else as a
    // plain addition.
    Radio1 = new TRadioGroup(QStringLiteral("Radio1"), QStringLiteral("구분"),
                             {QStringLiteral("추가"), QStringLiteral("승계")}, this);
    Radio1->SetItemIndexQuietly(0);
    grid->addWidget(Radio1, 2, 0, 1, 3);
    Memo1 = Named(new QPlainTextEdit(this), "Memo1", QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QStringLiteral("변경된 상위관리자 권한은 다음 로그인부터 적용됩니다."));
    Memo1->setMaximumHeight(60);
    grid->addWidget(Memo1, 3, 0, 1, 3);
    auto *buttons = new QHBoxLayout;
    RegBtn = NamedButton(this, "RegBtn", QStringLiteral("등록"));
    CloseBtn = NamedButton(this, "CloseBtn", QStringLiteral("닫 기"));
    buttons->addWidget(RegBtn);
    buttons->addWidget(CloseBtn);
    grid->addLayout(buttons, 4, 0, 1, 3);
    AdminInput::InstallLoginIdFilter(USERID);

    connect(USERID, &QLineEdit::textEdited, this, [this] { m_confirmed = false; });
    connect(ConfirmBtn, &QPushButton::clicked, this, &TfIE1012W::ConfirmClick);
    connect(RegBtn, &QPushButton::clicked, this, &TfIE1012W::RegisterClick);
    connect(CloseBtn, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TfIE1012W::say(const QString &text) { ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

// Checks the typed id against the company. The flag is cleared first, so each early return leaves
// the id unconfirmed.
void TfIE1012W::ConfirmClick()
{
    m_confirmed = false;
    const QString id = USERID->text().trimmed();
    if (id.isEmpty()) {
        say(QStringLiteral(" 아이디를 등록해 주세요."));
        return;
    }
    Net::DataSet user;
    try {
        // The id must belong to this very company and not be marked as deleted. The test for a
        // non-empty SAUPNM keeps an empty business number from matching users who have none.
        user = fKDM->db->Open(QStringLiteral("SELECT SANGWI FROM L001 WHERE USERID = ? AND SAUPNM = ? AND SAUPNM <> '' "
                                             "AND DELUSE = 'N'"),
                              {id, SAUPNM->text()});
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    if (user.rowCount() == 0) {
        say(QStringLiteral(" 해당 아이디는 존재하지 않습니다."));
        return;
    }
    // This applies to a hand-over as well: a user who already holds the role cannot be confirmed
    // as successor.
    if (user.text(0, 0) == QLatin1String("Y")) {
        say(QStringLiteral(" 해당 아이디는 이미 상위관리자 입니다."));
        return;
    }
    m_confirmed = true;
}

// Carries out the confirmed change in one transaction and closes the dialog with mrOk on success.
// After a refusal or an error it stays open and the confirmation still holds.
void TfIE1012W::RegisterClick()
{
    if (!m_confirmed) {
        say(QStringLiteral(" 아이디  확인 버튼을 클릭해 주세요."));
        return;
    }
    // Trimmed as in ConfirmClick, so the id written is the one that was confirmed.
    const QString id = USERID->text().trimmed();
    const QString number = SAUPNM->text();
    const bool handOver = Radio1->ItemIndex() == 1;
    Net::TRequest *db = fKDM->db;
    QString refused;
    bool ok = false;
    try {
        ok = TServerTransaction::Run(db, [&] {
            // Cleared inside the body so that a repeated run would not report the reason of an
            // earlier one.
            refused.clear();
            if (handOver) {
                // FOR UPDATE locks the company row until the transaction ends. Two hand-overs at
                // the same time therefore cannot both pass the check on the same registered
                // administrator.
                const Net::DataSet company =
                    db->Open(QStringLiteral("SELECT USERID FROM I101 WHERE SAUPNM = ? AND SAUPNM <> '' FOR UPDATE"), {number});
                // Only the administrator named on the company row can hand over, and only under
                // his own login: if the row names userA and userB is logged in, it is refused. A
                // company without a registered administrator is refused too.
                if (company.rowCount() == 0 || company.text(0, 0).isEmpty() || company.text(0, 0) != Session.UserId) {
                    refused = QStringLiteral(" 관리자 승계 권한이 없습니다.");
                    // Nothing has been written yet, so the body ends normally with true; the
                    // filled text is what marks the refusal.
                    return true;
                }
                const Net::DataSet user = db->Open(
                    QStringLiteral("SELECT USERNM, GIKGUP, DPTNME, CMPTEL, MODTEL, EEMAIL FROM L001 WHERE USERID = ?"), {id});
                // The user may have disappeared since he was confirmed.
                if (user.rowCount() == 0) {
                    refused = QStringLiteral(" 아이디가 존재하지 않습니다.");
                    return true;
                }
                // the company row names its new administrator (his password stays on his login row)
                db->Exec(QStringLiteral("UPDATE I101 SET USERID = ?, KORNME = ?, GIKGUP = ?, DPTNME = ?, CMPTEL = ?, "
                                        "MODTEL = ?, EEMAIL = ? WHERE SAUPNM = ?"),
                         {id, user.text(0, 0), user.text(0, 1), user.text(0, 2), user.text(0, 3), user.text(0, 4),
                          user.text(0, 5), number});
                // The logged-in user gives up the role before the successor receives it below.
                // Both calls share the transaction with the company update, so the three changes
                // belong together.
                Rights::WriteHeadAdmin(*db, Session.UserId, false);
            }
            Rights::WriteHeadAdmin(*db, id, true);
            return true;
        });
    } catch (const std::exception &) {
        // The exception's own text is not shown; it ends in the general error message below.
        ok = false;
    }
    // Must be tested before ok, because a refused run also returns true and would otherwise be
    // reported as completed.
    if (!refused.isEmpty()) {
        say(refused);
        return;
    }
    if (!ok) {
        ShowMsgDialog(QStringLiteral("작업중 에러. "), mtError, mbOK, this, windowTitle());
        return;
    }
    say(QStringLiteral("완료 되었습니다. "));
    SetModalResult(mrOk);
}
