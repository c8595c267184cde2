/*
 * Base of screens that run one counting query and show it in a grid. The constructor builds the
 * search area and the first result page, and the first showing presets the fields. Find then
 * checks the input, has Run execute the subclass's CountStatement with the values of
 * PeriodAndCarrier, and passes the result to Fill. Subclasses can add pages with AddPage and
 * redirect the export through ShownGrid.
 */
#include "screens/status/staffcounts.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "core/util/dates.h"
#include "platform/grid/view.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "screens/admin/gridexport.h"
#include "screens/masters/mastersupport.h"
#include "screens/status/searchcontrols.h"

#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Only the length is checked, not the characters: "20240305" becomes "2024-03-05", while a text of
// any other length passes through.
QString DashedDay(const QString &date)
{
    return date.size() == 8 ? date.left(4) + QLatin1Char('-') + date.mid(4, 2) + QLatin1Char('-') + date.mid(6, 2)
                            : date;
}

TStaffCountsForm::TStaffCountsForm(QWidget *owner, const char *code, const QString &caption) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("f") + QString::fromLatin1(code));
    setWindowTitle(caption);
    SetTag(1);
    setGeometry(0, 0, 1000, 700);
    auto *page = new QVBoxLayout(this);
    CA = NewHiddenNavigator(this, NickBit(FindB) | NickBit(Nick1B) | NickBit(CloseB));
    CA->SetButtonCaption(Nick1B, QStringLiteral("엑셀일괄등록"));

    SA = Named(new TqdPanel(this), "SA", {});
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("L222"));
    bool ok = SA->Init(&m_saAttr);
    auto *row = new QHBoxLayout(SA);
    FRMDAT_SA = StatusBoard::SearchDateEdit(SA, "FRMDAT_SA", "FRMDAT", QStringLiteral("시작일자"));
    TOODAT_SA = StatusBoard::SearchDateEdit(SA, "TOODAT_SA", "TOODAT", QStringLiteral("종료일자"));
    DEVCDE_SA = Named(new TqdPopEdit(SA), "DEVCDE_SA", QStringLiteral("배송사코드"));
    DEVNME_SA = StatusBoard::SearchTextEdit(SA, "DEVNME_SA", "DEVNME", QStringLiteral("배송사명"));
    // DEVNME_SA is handed to the lookup as its name field, so it has to be created before this
    // point.
    TqdPopEditAttr carrier = LookupAttr(
        QStringLiteral("DEVCDE"), QStringLiteral("배송사코드"),
        TLookupSql(QStringLiteral("Select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN (\"2\", \"3\", \"6\", \"7\") ")),
        QStringLiteral("I101"), QStringLiteral("SABUNN"), DEVNME_SA, SA);
    // Init stands to the left of && so that it runs even when the panel's Init has failed.
    // Swapping the operands would leave the edit unbound in that case. Both results are judged
    // together once the area is built.
    ok = DEVCDE_SA->Init(&carrier) && ok;
    row->addWidget(NamedLabel(SA, "PeriodLB", QStringLiteral("등록일자")));
    row->addWidget(FRMDAT_SA);
    row->addWidget(NamedLabel(SA, "TildeLB", QStringLiteral("~")));
    row->addWidget(TOODAT_SA);
    row->addWidget(NamedLabel(SA, "CarrierLB", QStringLiteral("배송사코드")));
    row->addWidget(DEVCDE_SA);
    row->addWidget(DEVNME_SA);
    row->addStretch();
    finda = NamedButton(SA, "finda", QStringLiteral("조회"));
    cxButton5 = NamedButton(SA, "cxButton5", QStringLiteral("엑셀저장"));
    row->addWidget(finda);
    row->addWidget(cxButton5);
    page->addWidget(SA);
    if (!ok)
        qApp->exit(1);

    cxPageControl1 = Named(new QTabWidget(this), "cxPageControl1", {});
    page->addWidget(cxPageControl1, 1);
    // This must stay the first page added, because Find switches to index 0 before it fills
    // cxGrid1.
    cxGrid1 = AddPage(QStringLiteral("집계"), "cxGrid1");

    // The usage row is written before the checks in Find, so a refused search is logged as well.
    // DoFind calls Find directly and does not pass through this handler.
    connect(finda, &QPushButton::clicked, this, [this] {
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, finda->text());
        Find();
    });
    connect(cxButton5, &QPushButton::clicked, this, &TStaffCountsForm::ExportShown);
}

// Pages are appended, so the order of the calls fixes the tab indexes. It needs cxPageControl1 to
// exist, which holds for a subclass constructor since the base has run by then.
Grid::View *TStaffCountsForm::AddPage(const QString &caption, const char *gridName)
{
    auto *grid = new Grid::View(cxPageControl1);
    grid->setObjectName(QString::fromLatin1(gridName));
    grid->setAccessibleName(QString::fromLatin1(gridName));
    cxPageControl1->addTab(grid, caption);
    return grid;
}

