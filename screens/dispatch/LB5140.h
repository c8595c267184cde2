#pragma once
// TfLB5140: a seller's new shipment lines given their carrier and maker and
// confirmed for shipment; the second view lists the confirmed lines.
#include "screens/dispatch/sellerlines.h"

class TfLB5140 : public TSellerLineScreen {
    Q_OBJECT
public:
    explicit TfLB5140(QWidget *owner = nullptr);

    // "배송사자동지정": carriers for the checked installation rows (grid only).
    void cxButton2Click();
    // "주문출고확정": writes carrier, maker, date and delivery way of the checked rows.
    void cxButton1Click();
    // "주문출고취소": sends the checked lines back to the unconfirmed view.
    void N7Click();
    // The save action: in the confirmed view the focused row's maker is
    // written at once; in the other view nothing.
    void MakerSave();
    void DoSave() override { MakerSave(); }
    // The batch dialogs "배송사일괄등록" (0, TfJW7111) and "제조사일괄등록" (1, TfJW7115).
    void OpenBatchDialog(int which);
    // The own carrier and maker lists of the company (L005, L006) exist.
    bool HasOwnCarriers() const { return m_hasOwnCarriers; }
    bool HasOwnMakers() const { return m_hasOwnMakers; }
    bool BatchOwnCarriers() const override { return m_hasOwnCarriers; }
    bool BatchOwnMakers() const override { return m_hasOwnMakers; }

protected:
    void PickCode(int record, int c) override;
    bool ValidateCell(int record, int c, QVariant &value) override;

private:
    static bool KindMayConfirm(const QString &kind);
    bool RefreshOwnLists();

    QPushButton *cxButton1 = nullptr, *cxButton2 = nullptr;
    bool m_hasOwnCarriers = false, m_hasOwnMakers = false;
};
