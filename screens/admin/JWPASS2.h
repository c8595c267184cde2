#pragma once
// TfJWPASS2 "패스워드 재설정-[JWPASS]": the password dialog of the
// operator-id screen, at the top left of its screen; the same writes as
// TfJWPASS (no history row).
#include "screens/admin/JWPASS.h"

class TfJWPASS2 : public TfJWPASS {
    Q_OBJECT
public:
    TfJWPASS2(QWidget *owner, const QString &userId);
};
