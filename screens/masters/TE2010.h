#pragma once
// TfTE2010: the guide master: the staff master of TfTE1010 for the guides of
// the travel agencies (login by token, no same-day flag, no usage rows).
#include "screens/masters/TE1010.h"

class TfTE2010 : public TfTE1010 {
    Q_OBJECT
public:
    explicit TfTE2010(QWidget *owner = nullptr);
};
