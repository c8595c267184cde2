#pragma once
// The fill of the after-service ticket lists (period closing list, product
// exchange): every column by its name from the statement's column of that
// name, with the worked-out ones: "ROWNUM" the running number from 1, "CHK"
// unticked, "AS_NUM" the ticket number of AS_DAT and AS_SER, "FEEGBN" the
// screen's texts for paid ("1") and free.
#include <QString>

namespace Grid {
class Model;
}
namespace Net {
class DataSet;
}

namespace AsTicketList {

void Fill(Grid::Model *m, const Net::DataSet &rows, const QString &paid, const QString &free);

} // namespace AsTicketList
