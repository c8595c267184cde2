#pragma once
// The statements of the intangible consultation history over L223: the
// number of orders and one page of orders (one row per ORDCDE, in ORDCDE
// order, quantity and price summed over its lines, the other columns from
// its line with the lowest ORDSER).
#include "screens/status/boardstatement.h"

namespace ConsultHistory {

struct Conditions {
    QString fromDate, toDate;   // YYYYMMDD, on the first eight characters of ORJDAT
    QString partner, customer, order;
};

StatusBoard::Statement CountStatement(const Conditions &c);
// Ends in "LIMIT ?, ?": the caller appends the offset and page size.
StatusBoard::Statement PageStatement(const Conditions &c);

} // namespace ConsultHistory
