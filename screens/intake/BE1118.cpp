/*
 * Maps the columns of a company's Excel sheet onto the order fields, one layout at a time. Company
 * and layout number form the key: Find loads the layout's flags, its sample columns (B119) into
 * `grd` and the order fields with their mapping (B118) into `grd1`. A sample file replaces the
 * columns and is stored at once, and dragging a column onto a field stores that mapping without a
 * separate save step. Drops and deletions write to the server first and change the grid cells
 * after that succeeded, so the grid keeps its old state on an error. Both grids must have been
 * loaded by Find before a column can be mapped.
 */
#include "screens/intake/BE1118.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/filedialogs.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/net/dataset.h"
#include "platform/net/neterror.h"
#include "platform/net/request.h"
#include "screens/intake/BE1118X.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Shown as the mall of a layout that has none, and also compared in LoadFields to decide whether
// the mall code field is offered. Text and test must stay the same.
const QString kUserDefined = QStringLiteral("사용자정의");
// Display text and test value in one: LoadFields writes it to GUUBUN, and the colour hook and
// CheckMappingClick compare against it.
const QString kRequired = QStringLiteral("필수");
// This and the next four are field codes as they stand in MATCDE. The rules for dropping and for
// the horizontal item list are tied to them.
const QString kItemName = QStringLiteral("22");
const QString kPrice = QStringLiteral("13");
const QString kOption1 = QStringLiteral("23-1");
const QString kOption2 = QStringLiteral("23-2");
const QString kMallCode = QStringLiteral("28-2");
// A format of this screen's own. The field grid accepts drags that carry it, so text or files
// dragged in from elsewhere are left to the default handling.
const char *const kDragFormat = "application/x-talvorin-sample-column";
// The hex values in the trailing comments give the same colours in the order blue, green, red.
const QColor kShaded(0xF0, 0xF4, 0xFF);    // $FFF4F0
const QColor kRequiredColour(0xFF, 0xBB, 0xFF);   // $FFBBFF

// `name` is the key by which ColIndexByName finds the column again, so it has to match the
// spelling used by the loaders and by Cell and SetCell.
Grid::Column Col(const char *name, const char *caption, int width, bool visible = true, bool shaded = false)
{
    Grid::Column c;
    c.name = QString::fromLatin1(name);
    c.caption = QString::fromUtf8(caption);
    c.width = width;
    c.visible = visible;
    if (shaded)
        c.background = kShaded;
    return c;
}

} // namespace

TfBE1118::TfBE1118(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fBE1118"));
    setWindowTitle(QStringLiteral("엑셀레이아웃등록-[BE1118]"));
    SetTag(1);

    // The navigator is never seen; it holds the area and state mode, while the visible buttons
    // pass their action on to it. It has to exist before BuildSearchArea and BuildGrids, which
    // hand it to their areas.
    CA = NewHiddenNavigator(this, NickBit(FindB) | NickBit(CancelB) | NickBit(DeleteB) | NickBit(Nick1B)
                                      | NickBit(Nick3B));
    CA->SetDisType(2);
    CA->SetButtonCaption(Nick1B, QStringLiteral("매칭일괄삭제"));
    CA->SetButtonCaption(Nick2B, QStringLiteral("일괄자동매칭"));
    CA->SetButtonCaption(Nick3B, QStringLiteral("파일불러오기"));

    auto *page = new QVBoxLayout(this);
    auto *panel4 = new QWidget(this);
    panel4->setObjectName(QStringLiteral("Panel4"));
    auto *bar = new QHBoxLayout(panel4);
    bar->addStretch();
    FindBtn = NamedButton(panel4, "FindBtn", QStringLiteral("조회(F2)"));
    Nick1Btn = NamedButton(panel4, "Nick1Btn", QStringLiteral("일괄삭제"));
    Nick3Btn = NamedButton(panel4, "Nick3Btn", QStringLiteral("파일불러오기"));
    CancelBtn = NamedButton(panel4, "CancelBtn", QStringLiteral("취소"));
    DeleteBtn = NamedButton(panel4, "DeleteBtn", QStringLiteral("삭제(F5)"));
    const std::pair<QPushButton *, TNickName> buttons[] = {
        {FindBtn, FindB}, {Nick1Btn, Nick1B}, {Nick3Btn, Nick3B}, {CancelBtn, CancelB}, {DeleteBtn, DeleteB}};
    for (const auto &[button, action] : buttons) {
        bar->addWidget(button);
        // The lambda takes copies of the button and the action, because the array they come from
        // ends with the constructor.
        connect(button, &QPushButton::clicked, this, [this, button, action = action] {
            LogUsage(button->text());
            CAClick(CA, action);
        });
    }
    page->addWidget(panel4);

    BuildSearchArea();
    page->addWidget(SA);
    BuildGrids();
    auto *grids = new QHBoxLayout;
    grids->addWidget(DG, 2);
    grids->addWidget(DDG, 3);
    page->addLayout(grids, 1);

    // The signal reports later changes, so the first call is made by hand to put the buttons into
    // their starting state.
    connect(CA, &TqdNavigator::OnNavChange, this, [this] { UpdateButtons(); });
    UpdateButtons();
}

