/*
 * Builds the common frame of a user list with a rights tree beside it, and runs the actions its
 * screens share. The first show loads the rights, builds the tree and calls the derived screen's
 * Find(), which can use showRows() to refill the grid. A change of the focused record refreshes
 * the tree through a RightsRun, and grants and withdrawals go through the same type. The user ids
 * are read back from the grid, so a derived screen must give it a USERID column.
 */
#include "screens/admin/loginlist.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "platform/grid/view.h"
#include "core/util/general.h"
#include "core/util/text.h"
#include "platform/net/request.h"
#include "screens/admin/gridexport.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

// m_rights is bound to *fKDM->db in the initializer list, so the data module and its connection
// must exist before such a screen is made. The grid gets no columns here and the search area no
// edits.
TLoginListForm::TLoginListForm(QWidget *owner, Rights::Profile profile)
    : TSuperForm(owner), m_rights(*fKDM->db, profile)
{
    SetTag(1);
    auto *page = new QVBoxLayout(this);
    CA = NewHiddenNavigator(this, NickBit(FindB));
    m_bar = new QHBoxLayout;
    m_bar->addWidget(NamedLabel(this, "TitleLB", {}));
    m_bar->addStretch();
    page->addLayout(m_bar);

    SA = new TqdPanel(this);
    SA->setObjectName(QStringLiteral("SA"));
    m_searchLayout = new QHBoxLayout(SA);
    page->addWidget(SA);

    auto *split = new QSplitter(Qt::Horizontal, this);
    cxGrid1 = new Grid::View(split);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setAccessibleName(QStringLiteral("cxGrid1"));
    auto *side = new QWidget(split);
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    AllUsers = CreateAllUsersBox(side);
    TreeView1 = new TRightsTree(side);
    sideLayout->addWidget(AllUsers);
    sideLayout->addWidget(TreeView1, 1);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    page->addWidget(split, 1);

    connect(TreeView1, &TRightsTree::grantRequested, this, [this] { runRights(RightsRun::Grant); });
    connect(TreeView1, &TRightsTree::withdrawRequested, this, [this] { runRights(RightsRun::Withdraw); });
    connect(cxGrid1, &Grid::View::focusedRecordChanged, this, [this](int record, int previous) {
        if (record != previous)
            showFocusedRights();
    });
    // The table view is tested before the grid around it; in the other order GridArea would never
    // be set. Focus moving anywhere else, such as into the tree, leaves the marker unchanged.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (IsInside(now, SA))
            m_area = SearchArea;
        else if (IsInside(now, cxGrid1->tableView()))
            m_area = GridArea;
        else if (IsInside(now, cxGrid1))
            m_area = GridPanel;
    });
}

QPushButton *TLoginListForm::addButton(const char *name, const QString &caption)
{
    QPushButton *b = NamedButton(this, name, caption);
    b->setFocusPolicy(Qt::NoFocus);
    m_bar->addWidget(b);
    return b;
}

QPushButton *TLoginListForm::addFindButton()
{
    FindBtn = addButton("FindBtn", QStringLiteral("조회"));
    connect(FindBtn, &QPushButton::clicked, this, [this] {
        usage(FindBtn);
        Find();
    });
    return FindBtn;
}

QPushButton *TLoginListForm::addExcelButton()
{
    ExcelBtn = addButton("ExcelBtn", QStringLiteral("엑셀저장"));
    connect(ExcelBtn, &QPushButton::clicked, this, &TLoginListForm::ExcelClick);
    return ExcelBtn;
}

// The usage row is written even when no record is focused. An open edit is posted before Save() so
// that the typed value is in the model when the record is read.
void TLoginListForm::SaveClick()
{
    usage(SaveBtn);
    const int record = cxGrid1->focusedRecord();
    if (record < 0)
        return;
    if (cxGrid1->hasPendingEdit())
        cxGrid1->post();
    Save(record);
}

void TLoginListForm::ExcelClick()
{
    usage(ExcelBtn);
    SaveGridAsExcel(this, cxGrid1);
}

