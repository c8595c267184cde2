/*
 * Writes the chosen carrier to J711 for the host's checked zones, keeping each row's seller and
 * rate. Register() works zone by zone, the statement first and the grid cells after it, and stops
 * at the first failure; the window closes only when all rows went through.
 */
#include "screens/dispatch/JW7110.h"

#include "core/data/kdm.h"
#include "core/framework/qdgrid.h"
#include "screens/dispatch/zonemaster.h"
#include "screens/dispatch/zonestatements.h"

TfJW7110::TfJW7110(TZoneMasterScreen *host)
    : TZoneBulkDialog(host, "fJW7110", QStringLiteral("배송사일괄등록-[JW7110]"), QStringLiteral("배송사 일괄등록"))
{
    AddCodeEdit("DEVCDE_SA", QStringLiteral("배송사코드"),
                TZoneMasterScreen::CarrierLookupSql(host->HasCarrierList(), host->HostCode(),
                                                    {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6"),
                                                     QStringLiteral("7"), QStringLiteral("8")}));
}

void TfJW7110::Register()
{
    const QString carrier = Code();
    if (carrier.isEmpty() || !m_host)
        return;
    TZoneMasterScreen *h = m_host;
    for (int r : h->CheckedRows()) {
        try {
            ZoneStatements::ReplaceSellerZone(*fKDM->db, h->Cell(QStringLiteral("PANCDE"), r),
                                              h->Cell(QStringLiteral("CODKEY"), r), carrier,
                                              h->Cell(QStringLiteral("JNGRAT"), r).toDouble());
        } catch (const std::exception &) {
            UpdateFailed();
            return;
        }
        // The cells change only once the statement has succeeded. Clearing CHKBOX here means that
        // after a failure just the failed row and those behind it are still ticked.
        h->SetCellText(QStringLiteral("DEVCDE"), r, carrier);
        h->SetCellText(QStringLiteral("DEVNME"), r, CodeName());
        h->SetCellText(QStringLiteral("CHKBOX"), r, QStringLiteral("N"));
    }
    h->Redraw();
    close();
}