void TfBE1118::BuildSearchArea()
{
    SA = new TqdPanel(this);
    SA->setObjectName(QStringLiteral("SA"));
    auto *grid = new QGridLayout(SA);
    grid->addWidget(NamedLabel(SA, "DEVCDE_LB", QStringLiteral("업체사번")), 0, 0);
    DEVCDE_SA = Named(new TqdPopEdit(SA), "DEVCDE_SA", QStringLiteral("배송사"));
    DEVNME_SA = Named(new TqdEdit(SA), "DEVNME_SA", {});
    grid->addWidget(DEVCDE_SA, 0, 1);
    grid->addWidget(DEVNME_SA, 0, 2);
    LayoutLabel = NamedLabel(SA, "DEVSLN_LB", QStringLiteral("엑셀레이아웃"));
    grid->addWidget(LayoutLabel, 0, 3);
    DEVSLN_SA = Named(new TqdPopEdit(SA), "DEVSLN_SA", QStringLiteral("레이아웃"));
    DEVSLNDSC_SA = Named(new TqdEdit(SA), "DEVSLNDSC_SA", {});
    grid->addWidget(DEVSLN_SA, 0, 4);
    grid->addWidget(DEVSLNDSC_SA, 0, 5);
    BitBtn1 = NamedButton(SA, "BitBtn1", QStringLiteral("레이아웃 추가"));
    BitBtn2 = NamedButton(SA, "BitBtn2", QStringLiteral("레이아웃 삭제"));
    grid->addWidget(BitBtn1, 0, 6);
    grid->addWidget(BitBtn2, 0, 7);

    grid->addWidget(NamedLabel(SA, "SHPNME_LB", QStringLiteral("쇼핑몰")), 1, 0);
    SHPNME_SA = NamedLineEdit(SA, "SHPNME_SA", QStringLiteral("쇼핑몰"));
    // The mall name comes from the stored layout through Find and isn't an entry, so it takes
    // neither typing nor focus.
    SHPNME_SA->setReadOnly(true);
    SHPNME_SA->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(SHPNME_SA, 1, 1, 1, 2);
    grid->addWidget(NamedLabel(SA, "SONOUT_LB", QStringLiteral("접수번호열")), 1, 3);
    SONOUT_MR = NamedLineEdit(SA, "SONOUT_MR", QStringLiteral("접수번호열"));
    SONOUT_MR->setMaxLength(3);
    grid->addWidget(SONOUT_MR, 1, 4);
    chk_itmList = NamedCheckBox(SA, "chk_itmList", QStringLiteral("상품리스트 가로나열방식 사용"));
    chk_title = NamedCheckBox(SA, "chk_title", QStringLiteral("타이틀 없음"));
    cxButton1 = NamedButton(SA, "cxButton1", QStringLiteral("매칭확인"));
    grid->addWidget(chk_itmList, 1, 5);
    grid->addWidget(chk_title, 1, 6);
    grid->addWidget(cxButton1, 1, 7);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(5, 1);

    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("J104"));
    // In the chain below, Init stands to the left of `&& ok`, so the remaining fields are still
    // initialised after one has failed; the result is judged once at the end.
    bool ok = SA->Init(&m_saAttr);
    TqdPopEditAttr company = LookupAttr(
        QStringLiteral("DEVCDE"), QStringLiteral("배송사"),
        QStringLiteral("Select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN ('2', '3', '1', '5', '7', 'A', '8') "),
        QStringLiteral("I101"), QStringLiteral("SABUNN"), DEVNME_SA, SA);
    company.KeyKind = 0;   // search keys: typing them never starts editing
    ok = DEVCDE_SA->Init(&company) && ok;
    ok = InitTextEdit(DEVNME_SA, QStringLiteral("CMPNME")) && ok;
    // Bound to an empty company for now. The event filter writes the query anew with the current
    // company when the field gets the focus.
    TqdPopEditAttr layout = LookupAttr(
        QStringLiteral("DEVSLN"), QStringLiteral("레이아웃"),
        TLookupSql(QStringLiteral("Select DEVSLN[코드], LAYNME[코드명] from B117 WHERE DEVCDE = :DEVCDE"))
            .Bind(QStringLiteral("DEVCDE"), QString()),
        QStringLiteral("B117"), QStringLiteral("DEVSLN"), DEVSLNDSC_SA, SA);
    layout.KeyKind = 0;
    ok = DEVSLN_SA->Init(&layout) && ok;
    ok = InitTextEdit(DEVSLNDSC_SA, QStringLiteral("LAYNME")) && ok;
    if (!ok)
        qApp->exit(1);

    setTabOrder(DEVCDE_SA, DEVSLN_SA);
    setTabOrder(DEVSLN_SA, SONOUT_MR);
    DEVCDE_SA->installEventFilter(this);
    DEVSLN_SA->installEventFilter(this);

    // The handler wants both number and name, and it skips the layout named by the shownLayout
    // property, which Find sets after a complete load. Picking the layout already on screen
    // therefore doesn't load it again.
    connect(DEVSLN_SA, &TqdPopEdit::PopBtnclick, this, [this] {
        // A layout picked in the popup is shown at once.
        if (!DEVSLN_SA->text().trimmed().isEmpty() && !DEVSLNDSC_SA->text().isEmpty()
            && DEVSLN_SA->property("shownLayout").toString() != DEVSLN_SA->text())
            Find();
    });
    connect(BitBtn1, &QPushButton::clicked, this, &TfBE1118::AddLayoutClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TfBE1118::DeleteLayoutClick);
    connect(cxButton1, &QPushButton::clicked, this, &TfBE1118::CheckMappingClick);
    // `clicked` rather than `toggled`: setChecked doesn't emit it, so Find can show stored flags
    // and the handlers can set a box back without running again.
    connect(chk_itmList, &QCheckBox::clicked, this, &TfBE1118::ItemListClicked);
    connect(chk_title, &QCheckBox::clicked, this, &TfBE1118::TitleClicked);
    SONOUT_MR->installEventFilter(this);
}

