/*
 * Lists the login ids of a company and lets the operator change, stop, add and delete them and set
 * passwords. The base class supplies the grid, the search area and the shared button handling;
 * this class adds the company field, the columns and the rules for a row. company() is the common
 * ground of search, save, add and password: the session's own company takes precedence over the
 * field. A tick for head administrator takes effect at once through Rights, while edits of the
 * other cells are written by Save.
 */
#include "screens/admin/IE1011.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpanel.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "core/util/general.h"
#include "core/util/text.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/admin/IE1011W.h"
#include "screens/admin/JWPASS.h"
#include "screens/admin/gridexport.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

const QString kInUse = QStringLiteral("사용");
const QString kStopped = QStringLiteral("중지");

struct ColumnDef {
    const char *name, *caption;
    int width;
    bool editable;
    Grid::Editor editor;
};
const ColumnDef kColumns[] = {
    {"USERID", "유저아이디", 90, false, Grid::Editor::Text},
    {"SANGWI", "상위관리자", 70, true, Grid::Editor::CheckBox},
    {"USERNM", "이름", 80, false, Grid::Editor::Text},
    {"CMPTEL", "전화번호", 110, true, Grid::Editor::Text},
    {"MODTEL", "모바일", 110, true, Grid::Editor::Text},
    {"DPTNME", "부서", 80, true, Grid::Editor::Text},
    {"GIKGUP", "직급", 70, true, Grid::Editor::Text},
    {"SUNGIN", "승인여부", 60, false, Grid::Editor::CheckBox},
    {"USEGBN", "활성화", 110, true, Grid::Editor::RadioGroup},
    {"PASSCK", "패스워드중복해제", 100, true, Grid::Editor::CheckBox},
    {"EEMAIL", "이메일", 150, true, Grid::Editor::Text},
};

QString yn(bool on) { return on ? QStringLiteral("Y") : QStringLiteral("N"); }

} // namespace

TfIE1011::TfIE1011(QWidget *owner) : TLoginListForm(owner, Rights::Profile::LoginIds)
{
    setObjectName(QStringLiteral("fIE1011"));
    setWindowTitle(QStringLiteral("아이디추가등록-[IE1011]"));
    // The base constructor made this label, and it is found by object name. The result is used
    // directly, so the name has to stay in step with the base class.
    findChild<QLabel *>(QStringLiteral("TitleLB"))->setText(QStringLiteral(" - 아이디추가등록 -"));
    addFindButton();
    AddBtn = addButton("AddBtn", QStringLiteral("추가"));
    DeleteBtn = addButton("DeleteBtn", QStringLiteral("삭제"));
    SaveBtn = addButton("SaveBtn", QStringLiteral("저장"));
    addExcelButton()->setVisible(Session.ExcelSave);

    QHBoxLayout *sa = searchLayout();
    addIdNameEdits();
    DAEPOO_SA = Named(new TPickPopEdit(SA), "DAEPOO_SA", QStringLiteral("업체코드"));
    CMPNME_SA = Named(new TqdEdit(SA), "CMPNME_SA", {});
    sa->addWidget(NamedLabel(SA, "DAEPOO_LB", QStringLiteral("업체코드")));
    sa->addWidget(DAEPOO_SA);
    sa->addWidget(CMPNME_SA, 1);
    bool ok = initSearchArea();
    // Only companies that already have a code can be picked, since the code is what ties users to
    // them. CMPNME_SA is handed over as the companion field for the name.
    TqdPopEditAttr lookup = LookupAttr(QStringLiteral("DAEPOO"), QStringLiteral("업체코드"),
                                       QStringLiteral("Select SABUNN[코드], CMPNME[코드명] from I101 WHERE SABUNN <> '' "),
                                       QStringLiteral("I101"), QStringLiteral("SABUNN"), CMPNME_SA, SA);
    // Init stands before ok, so each field is initialised even when an earlier one failed.
    ok = DAEPOO_SA->Init(&lookup) && ok;
    ok = InitTextEdit(CMPNME_SA, QStringLiteral("CMPNME")) && ok;
    if (!ok)
        qApp->exit(1);
    // An operator who belongs to a company is bound to it: the field shows the code but cannot be
    // changed, and company() does not read it in that case.
    if (!Session.CompanyCode.isEmpty()) {
        DAEPOO_SA->setText(Session.CompanyCode);
        CMPNME_SA->setText(Session.CompanyName);
        DAEPOO_SA->setEnabled(false);
    }

    for (const ColumnDef &d : kColumns) {
        Grid::Column c;
        c.name = QString::fromLatin1(d.name);
        c.caption = QString::fromUtf8(d.caption);
        c.width = d.width;
        c.editable = d.editable;
        c.editor = d.editor;
        if (d.editor == Grid::Editor::CheckBox)
            c.kind = Grid::Kind::Boolean;
        if (d.editor == Grid::Editor::RadioGroup) {
            // Items and values pair up by position. The stored value says whether the id is
            // stopped, so "in use" is N and "stopped" is Y.
            c.items = {kInUse, kStopped};
            c.itemValues = {QStringLiteral("N"), QStringLiteral("Y")};
        }
        // SUNGIN is loaded like the other flags but kept out of sight.
        c.visible = qstrcmp(d.name, "SUNGIN") != 0;
        cxGrid1->addColumn(c);
    }
    paintStoppedRows(QStringLiteral("N"));
    // Only the head administrator cell acts on the click; PASSCK waits for Save.
    connect(cxGrid1, &Grid::View::checkToggled, this, [this](int record, int column, bool checked) {
        if (column == col("SANGWI"))
            headToggled(record, checked);
    });

    addPasswordMenu([this] { PasswordClick(); });

    connect(AddBtn, &QPushButton::clicked, this, &TfIE1011::AddClick);
    connect(DeleteBtn, &QPushButton::clicked, this, &TfIE1011::DeleteClick);
    connect(SaveBtn, &QPushButton::clicked, this, &TfIE1011::SaveClick);
    // The casts give the list one element type, because pointers to different edit classes could
    // not be deduced together.
    for (QLineEdit *e : {static_cast<QLineEdit *>(USERID_SA), static_cast<QLineEdit *>(KORNME_SA),
                         static_cast<QLineEdit *>(DAEPOO_SA)})
        connect(e, &QLineEdit::returnPressed, this, &TfIE1011::Find);
    // Choosing from the popup starts the search just as Enter in the field does.
    DAEPOO_SA->onPick = [this] { Find(); };
}

