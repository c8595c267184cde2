#pragma once
// TfLI5128 "오더상황조회-": one intangible (travel) order line with its
// delivery state, product code and the two companies, beside the tracking
// page. Built like the shipment tracking window, but Enter searches the typed
// number directly, nothing is masked and no usage rows are written.
#include "screens/status/trackingwindow.h"

class TfLI5128 : public TTrackingWindow {
    Q_OBJECT
public:
    explicit TfLI5128(QWidget *owner);

    void DoFind() override { FindOrder(); }

    // Looks the line up by label (BACODE_SA), then by match code (MATCDE_SA).
    Q_INVOKABLE void FindOrder();

protected:
    // Enter searches the typed number as it is.
    void EnterPressed() override { FindOrder(); }

private:
    void Empty();
};