void TfBE1118::BuildGrids()
{
    DG = new TqdPanel(this);
    DG->setObjectName(QStringLiteral("DG"));
    auto *dg = new QVBoxLayout(DG);
    grd = new Grid::View(DG);
    grd->setObjectName(QStringLiteral("grd"));
    grd->setAccessibleName(QStringLiteral("grd"));
    Grid::Column no = Col("COLCNT", "행번", 40, true, true);
    no.cellAlignment = Qt::AlignCenter;
    grd->addColumn(no);
    // Hidden key columns, filled with the company and layout the sample belongs to.
    grd->addColumn(Col("DEVCDE", "배송사코드", 80, false));
    grd->addColumn(Col("DEVSLN", "양식코드", 80, false));
    grd->addColumn(Col("EXLSER", "순번", 80, false));
    grd->addColumn(Col("EXLNME", "컬럼명", 200));
    grd->addColumn(Col("EXLCDE", "엑셀열", 60));
    dg->addWidget(grd);
    SetAreaAttr(m_dgAttr, amDG, 3, CA, QStringLiteral("B119"));
    m_dgAttr.ActivationKind = 5;
    DG->Init(&m_dgAttr);

    // A child of the grid, so the progress panel lies on top of it. SaveShownSample places it by
    // the grid's size at that moment.
    Pln = new QWidget(grd);
    Pln->setObjectName(QStringLiteral("Pln"));
    Pln->setAutoFillBackground(true);
    auto *pln = new QVBoxLayout(Pln);
    Gauge1 = new QProgressBar(Pln);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setAccessibleName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 100);
    pln->addWidget(Gauge1);
    Pln->hide();

    DDG = new TqdPanel(this);
    DDG->setObjectName(QStringLiteral("DDG"));
    auto *ddg = new QVBoxLayout(DDG);
    grd1 = new Grid::View(DDG);
    grd1->setObjectName(QStringLiteral("grd1"));
    grd1->setAccessibleName(QStringLiteral("grd1"));
    grd1->addColumn(Col("COLCNT", "행번", 40, true, true));
    grd1->addColumn(Col("GUUBUN", "구분", 40, true, true));
    // The hidden DEVCDE, DEVSLN and MATCDE cells identify the mapping of a record; DropOnField and
    // DoDelete take their keys from here rather than from the search fields.
    grd1->addColumn(Col("DEVCDE", "배송사코드", 80, false));
    grd1->addColumn(Col("DEVSLN", "양식코드", 80, false));
    grd1->addColumn(Col("MATCDE", "매칭코드", 80, false));
    grd1->addColumn(Col("EXLNME1", "매칭필드", 150, true, true));
    grd1->addColumn(Col("REMARK", "REMARK", 80, false));
    grd1->addColumn(Col("EXLNME", "컬럼명", 200, true, true));
    grd1->addColumn(Col("EXLCDE", "엑셀열", 60));
    Grid::Column removal = Col("DELCDE", "제거문자열", 80, false);
    removal.maxLength = 500;
    grd1->addColumn(removal);
    grd1->addColumn(Col("PIKCHK", "특정문자열", 80, false));
    grd1->addColumn(Col("REMAR5", "비고", 250));
    ddg->addWidget(grd1);
    SetAreaAttr(m_ddgAttr, amDDG, 3, CA, QStringLiteral("B118"));
    m_ddgAttr.ActivationKind = 5;
    DDG->Init(&m_ddgAttr);

    // Looked up once for the hook below, which means that columns must not be added in front of
    // these two afterwards.
    const int nameCol = grd1->ColIndexByName(u"EXLNME1");
    const int kindCol = grd1->ColIndexByName(u"GUUBUN");
    // Colours the name cell of required fields. The hook reads GUUBUN of the record being drawn,
    // so the colour follows the data after each reload.
    grd1->model()->setCellStyleHook([this, nameCol, kindCol](int record, int c, Grid::CellStyle &style) {
        if (c == nameCol && grd1->model()->text(record, kindCol) == kRequired)
            style.background = kRequiredColour;
    });

    // Dragging a sample column onto an order field.
    grd->tableView()->viewport()->installEventFilter(this);
    // Qt delivers mouse and drop events of a table to its viewport, so the filters sit there. The
    // view `grd1` gets a filter as well, for its loss of focus.
    grd1->tableView()->viewport()->setAcceptDrops(true);
    grd1->tableView()->viewport()->installEventFilter(this);
    grd1->installEventFilter(this);
}

// The form is reset at the first show and not at later ones, so entries survive hiding the screen.
// An opener can fill in the company between construction and the first show.
void TfBE1118::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    InitForm();
}

void TfBE1118::InitForm()
{
    CA->SetCurAreaMode(amSA);
    // Read before ClearValues empties the search area, so that they can be put back for users who
    // aren't partners.
    const QString company = DEVCDE_SA->text(), name = DEVNME_SA->text();
    SA->ClearValues();
    SONOUT_MR->clear();
    SHPNME_SA->clear();
    // A partner user is tied to the company of the session: the field is filled and locked, and
    // the focus goes to the layout.
    if (IsPartnerUser()) {
        DEVCDE_SA->setText(Session.CompanyCode);
        DEVNME_SA->setText(Session.CompanyName);
        DEVCDE_SA->setEnabled(false);
        DEVSLN_SA->setFocus();
    } else {
        // A company filled in by the opener (the bulk upload) stays.
        DEVCDE_SA->setText(company);
        DEVNME_SA->setText(name);
        DEVCDE_SA->setEnabled(true);
        (company.isEmpty() ? static_cast<QWidget *>(DEVCDE_SA) : DEVSLN_SA)->setFocus();
    }
    CA->SetCurStateMode(smBrowse);
}

