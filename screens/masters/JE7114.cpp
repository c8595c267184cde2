// The store masters: the company's stores edited in the grid, the driver
// lookup bound to the company, the upload workbook and the bulk registration.
#include "screens/masters/JE7114.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/filedialogs.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "core/util/colors.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "platform/sheet/application.h"
#include "screens/masters/JW9114.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

// Edits the J713 stores of one company in a grid and writes them to a workbook. The visible
// buttons go through ActionButton to CAClick and the base class, while the hidden navigator CA
// holds the state and area modes that the handlers test. SetState is the way to change the state,
// as it also refreshes the buttons. The company code in DEVCDE_SA drives the find, the driver
// lookup, the code stamped on each posted row and the bulk dialog, so it must be set before any of
// them.
TALVORIN_REGISTER_SCREEN(TfJE7114);

namespace {

struct StoreColumn {
    const char *field;
    const char *caption;
    int width;
    std::uint8_t align, colKind, saveKind, keyKind;
    bool readOnly, visible;
    double length;
};

// The order fixes the column numbers, which count from 1 and are used by kJumcdeCol and kDriverCol
// below. CUSCDE is hidden and is filled in by grdEndRowEdit instead of the user.
const StoreColumn kColumns[] = {
    {"COLCNT", "행번", 44, 1, 5, 2, 4, true, true, 3},
    {"CUSCDE", "업체코드", 100, 1, 4, 0, 0, false, false, 13},
    {"JUMCDE", "점포코드", 100, 1, 4, 0, 0, false, true, 13},
    {"JUMNME", "점포명", 100, 1, 4, 0, 4, false, true, 13},
    {"BAESAB", "배송사원", 90, 0, 0, 0, 0, false, true, 20},
    {"BAENME", "배송사원명", 120, 0, 4, 2, 4, true, true, 20},
};
// Positions in kColumns counted from 1: JUMCDE is the third entry and BAESAB the fifth. Inserting
// or moving an entry above them means changing these numbers too.
constexpr int kJumcdeCol = 3, kDriverCol = 5;

} // namespace

// The company is bound as a parameter, so the query has to be built again whenever the company
// changes; RebuildDriverLookup does that.
TLookupSql TfJE7114::DriverLookupSql(const QString &company)
{
    return TLookupSql(QStringLiteral("select BASCDE[코드], KORNME[배송원명] from T101 WHERE DEVCDE=:DEVCDE  "))
        .Bind(QStringLiteral("DEVCDE"), company);
}

