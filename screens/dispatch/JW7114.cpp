#include "screens/dispatch/JW7114.h"

#include "core/data/kdm.h"
#include "core/framework/servertransaction.h"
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
    TZoneMasterScreen *h = m_host;
    const QString carrier = h->HostCode();
    for (int r : h->CheckedRows()) {
        const QString zone = h->Cell(QStringLiteral("CODKEY"), r);
        const double rate = h->Cell(QStringLiteral("JNGRAT"), r).toDouble();
        bool ok = false;
        try {
            ok = TServerTransaction::Run(fKDM->db, [&] {
                ZoneStatements::ReplaceSellerZone(*fKDM->db, carrier, zone, other, rate);
                ZoneStatements::DeleteDriverZone(*fKDM->db, carrier, zone);
                return true;
            });
        } catch (const std::exception &) {
            ok = false;
        }
        if (!ok) {
            UpdateFailed();
            return;
        }
        h->SetCellText(QStringLiteral("TARDEV"), r, other);
        h->SetCellText(QStringLiteral("TARNME"), r, CodeName());
        h->SetCellText(QStringLiteral("BAESAB"), r, QString());
        h->SetCellText(QStringLiteral("BAENME"), r, QString());
        h->SetCellText(QStringLiteral("CHKBOX"), r, QStringLiteral("N"));
    }
    h->Redraw();
    close();
}
