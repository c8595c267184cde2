#pragma once
// TfLE5337 "입고/상차스캔등록-[LE5337]": what a company has received
// (regional unloading, L333.IPPDAT) or loaded onward (L333.WIICHL), and the
// two scan popups that record them label by label.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

class QLabel;
class QPushButton;
class TqdCalEdit;
class TqdEdit;
class TqdGrid;
class TqdPanel;
class TqdPopEdit;
class TRadioGroup;
struct TRegionalScanHost;

class TfLE5337 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfLE5337(QWidget *owner);

    void DoFind() override { Search(); }
    // The navigator's "등 록": the unloading popup, without a usage row.
    void DoNick1() override { OpenPopup(true, false); }

    void Search();
    // "지방하차등록" (unloading) / "지방상차등록" (loading).
    void OpenPopup(bool unloading, bool usageRow = true);
    bool Receiving() const;   // "스캔구분" is "입고"
    TRegionalScanHost Host() const;

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *DG = nullptr;
    TqdCalEdit *FRMDAT_SA = nullptr, *TOODAT_SA = nullptr;
    TqdEdit *BACODE_SA = nullptr, *ORDCDE_SA = nullptr, *DEVNME_SA = nullptr;
    TqdPopEdit *DEVCDE_SA = nullptr;
    TRadioGroup *Cxradio1 = nullptr;
    QPushButton *finda = nullptr, *cxButton3 = nullptr, *cxButton1 = nullptr;
    QLabel *NumCurCount = nullptr;
    TqdGrid *grd = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    int Say(const QString &text);

    TqdAreaAttr m_saAttr, m_dgAttr;
    bool m_shown = false;
};