void TStaffCountsForm::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    // The presets apply to the first showing only; when the window is hidden and shown again, the
    // user's entries stay.
    if (m_shown)
        return;
    m_shown = true;
    // Clearing comes first, otherwise it would wipe the presets written below.
    SA->ClearValues();
    // A user with a company gets that company as carrier, and the code edit is disabled so it
    // cannot be changed there. Without a company it stays open, and Find insists on an entry.
    if (!Session.CompanyCode.isEmpty()) {
        DEVCDE_SA->setText(Session.CompanyCode);
        DEVNME_SA->setText(Session.CompanyName);
        DEVCDE_SA->setEnabled(false);
    }
    // The date comes from the local clock, not from the server.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    FRMDAT_SA->SetText(today);
    TOODAT_SA->SetText(today);
    FRMDAT_SA->setFocus();
}

// A statement run with these values needs exactly three placeholders: from, to, carrier. The
// carrier is trimmed just as in Find's check, so a code of blanks never gets as far as the query
// there.
QVariantList TStaffCountsForm::PeriodAndCarrier() const
{
    return {FRMDAT_SA->Text(), TOODAT_SA->Text(), DEVCDE_SA->text().trimmed()};
}

void TStaffCountsForm::Find()
{
    const QString from = FRMDAT_SA->Text(), to = TOODAT_SA->Text();
    if (!IsInDayRange(from, to, 31)) {
        ShowMsgDialog(QStringLiteral("조회일자 기간은 31일 범위 이내여야 합니다. "), mtInformation, mbOK, this, windowTitle());
        return;
    }
    if (DEVCDE_SA->text().trimmed().isEmpty()) {
        ShowMsgDialog(QStringLiteral("배송사를 등록해 주세요. "), mtInformation, mbOK, this, windowTitle());
        return;
    }
    cxPageControl1->setCurrentIndex(0);
    Net::DataSet rows;
    // Run has already shown the error, so there is nothing to add here; the grid keeps its former
    // rows.
    if (!Run(CountStatement(), PeriodAndCarrier(), rows))
        return;
    // Filling precedes the message, so an empty result also clears the rows of the previous
    // search.
    Fill(cxGrid1, rows);
    if (rows.rowCount() == 0)
        ShowMsgDialog(QStringLiteral("조회된 결과가 없습니다. "), mtInformation, mbOK, this, windowTitle());
}

// `rows` is assigned only when the query succeeds. Override cursors stack up, so both ways out
// must restore once; the failing one does so before the dialog opens, which would otherwise show
// the wait cursor.
bool TStaffCountsForm::Run(const QString &sql, const QVariantList &params, Net::DataSet &rows)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        if (!fKDM->db->Connected())
            fKDM->db->Connect();
        rows = fKDM->db->Open(sql, params);
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return false;
    }
    QApplication::restoreOverrideCursor();
    return true;
}

void TStaffCountsForm::Fill(Grid::View *grid, const Net::DataSet &rows, const QList<QPair<QString, QString>> &rename)
{
    Grid::Model *m = grid->model();
    // The column pairs are worked out once, before the rows. A result column whose name, after
    // renaming, has no grid column is left out, and a grid column without a partner is not
    // written.
    QList<QPair<int, int>> map;   // result column -> grid column
    for (int c = 0; c < rows.columnCount(); ++c) {
        QString name = rows.columns()[c].name;
        for (const auto &[from, to] : rename)
            if (from.compare(name, Qt::CaseInsensitive) == 0)
                name = to;
        const int g = m->ColIndexByName(name);
        if (g >= 0)
            map.append({c, g});
    }
    m->beginUpdate();
    m->clear();
    for (int r = 0; r < rows.rowCount(); ++r) {
        const int rec = m->appendRecord();
        // Column 0 carries the running number: result row 0 shows 1. It is written before the
        // mapped columns, so a result column mapped to it would replace the number.
        m->setNumber(rec, 0, r + 1);
        for (const auto &[c, g] : map) {
            const Grid::Kind kind = m->column(g).kind;
            // Numeric columns are stored as numbers, not text; an empty or unreadable value
            // becomes 0.
            if (kind == Grid::Kind::Number || kind == Grid::Kind::Integer)
                m->setNumber(rec, g, rows.text(r, c).toDouble());
            else
                m->setText(rec, g, rows.text(r, c));
        }
    }
    m->endUpdate();
}

void TStaffCountsForm::ExportShown()
{
    fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, cxButton5->text());
    // ShownGrid is virtual, so a subclass with several pages can answer the grid of the current
    // one; the base answers cxGrid1.
    SaveGridAsExcel(this, ShownGrid());
}
