// The mechanics the item master and the item-code map share: form layout,
// buttons by state, usage rows, the customer, focus area, the grid's post and
// cancel, the key columns and the spreadsheet save.
#include "screens/masters/itemscreenbase.h"

#include "core/data/columnwidths.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/automation.h"
#include "core/dialogs/filedialogs.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "platform/grid/exportmodel.h"
#include "screens/masters/mastersupport.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "screens/masters/LI9701.h"
#include "platform/sheet/tableexport.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

QString FieldText(const Net::DataSet &ds, int row, const char *column)
{
    const int c = ds.columnIndex(QString::fromLatin1(column));
    return c < 0 ? QString() : ds.text(row, c);
}

TItemScreenBase::TItemScreenBase(QWidget *owner, const TItemScreenText &text) : TSuperForm(owner), m_text(text)
{
    setObjectName(QStringLiteral("f") + QString::fromLatin1(text.Code));
    setWindowTitle(text.Caption);
    SetTag(1);
    auto *page = new QVBoxLayout(this);

    // Top bar: the five actions and the hidden navigator that holds the state.
    auto *top = new QWidget(this);
    auto *topRow = new QHBoxLayout(top);
    topRow->addStretch(1);
    CA = NewHiddenNavigator(this, NickBit(FindB) | NickBit(NewB) | NickBit(SaveB) | NickBit(CancelB)
                                      | NickBit(DeleteB) | NickBit(Nick1B));
    CA->SetButtonCaption(Nick1B, QStringLiteral("엑셀일괄등록"));
    auto addButton = [&](const char *name, const QString &cap) {
        QPushButton *b = NamedButton(top, name, cap);
        topRow->addWidget(b);
        return b;
    };
    finda = addButton("finda", QStringLiteral("조회"));
    savea = addButton("savea", QStringLiteral("저장"));
    cancela = addButton("cancela", QStringLiteral("취소"));
    deletea = addButton("deletea", QStringLiteral("삭제"));
    newa = addButton("newa", QStringLiteral("추가"));
    page->addWidget(top);

    // Search area: item name, customer with its name, then the screen's own fields.
    SA = Named(new TqdPanel(this), "SA", {});
    saRow = new QHBoxLayout(SA);
    SetAreaAttr(m_saAttr, amSA, 1, CA, text.Table);
    m_saAttr.ActivationKind = 0;
    if (!SA->Init(&m_saAttr))
        qApp->exit(1);
    saRow->addWidget(SearchLabel(QStringLiteral("품목명")));
    PRDNME_SA = SearchTextEdit("PRDNME_SA", "PRDNME", QStringLiteral("품목명"));
    saRow->addWidget(PRDNME_SA);
    saRow->addWidget(SearchLabel(QStringLiteral("업체명")));
    PANNME_SA = SearchNameEdit("PANNME_SA", "PANNME");
    PANCDE_SA = SearchCompanyEdit("PANCDE_SA", "PANCDE", QStringLiteral("판매처코드"), text.CustomerQuery, PANNME_SA);
    saRow->addWidget(PANCDE_SA);
    saRow->addWidget(PANNME_SA);
    uploadButton = NamedButton(SA, text.UploadButton, QStringLiteral("엑셀업로드"));
    cxButton5 = NamedButton(SA, "cxButton5", text.SaveButtonCaption);
    page->addWidget(SA);

    // Grid area with the banded grid.
    DG = Named(new TqdPanel(this), "DG", {});
    auto *dgLayout = new QVBoxLayout(DG);
    SetAreaAttr(m_dgAttr, amDG, 3, CA, text.Table);
    m_dgAttr.ActivationKind = 2;
    if (!DG->Init(&m_dgAttr))
        qApp->exit(1);
    cxGrid1 = Named(new Grid::View(DG), "cxGrid1", {});
    model = cxGrid1->model();
    cxGrid1->setEnterMovesToNextCell(true);
    dgLayout->addWidget(cxGrid1);
    page->addWidget(DG, 1);

    setTabOrder(PRDNME_SA, PANCDE_SA);
    connect(finda, &QPushButton::clicked, this, [this] { ActionButton(finda, FindB); });
    connect(savea, &QPushButton::clicked, this, [this] { ActionButton(savea, SaveB); });
    connect(cancela, &QPushButton::clicked, this, [this] { ActionButton(cancela, CancelB); });
    connect(deletea, &QPushButton::clicked, this, [this] { ActionButton(deletea, DeleteB); });
    connect(newa, &QPushButton::clicked, this, [this] { ActionButton(newa, NewB); });
    connect(uploadButton, &QPushButton::clicked, this, [this] {
        UsageRow(uploadButton->text());
        OpenBulkRegistration(false);
    });
    connect(cxButton5, &QPushButton::clicked, this, &TItemScreenBase::SpreadsheetSave);
    connect(qApp, &QApplication::focusChanged, this, &TItemScreenBase::FocusChanged);
}

