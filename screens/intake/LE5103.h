#pragma once
// TfLE5103 "건별송장출력-[LE5103]": the single order entry of a carrier's
// customers (the carrier picked per order), and its picker TfLE5103W.
#include "screens/intake/customerpicker.h"
#include "screens/intake/singleentry.h"

class TfLE5103 : public TSingleEntryScreen {
    Q_OBJECT
public:
    explicit TfLE5103(QWidget *owner) : TSingleEntryScreen(owner, TSingleEntryVariant::Carrier()) {}
};

class TfLE5103W : public TCustomerPicker {
    Q_OBJECT
public:
    explicit TfLE5103W(QWidget *owner) : TCustomerPicker(owner, false) {}
};
