#pragma once
// TfTE1010: the driver master (T101): search, add, edit, retire, app-login reset,
// text export and barcode cards. The guide master TfTE2010 is this screen with
// another TStaffKind.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"
#include "screens/masters/staffoutput.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class TqdCalEdit;
class TqdEdit;
class TqdGrid;
class TqdPanel;
class TqdPopEdit;

class TfTE1010 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfTE1010(QWidget *owner = nullptr);

    void InitForm() override;
    void DoFind() override;
    void DoNew() override;
    void DoSave() override;
    void DoCancel() override;
    void DoDelete() override;
    void CAClick(TqdNavigator *sender, TNickName button) override;

protected:
    TfTE1010(QWidget *owner, const TStaffKind &kind);
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void QueryStaff();
    void SaveInTransaction();
    bool SaveChangedKey();
    void ActionButton(QPushButton *button, TNickName action);
    void cxButton5Click();
    void openaClick();
    void cxButton1Click();
    void grdRowChanged(int oldRow, int newRow);
    void DANCHKClick();
    void FocusChanged(QWidget *old, QWidget *now);
    void StartTyping();
    void SetButtons();
    // Turns the navigator's new, save and delete off (a user who may not write).
    void LockWritingKeys();
    void AfterAction();
    void UsageRow(const QString &caption);
    bool Privileged() const;
    bool AdminLike() const;
    int Say(const QString &text, int kind = 2, int buttons = 4, QWidget *focus = nullptr);
    void ShowRowOf(const QString &staffCode);
    TStaffFilter Filter(bool orderByName) const;

    const TStaffKind &m_kind;
    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *MR = nullptr, *DG = nullptr;
    TqdPopEdit *DEVCDE_SA = nullptr, *DEVCDE_MR = nullptr;
    TqdEdit *DEVNME_SA = nullptr, *DEVNME_MR = nullptr, *BASCDE_MR = nullptr, *KORNME_MR = nullptr,
            *MODTEL_MR = nullptr, *CARNUM_MR = nullptr, *SEMAIL_MR = nullptr, *DANCHK_MR = nullptr,
            *ENTTME_MR = nullptr;
    TqdCalEdit *STRDAT_MR = nullptr, *ENDDAT_MR = nullptr;
    QLineEdit *KORNME_SA = nullptr, *KORNM2_MR = nullptr;
    QCheckBox *end_chk = nullptr, *DANCHK = nullptr;
    QPushButton *opena = nullptr, *cxButton1 = nullptr, *cxButton5 = nullptr;
    QPushButton *finda = nullptr, *newa = nullptr, *savea = nullptr, *cancela = nullptr, *deletea = nullptr;
    TqdGrid *grd = nullptr;
    TqdAreaAttr m_saAttr, m_mrAttr, m_dgAttr;
    std::vector<TReca> m_cards;
    bool m_typing = false;
    bool m_shown = false;
};
