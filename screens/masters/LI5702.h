#pragma once
// TfLI5702 " ◈ 배송사 검색": carriers of T003 by part of the name (an empty
// text lists them all); the opener reads CDEKEY and CDENME from qry.
#include "screens/masters/searchpopup.h"

class TfLI5702 : public TfSearchPopup {
    Q_OBJECT
public:
    explicit TfLI5702(QWidget *owner);

protected:
    QString Statement() const override;
};
