#pragma once
// TfPE0001 "거래처설정-": a customer's settings: his carriers, makers and
// sellers, the printouts he uses, the titles of his option fields, how his
// carriers are classified and the two carrier flags of his company row.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <QList>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QTabWidget;
class TqdEdit;
class TqdPanel;
class TqdPopEdit;
class TRadioGroup;
namespace Grid {
class View;
}

class TfPE0001 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfPE0001(QWidget *owner);

    enum Tab { tabCarriers, tabMakers, tabSellers, tabPrint, tabOptions };

    // The screen works through its own buttons; the navigator's actions are empty.
    void DoFind() override {}
    void DoSave() override {}
    void DoCancel() override {}
    void DoClose() override {}

    // The P-001 keys of the invoice forms, the last two digits of their L008
    // columns; load, the invoice switch and save all work from this one list.
    static const QStringList &InvoiceCodes();

    void findaClick();
    void cxButton10Click();
    void Load();

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr;
    TqdPopEdit *DEVCDE_SA = nullptr;
    TqdEdit *DEVNME_SA = nullptr;
    QPushButton *findaB = nullptr, *cxButton10 = nullptr, *PrintSetB = nullptr;
    QTabWidget *PageControl1 = nullptr;
    TRadioGroup *GubunRG = nullptr, *BgnordRG = nullptr;
    QWidget *CarrierBox = nullptr;
    QGroupBox *AllDevBox = nullptr, *TarDevBox = nullptr;
    QCheckBox *PyogumCB = nullptr;
    Grid::View *DevGrid = nullptr, *TarDevGrid = nullptr, *MakGrid = nullptr, *TarMakGrid = nullptr;
    Grid::View *PanGrid = nullptr, *TarPanGrid = nullptr, *OptGrid = nullptr;
    TRadioGroup *Prn01RG = nullptr, *Prn02RG = nullptr, *Prn07RG = nullptr, *Prn08RG = nullptr;
    TRadioGroup *InvoiceRG = nullptr;
    QGroupBox *InvoiceForms = nullptr;        // "배송장양식선택": one check box per form
    QList<QCheckBox *> InvoiceItems;          // each holds its P-001 code as property "code"

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Pair;
    static const Pair &PairAt(int index);   // 0 carriers, 1 makers, 2 sellers
    void BuildCarriersTab();
    QWidget *BuildListTab(int pair, const QString &allCaption, const QString &regCaption, const QString &hint);
    void BuildPrintTab();
    void BuildOptionsTab();
    void ApplyUserKindTabs();
    void GubunChanged(int index);
    void InvoiceChanged(int index);
    void ClearInvoiceForms();
    void FillInvoiceForms();
    void LoadPrintFlags(const QString &customer);
    void RegisterClick(int pair);
    void DeleteClick(int pair);
    bool SaveCarriersTab(const QString &customer);
    bool SavePrintTab(const QString &customer);
    bool SaveOptionsTab(const QString &customer);
    QString Customer() const;
    bool RequireCustomer();
    void Inform(const QString &text);
    void UsageRow(const QString &caption);

    TqdAreaAttr m_saAttr;
    QString m_witgbn;   // WITGBN of the partner's company, read when shown
    bool m_travel = false;
    bool m_shown = false;
};