QWidget *TItemScreenBase::SearchLabel(const QString &text)
{
    return NamedLabel(SA, "", text);
}

TqdEdit *TItemScreenBase::SearchTextEdit(const char *name, const char *field, const QString &caption)
{
    TqdEditAttr ea;
    ea.FieldName = QString::fromLatin1(field);
    ea.Caption = caption;
    ea.KeyKind = 0;
    ea.SaveKind = 2;
    ea.Length = 100;
    ea.ParentArea = SA;
    auto *e = Named(new TqdEdit(SA), name, caption);
    e->setMaxLength(100);
    if (!e->Init(&ea))
        qApp->exit(1);
    return e;
}

TqdEdit *TItemScreenBase::SearchNameEdit(const char *name, const char *field)
{
    TqdEditAttr na;
    na.FieldName = QString::fromLatin1(field);
    na.KeyKind = 3;
    na.SaveKind = 1;
    na.Length = 10;
    na.ParentArea = SA;
    auto *e = Named(new TqdEdit(SA), name, {});
    if (!e->Init(&na))
        qApp->exit(1);
    return e;
}

TqdPopEdit *TItemScreenBase::SearchCompanyEdit(const char *name, const char *field, const QString &caption,
                                               const QString &query, TqdEdit *nameEdit)
{
    auto *e = Named(new TqdPopEdit(SA), name, caption);
    TqdPopEditAttr pa;
    pa.FieldName = QString::fromLatin1(field);
    pa.Caption = caption;
    pa.SaveKind = 1;
    pa.KeyKind = 0;
    pa.Length = 1.0;
    pa.PopupType = 1;
    pa.Query = query;
    pa.TableCode = QStringLiteral("I101");
    pa.CodeField = QStringLiteral("SABUNN");
    pa.Required = pa.Validate = true;
    pa.NameEdit = nameEdit;
    pa.ParentArea = SA;
    if (!e->Init(&pa))
        qApp->exit(1);
    return e;
}

int TItemScreenBase::AddTextColumn(const char *name, const QString &caption, int width, int band, bool editable,
                                   bool withButton)
{
    Grid::Column c;
    c.name = QString::fromLatin1(name);
    c.caption = caption;
    c.width = width;
    c.band = band;
    c.editable = editable;
    c.editor = withButton ? Grid::Editor::Button : Grid::Editor::Text;
    c.maxLength = ColumnWidth(m_text.Table, c.name); // what the table's column holds
    return cxGrid1->addColumn(c);
}

int TItemScreenBase::AddRowNumberColumn(const char *name, int band, bool visible)
{
    Grid::Column c;
    c.name = QString::fromLatin1(name);
    c.caption = QStringLiteral("행번");
    c.width = 40;
    c.band = band;
    c.visible = visible;
    c.kind = Grid::Kind::Integer;
    c.headerAlignment = Qt::AlignCenter;
    return cxGrid1->addColumn(c);
}

