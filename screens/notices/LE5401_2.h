#pragma once
// TfLE5401_2 "공지사항 입력": a new notice with its title, content and an
// optional attachment, which is uploaded first; nothing is stored when the
// upload fails. Modeless; it closes once the notice is in.
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TfLE5401_2 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfLE5401_2(QWidget *owner);

    void LoadFileClick();
    // Stores the notice; false when a check or a failure stopped it.
    bool EnterClick();

    QLineEdit *USRTTL = nullptr, *FILENM = nullptr;
    QPlainTextEdit *CONTXT = nullptr;
    QPushButton *LoadBtn = nullptr, *EnterBtn = nullptr, *CloseBtn = nullptr;

signals:
    void entered();
};
