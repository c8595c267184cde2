// The carrier's zone master: every zone with the carrier's driver row and
// its own hand-on row, the rate rule, the row save and the bulk delete.
#include "screens/dispatch/JE7112.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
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
#include "screens/dispatch/JW7113.h"
#include "screens/dispatch/JW7114.h"
#include "screens/dispatch/JW7120.h"
#include "screens/dispatch/zonestatements.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <stdexcept>

TALVORIN_REGISTER_SCREEN(TfJE7112);

namespace {

// DEVCDE and DEVNME are read through the joined J712 row and stay empty for a zone without a
// driver. The carrier for writing is therefore taken from HostCode() and not from the row, unlike
// the seller in TfJE7110.
const TZoneColumn kColumns[] = {
    {"COLCNT", "행번", 44, true, false},     {"CHKBOX", "지정", 35, true, false},
    {"CODKEY", "권역코드", 60, true, false},   {"ZIPADD", "배송지역", 200, true, false},
    {"DEVCDE", "배송사코드", 60, false, false}, {"DEVNME", "배송사명", 80, false, false},
    {"BAESAB", "배송사원", 80, true, true},    {"BAENME", "배송사원명", 120, true, false},
    {"TARDEV", "타배송사코드", 70, true, true}, {"TARNME", "타배송사명", 80, true, false},
    {"JNGRAT", "정산율", 60, true, true},
};

} // namespace

// A driver counts as active while ENDDAT is the empty string. The carrier is bound as a parameter,
// so the lookup stays with the code given here until a new one is built.
TLookupSql TfJE7112::DriverLookupSql(const QString &carrier, bool activeOnly)
{
    return TLookupSql(QStringLiteral("select BASCDE[코드], KORNME[배송사원명] from T101 WHERE DEVCDE = :DEVCDE")
                      + (activeOnly ? QStringLiteral(" AND ENDDAT = ''") : QString()))
        .Bind(QStringLiteral("DEVCDE"), carrier);
}

TfJE7112::TfJE7112(QWidget *owner) : TZoneMasterScreen(owner)
{
    setObjectName(QStringLiteral("fJE7112"));
    setWindowTitle(QStringLiteral("배송권역마스터등록(배송사원)-[JE7112]"));
    setGeometry(0, 0, 800, 700);
    BuildFrame(QStringLiteral("J712"), kColumns, int(std::size(kColumns)));

    auto *row = SearchRow();
    row->addWidget(NamedLabel(SA, "", QStringLiteral("업체코드")));
    DEVCDE_SA = Named(new TqdPopEdit(SA), "DEVCDE_SA", QStringLiteral("업체코드"));
    DEVNME_SA = Named(new TqdEdit(SA), "DEVNME_SA", QStringLiteral("업체명"));
    TqdPopEditAttr pa = LookupAttr(
        QStringLiteral("DEVCDE"), QStringLiteral("업체코드"),
        CompanyLookupSql({QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("6"), QStringLiteral("7")}),
        QStringLiteral("I101"), QStringLiteral("DEVNME"), DEVNME_SA, SA);
    pa.KeyKind = 0;
    pa.Required = pa.Validate = false;
    if (!DEVCDE_SA->Init(&pa) || !InitTextEdit(DEVNME_SA, QStringLiteral("DEVNME")))
        qApp->exit(1);
    row->addWidget(DEVCDE_SA);
    row->addWidget(DEVNME_SA);
    row->addWidget(NamedLabel(SA, "", QStringLiteral("배송사원코드")));
    BAESAB_SA = Named(new TqdPopEdit(SA), "BAESAB_SA", QStringLiteral("배송사원코드"));
    BAENME_SA = Named(new TqdEdit(SA), "BAENME_SA", QStringLiteral("배송사원명"));
    // No carrier is known yet, so this lookup and the BAESAB column's below start with an empty
    // one; eventFilter() puts in the real carrier when the edit or the grid gets the focus.
    TqdPopEditAttr da = LookupAttr(QStringLiteral("BAESAB"), QStringLiteral("배송사원코드"), DriverLookupSql({}, true),
                                   QStringLiteral("T101"), QStringLiteral("BAENME"), BAENME_SA, SA);
    da.KeyKind = 4;
    da.Required = da.Validate = false;
    if (!BAESAB_SA->Init(&da) || !InitTextEdit(BAENME_SA, QStringLiteral("BAENME")))
        qApp->exit(1);
    row->addWidget(BAESAB_SA);
    row->addWidget(BAENME_SA);
    row->addStretch(1);

    SetColumnLookup(QStringLiteral("BAESAB"), DriverLookupSql({}, false), QStringLiteral("T101"), QStringLiteral("BAENME"));
    // The carriers a zone can be handed on to, looked up for the session's company; the chosen
    // code's name goes to TARNME.
    SetColumnLookup(QStringLiteral("TARDEV"),
                    CarrierLookupSql(HasCarrierList(), Session.CompanyCode,
                                     {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("6")}),
                    QStringLiteral("I101"), QStringLiteral("TARNME"));
    AddMenuEntry(QStringLiteral("사원일괄등록"), [this] { OpenDialog(0); });
    AddMenuEntry(QStringLiteral("타배송사 일괄등록"), [this] { OpenDialog(1); });
    AddMenuEntry(QStringLiteral("일괄삭제"), [this] { BulkDelete(); });
    AddMenuEntry(QStringLiteral("정산율일괄등록"), [this] { OpenDialog(2); });

    connect(cancela, &QPushButton::clicked, this, [this] {
        WriteUsage(cancela->text());
        CAClick(CA, CancelB);
    });
    // Both filters are needed: without them eventFilter() would not see the focus arrive at these
    // two widgets, and their driver lookups would keep the empty carrier from above.
    BAESAB_SA->installEventFilter(this);
    grd->installEventFilter(this);
    setTabOrder(DEVCDE_SA, BAESAB_SA);
    setTabOrder(BAESAB_SA, grd);
}

