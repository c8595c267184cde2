/*
 * Loads an Excel order sheet into an editable grid, checks its rows and leads on to the creation
 * of the orders. laprintClick picks the file, LoadFile reads it, FillGrid writes the buffer, and
 * OfferNext shows the duplicate dialog or the confirmation before CreateOrders. Edits and deletes
 * pass through AfterRowsChanged, which repeats the duplicate search and may offer again. The grid
 * buffer is the shared state: buffer row 0 holds the captions, and buffer row r is data row r + 1
 * in the grid's own counting.
 */
#include "screens/intake/BB5102.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/filedialogs.h"
#include "core/dialogs/inputbox.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "platform/net/dataset.h"
#include "platform/net/neterror.h"
#include "platform/net/request.h"
#include "platform/settings/store.h"
#include "screens/intake/BB5101W.h"
#include "screens/intake/BB5102W.h"
#include "screens/intake/layoutopening.h"
#include "screens/masters/LI5700.h"
#include "screens/masters/mastersupport.h"
#include "screens/masters/popupgrid.h"
#include "platform/net/queryman.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFocusEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>

TALVORIN_REGISTER_SCREEN(TfBB5102);

namespace {

// Buffer columns around the layout's fields.
constexpr int kNumberCol = 0;
// Holds the text that Upload::CheckRow answered. Empty means no error, which is what HasErrors,
// GotoError and the row colour test for.
constexpr int kErrorCol = 1;
// Layout field i sits in column kFirstField + i, and the match and bundle columns follow the last
// field. With 5 fields these are columns 2 to 6, then 7 and 8.
constexpr int kFirstField = 2;
const QString kMatchField = QStringLiteral("MATCDE");
const QString kBundleField = QStringLiteral("BUNKEY");
const TColor kErrorColour = 0xC8C8FF;     // light red (BGR)
const TColor kCaptionColour = 0xE8E8E8;   // the caption row

// The load could not finish: the server left a question unanswered.
struct LoadFailure : std::runtime_error {
    // Being a std::exception, it ends in the general handlers of LoadFile and AfterRowsChanged,
    // which show their message in place of the offer.
    LoadFailure() : std::runtime_error("load failed") {}
};

// Gives the settings shared by the text columns of this grid; InitGrid adjusts single attributes
// of the returned copy afterwards.
TqdGridColAttr TextColumn(const QString &field, const QString &caption, int width, bool readOnly = false,
                          bool visible = true)
{
    TqdGridColAttr c;
    c.FieldName = field;
    c.Caption = caption;
    c.Width = width;
    c.ReadOnly = readOnly;
    c.Visible = visible;
    c.ColKind = 4;
    c.SaveKind = 2;
    c.KeyKind = 4;
    c.DataType = dttText;
    c.FontColor = clNone;
    return c;
}

} // namespace

TfBB5102::TfBB5102(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fBB5102"));
    setWindowTitle(QStringLiteral("[일괄데이터 업로드]"));
    SetTag(1);
    // ShowDialog runs its dialogs through this function object, so the modal run can be replaced;
    // whatever replaces it must answer mrOk for consent.
    RunDialog = [](TSuperForm *dialog) { return dialog->ShowModal(); };

    // The navigator has to exist before BuildSearchArea and BuildGrid, which both attach their
    // area to it.
    CA = NewHiddenNavigator(this, NickBit(Nick1B) | NickBit(CloseB));
    CA->SetButtonCaption(Nick1B, QStringLiteral("출고정보생성"));

    auto *page = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    bar->addStretch();
    Nick1Btn = NamedButton(this, "Nick1Btn", QStringLiteral("출고정보생성"));
    CloseBtn = NamedButton(this, "CloseBtn", QStringLiteral("닫기"));
    bar->addWidget(Nick1Btn);
    bar->addWidget(CloseBtn);
    connect(Nick1Btn, &QPushButton::clicked, this, [this] {
        LogUsage(Nick1Btn->text());
        // Goes through CAClick, as finda does, so both buttons reach CreateOrders by the same
        // path.
        CAClick(CA, Nick1B);
    });
    connect(CloseBtn, &QPushButton::clicked, this, [this] { CAClick(CA, CloseB); });
    page->addLayout(bar);

    BuildSearchArea();
    page->addWidget(SA);
    BuildGrid();
    page->addWidget(DG, 1);

    pnlProgress = Named(new QWidget(this), "pnlProgress", {});
    auto *progress = new QHBoxLayout(pnlProgress);
    Gauge1 = Named(new QProgressBar(pnlProgress), "Gauge1", {});
    progress->addWidget(Gauge1);
    page->addWidget(pnlProgress);
    // Stays hidden until Progress shows it during a load.
    pnlProgress->hide();
    resize(1100, 700);
}

