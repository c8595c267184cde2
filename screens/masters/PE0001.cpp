/*
 * Builds a tabbed settings screen for one customer and fits it to the kind of user signed in. The
 * constructor makes the customer field and then the five tabs in the order of the Tab enum, whose
 * values serve as tab indexes from then on. The first showEvent picks the visible tabs from
 * Session.UserKind, fills in a partner's own company and sets the carrier choices from the
 * database; later shows leave that state alone. Customer() gives the current customer from
 * DEVCDE_SA. The register and delete buttons of the three list tabs share RegisterClick and
 * DeleteClick, told apart by a pair number.
 */
#include "screens/masters/PE0001.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/shell/screenregistry.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "platform/settings/store.h"
#include "screens/masters/mastersupport.h"
#include "core/lookup/editpopup.h"
#include "screens/masters/radiogroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Shared by the five printout groups, so in each of them index 0 means the printout is used and 1
// that it is not. Changing the order would reverse their meaning.
const QStringList kUseItems = {QStringLiteral("사용함"), QStringLiteral("사용안함")};

// The object name identifies the grid, while the caption serves only as its accessible name. The
// parent owns the grid, so callers keep plain pointers.
Grid::View *NewGrid(QWidget *parent, const char *name, const QString &caption)
{
    auto *grid = new Grid::View(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setAccessibleName(caption);
    return grid;
}

// The name is the key for finding the column later, as ColIndexByName does for OPTCDE. Columns are
// read-only unless asked otherwise; OPTNME is the one that asks.
void AddColumn(Grid::View *grid, const char *name, const QString &caption, int width, bool editable = false)
{
    grid->addColumn({.name = QString::fromLatin1(name), .caption = caption, .width = width, .editable = editable});
}

} // namespace

