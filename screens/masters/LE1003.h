#pragma once
// TfLE1003 "쇼핑몰신용코드등록-[LE1003]": issues a seller's credit number for a
// shopping mall (the mall code, "-", the seller code; one per seller and
// mall) and lists the numbers issued with their approval.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

class QPushButton;
class TqdEdit;
class TqdPanel;
class TqdPopEdit;
namespace Grid {
class View;
}

class TfLE1003 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfLE1003(QWidget *owner);

    void DoFind() override { Search(); }
    void DoNew() override {}
    void DoSave() override {}
    void DoCancel() override {}
    void DoPrint() override {}
    void DoNick1() override {}

    void Search();
    void RegisterClick();

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *MR = nullptr;
    TqdPopEdit *PANCDE_SA = nullptr, *SHPCDE_MR = nullptr;
    TqdEdit *PANNME_SA = nullptr, *SHPNME_MR = nullptr;
    QPushButton *findaB = nullptr, *RegisterB = nullptr;
    Grid::View *cxGrid1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The seller worked on: a partner's own company, else the chosen one.
    QString Seller() const;
    void AppendRow(const QString &seller, const QString &mall, const QString &number, const QString &date,
                   bool permit);
    void Inform(const QString &text);

    TqdAreaAttr m_saAttr, m_mrAttr;
    bool m_shown = false;
};
