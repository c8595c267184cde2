// The ticket lists' fill.
#include "screens/afterservice/asticketlist.h"

#include "platform/grid/model.h"
#include "platform/net/request.h"
#include "screens/afterservice/asticket.h"

namespace AsTicketList {

void Fill(Grid::Model *m, const Net::DataSet &rows, const QString &paid, const QString &free)
{
    // Looked up once before the loops, because the AS_NUM column is composed from these two
    // statement columns and not read from one of its own name.
    const int date = rows.columnIndex(QStringLiteral("AS_DAT")), serial = rows.columnIndex(QStringLiteral("AS_SER"));
    m->beginUpdate();
    m->clear();
    m->setRecordCount(rows.rowCount());
    for (int c = 0; c < m->columns(); ++c) {
        const Grid::Column &column = m->column(c);
        const int at = rows.columnIndex(column.name);
        for (int r = 0; r < rows.rowCount(); ++r) {
            // The worked-out names are tested before the check for a missing column, so ROWNUM,
            // CHK and AS_NUM get their values even when the statement returns no such column. Any
            // other grid column the statement lacks is skipped, and its cells stay as clear() and
            // setRecordCount() left them.
            if (column.name == QLatin1String("ROWNUM"))
                m->setText(r, c, QString::number(r + 1));
            else if (column.name == QLatin1String("CHK"))
                m->setBoolean(r, c, false);
            else if (column.name == QLatin1String("AS_NUM"))
                m->setText(r, c, AsTicket::Number(rows.text(r, date), rows.text(r, serial).toInt()));
            else if (column.name == QLatin1String("FEEGBN"))
                m->setText(r, c, rows.text(r, at) == QLatin1String("1") ? paid : free);
            else if (at < 0)
                continue;
            else if (column.kind == Grid::Kind::Number)
                m->setNumber(r, c, rows.text(r, at).toDouble());
            else
                m->setText(r, c, rows.text(r, at));
        }
    }
    m->endUpdate();
}

} // namespace AsTicketList
