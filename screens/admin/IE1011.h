#pragma once
// TfIE1011 "아이디추가등록-[IE1011]": the login ids of one partner company
// in a grid, each user's program rights in the tree beside it, the head
// administrator's box, suspending, unlocking, deleting, adding ids
// (TfIE1011W) and resetting passwords (TfJWPASS). A partner user works on
// his own company only.
#include "screens/admin/loginlist.h"

class QMenu;
class TqdEdit;

class TfIE1011 : public TLoginListForm {
    Q_OBJECT
public:
    explicit TfIE1011(QWidget *owner);

    void Find() override;
    // Saves the focused row; false when nothing was written.
    bool Save(int record) override;
    void DeleteClick();
    void AddClick();
    void PasswordClick();
    // The company the screen works on: a partner user's own, else the edit's.
    QString company() const;


    TqdEdit *CMPNME_SA = nullptr;
    TPickPopEdit *DAEPOO_SA = nullptr;
    QPushButton *AddBtn = nullptr, *DeleteBtn = nullptr;

private:
    void headToggled(int record, bool checked);
};
