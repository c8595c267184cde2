#pragma once
// TfLB5240: a travel agency's order lines allocated to contractors; the
// second view lists the allocated lines, whose allocation can be released
// while nothing has happened to them.
#include "screens/dispatch/sellerlines.h"

class TfLB5240 : public TSellerLineScreen {
    Q_OBJECT
public:
    explicit TfLB5240(QWidget *owner = nullptr);

    // "할 당": the checked lines' contractor and the allocation date.
    void cxButton1Click();
    // "할당해제": the allocation of the checked lines released.
    void cxButton2Click();
    // "수탁사등록": the contractor batch dialog TfJW7211.
    void cxButton6Click();
    // "자체할당": the company itself as the checked rows' contractor (grid only).
    void cxButton7Click();
    bool BatchOwnCarriers() const override { return m_hasOwnCarriers; }

    // "YYYY/MM/DD" of a stored date with its "\" and "/" removed.
    static QString ShownDate(const QString &stored);

protected:
    void FirstShown() override { FollowView(); }
    void RowFilled(int record) override;
    void PickCode(int record, int c) override;
    bool ValidateCell(int record, int c, QVariant &value) override;

private:
    void FollowView();
    QList<int> AssignedCheckedRows();
    bool RefreshOwnCarriers();
    QString ContractorList() const;

    QPushButton *cxButton1 = nullptr, *cxButton2 = nullptr, *cxButton6 = nullptr, *cxButton7 = nullptr;
    bool m_hasOwnCarriers = false;
};
