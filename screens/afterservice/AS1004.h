#pragma once
// TfAS1004: the A/S customer's other codes in TALVR_AS_DB.AS04, one code kind
// (A-S00 .. A-S99) at a time.
#include "screens/afterservice/ascodemaster.h"

class TfAS1004 : public TAsCodeMaster {
    Q_OBJECT
public:
    explicit TfAS1004(QWidget *owner = nullptr);
    static TAsMasterDesign MakeDesign();
};
