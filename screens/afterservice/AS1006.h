#pragma once
// TfAS1006: the A/S agencies (service points) of the A/S customer in
// TALVR_AS_DB.AS05, each a company of I101.
#include "screens/afterservice/ascodemaster.h"

class TfAS1006 : public TAsCodeMaster {
    Q_OBJECT
public:
    explicit TfAS1006(QWidget *owner = nullptr);
    static TAsMasterDesign MakeDesign();
};
