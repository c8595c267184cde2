#pragma once
// TfJE7110: for one seller, which carrier delivers each delivery zone (J711);
// zones listed without ("미등록") or with ("등록") a carrier, edited in the
// grid, assigned in bulk by TfJW7110 and deleted in bulk.
#include "screens/dispatch/zonemaster.h"

class TqdEdit;
class TqdPopEdit;
class TRadioGroup;
class QPlainTextEdit;
#include "screens/dispatch/JW7110.h"

class TfJE7110 : public TZoneMasterScreen {
    Q_OBJECT
public:
    explicit TfJE7110(QWidget *owner = nullptr);

    QString HostCode() const override;
    void InitForm() override;
    void DoFind() override;
    // "일괄등록": opens the bulk carrier dialog over the checked rows.
    void BulkRegister();
    // "일괄삭제": deletes the checked rows' J711 rows, then searches again.
    void BulkDelete();
    // The bulk dialog last opened (null when closed).
    TfJW7110 *Dialog() const { return m_dialog; }

protected:
    bool SaveRow(int r) override;

private:
    TqdPopEdit *PANCDE_SA = nullptr;
    TqdEdit *PANNME_SA = nullptr;
    TRadioGroup *cxRadio = nullptr;
    QPlainTextEdit *cxMemo = nullptr;
    QPointer<TfJW7110> m_dialog;
};