// The live text of the search edit. SaveRow() and BulkDelete() write under this code, and the
// driver lookups and the bulk dialogs' lookups are bound to it, so it has to be the carrier whose
// zones stand in the grid.
QString TfJE7112::HostCode() const { return DEVCDE_SA->text(); }

// ClearValues() has to come before the session's company is filled in, or it would empty it again.
// For a partner user the carrier is fixed and the edit locked.
void TfJE7112::InitForm()
{
    SA->ClearValues();
    CA->SetCurStateMode(smBrowse);
    if (IsPartnerUser()) {
        DEVCDE_SA->setText(Session.CompanyCode);
        DEVNME_SA->setText(Session.CompanyName);
        DEVCDE_SA->setEnabled(false);
    } else {
        DEVCDE_SA->setEnabled(true);
        DEVCDE_SA->setFocus();
    }
}

bool TfJE7112::eventFilter(QObject *watched, QEvent *e)
{
    // The driver lookups follow the carrier: the search edit and the grid
    // column list its active drivers when the search edit is entered; the
    // grid column lists all of them, retired ones too, when the grid is.
    if (e->type() == QEvent::FocusIn && (watched == BAESAB_SA || watched == grd)) {
        const bool active = watched == BAESAB_SA;
        const TLookupSql sql = DriverLookupSql(HostCode(), active);
        if (active)
            BAESAB_SA->GetAttribute()->Query = sql;
        // The attribute index is one above what ColIndexByName() returns. The new lookup is left
        // out when there is no attribute for the column.
        if (TqdGridColAttr *col = grd->GetColAttr(grd->ColIndexByName(QStringLiteral("BAESAB")) + 1))
            col->PopupSql = sql;
    }
    // The focus event is only observed here and goes on to the base class, whose own filtering
    // still applies.
    return TZoneMasterScreen::eventFilter(watched, e);
}

void TfJE7112::DoFind()
{
    const QString carrier = DEVCDE_SA->text();
    if (carrier.isEmpty()) {
        Say(QStringLiteral("배송사 코드를 입력하여 주세요.."));
        DEVCDE_SA->setFocus();
        return;
    }
    Net::TRequest *db = fKDM->db;
    Net::TQueryMan q(db);
    try {
        if (!db->Connected())
            db->Connect();
        // The same carrier is joined twice: in J712 as DEVCDE for its driver row, and in J711 as
        // PANCDE, the seller, for its hand-on row. The driver row's rate wins unless it is null or
        // 0: J712 with 2.5 and J711 with 3 shows 2.5, while J712 with 0 and J711 with 3 shows 3. A
        // zone found in neither table is still listed, with rate 0.
        QString sql = QStringLiteral(
            "SELECT 0 AS COLCNT, 'N' AS CHKBOX, A.CODKEY, A.ZIPADD, B.DEVCDE, D.CMPNME AS DEVNME, "
            "IFNULL(B.BAESAB, '') AS BAESAB, C.KORNME AS BAENME, IFNULL(E.DEVCDE, '') AS TARDEV, "
            "CASE WHEN IFNULL(B.JNGRAT, 0) <> 0 THEN B.JNGRAT ELSE IFNULL(E.JNGRAT, 0) END AS JNGRAT, "
            "F.CMPNME AS TARNME "
            "FROM J901 A "
            "LEFT OUTER JOIN J712 B ON B.DEVCDE = :CARRIER AND B.ZIPCDE = A.CODKEY "
            "LEFT OUTER JOIN J711 E ON E.PANCDE = :CARRIER AND E.ZIPCDE = A.CODKEY "
            "LEFT OUTER JOIN I101 D ON D.SABUNN = B.DEVCDE "
            "LEFT OUTER JOIN I101 F ON F.SABUNN = E.DEVCDE "
            "LEFT OUTER JOIN T101 C ON C.BASCDE = B.BAESAB ");
        // A condition on the joined table B drops the zones where the join found nothing. With a
        // driver entered, only zones with that driver's J712 row remain, and zones that are merely
        // handed on disappear from the list.
        if (!BAESAB_SA->text().isEmpty())
            sql += QStringLiteral("WHERE B.BAESAB = :BAESAB ");
        q.setSQL(sql + QStringLiteral("ORDER BY A.CODKEY"));
        q.setParam(QStringLiteral("CARRIER"), carrier);
        // Bound under the same test that added the condition, so the parameter is set only when
        // the statement contains it.
        if (!BAESAB_SA->text().isEmpty())
            q.setParam(QStringLiteral("BAESAB"), BAESAB_SA->text());
        q.Open();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        CA->SetCurStateMode(smBrowse);
        return;
    }
    FinishSearch(grd->LoadFromDataSet(&q));
}