// An empty result means that no company is chosen. Find then lists the users of all companies and
// Save does not restrict by company, while AddClick and PasswordClick refuse to go on.
QString TfIE1011::company() const
{
    return Session.CompanyCode.isEmpty() ? DAEPOO_SA->text().trimmed() : Session.CompanyCode;
}

void TfIE1011::Find()
{
    // Ids marked as deleted do not appear, nor do those whose CUSCHK is not Y. The fixed
    // conditions let the company filter be added with a plain AND.
    QString sql = QStringLiteral("SELECT USERID, SANGWI, USERNM, CMPTEL, MODTEL, DPTNME, GIKGUP, SUNGIN, USEGBN, PASSCK, "
                                 "EEMAIL FROM L001 WHERE CUSCHK = 'Y' AND DELUSE = 'N'");
    QVariantList params;
    if (const QString code = company(); !code.isEmpty()) {
        sql += QStringLiteral(" AND DAEPOO = ?");
        params << code;
    }
    appendIdNameFilter(sql, params, {});
    sql += QStringLiteral(" ORDER BY USERID");
    showRows(sql, params, [this](Grid::Model *m, int r, const RowText &text) {
        for (const char *name : {"USERID", "USERNM", "DPTNME", "GIKGUP", "EEMAIL"})
            m->setText(r, col(name), text(name));
        setPhoneCells(m, r, text);
        for (const char *name : {"SANGWI", "PASSCK", "SUNGIN"})
            m->setBoolean(r, col(name), text(name) == QLatin1String("Y"));
        // Everything but N becomes Y, so an id with an empty value shows as stopped. Save reads
        // the cell by the same rule.
        m->setText(r, col("USEGBN"), text("USEGBN") == QLatin1String("N") ? QStringLiteral("N") : QStringLiteral("Y"));
    });
}

