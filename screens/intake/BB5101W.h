#pragma once
// TfBB5101W "배송정보생성": asks before the orders of a checked upload are
// created. "생성" answers OK, "취소" closes without creating.
#include "core/framework/superform.h"

class QLabel;
class QPushButton;

class TfBB5101W : public TSuperForm {
    Q_OBJECT
public:
    explicit TfBB5101W(QWidget *owner);

    void DoClose() override;

    QLabel *cxLabel1 = nullptr;
    QPushButton *cxButton1 = nullptr, *cxButton2 = nullptr;
};