QString TfBE1118::MenuCaption() const { return property("MenuCaption").toString(); }

// The key company for reads and writes. For a partner user the session decides, whatever the field
// contains.
QString TfBE1118::Company() const
{
    return IsPartnerUser() ? Session.CompanyCode : DEVCDE_SA->text().trimmed();
}

// Empty or non-numeric text gives 0, which the callers treat as "no layout entered".
int TfBE1118::LayoutNo() const { return DEVSLN_SA->text().trimmed().toInt(); }

// Find and delete belong to browse mode, cancel to any other mode; the remaining two buttons
// aren't switched here.
void TfBE1118::UpdateButtons()
{
    const bool browsing = CA->GetCurStateMode() == smBrowse;
    FindBtn->setEnabled(browsing);
    DeleteBtn->setEnabled(browsing);
    CancelBtn->setEnabled(!browsing);
}

void TfBE1118::LogUsage(const QString &caption)
{
    fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, caption);
}

void TfBE1118::Inform(const QString &text) { ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

bool TfBE1118::Ask(const QString &text)
{
    return ShowMsgDialog(text, mtConfirmation, mbYes | mbNo, this, QStringLiteral("진행")) == mrYes;
}

// Watches several widgets and returns true just for its own drags and drops. Anything else goes on
// to the base class, so fields and grids keep their normal behaviour.
bool TfBE1118::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DEVSLN_SA && event->type() == QEvent::FocusIn) {
        // The layout list is the current company's.
        if (TqdPopEditAttr *attr = DEVSLN_SA->GetAttribute())
            attr->Query = TLookupSql(QStringLiteral("Select DEVSLN[코드], LAYNME[코드명] from B117 WHERE DEVCDE = :DEVCDE"))
                              .Bind(QStringLiteral("DEVCDE"), Company());
    } else if (watched == DEVCDE_SA && event->type() == QEvent::FocusOut) {
        // The prompt is limited to leaving by Tab, Backtab or mouse. Focus lost for another
        // reason, such as a popup or another window becoming active, doesn't bring it up.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (DEVCDE_SA->isEnabled() && DEVCDE_SA->text().trimmed().isEmpty()
            && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason))
            QTimer::singleShot(0, this, [this] {
                // Runs once the focus change is over. The field is tested again because it may
                // have been filled in the meantime.
                if (!DEVCDE_SA->text().trimmed().isEmpty())
                    return;
                Inform(QStringLiteral("업체사번 코드를 입력하여 주세요."));
                DEVCDE_SA->setFocus();
            });
    } else if (watched == SONOUT_MR && event->type() == QEvent::KeyRelease) {
        ReceiptColumnReleased();
    } else if (watched == grd1 && event->type() == QEvent::FocusOut) {
        // Leaving the field grid outside browse mode stores the sample columns; SaveShownSample
        // also returns to browse mode, so the next loss of focus doesn't save again.
        if (CA->GetCurStateMode() != smBrowse)
            SaveShownSample();
    } else if (watched == grd->tableView()->viewport()) {
        // The cast is valid for mouse events only, and each use of the pointer below comes after a
        // test of the event type.
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
            m_dragStart = mouse->position().toPoint();
        else if (event->type() == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)
                 && grd->model()->recordCount() > 0
                 && (mouse->position().toPoint() - m_dragStart).manhattanLength() >= QApplication::startDragDistance()) {
            auto *drag = new QDrag(grd);
            auto *mime = new QMimeData;
            // The record number travels along, but the drop goes by the presence of the format and
            // then reads the focused record of `grd` itself.
            mime->setData(QString::fromLatin1(kDragFormat), QByteArray::number(grd->focusedRecord()));
            drag->setMimeData(mime);
            // exec returns when the drag has ended, so DropAt has already run by then. Returning
            // true keeps the table from treating the movement as a selection.
            drag->exec(Qt::CopyAction);
            return true;
        }
    } else if (watched == grd1->tableView()->viewport()) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // Enter and move events derive from QDropEvent, so the one cast serves both. They have
            // to be accepted here, or Qt wouldn't deliver the drop.
            auto *drag = static_cast<QDropEvent *>(event);
            if (drag->mimeData()->hasFormat(QString::fromLatin1(kDragFormat))) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto *drop = static_cast<QDropEvent *>(event);
            if (drop->mimeData()->hasFormat(QString::fromLatin1(kDragFormat))) {
                drop->acceptProposedAction();
                DropAt(drop->position().toPoint());
                return true;
            }
        }
    }
    return TSuperForm::eventFilter(watched, event);
}

// --- Find --------------------------------------------------------------------