void TfBB5102::BuildSearchArea()
{
    SA = Named(new TqdPanel(this), "SA", {});
    auto *grid = new QGridLayout(SA);
    grid->addWidget(NamedLabel(SA, "ADDDAT_LB", QStringLiteral("생성일자")), 0, 0);
    ADDDAT_SA = NamedLineEdit(SA, "ADDDAT_SA", QStringLiteral("생성일자"));
    // The date is not typed by the user: InitForm fills it from the server, and LoadFile does so
    // again if it is still empty.
    ADDDAT_SA->setEnabled(false);
    grid->addWidget(ADDDAT_SA, 0, 1);
    grid->addWidget(NamedLabel(SA, "DEVCDE_LB", QStringLiteral("업체사번")), 0, 2);
    DEVCDE_SA = Named(new TqdPopEdit(SA), "DEVCDE_SA", QStringLiteral("업체사번"));
    DEVNME_SA = Named(new TqdEdit(SA), "DEVNME_SA", QStringLiteral("업체명"));
    grid->addWidget(DEVCDE_SA, 0, 3);
    grid->addWidget(DEVNME_SA, 0, 4);
    grid->addWidget(NamedLabel(SA, "DEVSLN_LB", QStringLiteral("양식타입")), 0, 5);
    DEVSLN_SA = Named(new TqdPopEdit(SA), "DEVSLN_SA", QStringLiteral("양식타입"));
    DEVSLNDSC_SA = Named(new TqdEdit(SA), "DEVSLNDSC_SA", QStringLiteral("양식명"));
    grid->addWidget(DEVSLN_SA, 0, 6);
    grid->addWidget(DEVSLNDSC_SA, 0, 7);
    grid->addWidget(NamedLabel(SA, "SHPNME_LB", QStringLiteral("쇼핑몰")), 0, 8);
    SHPNME_SA = NamedLineEdit(SA, "SHPNME_SA", QStringLiteral("쇼핑몰"));
    SHPNME_SA->setReadOnly(true);
    SHPNME_SA->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(SHPNME_SA, 0, 9);

    grid->addWidget(NamedLabel(SA, "EdFilePath_LB", QStringLiteral("파일")), 1, 0);
    EdFilePath = NamedLineEdit(SA, "EdFilePath", QStringLiteral("파일"));
    EdFilePath->setReadOnly(true);
    grid->addWidget(EdFilePath, 1, 1, 1, 4);
    laprint = NamedButton(SA, "laprint", QStringLiteral("파일 불러오기"));
    finda = NamedButton(SA, "finda", QStringLiteral("주문정보 생성"));
    grid->addWidget(laprint, 1, 5);
    grid->addWidget(finda, 1, 6);
    cxLabel1 = NamedLabel(SA, "cxLabel1", QStringLiteral("차수"));
    lbladmchh = NamedLabel(SA, "lbladmchh", {});
    grid->addWidget(cxLabel1, 1, 7);
    grid->addWidget(lbladmchh, 1, 8);
    OptCB1 = NamedCheckBox(SA, "OptCB1", QStringLiteral("오픈마켓 업로드 파일 자동 생성"));
    grid->addWidget(OptCB1, 1, 9);
    grid->setColumnStretch(4, 1);

    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("L003"));
    bool ok = SA->Init(&m_saAttr);
    TqdPopEditAttr company = LookupAttr(
        QStringLiteral("DEVCDE"), QStringLiteral("업체사번"),
        QStringLiteral("Select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN ('1', '2', '3', '5', '6', '7', "
                       "'A', '8') AND SABUNN <> '' "),
        QStringLiteral("I101"), QStringLiteral("SABUNN"), DEVNME_SA, SA);
    company.KeyKind = 0;
    // Init stands to the left of && so that it runs even when an earlier one failed; with ok
    // first, the remaining fields would be skipped.
    ok = DEVCDE_SA->Init(&company) && ok;
    ok = InitTextEdit(DEVNME_SA, QStringLiteral("CMPNME")) && ok;
    // The company is bound as an empty text here, because none is known yet; eventFilter binds the
    // current one each time the field gets the focus.
    TqdPopEditAttr layout = LookupAttr(
        QStringLiteral("DEVSLN"), QStringLiteral("양식타입"),
        TLookupSql(QStringLiteral("Select DEVSLN[코드], LAYNME[코드명] from B117 WHERE DEVCDE = :DEVCDE"))
            .Bind(QStringLiteral("DEVCDE"), QString()),
        QStringLiteral("B117"), QStringLiteral("DEVSLN"), DEVSLNDSC_SA, SA);
    layout.KeyKind = 0;
    ok = DEVSLN_SA->Init(&layout) && ok;
    ok = InitTextEdit(DEVSLNDSC_SA, QStringLiteral("LAYNME")) && ok;
    if (!ok)
        qApp->exit(1);

    // Both fields are watched by eventFilter: the company when it loses the focus, the layout when
    // it gains it.
    DEVCDE_SA->installEventFilter(this);
    DEVSLN_SA->installEventFilter(this);
    // The mall name must follow the layout whether it was picked from the popup or typed, so both
    // signals lead to LayoutChosen.
    connect(DEVSLN_SA, &TqdPopEdit::PopBtnclick, this, [this] { LayoutChosen(); });
    connect(DEVSLN_SA, &TqdPopEdit::editingFinished, this, [this] { LayoutChosen(); });
    connect(laprint, &QPushButton::clicked, this, &TfBB5102::laprintClick);
    connect(finda, &QPushButton::clicked, this, &TfBB5102::findaClick);
}