TfPE0001::TfPE0001(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fPE0001"));
    setWindowTitle(QStringLiteral("거래처설정-"));
    SetTag(1);
    // Must be set before the tabs are built, because BuildCarriersTab chooses its column captions
    // by it.
    m_travel = Session.UserKind == QStringLiteral("여행사/판매");

    auto *page = new QVBoxLayout(this);
    // The navigator stays hidden and its actions are empty, but the customer area below is still
    // attached to it through SetAreaAttr.
    CA = NewHiddenNavigator(this, NickBit(FindB) | NickBit(SaveB) | NickBit(CancelB));
    CA->SetCurStateMode(smEdit);

    auto *bar = new QHBoxLayout;
    bar->addStretch();
    findaB = NamedButton(this, "finda", QStringLiteral("조회"));
    cxButton10 = NamedButton(this, "cxButton10", QStringLiteral("저장"));
    bar->addWidget(findaB);
    bar->addWidget(cxButton10);
    page->addLayout(bar);

    SA = new TqdPanel(this);
    SA->setObjectName(QStringLiteral("SA"));
    auto *sa = new QHBoxLayout(SA);
    sa->addWidget(NamedLabel(SA, "DEVCDE_LB", QStringLiteral("배송사코드")));
    DEVCDE_SA = Named(new TqdPopEdit(SA), "DEVCDE_SA", QStringLiteral("배송사코드"));
    DEVNME_SA = Named(new TqdEdit(SA), "DEVNME_SA", {});
    PrintSetB = NamedButton(SA, "PrintSetB", QStringLiteral("출력설정"));
    sa->addWidget(DEVCDE_SA);
    sa->addWidget(DEVNME_SA, 1);
    sa->addWidget(PrintSetB);
    page->addWidget(SA);

    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("L111"));
    bool ok = SA->Init(&m_saAttr);
    const TqdPopEditAttr customer = LookupAttr(QStringLiteral("DEVCDE"), QStringLiteral("배송사코드"),
                                               fKDM->GetCustomerSql(), QStringLiteral("I101"), QStringLiteral("SABUNN"),
                                               DEVNME_SA, SA);
    // Init stands to the left of && so that it runs even when an earlier one failed. Written the
    // other way round, the first failure would skip the remaining fields.
    ok = DEVCDE_SA->Init(&customer) && ok;
    ok = InitTextEdit(DEVNME_SA, QStringLiteral("DEVNME")) && ok;
    // exit only asks the event loop to end and then returns, so the constructor carries on and the
    // widgets below are still created.
    if (!ok)
        qApp->exit(1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setAccessibleName(QStringLiteral("PageControl1"));
    page->addWidget(PageControl1, 1);
    // The calls from here to BuildOptionsTab must keep this order: it gives carriers index 0,
    // makers 1, sellers 2, print 3 and options 4, as the Tab enum expects. BuildListTab returns
    // its page to be added here, while the other builders add their own.
    BuildCarriersTab();
    PageControl1->addTab(BuildListTab(1, QStringLiteral(" 제조사"), QStringLiteral("등록된 제조사"),
                                      QStringLiteral("제조사를 지정해 주세요.")),
                         QStringLiteral("제조사 지정"));
    PageControl1->addTab(BuildListTab(2, QStringLiteral("판매처"), QStringLiteral("등록된 판매처"),
                                      QStringLiteral("판매처를 지정해 주세요.")),
                         QStringLiteral("판매처 지정"));
    BuildPrintTab();
    BuildOptionsTab();
    // Makers stays in front when the user's kind has no row in ApplyUserKindTabs. In that case the
    // carrier steps of showEvent are passed over too.
    PageControl1->setCurrentIndex(tabMakers);

    connect(findaB, &QPushButton::clicked, this, &TfPE0001::findaClick);
    connect(cxButton10, &QPushButton::clicked, this, &TfPE0001::cxButton10Click);
    connect(PrintSetB, &QPushButton::clicked, this, [this] {
        UsageRow(PrintSetB->text());
        PageControl1->setCurrentIndex(tabPrint);
    });
    // Loads as soon as the lookup leaves a code in the field; an empty field loads nothing.
    connect(DEVCDE_SA, &TqdPopEdit::PopBtnclick, this, [this] {
        if (!Customer().isEmpty())
            Load();
    });
}

