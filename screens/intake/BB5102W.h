#pragma once
// TfBB5102W "주문번호 중복제거-[BB5102W]": the orders of a loaded sheet that
// are on the server already. "주문정보 중복제거" hands each stored order
// over to the uploading company and takes its sheet rows out of the host's
// grid, so only new orders are created; "닫기" discards the whole sheet.
#include "core/framework/superform.h"
#include "screens/intake/duplicatehost.h"

#include <QList>
#include <QStringList>

class QLineEdit;
class QProgressBar;
class QPushButton;
class TqdNavigator;
namespace Grid {
class View;
}

class TfBB5102W : public TSuperForm {
    Q_OBJECT
public:
    static constexpr const char *kSellerUpload = "판매자고객주문데이터엑셀업로드";

    TfBB5102W(QWidget *owner, TDuplicateHost *host);

    void SetGroups(const QList<TDuplicateGroup> &groups, int duplicates, int toCreate);
    // The stored columns that take the uploading company.
    static QStringList HandOverColumns(const QString &kind, const QString &junchk, const QString &menuCaption);

    void findaClick();      // "주문정보 중복제거"
    void cxButton4Click();  // "닫기"
    void DoClose() override;
    // The order numbers the last run could not hand over.
    QStringList FailedOrders() const { return m_failed; }

    TqdNavigator *CA = nullptr;
    Grid::View *cxGrid1TableView1 = nullptr;
    QLineEdit *NumTotCount = nullptr, *NumCurCount = nullptr;
    QProgressBar *Gauge2 = nullptr;
    QPushButton *finda = nullptr, *cxButton4 = nullptr;

private:
    // Hands the stored order over; false when a statement failed.
    bool HandOver(const QString &order, const QString &tel);
    void RemoveHostRows(const QStringList &numbers);

    TDuplicateHost *m_host;
    QStringList m_failed;
};