void TfBB5102::BuildGrid()
{
    DG = Named(new TqdPanel(this), "DG", {});
    auto *layout = new QVBoxLayout(DG);
    SetAreaAttr(m_dgAttr, amDG, 3, CA, QStringLiteral("L222"));
    DG->Init(&m_dgAttr);

    auto *errors = new QHBoxLayout;
    SpeedButton1 = NamedButton(DG, "SpeedButton1", QStringLiteral("이전 에러"));
    SpeedButton2 = NamedButton(DG, "SpeedButton2", QStringLiteral("다음 에러"));
    LblErrLine = NamedLabel(DG, "LblErrLine", {});
    LblErrLine->setStyleSheet(QStringLiteral("color: red"));
    errors->addWidget(SpeedButton1);
    errors->addWidget(SpeedButton2);
    errors->addWidget(LblErrLine, 1);
    layout->addLayout(errors);
    connect(SpeedButton1, &QPushButton::clicked, this, &TfBB5102::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TfBB5102::SpeedButton2Click);

    grd = Named(new TqdGrid(DG), "grd", {});
    layout->addWidget(grd);
    // Until LoadFile has read a layout the grid has only the four fixed columns.
    InitGrid(nullptr);

    PopupMenu1 = new QMenu(grd);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(QStringLiteral("개별삭제"));
    N1->setObjectName(QStringLiteral("N1"));
    N2 = PopupMenu1->addAction(QStringLiteral("선택삭제"));
    N2->setObjectName(QStringLiteral("N2"));
    connect(N1, &QAction::triggered, this, &TfBB5102::N1Click);
    connect(N2, &QAction::triggered, this, &TfBB5102::N2Click);
    grd->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grd, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(grd->viewport()->mapToGlobal(at)); });

    grd->OnCellColor = [this](TqdGrid *, int, int dataRow, TColor &background, TColor &) {
        // dataRow counts from 1 and includes the caption row. The size test below uses value(),
        // which gives an empty column when the buffer has none, so painting before a load reads
        // nothing out of range.
        const int r = dataRow - 1;
        if (r == 0)
            background = kCaptionColour;
        else if (r < grd->Buffer.value(kErrorCol).size() && !grd->Buffer[kErrorCol][r].toString().isEmpty())
            background = kErrorColour;
    };
    grd->OnEndRowEdit = [this](TqdGrid *grid, int dataRow, bool &) {
        // The edit stays in the grid (nothing is stored); the row is checked again.
        grid->SetStateMode(smBrowse);
        // Data row 1 is the caption row and is not checked. The check waits for the next turn of
        // the event loop, because RecheckRow can open a modal dialog while the grid is still
        // ending its edit.
        if (dataRow >= 2)
            QTimer::singleShot(0, this, [this, dataRow] { RecheckRow(dataRow); });
    };
    // Data row 1 holds the captions, so an edit must not start there.
    grd->OnStartRowEdit = [](TqdGrid *, int dataRow, bool &cancel) {
        if (dataRow == 1)
            cancel = true;
    };
    grd->OnButtonClick = [this](TqdGrid *, int, int dataRow) { ZipButtonClicked(dataRow); };
}

// Rebuilds the columns for a layout, with null giving none of its fields. FillGrid takes its
// column count from the grid, so this has to run before it with the same layout.
void TfBB5102::InitGrid(const Upload::UploadLayout *layout)
{
    TqdGridAttr ga;
    ga.ParentArea = DG;
    ga.GridType = gtEditNoInsert;
    ga.EntryType = etInGrid;
    ga.FocusColor = clYellow;
    ga.FocusFontColor = clBlack;
    TqdGridColAttrs cols;
    TqdGridColAttr number = TextColumn(QStringLiteral("COLCNT"), QStringLiteral("No"), 40, true);
    number.Align = 1;
    cols.Add(number);
    cols.Add(TextColumn(QStringLiteral("ERRMSG"), QStringLiteral("에러내용"), 450, true));
    if (layout)
        for (const Upload::LayoutField &f : layout->sheet.fields) {
            TqdGridColAttr c = TextColumn(f.target, f.letters, 100);
            if (f.target == QLatin1String("OWNZIP"))
                c.ColKind = 0;   // the zip search from the cell button
            cols.Add(c);
        }
    // These two must stay the last columns and in this order, as FillGrid reaches them as cols - 2
    // and cols - 1.
    cols.Add(TextColumn(kMatchField, QStringLiteral("매칭코드"), 110, true));
    cols.Add(TextColumn(kBundleField, QStringLiteral("묶음키워드"), 100, true, false));
    grd->Init(&ga, &cols);
    // Sorting could move the caption row away from buffer row 0, where the row loops here expect
    // it.
    grd->SortEnabled = false;
}

