#pragma once
// TfLE5203 "건별송장출력-[LE5203]": the single order entry of a seller (the
// seller picked per order, the carrier the customer), and its picker TfLE5203W.
#include "screens/intake/customerpicker.h"
#include "screens/intake/singleentry.h"

class TfLE5203 : public TSingleEntryScreen {
    Q_OBJECT
public:
    explicit TfLE5203(QWidget *owner) : TSingleEntryScreen(owner, TSingleEntryVariant::Seller()) {}
};

class TfLE5203W : public TCustomerPicker {
    Q_OBJECT
public:
    explicit TfLE5203W(QWidget *owner) : TCustomerPicker(owner, true) {}
};
