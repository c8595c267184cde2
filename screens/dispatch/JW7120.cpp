/*
 * Reads one rate from its edit field and takes it through the ticked zones of the host: the
 * database statement runs first, then the grid cell follows. What a zone holds in BAESAB and
 * TARDEV decides which statement applies. Done is reached only when the whole run went through.
 */
#include "screens/dispatch/JW7120.h"

#include "core/data/kdm.h"
#include "core/framework/qdpanel.h"
#include "screens/dispatch/zonemaster.h"
#include "screens/dispatch/zonestatements.h"
#include "screens/masters/mastersupport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

TfJW7120::TfJW7120(TZoneMasterScreen *host)
    : TZoneBulkDialog(host, "fJW7120", QStringLiteral("정산율일괄등록-[JW7120]"), QStringLiteral("정산율 일괄등록"))
{
    EditRow()->addWidget(NamedLabel(SA, "", QStringLiteral("정산율")));
    JNGRAT_SA = NamedLineEdit(SA, "JNGRAT_SA", QStringLiteral("정산율"));
    // Up to nine whole digits and the two decimals the tables keep.
    JNGRAT_SA->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d{0,9}(\\.\\d{0,2})?")), JNGRAT_SA));
    JNGRAT_SA->setAlignment(Qt::AlignRight);
    EditRow()->addWidget(JNGRAT_SA);
    EditRow()->addWidget(NamedLabel(SA, "cxMemo", QStringLiteral("* 배송사원 또는 타배송사\n가 먼저 지정되 있어야 \n합니다.")));
}

void TfJW7120::Register()
{
    if (!m_host)
        return;
    TZoneMasterScreen *h = m_host;
    const QString carrier = h->HostCode();
    const double rate = JNGRAT_SA->text().toDouble(); // empty: 0
    for (int r : h->CheckedRows()) {
        const QString zone = h->Cell(QStringLiteral("CODKEY"), r);
        try {
            // Two separate tests, not an either-or. A zone with neither code gets no rate but
            // still loses its tick below.
            if (!h->Cell(QStringLiteral("BAESAB"), r).isEmpty()) {
                ZoneStatements::SetDriverZoneRate(*fKDM->db, carrier, zone, rate);
                h->SetCellText(QStringLiteral("JNGRAT"), r, rate);
            }
            if (!h->Cell(QStringLiteral("TARDEV"), r).isEmpty()) {
                ZoneStatements::SetSellerZoneRate(*fKDM->db, carrier, zone, rate);
                h->SetCellText(QStringLiteral("JNGRAT"), r, rate);
            }
        } catch (const std::exception &) {
            // A failure ends the run here: zones handled before it are already unticked, this one
            // and the later ones keep their ticks.
            UpdateFailed();
            return;
        }
        h->SetCellText(QStringLiteral("CHKBOX"), r, QStringLiteral("N"));
    }
    h->Redraw();
    Done();
}
