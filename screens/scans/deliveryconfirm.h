#pragma once
// The confirmation of a grid of delivery completions (the delivery-complete
// and the travel-order batches): each checked row one transaction through
// DeliveryStep.

#include "screens/scans/deliverystep.h"

#include <QString>

#include <functional>

class QProgressBar;
class QWidget;
class TqdGrid;

namespace StatusHistory {
class Writer;
}

namespace DeliveryConfirm {

// A cell of the row being confirmed, by field name.
using Cell = std::function<QString(const char *field)>;

// The scan of a row from its BACODE, BAEDAT, BAETIM, BAESAB, DEVCDE, DEVNME,
// BAENME and MODTEL cells.
DeliveryStep::Scan RowScan(const Cell &cell);

// Writes every checked row that `writable` accepts with the scan `toScan`
// makes of it, one transaction a row, the gauge following. A failure says
// "데이타가 저장이 안되었습니다" and stops: rows committed before stay, and
// confirming again passes them over as delivered. Else the grid is emptied
// and "완료 되었습니다..\r" shown.
void CheckedRows(QWidget *form, TqdGrid *grid, QProgressBar *gauge, StatusHistory::Writer &history,
                 const std::function<bool(const Cell &)> &writable,
                 const std::function<DeliveryStep::Scan(const Cell &)> &toScan);

} // namespace DeliveryConfirm