// Fills the first tab: the choice between own handling and outsourcing, and the CarrierBox with
// all carriers on the left and registered ones on the right. CarrierBox is a widget of its own so
// that both grids and their buttons can be hidden together.
void TfPE0001::BuildCarriersTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSheet1"));
    auto *layout = new QVBoxLayout(tab);
    auto *memo = new QPlainTextEdit(tab);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setAccessibleName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    memo->setPlainText(QStringLiteral("* 당사가 위탁을 하는 업체를 선택합니다.\n\n"
                                      "* 설정을 하면 할당이나 마스터 등록을 할 때 선택한\n"
                                      "  업체만 보이게 됩니다.\n"));
    memo->setMaximumHeight(100);
    layout->addWidget(memo);
    GubunRG = new TRadioGroup(QStringLiteral("GubunRG"), QStringLiteral("구  분"),
                              {QStringLiteral("전량 자체 처리"), QStringLiteral("외주/위탁배송 사용")}, tab);
    // Own handling is the starting choice until showEvent or findaClick sets it from WITGBN.
    GubunRG->SetItemIndexQuietly(0);
    layout->addWidget(GubunRG);

    CarrierBox = new QWidget(tab);
    CarrierBox->setObjectName(QStringLiteral("CarrierBox"));
    auto *box = new QHBoxLayout(CarrierBox);
    const QString code = m_travel ? QStringLiteral("코드") : QStringLiteral("배송사코드");
    const QString name = m_travel ? QStringLiteral("회사명") : QStringLiteral("배송사명");
    AllDevBox = new QGroupBox(QStringLiteral("전체 배송사"), CarrierBox);
    AllDevBox->setObjectName(QStringLiteral("AllDevBox"));
    DevGrid = NewGrid(AllDevBox, "DevGrid", QStringLiteral("전체 배송사"));
    AddColumn(DevGrid, "DEVCDE", code, 80);
    AddColumn(DevGrid, "BAEGBN", QStringLiteral("배송방법"), 80);
    AddColumn(DevGrid, "DEVNME", name, 180);
    (new QVBoxLayout(AllDevBox))->addWidget(DevGrid);
    TarDevBox = new QGroupBox(QStringLiteral("등록된 배송사"), CarrierBox);
    TarDevBox->setObjectName(QStringLiteral("TarDevBox"));
    TarDevGrid = NewGrid(TarDevBox, "TarDevGrid", QStringLiteral("등록된 배송사"));
    // The registered grid uses column names of its own (TARDEV against DEVCDE), so code that reads
    // a cell by name must use the names of the right grid.
    AddColumn(TarDevGrid, "TARDEV", m_travel ? QStringLiteral("코드") : QStringLiteral("타배송사코드"), 80);
    AddColumn(TarDevGrid, "BAEGB2", QStringLiteral("배송방법"), 80);
    AddColumn(TarDevGrid, "TARNME", m_travel ? QStringLiteral("회사명") : QStringLiteral("타배송사명"), 180);
    (new QVBoxLayout(TarDevBox))->addWidget(TarDevGrid);
    auto *buttons = new QVBoxLayout;
    QPushButton *reg = NamedButton(CarrierBox, "RegDevB", QStringLiteral("등   록"));
    QPushButton *del = NamedButton(CarrierBox, "DelDevB", QStringLiteral("삭  제"));
    buttons->addStretch();
    buttons->addWidget(reg);
    buttons->addWidget(del);
    buttons->addStretch();
    box->addWidget(AllDevBox, 1);
    box->addLayout(buttons);
    box->addWidget(TarDevBox, 1);
    layout->addWidget(CarrierBox, 1);
    // Pair 0 stands for the carriers; BuildListTab passes 1 for makers and 2 for sellers.
    connect(reg, &QPushButton::clicked, this, [this] { RegisterClick(0); });
    connect(del, &QPushButton::clicked, this, [this] { DeleteClick(0); });

    BgnordRG = new TRadioGroup(QStringLiteral("BgnordRG"), QStringLiteral("배송사 분류 기준"),
                               {QStringLiteral("주소별"), QStringLiteral("상품별")}, tab);
    layout->addWidget(BgnordRG);
    PyogumCB = NamedCheckBox(tab, "PyogumCB", QStringLiteral("외주업체 요금 수정권한 부여"));
    layout->addWidget(PyogumCB);
    // Connected after everything is built, because GubunChanged shows or hides CarrierBox, which
    // must exist by then.
    connect(GubunRG, &TRadioGroup::Changed, this, &TfPE0001::GubunChanged);
    PageControl1->addTab(tab, QStringLiteral("외주/위탁 배송사 지정"));
}

