#pragma once
// TfIE1011W "아이디추가-[IE1011W]": a company's administrator adds a login
// id to his company. The id is checked for length and duplicates first;
// "등록" checks the fields in order, inserts the user (with, on request, the
// company's registered administrator's rights except the "30" menu) in one
// server transaction, then gives him a temporary password on the server,
// shown once.
#include "core/framework/superform.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
namespace Net { class DataSet; }

class TfIE1011W : public TSuperForm {
    Q_OBJECT
public:
    TfIE1011W(QWidget *owner, const QString &businessNo);

    void CheckClick();
    void RegisterClick();
    void ClearFields();

    bool idChecked() const { return m_idChecked; }

    QLineEdit *USERID = nullptr, *USERNM = nullptr, *SAUPNM = nullptr, *DPTNME = nullptr, *GIKGUP = nullptr,
              *EEMAIL = nullptr, *CMPTEL = nullptr, *MODTEL = nullptr;
    QCheckBox *AutoRights = nullptr;
    QPushButton *CheckBtn = nullptr, *RegBtn = nullptr, *CancelBtn = nullptr, *CloseBtn = nullptr;

private:
    void say(const QString &text);
    bool insertUser(const Net::DataSet &company);

    bool m_idChecked = false;
};
