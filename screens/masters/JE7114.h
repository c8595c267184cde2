#pragma once
// TfJE7114: the stores (J713) of a company, each with the delivery driver who
// serves it, edited in the grid's cells; the list is written to an upload
// workbook and registered in bulk by TfJW9114.
#include "core/framework/attr.h"
#include "core/framework/lookupsql.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

class QPushButton;
class TqdEdit;
class TqdGrid;
class TqdPanel;
class TqdPopEdit;

class TfJE7114 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfJE7114(QWidget *owner = nullptr);

    void InitForm() override;
    void DoFind() override;
    void DoSave() override;
    void DoCancel() override;
    void DoDelete() override;
    void CAClick(TqdNavigator *sender, TNickName button) override;

    // The upload workbook of the listed stores at `path`; false with the reason.
    bool WriteUploadWorkbook(const QString &path, QString *why) const;
    // The lookup statement of the driver column for a company (its code bound).
    static TLookupSql DriverLookupSql(const QString &company);

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void ActionButton(QPushButton *button, TNickName action);
    void SetButtons();
    void SetState(TStateMode mode);
    void RebuildDriverLookup();
    void grdEndRowEdit(int dataRow, bool &cancel);
    bool grdKeyDown(QKeyEvent *key);
    void grdEnter();
    void cxButton2Click();
    void cxButton5Click();
    QString Company() const;
    int Say(const QString &text);

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *DG = nullptr;
    TqdPopEdit *DEVCDE_SA = nullptr;
    TqdEdit *DEVNME_SA = nullptr;
    TqdGrid *grd = nullptr;
    QPushButton *finda = nullptr, *savea = nullptr, *deletea = nullptr, *cancela = nullptr;
    QPushButton *cxButton2 = nullptr, *cxButton5 = nullptr;
    TqdAreaAttr m_saAttr, m_dgAttr;
    bool m_shown = false; // InitForm ran: a tab brought to the front again keeps every value
    bool m_typing = false;
};
