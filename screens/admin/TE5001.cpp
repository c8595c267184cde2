// User registration: the L001 grid with its editing cycle, renames that keep
// the user's row and rights, soft deletes, the rights tree of the focused row
// and the super user's bulk buttons.
#include "screens/admin/TE5001.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/inputbox.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpanel.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "core/util/colors.h"
#include "core/util/text.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QShowEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

TALVORIN_REGISTER_SCREEN(TfTE5001);

namespace {

const QString kTaken = QStringLiteral("이미 사용하는 ID 입니다.");
const QString kNotSaved = QStringLiteral("데이타가 저장이 안되었습니다");
const QString kFinishFirst = QStringLiteral("사용자등록을 완료하신후 작업하여 주세요...");
// The value of Session.UserKind that opens the full rights tree and the bulk buttons.
const QString kSuper = QStringLiteral("슈퍼");

// One grid column. A null lookup makes it a plain column; otherwise the lookup statement and its
// table serve the code, and join names the neighbouring column that shows the code's name. The
// read-only columns carry save kind 2, since the names come from joined tables.
struct UserColumn {
    const char *field, *caption;
    int width;
    std::uint8_t saveKind, keyKind;
    bool readOnly;
    double length;
    const char *lookup, *table, *join;
};
const UserColumn kColumns[] = {
    {"USERID", "USERID", 100, 0, 0, false, 40, nullptr, nullptr, nullptr},
    {"USERNM", "사용자명", 110, 0, 4, false, 60, nullptr, nullptr, nullptr},
    {"USERCK1", "user", 40, 2, 4, true, 1, nullptr, nullptr, nullptr},
    {"PANCDE", "판매자코드", 80, 0, 4, false, 20, "select PANCDE[코드], PANNME[코드명] from T002 ", "T002", "PANNME"},
    {"PANNME", "판매자명", 110, 2, 4, true, 100, nullptr, nullptr, nullptr},
    {"DEVCDE", "배송사코드", 80, 0, 4, false, 20, "select DEVCDE[코드], DEVNME[코드명] from T003 ", "T003", "DEVNME"},
    {"DEVNME", "배송사명", 110, 2, 4, true, 100, nullptr, nullptr, nullptr},
};

// The tree offers every program to the super user; to anyone else what the
// operator-id screen offers him, so that nobody grants himself more.
Rights::Profile ProfileForSession()
{
    // Read once, when the form is constructed; the tree keeps that profile for the life of the
    // form.
    return Session.UserKind == kSuper ? Rights::Profile::UserRegistration : Rights::Profile::OperatorIds;
}

} // namespace

