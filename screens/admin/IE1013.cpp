#include "screens/admin/IE1013.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "core/util/general.h"
#include "core/util/text.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/admin/GE1114.h"
#include "screens/admin/IE1013W.h"
#include "screens/admin/JWPASS2.h"
#include "screens/admin/gridexport.h"
#include "screens/admin/history.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {


struct ColumnDef {
    const char *name, *caption;
    bool editable;
};
const ColumnDef kColumns[] = {
    {"USERID", "유저아이디", false}, {"BIZNME", "대리점", false}, {"USERNM", "이름", false},
    {"CMPTEL", "전화번호", true},    {"MODTEL", "모바일", true},   {"DPTNME", "부서", true},
    {"GIKGUP", "직급", true},        {"USEGBN", "활성화", true},   {"EEMAIL", "이메일", true},
};

} // namespace

TfIE1013::TfIE1013(QWidget *owner) : TLoginListForm(owner, Rights::Profile::OperatorIds)
{
    setObjectName(QStringLiteral("fIE1013"));
    setWindowTitle(QStringLiteral("관리자아이디추가등록-[IE1013]"));
    findChild<QLabel *>(QStringLiteral("TitleLB"))->setText(QStringLiteral(" -아이디추가등록 -"));
    addFindButton();
    AddBtn = addButton("AddBtn", QStringLiteral("추가"));
    SaveBtn = addButton("SaveBtn", QStringLiteral("저장"));
    DeleteBtn = addButton("DeleteBtn", QStringLiteral("삭제"));
    addExcelButton();
    HistoryBtn = addButton("HistoryBtn", QStringLiteral("변동 이력 조회"));

    QHBoxLayout *sa = searchLayout();
    addIdNameEdits();
    sa->addStretch();
    if (!initSearchArea())
        qApp->exit(1);
    AllUsers->setToolTip(QStringLiteral("마우스 우클릭하여 사용하세요."));

    for (const ColumnDef &d : kColumns) {
        Grid::Column c;
        c.name = QString::fromLatin1(d.name);
        c.caption = QString::fromUtf8(d.caption);
        c.width = qstrcmp(d.name, "USEGBN") == 0 || qstrcmp(d.name, "BIZNME") == 0 ? 100 : 120;
        c.editable = d.editable;
        if (qstrcmp(d.name, "USEGBN") == 0) {
            c.editor = Grid::Editor::RadioGroup;
            c.items = {QStringLiteral("사용"), QStringLiteral("중지")};
            c.itemValues = {1, 0};
        }
        cxGrid1->addColumn(c);
    }
    paintStoppedRows(QStringLiteral("1"));
    // leaving an edited row posts it, and every post saves
    connect(cxGrid1, &Grid::View::beforePost, this, [this](int record) { Save(record); });

    addPasswordMenu([this] { PasswordClick(); });

    connect(AddBtn, &QPushButton::clicked, this, &TfIE1013::AddClick);
    connect(SaveBtn, &QPushButton::clicked, this, &TfIE1013::SaveClick);
    connect(DeleteBtn, &QPushButton::clicked, this, &TfIE1013::DeleteClick);
    connect(HistoryBtn, &QPushButton::clicked, this, &TfIE1013::HistoryClick);
    connect(USERID_SA, &QLineEdit::returnPressed, this, &TfIE1013::Find);
}

void TfIE1013::firstShow()
{
    setArea(SearchArea);
    ExcelBtn->setVisible(Session.ExcelSave);
    TLoginListForm::firstShow();
}

void TfIE1013::Find()
{
    QString sql = QStringLiteral(
        "SELECT L001.USERID, IF(L101.DPTCDE = '701', L101.KORNME, '') AS BIZNME, L001.USERNM, L001.CMPTEL, "
        "L001.MODTEL, L001.DPTNME, L001.GIKGUP, L001.USEGBN, L001.EEMAIL FROM L001 "
        "LEFT OUTER JOIN L101 ON L101.SABUNN = L001.SABUNN AND L001.SABUNN <> '' "
        "WHERE L001.USERCK <> 'Y' AND L001.CUSCHK <> 'Y' AND L001.DELUSE = 'N'");
    QVariantList params;
    appendIdNameFilter(sql, params, QStringLiteral("L001."));
    sql += QStringLiteral(" ORDER BY L001.USERID");
    showRows(sql, params, [this](Grid::Model *m, int r, const RowText &text) {
        for (const char *name : {"USERID", "BIZNME", "USERNM", "DPTNME", "GIKGUP", "EEMAIL"})
            m->setText(r, col(name), text(name));
        setPhoneCells(m, r, text);
        m->setValue(r, col("USEGBN"), text("USEGBN") == QLatin1String("N") ? 1 : 0);
    });
}

