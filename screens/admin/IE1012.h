#pragma once
// TfIE1012 "관리자정보관리-[IE1012]": the partner users of every company for
// the operator, with their rights tree, contact edits, deletion (resetting
// the company's approval when its only user goes) and the head-administrator
// succession (TfIE1012W, opened by "관리자승계" with the focused row's
// business number).
#include "screens/admin/loginlist.h"

class QCheckBox;
class TqdEdit;
class TRadioGroup;

class TfIE1012 : public TLoginListForm {
    Q_OBJECT
public:
    explicit TfIE1012(QWidget *owner);

    void Find() override;
    bool Save(int record) override;
    void DeleteClick();
    void SuccessionClick();


    TqdEdit *CMPNME_SA = nullptr;
    TPickPopEdit *SAUPNM_SA = nullptr;
    QCheckBox *SANGWI_SA = nullptr;
    TRadioGroup *GUUBUN_SA = nullptr;
    QPushButton *DeleteBtn = nullptr, *SuccessionBtn = nullptr;
};