bool TfBE1118::Find()
{
    // Reads the layout head first, because LoadFields needs the mall name from it, then the sample
    // and the fields. False means that a key was missing or the server failed; ReadSampleFile
    // relies on this before it replaces anything.
    Net::TRequest *db = fKDM->db;
    const QString company = Company();
    if (company.isEmpty()) {
        Inform(QStringLiteral("배송사 코드를 입력하여 주세요."));
        DEVCDE_SA->setFocus();
        return false;
    }
    const int layout = LayoutNo();
    // The number alone isn't enough: without the layout name next to it the search is refused as
    // well.
    if (layout == 0 || DEVSLNDSC_SA->text().trimmed().isEmpty()) {
        Inform(QStringLiteral("레이아웃타입을 입력하여 주세요.."));
        DEVSLN_SA->setFocus();
        return false;
    }
    try {
        if (!db->Connected())
            db->Connect();
        // The mall conditions stand in the join and not in WHERE, so a layout without a mall still
        // returns its row, with an empty name.
        const Net::DataSet head = db->Open(
            QStringLiteral("SELECT B117.TYPE01, B117.PGAROO, B117.FRTOUT, J104.CDENME FROM B117 "
                           "LEFT OUTER JOIN J104 ON J104.JOBCDE = 'B-002' AND J104.CDEKEY = B117.SHPCDE "
                           "AND B117.SHPCDE <> '' WHERE B117.DEVCDE = ? AND B117.DEVSLN = ?"),
            {company, layout});
        QString mallShown = kUserDefined;
        if (head.rowCount()) {
            // The stored flags are only shown: setting the boxes fires no click.
            SONOUT_MR->setText(head.text(0, 0));
            chk_itmList->setChecked(head.text(0, 1) == QLatin1String("Y"));
            chk_title->setChecked(head.text(0, 2) == QLatin1String("Y"));
            if (!head.text(0, 3).isEmpty())
                mallShown = head.text(0, 3);
            SHPNME_SA->setText(mallShown);
        }
        LoadSample(company, layout);
        LoadFields(company, layout, mallShown);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return false;
    }
    // Set after everything has loaded. If a load fails, the old value stays and picking the layout
    // in the popup tries again.
    DEVSLN_SA->setProperty("shownLayout", DEVSLN_SA->text());
    CA->SetCurStateMode(smBrowse);
    return true;
}

// The select returns the columns in the order of `grd`, with EXLSER a second time as COLCNT.
// Server errors aren't caught here; Find and SaveShownSample deal with them.
void TfBE1118::LoadSample(const QString &company, int layout)
{
    const Net::DataSet rows = fKDM->db->Open(
        QStringLiteral("SELECT EXLSER AS COLCNT, DEVCDE, DEVSLN, EXLSER, EXLNME, EXLCDE FROM B119 "
                       "WHERE DEVCDE = ? AND DEVSLN = ? ORDER BY EXLSER"),
        {company, layout});
    FillGrid(grd, rows);
}

// Lists the order fields whether they are mapped or not, so that unmapped ones can receive a drop.
// Errors go up to Find.
bool TfBE1118::LoadFields(const QString &company, int layout, const QString &mallShown)
{
    Net::TRequest *db = fKDM->db;
    const Net::DataSet titles =
        db->Open(QStringLiteral("SELECT OPTCDE, OPTNME FROM B005 WHERE CUSCDE = ?"), {company});
    // The company's own titles, keyed by OPTCDE and looked up by a field's REMARK. Empty titles
    // are left out, so those fields fall back to the name in J104: with "Size" stored for a REMARK
    // the row reads "Size", without it CDENME.
    QHash<QString, QString> titleOf;
    for (int r = 0; r < titles.rowCount(); ++r)
        if (!titles.text(r, 1).isEmpty())
            titleOf.insert(titles.text(r, 0), titles.text(r, 1));
    // Company and layout are tested in the join, so a field without a B118 row still comes back,
    // with IFNULL turning its mapping into empty text.
    const Net::DataSet fields = db->Open(
        QStringLiteral("SELECT J104.CDEKEY, J104.CDENME, J104.REMARK, J104.PIKCHK, J104.REMAR5, "
                       "IFNULL(B118.EXLNME, '') AS EXLNME, IFNULL(B118.EXLCDE, '') AS EXLCDE, "
                       "IFNULL(B118.DELCDE, '') AS DELCDE FROM J104 "
                       "LEFT OUTER JOIN B118 ON B118.DEVCDE = ? AND B118.DEVSLN = ? AND B118.MATCDE = J104.CDEKEY "
                       "WHERE J104.JOBCDE = 'B-031' AND J104.REMAR4 = 'Y' ORDER BY J104.SUNSER"),
        {company, layout});
    const Layouts::Template tpl = Layouts::ReadTemplate(db);
    // The mall code field is offered for a user-defined layout, or when the layout's mall is the
    // one of the template.
    const bool offersMallCode = mallShown == kUserDefined || (tpl.hasMall() && mallShown == tpl.mallName);

    Grid::Model *m = grd1->model();
    m->beginUpdate();
    m->clear();
    for (int r = 0; r < fields.rowCount(); ++r) {
        const QString code = fields.text(r, 0);
        if (code == kMallCode && !offersMallCode)
            continue;
        // The row number comes from the appended record and not from r, so a skipped mall code
        // leaves no gap in COLCNT and no wrong target row.
        const int row = m->appendRecord();
        const QString remark = fields.text(r, 2);
        const auto set = [&](const char *column, const QString &text) {
            m->setText(row, m->ColIndexByName(QString::fromLatin1(column)), text);
        };
        set("COLCNT", QString::number(row + 1));
        set("GUUBUN", fields.text(r, 3) == QLatin1String("Y") ? kRequired : QStringLiteral("선택"));
        set("DEVCDE", company);
        set("DEVSLN", QString::number(layout));
        set("MATCDE", code);
        set("EXLNME1", titleOf.value(remark, fields.text(r, 1)));
        set("REMARK", remark);
        set("EXLNME", fields.text(r, 5));
        set("EXLCDE", fields.text(r, 6));
        set("DELCDE", fields.text(r, 7));
        set("PIKCHK", fields.text(r, 3));
        set("REMAR5", fields.text(r, 4));
    }
    m->endUpdate();
    return true;
}

// --- The sample ----------------------------------------------------------------

