/*
 * Builds a list screen for received or loaded parcels: the constructor lays out a search area
 * above a grid, and two buttons open popups that share that grid. Search turns the criteria into
 * one query on L333 and loads the result, with the scan kind choosing which date column is shown
 * and, in a date search, filtered. OpenPopup clears the grid and hands it to the unloading or
 * loading popup through Host. The first showEvent presets the criteria, using the fields that the
 * constructor has created.
 */
#include "screens/scans/LE5337.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "core/util/colors.h"
#include "core/util/text.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "screens/masters/radiogroup.h"
#include "screens/scans/regionalscan.h"
#include "screens/scans/scanform.h"
#include "screens/scans/scangrid.h"
#include "screens/scans/scanscreen.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TALVORIN_REGISTER_SCREEN(TfLE5337);

namespace {

// Field name, heading and width of the grid columns. The names correspond to aliases in Search's
// SELECT, so IPPDAT also carries the loading date when that kind is searched.
const ScanScreen::Column kColumns[] = {
    {"COLCNT", "행번", 40},      {"BACODE", "입고라벨번호", 90}, {"ORDCDE", "주문번호", 120},
    {"MATCDE", "매칭코드", 90},  {"IPPDAT", "입고일자", 60},     {"DEVNME", "배송사", 120},
    {"MEMNME", "수취인명", 90},  {"OWNADD", "수취인주소", 280},
};

} // namespace

TfLE5337::TfLE5337(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fLE5337"));
    setWindowTitle(QStringLiteral("입고/상차스캔등록-[LE5337]"));
    SetTag(1);
    auto *page = new QVBoxLayout(this);
    CA = NewHiddenNavigator(this, NickBit(FindB) | NickBit(Nick1B));
    CA->SetButtonCaption(Nick1B, QStringLiteral("등 록"));

    auto *bar = new QHBoxLayout;
    bar->addStretch();
    cxButton3 = NamedButton(this, "cxButton3", QStringLiteral("지방하차등록"));
    cxButton1 = NamedButton(this, "cxButton1", QStringLiteral("지방상차등록"));
    finda = NamedButton(this, "finda", QStringLiteral("조회"));
    ScanForm::AddButtons(bar, {cxButton3, cxButton1, finda});
    page->addLayout(bar);

    SA = ScanForm::SearchArea(this, "SA", m_saAttr, CA, QStringLiteral("A102"));
    auto *sa = new QGridLayout(SA);
    FRMDAT_SA = ScanScreen::DateEdit(SA, "FRMDAT_SA", "FRMDAT");
    TOODAT_SA = ScanScreen::DateEdit(SA, "TOODAT_SA", "TOODAT");
    BACODE_SA = Named(new TqdEdit(SA), "BACODE_SA", QStringLiteral("접수번호"));
    ORDCDE_SA = Named(new TqdEdit(SA), "ORDCDE_SA", QStringLiteral("주문번호"));
    DEVCDE_SA = Named(new TqdPopEdit(SA), "DEVCDE_SA", QStringLiteral("업체코드"));
    DEVNME_SA = Named(new TqdEdit(SA), "DEVNME_SA", {});
    // The lookup is given DEVNME_SA, so the name field has to be created before this call.
    TqdPopEditAttr company = ScanScreen::CarrierLookup(DEVNME_SA, SA);
    bool ok = InitTextEdit(BACODE_SA, QStringLiteral("BACODE"), QStringLiteral("접수번호"));
    // The old value of ok stands last in the chain, so this field is still initialised after an
    // earlier one has failed.
    ok = InitTextEdit(ORDCDE_SA, QStringLiteral("ORDCDE"), QStringLiteral("주문번호")) && ok;
    ok = DEVCDE_SA->Init(&company) && InitTextEdit(DEVNME_SA, QStringLiteral("DEVNME")) && ok;
    // QApplication's exit asks the event loop to end; it does not leave the constructor, which
    // goes on building the remaining widgets.
    if (!ok)
        qApp->exit(1);
    BACODE_SA->setMaxLength(30);
    ORDCDE_SA->setMaxLength(13);
    Cxradio1 = new TRadioGroup(QStringLiteral("Cxradio1"), QStringLiteral("스캔구분"),
                               {QStringLiteral("입고"), QStringLiteral("상차")}, SA);
    Cxradio1->SetItemIndexQuietly(0);
    NumCurCount = NamedLabel(SA, "NumCurCount", QStringLiteral("0"));
    sa->addWidget(NamedLabel(SA, "FRMDAT_LB", QStringLiteral("입고/상차일자")), 0, 0);
    sa->addWidget(FRMDAT_SA, 0, 1);
    sa->addWidget(NamedLabel(SA, "TILDE_LB", QStringLiteral("~")), 0, 2);
    sa->addWidget(TOODAT_SA, 0, 3);
    sa->addWidget(NamedLabel(SA, "BACODE_LB", QStringLiteral("접수번호")), 0, 4);
    sa->addWidget(BACODE_SA, 0, 5);
    sa->addWidget(NamedLabel(SA, "ORDCDE_LB", QStringLiteral("주문번호")), 0, 6);
    sa->addWidget(ORDCDE_SA, 0, 7);
    sa->addWidget(NamedLabel(SA, "DEVCDE_LB", QStringLiteral("업체코드")), 1, 0);
    sa->addWidget(DEVCDE_SA, 1, 1);
    sa->addWidget(DEVNME_SA, 1, 2, 1, 2);
    sa->addWidget(Cxradio1, 1, 4, 1, 2);
    sa->addWidget(NamedLabel(SA, "NumCurCount_LB", QStringLiteral("조회된 레코드 :")), 1, 6);
    sa->addWidget(NumCurCount, 1, 7);
    page->addWidget(SA);

    DG = ScanForm::GridArea(this, "DG", m_dgAttr, CA, QStringLiteral("L333"));
    grd = ScanScreen::ListGrid(DG, kColumns);
    page->addWidget(DG, 1);

    ScanForm::OnClick(this, finda, [this] { Search(); });
    // OpenPopup writes the usage row itself, under the caption of the button; its default argument
    // turns that on for both buttons, while DoNick1 passes false.
    connect(cxButton3, &QPushButton::clicked, this, [this] { OpenPopup(true); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { OpenPopup(false); });
}

void TfLE5337::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    // Qt sends a show event again when the form is reshown. The flag keeps later ones from
    // presetting over criteria the user has entered since.
    if (m_shown)
        return;
    m_shown = true;
    ScanScreen::PresetSearch(FRMDAT_SA, TOODAT_SA, DEVCDE_SA, DEVNME_SA);
}

