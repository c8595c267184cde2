// The seller's zone master: every zone with the seller's carrier, the row
// save (REPLACE into J711) and the bulk delete.
#include "screens/dispatch/JE7110.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "screens/dispatch/JW7110.h"
#include "screens/dispatch/zonestatements.h"
#include "screens/masters/mastersupport.h"
#include "screens/masters/radiogroup.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>

TALVORIN_REGISTER_SCREEN(TfJE7110);

namespace {

// The names are the aliases DoFind() selects, and SaveRow(), BulkDelete() and TfJW7110 read and
// set cells by them, so a renamed entry has to be renamed in all of these places.
const TZoneColumn kColumns[] = {
    {"COLCNT", "행번", 44, true, false},    {"CHKBOX", "지정", 35, true, false},
    {"PANCDE", "판매자코드", 60, false, false}, {"PANNME", "판매자명", 80, false, false},
    {"CODKEY", "권역코드", 60, true, false},  {"ZIPADD", "배송지역", 200, true, false},
    {"DEVCDE", "배송사", 80, true, true},     {"DEVNME", "배송사명", 120, true, false},
    {"JNGRAT", "정산율", 60, false, true},
};

} // namespace

TfJE7110::TfJE7110(QWidget *owner) : TZoneMasterScreen(owner)
{
    setObjectName(QStringLiteral("fJE7110"));
    setWindowTitle(QStringLiteral("배송사권역마스터등록(판매자)-[JE7110]"));
    setGeometry(0, 0, 800, 700);
    BuildFrame(QStringLiteral("J711"), kColumns, int(std::size(kColumns)));

    auto *row = SearchRow();
    row->addWidget(NamedLabel(SA, "", QStringLiteral("업체코드")));
    PANCDE_SA = Named(new TqdPopEdit(SA), "PANCDE_SA", QStringLiteral("업체코드"));
    PANNME_SA = Named(new TqdEdit(SA), "PANNME_SA", QStringLiteral("업체명"));
    TqdPopEditAttr pa = LookupAttr(QStringLiteral("PANCDE"), QStringLiteral("업체코드"),
                                   CompanyLookupSql({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2"),
                                                     QStringLiteral("7"), QStringLiteral("8")}),
                                   QStringLiteral("I101"), QStringLiteral("PANNME"), PANNME_SA, SA);
    pa.KeyKind = 0;
    // The edit itself accepts an empty code; DoFind() is the place that refuses it and puts the
    // focus back.
    pa.Required = pa.Validate = false;
    // exit() only asks the event loop to end with code 1 and then returns, so the constructor
    // still runs on to its end after a failed Init.
    if (!PANCDE_SA->Init(&pa) || !InitTextEdit(PANNME_SA, QStringLiteral("PANNME")))
        qApp->exit(1);
    row->addWidget(PANCDE_SA);
    row->addWidget(PANNME_SA);
    cxRadio = new TRadioGroup(QStringLiteral("cxRadio"), QStringLiteral("등록구분"),
                              {QStringLiteral("미등록"), QStringLiteral("등록")}, SA);
    // Index 0 lists the zones without a carrier, index 1 those with one; DoFind() tests for 0 and
    // takes anything else as the second listing.
    cxRadio->SetItemIndexQuietly(0);
    row->addWidget(cxRadio);
    cxMemo = Named(new QPlainTextEdit(SA), "cxMemo", QStringLiteral("안내"));
    cxMemo->setReadOnly(true);
    cxMemo->setPlainText(QStringLiteral("행번을 마우스로 드래그하거나 오른쪽 버튼 메뉴로 권역을 선택한 뒤\n"
                                        "일괄등록을 실행하세요."));
    cxMemo->setMaximumHeight(48);
    row->addWidget(cxMemo, 1);

    // This lookup is built once, for the session's company, while PANCDE_SA is still empty.
    // TfJW7110 builds its own from HostCode() each time it is opened.
    SetColumnLookup(QStringLiteral("DEVCDE"),
                    CarrierLookupSql(HasCarrierList(), Session.CompanyCode,
                                     {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6"), QStringLiteral("7"),
                                      QStringLiteral("8")}),
                    QStringLiteral("I101"), QStringLiteral("DEVNME"));
    // A zone row of the seller names its carrier: a code the lookup does not
    // know is emptied by the cell check, and the row then stays in edit.
    grd->GetColAttr(grd->ColIndexByName(QStringLiteral("DEVCDE")) + 1)->Required = true;
    AddMenuEntry(QStringLiteral("일괄등록"), [this] { BulkRegister(); });
    AddMenuEntry(QStringLiteral("일괄삭제"), [this] { BulkDelete(); });

    // Switching between the two listings searches again at once; with no seller code entered this
    // ends in DoFind()'s prompt.
    connect(cxRadio, &TRadioGroup::Changed, this, [this](int) { DoFind(); });
    connect(cancela, &QPushButton::clicked, this, [this] { CAClick(CA, CancelB); });
    setTabOrder(PANCDE_SA, grd);
}