void TfBE1118::DoNick3()
{
    // The desktop folder, or the home folder on a desk that has none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    const QString path =
        OpenFileDialog(this, QStringLiteral("Open Excel File"), folder, QStringLiteral("excel|*.xls; *.xlsx"));
    // An empty path means that the dialog was cancelled; nothing has been touched yet.
    if (path.isEmpty())
        return;
    ReadSampleFile(path);
}

// Replaces the sample columns of the chosen layout by the headings of a file. The order matters:
// Find, read the file, fill the grid, store the grid.
void TfBE1118::ReadSampleFile(const QString &path)
{
    if (LayoutNo() == 0 || DEVSLNDSC_SA->text().trimmed().isEmpty()) {
        Inform(QStringLiteral("레이아웃타입을 입력하여 주세요.."));
        DEVSLN_SA->setFocus();
        return;
    }
    // Brings both grids to the layout in the search fields, so the new columns stand beside the
    // right fields. If it fails, the file isn't read.
    if (!Find())
        return;
    QList<Layouts::SampleColumn> columns;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The grid is cleared further down, so a file that can't be read leaves the shown and the
    // stored sample as they were.
    const bool read = Layouts::ReadSampleHeadings(path, &columns);
    QApplication::restoreOverrideCursor();
    if (!read) {
        Inform(QStringLiteral("엑셀 형식(XLSX, XLS) 로 저장된 파일이 아니거나 현재 파일이 열려 있지 않은지 확인해 "
                              "주세요\r 원본 파일을 열어서 엑셀형식으로 저장해 주세요."));
        return;
    }
    const QString company = Company();
    const int layout = LayoutNo();
    Grid::Model *m = grd->model();
    m->beginUpdate();
    m->clear();
    for (const Layouts::SampleColumn &c : columns) {
        const int row = m->appendRecord();
        m->setText(row, m->ColIndexByName(u"COLCNT"), QString::number(c.position));
        m->setText(row, m->ColIndexByName(u"EXLSER"), QString::number(c.position));
        m->setText(row, m->ColIndexByName(u"DEVCDE"), company);
        m->setText(row, m->ColIndexByName(u"DEVSLN"), QString::number(layout));
        m->setText(row, m->ColIndexByName(u"EXLNME"), c.heading);
        m->setText(row, m->ColIndexByName(u"EXLCDE"), c.letters);
    }
    m->endUpdate();
    // Stores what the grid contains, so the rows must be complete before this call.
    SaveShownSample();
}

// Takes the columns from `grd` and not from the file, which lets the event filter use it as well.
// Without a company or layout it returns without a message and leaves the mode unchanged. On the
// other ways out, cursor, progress panel and browse mode are restored.
void TfBE1118::SaveShownSample()
{
    const QString company = Company();
    const int layout = LayoutNo();
    if (company.isEmpty() || layout == 0)
        return;
    QList<Layouts::SampleColumn> columns;
    Grid::Model *m = grd->model();
    // Positions are counted anew from 1 in record order instead of being read from EXLSER.
    for (int r = 0; r < m->recordCount(); ++r)
        columns.append({r + 1, m->text(r, m->ColIndexByName(u"EXLCDE")), m->text(r, m->ColIndexByName(u"EXLNME"))});
    Pln->setGeometry(grd->width() / 4, grd->height() / 2, qMax(200, grd->width() / 2), 40);
    Gauge1->setValue(0);
    Pln->show();
    Pln->raise();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        Layouts::SaveSample(fKDM->db, company, layout, columns, [this, &columns](int done) {
            // Progress in percent: 3 of 12 columns give 25. qMax keeps an empty sample from
            // dividing by zero.
            Gauge1->setValue(done * 100 / qMax(1, int(columns.size())));
            // Drawn at once, because the save holds the event loop and a normal update would wait
            // until it's over.
            Gauge1->repaint();
        });
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        Pln->hide();
        if (CA->GetCurStateMode() != smBrowse)
            Inform(QStringLiteral("데이타 저장중 에러 발생."));
        ShowProgramError(this, e);
        // The stored sample stays; show it again.
        try {
            // The grid may show columns that weren't stored. A failure of this reload stays
            // silent, as the first error has already been shown.
            LoadSample(company, layout);
        } catch (const std::exception &) {
        }
        CA->SetCurStateMode(smBrowse);
        return;
    }
    QApplication::restoreOverrideCursor();
    Pln->hide();
    CA->SetCurStateMode(smBrowse);
}

// --- Mapping -------------------------------------------------------------------

QString TfBE1118::Cell(int record, const char *column) const
{
    return grd1->model()->text(record, grd1->ColIndexByName(QString::fromLatin1(column)));
}

void TfBE1118::SetCell(int record, const char *column, const QString &text)
{
    grd1->model()->setText(record, grd1->ColIndexByName(QString::fromLatin1(column)), text);
}

// Returns -1 for a field that isn't listed, as happens with the mall code when LoadFields leaves
// it out. Callers must test for it before using Cell or SetCell.
int TfBE1118::RecordOfField(const QString &code) const
{
    for (int r = 0; r < grd1->model()->recordCount(); ++r)
        if (Cell(r, "MATCDE") == code)
            return r;
    return -1;
}

// 0 stands for a field that isn't listed, and callers take a value above 0 as mapped.
int TfBE1118::MappedPosition(const QString &code) const
{
    const int r = RecordOfField(code);
    return r < 0 ? 0 : TfKDM::ColLettersToIndex(Cell(r, "EXLCDE"));
}

