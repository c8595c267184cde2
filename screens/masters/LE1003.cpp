/*
 * Registers a credit number for a pair of seller and mall in L103 and lists the stored numbers in
 * a grid. The constructor builds the panels, lookups and grid; the first showing fixes the seller
 * for partner users and then runs Search, which the find button and DoFind also use. RegisterClick
 * checks the two codes, inserts the number and adds its row to the grid. Search and RegisterClick
 * both take the seller from Seller() and fill the grid through AppendRow, so the filter and the
 * insert follow one rule about whose numbers are handled.
 */
#include "screens/masters/LE1003.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/shell/screenregistry.h"
#include "platform/grid/view.h"
#include "platform/net/neterror.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "core/lookup/editpopup.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Server error code that RegisterClick tells apart from other failures, to report that the pair
// already has a number.
constexpr unsigned kDuplicateKey = 1062;

// Cuts at fixed positions without checking: "20240315" becomes "2024-03-15". The input must be the
// stored eight-digit form.
QString ShownDate(const QString &yyyymmdd)
{
    return yyyymmdd.left(4) + QLatin1Char('-') + yyyymmdd.mid(4, 2) + QLatin1Char('-') + yyyymmdd.mid(6, 2);
}

} // namespace

TfLE1003::TfLE1003(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fLE1003"));
    setWindowTitle(QStringLiteral("쇼핑몰신용코드등록-[LE1003]"));
    SetTag(1);

    auto *page = new QVBoxLayout(this);
    CA = NewHiddenNavigator(this, NickBit(FindB) | NickBit(NewB) | NickBit(SaveB) | NickBit(CancelB) | NickBit(DeleteB));

    auto *bar = new QHBoxLayout;
    bar->addStretch();
    findaB = NamedButton(this, "FindBtn", QStringLiteral("조회"));
    bar->addWidget(findaB);
    page->addLayout(bar);

    SA = new TqdPanel(this);
    SA->setObjectName(QStringLiteral("SA"));
    auto *sa = new QHBoxLayout(SA);
    sa->addWidget(NamedLabel(SA, "PANCDE_LB", QStringLiteral("판매자")));
    PANCDE_SA = Named(new TqdPopEdit(SA), "PANCDE_SA", QStringLiteral("판매자"));
    PANNME_SA = Named(new TqdEdit(SA), "PANNME_SA", {});
    sa->addWidget(PANCDE_SA);
    sa->addWidget(PANNME_SA, 1);
    page->addWidget(SA);

    MR = new TqdPanel(this);
    MR->setObjectName(QStringLiteral("MR"));
    auto *mr = new QGridLayout(MR);
    mr->addWidget(NamedLabel(MR, "SHPCDE_LB", QStringLiteral("쇼핑몰코드")), 0, 0);
    SHPCDE_MR = Named(new TqdPopEdit(MR), "SHPCDE_MR", QStringLiteral("쇼핑몰"));
    SHPNME_MR = Named(new TqdEdit(MR), "SHPNME_MR", QStringLiteral("쇼핑몰명"));
    SHPNME_MR->setMaxLength(30);
    RegisterB = NamedButton(MR, "RegisterB", QStringLiteral("신용코드등록"));
    mr->addWidget(SHPCDE_MR, 0, 1);
    mr->addWidget(SHPNME_MR, 0, 2);
    mr->addWidget(RegisterB, 0, 3);
    mr->addWidget(NamedLabel(MR, "HintLB", QStringLiteral("쇼핑몰 코드를 지정한 다음 신용코드를 등록을 클릭해 주세요.")),
                  1, 0, 1, 4);
    page->addWidget(MR);

    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("L111"));
    bool ok = SA->Init(&m_saAttr);
    // The statement limits the sellers offered to I101 companies whose GUUBUN is 1, 3, 7 or 8.
    TqdPopEditAttr seller = LookupAttr(
        QStringLiteral("PANCDE"), QStringLiteral("판매자코드"),
        QStringLiteral("Select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN ('1', '3', '7', '8') "),
        QStringLiteral("I101"), QStringLiteral("SABUNN"), PANNME_SA, SA);
    // Init stands to the left of && so that it still runs when an earlier one failed; ok gathers
    // the results and is judged once below.
    ok = PANCDE_SA->Init(&seller) && ok;
    ok = InitTextEdit(PANNME_SA, QStringLiteral("PANNME")) && ok;

    SetAreaAttr(m_mrAttr, amMR, 2, CA, QStringLiteral("T101"));
    m_mrAttr.ActivationKind = 5;   // entering it leaves the navigator's area mode alone
    ok = MR->Init(&m_mrAttr) && ok;
    TqdPopEditAttr mall = LookupAttr(QStringLiteral("SHPCDE"), QStringLiteral("쇼핑몰"),
                                     QStringLiteral("Select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'B-002' "),
                                     QStringLiteral("J104"), QStringLiteral("CDEKEY"), SHPNME_MR, MR);
    // The same code group appears in the lookup statement above, in the join of Search and in the
    // check of RegisterClick. They have to change together, or a mall could be offered here and
    // refused there.
    mall.CodeKind = QStringLiteral("B-002");
    ok = SHPCDE_MR->Init(&mall) && ok;
    ok = InitTextEdit(SHPNME_MR, QStringLiteral("SHPNME"), QStringLiteral("쇼핑몰명")) && ok;
    // A failed Init asks the application to end with code 1, but exit() returns, so the rest of
    // the constructor still runs and cxGrid1 is never left null.
    if (!ok)
        qApp->exit(1);

    cxGrid1 = new Grid::View(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setAccessibleName(QStringLiteral("cxGrid1"));
    // AppendRow finds the columns by these names, so a renamed column must be renamed there too.
    cxGrid1->addColumn({.name = QStringLiteral("PANNME"), .caption = QStringLiteral("판매자명"), .width = 90});
    cxGrid1->addColumn({.name = QStringLiteral("SHPNME"), .caption = QStringLiteral("쇼핑몰명"), .width = 120});
    cxGrid1->addColumn({.name = QStringLiteral("SINNUM"), .caption = QStringLiteral("신용번호"), .width = 90});
    cxGrid1->addColumn({.name = QStringLiteral("STRDAT"), .caption = QStringLiteral("등록일자"), .width = 90});
    cxGrid1->addColumn({.name = QStringLiteral("PERMIT"),
                        .caption = QStringLiteral("승인여부"),
                        .width = 60,
                        .kind = Grid::Kind::Boolean,
                        .editor = Grid::Editor::CheckBox});
    page->addWidget(cxGrid1, 1);

    connect(findaB, &QPushButton::clicked, this, &TfLE1003::Search);
    connect(RegisterB, &QPushButton::clicked, this, &TfLE1003::RegisterClick);
}

