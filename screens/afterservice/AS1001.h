#pragma once
// TfAS1001: the A/S customer's items (models) in TALVR_AS_DB.AS01, with their
// brand and product kind from the customer's other codes.
#include "screens/afterservice/ascodemaster.h"

class TfAS1001 : public TAsCodeMaster {
    Q_OBJECT
public:
    explicit TfAS1001(QWidget *owner = nullptr);
    static TAsMasterDesign MakeDesign();
};