// Builds the makers page for pair 1 and the sellers page for any other value. It also stores the
// two new grids in the matching members, so it should run once for each pair. The page has no
// parent until the caller hands it to addTab.
QWidget *TfPE0001::BuildListTab(int pair, const QString &allCaption, const QString &regCaption, const QString &hint)
{
    const bool makers = pair == 1;
    auto *tab = new QWidget;
    tab->setObjectName(makers ? QStringLiteral("TabSheet2") : QStringLiteral("TabSheet3"));
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(NamedLabel(tab, makers ? "MakHint" : "PanHint", hint));
    auto *row = new QHBoxLayout;
    auto *allBox = new QGroupBox(allCaption, tab);
    auto *regBox = new QGroupBox(regCaption, tab);
    Grid::View *all = NewGrid(allBox, makers ? "MakGrid" : "PanGrid", allCaption);
    Grid::View *reg = NewGrid(regBox, makers ? "TarMakGrid" : "TarPanGrid", regCaption);
    if (makers) {
        AddColumn(all, "MAKCDE", QStringLiteral("제조사코드"), 80);
        AddColumn(all, "MAKNME", QStringLiteral("제조사명"), 180);
        AddColumn(reg, "TARMAK", QStringLiteral("제조사코드"), 80);
        AddColumn(reg, "TARMNE", QStringLiteral("제조사명"), 180);
        MakGrid = all;
        TarMakGrid = reg;
    } else {
        AddColumn(all, "PANCDE", QStringLiteral("판매자코드"), 80);
        AddColumn(all, "PANNME", QStringLiteral("판매자명"), 180);
        AddColumn(reg, "TARPAN", QStringLiteral("판매자코드"), 80);
        AddColumn(reg, "TARPNE", QStringLiteral("판매자명"), 180);
        PanGrid = all;
        TarPanGrid = reg;
    }
    (new QVBoxLayout(allBox))->addWidget(all);
    (new QVBoxLayout(regBox))->addWidget(reg);
    auto *buttons = new QVBoxLayout;
    QPushButton *regB = NamedButton(tab, makers ? "RegMakB" : "RegPanB", QStringLiteral("등   록"));
    QPushButton *delB = NamedButton(tab, makers ? "DelMakB" : "DelPanB", QStringLiteral("삭  제"));
    buttons->addStretch();
    buttons->addWidget(regB);
    buttons->addWidget(delB);
    buttons->addStretch();
    row->addWidget(allBox, 1);
    row->addLayout(buttons);
    row->addWidget(regBox, 1);
    layout->addLayout(row, 1);
    // pair is captured by value because the parameter is gone once this method returns. The
    // sellers' button, for example, goes on calling RegisterClick(2).
    connect(regB, &QPushButton::clicked, this, [this, pair] { RegisterClick(pair); });
    connect(delB, &QPushButton::clicked, this, [this, pair] { DeleteClick(pair); });
    return tab;
}

void TfPE0001::BuildPrintTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSheet4"));
    auto *layout = new QVBoxLayout(tab);
    Prn01RG = new TRadioGroup(QStringLiteral("Prn01RG"), QStringLiteral("입고-픽업리스트"), kUseItems, tab);
    Prn02RG = new TRadioGroup(QStringLiteral("Prn02RG"), QStringLiteral("입고-라벨스티커"), kUseItems, tab);
    Prn07RG = new TRadioGroup(QStringLiteral("Prn07RG"), QStringLiteral("출고-상차리스트"), kUseItems, tab);
    Prn08RG = new TRadioGroup(QStringLiteral("Prn08RG"), QStringLiteral("거래명세서"), kUseItems, tab);
    InvoiceRG = new TRadioGroup(QStringLiteral("InvoiceRG"), QStringLiteral("배송장"), kUseItems, tab);
    for (TRadioGroup *rg : {Prn01RG, Prn02RG, Prn07RG, Prn08RG, InvoiceRG})
        layout->addWidget(rg);
    InvoiceForms = new QGroupBox(QStringLiteral("배송장양식선택"), tab);
    InvoiceForms->setObjectName(QStringLiteral("InvoiceForms"));
    InvoiceForms->setAccessibleName(InvoiceForms->title());
    // The layout installs itself on the box, which then owns it, so later code can reach it
    // through InvoiceForms->layout() and no pointer is kept.
    new QVBoxLayout(InvoiceForms);
    // The box has no check boxes yet, so it is held to 25 pixels, about the height of its title.
    InvoiceForms->setFixedHeight(25);
    layout->addWidget(InvoiceForms);
    layout->addStretch();
    connect(InvoiceRG, &TRadioGroup::Changed, this, &TfPE0001::InvoiceChanged);
    PageControl1->addTab(tab, QStringLiteral("출력 설정"));
}