bool TfLE5337::Receiving() const { return Cxradio1->ItemIndex() == 0; }

int TfLE5337::Say(const QString &text) { return ScanForm::Say(this, text); }

// Packs what both popups take from this form. For a partner user the company code comes from the
// session, whatever the field holds; other users get the trimmed field text.
TRegionalScanHost TfLE5337::Host() const
{
    TRegionalScanHost host;
    host.Grid = grd;
    host.CompanyCode = IsPartnerUser() ? Session.CompanyCode : DEVCDE_SA->text().trimmed();
    host.CompanyName = DEVNME_SA->text();
    return host;
}

void TfLE5337::OpenPopup(bool unloading, bool usageRow)
{
    // Recorded ahead of the company check, so a click that is then refused has its usage row too.
    if (usageRow)
        ScanScreen::UsageRow(this, unloading ? cxButton3->text() : cxButton1->text());
    if (DEVCDE_SA->text().trimmed().isEmpty()) {
        Say(QStringLiteral("업체코드를 입력하여 주세요"));
        FRMDAT_SA->setFocus();
        return;
    }
    // Both popups receive grd through Host, so they start on an empty grid and a former search
    // result does not mix with their rows.
    ScanGrid::Clear(grd);
    if (unloading) {
        TfLE5213W popup(this, Host());
        popup.ShowModal();
    } else {
        TfLE5214W popup(this, Host());
        popup.ShowModal();
    }
}

// The criteria are ranked, not combined: a label wins over an order number, and either one leaves
// the date range and the company out of the query. With label 123 and order 456 both filled in,
// the condition is G.BACODE = 123 alone. A start date is required in all three cases.
void TfLE5337::Search()
{
    if (FRMDAT_SA->Text().trimmed().isEmpty()) {
        Say(QStringLiteral("조회일자를 입력하여 주세요"));
        FRMDAT_SA->setFocus();
        return;
    }
    NumCurCount->setText(QStringLiteral("0"));
    // Column names come from this fixed pair; every value is bound.
    const QString column = Receiving() ? QStringLiteral("G.IPPDAT") : QStringLiteral("G.WIICHL");
    Net::TQueryMan q(fKDM->db);
    QString where;
    QVariantMap params;
    const QString label = BACODE_SA->text().trimmed(), order = ORDCDE_SA->text().trimmed();
    const QString company = DEVCDE_SA->text().trimmed();
    if (!label.isEmpty()) {
        where = QStringLiteral("G.BACODE = :BACODE");
        params.insert(QStringLiteral("BACODE"), label);
    } else if (!order.isEmpty()) {
        where = QStringLiteral("G.ORDCDE = :ORDCDE");
        params.insert(QStringLiteral("ORDCDE"), order);
    } else {
        where = column + QStringLiteral(" BETWEEN :FRMDAT AND :TOODAT");
        params.insert(QStringLiteral("FRMDAT"), FRMDAT_SA->Text());
        params.insert(QStringLiteral("TOODAT"), RPadHigh(TOODAT_SA->Text(), 8));
        // The loading scan records no company.
        if (Receiving() && !company.isEmpty()) {
            where += QStringLiteral(" AND G.SABUNN = :SABUNN");
            params.insert(QStringLiteral("SABUNN"), company);
        }
    }
    try {
        // %1 stands in the select list and in ORDER BY, and the two-argument arg fills all markers
        // in one pass. The inner join leaves out scans whose label has no L222 row. The test on ''
        // keeps a blank carrier code from finding a company with a blank code, and LIMIT 1 holds
        // the subquery to a single value.
        q.setSQL(QStringLiteral("SELECT 0 AS COLCNT, 'N' AS CHKBOX, G.BACODE, G.ORDCDE, G.MATCDE, %1 AS IPPDAT, "
                                "(SELECT D.CMPNME FROM I101 D WHERE D.SABUNN <> '' AND D.SABUNN = A.DEVCDE LIMIT 1) "
                                "AS DEVNME, A.MEMNME, A.OWNADD FROM L333 G INNER JOIN L222 A ON A.BACODE = G.BACODE "
                                "WHERE %2 ORDER BY %1")
                     .arg(column, where));
        // params holds just the names that the chosen branch put into the condition, so all of
        // them can be bound without a check.
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q.setParam(it.key(), it.value());
        q.Open();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    const int n = grd->LoadFromDataSet(&q);
    NumCurCount->setText(QString::number(n));
    if (n == 0)
        grd->setFocus();
}
