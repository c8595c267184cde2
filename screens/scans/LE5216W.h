#pragma once
// TfLE5216W "배송스캔등록": announces the start of a scan run with two lines
// of text and a close button; nothing else.
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

class QLabel;
class QPushButton;

class TfLE5216W : public TSuperForm {
    Q_OBJECT
public:
    TfLE5216W(QWidget *owner, const QString &line1, const QString &line2);

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *cxButton1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};