TfJE7114::TfJE7114(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fJE7114"));
    setWindowTitle(QStringLiteral("점포마스터등록(배송사원)-[JE7114]"));
    SetTag(1);
    setGeometry(0, 0, 800, 700);
    auto *page = new QVBoxLayout(this);

    auto *top = new QWidget(this);
    auto *topRow = new QHBoxLayout(top);
    topRow->addWidget(NamedLabel(top, "", QStringLiteral(" -아이디추가등록 -")));
    topRow->addStretch(1);
    CA = NewHiddenNavigator(this, NickBit(FindB) | NickBit(SaveB) | NickBit(CancelB));
    auto addButton = [&](QWidget *parent, QHBoxLayout *row, const char *name, const QString &cap) {
        QPushButton *b = NamedButton(parent, name, cap);
        row->addWidget(b);
        return b;
    };
    finda = addButton(top, topRow, "finda", QStringLiteral("조회"));
    savea = addButton(top, topRow, "savea", QStringLiteral("저장"));
    deletea = addButton(top, topRow, "deletea", QStringLiteral("삭제"));
    cancela = addButton(top, topRow, "cancela", QStringLiteral("취소"));
    page->addWidget(top);

    SA = Named(new TqdPanel(this), "SA", {});
    auto *saRow = new QHBoxLayout(SA);
    // m_saAttr and m_dgAttr are members, unlike the local edit and grid attributes, and Init
    // receives their addresses.
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("J713"));
    m_saAttr.ActivationKind = 0;
    if (!SA->Init(&m_saAttr))
        qApp->exit(1);
    saRow->addWidget(NamedLabel(SA, "", QStringLiteral("업체코드")));
    DEVCDE_SA = Named(new TqdPopEdit(SA), "DEVCDE_SA", QStringLiteral("배송사코드"));
    TqdEditAttr na;
    na.FieldName = QStringLiteral("DEVNME");
    na.SaveKind = 1;
    na.KeyKind = 3;
    na.Length = 10;
    na.ParentArea = SA;
    DEVNME_SA = Named(new TqdEdit(SA), "DEVNME_SA", {});
    TqdPopEditAttr pa;
    pa.FieldName = QStringLiteral("DEVCDE");
    pa.Caption = QStringLiteral("배송사코드");
    pa.SaveKind = 0;
    pa.KeyKind = 0;
    pa.Length = 1.0;
    pa.PopupType = 1;
    pa.Query = QStringLiteral("Select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN ( \"3\", \"2\",\"6\",\"7\")  ");
    pa.TableCode = QStringLiteral("I101");
    pa.CodeField = QStringLiteral("PANNME");
    pa.Required = pa.Validate = false;
    // The code box is given its name box here, so DEVNME_SA has to exist before this point,
    // although its own Init runs after that of the code box.
    pa.NameEdit = DEVNME_SA;
    pa.ParentArea = SA;
    if (!DEVCDE_SA->Init(&pa) || !DEVNME_SA->Init(&na))
        qApp->exit(1);
    saRow->addWidget(DEVCDE_SA);
    saRow->addWidget(DEVNME_SA);
    cxButton2 = addButton(SA, saRow, "cxButton2", QStringLiteral("엑셀업로드"));
    cxButton5 = addButton(SA, saRow, "cxButton5", QStringLiteral("엑셀저장"));
    saRow->addStretch(1);
    page->addWidget(SA);

    DG = Named(new TqdPanel(this), "DG", {});
    auto *dgLayout = new QVBoxLayout(DG);
    SetAreaAttr(m_dgAttr, amDG, 3, CA, QStringLiteral("J713"));
    m_dgAttr.ActivationKind = 2;
    if (!DG->Init(&m_dgAttr))
        qApp->exit(1);
    grd = Named(new TqdGrid(DG), "grd", {});
    dgLayout->addWidget(grd);
    page->addWidget(DG, 1);
    TqdGridAttr ga;
    ga.ParentArea = DG;
    ga.GridType = 0;
    ga.EntryType = 2;
    ga.FocusColor = clYellow;
    ga.FocusFontColor = clBlack;
    TqdGridColAttrs cols;
    int no = 0;
    for (const StoreColumn &s : kColumns) {
        TqdGridColAttr col;
        col.No = ++no;
        col.FieldName = QString::fromLatin1(s.field);
        col.Caption = QString::fromUtf8(s.caption);
        col.Width = s.width;
        col.Align = s.align;
        col.ReadOnly = s.readOnly;
        col.Visible = s.visible;
        col.ColKind = s.colKind;
        col.SaveKind = s.saveKind;
        col.KeyKind = s.keyKind;
        col.Length = s.length;
        col.FontColor = clNone;
        // The row number column alone is numeric and has its own colour and sort flag.
        if (no == 1) {
            col.Color = 16774384;
            col.SortFlag = 1;
            col.DataType = dttNumber;
        }
        // The lookup starts with an empty company because none is known yet in the constructor.
        // BAENME is the column joined to the chosen driver code.
        if (no == kDriverCol) {
            col.PopKind = 1;
            col.Required = true;
            col.PopupSql = DriverLookupSql({});
            col.PopupTable = QStringLiteral("T101");
            col.JoinField = QStringLiteral("BAENME");
        }
        cols.Add(col);
    }
    if (!grd->Init(&ga, &cols))
        qApp->exit(1);

    setTabOrder(DEVCDE_SA, grd);
    connect(finda, &QPushButton::clicked, this, [this] { ActionButton(finda, FindB); });
    connect(savea, &QPushButton::clicked, this, [this] { ActionButton(savea, SaveB); });
    connect(cancela, &QPushButton::clicked, this, [this] { ActionButton(cancela, CancelB); });
    connect(deletea, &QPushButton::clicked, this, [this] { ActionButton(deletea, DeleteB); });
    connect(cxButton2, &QPushButton::clicked, this, &TfJE7114::cxButton2Click);
    connect(cxButton5, &QPushButton::clicked, this, &TfJE7114::cxButton5Click);
    grd->OnEndRowEdit = [this](TqdGrid *, int row, bool &cancel) { grdEndRowEdit(row, cancel); };
    grd->OnKeyDown = [this](TqdGrid *, QKeyEvent *key) { return grdKeyDown(key); };
    // A row count above the number of records means a new row is open: with 5 records, a count of
    // 6 gives insert mode, and a count of 5 gives edit mode.
    grd->OnRowCountChanged = [this](TqdGrid *, int, int newCount) {
        SetState(newCount > grd->RecordCount() ? smInsert : smEdit);
    };
    // Both filters feed eventFilter, which turns focus changes into state changes and lookup
    // rebuilds.
    grd->installEventFilter(this);
    DEVCDE_SA->installEventFilter(this);
}

