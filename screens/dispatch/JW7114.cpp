/*
 * The counterpart of TfJW7113: for each checked zone it writes the hand-on row and removes the
 * driver row, then changes the grid row to match. The window closes only when WriteCheckedZones()
 * reports success.
 */
#include "screens/dispatch/JW7114.h"

#include "screens/dispatch/zonemaster.h"
#include "screens/dispatch/zonestatements.h"

TfJW7114::TfJW7114(TZoneMasterScreen *host)
    : TZoneBulkDialog(host, "fJW7114", QStringLiteral("배송사일괄등록-[JW7114]"), QStringLiteral("배송사 일괄등록"))
{
    AddCodeEdit("DEVCDE_SA", QStringLiteral("배송사코드"),
                TZoneMasterScreen::CarrierLookupSql(host->HasCarrierList(), host->HostCode(),
                                                    {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6"),
                                                     QStringLiteral("7")}));
}

void TfJW7114::Register()
{
    const QString other = Code();
    if (other.isEmpty() || !m_host)
        return;
    const QString name = CodeName();
    const bool written = WriteCheckedZones(
        [&other](Net::TRequest &db, const QString &carrier, const QString &zone, double rate) {
            // The host's carrier takes the seller's place in J711 and the chosen one is its
            // carrier. The rate moves along, so DoFind() finds it there once the J712 row is gone.
            ZoneStatements::ReplaceSellerZone(db, carrier, zone, other, rate);
            ZoneStatements::DeleteDriverZone(db, carrier, zone);
        },
        [&](TZoneMasterScreen *h, int r) {
            h->SetCellText(QStringLiteral("TARDEV"), r, other);
            h->SetCellText(QStringLiteral("TARNME"), r, name);
            // A driver code left in the cell would make the host's next SaveRow() write the J712
            // row again.
            h->SetCellText(QStringLiteral("BAESAB"), r, QString());
            h->SetCellText(QStringLiteral("BAENME"), r, QString());
            h->SetCellText(QStringLiteral("CHKBOX"), r, QStringLiteral("N"));
        });
    if (written)
        close();
}
