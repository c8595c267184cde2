#pragma once
// The delivery start or delivery complete of one line as a scan records it:
// the line's L333 row (updated by label, else inserted) and its history row
// "18" "배송출발" or "19" "배송완료", written in the caller's transaction.
// Shared by the delivery scan's confirmation and the delivery-complete batch.
#include <QString>

namespace Net {
class TRequest;
}
namespace StatusHistory {
class Writer;
}

namespace DeliveryStep {

struct Scan {
    bool Start = false;   // "배송출발"; else "배송완료"
    QString Label;
    QString Date, Time;   // YYYYMMDD, HHMM of the scan
    QString Driver, Carrier;
    QString CarrierName, DriverName, Mobile;   // the history row's POSTNM, POSTSA, POSTTE
    // Whether a completion notes the earlier different driver in OPDSAB;
    // without it the update leaves OPDSAB as it is.
    bool NotePrevious = true;
    QString ActingCompany;   // the history row's SABUNN
};

// The line is read again with a lock first: a label without a line, a
// cancelled line or one delivered already is passed over (answers false,
// nothing written). The earlier driver goes into OPDSAB only when it
// differs from this one (when the scan notes it). Statements throw; the
// caller rolls back.
bool Write(Net::TRequest *db, StatusHistory::Writer &history, const Scan &scan);

} // namespace DeliveryStep
