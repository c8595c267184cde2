#pragma once
// TfLE5215W "배송스캔등록": the scan popup of the delivery scan. Each scanned
// label of the host's carrier becomes a pending row ("N") of the host's
// grid, with the server time of the scan and the host's driver; "삭제"
// takes a pending row out again. Nothing is written here: the host's
// confirmation writes the rows.
#include "screens/scans/scanentry.h"

class TqdGrid;

// What the popup takes of its host screen.
struct TDeliveryScanRun {
    TqdGrid *Grid = nullptr;
    QString Carrier;        // the host's carrier code
    QString Driver;         // the host's driver code
    QString DriverName;     // the host's driver name
    bool Start = true;      // work kind "배송출발" (else "배송완료")
    QString HostCaption;
};

class TfLE5215W : public TScanEntryPopup {
    Q_OBJECT
public:
    TfLE5215W(QWidget *owner, const TDeliveryScanRun &run);

protected:
    void LabelEntered(const QString &label) override;

private:
    void Register(const QString &label, const QVariantMap &line);
    void Remove(const QString &label);
    void Refuse();

    TDeliveryScanRun m_run;
};
