#pragma once
// TfLI5703 " ◈ 쇼핑몰 검색": the malls of code group "B-002" by part of the
// name (an empty text lists them all); the opener reads CDEKEY and CDENME.
#include "screens/masters/searchpopup.h"

class TfLI5703 : public TfSearchPopup {
    Q_OBJECT
public:
    explicit TfLI5703(QWidget *owner);

protected:
    QString Statement() const override;
};
