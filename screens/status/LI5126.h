#pragma once
// TfLI5126 "화물추적조회-": one shipment line with its delivery state, the
// carrier, driver and fee kind, beside the operator's tracking page. Opened
// from the menu (empty) or by other screens on one of their rows, which fill
// the hidden search fields (by object name) and `RowStatus` and then call
// FindShipment. Reads only; writes nothing but usage rows.
#include "screens/status/trackingwindow.h"

namespace Net {
class DataSet;
}

class TfLI5126 : public TTrackingWindow {
    Q_OBJECT
    Q_PROPERTY(QString RowStatus READ RowStatus WRITE SetRowStatus)
public:
    explicit TfLI5126(QWidget *owner);

    void DoFind() override { FindShipment(); }

    // The line's status as the creating screen shows it.
    QString RowStatus() const { return m_rowStatus; }
    void SetRowStatus(const QString &status) { m_rowStatus = status; }

    // Looks the line up by label (BACODE_SA), then by match code (MATCDE_SA).
    Q_INVOKABLE void FindShipment();

    TqdEdit *PIKCHKDSC_SA = nullptr;

protected:
    // Enter: the label of the typed number's first line, then the search.
    void EnterPressed() override;

private:
    void CsClick();
    // The line by one condition; answers the rows (throws on a failure).
    Net::DataSet Lookup(const QString &column, const QString &value, const QString &scope, const QVariantList &params);
    void ShowLine(const Net::DataSet &line);
    void Empty();

    QString m_rowStatus;
};
