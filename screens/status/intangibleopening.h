#pragma once
// How another screen opens the intangible-goods board on a search of its
// own (the bulk upload of travel agencies opens it on the orders just
// created): an open board is reused, else one is created in a main-window
// tab (hint "TfLI5235"; its first show resets it); then the period, the
// consignor and the batch are set and one search runs with exactly them.
#include <QString>

class QWidget;

namespace IntangibleBoard {

struct Opening {
    QString fromDate, toDate;   // YYYYMMDD
    QString consignorCode, consignorName;
    QString batch;              // ADMCHH_SA: a batch number or "전체"
};

// The board it searched on.
QWidget *OpenBoard(const Opening &opening);

} // namespace IntangibleBoard
