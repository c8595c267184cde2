#pragma once
// TfJWPASS "패스워드 재설정-[JWPASS]": an administrator sets a user's
// password ("등록", checked against the password rule) or gives him a
// temporary one ("초기화", shown once). Both go through the server's
// password operations, which store only the hash, date it, unlock the user
// and start his count of wrong passwords again; either closes the dialog.
#include "core/framework/superform.h"

class QLineEdit;
class QPushButton;

class TfJWPASS : public TSuperForm {
    Q_OBJECT
public:
    TfJWPASS(QWidget *owner, const QString &userId);

    void RegisterClick();
    void ResetClick();

    // Whether a password was stored (the user is unlocked).
    bool changed() const { return m_changed; }

    QLineEdit *PASSWD = nullptr;
    QPushButton *RegBtn = nullptr, *InitBtn = nullptr, *CloseBtn = nullptr;

private:
    QString m_userId;
    bool m_changed = false;
};