void TfBB5102::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    // InitForm runs on the first show only; a later show keeps what the user entered.
    if (m_shown)
        return;
    m_shown = true;
    InitForm();
}

void TfBB5102::InitForm()
{
    ADDDAT_SA->setText(fKDM->GetServerTime(QStringLiteral("YYYYMMDD")));
    // A partner user is tied to the company of the session: the field is filled and disabled,
    // which also keeps eventFilter from asking for it.
    if (IsPartnerUser()) {
        DEVCDE_SA->setText(Session.CompanyCode);
        DEVNME_SA->setText(Session.CompanyName);
        DEVCDE_SA->setEnabled(false);
    }
}

// Read from a dynamic property of the widget; when it was not set the caption is empty.
QString TfBB5102::MenuCaption() const { return property("MenuCaption").toString(); }

bool TfBB5102::SellerVariant() const { return MenuCaption() == QString::fromUtf8(kSellerMenu); }

QString TfBB5102::UploadCompany() const { return DEVCDE_SA->text().trimmed(); }

QString TfBB5102::CompanyName() const { return DEVNME_SA->text().trimmed(); }

// Text that is no number gives 0, which the callers treat as no layout chosen.
int TfBB5102::LayoutNo() const { return DEVSLN_SA->text().trimmed().toInt(); }

void TfBB5102::LogUsage(const QString &caption) { fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, caption); }

void TfBB5102::Inform(const QString &text) { ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

bool TfBB5102::eventFilter(QObject *watched, QEvent *event)
{
    // The lookup is bound anew on each focus, so its list matches the company entered at that
    // moment.
    if (watched == DEVSLN_SA && event->type() == QEvent::FocusIn) {
        if (TqdPopEditAttr *attr = DEVSLN_SA->GetAttribute())
            attr->Query = TLookupSql(QStringLiteral("Select DEVSLN[코드], LAYNME[코드명] from B117 WHERE DEVCDE = :DEVCDE"))
                              .Bind(QStringLiteral("DEVCDE"), UploadCompany());
    } else if (watched == DEVCDE_SA && event->type() == QEvent::FocusOut) {
        // Only leaving by Tab, Shift+Tab or a mouse click asks for the company. Other reasons,
        // such as a popup opening or the window losing activation, bring no message.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (DEVCDE_SA->isEnabled() && UploadCompany().isEmpty()
            && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason))
            QTimer::singleShot(0, this, [this] {
                // The test is repeated because the field may have been filled between the focus
                // change and this deferred call.
                if (!UploadCompany().isEmpty())
                    return;
                Inform(QStringLiteral("업체사번 코드를 입력하여 주세요."));
                DEVCDE_SA->setFocus();
            });
    }
    // The event is only observed and goes on to the base class, so the fields keep their normal
    // focus handling.
    return TSuperForm::eventFilter(watched, event);
}