void TItemScreenBase::FinishGrid()
{
    m_openKeys = m_text.OpenAtStart;
    model->setEditingAllowedHook([this](int, int c) {
        const QString &name = model->column(c).name;
        return !m_text.KeyColumns.contains(name) || m_openKeys.contains(name);
    });
    connect(cxGrid1, &Grid::View::valueChanged, this, [this](int, int) {
        CA->SetCurStateMode(smEdit);
        SetButtons();
    });
    connect(cxGrid1, &Grid::View::cellClicked, this, [this](int, int c, Qt::MouseButton, const QPoint &) {
        if (CellClickEdits() && model->column(c).name == QLatin1String("CUSCDE")
            && CA->GetCurStateMode() == smBrowse) {
            CA->SetCurStateMode(smEdit);
            SetButtons();
        }
    });
    connect(cxGrid1, &Grid::View::beforePost, this, [this](int record) {
        CA->SetCurStateMode(smBrowse);
        if (!Guarded([&] { SaveRecord(record); }))
            Reread();
    });
    connect(cxGrid1, &Grid::View::buttonClicked, this, [this](int record, int c) {
        Guarded([&] { CellButton(record, model->column(c).name); });
    });
    connect(cxGrid1, &Grid::View::focusedColumnChanged, this, [this](int column, int previous) {
        if (m_gridLoaded && previous >= 0 && column != previous && cxGrid1->focusedRecord() >= 0)
            Guarded([&] { NameLookup(cxGrid1->focusedRecord(), model->column(previous).name); });
    });
}

Net::TRequest *TItemScreenBase::Db() const
{
    return fKDM ? fKDM->db : nullptr;
}

QString TItemScreenBase::Customer() const
{
    return PANCDE_SA->text();
}

QString TItemScreenBase::Cell(int record, const QString &column) const
{
    const int c = model->ColIndexByName(column);
    return c < 0 || record < 0 || record >= model->recordCount() ? QString() : model->text(record, c);
}

void TItemScreenBase::SetCell(int record, const QString &column, const QString &value)
{
    const int c = model->ColIndexByName(column);
    if (c >= 0 && record >= 0 && record < model->recordCount())
        model->setText(record, c, value);
}

int TItemScreenBase::Say(const QString &text, int kind, int buttons)
{
    return ShowMsgDialog(text, std::uint8_t(kind), std::uint16_t(buttons), this, windowTitle());
}

bool TItemScreenBase::Guarded(const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return false;
    }
}

void TItemScreenBase::Reread()
{
    const int focused = cxGrid1->focusedRecord();
    SetKeysEditable(false);
    model->clear();
    try {
        Display();
    } catch (const std::exception &) {
        model->clear(); // the failure was shown; nothing unsaved is left on screen
    }
    if (focused >= 0 && focused < model->recordCount())
        cxGrid1->setFocusedCell(focused, cxGrid1->focusedColumn());
    CA->SetCurStateMode(smBrowse);
    SetButtons();
}

void TItemScreenBase::UsageRow(const QString &caption)
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, caption);
}

bool TItemScreenBase::RequireCustomer()
{
    if (!Customer().isEmpty())
        return true;
    Say(QStringLiteral("업체를 먼저 지정해 주세요."));
    return false;
}

void TItemScreenBase::showEvent(QShowEvent *e)
{
    TSuperForm::showEvent(e);
    if (e->spontaneous() || m_shown)
        return;
    m_shown = true;
    m_focusArea = TFocusArea::Search;
    InitForm();
}

void TItemScreenBase::InitForm()
{
    SA->ClearValues();
    PRDNME_SA->setFocus();
    if (!Session.CompanyCode.isEmpty()) {
        PANCDE_SA->setText(Session.CompanyCode);
        PANNME_SA->setText(Session.CompanyName);
        PANCDE_SA->setEnabled(false);
    }
    SetButtons();
}

// ---- actions -------------------------------------------------------------

void TItemScreenBase::SetButtons()
{
    const bool browse = CA->GetCurStateMode() == smBrowse;
    finda->setEnabled(browse);
    deletea->setEnabled(browse);
    newa->setEnabled(browse);
    savea->setEnabled(!browse);
    cancela->setEnabled(!browse);
}

void TItemScreenBase::ActionButton(QPushButton *button, TNickName action)
{
    UsageRow(button->text());
    if (action == CancelB)
        CA->SetCurStateMode(smBrowse);
    if (action == NewB)
        CA->SetCurStateMode(smInsert);
    if (action == DeleteB
        && ShowMsgDialog(QStringLiteral(" 해당 데이타를  삭제하시겠습니까   "), mtConfirmation, mbYes | mbNo,
                         window(), QStringLiteral("진행"))
               != mrYes)
        return;
    CAClick(CA, action);
}