// The initializer list already uses fKDM->db, so the data module must exist before this form is
// created.
TfTE5001::TfTE5001(QWidget *owner)
    : TSuperForm(owner), m_rights(*fKDM->db, ProfileForSession())
{
    setObjectName(QStringLiteral("fTE5001"));
    setWindowTitle(QStringLiteral("사용자등록-[TE5001]"));
    SetTag(1);
    setGeometry(0, 0, 800, 700);
    auto *page = new QVBoxLayout(this);

    CA = Named(new TqdNavigator(this), "CA", {});
    CA->SetDisType(2);
    CA->SetVisibleButtons(NickBit(FindB) | NickBit(NewB) | NickBit(SaveB) | NickBit(CancelB) | NickBit(DeleteB)
                          | NickBit(CloseB) | NickBit(HelpB));
    CA->SetDataSource(fKDM->db);
    SetNavigator(CA);
    page->addWidget(CA);

    SA = Named(new TqdPanel(this), "SA", {});
    auto *saRow = new QHBoxLayout(SA);
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("L001"));
    if (!SA->Init(&m_saAttr))
        qApp->exit(1);
    saRow->addWidget(NamedLabel(SA, "", QStringLiteral("유저명")));
    USERNM_SA = NamedLineEdit(SA, "USERNM_SA", QStringLiteral("유저명"));
    saRow->addWidget(USERNM_SA);
    AllUsers = CreateAllUsersBox(SA);
    AllUsers->setText(QStringLiteral("표에 나타난 전체 유저 체크"));
    AllUsers->setAccessibleName(AllUsers->text());
    saRow->addWidget(AllUsers);
    saRow->addStretch(1);
    GrantBtn = NamedButton(SA, "GrantBtn", QStringLiteral("허용"));
    RevokeBtn = NamedButton(SA, "RevokeBtn", QStringLiteral("잠금"));
    for (QPushButton *b : {GrantBtn, RevokeBtn}) {
        // Hidden until showEvent knows whether the session belongs to a super user.
        b->setVisible(false);
        saRow->addWidget(b);
    }
    page->addWidget(SA);

    auto *body = new QHBoxLayout;
    page->addLayout(body, 1);
    DG = Named(new TqdPanel(this), "DG", {});
    auto *dgLayout = new QVBoxLayout(DG);
    SetAreaAttr(m_dgAttr, amDG, 3, CA, QStringLiteral("L001"));
    m_dgAttr.ActivationKind = 2;
    if (!DG->Init(&m_dgAttr))
        qApp->exit(1);
    grd = Named(new TqdGrid(DG), "grd", {});
    dgLayout->addWidget(grd);
    body->addWidget(DG, 3);
    TqdGridAttr ga;
    ga.ParentArea = DG;
    // Unlike a list with separate record edits, this grid is edited in its own cells; a row is
    // therefore saved when its editing ends, through EndRowEdit.
    ga.GridType = gtEntry;
    ga.EntryType = etInGrid;
    ga.FocusColor = clYellow;
    ga.FocusFontColor = clBlack;
    TqdGridColAttrs cols;
    int no = 0;
    for (const UserColumn &u : kColumns) {
        TqdGridColAttr col;
        col.No = ++no;
        col.FieldName = QString::fromLatin1(u.field);
        col.Caption = QString::fromUtf8(u.caption);
        col.Width = u.width;
        col.ReadOnly = u.readOnly;
        col.ColKind = u.lookup ? 0 : 4;
        col.SaveKind = u.saveKind;
        col.KeyKind = u.keyKind;
        col.Length = u.length;
        col.FontColor = clNone;
        // Only the id is required, because the row and its rights are found by it.
        col.Required = col.FieldName == QLatin1String("USERID");
        if (u.lookup) {
            col.PopKind = 1;
            col.PopupSql = TLookupSql(QString::fromLatin1(u.lookup));
            col.PopupTable = QString::fromLatin1(u.table);
            col.JoinField = QString::fromLatin1(u.join);
        }
        cols.Add(col);
    }
    if (!grd->Init(&ga, &cols))
        qApp->exit(1);

    auto *treeBox = new QVBoxLayout;
    treeBox->addWidget(NamedLabel(this, "", QStringLiteral("프로그램 권한설정")));
    TreeView1 = new TRightsTree(this);
    TreeView1->setMenuFollowsImage(true);
    treeBox->addWidget(TreeView1, 1);
    body->addLayout(treeBox, 2);

    connect(CA, &TqdNavigator::OnClick, this, &TfTE5001::CAClick);
    connect(USERNM_SA, &QLineEdit::returnPressed, this, &TfTE5001::DoFind);
    connect(GrantBtn, &QPushButton::clicked, this, [this] { BulkClick(true); });
    connect(RevokeBtn, &QPushButton::clicked, this, [this] { BulkClick(false); });
    connect(TreeView1, &TRightsTree::grantRequested, this, [this] { RunRights(RightsRun::Grant); });
    connect(TreeView1, &TRightsTree::withdrawRequested, this, [this] { RunRights(RightsRun::Withdraw); });
    grd->OnEndRowEdit = [this](TqdGrid *, int row, bool &cancel) { EndRowEdit(row, cancel); };
    grd->OnRowChanged = [this](TqdGrid *, int, int newRow) { ShowRightsOf(newRow); };
    // The area follows the focus between grid and search. Focus on the rights tree matches neither
    // and leaves the area as it was, so the toolbar still works on the grid. With this form as
    // context the connection ends when the form is destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (IsInside(now, DG))
            CA->SetCurAreaMode(amDG);
        else if (IsInside(now, SA))
            CA->SetCurAreaMode(amSA);
    });
}

