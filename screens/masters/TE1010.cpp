// The staff master's handlers: rights, find, new, save, cancel, retire, the
// app-login reset, row changes, typing, the text export and the card print.
#include "screens/masters/TE1010.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/filedialogs.h"
#include "core/dialogs/msgdialog.h"
#include "core/dialogs/plainbox.h"
#include "core/framework/areastatements.h"
#include "core/framework/qdboundedit.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <stdexcept>

TALVORIN_REGISTER_SCREEN(TfTE1010);

namespace {

const QString kNotSaved = QStringLiteral("데이타가 저장이 안되었습니다");

} // namespace

// ---- rights and buttons -------------------------------------------------

bool TfTE1010::Privileged() const
{
    return Session.UserKind == QStringLiteral("슈퍼") || AdminLike();
}

bool TfTE1010::AdminLike() const
{
    return Session.UserKind == QStringLiteral("관리자") || Session.HeadAdmin == QLatin1String("Y");
}

void TfTE1010::SetButtons()
{
    // Administrators keep all five buttons in every state.
    if (AdminLike())
        return;
    const bool browse = CA->GetCurStateMode() == smBrowse;
    const bool mayWrite = Privileged();
    finda->setEnabled(browse);
    newa->setEnabled(browse && mayWrite);
    deletea->setEnabled(browse && mayWrite);
    savea->setEnabled(!browse && mayWrite);
    cancela->setEnabled(!browse);
}

void TfTE1010::AfterAction()
{
    m_typing = false;
    SetButtons();
}

void TfTE1010::UsageRow(const QString &caption)
{
    if (m_kind.UsageRows && fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, caption);
}

int TfTE1010::Say(const QString &text, int kind, int buttons, QWidget *focus)
{
    const int answer = ShowMsgDialog(text, std::uint8_t(kind), std::uint16_t(buttons), this, windowTitle());
    if (focus)
        focus->setFocus();
    return answer;
}

void TfTE1010::showEvent(QShowEvent *e)
{
    TSuperForm::showEvent(e);
    // The form's first showing only; a tab brought to the front again keeps its rows.
    if (e->spontaneous() || m_shown)
        return;
    m_shown = true;
    InitForm();
    opena->setVisible(Session.ExcelSave);
    if (!Privileged()) {
        for (QPushButton *b : {newa, savea, deletea, cancela, cxButton5})
            b->setEnabled(false);
        // The function keys act through the navigator: its writing buttons go
        // off with ours, and stay off whatever state it changes to.
        LockWritingKeys();
        connect(CA, &TqdNavigator::OnNavChange, this, [this] { LockWritingKeys(); });
    }
}

void TfTE1010::LockWritingKeys()
{
    CA->SetEnableSet(CA->GetEnableSet() & ~(NickBit(NewB) | NickBit(SaveB) | NickBit(DeleteB)));
}

void TfTE1010::InitForm()
{
    CA->SetCurAreaMode(amSA);
    SA->ClearValues();
    MR->ClearValues();
    DEVNME_MR->setEnabled(false);
    if (!Session.CompanyCode.isEmpty()) {
        DEVCDE_SA->setText(Session.CompanyCode);
        DEVNME_SA->setText(Session.CompanyName);
        for (QWidget *w : {static_cast<QWidget *>(DEVCDE_SA), static_cast<QWidget *>(DEVCDE_MR),
                           static_cast<QWidget *>(DEVNME_MR)})
            w->setEnabled(false);
        CA->SetVisibleButtons(NickBit(FindB) | NickBit(NewB) | NickBit(SaveB) | NickBit(CancelB) | NickBit(CloseB));
    } else {
        DEVCDE_SA->setEnabled(true);
    }
    BASCDE_MR->setEnabled(false);
}

void TfTE1010::CAClick(TqdNavigator *sender, TNickName button)
{
    TSuperForm::CAClick(sender, button);
    AfterAction();
}

void TfTE1010::ActionButton(QPushButton *button, TNickName action)
{
    UsageRow(button->text());
    CAClick(CA, action);
}

// ---- find ---------------------------------------------------------------

