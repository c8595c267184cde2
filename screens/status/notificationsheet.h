#pragma once
// The notification-talk upload sheet of the status board: a guide and a
// heading in rows 1 to 4, then one row per open shipment from row 5 with
// the receiver's mobile number (digits only), the whole message and the
// tracking link for the mobile and the PC button. Closed lines (delivered,
// cancelled and the like) are left out.
#include "platform/sheet/workbook.h"

#include <QString>

namespace Grid {
class Model;
}

namespace StatusBoard {

// The message text of one shipment.
QString NotificationMessage(const QString &seller, const QString &orderDate, const QString &goods, qint64 quantity,
                            const QString &match, const QString &link, const QString &companyPhone);
// The workbook over every record of the board's grid (also those the grid
// filter hides), in record order. `sheetName` names its one sheet.
Sheet::Workbook NotificationWorkbook(const Grid::Model &rows, const QString &sheetName);

} // namespace StatusBoard
