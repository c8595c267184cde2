/*
 * Turns the checked rows of a grid into delivery records, working from the top row down.
 * CheckedRows binds a Cell to the current row, lets the caller's functions filter and convert it,
 * and passes the scan to DeliveryStep::Write. Both the history writer and the transaction use
 * fKDM->db, so a row's state and history commit together.
 */
#include "screens/scans/deliveryconfirm.h"

#include "core/data/kdm.h"
#include "core/data/statushistory.h"
#include "core/framework/qdgrid.h"
#include "core/framework/servertransaction.h"
#include "screens/scans/scanform.h"
#include "screens/scans/scangrid.h"

#include <QProgressBar>

namespace DeliveryConfirm {

// Start and NotePrevious keep their defaults, so the scan is a completion that notes an earlier
// driver; ActingCompany stays empty.
DeliveryStep::Scan RowScan(const Cell &cell)
{
    DeliveryStep::Scan scan;
    scan.Label = cell("BACODE");
    scan.Date = cell("BAEDAT");
    scan.Time = cell("BAETIM");
    scan.Driver = cell("BAESAB");
    scan.Carrier = cell("DEVCDE");
    scan.CarrierName = cell("DEVNME");
    scan.DriverName = cell("BAENME");
    scan.Mobile = cell("MODTEL");
    return scan;
}

void CheckedRows(QWidget *form, TqdGrid *grid, QProgressBar *gauge, StatusHistory::Writer &history,
                 const std::function<bool(const Cell &)> &writable,
                 const std::function<DeliveryStep::Scan(const Cell &)> &toScan)
{
    gauge->setValue(0);
    Net::TRequest *db = fKDM->db;
    history.SetConnection(db);
    const int total = grid->RecordCount();
    for (int row = 0; row < total; ++row) {
        const Cell cell = [grid, row](const char *field) { return ScanGrid::Text(grid, row, QString::fromLatin1(field)); };
        if (cell("CHKBOX") != QLatin1String("Y") || !writable(cell))
            continue;
        bool ok = false;
        try {
            TServerTransaction tx(db);
            if (tx.Started()) {
                // The answer is not looked at: a line passed over commits with nothing written and
                // the loop goes on.
                DeliveryStep::Write(db, history, toScan(cell));
                ok = tx.Commit();
            }
        } catch (const std::exception &) {
            ok = false;
        }
        if (!ok) {
            ScanForm::Say(form, QStringLiteral("데이타가 저장이 안되었습니다"));
            gauge->setValue(0);
            return;
        }
        // Skipped rows do not move the gauge; the second of 8 rows gives 2 * 100 / 8 = 25.
        ScanForm::SetGauge(gauge, (row + 1) * 100 / total);
    }
    ScanGrid::Clear(grid);
    ScanForm::Say(form, QStringLiteral("완료 되었습니다..\r"));
    gauge->setValue(0);
}

} // namespace DeliveryConfirm
