/*
 * Builds the parts that the shipment-line screens share and fills their grid. Cell and check
 * access is forwarded to the LineGrid functions on cxGrid2, so a batch dialog and the screen that
 * opened it work on the same records. A derived screen calls the Build functions from its own
 * construction, lays the widgets out itself, and creates cxRadio and NumTotCount, which BatchView
 * and ShowLines use without a null test. Its search hands the rows to ShowLines, and a batch that
 * wrote to the database runs that search again through BatchDone.
 */
#include "screens/dispatch/linescreen.h"
#include "screens/dispatch/linegrid.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdpanel.h"
#include "core/lookup/editpopup.h"
#include "core/framework/qdpopedit.h"
#include "platform/grid/view.h"
#include "platform/net/dataset.h"
#include "screens/masters/mastersupport.h"
#include "screens/masters/popupgrid.h"
#include "screens/masters/radiogroup.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

// Trimmed, so a code of blanks counts as no company in the callers' isEmpty tests.
QString TLineScreen::Company() const { return DEVCDE_SA->text().trimmed(); }

int TLineScreen::Say(const QString &text) { return ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

void TLineScreen::WriteUsage(const QString &action)
{
    // Without the data module the usage row is skipped and the action itself goes on.
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, action);
}

QString TLineScreen::CellText(int record, const char *field) const { return LineGrid::CellText(cxGrid2, record, field); }

void TLineScreen::SetCellText(int record, const char *field, const QString &text)
{
    LineGrid::SetCellText(cxGrid2, record, field, text);
}

bool TLineScreen::Checked(int record) const { return LineGrid::Checked(cxGrid2, record); }

QList<int> TLineScreen::CheckedRecords() const { return LineGrid::CheckedRecords(cxGrid2); }

bool TLineScreen::AnyChecked() const { return LineGrid::AnyChecked(cxGrid2); }

void TLineScreen::SetChecks(bool all, bool checked) { LineGrid::SetChecks(cxGrid2, all, checked); }

int TLineScreen::BatchView() const { return cxRadio->ItemIndex(); }

void TLineScreen::BatchDone(bool wroteDatabase)
{
    // A batch that changed cells without touching the database needs just a repaint; a new search
    // would replace those cells with the stored values.
    cxGrid2->update();
    if (wroteDatabase)
        DoFind();
}

void TLineScreen::ShowBatchDialog(TLineBatchDialog *dialog)
{
    // The QPointer turns null if the earlier dialog has already been destroyed elsewhere, so this
    // delete cannot hit it twice. The host holds one dialog at a time.
    delete m_dialog;
    m_dialog = dialog;
    m_dialog->show();
}

void TLineScreen::BuildLineGrid(const std::vector<TLineColumn> &columns, const QStringList &pickers,
                                const std::function<void(Grid::Column &)> &shape)
{
    cxGrid2 = Named(new Grid::View(this), "cxGrid2", {});
    // Replaces the object name given a line earlier; lookups by name must use this one.
    cxGrid2->setObjectName(QStringLiteral("cxGrid2TableView1"));
    cxGrid2->setMultiSelect(true);
    cxGrid2->setHeaderFiltersEnabled(true);
    cxGrid2->setSortingEnabled(true);
    for (const TLineColumn &l : columns) {
        Grid::Column col;
        col.name = QString::fromLatin1(l.field);
        col.caption = QString::fromUtf8(l.caption);
        col.width = l.width;
        col.visible = l.visible;
        // The row number and the check column are tested before the pickers, so listing either of
        // them in `pickers` has no effect. A column that matches no case keeps the defaults of
        // Grid::Column.
        if (col.name == QLatin1String("COLCNT")) {
            col.kind = Grid::Kind::Integer;
            col.format = QStringLiteral("#,#");
            col.cellAlignment = Qt::AlignRight | Qt::AlignVCenter;
        } else if (col.name == QLatin1String("CHKBOX")) {
            col.kind = Grid::Kind::Boolean;
            col.editor = Grid::Editor::CheckBox;
            col.editable = true;
        } else if (pickers.contains(col.name)) {
            col.editor = Grid::Editor::Picker;
            col.editable = true;
        }
        // Runs after the defaults above, so `shape` can override them, and before addColumn takes
        // the column.
        if (shape)
            shape(col);
        cxGrid2->addColumn(col);
    }
}

