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
#include <QVariant>
#include <functional>

class QCheckBox;
class QHBoxLayout;
class QMenu;
class QPushButton;
class TqdEdit;
class TqdPanel;
namespace Grid { class View; class Model; struct Column; }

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

    QPushButton *SaveBtn = nullptr;

    Area area() const { return m_area; }
    void setArea(Area a) { m_area = a; }
    Rights::Service &rights() { return m_rights; }
    // The listed users' ids, in list order.
    QStringList listedUsers() const;

    // Saves a record's row; false when nothing was written.
    virtual bool Save(int record) = 0;
    // "저장": the focused record, its open edit posted first.
    virtual void SaveClick();
    // The spreadsheet export of the grid ("엑셀저장").
    void ExcelClick();

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr;
    Grid::View *cxGrid1 = nullptr;
    TRightsTree *TreeView1 = nullptr;
    QCheckBox *AllUsers = nullptr;
    // The search edits every list has (made by addIdNameEdits).
    TqdEdit *USERID_SA = nullptr, *KORNME_SA = nullptr;
    QPushButton *FindBtn = nullptr, *ExcelBtn = nullptr;
    // The grid's pop-up "패스워드 재설정" (made by addPasswordMenu).
    QMenu *GridMenu = nullptr;
    // The dialogs the screen opens, for the tests: run before ShowModal.
    std::function<void(QWidget *dialog)> onDialog;

protected:
    void showEvent(QShowEvent *event) override;

    // A button of the bar, right of the title, taking no focus (a click keeps
    // the area marker where it was).
    QPushButton *addButton(const char *name, const QString &caption);
    QHBoxLayout *searchLayout() const { return m_searchLayout; }
    // "조회" (its usage row, then the search) and "엑셀저장".
    QPushButton *addFindButton();
    QPushButton *addExcelButton();
    // The id and name edits with their labels, first in the search area.
    void addIdNameEdits();
    // Binds the search area on L001 with its id and name edits; false when
    // a record does not fit.
    bool initSearchArea();
    // The id and name edits as contains-conditions on `table`'s columns.
    void appendIdNameFilter(QString &sql, QVariantList &params, const QString &table) const;
    // Runs the search and shows its rows (the failure shown, the grid kept):
    // `fill` writes one record from its row's texts by column name; the
    // first record gets the focus and its user's rights.
    using RowText = std::function<QString(const char *)>;
    void showRows(const QString &sql, const QVariantList &params,
                  const std::function<void(Grid::Model *, int record, const RowText &text)> &fill);
    // The telephone and mobile columns, formatted from their digits.
    void setPhoneCells(Grid::Model *m, int record, const RowText &text) const;
    // Rows whose "USEGBN" cell is not `inUse` are drawn in silver.
    void paintStoppedRows(const QString &inUse);
    // The grid's right-click pop-up with "패스워드 재설정".
    void addPasswordMenu(const std::function<void()> &open);
    // The focused record once "Are you sure you want to delete the user?" was
    // answered Yes; -1 without a record or another answer.
    int confirmDeleteFocused();
    // A deleted user's record leaves the grid; the focus's rights follow.
    void dropRecord(int record);
    void runDialog(TSuperForm *dialog);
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
