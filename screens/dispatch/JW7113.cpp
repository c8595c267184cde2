/*
 * Gives WriteCheckedZones() two callbacks: the first changes one zone's rows in the database, the
 * second brings the host's grid row in line with them. The window is finished through Done() only
 * when the writing is reported as successful.
 */
#include "screens/dispatch/JW7113.h"

#include "screens/dispatch/zonemaster.h"
#include "screens/dispatch/zonestatements.h"

TfJW7113::TfJW7113(TZoneMasterScreen *host)
    : TZoneBulkDialog(host, "fJW7113", QStringLiteral("배송사원일괄등록-[JW7113]"), QStringLiteral("배송사원 일괄등록"))
{
    // Every driver of the carrier, retired ones included.
    AddCodeEdit("BASCDE_SA", QStringLiteral("배송사원코드"),
                TLookupSql(QStringLiteral("select BASCDE[코드], KORNME[배송사원명] from T101 WHERE DEVCDE = :DEVCDE"))
                    .Bind(QStringLiteral("DEVCDE"), host->HostCode()));
}

void TfJW7113::Register()
{
    const QString driver = Code();
    if (driver.isEmpty() || !m_host)
        return;
    const QString name = CodeName();
    // The driver row and the removal of the hand-on row stand or fall
    // together: a zone never keeps both.
    const bool written = WriteCheckedZones(
        [&driver](Net::TRequest &db, const QString &carrier, const QString &zone, double rate) {
            ZoneStatements::ReplaceDriverZone(db, carrier, zone, driver, rate);
            ZoneStatements::DeleteSellerZone(db, carrier, zone);
        },
        [&](TZoneMasterScreen *h, int r) {
            h->SetCellText(QStringLiteral("BAESAB"), r, driver);
            h->SetCellText(QStringLiteral("BAENME"), r, name);
            // The cells must follow the deleted J711 row: SaveRow() of the host writes a hand-on
            // row for any code it finds in TARDEV, so one left here would come back with the next
            // edit of the row.
            h->SetCellText(QStringLiteral("TARDEV"), r, QString());
            h->SetCellText(QStringLiteral("TARNME"), r, QString());
            h->SetCellText(QStringLiteral("CHKBOX"), r, QStringLiteral("N"));
        });
    if (written)
        Done();
}