void TLineScreen::ResetCompanyAndDates(const QString &today)
{
    FRMDAT_SA->SetText(today);
    TOODAT_SA->SetText(today);
    // With the edit disabled a partner user cannot search for another company. For other users the
    // text is left as it stands and just the edit is enabled.
    if (IsPartnerUser()) {
        DEVCDE_SA->setText(Session.CompanyCode);
        DEVNME_SA->setText(Session.CompanyName);
        DEVCDE_SA->setEnabled(false);
    } else {
        DEVCDE_SA->setEnabled(true);
    }
}

void TLineScreen::ShowLines(const Net::DataSet &data)
{
    FillGrid(cxGrid2, data);
    Grid::Model *m = cxGrid2->model();
    const int colcnt = m->ColIndexByName(u"COLCNT");
    // Numbers follow the order of the result: record 0 shows 1, record 41 shows 42.
    for (int r = 0; r < m->recordCount(); ++r)
        m->setNumber(r, colcnt, r + 1);
    NumTotCount->setText(QString::number(m->recordCount()));
    if (m->recordCount() == 0)
        Say(QStringLiteral("조회된 결과가 없습니다..."));
}

// Creates the edits without placing them; the caller adds them to a layout. `kinds` is spliced
// into the lookup's SQL as it stands, so it must be a quoted list fixed in code: '1','3' becomes
// IN ('1','3').
void TLineScreen::BuildSearchFrame(TqdAreaAttr &attr, TqdNavigator *navigator, const QStringList &dateKinds,
                                   const QString &kinds, const QString &companyName)
{
    SA = Named(new TqdPanel(this), "SA", {});
    SetAreaAttr(attr, amSA, 1, navigator, QStringLiteral("J711"));
    attr.ActivationKind = 0;
    if (!SA->Init(&attr))
        qApp->exit(1);
    ComboBox1 = Named(new QComboBox(SA), "ComboBox1", QStringLiteral("일자구분"));
    ComboBox1->addItems(dateKinds);
    FRMDAT_SA = LineGrid::DateEdit(SA, "FRMDAT_SA", "FRMDAT", QStringLiteral("시작일자"));
    TOODAT_SA = LineGrid::DateEdit(SA, "TOODAT_SA", "TOODAT", QStringLiteral("종료일자"));
    // Must exist before the lookup attributes below, which take it as the edit that goes with the
    // code.
    DEVNME_SA = LineGrid::TextEdit(SA, "DEVNME_SA", "DEVNME", companyName);
    DEVCDE_SA = Named(new TqdPopEdit(SA), "DEVCDE_SA", QStringLiteral("배송사코드"));
    TqdPopEditAttr pa = LookupAttr(
        QStringLiteral("DEVCDE"), QStringLiteral("배송사코드"),
        TLookupSql(QStringLiteral("select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN (%1) ORDER BY CMPNME").arg(kinds)),
        QStringLiteral("I101"), QStringLiteral("DEVNME"), DEVNME_SA, SA);
    pa.KeyKind = 4;
    pa.Required = pa.Validate = false;
    if (!DEVCDE_SA->Init(&pa))
        qApp->exit(1);
}

// The panel takes its place in `page` at once but stays hidden until a run. The gauge goes back
// through `gauge`, which must not be null.
QWidget *TLineScreen::AddProgressPanel(QVBoxLayout *page, const char *panelName, const char *gaugeName, QProgressBar **gauge)
{
    auto *panel = Named(new QWidget(this), panelName, QStringLiteral("작업 진행중"));
    auto *p = new QHBoxLayout(panel);
    p->addWidget(NamedLabel(panel, "lblWorking", QStringLiteral("작업 진행중")));
    *gauge = Named(new QProgressBar(panel), gaugeName, {});
    (*gauge)->setRange(0, 100);
    p->addWidget(*gauge, 1);
    page->addWidget(panel);
    panel->hide();
    return panel;
}

void TLineScreen::ConnectFind(QPushButton *button, TqdNavigator *navigator)
{
    // The caption is read at the click, so a renamed button is logged under its current text. The
    // usage row comes first and is therefore written even when the search then fails.
    connect(button, &QPushButton::clicked, this, [this, button, navigator] {
        WriteUsage(button->text());
        CAClick(navigator, FindB);
    });
}
