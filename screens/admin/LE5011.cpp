// The sales-agency screen: form creation, search, the record area's new,
// save, cancel and delete, the login box and the driver re-assignment.
#include "screens/admin/LE5011.h"

#include "core/data/accountops.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpanel.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "core/util/colors.h"
#include "core/util/text.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "platform/text/codepage.h"
#include "screens/admin/agencyops.h"
#include "screens/admin/userinput.h"
#include "screens/masters/LI5700.h"
#include "screens/masters/mastersupport.h"
#include "screens/masters/popupgrid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <stdexcept>

TALVORIN_REGISTER_SCREEN(TfLE5011);

namespace {

const QString kDone = QStringLiteral(" 데이터 처리가 완료 되었습니다.");
const QString kFailed = QStringLiteral("데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요");
const QString kAgencyDept = QStringLiteral("701");

struct AgencyColumn {
    const char *field, *caption;
    int width;
    bool visible;
};
// The order here is the order on screen. Each field must match a column name of the DoFind result:
// COLCNT and ENTNME exist there only as aliases, the second being the name found by joining L101
// to itself on ENTCDE.
const AgencyColumn kColumns[] = {
    {"COLCNT", "행번", 40, true},    {"SABUNN", "사원코드", 70, true}, {"KORNME", "대리점명", 90, true},
    {"KORNM1", "이름", 90, true},    {"SABTEL", "전화번호", 90, true}, {"MODTEL", "모바일", 90, true},
    {"SABZIP", "우편번호", 60, true}, {"SABADD", "주   소", 120, true}, {"STRDAT", "입사일자", 70, true},
    {"ENDDAT", "퇴사일자", 70, true}, {"ENTCDE", "입력사번", 80, false}, {"ENTNME", "입력자", 80, true},
    {"ENTTME", "입력시간", 90, true}, {"DPTCDE", "부서코드", 90, false}, {"SINGUU", "마스터코드", 90, false},
};

// Drops hyphens and outer blanks only, so "02-123-4567 " becomes "021234567"; letters or inner
// blanks stay as typed.
QString digitsOnly(QString text)
{
    text.remove(QLatin1Char('-'));
    return text.trimmed();
}

// Makes one edit of the record area and binds it to a field through its attributes. Without a row
// the edit is hidden and gets no label, but still belongs to the area, which is how values the
// user does not type travel with the record.
TqdEdit *recordEdit(QWidget *area, QLayout *row, const char *name, const char *field, const QString &caption,
                    int length, bool key = false)
{
    if (!caption.isEmpty() && row)
        row->addWidget(NamedLabel(area, "", caption));
    auto *e = Named(new TqdEdit(area), name, caption);
    TqdEditAttr a;
    a.FieldName = QString::fromLatin1(field);
    a.Caption = caption;
    a.Length = length;
    // 0 marks the key field and 4 an ordinary one; the grid columns in the constructor use the
    // same two codes, with SABUNN as the key in both.
    a.KeyKind = key ? 0 : 4;
    a.ParentArea = area;
    if (!e->Init(&a))
        qApp->exit(1);
    if (row)
        row->addWidget(e);
    else
        e->setVisible(false);
    return e;
}

// Unlike recordEdit this needs a real row: the pointer is used without a check.
TqdCalEdit *recordDate(QWidget *area, QLayout *row, const char *name, const char *field, const QString &caption)
{
    row->addWidget(NamedLabel(area, "", caption));
    TqdCalEditAttr a;
    a.FieldName = QString::fromLatin1(field);
    a.Caption = caption;
    a.DataType = dttText;
    a.Length = 8.0;
    a.Validate = false;
    a.ParentArea = area;
    auto *e = Named(new TqdCalEdit(area), name, caption);
    if (!e->Init(&a))
        qApp->exit(1);
    row->addWidget(e);
    return e;
}

} // namespace

