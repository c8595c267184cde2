/*
 * Lists the partner users of all companies and lets the operator filter, edit, delete and promote
 * them. One column table drives both the grid set-up and the filling of rows, and its names must
 * match the columns selected in Find. Find formats business and phone numbers for display, so the
 * methods that read those cells back pass them through digits() before using them in SQL or
 * handing them on. Deleting drops the single row from the grid, while the succession dialog is
 * followed by a full reload.
 */
#include "screens/admin/IE1012.h"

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
#include "screens/admin/IE1012W.h"
#include "screens/admin/businessno.h"
#include "screens/admin/gridexport.h"
#include "screens/masters/mastersupport.h"
#include "screens/masters/radiogroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// One grid column. The name is both the grid's column name and the result column read in Find; box
// marks a 'Y'/'N' flag shown as a check box.
struct ColumnDef {
    const char *name, *caption;
    int width;
    bool editable, visible, box;
};
// The editable columns are exactly the six that Save writes, so a column made editable here also
// needs a place in that UPDATE. DAEPOO is hidden but must stay, because DeleteClick counts the
// company's users by it.
const ColumnDef kColumns[] = {
    {"USERID", "유저아이디", 90, false, true, false},  {"USERNM", "이름", 80, true, true, false},
    {"CMPNME", "회사명", 120, false, true, false},     {"SAUPNM", "사업자번호", 100, false, true, false},
    {"GUUNME", "사업구분", 80, false, true, false},    {"SANGWI", "상위관리자", 70, false, true, true},
    {"SUNGIN", "승인여부", 60, false, true, true},     {"CMPTEL", "회사전화번호", 110, true, true, false},
    {"DAEPOO", "대표사번", 80, false, false, false},   {"MODTEL", "모바일", 110, true, true, false},
    {"DPTNME", "부서", 80, true, true, false},         {"GIKGUP", "직급", 70, true, true, false},
    {"EEMAIL", "이메일", 150, true, true, false},
};

} // namespace

TfIE1012::TfIE1012(QWidget *owner) : TLoginListForm(owner, Rights::Profile::AdminInfo)
{
    setObjectName(QStringLiteral("fIE1012"));
    setWindowTitle(QStringLiteral("관리자정보관리-[IE1012]"));
    findChild<QLabel *>(QStringLiteral("TitleLB"))->setText(QStringLiteral(" - 관리자정보관리 -"));
    addFindButton();
    DeleteBtn = addButton("DeleteBtn", QStringLiteral("삭제"));
    SaveBtn = addButton("SaveBtn", QStringLiteral("저장"));
    addExcelButton()->setVisible(Session.ExcelSave);
    SuccessionBtn = addButton("SuccessionBtn", QStringLiteral("관리자승계"));

    QHBoxLayout *sa = searchLayout();
    addIdNameEdits();
    SAUPNM_SA = Named(new TPickPopEdit(SA), "SAUPNM_SA", QStringLiteral("사업자번호"));
    CMPNME_SA = Named(new TqdEdit(SA), "CMPNME_SA", {});
    SANGWI_SA = NamedCheckBox(SA, "SANGWI_SA", QStringLiteral("상위관리자"));
    // The position of an item is its GUUBUN code, which Find sends as it is: "벤더/배송" at index 3
    // searches for '3'. Index 0 means no filter. Reordering the items would change what they
    // search for.
    GUUBUN_SA = new TRadioGroup(QStringLiteral("GUUBUN_SA"), QStringLiteral("구분"),
                                {QStringLiteral("전체"), QStringLiteral("벤더"), QStringLiteral("배송사"),
                                 QStringLiteral("벤더/배송"), QStringLiteral("쇼핑몰"), QStringLiteral("제조사"),
                                 QStringLiteral("제조/배송"), QStringLiteral("제조/벤더/배송"), QStringLiteral("제조/벤더")},
                                SA);
    GUUBUN_SA->SetItemIndexQuietly(0);
    sa->addWidget(NamedLabel(SA, "SAUPNM_LB", QStringLiteral("사업자번호")));
    sa->addWidget(SAUPNM_SA);
    sa->addWidget(CMPNME_SA, 1);
    sa->addWidget(SANGWI_SA);
    sa->addWidget(GUUBUN_SA);
    bool ok = initSearchArea();
    TqdPopEditAttr lookup = LookupAttr(QStringLiteral("SAUPNM"), QStringLiteral("사업자번호"),
                                       QStringLiteral("Select SAUPNM[코드], CMPNME[코드명] from I101  "),
                                       QStringLiteral("I101"), QStringLiteral("SAUPNM"), CMPNME_SA, SA);
    // The call stands left of && so that it runs even when an earlier initialisation has failed.
    ok = SAUPNM_SA->Init(&lookup) && ok;
    ok = InitTextEdit(CMPNME_SA, QStringLiteral("CMPNME")) && ok;
    // exit() only asks the event loop to end, so the rest of the constructor still runs.
    if (!ok)
        qApp->exit(1);

    for (const ColumnDef &d : kColumns) {
        Grid::Column c;
        c.name = QString::fromLatin1(d.name);
        c.caption = QString::fromUtf8(d.caption);
        c.width = d.width;
        c.editable = d.editable;
        c.visible = d.visible;
        if (d.box) {
            c.kind = Grid::Kind::Boolean;
            c.editor = Grid::Editor::CheckBox;
        }
        cxGrid1->addColumn(c);
    }

    connect(DeleteBtn, &QPushButton::clicked, this, &TfIE1012::DeleteClick);
    connect(SaveBtn, &QPushButton::clicked, this, &TfIE1012::SaveClick);
    connect(SuccessionBtn, &QPushButton::clicked, this, &TfIE1012::SuccessionClick);
    connect(GUUBUN_SA, &TRadioGroup::Changed, this, [this] { Find(); });
    for (QLineEdit *e : {static_cast<QLineEdit *>(USERID_SA), static_cast<QLineEdit *>(KORNME_SA),
                         static_cast<QLineEdit *>(SAUPNM_SA)})
        connect(e, &QLineEdit::returnPressed, this, &TfIE1012::Find);
    // Picking a number from the popup searches at once, like Enter in the edit.
    SAUPNM_SA->onPick = [this] { Find(); };
}