// Returns the message that refuses a drop, or empty text when it is allowed. In the horizontal
// item list the item name has to be the rightmost mapped column. With the item name on F, dropping
// H on another field is refused and C is accepted; with another field on H, the item name can't go
// to F.
QString TfBE1118::DropRefusal(const QString &code, const QString &letters) const
{
    // The price field can be mapped only when the screen was opened under the seller menu,
    // whatever the list mode.
    if (code == kPrice && MenuCaption() != QString::fromUtf8(kSellerMenu))
        return QStringLiteral(" 판매자만 매창 가능합니다.");
    if (!chk_itmList->isChecked())
        return {};
    // The two option fields have no place in the horizontal list; ItemListClicked removes their
    // mappings when the mode is switched on.
    if (code == kOption1 || code == kOption2)
        return QStringLiteral(" 가로나열방식을 사용할때 상품옵션은 사용할 수 없습니다. .");
    const int dropped = TfKDM::ColLettersToIndex(letters);
    if (code != kItemName) {
        const int item = MappedPosition(kItemName);
        if (item > 0 && dropped > item)
            return QStringLiteral(" 가로나열방식을 사용할때 상품칼럼의 위치는 다른 칼럼보다  아래여야 합니다. .");
        return {};
    }
    // The item name's own record is passed over, because this drop replaces its present column.
    for (int r = 0; r < grd1->model()->recordCount(); ++r)
        if (Cell(r, "MATCDE") != kItemName && TfKDM::ColLettersToIndex(Cell(r, "EXLCDE")) > dropped)
            return QStringLiteral(" 가로나열방식을 사용할때 상품칼럼의 위치는 매칭된 다른 칼럼보다  아래여야 합니다. .");
    return {};
}

void TfBE1118::DropAt(const QPoint &viewportPos)
{
    const QModelIndex index = grd1->tableView()->indexAt(viewportPos);
    if (!index.isValid())
        return;   // the heading row or below the last field
    // The table row is turned into a record number, which is what DropOnField and the cell helpers
    // work with.
    DropOnField(grd1->model()->recordAt(index.row()));
}