// The order of construction matters. CA comes first because all three areas are attached to it,
// and MR must exist before DG and the grid, which name it as parent area and as the record linked
// to the current row.
TfLE5011::TfLE5011(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fLE5011"));
    setWindowTitle(QStringLiteral("영업대리점 등록-[LE5011]"));
    SetTag(1);
    auto *page = new QVBoxLayout(this);

    CA = Named(new TqdNavigator(this), "CA", {});
    CA->SetDisType(2);
    CA->SetVisibleButtons(NickBit(FindB) | NickBit(NewB) | NickBit(SaveB) | NickBit(CancelB) | NickBit(DeleteB)
                          | NickBit(PrintB) | NickBit(Nick1B) | NickBit(CloseB) | NickBit(HelpB));
    CA->SetDataSource(fKDM ? fKDM->db : nullptr);
    SetNavigator(CA);
    page->addWidget(CA);

    SA = Named(new TqdPanel(this), "SA", {});
    auto *saRow = new QHBoxLayout(SA);
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("L101"));
    if (!SA->Init(&m_saAttr))
        qApp->exit(1);
    saRow->addWidget(NamedLabel(SA, "", QStringLiteral("이름")));
    USERNM_SA = Named(new QLineEdit(SA), "USERNM_SA", QStringLiteral("이름"));
    saRow->addWidget(USERNM_SA);
    saRow->addStretch(1);
    Button1 = NamedButton(SA, "Button1", QStringLiteral("배송사원 재지정"));
    saRow->addWidget(Button1);
    page->addWidget(SA);

    // Record area: the edits in their declared order.
    MR = Named(new TqdPanel(this), "MR", {});
    auto *mrRows = new QVBoxLayout(MR);
    auto *r1 = new QHBoxLayout, *r2 = new QHBoxLayout, *r3 = new QHBoxLayout;
    for (QHBoxLayout *r : {r1, r2, r3})
        mrRows->addLayout(r);
    SABUNN_MR = recordEdit(MR, r1, "SABUNN_MR", "SABUNN", QStringLiteral("지사사번"), 20, true);
    // The user cannot type the code: SaveInTransaction fills it in for a new agency, and for an
    // existing one it is the key of the row.
    SABUNN_MR->setEnabled(false);
    KORNME_MR = recordEdit(MR, r1, "KORNME_MR", "KORNME", QStringLiteral("대리점명"), 60);
    KORNM1_MR = recordEdit(MR, r1, "KORNM1_MR", "KORNM1", QStringLiteral("이름"), 60);
    SABTEL_MR = recordEdit(MR, r2, "SABTEL_MR", "SABTEL", QStringLiteral("전화번호"), 40);
    MODTEL_MR = recordEdit(MR, r2, "MODTEL_MR", "MODTEL", QStringLiteral("모바일"), 40);
    STRDAT_MR = recordDate(MR, r2, "STRDAT_MR", "STRDAT", QStringLiteral("입사일자"));
    ENDDAT_MR = recordDate(MR, r2, "ENDDAT_MR", "ENDDAT", QStringLiteral("퇴사일자"));
    SABZIP_MR = recordEdit(MR, r3, "SABZIP_MR", "SABZIP", QStringLiteral("우편번호"), 10);
    SABZIP_btn = NamedButton(MR, "SABZIP_btn", QStringLiteral("..."));
    // Without focus the button stays out of the tab order, and a click leaves the cursor in the
    // edit where it was.
    SABZIP_btn->setFocusPolicy(Qt::NoFocus);
    r3->addWidget(SABZIP_btn);
    SABADD_MR = recordEdit(MR, r3, "SABADD_MR", "SABADD", QStringLiteral("주   소"), 200);
    // These three are hidden because code fills them: DoSave sets the department,
    // SaveInTransaction the entering user and the time of a new record.
    ENTCDE_MR = recordEdit(MR, nullptr, "ENTCDE_MR", "ENTCDE", QStringLiteral("입력사번"), 40);
    ENTTME_MR = recordEdit(MR, nullptr, "ENTTME_MR", "ENTTME", QStringLiteral("입력시간"), 20);
    DPTCDE_MR = recordEdit(MR, nullptr, "DPTCDE_MR", "DPTCDE", QStringLiteral("부서코드"), 10);
    SetAreaAttr(m_mrAttr, amMR, 2, CA, QStringLiteral("L101"));
    m_mrAttr.ActivationKind = 5;
    if (!MR->Init(&m_mrAttr))
        qApp->exit(1);
    page->addWidget(MR);

    // The login box.
    auto *loginBox = Named(new QWidget(this), "LoginBox", QStringLiteral("로그인"));
    // The box is a plain widget outside MR, so its two edits are no part of the record. Only
    // btn3Click stores them, and moving the focus here from MR does not trigger the save in
    // FocusChanged.
    auto *loginRow = new QHBoxLayout(loginBox);
    loginRow->addWidget(NamedLabel(loginBox, "", QStringLiteral("아이디")));
    IDENME_MG = NamedLineEdit(loginBox, "IDENME_MG", QStringLiteral("아이디"));
    AdminInput::InstallLoginIdFilter(IDENME_MG);
    loginRow->addWidget(IDENME_MG);
    loginRow->addWidget(NamedLabel(loginBox, "", QStringLiteral("패스워드")));
    PASSWD_MG = NamedLineEdit(loginBox, "PASSWD_MG", QStringLiteral("패스워드"));
    PASSWD_MG->setEchoMode(QLineEdit::Password);
    // Matches the upper limit of 20 named in the password message of btn3Click; change both
    // together.
    PASSWD_MG->setMaxLength(20);
    loginRow->addWidget(PASSWD_MG);
    btn3 = NamedButton(loginBox, "btn3", QStringLiteral("저장"));
    loginRow->addWidget(btn3);
    loginRow->addStretch(1);
    page->addWidget(loginBox);

    DG = Named(new TqdPanel(this), "DG", {});
    auto *dgLayout = new QVBoxLayout(DG);
    SetAreaAttr(m_dgAttr, amDG, 3, CA, QStringLiteral("L101"));
    m_dgAttr.ActivationKind = 2;
    m_dgAttr.ParentArea = MR;
    if (!DG->Init(&m_dgAttr))
        qApp->exit(1);
    grd = Named(new TqdGrid(DG), "grd", {});
    dgLayout->addWidget(grd);
    page->addWidget(DG, 1);
    TqdGridAttr ga;
    ga.ParentArea = DG;
    ga.GridType = gtListBox;
    ga.EntryType = etOutBatch;
    ga.FocusColor = clYellow;
    ga.FocusFontColor = clBlack;
    ga.LinkWorkR = MR;
    TqdGridColAttrs cols;
    // All columns are read-only because records are edited in MR, not in the list. COLCNT is the
    // exception in format: a short number column with its own kind and alignment, while the others
    // are text.
    for (const AgencyColumn &c : kColumns) {
        TqdGridColAttr col;
        col.FieldName = QString::fromLatin1(c.field);
        col.Caption = QString::fromUtf8(c.caption);
        col.Width = c.width;
        col.Visible = c.visible;
        col.ReadOnly = true;
        col.FontColor = clNone;
        const bool rowNo = col.FieldName == QLatin1String("COLCNT");
        col.ColKind = rowNo ? 5 : 4;
        col.Align = rowNo ? 2 : 0;
        col.SaveKind = 2;
        col.KeyKind = col.FieldName == QLatin1String("SABUNN") ? 0 : 4;
        col.DataType = rowNo ? dttNumber : dttText;
        col.Length = rowNo ? 5 : 60;
        cols.Add(col);
    }
    if (!grd->Init(&ga, &cols))
        qApp->exit(1);
    // Odd rows white, even rows light grey.
    grd->OnCellColor = [](TqdGrid *, int, int dataRow, TColor &background, TColor &) {
        background = dataRow % 2 == 0 ? ColorToBgr(QColor(0xF1, 0xF1, 0xF1)) : clWhite;
    };
    // Keeps the login box on the agency of the current row, at the price of one query for each row
    // change.
    grd->OnRowChanged = [this](TqdGrid *, int, int) { LoadLogin(); };

    connect(CA, &TqdNavigator::OnClick, this, &TfLE5011::CAClick);
    connect(btn3, &QPushButton::clicked, this, &TfLE5011::btn3Click);
    connect(Button1, &QPushButton::clicked, this, &TfLE5011::Button1Click);
    connect(SABZIP_btn, &QPushButton::clicked, this, &TfLE5011::SABZIPClick);
    connect(USERNM_SA, &QLineEdit::returnPressed, this, &TfLE5011::DoFind);
    connect(qApp, &QApplication::focusChanged, this, &TfLE5011::FocusChanged);
}