void TLoginListForm::addIdNameEdits()
{
    USERID_SA = Named(new TqdEdit(SA), "USERID_SA", QStringLiteral("아이디"));
    KORNME_SA = Named(new TqdEdit(SA), "KORNME_SA", QStringLiteral("이 름"));
    m_searchLayout->addWidget(NamedLabel(SA, "USERID_LB", QStringLiteral("아이디")));
    m_searchLayout->addWidget(USERID_SA);
    m_searchLayout->addWidget(NamedLabel(SA, "KORNME_LB", QStringLiteral("이 름")));
    m_searchLayout->addWidget(KORNME_SA);
}

bool TLoginListForm::initSearchArea()
{
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("L001"));
    bool ok = SA->Init(&m_saAttr);
    // Each call stands left of the &&, so an earlier failure does not keep the later edits from
    // being bound.
    ok = InitTextEdit(USERID_SA, QStringLiteral("USERID"), QStringLiteral("아이디")) && ok;
    return InitTextEdit(KORNME_SA, QStringLiteral("USERNM"), QStringLiteral("이 름")) && ok;
}

// Each condition begins with AND, so sql must already contain a WHERE clause, and its earlier
// placeholders must already have their values in params. The table argument is a prefix including
// its dot: "A." gives "AND A.USERID LIKE ?". A blank edit adds neither condition nor value.
void TLoginListForm::appendIdNameFilter(QString &sql, QVariantList &params, const QString &table) const
{
    if (const QString id = USERID_SA->text().trimmed(); !id.isEmpty()) {
        sql += QStringLiteral(" AND %1USERID LIKE ?").arg(table);
        params << LikeContains(id);
    }
    if (const QString name = KORNME_SA->text().trimmed(); !name.isEmpty()) {
        sql += QStringLiteral(" AND %1USERNM LIKE ?").arg(table);
        params << LikeContains(name);
    }
}

void TLoginListForm::showRows(const QString &sql, const QVariantList &params,
                              const std::function<void(Grid::Model *, int, const RowText &)> &fill)
{
    Net::DataSet rows;
    try {
        // The query runs before the grid is touched, which is what keeps the old rows on a
        // failure.
        rows = fKDM->db->Open(sql, params);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    Grid::Model *m = cxGrid1->model();
    // An open edit belongs to a record that is about to disappear, so it is dropped first.
    cxGrid1->cancelEdit();
    m->beginUpdate();
    m->clear();
    m->setRecordCount(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r)
        fill(m, r, [&](const char *name) { return rows.text(r, rows.columnIndex(name)); });
    m->endUpdate();
    if (rows.rowCount() > 0)
        cxGrid1->setFocusedRecord(0);
    // Called directly because the focus handler ignores an unchanged record number: a new search
    // may put another user at record 0, or leave the list empty.
    showFocusedRights();
}

void TLoginListForm::setPhoneCells(Grid::Model *m, int record, const RowText &text) const
{
    // Stored separators are removed first, so "010-1234 5678" reaches the formatter as
    // "01012345678".
    for (const char *name : {"CMPTEL", "MODTEL"})
        m->setText(record, col(name), FormatPhoneNo(digits(text(name))));
}

void TLoginListForm::paintStoppedRows(const QString &inUse)
{
    static const QColor silver(192, 192, 192);
    Grid::Model *m = cxGrid1->model();
    // The column index is looked up once and captured, so the columns must be in place before this
    // call. The hook ignores which cell it is given, so the whole row takes the colour.
    const int use = col("USEGBN");
    m->setCellStyleHook([m, use, inUse](int record, int, Grid::CellStyle &style) {
        if (m->text(record, use) != inUse)
            style.background = silver;
    });
}

void TLoginListForm::addPasswordMenu(const std::function<void()> &open)
{
    GridMenu = new QMenu(this);
    GridMenu->setObjectName(QStringLiteral("PopupMenu2"));
    QAction *password = GridMenu->addAction(QStringLiteral("패스워드 재설정"));
    password->setObjectName(QStringLiteral("PasswordMenu"));
    connect(password, &QAction::triggered, this, open);
    // The position goes straight to QMenu::popup, which expects global coordinates.
    connect(cxGrid1, &Grid::View::cellClicked, this, [this](int, int, Qt::MouseButton button, const QPoint &at) {
        if (button == Qt::RightButton)
            GridMenu->popup(at);
    });
}

int TLoginListForm::confirmDeleteFocused()
{
    const int record = cxGrid1->focusedRecord();
    if (record < 0)
        return -1;
    if (say(QStringLiteral("Are you sure you want to delete the user?"), mtConfirmation, mbYes | mbNo) != mrYes)
        return -1;
    return record;
}

// After the removal the next user can move up into the same record number, which the focus handler
// would not see as a change; the rights are therefore refreshed here.
void TLoginListForm::dropRecord(int record)
{
    cxGrid1->cancelEdit();
    cxGrid1->model()->removeRecord(record);
    showFocusedRights();
}

void TLoginListForm::runDialog(TSuperForm *dialog)
{
    if (onDialog)
        onDialog(dialog);
    dialog->ShowModal();
}

void TLoginListForm::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    if (m_shown)
        return;
    // Qt sends a show event each time the window is shown again, and the flag limits the loading
    // to the first. It is set before firstShow() so that a show event arriving during the loading
    // cannot start it twice.
    m_shown = true;
    firstShow();
}

