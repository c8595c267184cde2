#pragma once
// TfLI5128 "오더상황조회-": one intangible (travel) order line with its
// delivery state, product code and the two companies, beside the tracking
// page. Built like the shipment tracking window, but Enter searches the typed
// number directly, nothing is masked and no usage rows are written.
#include "core/framework/attr.h"
#include "core/framework/superform.h"

class QPushButton;
class TqdEdit;
class TqdNavigator;
class TqdPanel;
namespace StatusBoard {
class TrackingBrowser;
}

class TfLI5128 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfLI5128(QWidget *owner);

    void InitForm() override;
    void DoFind() override { FindOrder(); }

    // Looks the line up by label (BACODE_SA), then by match code (MATCDE_SA).
    Q_INVOKABLE void FindOrder();

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *MR = nullptr;
    TqdEdit *MATCDE_SA = nullptr, *BACODE_SA = nullptr, *ORDCDE_SA = nullptr, *OWNTEL_SA = nullptr,
            *GUUBUN_SA = nullptr;
    QPushButton *finda = nullptr, *csbtn = nullptr;
    StatusBoard::TrackingBrowser *WebBrowser1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Empty();
    void FocusNumber();

    TqdAreaAttr m_saAttr, m_mrAttr;
    bool m_searched = false;
};