void TItemScreenBase::CAClick(TqdNavigator *sender, TNickName button)
{
    if (button == PrintB)
        return;
    // The actions handle their own failures; this catches what they let through.
    Guarded([&] { TSuperForm::CAClick(sender, button); });
    SetButtons();
}

void TItemScreenBase::DoNick1()
{
    OpenBulkRegistration(true);
}

void TItemScreenBase::DoFind()
{
    if (!RequireCustomer())
        return;
    SetKeysEditable(false);
    model->clear();
    bool found = false;
    if (!Guarded([&] {
            if (Db() && !Db()->Connected())
                Db()->Connect();
            found = Display();
        }))
        model->clear();
    else if (!found) {
        model->clear();
        Say(QStringLiteral("조회된 결과가 없습니다. "));
    }
    CA->SetCurStateMode(smBrowse);
}

void TItemScreenBase::DoNew()
{
    if (!RequireCustomer())
        return;
    const int record = cxGrid1->appendNewRecord();
    SetKeysEditable(true);
    FillNewRecord(record);
    m_gridLoaded = true;
}

void TItemScreenBase::DoSave()
{
    // A pending edit is posted, which saves its row (before-post); otherwise
    // the focused row is saved as it stands.
    if (cxGrid1->hasPendingEdit()) {
        cxGrid1->post();
        return;
    }
    CA->SetCurStateMode(smBrowse);
    const int record = cxGrid1->focusedRecord();
    if (record >= 0 && !Guarded([&] { SaveRecord(record); }))
        Reread();
}

void TItemScreenBase::DoCancel()
{
    CA->SetCurStateMode(smBrowse);
    cxGrid1->cancelEdit();
    SetKeysEditable(false);
    SetButtons();
}

void TItemScreenBase::DoDelete()
{
    const int record = cxGrid1->focusedRecord();
    if (m_focusArea != TFocusArea::Grid || record < 0)
        return;
    bool deleted = false;
    if (!Guarded([&] { deleted = DeleteRow(record); }) || !deleted)
        return; // the row stays, in the table and on screen
    CA->SetCurStateMode(smBrowse);
    model->removeRecord(record);
}

void TItemScreenBase::PickInto(TfLI9701 &popup, int record, const QString &codeColumn, const QString &nameColumn)
{
    popup.OpenList();
    if (popup.ShowModal() != mrOk)
        return;
    SetCell(record, codeColumn, popup.qry->FieldByName(QStringLiteral("CDEKEY")).AsString());
    SetCell(record, nameColumn, popup.qry->FieldByName(QStringLiteral("CDENME")).AsString());
}

void TItemScreenBase::FocusChanged(QWidget *, QWidget *now)
{
    if (IsInside(now, cxGrid1))
        m_focusArea = TFocusArea::Grid;
    else if (IsInside(now, DG))
        m_focusArea = TFocusArea::GridArea;
    else if (IsInside(now, SA))
        m_focusArea = TFocusArea::Search;
}

// ---- spreadsheet save ------------------------------------------------------

bool TItemScreenBase::ExportGrid(const QString &path, QString *why) const
{
    Grid::ExportModel rows(cxGrid1->exportSource(Grid::ExportRows::All));
    Sheet::ExportLayout layout;
    const auto bands = rows.source().bands();
    const auto spans = rows.bandSpans();
    for (int i = 0; i < bands.size(); ++i)
        layout.bands << Sheet::ExportBand{bands[i].caption, spans.value(i, 1)};
    layout.widths = rows.widths();
    return Sheet::exportTable(rows, layout, path, Sheet::Format::Xls, why);
}

void TItemScreenBase::SpreadsheetSave()
{
    UsageRow(cxButton5->text());
    QString path = SaveFileDialog(this, QStringLiteral("Save Excel File"),
                                  QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                  QStringLiteral("Excel Files (*.XLS)|*.xls"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        path += QStringLiteral(".xls");
    QString why;
    if (!ExportGrid(path, &why)) {
        // A failed save is said (it used to end silently).
        Say(QStringLiteral("파일을 저장하지 못했습니다.\n") + why, mtError);
        return;
    }
    // Unattended runs leave the file closed; a person gets it opened.
    if (!DialogAutomation::answering())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    Say(QStringLiteral("완료 되었습니다. "));
}