// The search runs even when the rights could not be loaded; the tree is then just not built.
void TLoginListForm::firstShow()
{
    if (m_rights.Load(this))
        TreeView1->Build(m_rights.nodes());
    Find();
}

void TLoginListForm::usage(QPushButton *button)
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, button->text());
}

int TLoginListForm::col(const char *name) const { return cxGrid1->ColIndexByName(QString::fromLatin1(name)); }

QString TLoginListForm::cell(int record, const char *name) const
{
    return cxGrid1->model()->text(record, col(name));
}

// A negative kind or buttons value stands for the default, an information message with OK.
int TLoginListForm::say(const QString &text, int kind, int buttons)
{
    return ShowMsgDialog(text, std::uint8_t(kind < 0 ? mtInformation : kind), std::uint16_t(buttons < 0 ? mbOK : buttons),
                         this, windowTitle());
}

QString TLoginListForm::digits(QString text)
{
    QString out;
    for (QChar c : text)
        if (c.isDigit())
            out += c;
    return out;
}

// One id per record, blank ones included, so a position in the list equals the record number
// passed as RightsRun::focused.
QStringList TLoginListForm::listedUsers() const
{
    QStringList out;
    for (int r = 0; r < cxGrid1->model()->recordCount(); ++r)
        out << cell(r, "USERID");
    return out;
}

void TLoginListForm::showFocusedRights()
{
    RightsRun run;
    run.service = &m_rights;
    run.tree = TreeView1;
    run.users = listedUsers();
    run.focused = cxGrid1->focusedRecord();
    run.owner = this;
    run.showFocused();
}

// The run is assembled afresh for each command, so it works on the ids, focus and check box as
// they are at that moment.
void TLoginListForm::runRights(RightsRun::Op op)
{
    RightsRun run;
    run.service = &m_rights;
    run.tree = TreeView1;
    run.users = listedUsers();
    run.focused = cxGrid1->focusedRecord();
    run.allUsers = AllUsers->isChecked();
    run.owner = this;
    run.run(op);
}

// The optional step runs first and in the same transaction, so an exception from it stops both
// statements. The L001 row stays, only marked, while the J131 rows are really deleted. A false
// from Run shows the fixed message, an exception its own error. The grid is not changed here;
// dropRecord() does that.
bool TLoginListForm::deleteUser(const QString &userId, const std::function<void()> &more)
{
    Net::TRequest *db = fKDM->db;
    try {
        if (TServerTransaction::Run(db, [&] {
                if (more)
                    more();
                db->Exec(QStringLiteral("UPDATE L001 SET DELUSE = 'Y' WHERE USERID = ?"), {userId});
                db->Exec(QStringLiteral("DELETE FROM J131 WHERE USERID = ?"), {userId});
                return true;
            }))
            return true;
        say(QStringLiteral("데이타가 저장이 안되었습니다"), mtError);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
    return false;
}