void TfLE1003::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    // Show events come again whenever the screen is brought back. Without this guard the list
    // would be read anew and a partner's fields refilled each time.
    if (m_shown)
        return;
    m_shown = true;
    // A partner sees its own company in locked fields. They are for display: Seller() reads the
    // session, not the edit, for such users.
    if (IsPartnerUser()) {
        PANCDE_SA->setText(Session.CompanyCode);
        PANNME_SA->setText(Session.CompanyName);
        PANCDE_SA->setEnabled(false);
    } else {
        PANCDE_SA->setEnabled(true);
    }
    Search();
}

// An empty result means that no seller is chosen: Search then lists the numbers of all sellers,
// while RegisterClick refuses to go on.
QString TfLE1003::Seller() const
{
    return IsPartnerUser() ? Session.CompanyCode : PANCDE_SA->text().trimmed();
}

void TfLE1003::Search()
{
    // The outer joins keep a number in the list even when its mall or seller is missing from the
    // master tables; the name is then blank. The test SABUNN <> '' stops a row with an empty
    // seller code from matching a company whose code is empty.
    QString sql = QStringLiteral("SELECT L103.SINNUM, L103.STRDAT, L103.PERMIT, J104.CDENME AS SHPNME, "
                                 "I101.CMPNME AS PANNME FROM L103 "
                                 "LEFT OUTER JOIN J104 ON J104.JOBCDE = 'B-002' AND J104.CDEKEY = L103.SHPCDE "
                                 "LEFT OUTER JOIN I101 ON I101.SABUNN <> '' AND I101.SABUNN = L103.PANCDE");
    QVariantList params;
    const QString seller = Seller();
    if (!seller.isEmpty()) {
        sql += QStringLiteral(" WHERE L103.PANCDE = ?");
        params << seller;
    }
    Net::DataSet rows;
    try {
        rows = fKDM->db->Open(sql, params);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // The old rows are cleared only after the query has succeeded, so a failed search leaves the
    // previous list on the screen.
    cxGrid1->model()->clear();
    const auto text = [&rows](int r, const char *column) { return rows.text(r, rows.columnIndex(column)); };
    cxGrid1->model()->beginUpdate();
    // Only "Y" ticks the approval box; any other value, an empty one included, shows as not
    // approved.
    for (int r = 0; r < rows.rowCount(); ++r)
        AppendRow(text(r, "PANNME"), text(r, "SHPNME"), text(r, "SINNUM"), text(r, "STRDAT"),
                  text(r, "PERMIT") == QLatin1String("Y"));
    cxGrid1->model()->endUpdate();
}

// Takes the date as stored, yyyymmdd, and formats it here, so callers must not pass an already
// formatted date.
void TfLE1003::AppendRow(const QString &seller, const QString &mall, const QString &number, const QString &date,
                         bool permit)
{
    Grid::Model *m = cxGrid1->model();
    const int r = m->appendRecord();
    m->setText(r, m->ColIndexByName(u"PANNME"), seller);
    m->setText(r, m->ColIndexByName(u"SHPNME"), mall);
    m->setText(r, m->ColIndexByName(u"SINNUM"), number);
    m->setText(r, m->ColIndexByName(u"STRDAT"), ShownDate(date));
    m->setBoolean(r, m->ColIndexByName(u"PERMIT"), permit);
}

// The checks run from cheap to costly: empty codes first, then the mall against J104, then the
// server date and the insert. Each failure informs the user and returns with the grid unchanged.
void TfLE1003::RegisterClick()
{
    const QString mall = SHPCDE_MR->text().trimmed();
    const QString seller = Seller();
    if (mall.isEmpty()) {
        Inform(QStringLiteral("쇼핑몰 코드를 등록해 주세요."));
        return;
    }
    if (seller.isEmpty()) {
        Inform(QStringLiteral("판매자 코드를 등록해 주세요."));
        return;
    }
    Net::TRequest *db = fKDM->db;
    try {
        // The code is checked against the mall group on the server, so an unknown code is refused
        // before a number is built from it.
        if (db->Open(QStringLiteral("SELECT CDEKEY FROM J104 WHERE JOBCDE = 'B-002' AND CDEKEY = ?"), {mall})
                .rowCount()
            == 0) {
            Inform(QStringLiteral("쇼핑몰 코드가 올바르지 않습니다. 재입력해 주세요."));
            return;
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // The registration date comes from the server, so a wrong clock on the workstation does not
    // reach L103.
    const QString today = fKDM->GetServerTime(QStringLiteral("YYYYMMDD"));
    // Mall "M01" and seller "1234" give "M01-1234". Both codes were trimmed, so no blanks end up
    // in the number.
    const QString number = mall + QLatin1Char('-') + seller;
    try {
        // An empty server date is turned into an exception so that it ends in the handler below
        // like a failed insert, and no row without a date is written.
        if (today.isEmpty())
            throw Net::NetError(Net::NetError::ConnectionLost, "no server time");
        // PERMIT is not among the inserted columns; the row added to the grid below shows the new
        // number as not approved.
        db->Exec(QStringLiteral("INSERT INTO L103 (PANCDE, SHPCDE, SINNUM, STRDAT) VALUES (?, ?, ?, ?)"),
                 {seller, mall, number, today});
    } catch (const Net::NetError &e) {
        // Uniqueness is left to the server: there is no query for an existing number beforehand,
        // and a repeated pair is recognised by the error code of the insert.
        Inform(e.serverCode() == kDuplicateKey ? QStringLiteral("이미 해당 쇼핑몰에 신용번호가 생성되었습니다.")
                                               : QStringLiteral("데이타가 저장이 안되었습니다"));
        return;
    }
    // The list is not read again; the new row takes its names from the edits and its date from the
    // value just inserted.
    AppendRow(PANNME_SA->text(), SHPNME_MR->text(), number, today, false);
}

void TfLE1003::Inform(const QString &text) { ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

TALVORIN_REGISTER_SCREEN(TfLE1003);