// Builds the query from the search area and fills the grid. Conditions and parameters are added in
// step, because the placeholders are matched by position.
void TfIE1012::Find()
{
    // The outer joins keep users whose company or kind code is not found. The test for a non-empty
    // SABUNN stops a user with an empty DAEPOO from matching every company whose SABUNN is empty
    // too, which would repeat him in the list. Users marked as deleted are left out.
    QString sql = QStringLiteral(
        "SELECT L001.USERID, L001.USERNM, I101.CMPNME, I101.SAUPNM, J104.CDENME AS GUUNME, L001.SANGWI, L001.SUNGIN, "
        "L001.CMPTEL, L001.DAEPOO, L001.MODTEL, L001.DPTNME, L001.GIKGUP, L001.EEMAIL FROM L001 "
        "LEFT OUTER JOIN I101 ON I101.SABUNN <> '' AND I101.SABUNN = L001.DAEPOO "
        "LEFT OUTER JOIN J104 ON J104.JOBCDE = 'B-001' AND J104.CDEKEY = L001.GUUBUN "
        "WHERE L001.CUSCHK = 'Y' AND L001.DELUSE = 'N'");
    QVariantList params;
    if (SANGWI_SA->isChecked())
        sql += QStringLiteral(" AND L001.SANGWI = 'Y'");
    // Index 0, or no selection at all, adds no condition.
    if (const int kind = GUUBUN_SA->ItemIndex(); kind >= 1 && kind <= 8) {
        sql += QStringLiteral(" AND L001.GUUBUN = ?");
        params << QString::number(kind);
    }
    // Users are matched through the company's SABUNN rather than the number on their own row. An
    // unknown number makes the subquery NULL, so the list comes back empty instead of unfiltered.
    if (const QString number = digits(SAUPNM_SA->text()); !number.isEmpty()) {
        sql += QStringLiteral(" AND L001.DAEPOO = (SELECT SABUNN FROM I101 WHERE SAUPNM = ? LIMIT 1)");
        params << number;
    }
    appendIdNameFilter(sql, params, QStringLiteral("L001."));
    // Has to come after the last condition, so further filters belong above this line.
    sql += QStringLiteral(" ORDER BY L001.DAEPOO, L001.USERID");
    showRows(sql, params, [this](Grid::Model *m, int r, const RowText &text) {
        for (const ColumnDef &d : kColumns) {
            // Only "Y" ticks the box; "N", an empty value or anything else leaves it clear.
            if (d.box)
                m->setBoolean(r, col(d.name), text(d.name) == QLatin1String("Y"));
            else
                m->setText(r, col(d.name), text(d.name));
        }
        // Replaces the raw number written by the loop with its display form, so it must follow the
        // loop. The phone cells are set after it for the same reason.
        m->setText(r, col("SAUPNM"), Admin::ShownBusinessNo(text("SAUPNM")));
        setPhoneCells(m, r, text);
    });
}