// Each of the two code cells decides about its own table: a filled one replaces the zone's row, an
// empty one deletes it. With BAESAB empty, TARDEV "200" and rate 3, the J712 row goes and the J711
// row is written with carrier 200 and rate 3. With both empty the zone loses both rows, and its
// rate with them, since the rate is stored nowhere else.
bool TfJE7112::SaveRow(int r)
{
    const QString carrier = HostCode(), zone = Cell(QStringLiteral("CODKEY"), r);
    const QString driver = Cell(QStringLiteral("BAESAB"), r), other = Cell(QStringLiteral("TARDEV"), r);
    const double rate = Cell(QStringLiteral("JNGRAT"), r).toDouble();
    Net::TRequest *db = fKDM->db;
    // Both rows of the zone in one transaction: a failure between them would
    // leave the zone with a driver and a hand-on carrier.
    try {
        const bool ok = TServerTransaction::Run(db, [&] {
            if (!driver.isEmpty())
                ZoneStatements::ReplaceDriverZone(*db, carrier, zone, driver, rate);
            else
                ZoneStatements::DeleteDriverZone(*db, carrier, zone);
            if (!other.isEmpty())
                ZoneStatements::ReplaceSellerZone(*db, carrier, zone, other, rate);
            else
                ZoneStatements::DeleteSellerZone(*db, carrier, zone);
            // Reached only when neither statement threw; it reports the work as done to the
            // transaction.
            return true;
        });
        // A false result is turned into an exception, so both kinds of failure end in the one
        // handler that shows the error and returns false.
        if (!ok)
            throw std::runtime_error("데이타가 저장이 안되었습니다");
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return false;
    }
    return true;
}

// A zone's assignment can sit in either table, so both rows go; deleting just one would let the
// zone come back from DoFind() with the other. The zone itself stays listed, as it comes from
// J901.
void TfJE7112::BulkDelete()
{
    const QString carrier = HostCode();
    try {
        for (int r : CheckedRows()) {
            ZoneStatements::DeleteDriverZone(*fKDM->db, carrier, Cell(QStringLiteral("CODKEY"), r));
            ZoneStatements::DeleteSellerZone(*fKDM->db, carrier, Cell(QStringLiteral("CODKEY"), r));
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
    // Also runs after an error, so that the grid shows the rows as they now are in both tables.
    DoFind();
}

void TfJE7112::OpenDialog(int which)
{
    if (CheckedRows().isEmpty()) {
        Say(QStringLiteral("항목을 선택하지 않았습니다."));
        return;
    }
    // The carrier must be known before a dialog is created, because TfJW7113 and TfJW7114 bind
    // HostCode() into their lookups in their constructors; an empty code would give them a lookup
    // for no carrier.
    if (HostCode().isEmpty()) {
        Say(QStringLiteral("배송사 코드를 입력하여 주세요.."));
        DEVCDE_SA->setFocus();
        return;
    }
    // At most one bulk dialog per screen, whichever of the three it was; the pointer is already
    // null if that dialog has been destroyed.
    delete m_dialog;
    switch (which) {
    case 0: m_dialog = new TfJW7113(this); break;
    case 1: m_dialog = new TfJW7114(this); break;
    // Every value other than 0 and 1 ends here, not just the 2 that the menu passes.
    default: m_dialog = new TfJW7120(this); break;
    }
    m_dialog->show();
}