// Returns the button pressed, which callers compare with mrYes. An empty title falls back to the
// window title.
int TfLE5011::Say(const QString &text, int kind, int buttons, const QString &title)
{
    return ShowMsgDialog(text, std::uint8_t(kind), std::uint16_t(buttons), this,
                         title.isEmpty() ? windowTitle() : title);
}

void TfLE5011::showEvent(QShowEvent *e)
{
    TSuperForm::showEvent(e);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored. Together with m_shown this makes InitForm run once, so that a later show does not
    // wipe what the user has entered.
    if (e->spontaneous() || m_shown)
        return;
    m_shown = true;
    InitForm();
}

void TfLE5011::InitForm()
{
    CA->SetCurAreaMode(amSA);
    CA->SetCurStateMode(smBrowse);
    USERNM_SA->clear();
    MR->ClearValues();
    IDENME_MG->clear();
    PASSWD_MG->clear();
}

// Takes the code from the list, not from SABUNN_MR, and returns an empty string when no row is
// current. CurrentDataRow counts from 1 and GetCell from 0, so data row 3 is read at index 2.
QString TfLE5011::CurrentAgency() const
{
    const int row = grd->CurrentDataRow();
    if (row < 1 || row > grd->RecordCount())
        return {};
    return grd->GetCell(grd->ColIndexByName(QStringLiteral("SABUNN")), row - 1).toString();
}

