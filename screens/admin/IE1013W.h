#pragma once
// TfIE1013W "관리자아이디추가-[IE1013W]": adds an operator staff id with its
// own password. The id is checked for duplicates and the password confirmed
// first (typing voids either); "등록" checks the fields in order, takes a
// staff code, then writes the login, its staff row (department "102", so the
// main client knows him as an administrator), the rights on request and the
// history row in one server transaction, and stores the password on the
// server. The dialog stays open for the next id.
#include "core/framework/superform.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

class TfIE1013W : public TSuperForm {
    Q_OBJECT
public:
    explicit TfIE1013W(QWidget *owner);

    void CheckClick();
    void ConfirmClick();
    void RegisterClick();
    void ClearFields();

    bool idChecked() const { return m_idChecked; }
    bool passwordConfirmed() const { return m_passwordConfirmed; }

    QLineEdit *USERID_MR = nullptr, *USERNM_MR = nullptr, *DPTNME_MR = nullptr, *GIKGUP_MR = nullptr,
              *EEMAIL_MR = nullptr, *CMPTEL_MR = nullptr, *MODTEL_MR = nullptr, *PASSWD_MR = nullptr,
              *REPASS_MR = nullptr;
    QCheckBox *AutoRights = nullptr;
    QPushButton *CheckBtn = nullptr, *ConfirmBtn = nullptr, *RegBtn = nullptr, *CancelBtn = nullptr,
                *CloseBtn = nullptr;

    // Run by "닫 기" before the dialog closes (the list's search).
    std::function<void()> onClose;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void say(const QString &text, QWidget *focus = nullptr);
    bool writeUser(const QString &staffCode);

    bool m_idChecked = false;
    bool m_passwordConfirmed = false;
};

namespace AdminInput {
// The characters the staff id, password and e-mail fields keep: A-Z, a-z,
// "[\]^_", digits and the password rule's specials.
bool IsStaffKeyChar(QChar c);
}