void TfBE1118::DropOnField(int target)
{
    // The source is the focused record of the sample grid at the time of the drop. Both ends are
    // checked against the record counts, since either grid may be empty.
    const int source = grd->focusedRecord();
    if (target < 0 || target >= grd1->model()->recordCount() || source < 0 || source >= grd->model()->recordCount())
        return;
    const QString letters = CellText(grd, source, QStringLiteral("EXLCDE"));
    const QString heading = CellText(grd, source, QStringLiteral("EXLNME"));
    const QString code = Cell(target, "MATCDE");
    const QString refusal = DropRefusal(code, letters);
    if (!refusal.isEmpty()) {
        Inform(refusal);
        return;
    }
    try {
        // The keys come from the target row, so the mapping goes to the layout that was loaded,
        // even if the search fields have been changed since.
        Layouts::MapField(fKDM->db, Cell(target, "DEVCDE"), Cell(target, "DEVSLN").toInt(), code, letters, heading);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // Reached after the server took the mapping. The removal text is emptied along with it, so it
    // doesn't stay beside a column it wasn't entered for.
    SetCell(target, "EXLNME", heading);
    SetCell(target, "EXLCDE", letters);
    SetCell(target, "DELCDE", QString());
}

// Removes the mapping of the focused field. The field itself stays in the list, ready for another
// drop.
void TfBE1118::DoDelete()
{
    const int r = grd1->focusedRecord();
    if (r < 0 || r >= grd1->model()->recordCount())
        return;
    try {
        Layouts::UnmapField(fKDM->db, Cell(r, "DEVCDE"), Cell(r, "DEVSLN").toInt(), Cell(r, "MATCDE"));
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    SetCell(r, "EXLCDE", QString());
    SetCell(r, "EXLNME", QString());
    SetCell(r, "DELCDE", QString());
}

// Changes the mode and nothing else; neither grid is loaded again.
void TfBE1118::DoCancel() { CA->SetCurStateMode(smBrowse); }

// Calls DeleteLayoutRows with false where DeleteLayoutClick passes true, and keeps the layout in
// the search fields, so that Find can show what is stored afterwards.
void TfBE1118::DoNick1()
{
    const QString company = Company();
    if (company.isEmpty()) {
        Inform(QStringLiteral("배송사 코드를 입력하여 주세요."));
        return;
    }
    const int layout = LayoutNo();
    if (layout == 0) {
        Inform(QStringLiteral("레이아웃 코드를 입력하여 주세요."));
        return;
    }
    if (!Ask(QStringLiteral(" 레이아웃 타입명에 있는 지정된 데이터를 모두 삭제 합니다.    ")))
        return;
    try {
        Layouts::DeleteLayoutRows(fKDM->db, company, layout, false);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    Find();
}

// When the click arrives the box has already changed, so isChecked gives the wanted state, and
// each refusal or error has to set the box back to match the server.
void TfBE1118::ItemListClicked()
{
    const QString company = Company();
    const int layout = LayoutNo();
    if (company.isEmpty() || layout == 0) {
        Inform(QStringLiteral(" 레이아웃 타입 또는 배송사 코드를 지정해 주세요.."));
        chk_itmList->setChecked(!chk_itmList->isChecked());
        return;
    }
    Net::TRequest *db = fKDM->db;
    // Switching off clears the flag alone. Option mappings removed when the mode was switched on
    // don't return and have to be dragged again.
    if (!chk_itmList->isChecked()) {
        try {
            Layouts::SetLayoutFlag(db, company, layout, "PGAROO", QString());
        } catch (const std::exception &e) {
            ShowProgramError(this, e);
            chk_itmList->setChecked(true);
        }
        return;
    }
    // The rule of DropRefusal, applied to the mappings that exist already: with the item name on F
    // and any field on G the mode is refused. An unmapped item name passes, and later drops are
    // then checked one by one.
    const int item = MappedPosition(kItemName);
    if (item > 0)
        for (int r = 0; r < grd1->model()->recordCount(); ++r)
            if (TfKDM::ColLettersToIndex(Cell(r, "EXLCDE")) > item) {
                Inform(QStringLiteral(" 가로나열방식을 사용할때 상품칼럼의 위치는  매칭된 다른 칼럼보다  아래여야 합니다. ."));
                chk_itmList->setChecked(false);
                return;
            }
    try {
        // The flag and both removals belong together; storing just a part could leave the mode on
        // with option fields still mapped. A failed start or commit is thrown as an error so that
        // the one catch below also sets the box back.
        TServerTransaction tr(db);
        if (!tr.Started())
            throw Net::NetError(Net::NetError::ConnectionLost, "the transaction could not be started");
        Layouts::SetLayoutFlag(db, company, layout, "PGAROO", QStringLiteral("Y"));
        Layouts::UnmapField(db, company, layout, kOption1);
        Layouts::UnmapField(db, company, layout, kOption2);
        if (!tr.Commit())
            throw Net::NetError(Net::NetError::ConnectionLost, "the transaction could not be committed");
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        chk_itmList->setChecked(false);
        return;
    }
    // The grid follows after the commit. An option field that isn't listed gives -1 and is
    // skipped.
    for (const QString &code : {kOption1, kOption2})
        if (const int r = RecordOfField(code); r >= 0) {
            SetCell(r, "EXLCDE", QString());
            SetCell(r, "EXLNME", QString());
        }
}

// Stores "Y" or "N" at once. Find shows any value other than "Y" as unchecked, and on a missing
// key or an error the box goes back to its earlier state.
void TfBE1118::TitleClicked()
{
    const QString company = Company();
    const int layout = LayoutNo();
    if (company.isEmpty() || layout == 0) {
        Inform(QStringLiteral(" 레이아웃 타입 또는 거래처 코드를 지정해 주세요.."));
        chk_title->setChecked(!chk_title->isChecked());
        return;
    }
    try {
        Layouts::SetLayoutFlag(fKDM->db, company, layout, "FRTOUT",
                               chk_title->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"));
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        chk_title->setChecked(!chk_title->isChecked());
    }
}

// Runs on each key release in the field, so a column letter is stored as it's typed, without a
// save button. A digit or an emptied field leaves the stored value as it was.
void TfBE1118::ReceiptColumnReleased()
{
    const QString text = SONOUT_MR->text();
    if (text.size() != 1 || text[0].unicode() < 65 || text[0].unicode() > 122)
        return;
    const QString company = Company();
    const int layout = LayoutNo();
    if (company.isEmpty() || layout == 0)
        return;
    try {
        Layouts::SetLayoutFlag(fKDM->db, company, layout, "TYPE01", text);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

// Looks at the grid alone and changes nothing. A required field counts as mapped when both letters
// and heading are filled, and the check stops at the first one that isn't, so the user hears of
// one field at a time.
void TfBE1118::CheckMappingClick()
{
    LogUsage(cxButton1->text());
    for (int r = 0; r < grd1->model()->recordCount(); ++r)
        if (Cell(r, "GUUBUN") == kRequired && (Cell(r, "EXLCDE").isEmpty() || Cell(r, "EXLNME").isEmpty())) {
            Inform(Cell(r, "EXLNME1") + QStringLiteral("항목은 필수 매칭 사항 입니다."));
            return;
        }
    Inform(QStringLiteral("매칭이 완료 되었습니다. "));
}

void TfBE1118::DeleteLayoutClick()
{
    LogUsage(BitBtn2->text());
    const int layout = LayoutNo();
    if (layout == 0) {
        Inform(QStringLiteral(" 레이아웃 타입 코드를 입력하여 주세요."));
        DEVSLN_SA->setFocus();
        return;
    }
    if (!Ask(QStringLiteral(" 해당 레이아웃 타입을 삭제하시겠습니까   ")))
        return;
    try {
        // Passes true, unlike DoNick1: here the layout itself goes and not just the data under it.
        Layouts::DeleteLayoutRows(fKDM->db, Company(), layout, true);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // With the number emptied LayoutNo gives 0, so the other actions ask for a layout instead of
    // working on the deleted one.
    DEVSLN_SA->clear();
    DEVSLNDSC_SA->clear();
    // The deleted layout's columns and fields can no longer be mapped.
    grd->model()->clear();
    grd1->model()->clear();
    Inform(QStringLiteral(" 레이아웃이 삭제 되었습니다."));
}

void TfBE1118::AddLayoutClick()
{
    LogUsage(BitBtn1->text());
    // The dialog lives on the stack, so the new number and name are read before this method ends.
    TfBE1118X dialog(this, Company());
    dialog.PlaceAt(LayoutLabel->mapToGlobal(QPoint(0, 0)));
    if (dialog.ShowModal() != mrOk)
        return;
    DEVSLN_SA->setText(QString::number(dialog.NewLayoutNo()));
    // The name must be set along with the number, because Find refuses a layout without one.
    DEVSLNDSC_SA->setText(dialog.NewLayoutName());
    Find();
}

// Makes the screen known to the screen registry, so it can be opened without this file being
// called directly.
TALVORIN_REGISTER_SCREEN(TfBE1118);
