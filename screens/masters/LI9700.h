#pragma once
// TfLI9700: the code list fixed to the shopping malls (companies of kind
// "4"); CDEKEY is the mall's company code, CDENME its name.
#include "screens/masters/LI9701.h"

class TfLI9700 : public TfLI9701 {
    Q_OBJECT
public:
    explicit TfLI9700(QWidget *owner);

    void OpenList() override;
    // The condition is added also for an empty text: by code that finds no
    // mall, by name every mall.
    void Search() override;
};