void TfPE0001::BuildOptionsTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSheet5"));
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(NamedLabel(tab, "OptHint", QStringLiteral("옵션항목 타이틀을 지정해 주세요.")));
    auto *box = new QGroupBox(QStringLiteral("기타옵션항목 지정"), tab);
    box->setObjectName(QStringLiteral("OptBox"));
    OptGrid = NewGrid(box, "OptGrid", box->title());
    AddColumn(OptGrid, "OPTCDE", QStringLiteral("옵션코드"), 90);
    AddColumn(OptGrid, "OPTTLT", QStringLiteral("옵션항목"), 90);
    AddColumn(OptGrid, "OPTNME", QStringLiteral("옵션항목이름"), 120, true);
    AddColumn(OptGrid, "WRITES", QStringLiteral("직접수정"), 80);
    // The code column is hidden rather than left out, so each row still carries its option code
    // beside the title the user edits.
    OptGrid->setColumnVisible(OptGrid->ColIndexByName(u"OPTCDE"), false);
    (new QVBoxLayout(box))->addWidget(OptGrid);
    layout->addWidget(box, 1);
    PageControl1->addTab(tab, QStringLiteral("기타옵션항목설정"));
}

// Writes the "shown" setting on each show, but runs the remaining steps once. Their order matters:
// the tabs are settled first, then the customer, then the choices that depend on both.
void TfPE0001::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    // The start-up road opens this screen for partners until it has been shown once.
    {
        Settings::Store info(Settings::Key::TalvorinInfo);
        info.setValue(QStringLiteral("prngbn"), QStringLiteral("Y"));
        info.sync();
    }
    // The form's show steps run once; a tab brought to the front again keeps its state.
    if (m_shown)
        return;
    // Set before the queries, so a database error is reported once and the steps are not tried
    // again at the next show.
    m_shown = true;
    // Has to come first, because the two tabCarriers tests below depend on the tab it brings to
    // the front.
    ApplyUserKindTabs();
    try {
        // A partner works on his own company: its code and name are filled in and the code field
        // is locked. Other users may enter a customer.
        if (IsPartnerUser()) {
            DEVCDE_SA->setText(Session.CompanyCode);
            DEVNME_SA->setText(Session.CompanyName);
            DEVCDE_SA->setEnabled(false);
            // Read only when the carriers tab is in front. For other users m_witgbn stays empty
            // here, and the test further down takes that as no outsourcing.
            if (PageControl1->currentIndex() == tabCarriers)
                m_witgbn = fKDM->GetSqlStr(QStringLiteral("SELECT WITGBN FROM I101 WHERE SABUNN = ?"),
                                           {Session.CompanyCode});
        } else {
            DEVCDE_SA->setEnabled(true);
        }
        // Without a customer the query is skipped. Only "1" selects the second item, by product;
        // an empty or different value falls back to the first, by address.
        const QString bgnord = Customer().isEmpty()
                                   ? QString()
                                   : fKDM->GetSqlStr(QStringLiteral("SELECT BGNORD FROM C006 WHERE CUSCDE = ?"),
                                                     {Customer()});
        BgnordRG->SetItemIndex(bgnord == QLatin1String("1") ? 1 : 0);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
    // Still runs after a reported error. If WITGBN could not be read it is empty, so own handling
    // is selected and the carrier lists are hidden.
    if (PageControl1->currentIndex() == tabCarriers) {
        const bool outsourced = !m_witgbn.isEmpty() && m_witgbn != QLatin1String("0");
        GubunRG->SetItemIndex(outsourced ? 1 : 0);
        // Set directly, because GubunChanged leaves the box untouched when no customer is entered.
        CarrierBox->setVisible(outsourced);
    }
}