// The live text of the search edit, which may differ from the seller of the last search. The row
// statements therefore do not use it: SaveRow(), BulkDelete() and TfJW7110 take the seller from
// the row's own PANCDE cell.
QString TfJE7110::HostCode() const { return PANCDE_SA->text(); }

// Clearing goes first, as it would otherwise wipe the company put in from the session. A partner
// user is tied to his own company and cannot edit the code; any other user starts in the empty,
// enabled edit.
void TfJE7110::InitForm()
{
    SA->ClearValues();
    CA->SetCurStateMode(smBrowse);
    if (IsPartnerUser()) {
        PANCDE_SA->setText(Session.CompanyCode);
        PANNME_SA->setText(Session.CompanyName);
        PANCDE_SA->setEnabled(false);
    } else {
        PANCDE_SA->setEnabled(true);
        PANCDE_SA->setFocus();
    }
}

// Starts from the zones in J901 and left-joins the seller's J711 rows, so a zone that was never
// assigned still appears and can be given a carrier in the grid.
void TfJE7110::DoFind()
{
    const QString seller = PANCDE_SA->text();
    if (seller.isEmpty()) {
        Say(QStringLiteral("업체 코드를 입력하여 주세요.."));
        PANCDE_SA->setFocus();
        return;
    }
    Net::TRequest *db = fKDM->db;
    Net::TQueryMan q(db);
    try {
        if (!db->Connected())
            db->Connect();
        // The seller is selected as a parameter and not from J711, so PANCDE is filled even for a
        // zone without a J711 row, and SaveRow() has its key for the first save. A row whose
        // DEVCDE is null or empty counts as unregistered: with DEVCDE '' and JNGRAT 2.5 the zone
        // is listed under index 0 and shows 2.5. The test B.DEVCDE <> '' keeps an empty carrier
        // from picking up the name of a company with an empty code.
        q.setSQL(QStringLiteral(
                     "SELECT 0 AS COLCNT, 'N' AS CHKBOX, A.CODKEY, A.ZIPADD, IFNULL(B.JNGRAT, 0) AS JNGRAT, "
                     "IFNULL(B.DEVCDE, '') AS DEVCDE, C.CMPNME AS DEVNME, :SELLER AS PANCDE, D.CMPNME AS PANNME "
                     "FROM J901 A "
                     "LEFT OUTER JOIN J711 B ON B.PANCDE = :SELLER AND B.ZIPCDE = A.CODKEY "
                     "LEFT OUTER JOIN I101 C ON C.SABUNN = B.DEVCDE AND B.DEVCDE <> '' "
                     "LEFT OUTER JOIN I101 D ON D.SABUNN = :SELLER "
                     "WHERE ")
                 + (cxRadio->ItemIndex() == 0 ? QStringLiteral("IFNULL(B.DEVCDE, '') = '' ")
                                              : QStringLiteral("IFNULL(B.DEVCDE, '') <> '' "))
                 + QStringLiteral("ORDER BY A.CODKEY"));
        // One call serves all three places where :SELLER stands in the statement.
        q.setParam(QStringLiteral("SELLER"), seller);
        q.Open();
    } catch (const std::exception &e) {
        // The grid is not loaded on this path, so only the panel's state is put back to browse.
        ShowProgramError(this, e);
        CA->SetCurStateMode(smBrowse);
        return;
    }
    FinishSearch(grd->LoadFromDataSet(&q));
}

bool TfJE7110::SaveRow(int r)
{
    try {
        ZoneStatements::ReplaceSellerZone(*fKDM->db, Cell(QStringLiteral("PANCDE"), r), Cell(QStringLiteral("CODKEY"), r),
                                          Cell(QStringLiteral("DEVCDE"), r), Cell(QStringLiteral("JNGRAT"), r).toDouble());
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return false;
    }
    return true;
}

void TfJE7110::BulkDelete()
{
    try {
        for (int r : CheckedRows())
            ZoneStatements::DeleteSellerZone(*fKDM->db, Cell(QStringLiteral("PANCDE"), r), Cell(QStringLiteral("CODKEY"), r));
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
    // Searches after a failure too: the loop stops at the first row that throws, and the grid then
    // shows what J711 holds at that point instead of the rows as they were ticked.
    DoFind();
}

void TfJE7110::BulkRegister()
{
    WriteUsage(QStringLiteral("일괄등록"));
    if (CheckedRows().isEmpty()) {
        Say(QStringLiteral("항목을 선택하지 않았습니다."));
        return;
    }
    // The QPointer turns null when the dialog is destroyed, and deleting null does nothing, so
    // this holds whether the last dialog is still open or already gone. The screen thus keeps at
    // most one bulk dialog.
    delete m_dialog;
    m_dialog = new TfJW7110(this);
    // show() returns at once. The dialog asks for the checked rows again in Register(), so the
    // check above only guards the opening.
    m_dialog->show();
}