bool TfIE1011::Save(int record)
{
    const QString id = cell(record, "USERID");
    const bool stopped = cell(record, "USEGBN") != QLatin1String("N");
    if (stopped)
        say(QStringLiteral(" 프로그램 사용이 일시 정지 됩니다."));
    Grid::Model *m = cxGrid1->model();
    try {
        // only a user of the company the screen works on
        const QString code = company();
        // The code is bound twice. With an empty code the first comparison is true and DAEPOO does
        // not matter; with a code, the id is found only if it belongs to that company.
        const Net::DataSet found =
            fKDM->db->Open(QStringLiteral("SELECT USERID FROM L001 WHERE USERID = ? AND CUSCHK = 'Y' AND (? = '' OR DAEPOO = ?)"),
                           {id, code, code});
        if (found.rowCount() == 0) {
            say(QStringLiteral(" 신규 데이터는 추가를 눌러서 등록해 주세요."));
            return false;
        }
        // Save never inserts, so an id that was not found is sent to the add button instead.
        // Telephone numbers lose their dashes here, and SUNGIN is left out because this screen
        // does not change it.
        fKDM->db->Exec(QStringLiteral("UPDATE L001 SET USERNM = ?, CMPTEL = ?, MODTEL = ?, DPTNME = ?, GIKGUP = ?, "
                                      "EEMAIL = ?, SANGWI = ?, USEGBN = ?, PASSCK = ? WHERE USERID = ?"),
                       {cell(record, "USERNM"), digits(cell(record, "CMPTEL")), digits(cell(record, "MODTEL")),
                        cell(record, "DPTNME"), cell(record, "GIKGUP"), cell(record, "EEMAIL"),
                        yn(m->boolean(record, col("SANGWI"))), yn(stopped), yn(m->boolean(record, col("PASSCK"))), id});
    } catch (const std::exception &) {
        say(QStringLiteral("데이타가 저장이 안되었습니다"), mtError);
        return false;
    }
    say(QStringLiteral(" 저장되었습니다."));
    return true;
}

void TfIE1011::headToggled(int record, bool checked)
{
    Grid::Model *m = cxGrid1->model();
    const Rights::HeadOutcome outcome = Rights::SetHeadAdmin(*fKDM->db, cell(record, "USERID"), checked, this);
    // The cell already shows the new state, so any outcome but Done has to flip it back. Only the
    // refusal to remove the last head administrator gets its message here.
    if (outcome != Rights::HeadOutcome::Done) {
        m->setBoolean(record, col("SANGWI"), !checked);
        if (outcome == Rights::HeadOutcome::LastOne)
            say(QStringLiteral("상위 관리자 1명은 지정되 있어야 합니다. "));
    }
    // The rights on display belong to the focused record, so a change to another row needs no
    // refresh.
    if (record == cxGrid1->focusedRecord())
        showFocusedRights();
}

void TfIE1011::DeleteClick()
{
    if (area() != GridArea)
        return;
    usage(DeleteBtn);
    // A negative record ends the deletion before anything is read or written.
    const int record = confirmDeleteFocused();
    if (record < 0)
        return;
    const QString id = cell(record, "USERID");
    // Asks first whether the user may go, as one head administrator must remain. If the question
    // itself fails, nothing is deleted.
    try {
        if (!Rights::MayDeleteUser(*fKDM->db, id)) {
            say(QStringLiteral("상위 관리자는 한명 이상이 었어야 합니다."));
            return;
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // The row leaves the grid only when the user was really deleted.
    if (deleteUser(id))
        dropRecord(record);
}

void TfIE1011::AddClick()
{
    usage(AddBtn);
    const QString code = company();
    if (code.isEmpty()) {
        say(QStringLiteral("사업자 번호가 없습니다."));
        return;
    }
    // The add dialog works with the business number, while the screen knows the company by its
    // code, so the number is looked up first. A missing company and an empty number are refused
    // alike.
    QString number;
    try {
        const Net::DataSet ds = fKDM->db->Open(QStringLiteral("SELECT SAUPNM FROM I101 WHERE SABUNN = ?"), {code});
        number = ds.rowCount() ? ds.text(0, 0) : QString();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    if (number.isEmpty()) {
        say(QStringLiteral("사업자 번호가 없습니다."));
        return;
    }
    {
        // The inner block destroys the dialog before the list is read again. The search runs
        // however the dialog was closed.
        TfIE1011W dialog(this, number);
        runDialog(&dialog);
    }
    Find();
}

void TfIE1011::PasswordClick()
{
    if (company().isEmpty()) {
        say(QStringLiteral("해당 아이디가 등록되 있는 대표코드를 먼저 넣어주셔요."));
        return;
    }
    const int record = cxGrid1->focusedRecord();
    if (record < 0)
        return;
    TfJWPASS dialog(this, cell(record, "USERID"));
    runDialog(&dialog);
    // Only the grid cell is cleared after a password change; Save is not called here.
    if (dialog.changed())
        cxGrid1->model()->setBoolean(record, col("PASSCK"), false);
}

TALVORIN_REGISTER_SCREEN(TfIE1011);
