#pragma once
// TfLI5126 "화물추적조회-": one shipment line with its delivery state, the
// carrier, driver and fee kind, beside the operator's tracking page. Opened
// from the menu (empty) or by other screens on one of their rows, which fill
// the hidden search fields (by object name) and `RowStatus` and then call
// FindShipment. Reads only; writes nothing but usage rows.
#include "core/framework/attr.h"
#include "core/framework/superform.h"

class QPushButton;
class TqdEdit;
class TqdNavigator;
class TqdPanel;
namespace Net {
class DataSet;
}
namespace StatusBoard {
class TrackingBrowser;
}

class TfLI5126 : public TSuperForm {
    Q_OBJECT
    Q_PROPERTY(QString RowStatus READ RowStatus WRITE SetRowStatus)
public:
    explicit TfLI5126(QWidget *owner);

    void InitForm() override;
    void DoFind() override { FindShipment(); }

    // The line's status as the creating screen shows it.
    QString RowStatus() const { return m_rowStatus; }
    void SetRowStatus(const QString &status) { m_rowStatus = status; }

    // Looks the line up by label (BACODE_SA), then by match code (MATCDE_SA).
    Q_INVOKABLE void FindShipment();

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *MR = nullptr;
    TqdEdit *MATCDE_SA = nullptr, *BACODE_SA = nullptr, *ORDCDE_SA = nullptr, *OWNTEL_SA = nullptr,
            *GUUBUN_SA = nullptr, *PIKCHKDSC_SA = nullptr;
    QPushButton *finda = nullptr, *csbtn = nullptr;
    StatusBoard::TrackingBrowser *WebBrowser1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void LabelOfTypedNumber();
    void CsClick();
    // The line by one condition; answers the rows (throws on a failure).
    Net::DataSet Lookup(const QString &column, const QString &value, const QString &scope, const QVariantList &params);
    void ShowLine(const Net::DataSet &line);
    void Empty();
    void FocusNumber();

    TqdAreaAttr m_saAttr, m_mrAttr;
    QString m_rowStatus;
    bool m_searched = false;
};
