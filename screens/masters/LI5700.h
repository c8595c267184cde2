#pragma once
// TfLI5700 " ◈ 우편번호 검색": zip codes of J701 by part of the district
// name; the opener reads ZIPCDE and ZIPADD from qry.
#include "screens/masters/searchpopup.h"

class TfLI5700 : public TfSearchPopup {
    Q_OBJECT
public:
    explicit TfLI5700(QWidget *owner);

protected:
    // At least two Hangul syllables or four single-byte characters, counted
    // in bytes of the legacy code page.
    bool BeforeSearch() override;
    QString Statement() const override;
};
