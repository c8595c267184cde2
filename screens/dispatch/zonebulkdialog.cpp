/*
 * Runs one write per checked zone of the host screen, each in a transaction of its own, and
 * changes the host's grid cells only after that write committed. A failure ends the loop through
 * UpdateFailed, so zones already written stay written and later ones are untouched.
 */
#include "screens/dispatch/zonebulkdialog.h"

#include "core/data/kdm.h"
#include "core/framework/servertransaction.h"
#include "screens/dispatch/zonemaster.h"

TZoneBulkDialog::TZoneBulkDialog(TZoneMasterScreen *host, const char *formName, const QString &caption,
                                 const QString &title)
    : TBatchDialog(host, formName, caption, title), m_host(host)
{
}

void TZoneBulkDialog::UpdateFailed()
{
    // The QPointer reads null once the screen is destroyed, which a modeless dialog can outlive.
    if (m_host)
        m_host->Redraw();
    SayUpdateFailed();
}

bool TZoneBulkDialog::WriteCheckedZones(
    const std::function<void(Net::TRequest &db, const QString &carrier, const QString &zone, double rate)> &write,
    const std::function<void(TZoneMasterScreen *host, int row)> &cells)
{
    TZoneMasterScreen *h = m_host;
    if (!h)
        return false;
    const QString carrier = h->HostCode();
    for (int r : h->CheckedRows()) {
        const QString zone = h->Cell(QStringLiteral("CODKEY"), r);
        const double rate = h->Cell(QStringLiteral("JNGRAT"), r).toDouble();
        bool ok = false;
        try {
            ok = TServerTransaction::Run(fKDM->db, [&] {
                write(*fKDM->db, carrier, zone, rate);
                return true;
            });
        } catch (const std::exception &) {
            // An exception ends like a Run that answers false: same message, same stop.
            ok = false;
        }
        if (!ok) {
            UpdateFailed();
            return false;
        }
        cells(h, r);
    }
    h->Redraw();
    return true;
}