// The signed-in user's company takes precedence; the typed code counts only for a user without
// one.
QString TfJE7114::Company() const
{
    return Session.CompanyCode.isEmpty() ? DEVCDE_SA->text() : Session.CompanyCode;
}

int TfJE7114::Say(const QString &text)
{
    return ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle());
}

// Spontaneous show events come from the window system, for example when a minimized window is
// restored. Skipping them, and using m_shown, makes the set-up run once, so entered data is not
// cleared when the window is shown again.
void TfJE7114::showEvent(QShowEvent *e)
{
    TSuperForm::showEvent(e);
    if (e->spontaneous() || m_shown)
        return;
    m_shown = true;
    InitForm();
}

// A user with a company gets the code filled in and locked, and the stores are loaded at once. The
// code is set before DoFind, which reads it from the box and would otherwise ask for it. A user
// without a company starts in the code box.
void TfJE7114::InitForm()
{
    SA->ClearValues();
    SetState(smBrowse);
    if (!Session.CompanyCode.isEmpty()) {
        DEVCDE_SA->setText(Session.CompanyCode);
        DEVCDE_SA->setEnabled(false);
        DEVNME_SA->setText(Session.CompanyName);
        RebuildDriverLookup();
        DoFind();
    } else {
        DEVCDE_SA->setEnabled(true);
        DEVCDE_SA->setFocus();
    }
}

bool TfJE7114::eventFilter(QObject *watched, QEvent *e)
{
    // Entering the box returns to browse mode, which enables the find button. Leaving it rebuilds
    // the lookup with the code just typed. The event is still passed on, so the box handles its
    // focus as usual.
    if (watched == DEVCDE_SA && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        if (e->type() == QEvent::FocusIn)
            SetState(smBrowse);
        RebuildDriverLookup();
    }
    if (watched == grd && e->type() == QEvent::FocusIn)
        grdEnter();
    return TSuperForm::eventFilter(watched, e);
}

void TfJE7114::RebuildDriverLookup()
{
    if (TqdGridColAttr *col = grd->GetColAttr(kDriverCol))
        col->PopupSql = DriverLookupSql(Company());
}

// Find and delete are available in browse mode, save and cancel in the other modes, so the two
// pairs are never enabled together.
void TfJE7114::SetButtons()
{
    const bool browse = CA->GetCurStateMode() == smBrowse;
    finda->setEnabled(browse);
    deletea->setEnabled(browse);
    savea->setEnabled(!browse);
    cancela->setEnabled(!browse);
}

void TfJE7114::SetState(TStateMode mode)
{
    CA->SetCurStateMode(mode);
    SetButtons();
}

void TfJE7114::ActionButton(QPushButton *button, TNickName action)
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, button->text());
    CAClick(CA, action);
}

