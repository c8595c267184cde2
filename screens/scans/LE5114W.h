#pragma once
// TfLE5114W "스 캔 등 록": an arriving overseas parcel is scanned by its order
// number with the product kind chosen in the dialog. The scan is recorded in
// L135 (REPLACE: a second scan overwrites date and kind) and shown in the
// host screen's grid: an order already listed is updated with a beep, a new
// one appended and the grid sorted so the newest stands first. The number is
// used as typed; the dialog plays no sounds.
#include "core/framework/attr.h"
#include "screens/scans/scanentry.h"

class TqdEdit;
class TqdNavigator;
class TqdPanel;
class TqdPopEdit;

class TfLE5114W : public TScanEntryPopup {
    Q_OBJECT
public:
    explicit TfLE5114W(QWidget *owner, TqdGrid *host);

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr;
    TqdPopEdit *PUMGBN_SA = nullptr;
    TqdEdit *PUMNME_SA = nullptr;
    QLineEdit *DUNCDE_SA = nullptr;   // the scan field

protected:
    void LabelEntered(const QString &number) override;
    void showEvent(QShowEvent *event) override;

private:
    // Shows the recorded scan in the host grid; false after a failed read.
    void ShowInHost(const QString &number, const QString &today);

    TqdAreaAttr m_saAttr;
};
