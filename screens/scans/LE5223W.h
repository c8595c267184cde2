#pragma once
// TfLE5223W "스캔지정선택": scanning a label ticks its row in the receiving
// batch's list, or the row of its chained line when the line was handed to
// the listed company.
#include "screens/scans/scanentry.h"

class TfLB5141;

class TfLE5223W : public TScanEntryPopup {
    Q_OBJECT
public:
    explicit TfLE5223W(TfLB5141 *host);

    QLineEdit *CHNCDE_SA = nullptr;   // the label of the row ticked

protected:
    void LabelEntered(const QString &label) override;

private:
    // Ticks the listed row of `label` and shows it; false when it is not listed.
    bool TickListed(const QString &label);

    TfLB5141 *m_list;
};
