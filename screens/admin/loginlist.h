#pragma once
// The frame the login-list screens share: a button bar, a search area, the
// users' grid with the program-rights tree beside it (the focused user's
// rights shown, grants and withdrawals through the tree's pop-up, the box
// "전체 유저 체크"), where the focus was last, the usage rows of the buttons
// and the deletion of a user. Each screen adds its own search edits,
// columns, search and save.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdpopedit.h"
#include "core/framework/superform.h"
#include "screens/admin/rightsmodel.h"
#include "screens/admin/rightstree.h"

#include <QStringList>

class QCheckBox;
class QHBoxLayout;
class QPushButton;
class TqdPanel;
namespace Grid { class View; struct Column; }

// A lookup edit whose pick runs an action of its screen (the search).
class TPickPopEdit : public TqdPopEdit {
public:
    using TqdPopEdit::TqdPopEdit;
    std::function<void()> onPick;
    void ButtonClick() override
    {
        TqdPopEdit::ButtonClick();
        if (onPick)
            onPick();
    }
};

class TLoginListForm : public TSuperForm {
    Q_OBJECT
public:
    // Where the focus was last: the search area, the grid's panel, the grid.
    enum Area { SearchArea = 0, GridPanel = 1, GridArea = 2 };

    TLoginListForm(QWidget *owner, Rights::Profile profile);

    void DoFind() override { Find(); }
    virtual void Find() = 0;

    Area area() const { return m_area; }
    void setArea(Area a) { m_area = a; }
    Rights::Service &rights() { return m_rights; }
    // The listed users' ids, in list order.
    QStringList listedUsers() const;

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr;
    Grid::View *cxGrid1 = nullptr;
    TRightsTree *TreeView1 = nullptr;
    QCheckBox *AllUsers = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

    // A button of the bar, right of the title, taking no focus (a click keeps
    // the area marker where it was).
    QPushButton *addButton(const char *name, const QString &caption);
    QHBoxLayout *searchLayout() const { return m_searchLayout; }
    // Builds the tree from the offered programs (none when the signed-in
    // user has no row), then searches.
    virtual void firstShow();

    void usage(QPushButton *button);
    int col(const char *name) const;
    QString cell(int record, const char *name) const;
    int say(const QString &text, int kind = -1, int buttons = -1);
    static QString digits(QString text);

    // The focused user's rights in the tree (none without a user).
    void showFocusedRights();
    // A grant or a withdrawal on the tree's selected node.
    void runRights(RightsRun::Op op);
    // DELUSE "Y" and no J131 rows for the user, in one server transaction;
    // false (the failure shown) when it did not go through.
    bool deleteUser(const QString &userId, const std::function<void()> &more = {});

    TqdAreaAttr m_saAttr;

private:
    Rights::Service m_rights;
    QHBoxLayout *m_bar = nullptr;
    QHBoxLayout *m_searchLayout = nullptr;
    Area m_area = SearchArea;
    bool m_shown = false;
};
