#pragma once
// TfJE7112: for one carrier, which of its drivers delivers each zone (J712)
// or to which other carrier it hands the zone on (J711 with the carrier as
// seller), with the zone's settlement rate; edited in the grid, assigned in
// bulk by TfJW7113, TfJW7114 and TfJW7120, deleted in bulk.
#include "screens/dispatch/zonemaster.h"

class TqdEdit;
class TqdPopEdit;
#include "screens/dispatch/zonebulkdialog.h"

class TfJE7112 : public TZoneMasterScreen {
    Q_OBJECT
public:
    explicit TfJE7112(QWidget *owner = nullptr);

    QString HostCode() const override;
    void InitForm() override;
    void DoFind() override;
    void BulkDelete();                      // "일괄삭제"
    void OpenDialog(int which);             // 0 "사원일괄등록", 1 "타배송사 일괄등록", 2 "정산율일괄등록"
    TZoneBulkDialog *Dialog() const { return m_dialog; }

    // The driver lookups of a carrier: its active drivers, or all of them.
    static TLookupSql DriverLookupSql(const QString &carrier, bool activeOnly);

protected:
    bool SaveRow(int r) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    TqdPopEdit *DEVCDE_SA = nullptr, *BAESAB_SA = nullptr;
    TqdEdit *DEVNME_SA = nullptr, *BAENME_SA = nullptr;
    QPointer<TZoneBulkDialog> m_dialog;
};