// ---- areas ----------------------------------------------------------------

void TfLE5011::FocusChanged(QWidget *old, QWidget *now)
{
    // A null widget means the application lost the focus, and another window means a dialog or
    // popup such as the zip-code lookup. Neither counts as leaving an area, so neither starts a
    // save or a search.
    if (!now || now->window() != window())
        return;
    const bool editing = CA->GetCurStateMode() != smBrowse;
    const bool leftSearch = IsInside(old, SA) && !IsInside(now, SA);
    if (IsInside(now, MR) && !IsInside(old, MR)) {
        CA->SetCurAreaMode(amMR);
    } else if ((IsInside(now, DG) && !IsInside(old, DG)) || (IsInside(now, SA) && !IsInside(old, SA))) {
        // Leaving an open record for the list or the search saves it first.
        if (editing && IsInside(old, MR))
            DoSave();
        else if (!editing)
            CA->SetCurAreaMode(IsInside(now, DG) ? amDG : amSA);
    }
    // Leaving the search area runs the search, but only while browsing: DoFind clears the record
    // area and would discard an open record.
    if (leftSearch && CA->GetCurStateMode() == smBrowse)
        DoFind();
}

// ---- search and rows --------------------------------------------------------

void TfLE5011::DoFind()
{
    Net::TQueryMan q(fKDM->db);
    try {
        // The left joins keep agencies whose codes have no matching row. MIN(USERID) gives one
        // login for each agency, so an agency with two logins still fills one line; LoadLogin
        // picks the same one by its ORDER BY and LIMIT 1.
        QString sql = QStringLiteral(
            "SELECT 0 AS COLCNT, A.*, D.DPTNME, J1.CDENME AS JIKNME, J2.CDENME AS GIINME, J3.CDENME AS TRRNME, "
            "(SELECT MIN(U.USERID) FROM L001 U WHERE U.SABUNN = A.SABUNN) AS USERID, E.KORNME AS ENTNME "
            "FROM L101 A LEFT OUTER JOIN I102 D ON D.DPTCDE = A.DPTCDE "
            "LEFT OUTER JOIN J104 J1 ON J1.JOBCDE = 'I-010' AND J1.CDEKEY = A.SABGBN "
            "LEFT OUTER JOIN J104 J2 ON J2.JOBCDE = 'C-025' AND J2.CDEKEY = A.GIIGBN "
            "LEFT OUTER JOIN J104 J3 ON J3.JOBCDE = 'C-046' AND J3.CDEKEY = A.TRRCDE "
            "LEFT OUTER JOIN L101 E ON E.SABUNN = A.ENTCDE AND A.ENTCDE <> '' "
            "WHERE A.DPTCDE = '701'");
        if (!USERNM_SA->text().trimmed().isEmpty())
            sql += QStringLiteral(" AND A.KORNM1 LIKE :NAME");
        q.setSQL(sql);
        // Must repeat the condition under which the AND clause was added, since the NAME parameter
        // exists in the statement only then.
        if (!USERNM_SA->text().trimmed().isEmpty())
            q.setParam(QStringLiteral("NAME"), LikeContains(USERNM_SA->text().trimmed()));
        q.Open();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // Reached only after the query has succeeded, so a failed search leaves the list and the
    // record as they were.
    MR->ClearValues();
    const int rows = grd->LoadFromDataSet(&q);
    CA->SetCurStateMode(smBrowse);
    IDENME_MG->clear();
    PASSWD_MG->clear();
    if (rows == 0)
        return;
    ShowRow(1);
    KORNME_MR->setFocus();
}

// Takes a data row counted from 1 and ignores one out of range. Selecting the row, copying it to
// the record edits and loading the login belong together; otherwise the three parts of the screen
// could show different agencies.
void TfLE5011::ShowRow(int dataRow)
{
    if (dataRow < 1 || dataRow > grd->RecordCount())
        return;
    grd->selectRow(dataRow - 1);
    grd->RowToLinkWorkR(dataRow);
    LoadLogin();
}

void TfLE5011::LoadLogin()
{
    // Cleared before anything else, so a password typed for one agency cannot be stored for the
    // next. No stored password is ever loaded into this edit.
    PASSWD_MG->clear();
    const QString agency = CurrentAgency();
    if (agency.isEmpty()) {
        IDENME_MG->clear();
        return;
    }
    try {
        // An agency without a login gives no row and an empty id box.
        const Net::DataSet ds =
            fKDM->db->Open(QStringLiteral("SELECT USERID FROM L001 WHERE SABUNN = ? ORDER BY USERID LIMIT 1"), {agency});
        IDENME_MG->setText(ds.rowCount() ? ds.text(0, 0) : QString());
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

// ---- new, save, cancel, delete ------------------------------------------------

void TfLE5011::DoNew()
{
    MR->ClearValues();
    IDENME_MG->clear();
    PASSWD_MG->clear();
    CA->SetCurAreaMode(amMR);
    // The state must change before the focus moves. Coming from the search box in browse state,
    // the setFocus below would make FocusChanged run DoFind, which clears the record and ends the
    // new entry.
    CA->SetCurStateMode(smInsert);
    KORNME_MR->setFocus();
}

// Called for the toolbar's save and by FocusChanged when the user leaves an open record. In browse
// state nothing is open and it returns silently. After a failed check or write the state stays as
// it was, so the user can correct the record and save again.
void TfLE5011::DoSave()
{
    if (CA->GetCurStateMode() == smBrowse)
        return;
    // The zip code is stored without hyphens: "123-456" is saved as "123456".
    SABZIP_MR->setText(QString(SABZIP_MR->text()).remove(QLatin1Char('-')));
    // DoFind lists and DoDelete removes only rows of this department; without the stamp a new
    // agency would not appear on this screen.
    DPTCDE_MR->setText(kAgencyDept);
    const QString name = KORNME_MR->text();
    // The limit counts bytes, not characters. At two bytes for a Korean syllable, ten syllables
    // make 20 and pass, while eleven make 22 and are refused; the edit's own length of 60 does not
    // enforce this.
    if (CodePage::byteLength(name) > 20) {
        Say(QStringLiteral("글자크기는 10자를 넘을수 없습니다. "));
        KORNME_MR->setFocus();
        return;
    }
    if (name.trimmed().isEmpty()) {
        Say(QStringLiteral("사원명을 입력하세요 "));
        KORNME_MR->setFocus();
        return;
    }
    if (SaveInTransaction())
        Say(kDone);
}

// The row's write with its code and stamp in one transaction; false when
// nothing was stored (the input check said why, or the failure was shown).
bool TfLE5011::SaveInTransaction()
{
    TServerTransaction transaction(fKDM->db);
    const bool inserting = CA->GetCurStateMode() == smInsert;
    try {
        // Each failure in this block is thrown, so that rollback and message stand in one place,
        // the catch below.
        if (!transaction.Started())
            throw std::runtime_error("no transaction");
        // Only a new record gets a code, an entering user and a time; a change keeps those it has.
        // If the save fails, the state is still insert and the next attempt draws another code.
        if (inserting) {
            const QString code = fKDM->GetNextWaybillNo(QStringLiteral("06"), 1);
            const QString now = fKDM->GetServerTime(QStringLiteral("YYYY-MM-DD HH:NN"));
            if (code.isEmpty() || now.isEmpty())
                throw std::runtime_error("no agency code or server time");
            SABUNN_MR->setText(code);
            ENTCDE_MR->setText(Session.ActingCode);
            ENTTME_MR->setText(now);
        }
        // Runs after the code and stamps are filled in, so the check sees the complete record. It
        // returns without kFailed, because this is a matter for the user to correct.
        if (!MR->CheckInput()) {
            transaction.Rollback();
            return false;
        }
        if (!MR->SaveRecord(inserting ? 0 : 1))
            throw std::runtime_error("not saved");
        // The list is not touched until the commit has succeeded, so it does not show a row that
        // was rolled back.
        if (!transaction.Commit())
            throw std::runtime_error("commit failed");
    } catch (const std::exception &) {
        transaction.Rollback();
        Say(kFailed);
        return false;
    }
    // Remembered so that the saved row can be found again by its code, wherever it now stands in
    // the list. The buffer counts from 0 and ShowRow from 1: a match at r = 4 shows row 5.
    const QString code = SABUNN_MR->text();
    grd->PostFromArea(MR);
    grd->ShowBuffer();
    CA->SetCurStateMode(smBrowse);
    const int c = grd->ColIndexByName(QStringLiteral("SABUNN"));
    for (int r = 0; r < grd->RecordCount(); ++r)
        if (grd->Buffer[c].value(r).toString() == code) {
            ShowRow(r + 1);
            break;
        }
    return true;
}

void TfLE5011::DoCancel()
{
    const TAreaMode area = CA->GetCurAreaMode();
    // Cancelling an open record restores its edits and, if the list has a current row, loads that
    // row again together with its login. In the other cases only the list's state and the focus
    // are affected.
    if (area == amMR && CA->GetCurStateMode() != smBrowse) {
        MR->RestoreValues();
        CA->SetCurStateMode(smBrowse);
        if (grd->RecordCount() > 0 && grd->CurrentDataRow() > 0)
            ShowRow(grd->CurrentDataRow());
        return;
    }
    if (area == amDG)
        CA->SetCurStateMode(smBrowse);
    KORNME_MR->setFocus();
}

void TfLE5011::DoDelete()
{
    const TAreaMode area = CA->GetCurAreaMode();
    // The agency to delete is the current row of the list, read before the question is asked. From
    // the search area, or with no current row, the button does nothing.
    const QString agency = CurrentAgency();
    if ((area != amMR && area != amDG) || agency.isEmpty())
        return;
    if (Say(QStringLiteral("자료를 삭제 하시겠습니까..?"), mtConfirmation, mbYes | mbNo, QStringLiteral("삭제")) != mrYes)
        return;
    // The agency's own logins go with it (not whatever id the login box
    // holds: that edit is free text).
    Net::TRequest *db = fKDM->db;
    try {
        // One transaction covers the three tables. The agency row is removed, with the department
        // in the condition so that no other L101 row can be hit; the rights in J131 are removed
        // too, but the logins in L001 stay and are only marked. Their rows must remain findable by
        // SABUNN for the J131 subquery.
        const bool done = TServerTransaction::Run(db, [&] {
            db->Exec(QStringLiteral("DELETE FROM L101 WHERE SABUNN = ? AND DPTCDE = '701'"), {agency});
            db->Exec(QStringLiteral("DELETE FROM J131 WHERE USERID IN (SELECT USERID FROM L001 WHERE SABUNN = ?)"),
                     {agency});
            db->Exec(QStringLiteral("UPDATE L001 SET DELUSE = 'Y' WHERE SABUNN = ?"), {agency});
            return true;
        });
        // Turns a refused transaction into the same error path as a failed statement, before the
        // screen is changed.
        if (!done)
            throw std::runtime_error("the agency was not deleted");
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    CA->SetCurStateMode(smBrowse);
    grd->PostFromArea(MR);
    if (grd->RecordCount() == 0)
        MR->ClearValues();
    // Another row, or none, may be current now, so the login box has to be loaded again.
    LoadLogin();
    grd->viewport()->update();
}

void TfLE5011::DoNick1()
{
    Say(QStringLiteral("Nick1"));
}

// ---- the login box -------------------------------------------------------------

void TfLE5011::btn3Click()
{
    if (Say(QStringLiteral(" 아이디 및 패스워드를 입력 및 수정하시겠습니까.?"), mtConfirmation, mbYes | mbNo,
            QStringLiteral("삭제"))
        != mrYes)
        return;
    const QString agency = CurrentAgency();
    // The id is trimmed but the password is not: blanks in it reach the password check as typed.
    const QString id = IDENME_MG->text().trimmed(), password = PASSWD_MG->text();
    if (agency.isEmpty())
        return;
    Net::TRequest *db = fKDM->db;
    try {
        // The id and the password are both checked before the first write, so a refused entry
        // changes nothing. Each result other than Ok and Taken gets the message about the minimum
        // length.
        switch (AdminInput::CheckNewLoginId(*db, id)) {
        case AdminInput::IdCheck::Ok: break;
        case AdminInput::IdCheck::Taken:
            Say(id + QStringLiteral("에 중복된 ID가  있습니다. 다른 이름으로 등록하세요 "), mtConfirmation, mbYes | mbNo,
                QStringLiteral("삭제"));
            return;
        default:
            Say(QStringLiteral(" ID는 4자 이상이어야 합니다."));
            IDENME_MG->setFocus();
            return;
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // An empty password is allowed and has its own meaning further down, so only a typed one is
    // checked.
    if (!password.isEmpty() && !AdminInput::IsValidAdminPassword(password)) {
        Say(QStringLiteral(" 패스워드는 영문 + 숫자 조합 10자리 이상 20자 이하여야 합니다."));
        PASSWD_MG->setFocus();
        return;
    }
    AgencyOps::LoginOutcome outcome;
    try {
        // Name and phone come from the record edits as they stand, the phone without hyphens. The
        // template user, whose rights a login is given, comes from the settings.
        outcome = AgencyOps::SaveLogin(*db, {agency, id, KORNM1_MR->text().trimmed(), digitsOnly(SABTEL_MR->text())},
                                       Settings::read(AgencyOps::kTemplateUser));
    } catch (const std::exception &) {
        Say(kFailed);
        return;
    }
    // The server's password link sees only committed rows: the password
    // follows the login's commit.
    QString shown = kDone;
    try {
        // A typed password is stored. With none, a newly created login gets a temporary one, shown
        // in the closing message, and an existing login keeps its password. A failure here does
        // not undo the login, which is already committed.
        if (!password.isEmpty())
            AccountOps::SetPassword(*db, id, password);
        else if (outcome == AgencyOps::LoginOutcome::Created)
            shown += QStringLiteral("\r임시 패스워드: ") + AdminInput::ResetToTemporaryPassword(*db, id);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // Cleared so that a second click does not store the same password again.
    PASSWD_MG->clear();
    Say(shown);
}

// ---- zip code and drivers -----------------------------------------------------

void TfLE5011::SABZIPClick()
{
    TfLI5700 popup(this);
    PlacePopup(&popup, SABZIP_MR->mapToGlobal(QPoint(0, SABZIP_MR->height())));
    // The popup lives until this method ends, so its query can still be read after it has closed.
    // Any result other than mrOk leaves zip code and address unchanged.
    if (popup.ShowModal() != mrOk)
        return;
    SABZIP_MR->SetTextAsUser(QString(popup.qry->FieldByName(QStringLiteral("ZIPCDE")).AsString()).remove(QLatin1Char('-')));
    SABADD_MR->SetTextAsUser(popup.qry->FieldByName(QStringLiteral("ZIPADD")).AsString());
    // The lookup fills in the address it holds for the zip code; the cursor goes there so the user
    // can complete it.
    SABADD_MR->setFocus();
}

void TfLE5011::Button1Click()
{
    // Override cursors are stacked, so this one needs exactly one restore on each way out. Both
    // restores come before the message, which would otherwise show the wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The period and the excluded carrier come from the settings; nothing on this screen,
        // neither the search nor the current row, limits the run.
        AgencyOps::ReassignDrivers(*fKDM->db, Settings::read(AgencyOps::kPeriodFrom),
                                   Settings::read(AgencyOps::kPeriodTo), Settings::read(AgencyOps::kExcludedCarrier));
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return;
    }
    QApplication::restoreOverrideCursor();
    Say(QStringLiteral("완료되었습니다. "));
}