// Writes the contact fields of one row to L001. Company, kind and the two flags are not saved from
// here. Returns false after telling the user when the id is unknown or the database fails.
bool TfIE1012::Save(int record)
{
    const QString id = cell(record, "USERID");
    try {
        // An UPDATE that matches no row raises no error, so a row whose id is not in the table has
        // to be caught beforehand.
        if (fKDM->db->Open(QStringLiteral("SELECT USERID FROM L001 WHERE USERID = ?"), {id}).rowCount() == 0) {
            say(QStringLiteral(" 신규 데이터는 추가를 눌러서 등록해 주세요."));
            return false;
        }
        fKDM->db->Exec(QStringLiteral("UPDATE L001 SET USERNM = ?, CMPTEL = ?, MODTEL = ?, DPTNME = ?, GIKGUP = ?, "
                                      "EEMAIL = ? WHERE USERID = ?"),
                       {cell(record, "USERNM"), digits(cell(record, "CMPTEL")), digits(cell(record, "MODTEL")),
                        cell(record, "DPTNME"), cell(record, "GIKGUP"), cell(record, "EEMAIL"), id});
    } catch (const std::exception &) {
        say(QStringLiteral("데이타가 저장이 안되었습니다"), mtError);
        return false;
    }
    return true;
}

// Deletes the focused user after confirmation. It acts only while area() reports the grid.
void TfIE1012::DeleteClick()
{
    if (area() != GridArea)
        return;
    usage(DeleteBtn);
    const int record = confirmDeleteFocused();
    if (record < 0)
        return;
    const QString id = cell(record, "USERID");
    const QString number = digits(cell(record, "SAUPNM"));
    bool resetCompany = false;
    try {
        // The user is still counted here because he has not been deleted yet, so a count of 1
        // means he is the company's last. With 2 users no question is asked. The question is also
        // skipped when the row has no business number, as the reset below would have no company to
        // address.
        const Net::DataSet users = fKDM->db->Open(
            QStringLiteral("SELECT COUNT(*) FROM L001 WHERE DAEPOO = ? AND DELUSE = 'N'"), {cell(record, "DAEPOO")});
        if (!number.isEmpty() && users.value(0, 0).toInt() <= 1)
            resetCompany = say(QStringLiteral("해당 사업자의 승인정보를 초기화 하시겠습니까? "), mtConfirmation, mbYes | mbNo)
                           == mrYes;
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // A "no" to the question only skips the company reset; the user is deleted either way. The
    // reset is handed to deleteUser as an additional step and uses the local variables by
    // reference.
    const bool done = deleteUser(id, [&] {
        // The company row itself stays: only its administrator's details are emptied and its
        // approval is set back to 'N'.
        if (resetCompany)
            fKDM->db->Exec(QStringLiteral("UPDATE I101 SET USERID = '', KORNME = '', GIKGUP = '', DPTNME = '', STRDAT = '', "
                                          "CMPTEL = '', MODTEL = '', EEMAIL = '', SUNGIN = 'N' WHERE SAUPNM = ?"),
                           {number});
    });
    // The row leaves the grid only after a successful delete, without a new query.
    if (done)
        dropRecord(record);
}

// Opens the succession dialog for the focused row's company, or for the number in the search edit
// when no row is focused. The number may be empty; the dialog then finds no user to confirm.
void TfIE1012::SuccessionClick()
{
    usage(SuccessionBtn);
    const int record = cxGrid1->focusedRecord();
    const QString number = record >= 0 ? digits(cell(record, "SAUPNM")) : digits(SAUPNM_SA->text());
    {
        TfIE1012W dialog(this, number);
        runDialog(&dialog);
    }
    // Reloads whatever the dialog's outcome, since head-administrator flags and the company's
    // users may have changed.
    Find();
}

TALVORIN_REGISTER_SCREEN(TfIE1012);