// Clears m_typing so that the next typed key can switch to edit mode again. The buttons are set
// after the base call because that call may have changed the state.
void TfJE7114::CAClick(TqdNavigator *sender, TNickName button)
{
    m_typing = false;
    TSuperForm::CAClick(sender, button);
    SetButtons();
}

// ---- actions --------------------------------------------------------------

void TfJE7114::DoFind()
{
    if (DEVCDE_SA->text().isEmpty()) {
        Say(QStringLiteral("업체 코드를 입력하여 주세요.."));
        DEVCDE_SA->setFocus();
        return;
    }
    Net::TRequest *db = fKDM->db;
    Net::TQueryMan q(db);
    try {
        if (!db->Connected())
            db->Connect();
        // The outer join keeps stores whose driver code has no match in T101; their driver name is
        // empty. The constant 0 supplies the COLCNT field of the grid.
        q.setSQL(QStringLiteral("SELECT 0 AS COLCNT, A.*, B.KORNME AS BAENME FROM J713 A "
                                "LEFT OUTER JOIN T101 B ON A.BAESAB = B.BASCDE WHERE A.CUSCDE = :CUSCDE"));
        q.setParam(QStringLiteral("CUSCDE"), DEVCDE_SA->text());
        q.Open();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        SetState(smBrowse);
        return;
    }
    if (grd->LoadFromDataSet(&q) == 0) {
        Say(QStringLiteral("조회된 결과가 없습니다..."));
    } else {
        grd->viewport()->update();
        grd->setFocus();
    }
    // This must stay last: giving the grid focus can run grdEnter through the event filter, which
    // sets edit mode when there are records. Browse mode is restored here after that.
    SetState(smBrowse);
}

// Sets the area mode that DoSave and DoCancel test, so they act on the grid only after it has been
// entered. An empty grid keeps its present state.
void TfJE7114::grdEnter()
{
    CA->SetCurAreaMode(amDG);
    if (grd->RecordCount() > 0) {
        m_typing = false;
        SetState(smEdit);
    }
}

bool TfJE7114::grdKeyDown(QKeyEvent *key)
{
    if (key->key() == Qt::Key_Escape) {
        DoCancel();
        return false;
    }
    // Only the first key that carries text switches to edit mode; arrow keys have no text and
    // change nothing. Insert mode is left alone, so typing into a new row does not turn it into an
    // edit.
    if (!m_typing && CA->GetCurStateMode() != smInsert && !key->text().isEmpty()) {
        SetState(smEdit);
        m_typing = true;
    }
    return false;
}

// Stamps the company on the row, validates it and posts it. Setting cancel reports a refused row
// to the caller, which may be the grid or DoSave. In browse mode nothing is posted and cancel
// keeps its value.
void TfJE7114::grdEndRowEdit(int dataRow, bool &cancel)
{
    if (CA->GetCurStateMode() == smBrowse || dataRow <= 0)
        return;
    // dataRow counts from 1 and SetCell takes the record from 0, hence the minus one. The hidden
    // company cell is filled before ValidateRow so that the check sees the complete row.
    grd->SetCell(DEVCDE_SA->text(), grd->ColIndexByName(QStringLiteral("CUSCDE")), dataRow - 1);
    if (!grd->ValidateRow(dataRow)) {
        cancel = true;
        return;
    }
    if (!grd->PostRow()) {
        Say(QStringLiteral("데이타가 저장이 안되었습니다"));
        grd->GotoCell(kJumcdeCol, dataRow);
        cancel = true;
        return;
    }
}

// Posts the current row by the same path as leaving it, then moves to a neighbouring row. A
// refused row stops here, leaving the state and the cursor to grdEndRowEdit.
void TfJE7114::DoSave()
{
    if (CA->GetCurAreaMode() != amDG)
        return;
    const int row = grd->CurrentDataRow();
    bool cancel = false;
    grdEndRowEdit(row, cancel);
    if (cancel)
        return;
    // With 5 records, row 2 moves on to 3 and row 5 goes back to 4. With a single record, row - 1
    // is 0, so the cursor goes to row 1.
    if (row >= grd->RecordCount())
        grd->GotoCell(kJumcdeCol, row - 1 > 0 ? row - 1 : 1);
    else
        grd->GotoCell(kJumcdeCol, row + 1);
    SetState(smBrowse);
}