int TfTE5001::Say(const QString &text, int kind, int buttons, const QString &title)
{
    return ShowMsgDialog(text, std::uint8_t(kind), std::uint16_t(buttons), this,
                         title.isEmpty() ? windowTitle() : title);
}

void TfTE5001::showEvent(QShowEvent *e)
{
    TSuperForm::showEvent(e);
    if (e->spontaneous() || m_shown)
        return;
    m_shown = true;
    const bool super = Session.UserKind == kSuper;
    GrantBtn->setVisible(super);
    RevokeBtn->setVisible(super);
    // The tree has to be built before DoFind, which shows the first user's rights on it. If the
    // programs cannot be loaded, the users are listed all the same.
    if (m_rights.Load(this))
        TreeView1->Build(m_rights.nodes());
    DoFind();
}

// Takes a data row counted from 1 and returns trimmed text. An unknown column or a row out of
// range gives an empty string, so callers can pass row 0 when nothing is current.
QString TfTE5001::Cell(const char *field, int dataRow) const
{
    const int c = grd->ColIndexByName(QString::fromLatin1(field));
    if (c < 0 || dataRow < 1 || dataRow > grd->Rows())
        return {};
    return grd->GetCell(c, dataRow - 1).toString().trimmed();
}

QStringList TfTE5001::listedUsers() const
{
    QStringList out;
    // Blank ids are kept, so that position r - 1 in the list always belongs to data row r;
    // RunRights relies on this for its focused index.
    for (int r = 1; r <= grd->RecordCount(); ++r)
        out << Cell("USERID", r);
    return out;
}

bool TfTE5001::NewRowOpen() const
{
    return grd->HasPendingRow() || CA->GetCurStateMode() == smInsert;
}

// ---- find -------------------------------------------------------------------