void TfIE1013::SaveClick()
{
    usage(SaveBtn);
    if (area() != GridArea)
        return;
    const int record = cxGrid1->focusedRecord();
    if (record < 0)
        return;
    if (cxGrid1->hasPendingEdit())
        cxGrid1->post(); // its before-post event saves it
    else
        Save(record);
}

bool TfIE1013::Save(int record)
{
    if (m_saving || record < 0)
        return false;
    m_saving = true;
    const QString id = cell(record, "USERID"), name = cell(record, "USERNM");
    const bool inUse = cell(record, "USEGBN") == QLatin1String("1");
    const QString code = inUse ? AdminHistory::kGranted : AdminHistory::kSuspended;
    if (!inUse)
        say(QStringLiteral(" 프로그램 사용이 일시 정지 됩니다."));
    Net::TRequest *db = fKDM->db;
    bool ok = false, missing = false;
    try {
        if (db->Open(QStringLiteral("SELECT USERID FROM L001 WHERE USERID = ?"), {id}).rowCount() == 0) {
            missing = true;
        } else {
            ok = TServerTransaction::Run(db, [&] {
                db->Exec(QStringLiteral("UPDATE L001 SET USERNM = ?, CMPTEL = ?, MODTEL = ?, DPTNME = ?, GIKGUP = ?, "
                                        "EEMAIL = ?, USEGBN = ? WHERE USERID = ?"),
                         {name, digits(cell(record, "CMPTEL")), digits(cell(record, "MODTEL")), cell(record, "DPTNME"),
                          cell(record, "GIKGUP"), cell(record, "EEMAIL"),
                          inUse ? QStringLiteral("N") : QStringLiteral("Y"), id});
                AdminHistory::Append(*db, id, code, name);
                return true;
            });
        }
    } catch (const std::exception &) {
        ok = false;
    }
    m_saving = false;
    if (missing) {
        // nothing is written for an id that is not stored, whatever the answer
        say(QStringLiteral(" 신규 데이터는 추가를 눌러서 등록해 주세요."), mtConfirmation, mbYes | mbNo);
        return false;
    }
    if (!ok)
        say(QStringLiteral("데이타가 저장이 안되었습니다"), mtError);
    return ok;
}

void TfIE1013::DeleteClick()
{
    usage(DeleteBtn);
    if (area() != GridArea)
        return;
    const int record = confirmDeleteFocused();
    if (record < 0)
        return;
    const QString id = cell(record, "USERID"), name = cell(record, "USERNM");
    Net::TRequest *db = fKDM->db;
    bool ok = false;
    try {
        ok = TServerTransaction::Run(db, [&] {
            db->Exec(QStringLiteral("UPDATE L001 SET DELUSE = 'Y' WHERE USERID = ?"), {id});
            db->Exec(QStringLiteral("DELETE FROM J131 WHERE USERID = ?"), {id});
            AdminHistory::Append(*db, id, AdminHistory::kEnded, name);
            return true;
        });
    } catch (const std::exception &) {
        ok = false;
    }
    if (!ok) {
        say(QStringLiteral("데이타가 저장이 안되었습니다"), mtError);
        return;
    }
    dropRecord(record);
}

void TfIE1013::AddClick()
{
    usage(AddBtn);
    TfIE1013W dialog(this);
    dialog.onClose = [this] { Find(); };
    runDialog(&dialog);
}

void TfIE1013::HistoryClick()
{
    usage(HistoryBtn);
    TfGE1114 dialog(this);
    runDialog(&dialog);
}

void TfIE1013::PasswordClick()
{
    const int record = cxGrid1->focusedRecord();
    if (record < 0)
        return;
    TfJWPASS2 dialog(this, cell(record, "USERID"));
    runDialog(&dialog);
}

TALVORIN_REGISTER_SCREEN(TfIE1013);
