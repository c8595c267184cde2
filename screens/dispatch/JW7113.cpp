#include "screens/dispatch/JW7113.h"

#include "core/data/kdm.h"
#include "core/framework/servertransaction.h"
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
    TZoneMasterScreen *h = m_host;
    const QString carrier = h->HostCode();
    for (int r : h->CheckedRows()) {
        const QString zone = h->Cell(QStringLiteral("CODKEY"), r);
        const double rate = h->Cell(QStringLiteral("JNGRAT"), r).toDouble();
        // The driver row and the removal of the hand-on row stand or fall
        // together: a zone never keeps both.
        bool ok = false;
        try {
            ok = TServerTransaction::Run(fKDM->db, [&] {
                ZoneStatements::ReplaceDriverZone(*fKDM->db, carrier, zone, driver, rate);
                ZoneStatements::DeleteSellerZone(*fKDM->db, carrier, zone);
                return true;
            });
        } catch (const std::exception &) {
            ok = false;
        }
        if (!ok) {
            UpdateFailed();
            return;
        }
        h->SetCellText(QStringLiteral("BAESAB"), r, driver);
        h->SetCellText(QStringLiteral("BAENME"), r, CodeName());
        h->SetCellText(QStringLiteral("TARDEV"), r, QString());
        h->SetCellText(QStringLiteral("TARNME"), r, QString());
        h->SetCellText(QStringLiteral("CHKBOX"), r, QStringLiteral("N"));
    }
    h->Redraw();
    Done();
}