// Pending input is dropped only when the grid is the current area and a change is open; the return
// to browse mode happens in either case.
void TfJE7114::DoCancel()
{
    if (CA->GetCurAreaMode() == amDG && CA->GetCurStateMode() != smBrowse)
        grd->CancelEdit();
    SetState(smBrowse);
}

void TfJE7114::DoDelete()
{
    grd->DeleteRecord();
}

// ---- workbooks ---------------------------------------------------------------

bool TfJE7114::WriteUploadWorkbook(const QString &path, QString *why) const
{
    Sheet::Application app;
    Sheet::Workbook &book = app.addWorkbook();
    Sheet::Worksheet &sheet = book.sheet(0);
    // The sheet name is the current date as eight digits followed by 00, ten characters in all.
    sheet.setName(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("00"));
    Sheet::Style arial;
    arial.fontName = QStringLiteral("Arial");
    arial.fontSize = 9;
    const int style = book.addStyle(arial);
    sheet.setColumnWidth(1, 5, 8.43, style);
    const QStringList headings{QStringLiteral("행번"), QStringLiteral("점포코드"), QStringLiteral("점포명"),
                               QStringLiteral("배송사원코드"), QStringLiteral("배송사원명")};
    for (int c = 0; c < headings.size(); ++c)
        sheet.setText(1, c + 1, headings[c], style);
    // One field fewer than the headings, because the first column is written from the loop counter
    // and not from COLCNT. The fields must stay in the order of the headings after it.
    const QStringList fields{QStringLiteral("JUMCDE"), QStringLiteral("JUMNME"), QStringLiteral("BAESAB"),
                             QStringLiteral("BAENME")};
    for (int r = 1; r <= grd->RecordCount(); ++r) {
        sheet.setNumber(r + 1, 1, r, style);
        // Sheet rows and columns count from 1 and row 1 holds the headings: for r = 1 and c = 0,
        // the store code of record 0 goes to row 2, column 2.
        for (int c = 0; c < fields.size(); ++c)
            sheet.setText(r + 1, c + 2, grd->GetCell(grd->ColIndexByName(fields[c]), r - 1).toString(), style);
    }
    // A failed save is returned as false, with the reason in why if the caller passed a pointer,
    // so the click handler decides how to show it.
    try {
        app.saveAs(path);
    } catch (const std::exception &e) {
        if (why)
            *why = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

void TfJE7114::cxButton5Click()
{
    const QString path = SaveFileDialog(this, QStringLiteral("Save Excel File"),
                                        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                        QStringLiteral("Excel Files (*.XLS)|*.xls"));
    // An empty path means no file was chosen, so it ends without a message.
    if (path.isEmpty())
        return;
    QString why;
    if (!WriteUploadWorkbook(path, &why)) {
        // A failed save is said (it used to end silently).
        ShowMsgDialog(QStringLiteral("파일을 저장하지 못했습니다.\n") + why, mtError, mbOK, this, windowTitle());
        return;
    }
    ShowMsgDialog(QStringLiteral("업로드 파일 생성을 완료하였습니다.."), mtInformation, mbOK, this, windowTitle());
}

void TfJE7114::cxButton2Click()
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, cxButton2->text());
    if (DEVCDE_SA->text().isEmpty()) {
        Say(QStringLiteral("업체를 먼저 지정해 주세요."));
        return;
    }
    // The dialog works for the company in the search box, which is why an empty code is refused
    // above and the code is handed over before ShowModal.
    TfJW9114 dialog(this);
    dialog.CompanyCode = DEVCDE_SA->text();
    dialog.resize(360, 293);
    dialog.ShowModal();
}
