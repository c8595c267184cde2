/*
 * Records one scanned delivery step: it reads the open line by its label, writes the line's L333
 * row and appends a history row. Scan.Start chooses which columns are written and which event is
 * logged. No transaction is opened here, so the caller must have one running on db and must have
 * set the history writer's connection to the same db.
 */
#include "screens/scans/deliverystep.h"

#include "core/data/statushistory.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"

namespace DeliveryStep {

bool Write(Net::TRequest *db, StatusHistory::Writer &history, const Scan &scan)
{
    // The outer joins keep a line that has no L333 or L111_JOBS row yet, and COALESCE makes the
    // missing values count as empty. The check and the lock are one statement, so the line cannot
    // be completed by another transaction between this read and the writes below.
    const Net::DataSet line = db->Open(
        QStringLiteral("SELECT A.ORDCDE, A.MATCDE, G.ORDCDE AS HASSTATE, COALESCE(G.BAESAB, '') AS OLDSAB "
                       "FROM L222 A LEFT OUTER JOIN L333 G ON G.ORDCDE = A.ORDCDE AND G.MATCDE = A.MATCDE "
                       "LEFT OUTER JOIN L111_JOBS Y ON Y.BACODE = A.BACODE "
                       "WHERE A.BACODE = ? AND COALESCE(Y.ORCDA2, '') = '' AND COALESCE(G.BAEDAT, '') = '' "
                       "FOR UPDATE"),
        {scan.Label});
    if (line.rowCount() == 0)
        return false;
    const QString ordcde = line.text(0, 0), matcde = line.text(0, 1);
    const QString oldDriver = line.text(0, 3);
    // With old driver 100 and scanned driver 200 this is 100; with the same driver, or none
    // before, it is empty.
    const QString previous = !oldDriver.isEmpty() && oldDriver != scan.Driver ? oldDriver : QString();
    const QString &label = scan.Label, &date = scan.Date, &time = scan.Time;
    // A start leaves BAEDAT alone, which the query above tests, so a started line can still be
    // completed later.
    if (scan.Start)
        StatusHistory::UpdateElseInsert(
            db, QStringLiteral("L333"), {QStringLiteral("BACODE")}, {label},
            {"SABUNN", "BAESAB", "DCHDAT", "DCRDAT", "DCRTIM", "OPDSAB"},
            {scan.Carrier, scan.Driver, date, date, time, previous},
            {"BACODE", "ORDCDE", "MATCDE", "DCRDAT", "DCRTIM", "DCHDAT", "BAESAB", "SABUNN"},
            {label, ordcde, matcde, date, time, date, scan.Driver, scan.Carrier});
    else {
        QStringList set{"BAECDE", "BAEDAT", "BAETIM", "BAESAB", "SABUNN"};
        QVariantList values{QStringLiteral("01"), date, time, scan.Driver, scan.Carrier};
        // An empty previous is written too and clears OPDSAB; leaving the column out of the list
        // is what preserves it.
        if (scan.NotePrevious) {
            set << QStringLiteral("OPDSAB");
            values << previous;
        }
        StatusHistory::UpdateElseInsert(
            db, QStringLiteral("L333"), {QStringLiteral("BACODE")}, {label}, set, values,
            {"BACODE", "ORDCDE", "MATCDE", "BAEDAT", "BAETIM", "SABUNN", "BAESAB", "BAECDE"},
            {label, ordcde, matcde, date, time, scan.Carrier, scan.Driver, QStringLiteral("01")});
    }
    StatusHistory::Row event;
    event.OrdCde = ordcde;
    event.MatCde = matcde;
    event.BaCode = label;
    event.JngNum = QString::fromLatin1(scan.Start ? StatusHistory::Event::DeliveryStart
                                                  : StatusHistory::Event::DeliveryComplete);
    event.JngCde = scan.Start ? StatusHistory::Text::DeliveryStart : StatusHistory::Text::DeliveryComplete;
    event.JngDat = date;
    event.JngTim = time;
    event.RevMan = scan.Start ? date : QString();
    event.PostNm = scan.CarrierName;
    event.PostSa = scan.DriverName;
    event.PostTe = scan.Mobile;
    event.SabUnn = scan.ActingCompany;
    history.Append(event);
    return true;
}

} // namespace DeliveryStep