void TfBB5102::LayoutChosen()
{
    if (LayoutNo() == 0) {
        SHPNME_SA->clear();
        return;
    }
    try {
        // The left join keeps the layout's row when its mall code is empty or not in J104; the
        // name is then empty, and the text for a user-defined mall is shown, as it is when the
        // layout itself is not found.
        const Net::DataSet mall = fKDM->db->Open(
            QStringLiteral("SELECT IFNULL(J104.CDENME, '') FROM B117 LEFT OUTER JOIN J104 ON J104.JOBCDE = 'B-002' "
                           "AND J104.CDEKEY = B117.SHPCDE AND B117.SHPCDE <> '' WHERE B117.DEVCDE = ? AND B117.DEVSLN = ?"),
            {UploadCompany(), LayoutNo()});
        const QString name = mall.rowCount() ? mall.text(0, 0) : QString();
        SHPNME_SA->setText(name.isEmpty() ? QString::fromUtf8(Upload::kUserDefinedMall) : name);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

// The malls a sheet's mall code may name, and the company's kind and flag.
void TfBB5102::ReadCompany()
{
    Net::TRequest *db = fKDM->db;
    const QString company = UploadCompany();
    // The malls a sheet's mall code may name, and the company's kind.
    m_malls.clear();
    // m_malls joins two sources, the companies of kind 4 and the B-002 codes of J104. CheckRowAt
    // hands it to the row check, so it must be read before the grid is filled.
    const Net::DataSet malls = db->Open(QStringLiteral("SELECT SABUNN FROM I101 WHERE GUUBUN = '4' AND SABUNN <> ''"));
    for (int r = 0; r < malls.rowCount(); ++r)
        m_malls.insert(malls.text(r, 0));
    const Net::DataSet mallCodes = db->Open(QStringLiteral("SELECT CDEKEY FROM J104 WHERE JOBCDE = 'B-002'"));
    for (int r = 0; r < mallCodes.rowCount(); ++r)
        m_malls.insert(mallCodes.text(r, 0));
    const Net::DataSet row =
        db->Open(QStringLiteral("SELECT GUUBUN, JUNCHK, CMPNME FROM I101 WHERE SABUNN = ? LIMIT 1"), {company});
    // An unknown company leaves both values empty instead of keeping those of the company read
    // before.
    m_kind = row.rowCount() ? row.text(0, 0) : QString();
    m_junchk = row.rowCount() ? row.text(0, 1) : QString();
}

// --- Loading -----------------------------------------------------------------

void TfBB5102::laprintClick()
{
    LogUsage(laprint->text());
    const QString company = UploadCompany();
    if (company.isEmpty()) {
        Inform(QStringLiteral("업체사번 코드를 입력해 주세요."));
        DEVCDE_SA->setFocus();
        return;
    }
    Net::TRequest *db = fKDM->db;
    try {
        // COUNT(*) answers one row even without a match, so the cell can be read without testing
        // the row count.
        const Net::DataSet layouts = db->Open(QStringLiteral("SELECT COUNT(*) FROM B117 WHERE DEVCDE = ?"), {company});
        if (layouts.text(0, 0).toInt() == 0) {
            if (ShowMsgDialog(QStringLiteral(" 등록된 매칭 타입이 없습니다. 엑셀레이아웃 설정으로 가서 등록하시겠습까. "),
                              mtConfirmation, mbYes | mbNo, this, windowTitle())
                == mrYes)
                Intake::OpenUploadLayouts(company, CompanyName());
            return;
        }
        // Both the number and the layout's name must be present; a number typed without a name
        // beside it is not accepted.
        if (LayoutNo() == 0 || DEVSLNDSC_SA->text().trimmed().isEmpty()) {
            Inform(QStringLiteral("양식타입을 등록해 주세요."));
            DEVSLN_SA->setFocus();
            return;
        }
        ReadCompany();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }

    Settings::Store store(Settings::Key::TalvorinInfo);
    QString folder = store.text(QStringLiteral("dir_find1"));
    // The remembered folder may have been removed or renamed since; the dialog then opens on the
    // desktop.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString path = OpenFileDialog(this, QStringLiteral("파일 불러오기"), folder, QStringLiteral("excel|*.xls; *.xlsx"));
    // Cancelling the file dialog returns before anything changes, so a sheet loaded earlier and
    // the remembered folder both stay.
    if (path.isEmpty())
        return;
    store.setValue(QStringLiteral("dir_find1"), QFileInfo(path).absolutePath());
    store.sync();
    EdFilePath->setText(path);
    // The load starts on the next turn of the event loop, after this click has been handled.
    QTimer::singleShot(0, this, [this, path] { LoadFile(path); });
}

// Replaces the current sheet by the one at path. Results of the previous load are reset first, the
// layout sets the grid columns, the sheet is read whole, and then the rows are filled, checked and
// compared for duplicates. An exception on the way empties the grid again.
void TfBB5102::LoadFile(const QString &path)
{
    EdFilePath->setText(path);
    // Reset before the first step that can fail, so that a broken load does not leave counts,
    // duplicates or flags of the previous sheet behind.
    m_expected = 0;
    m_loadedRows = 0;
    m_duplicates = {};
    m_storedKeys.clear();
    m_duplicatesCleared = false;
    m_offered = false;
    LblErrLine->clear();
    bool loaded = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        if (ADDDAT_SA->text().isEmpty())
            ADDDAT_SA->setText(fKDM->GetServerTime(QStringLiteral("YYYYMMDD")));
        // Read again although laprintClick has just done so, which keeps LoadFile independent of
        // the way it was called.
        ReadCompany();
        m_layout = Upload::ReadUploadLayout(fKDM->db, UploadCompany(), LayoutNo());
        InitGrid(&m_layout);
        // The workbook is read whole and released before the grid is filled.
        const Upload::SheetRead read = Upload::ReadOrderSheet(path, m_layout.sheet);
        if (!read.ok) {
            // This return skips the common clean-up below the try block, so the override cursor is
            // taken back here; each set needs exactly one restore. The progress bar has not been
            // shown yet.
            QApplication::restoreOverrideCursor();
            Inform(read.message);
            return;
        }
        int year = fKDM->GetServerTime(QStringLiteral("YYYY")).toInt();
        // Text that is no year gives 0, and the local clock takes over. The year goes to the row
        // correction.
        if (year <= 0)
            year = QDate::currentDate().year();
        Progress(QStringLiteral(" 엑셀 불러오기"), 0, int(read.rows.size()));
        FillGrid(read.rows, year);
        // Set only after FillGrid has finished, so an interrupted load leaves m_expected at 0.
        m_expected = int(read.rows.size());
        m_loadedRows = DataRows();
        FindDuplicateRows();
        loaded = true;
    } catch (const std::exception &) {
        loaded = false;
    }
    HideProgress();
    QApplication::restoreOverrideCursor();
    if (!loaded) {
        // Rows filled before the failure are removed, so no orders can be made from part of a
        // sheet.
        RemoveAllRows();
        m_expected = 0;
        ShowMsgDialog(QStringLiteral("작업중 에러 발생..."), mtInformation, mbOK, this, QStringLiteral("Information"));
        return;
    }
    // The error line is brought up to date before OfferNext, which may open a modal dialog over
    // it.
    RebuildErrorLine();
    OfferNext();
}

// Writes captions and rows straight into the buffer. It has one row more than the sheet: 3 sheet
// rows give n = 4, with the captions in row 0 and the data in rows 1 to 3.
void TfBB5102::FillGrid(const QList<QHash<QString, QString>> &rows, int serverYear)
{
    const int cols = grd->Cols();
    const int n = int(rows.size()) + 1;
    grd->Buffer = QVector<TqdGridColumn>(cols, TqdGridColumn(n));
    grd->Buffer[kNumberCol][0] = QString();
    grd->Buffer[kErrorCol][0] = QStringLiteral("에러내용");
    // Caption i belongs above field i, so the captions must be in the order of the sheet's fields
    // and not outnumber them, or they would run into the last two columns.
    for (int i = 0; i < m_layout.captions.size(); ++i)
        grd->Buffer[kFirstField + i][0] = m_layout.captions.at(i);
    grd->Buffer[cols - 2][0] = QStringLiteral("매칭코드");
    grd->Buffer[cols - 1][0] = QStringLiteral("묶음키워드");
    for (int r = 1; r < n; ++r) {
        const QHash<QString, QString> &row = rows.at(r - 1);
        grd->Buffer[kNumberCol][r] = QString::number(r);
        for (int i = 0; i < m_layout.sheet.fields.size(); ++i)
            grd->Buffer[kFirstField + i][r] = row.value(m_layout.sheet.fields.at(i).target);
        grd->Buffer[cols - 2][r] = QString();
        grd->Buffer[cols - 1][r] = QString();
        // Comes after the row's fields are written, because CheckRowAt reads the values back from
        // the buffer.
        CheckRowAt(r, true, serverYear);
        // The gauge moves every 500 rows: a sheet of 1200 rows updates it at 500 and 1000.
        if (r % 500 == 0)
            Progress(QStringLiteral(" 엑셀 불러오기"), r, n - 1);
    }
    // The cells were written past the grid's own methods, so it has to be told to show the buffer.
    grd->ShowBuffer();
}

// Collects the layout's fields of one buffer row under their target names; number, error, match
// and bundle columns are left out.
Upload::RowValues TfBB5102::ValuesAt(int r) const
{
    Upload::RowValues v;
    for (int i = 0; i < m_layout.sheet.fields.size(); ++i)
        v.values.insert(m_layout.sheet.fields.at(i).target, grd->Buffer[kFirstField + i][r].toString());
    return v;
}

// With correct set, the corrected values are written back before the check, so the grid shows what
// was checked. Without it the user's text stays as typed and serverYear is not used, which is why
// RecheckRow passes 0.
void TfBB5102::CheckRowAt(int r, bool correct, int serverYear)
{
    Upload::RowValues v = ValuesAt(r);
    if (correct) {
        Upload::CorrectRow(v, serverYear);
        for (int i = 0; i < m_layout.sheet.fields.size(); ++i)
            grd->Buffer[kFirstField + i][r] = v.value(m_layout.sheet.fields.at(i).target);
    }
    grd->Buffer[kErrorCol][r] = Upload::CheckRow(v, m_malls);
}

QList<Upload::UploadRow> TfBB5102::UploadRows() const
{
    QList<Upload::UploadRow> rows;
    const int n = grd->Buffer.isEmpty() ? 0 : int(grd->Buffer[0].size());
    // Starting at 1 skips the captions, so entry i of the list is buffer row i + 1. RowNumber and
    // RemoveRow add the same 1.
    for (int r = 1; r < n && r < grd->Rows(); ++r)
        rows.append({grd->Buffer[kNumberCol][r].toString(), ValuesAt(r)});
    return rows;
}

void TfBB5102::FindDuplicateRows()
{
    TfKDM *kdm = fKDM;
    // The search covers all rows of the grid and calls back for what is already stored on the
    // server. If the callback throws, the assignment does not take place and the exception goes on
    // to the caller.
    m_duplicates = Upload::FindDuplicates(
        UploadRows(),
        [kdm](const QString &order, const QString &phone, const QString &waybill) {
            // "?" comes back when the server refused the call, "" with the
            // connection lost: neither may pass as "no duplicate".
            const QString label = kdm->FindOrderDuplicate(order, phone, waybill, QStringLiteral("?"));
            if (label == QLatin1String("?") || (label.isEmpty() && !kdm->db->Connected()))
                throw LoadFailure();
            return label;
        },
        &m_storedKeys);
}

// Leaves out the caption row; the lower bound keeps an empty grid at 0 instead of -1.
int TfBB5102::DataRows() const { return std::max(0, grd->Rows() - 1); }

QString TfBB5102::Cell(int dataRow, const QString &field) const
{
    const int c = grd->ColIndexByName(field);
    // dataRow counts from 1 with the captions as row 1, so the first order is data row 2.
    const int r = dataRow - 1;
    if (c < 0 || r < 0 || r >= grd->Rows())
        return {};
    return grd->Buffer[c][r].toString();
}

bool TfBB5102::HasErrors() const
{
    for (int r = 1; r < grd->Rows(); ++r)
        if (!grd->Buffer[kErrorCol][r].toString().isEmpty())
            return true;
    return false;
}

void TfBB5102::RebuildErrorLine()
{
    // The list is built from nothing each time, so it needs no care when rows are corrected or
    // deleted.
    QString line;
    for (int r = 1; r < grd->Rows(); ++r)
        if (!grd->Buffer[kErrorCol][r].toString().isEmpty())
            line += QStringLiteral(", ") + grd->Buffer[kNumberCol][r].toString();
    LblErrLine->setText(line);
}

bool TfBB5102::ShowDialog(TSuperForm *dialog) { return RunDialog(dialog) == mrOk; }

// After a load, an edit or a delete: with no error left, the duplicate dialog
// for the duplicate groups, else the confirmation; either starts the creation.
void TfBB5102::OfferNext()
{
    // The offer is made once per load or delete, and only when there are rows and none has an
    // error. After an edit that leaves an error, m_offered is still false, so the edit that
    // removes the last error brings the dialog.
    if (m_offered || DataRows() == 0 || HasErrors())
        return;
    // Set before the dialog opens: its modal loop can still run a deferred RecheckRow, which would
    // otherwise open a second dialog over the first.
    m_offered = true;
    if (!m_duplicates.groups.isEmpty()) {
        TfBB5102W dialog(this, this);
        // The last argument is the rest of the rows: 10 data rows with a duplicates count of 4
        // pass 6.
        dialog.SetGroups(m_duplicates.groups, m_duplicates.duplicates, DataRows() - m_duplicates.duplicates);
        // After a refusal m_offered stays true, so edits no longer bring the dialog; a delete or a
        // new load does.
        if (!ShowDialog(&dialog))
            return;
        // With mrOk the groups count as settled, so the flag is set and the list emptied before
        // the creation starts.
        m_duplicatesCleared = true;
        m_duplicates = {};
        CreateOrders();
        return;
    }
    TfBB5101W confirm(this);
    if (ShowDialog(&confirm))
        CreateOrders();
}

void TfBB5102::RecheckRow(int dataRow)
{
    const int r = dataRow - 1;
    // The call may come deferred, and the row may have been deleted since; the caption row is left
    // out as well.
    if (r < 1 || r >= grd->Rows())
        return;
    // Checks without correcting, so what the user typed is not changed behind their back.
    CheckRowAt(r, false, 0);
    grd->viewport()->update();
    AfterRowsChanged(false);
}

// The duplicates and the error line follow the rows; a delete offers the
// dialogs again, an edit only when they were not offered yet.
void TfBB5102::AfterRowsChanged(bool offerAgain)
{
    if (offerAgain)
        m_offered = false;
    try {
        // One changed row can start or end a duplicate with any other, so the search runs over the
        // whole grid again.
        FindDuplicateRows();
    } catch (const std::exception &) {
        ShowMsgDialog(QStringLiteral("작업중 에러 발생..."), mtInformation, mbOK, this, QStringLiteral("Information"));
        // Without a complete answer on duplicates nothing is offered; the next edit or delete
        // tries again.
        return;
    }
    RebuildErrorLine();
    OfferNext();
}

// --- Grid editing --------------------------------------------------------------

void TfBB5102::GotoError(int step)
{
    // The search starts next to the current row and does not wrap around. At data row 5 with step
    // 1, from is 4 and the first row tested is buffer row 5, which is data row 6. Without a
    // current row, from is 0, so a forward search starts at the first order and a backward one
    // ends at once.
    const int from = std::max(grd->CurrentDataRow(), 1) - 1;
    for (int r = from + step; r >= 1 && r < grd->Rows(); r += step)
        if (!grd->Buffer[kErrorCol][r].toString().isEmpty()) {
            // GotoCell counts columns and rows from 1, the buffer from 0.
            grd->GotoCell(kErrorCol + 1, r + 1);
            return;
        }
}

void TfBB5102::SpeedButton1Click() { GotoError(-1); }

void TfBB5102::SpeedButton2Click() { GotoError(1); }

void TfBB5102::RemoveBufferRows(int first, int last)
{
    // Deletes from the bottom up, because each deletion moves the rows below it up by one. An end
    // beyond the grid is cut to the last row.
    for (int r = std::min(last, grd->Rows() - 1); r >= first; --r)
        grd->DeleteBufferRow(r);
    grd->ShowBuffer();
}

void TfBB5102::N1Click()
{
    const int dataRow = grd->CurrentDataRow();
    // Data row 1 is the caption row, and a smaller number means there is no current row.
    if (dataRow < 2)
        return;
    RemoveBufferRows(dataRow - 1, dataRow - 1);
    AfterRowsChanged(true);
}

void TfBB5102::N2Click()
{
    QString range;
    if (!InputQuery(this, QStringLiteral("범위 설정"), QStringLiteral("선택방법 - 시작행,끝행"), &range))
        return;
    // "3,5" removes data rows 3 to 5, which are buffer rows 2 to 4; "3" alone removes just that
    // row.
    const QStringList parts = range.split(QLatin1Char(','));
    if (parts.size() > 2) {
        Inform(QStringLiteral("범위선택 오류입니다."));
        return;
    }
    bool ok1 = false, ok2 = false;
    const int first = parts.value(0).trimmed().toInt(&ok1);
    // For a single number the comma expression copies ok1 into ok2 and uses first as the end too,
    // so the test below serves both forms.
    const int last = parts.size() == 2 ? parts.at(1).trimmed().toInt(&ok2) : (ok2 = ok1, first);
    if (!ok1 || !ok2) {
        Inform(QStringLiteral("숫자만 입력가능합니다."));
        return;
    }
    // Row 1 is the caption row and gets a message of its own, so this test has to come before the
    // general range test.
    if (first == 1) {
        Inform(QStringLiteral("첫열은 삭제하실 수 없습니다."));
        return;
    }
    // An end past the last row is accepted here, as RemoveBufferRows cuts it down.
    if (first < 1 || last < first) {
        Inform(QStringLiteral("범위선택 오류입니다."));
        return;
    }
    RemoveBufferRows(first - 1, last - 1);
    AfterRowsChanged(true);
}

void TfBB5102::ZipButtonClicked(int dataRow)
{
    const int r = dataRow - 1;
    const int zip = grd->ColIndexByName(QStringLiteral("OWNZIP"));
    // Nothing to do on the caption row or when the layout has no OWNZIP field.
    if (r < 1 || zip < 0)
        return;
    TfLI5700 popup(this);
    // Opens the search at the lower left corner of the zip cell.
    PlacePopup(&popup, grd->viewport()->mapToGlobal(grd->visualRect(grd->model()->index(r, zip)).bottomLeft()));
    if (popup.ShowModal() != mrOk)
        return;
    grd->SetCell(popup.qry->FieldByName(QStringLiteral("ZIPCDE")).AsString(), zip, r);
    const int address = grd->ColIndexByName(QStringLiteral("OWNAD1"));
    // The address is filled in only when the layout has a column for it; the zip alone is enough.
    if (address >= 0)
        grd->SetCell(popup.qry->FieldByName(QStringLiteral("ZIPADD")).AsString(), address, r);
    // Checks the row with the new zip at once, without waiting for a row edit to end.
    RecheckRow(dataRow);
}

// --- Host of the duplicate dialog ---------------------------------------------

QString TfBB5102::RowNumber(int row) const
{
    // The duplicate dialog counts orders from 0 without the captions, so its row 0 is buffer row
    // 1. A row that no longer exists gives an empty text.
    return row + 1 < grd->Rows() ? grd->Buffer[kNumberCol][row + 1].toString() : QString();
}

void TfBB5102::RemoveRow(int row)
{
    // Later rows move up after each call, so a caller removing several has to go from the highest
    // index to the lowest. The duplicate search is not repeated here.
    if (row + 1 < grd->Rows())
        RemoveBufferRows(row + 1, row + 1);
}

void TfBB5102::RemoveAllRows()
{
    // Row 0 with the captions stays in place.
    if (grd->Rows() > 1)
        RemoveBufferRows(1, grd->Rows() - 1);
    LblErrLine->clear();
}

// --- Creation ------------------------------------------------------------------

void TfBB5102::findaClick()
{
    LogUsage(finda->text());
    CAClick(CA, Nick1B);
}

void TfBB5102::CAClick(TqdNavigator *sender, TNickName button)
{
    // Handled here and not passed on, so the base class does not see this button.
    if (button == Nick1B) {
        CreateOrders();
        return;
    }
    if (button == Nick2B)
        return;
    // The remaining buttons, CloseB among them, keep the behaviour of the base class.
    TSuperForm::CAClick(sender, button);
}

// Puts the screen back to its state before a load. The company and the date are kept, so the next
// sheet of the same company needs only its layout and file; the counters not reset here are reset
// by LoadFile.
void TfBB5102::ClearUpload()
{
    InitGrid(nullptr);
    m_layout = {};
    m_expected = 0;
    m_duplicates = {};
    m_duplicatesCleared = false;
    DEVSLN_SA->clear();
    DEVSLNDSC_SA->clear();
    SHPNME_SA->clear();
    EdFilePath->clear();
    LblErrLine->clear();
}

void TfBB5102::Progress(const QString &text, int done, int total)
{
    pnlProgress->setToolTip(text);
    pnlProgress->show();
    // A range of 0 to 0 would turn the bar into Qt's busy indicator, so an empty sheet still gets
    // a maximum of 1.
    Gauge1->setRange(0, std::max(total, 1));
    Gauge1->setValue(done);
    // The load loop does not return to the event loop, so the bar has to be painted directly to be
    // seen moving.
    Gauge1->repaint();
}

void TfBB5102::HideProgress() { pnlProgress->hide(); }