TStaffFilter TfTE1010::Filter(bool orderByName) const
{
    return {DEVCDE_SA->text(), KORNME_SA->text(), end_chk->isChecked(), orderByName};
}

void TfTE1010::DoFind()
{
    MR->RestoreValues();
    QueryStaff();
    AfterAction();
}

void TfTE1010::QueryStaff()
{
    Net::TQueryMan q(fKDM->db);
    try {
        PrepareStaffList(q, m_kind, Filter(false));
        q.Open();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    MR->ClearValues();
    const int rows = grd->LoadFromDataSet(&q);
    CA->SetCurStateMode(smBrowse);
    if (rows == 0) {
        KORNM2_MR->clear();
        return;
    }
    const int tel = grd->ColIndexByName(QStringLiteral("MODTEL"));
    for (QVariant &v : grd->Buffer[tel])
        v = DisplayMobile(v.toString());
    grd->ShowBuffer();
    grd->RowToLinkWorkR(1);
    if (DANCHK)
        DANCHK->setChecked(DANCHK_MR->text() == QLatin1String("Y"));
    try {
        KORNM2_MR->setText(StaffName(fKDM->db, BASCDE_MR->text()));
    } catch (const std::exception &) {
        KORNM2_MR->setText(KORNME_MR->text());
    }
    KORNM2_MR->setFocus();
}

// ---- new, save, cancel ---------------------------------------------------

void TfTE1010::DoNew()
{
    if (!Privileged())
        return;
    if (DEVCDE_SA->text().isEmpty()) {
        Say(QStringLiteral("조회 영역의 배송사가 먼저 지정되 있어야 합니다.. "), mtInformation, mbOK, DEVCDE_SA);
        return;
    }
    MR->ClearValues();
    KORNM2_MR->clear();
    if (DANCHK)
        DANCHK->setChecked(false);
    CA->SetCurStateMode(smInsert);
    SetSkipKeyMove(true);
    BASCDE_MR->setText(fKDM->GetNextWaybillNo(QStringLiteral("05"), 1));
    STRDAT_MR->SetText(fKDM->GetServerTime(QStringLiteral("YYYYMMDD")));
    DEVCDE_MR->setText(DEVCDE_SA->text());
    DEVNME_MR->setText(DEVNME_SA->text());
    KORNM2_MR->setFocus();
    AfterAction();
}

void TfTE1010::DoSave()
{
    if (!Privileged() || CA->GetCurStateMode() == smBrowse)
        return;
    try {
        if (BASCDE_MR->text().isEmpty()) {
            Say(StaffProblemText(TStaffProblem::NoStaffCode), mtInformation, mbOK, KORNM2_MR);
            return;
        }
        KORNME_MR->setText(KORNM2_MR->text());
        MODTEL_MR->setText(StripMobile(MODTEL_MR->text()));
        if (DANCHK)
            DANCHK_MR->setText(DANCHK->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"));
        const TStaffProblem problem = CheckStaffEntry(BASCDE_MR->text(), KORNME_MR->text(), MODTEL_MR->text());
        if (problem != TStaffProblem::None) {
            QWidget *focus = problem == TStaffProblem::MobileFormat ? static_cast<QWidget *>(MODTEL_MR) : KORNM2_MR;
            Say(StaffProblemText(problem), mtInformation, mbOK, focus);
            return;
        }
        SaveInTransaction();
        StampStaffSaved(fKDM->db, DEVCDE_MR->text(), BASCDE_MR->text());
    } catch (const std::exception &) {
        Say(QStringLiteral("데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요"));
    }
    AfterAction();
}

void TfTE1010::SaveInTransaction()
{
    TServerTransaction transaction(fKDM->db);
    try {
        if (!transaction.Started())
            throw std::runtime_error("no transaction");
        const bool inserting = CA->GetCurStateMode() == smInsert;
        if (!MR->CheckInput())
            return;
        if (inserting)
            ENTTME_MR->setText(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd HH:mm:ss")));
        if (!inserting && MR->KeyChanged()) {
            if (!SaveChangedKey())
                return;
        } else {
            // The area shows its own message for a duplicate key; any other
            // refusal is a statement that failed.
            const bool duplicate = inserting && MR->KeyExists();
            if (!MR->SaveRecord(inserting ? 0 : 1)) {
                if (!duplicate)
                    throw std::runtime_error("not saved");
                return;
            }
        }
        const QString code = BASCDE_MR->text();
        grd->PostFromArea(MR);
        if (!inserting)
            grd->ShowBuffer();
        ShowRowOf(code);
        CA->SetCurStateMode(smBrowse);
        if (!transaction.Commit())
            throw std::runtime_error("commit failed");
    } catch (const std::exception &) {
        transaction.Rollback();
        Say(kNotSaved);
    }
}

// The area's own save of a changed key deletes the old row and inserts the
// new one, which would lose the columns this screen does not hold (the app's
// login data, the store code). Here the row is moved to the new key instead,
// after the area's duplicate test (with its message), and the area's update
// writes the edited columns. False: refused as a duplicate; a statement that
// fails, or an old row that is gone, throws.
bool TfTE1010::SaveChangedKey()
{
    if (MR->ExecuteKind(skKeyTest))
        return false;
    const auto value = [](QWidget *edit, bool previous) {
        const TqdBoundEdit *e = AsBoundEdit(edit);
        return (previous ? e->PreviousValue() : e->CurrentValue()).toString();
    };
    if (MoveStaffKey(fKDM->db, value(DEVCDE_MR, true), value(BASCDE_MR, true), value(DEVCDE_MR, false),
                     value(BASCDE_MR, false))
        != 1)
        throw std::runtime_error("row not moved");
    if (!MR->ExecuteKind(skUpdate))
        throw std::runtime_error("not saved");
    MR->SaveValues();
    return true;
}

void TfTE1010::ShowRowOf(const QString &staffCode)
{
    const int c = grd->ColIndexByName(QStringLiteral("BASCDE"));
    for (int r = 0; r < grd->RecordCount(); ++r)
        if (grd->Buffer[c].value(r).toString() == staffCode) {
            grd->selectRow(r);
            grd->RowToLinkWorkR(r + 1);
            KORNM2_MR->setText(KORNME_MR->text());
            return;
        }
}

void TfTE1010::DoCancel()
{
    const TAreaMode area = CA->GetCurAreaMode();
    if (area == amMR) {
        if (CA->GetCurStateMode() == smBrowse) {
            KORNME_SA->setFocus();
        } else {
            MR->RestoreValues();
            KORNM2_MR->setText(KORNME_MR->text());
            CA->SetCurStateMode(smBrowse);
            if (grd->RecordCount() > 0 && grd->CurrentDataRow() > 0)
                grd->RowToLinkWorkR(grd->CurrentDataRow());
        }
    } else if (area == amDG) {
        KORNM2_MR->setFocus();
        CA->SetCurStateMode(smBrowse);
    }
    AfterAction();
}

// ---- retire and reset ------------------------------------------------------

void TfTE1010::DoDelete()
{
    const TAreaMode area = CA->GetCurAreaMode();
    if (!Privileged() || (area != amMR && area != amDG))
        return;
    if (ShowMsgDialog(QStringLiteral("자료를 삭제 하시겠습니까..?"), mtConfirmation, mbYes | mbNo, parentWidget(),
                      QStringLiteral("삭제"))
        != mrYes)
        return;
    try {
        RetireStaff(fKDM->db, BASCDE_MR->text());
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    DoFind();
}

void TfTE1010::cxButton5Click()
{
    UsageRow(cxButton5->text());
    if (!Privileged() || BASCDE_MR->text().isEmpty())
        return;
    if (KORNME_MR->text().isEmpty()) {
        Say(QStringLiteral(" 초기화 할 사원을 표에서 먼저 선택해 주세요. "), mtInformation, mbOK, KORNM2_MR);
        return;
    }
    if (Say(KORNME_MR->text() + QStringLiteral(" 사원을 초기화 하시겠습니까?."), mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    try {
        ResetStaffLogin(fKDM->db, BASCDE_MR->text());
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    const int row = grd->CurrentDataRow();
    if (row > 0) {
        grd->SetCell(QStringLiteral("N"), grd->ColIndexByName(QStringLiteral("TONNME")), row - 1);
        grd->viewport()->update();
    }
    Say(QStringLiteral("완료 되었습니다.. "));
}

// ---- row change and typing --------------------------------------------------

void TfTE1010::grdRowChanged(int, int newRow)
{
    if (grd->RecordCount() == 0)
        return;
    if (CA->GetCurStateMode() == smBrowse && QApplication::focusWidget() == grd && newRow > 0) {
        const QString code = grd->Buffer[grd->ColIndexByName(QStringLiteral("BASCDE"))].value(newRow - 1).toString();
        bool found = false;
        QString name;
        try {
            name = StaffName(fKDM->db, code, &found);
        } catch (const std::exception &) {
            found = false;
        }
        KORNM2_MR->setText(found ? name : KORNME_MR->text());
        MODTEL_MR->setText(DisplayMobile(MODTEL_MR->text()));
    }
    if (DANCHK)
        DANCHK->setChecked(DANCHK_MR->text() == QLatin1String("Y"));
}

void TfTE1010::StartTyping()
{
    if (m_typing || CA->GetCurStateMode() == smInsert)
        return;
    CA->SetCurStateMode(smEdit);
    SetButtons();
    m_typing = true;
}

void TfTE1010::DANCHKClick()
{
    DANCHK_MR->setText(DANCHK->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"));
    const TStateMode state = CA->GetCurStateMode();
    if (CA->GetCurAreaMode() == amMR && (state == smBrowse || state == smEdit)) {
        CA->SetCurStateMode(smEdit);
        SetButtons();
    }
}

void TfTE1010::FocusChanged(QWidget *old, QWidget *now)
{
    if (IsInside(now, MR) && !IsInside(old, MR)) {
        CA->SetCurAreaMode(amMR);
        AfterAction();
    } else if (now == grd && old != grd) {
        if (CA->GetCurStateMode() == smBrowse)
            CA->SetCurAreaMode(amDG);
        AfterAction();
    }
}

bool TfTE1010::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(e);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == DEVCDE_SA || watched == KORNME_SA) {
            if (enter)
                QueryStaff();
        } else if (!key->text().isEmpty() && key->key() != Qt::Key_Escape) {
            // Typing into the record area starts an edit of the shown row.
            StartTyping();
        }
    }
    return TSuperForm::eventFilter(watched, e);
}

// ---- export and cards ---------------------------------------------------

void TfTE1010::openaClick()
{
    UsageRow(opena->text());
    const QString chosen = SaveFileDialog(this, QStringLiteral("Save Excel File"),
                                          QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                          QStringLiteral("Excel Files (*.XLS)|*.xls"));
    // The dialog takes only the name of a file that exists.
    if (chosen.isEmpty() || !QFileInfo(chosen).isFile())
        return;
    const QString path = chosen + QStringLiteral(".XLS");
    Net::TQueryMan q(fKDM->db);
    try {
        if (!fKDM->db->Connected())
            fKDM->db->Connect();
        PrepareStaffList(q, m_kind, Filter(false));
    } catch (const std::exception &) {
        ShowMessage(QStringLiteral("SQL 문장 오류 !!"));
        return;
    }
    const auto result = WriteStaffExport(path, StaffColumns(m_kind, !Session.CompanyCode.isEmpty()), q,
                                         [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    switch (result) {
    case TExportResult::Done: Say(QStringLiteral("엑셀파일 생성완료.")); break;
    case TExportResult::NoRows: break;
    case TExportResult::QueryFailed: ShowMessage(QStringLiteral("SQL 문장 오류 !!")); break;
    case TExportResult::WriteFailed:
        Say(QStringLiteral("파일을 저장하지 못했습니다.\r") + path, mtError);
        break;
    }
}

void TfTE1010::cxButton1Click()
{
    UsageRow(cxButton1->text());
    m_cards.clear();
    Net::TQueryMan q(fKDM->db);
    try {
        PrepareStaffList(q, m_kind, Filter(true));
        q.Open();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    for (q.First(); !q.Eof(); q.Next())
        m_cards.push_back({q.FieldByName(QStringLiteral("BASCDE")).AsString(),
                           q.FieldByName(QStringLiteral("KORNME")).AsString()});
    if (!m_cards.empty())
        PrintStaffCards(m_cards);
}
