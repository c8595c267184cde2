#pragma once
// TfIE1012W "관리자승계-[IE1012W]": makes a user of the company (by its
// business number) a further head administrator ("추가"), or hands the role
// over from the company's registered administrator ("승계"), in one server
// transaction. The id is confirmed first; any key in it voids that.
#include "core/framework/superform.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TRadioGroup;

class TfIE1012W : public TSuperForm {
    Q_OBJECT
public:
    TfIE1012W(QWidget *owner, const QString &businessNo);

    void ConfirmClick();
    void RegisterClick();

    bool confirmed() const { return m_confirmed; }

    QLineEdit *USERID = nullptr, *SAUPNM = nullptr;
    TRadioGroup *Radio1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *ConfirmBtn = nullptr, *RegBtn = nullptr, *CloseBtn = nullptr;

private:
    void say(const QString &text);
    bool m_confirmed = false;
};