void TfTE5001::DoFind()
{
    Net::TQueryMan q(fKDM->db);
    try {
        // Super users are never listed; the schema stores "N" for every other.
        q.setSQL(QStringLiteral(
            "SELECT A.USERID, A.USERNM, A.USERCK AS USERCK1, A.PANCDE, B.PANNME, A.DEVCDE, C.DEVNME FROM L001 A "
            "LEFT OUTER JOIN T002 B ON B.PANCDE = A.PANCDE LEFT OUTER JOIN T003 C ON C.DEVCDE = A.DEVCDE "
            "WHERE A.USERNM LIKE :NAME AND A.USERCK <> 'Y' AND A.DELUSE = 'N' ORDER BY A.USERID"));
        // Matches from the beginning of the name, not anywhere inside it.
        q.setParam(QStringLiteral("NAME"), LikeBegins(USERNM_SA->text().trimmed()));
        q.Open();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    grd->LoadFromDataSet(&q);
    CA->SetCurStateMode(smBrowse);
    // Row 0 stands for "no user" and empties the tree when the search found nothing.
    ShowRightsOf(grd->RecordCount() > 0 ? 1 : 0);
}

void TfTE5001::ShowRightsOf(int dataRow)
{
    // An out-of-range row and a row without an id are treated alike: the tree is shown empty and
    // no query is sent.
    const QString user = dataRow >= 1 && dataRow <= grd->RecordCount() ? Cell("USERID", dataRow) : QString();
    if (user.isEmpty()) {
        TreeView1->ShowRights({}, false);
        return;
    }
    try {
        TreeView1->ShowRights(Rights::RightsOf(*fKDM->db, user));
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

// ---- the editing cycle ------------------------------------------------------------

bool TfTE5001::IdTaken(const QString &id, bool &failed)
{
    // There are two results: the return value says whether the id exists, and failed says that it
    // could not be found out. A failure returns false, so the caller must test failed as well.
    failed = false;
    try {
        // The query has no condition on DELUSE, so the id of a deleted user, whose row is kept,
        // still counts as taken.
        return fKDM->db->Open(QStringLiteral("SELECT 1 FROM L001 WHERE USERID = ?"), {id}).rowCount() > 0;
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        failed = true;
        return false;
    }
}

// Saves the row being edited. The grid calls it when editing of a row ends, and DoSave calls it
// directly; a successful save sets browse state, so a further call for the same row returns at
// once.
void TfTE5001::EndRowEdit(int dataRow, bool &cancel)
{
    const TStateMode state = CA->GetCurStateMode();
    if (state == smBrowse || dataRow <= 0)
        return;
    if (!grd->ValidateRow(dataRow)) {
        grd->CancelEdit();
        return;
    }
    const int idCol = grd->ColIndexByName(QStringLiteral("USERID"));
    const QString id = Cell("USERID", dataRow);
    // The snapshot holds the row's values from before the edit. It is trimmed like Cell, so that
    // added blanks alone do not count as a rename.
    const QString old = state == smEdit && idCol < grd->Snapshot.size() ? grd->Snapshot[idCol].toString().trimmed()
                                                                       : QString();
    const bool renamed = state == smEdit && !old.isEmpty() && old != id;
    // An unchanged id must not be looked up: the query would find the user's own row and report
    // the id as taken.
    if (state == smInsert || renamed) {
        bool failed = false;
        // The call on the left sets failed before the right side reads it. After a failed query
        // the error has already been shown, so only a taken id gets the message below.
        if (IdTaken(id, failed) || failed) {
            if (!failed)
                Say(kTaken);
            grd->CancelEdit();
            return;
        }
    }
    // A renamed user keeps his row (password, company, flags, contacts): the
    // grid's update changes the id in place and his rights move with it.
    bool saved = false;
    try {
        // Renaming "kim" to "lee" first moves the J131 rows to "lee" and then posts the grid row.
        // Both belong to one transaction, since rights left under the old id would no longer
        // belong to any user. A row that PostRow refuses gives false.
        saved = TServerTransaction::Run(fKDM->db, [&] {
            if (renamed)
                fKDM->db->Exec(QStringLiteral("UPDATE J131 SET USERID = ? WHERE USERID = ?"), {id, old});
            return grd->PostRow();
        });
    } catch (const std::exception &) {
        // A thrown error and a refused row end the same way: one message, and the edit is dropped.
        saved = false;
    }
    if (!saved) {
        Say(kNotSaved);
        grd->CancelEdit();
        cancel = false;
        return;
    }
    CA->SetCurStateMode(smBrowse);
    ShowRightsOf(dataRow);
}

void TfTE5001::DoNew()
{
    grd->setFocus();
    // DoSave and DoDelete work only while the grid is the current area.
    CA->SetCurAreaMode(amDG);
    grd->NewRecord();
}

void TfTE5001::DoSave()
{
    if (CA->GetCurAreaMode() != amDG)
        return;
    // The row number is taken before saving, because the move afterwards is reckoned from it.
    const int row = grd->CurrentDataRow();
    bool cancel = false;
    EndRowEdit(row, cancel);
    if (cancel || grd->RecordCount() == 0)
        return;
    // Goes on to the next row, or one back from the last: with five users, row 3 leads to 4 and
    // row 5 to 4. With a single user the lower bound keeps it at row 1.
    const int next = row >= grd->RecordCount() ? std::max(1, row - 1) : row + 1;
    grd->GotoCell(1, next);
}

void TfTE5001::DoCancel()
{
    if (CA->GetCurAreaMode() == amDG && CA->GetCurStateMode() != smBrowse)
        grd->CancelEdit();
    CA->SetCurStateMode(smBrowse);
    // The tree may still show another row's rights after a dropped edit, so it is loaded again for
    // the current row.
    ShowRightsOf(grd->CurrentDataRow());
}

// A deleted user keeps his row, marked, and loses his rights.
void TfTE5001::DoDelete()
{
    if (CA->GetCurAreaMode() != amDG || grd->RecordCount() == 0)
        return;
    const int row = grd->CurrentDataRow();
    // Read before the question and before DoFind reloads the grid; afterwards the row number may
    // belong to another user.
    const QString user = Cell("USERID", row);
    if (row < 1 || row > grd->RecordCount() || user.isEmpty())
        return;
    if (Say(QStringLiteral("자료를 삭제 하시겠습니까..?"), mtConfirmation, mbYes | mbNo, QStringLiteral("삭제")) != mrYes)
        return;
    Net::TRequest *db = fKDM->db;
    try {
        const bool done = TServerTransaction::Run(db, [&] {
            db->Exec(QStringLiteral("DELETE FROM J131 WHERE USERID = ?"), {user});
            // Anything but exactly one marked row returns false, which is reported below as a
            // failed deletion.
            return db->Exec(QStringLiteral("UPDATE L001 SET DELUSE = 'Y' WHERE USERID = ?"), {user}).rowsAffected == 1;
        });
        if (!done)
            throw std::runtime_error("the user was not deleted");
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    DoFind();
    if (grd->RecordCount() > 0) {
        // The deleted user is no longer in the new list. After deleting row 2 of 5 the cursor
        // stays on row 2, now the former third user; after deleting row 5 it goes to row 4. DoFind
        // has shown the first user's rights, so the tree is set again.
        const int shown = std::min(row, grd->RecordCount());
        grd->GotoCell(1, shown);
        ShowRightsOf(shown);
    }
}

// ---- rights -------------------------------------------------------------------------

void TfTE5001::RunRights(RightsRun::Op op)
{
    // A new user has no stored row yet, so rights given now could end up with an id that is never
    // saved.
    if (NewRowOpen()) {
        Say(kFinishFirst);
        return;
    }
    RightsRun run;
    run.service = &m_rights;
    run.tree = TreeView1;
    run.users = listedUsers();
    // An index into users, counted from 0: data row 3 becomes 2, and no current row becomes -1.
    run.focused = grd->CurrentDataRow() - 1;
    run.allUsers = AllUsers->isChecked();
    run.owner = this;
    run.run(op);
}

void TfTE5001::BulkClick(bool grant)
{
    // Checked here as well, so the rule does not depend on the buttons being hidden.
    if (Session.UserKind != kSuper)
        return;
    QString level, range;
    // Cancelling or a blank level ends the action. A blank level must not pass, because every
    // program number starts with an empty string.
    if (!InputQuery(this, QStringLiteral("일괄등록"), QStringLiteral("레벨코드"), &level) || level.trimmed().isEmpty())
        return;
    level = level.trimmed();
    if (!InputQuery(this, QStringLiteral("1 거래처 2지점 3사원"), QStringLiteral("범위"), &range))
        return;
    range = range.trimmed();
    // The topmost nodes under the level code: the writes take their subtrees along.
    QStringList targets;
    const Rights::Nodes &nodes = m_rights.nodes();
    for (int i : nodes.treeOrder()) {
        const QString pronum = nodes.all()[i].data.PRONUM;
        const int parent = nodes.all()[i].parent;
        // With level "12", a node "12" is a target but its child "1201" is not, being covered by
        // its parent. A "1201" placed under a node "9" would be a target itself. A root has parent
        // -1 and so no matching parent.
        const bool parentMatches = parent >= 0 && nodes.all()[parent].data.PRONUM.startsWith(level);
        if (pronum.startsWith(level) && !parentMatches)
            targets << pronum;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Runs over the users found by the last search, whatever the state of the AllUsers box. Range
    // 1 keeps those with a seller name and range 2 those whose carrier code begins with 3; any
    // other entry, including 3 or none, keeps them all.
    for (int r = 1; r <= grd->RecordCount(); ++r) {
        if (range == QLatin1String("1") && Cell("PANNME", r).isEmpty())
            continue;
        if (range == QLatin1String("2") && !Cell("DEVCDE", r).startsWith(QLatin1Char('3')))
            continue;
        const QString user = Cell("USERID", r);
        for (const QString &pronum : std::as_const(targets)) {
            const Rights::Outcome outcome =
                grant ? m_rights.Grant(user, pronum, this) : m_rights.Withdraw(user, pronum, this);
            // The first failure stops the whole run, and no transaction is opened here around the
            // loop. The cursor has to be restored before this early return too.
            if (outcome == Rights::Outcome::Failed) {
                QApplication::restoreOverrideCursor();
                return;
            }
        }
    }
    QApplication::restoreOverrideCursor();
}
