#pragma once
// TfTE5001: the operator's user registration: L001 rows edited in the grid
// (id, name, seller and carrier codes) beside the program-rights tree, with
// the super user's bulk grant and withdrawal by program level.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"
#include "screens/admin/rightsmodel.h"
#include "screens/admin/rightstree.h"

#include <QStringList>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TqdGrid;
class TqdPanel;

class TfTE5001 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfTE5001(QWidget *owner = nullptr);

    void DoFind() override;
    void DoNew() override;
    void DoSave() override;
    void DoCancel() override;
    void DoDelete() override;

    // "허용" / "잠금": every program under a level code, for the rows a range keeps.
    void BulkClick(bool grant);
    // The tree's pop-up commands.
    void RunRights(RightsRun::Op op);

    // The grid's user ids, in grid order.
    QStringList listedUsers() const;

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *DG = nullptr;
    QLineEdit *USERNM_SA = nullptr;
    QPushButton *GrantBtn = nullptr, *RevokeBtn = nullptr;
    QCheckBox *AllUsers = nullptr;
    TqdGrid *grd = nullptr;
    TRightsTree *TreeView1 = nullptr;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void EndRowEdit(int dataRow, bool &cancel);
    bool IdTaken(const QString &id, bool &failed);
    void ShowRightsOf(int dataRow);
    QString Cell(const char *field, int dataRow) const;
    bool NewRowOpen() const;
    int Say(const QString &text, int kind = 2, int buttons = 4, const QString &title = {});

    Rights::Service m_rights;
    TqdAreaAttr m_saAttr, m_dgAttr;
    bool m_shown = false;
};
