#pragma once
// TfLE5011: the sales agencies (L101 rows of department "701"), each with one
// sign-in account whose rights are copied from a template user, and the
// one-off re-assignment of drivers to delivered lines.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <QString>

class QLineEdit;
class QPushButton;
class TqdCalEdit;
class TqdEdit;
class TqdGrid;
class TqdPanel;

class TfLE5011 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfLE5011(QWidget *owner = nullptr);

    void DoFind() override;
    void DoNew() override;
    void DoSave() override;
    void DoCancel() override;
    void DoDelete() override;
    void DoPrint() override {}
    void DoNick1() override;

    // The login box's save, the driver re-assignment, the zip-code lookup.
    void btn3Click();
    void Button1Click();
    void SABZIPClick();

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *MR = nullptr, *DG = nullptr;
    QLineEdit *USERNM_SA = nullptr;
    TqdEdit *SABUNN_MR = nullptr, *KORNME_MR = nullptr, *KORNM1_MR = nullptr, *SABTEL_MR = nullptr,
            *MODTEL_MR = nullptr, *SABZIP_MR = nullptr, *SABADD_MR = nullptr, *ENTCDE_MR = nullptr,
            *ENTTME_MR = nullptr, *DPTCDE_MR = nullptr;
    TqdCalEdit *STRDAT_MR = nullptr, *ENDDAT_MR = nullptr;
    QPushButton *SABZIP_btn = nullptr, *Button1 = nullptr, *btn3 = nullptr;
    QLineEdit *IDENME_MG = nullptr, *PASSWD_MG = nullptr;
    TqdGrid *grd = nullptr;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void InitForm() override;
    bool SaveInTransaction();
    void LoadLogin();
    void ShowRow(int dataRow);
    void FocusChanged(QWidget *old, QWidget *now);
    QString CurrentAgency() const;
    int Say(const QString &text, int kind = 2, int buttons = 4, const QString &title = {});

    TqdAreaAttr m_saAttr, m_mrAttr, m_dgAttr;
    bool m_shown = false;
};