// Looks the user's kind up in a table and applies the first row that lists it. A kind found in no
// row leaves all the tabs and the current one as they were built.
void TfPE0001::ApplyUserKindTabs()
{
    // Keep leaves a tab as it is, which differs from Shown: it neither reveals nor enables
    // anything.
    enum Show { Keep, Shown, Hidden };
    struct Row {
        QStringList kinds;
        Show tabs[5];
        Tab active;
    };
    // The five entries follow the Tab enum. A user of kind "쇼핑몰" thus loses tabs 0, 1 and 3, sees
    // sellers (2) in front and has options (4) left alone.
    static const Row rows[] = {
        {{QStringLiteral("쇼핑몰")}, {Hidden, Hidden, Shown, Hidden, Keep}, tabSellers},
        {{QStringLiteral("여행사/판매")}, {Shown, Hidden, Hidden, Hidden, Hidden}, tabCarriers},
        {{QStringLiteral("제조사"), QStringLiteral("제조/배송"), QStringLiteral("제조/벤더/배송")},
         {Shown, Hidden, Hidden, Shown, Keep},
         tabCarriers},
        {{QStringLiteral("판매자"), QStringLiteral("배송사"), QStringLiteral("판매/배송")},
         {Shown, Shown, Hidden, Shown, Keep},
         tabCarriers},
    };
    for (const Row &row : rows) {
        if (!row.kinds.contains(Session.UserKind))
            continue;
        for (int t = 0; t < 5; ++t)
            if (row.tabs[t] != Keep) {
                // Tabs are hidden, not removed, so the indexes of the others do not shift and the
                // Tab enum stays valid.
                PageControl1->setTabVisible(t, row.tabs[t] == Shown);
                PageControl1->setTabEnabled(t, row.tabs[t] == Shown);
            }
        // Comes after the loop, because hiding the current tab makes Qt move to another one, which
        // would undo an earlier choice.
        PageControl1->setCurrentIndex(row.active);
        break;
    }
    // These users get their own wording on the carriers tab, the one tab their row shows. The
    // classification group is disabled for them, though showEvent still sets its value.
    if (m_travel) {
        PageControl1->setTabText(tabCarriers, QStringLiteral("외주사 지정"));
        BgnordRG->setTitle(QStringLiteral("수탁사분류기준"));
        BgnordRG->setEnabled(false);
        AllDevBox->setTitle(QStringLiteral("전체 수탁회사"));
        TarDevBox->setTitle(QStringLiteral("선택한 수탁회사"));
    }
}

// Trimmed, so a code made up of blanks counts as no customer.
QString TfPE0001::Customer() const { return DEVCDE_SA->text().trimmed(); }

// Guard for actions that need a customer: it tells the user itself, so a caller just returns on
// false.
bool TfPE0001::RequireCustomer()
{
    if (!Customer().isEmpty())
        return true;
    Inform(QStringLiteral("업체코드를  등록해 주세요. "));
    return false;
}

void TfPE0001::Inform(const QString &text) { ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

// Goes through WriteErrLog, but the entry records which button was pressed, not an error.
void TfPE0001::UsageRow(const QString &caption)
{
    fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, caption);
}

// Index 1, outsourced or consigned delivery, shows the carrier lists and index 0 hides them.
// Without a customer the user is told so and the lists stay as they were.
void TfPE0001::GubunChanged(int index)
{
    if (!RequireCustomer())
        return;
    CarrierBox->setVisible(index == 1);
}

void TfPE0001::findaClick()
{
    UsageRow(findaB->text());
    // The choice is read again from the company row just when its tab is in front; Load runs
    // whichever tab is open.
    if (PageControl1->currentIndex() == tabCarriers) {
        const QString witgbn =
            fKDM->GetSqlStr(QStringLiteral("SELECT WITGBN FROM I101 WHERE SABUNN = ?"), {Customer()});
        GubunRG->SetItemIndex(witgbn != QLatin1String("0") ? 1 : 0);
    }
    Load();
}

TALVORIN_REGISTER_SCREEN(TfPE0001);
