#pragma once
// TfAS1002: the A/S customer's parts in TALVR_AS_DB.AS02, each of a part kind
// (A-S00 code).
#include "screens/afterservice/ascodemaster.h"

class TfAS1002 : public TAsCodeMaster {
    Q_OBJECT
public:
    explicit TfAS1002(QWidget *owner = nullptr);
    static TAsMasterDesign MakeDesign();
};
