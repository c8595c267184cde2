#pragma once
// TfIE1013 "관리자아이디추가등록-[IE1013]": the operator's own staff ids (no
// partner user, no super user) with their contacts, use state and program
// rights; adding (TfIE1013W), saving, deleting and password resets
// (TfJWPASS2). Every add, save and delete leaves a history row (G114),
// listed by "변동 이력 조회" (TfGE1114).
#include "screens/admin/loginlist.h"

class QMenu;
class TqdEdit;

class TfIE1013 : public TLoginListForm {
    Q_OBJECT
public:
    explicit TfIE1013(QWidget *owner);

    void Find() override;
    // Saves the row with its history row; false when nothing was written.
    bool Save(int record) override;
    void SaveClick() override;
    void DeleteClick();
    void AddClick();
    void HistoryClick();
    void PasswordClick();


    QPushButton *AddBtn = nullptr, *DeleteBtn = nullptr, *HistoryBtn = nullptr;

protected:
    void firstShow() override;

private:
    bool m_saving = false;
};
