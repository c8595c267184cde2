/*
 * Lists overseas orders beside their scan records and is the host of the scan dialog. Search
 * builds one WHERE clause with its parameters and uses both for a count and for a capped list,
 * then refills the grid. The grid is shared with TfLE5114W, which changes and appends rows in it
 * while it is open, so the column names have to suit both. DeleteScan and OpenScanDialog work on
 * grid rows, not on a kept result set.
 */
#include "screens/scans/LE5137.h"

#include "core/data/kdm.h"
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
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "screens/scans/LE5114W.h"
#include "screens/scans/scangrid.h"
#include "screens/scans/scanscreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

TALVORIN_REGISTER_SCREEN(TfLE5137);

namespace {

// The names are keys: Search fills the rows by the aliases of its SELECT, and the scan dialog
// writes cells by the same names. A renamed column has to be renamed in both places.
const ScanScreen::Column kColumns[] = {
    {"COLCNT", "행번", 40},      {"DUNCDE", "주문번호", 110},   {"SCNDAT", "스캔일자", 80},
    {"PUMGBN", "품목구분", 60}, {"PUMNME", "품목구분명", 120}, {"MEMNME", "고객명", 120},
};

// Shared by the count and the list so that both see the same orders. The outer join keeps orders
// without a scan; their L135 columns are NULL, which is why the SELECT wraps them in COALESCE.
const char kFrom[] = "FROM L111 A LEFT OUTER JOIN L135 B ON B.DUNCDE = A.ORDCDE ";

} // namespace

TfLE5137::TfLE5137(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fLE5137"));
    setWindowTitle(QStringLiteral("해외입고스캔등록-[LE5137]"));
    SetTag(1);
    auto *page = new QVBoxLayout(this);
    CA = NewHiddenNavigator(this, NickBit(FindB) | NickBit(DeleteB) | NickBit(CancelB) | NickBit(Nick1B));
    CA->SetButtonCaption(Nick1B, QStringLiteral("등 록"));
    CA->show();
    page->addWidget(CA);

    SA = Named(new TqdPanel(this), "SA", {});
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("A102"));
    if (!SA->Init(&m_saAttr))
        qApp->exit(1);
    auto *sa = new QGridLayout(SA);
    ADDDAT_SA = ScanScreen::DateEdit(SA, "ADDDAT_SA", "ADDDAT");
    ADDDA1_SA = ScanScreen::DateEdit(SA, "ADDDA1_SA", "ADDDA1");
    PUMNME_SA = Named(new TqdEdit(SA), "PUMNME_SA", {});
    PUMGBN_SA = Named(new TqdPopEdit(SA), "PUMGBN_SA", QStringLiteral("품목구분"));
    TqdPopEditAttr kind =
        LookupAttr(QStringLiteral("PUMGBN"), QStringLiteral("품목구분"),
                   TLookupSql(QStringLiteral("select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'W-004' ")),
                   QStringLiteral("J104"), QStringLiteral("CDEKEY"), PUMNME_SA, SA);
    kind.CodeKind = QStringLiteral("W-004");
    DUNCDE_SA = Named(new TqdEdit(SA), "DUNCDE_SA", QStringLiteral("주문번호"));
    if (!PUMGBN_SA->Init(&kind) || !InitTextEdit(PUMNME_SA, QStringLiteral("PUMNME"))
        || !InitTextEdit(DUNCDE_SA, QStringLiteral("DUNCDE"), QStringLiteral("주문번호")))
        qApp->exit(1);
    DUNCDE_SA->setMaxLength(60);
    cxBox1 = NamedCheckBox(SA, "cxBox1", QStringLiteral("등록"));
    NumTotCount = NamedLabel(SA, "NumTotCount", QStringLiteral("0"));
    NumCurCount = NamedLabel(SA, "NumCurCount", QStringLiteral("0"));
    sa->addWidget(NamedLabel(SA, "ADDDAT_LB", QStringLiteral("접수일자")), 0, 0);
    sa->addWidget(ADDDAT_SA, 0, 1);
    sa->addWidget(NamedLabel(SA, "TILDE_LB", QStringLiteral("~")), 0, 2);
    sa->addWidget(ADDDA1_SA, 0, 3);
    sa->addWidget(NamedLabel(SA, "PUMGBN_LB", QStringLiteral("품목구분")), 0, 4);
    sa->addWidget(PUMGBN_SA, 0, 5);
    sa->addWidget(PUMNME_SA, 0, 6);
    sa->addWidget(NamedLabel(SA, "DUNCDE_LB", QStringLiteral("주문번호")), 1, 0);
    sa->addWidget(DUNCDE_SA, 1, 1, 1, 3);
    sa->addWidget(cxBox1, 1, 4);
    sa->addWidget(NamedLabel(SA, "NumTotCount_LB", QStringLiteral("전체레코드 :")), 2, 0);
    sa->addWidget(NumTotCount, 2, 1);
    sa->addWidget(NamedLabel(SA, "NumCurCount_LB", QStringLiteral("조회된 레코드 :")), 2, 2);
    sa->addWidget(NumCurCount, 2, 3);
    page->addWidget(SA);

    DG = Named(new TqdPanel(this), "DG", {});
    SetAreaAttr(m_dgAttr, amDG, 3, CA, QStringLiteral("L111"));
    m_dgAttr.ActivationKind = 2;
    if (!DG->Init(&m_dgAttr))
        qApp->exit(1);
    // The kind code is hidden but has to stay a column: OpenScanDialog reads it from the row and
    // the dialog writes it back.
    grd = ScanScreen::ListGrid(DG, kColumns, [](TqdGridColAttr &col) {
        col.Visible = col.FieldName != QLatin1String("PUMGBN");
    });
    // Scanned orders are painted yellow.
    grd->OnCellColor = [](TqdGrid *grid, int, int dataRow, TColor &background, TColor &) {
        if (!ScanGrid::Text(grid, dataRow - 1, QStringLiteral("SCNDAT")).isEmpty())
            background = clYellow;
    };
    page->addWidget(DG, 1);
    connect(grd, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) {
        // The view's row is already 0-based. The bound keeps a double click below the last record
        // from opening the dialog.
        if (i.row() >= 0 && i.row() < grd->RecordCount())
            OpenScanDialog(i.row());
    });
}

void TfLE5137::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    // The form is set up at the first show only; showing it again later keeps the criteria the
    // user has entered.
    if (m_shown)
        return;
    m_shown = true;
    InitForm();
}

void TfLE5137::InitForm()
{
    // Clearing comes before the dates are set, so that today's date is what remains in both
    // fields.
    for (QLineEdit *e : SA->findChildren<QLineEdit *>())
        e->clear();
    cxBox1->setChecked(false);
    // The client's today, as the reception dates are entered by hand.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    ADDDAT_SA->SetText(today);
    ADDDA1_SA->SetText(today);
    ADDDAT_SA->setFocus();
}

void TfLE5137::DoCancel() { grd->CancelEdit(); }

void TfLE5137::Search()
{
    if (ADDDAT_SA->Text().trimmed().isEmpty()) {
        ShowMsgDialog(QStringLiteral("조회일자를 입력하여 주세요"), mtInformation, mbOK, this, windowTitle());
        ADDDAT_SA->setFocus();
        return;
    }
    // The counts are reset before the queries run, so a failed or empty search leaves them at 0
    // and not at the figures of the search before.
    NumTotCount->setText(QStringLiteral("0"));
    NumCurCount->setText(QStringLiteral("0"));
    QString where = QStringLiteral("WHERE A.PIKCHK = '4' ");
    // Parameters are added in the order of their placeholders. With number "123" the list is just
    // that number; with no number, a period, kind "01" and the box ticked it is from, to, "01",
    // and the tick adds a condition without a parameter.
    QVariantList params;
    const QString number = DUNCDE_SA->text().trimmed();
    if (!number.isEmpty()) {
        // The order number alone, whatever else is filled in.
        where += QStringLiteral("AND A.ORDCDE = ? ");
        params << number;
    } else {
        where += QStringLiteral("AND A.ADDDAT BETWEEN ? AND ? ");
        params << ADDDAT_SA->Text() << RPadHigh(ADDDA1_SA->Text(), 8);
        // A condition on the kind also drops unscanned orders, because their B.PUMGBN is NULL and
        // never equals a value.
        if (!PUMGBN_SA->text().trimmed().isEmpty()) {
            where += QStringLiteral("AND B.PUMGBN = ? ");
            params << PUMGBN_SA->text().trimmed();
        }
        if (cxBox1->isChecked())
            where += QStringLiteral("AND COALESCE(B.SCNDAT, '') <> '' ");
    }
    Net::DataSet rows;
    QString total;
    // Override cursors stack, so each way out after this line has to restore exactly once: the
    // catch block does it for a failure, the line after the fill for success.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // Counts without the J104 join, which is possible because the WHERE clause names only
        // columns of A and B. The total is not capped: with 5200 matches the screen shows 5200 as
        // total and 5000 as listed.
        const Net::DataSet count = fKDM->db->Open(
            QStringLiteral("SELECT Count(*) as ALLCNT ") + QString::fromLatin1(kFrom) + where, params);
        total = count.rowCount() ? count.text(0, 0) : QStringLiteral("0");
        // The J104 join and the LIMIT bring no placeholder of their own, so the parameters of the
        // count serve here unchanged.
        rows = fKDM->db->Open(
            QStringLiteral("SELECT 'N' AS CHKBOX, 0 AS COLCNT, A.ORDCDE AS DUNCDE, COALESCE(B.SCNDAT, '') AS SCNDAT, "
                           "COALESCE(B.PUMGBN, '') AS PUMGBN, A.MEMNME, COALESCE(C.CDENME, '') AS PUMNME ")
                + QString::fromLatin1(kFrom)
                + QStringLiteral("LEFT OUTER JOIN J104 C ON C.JOBCDE = 'W-004' AND C.CDEKEY = B.PUMGBN ") + where
                + QStringLiteral("ORDER BY A.CUSCDE, A.GIPDAT, A.ADMSER LIMIT %1").arg(kMaxRows),
            params);
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return;
    }
    QList<QVariantMap> list;
    list.reserve(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r) {
        QVariantMap row;
        for (int c = 0; c < rows.columnCount(); ++c)
            row.insert(rows.columns()[c].name, rows.text(r, c));
        list << row;
    }
    // The grid is emptied only now, after both reads have succeeded; when one fails, the former
    // rows stay.
    ScanGrid::Clear(grd);
    ScanGrid::Fill(grd, list);
    QApplication::restoreOverrideCursor();
    if (list.isEmpty()) {
        grd->setFocus();
        return;
    }
    NumTotCount->setText(total);
    NumCurCount->setText(QString::number(list.size()));
}

void TfLE5137::DeleteScan()
{
    // The grid counts its current row from 1; with 0 the result is -1 and nothing is deleted.
    const int row = grd->CurrentDataRow() - 1;
    if (row < 0 || row >= grd->RecordCount())
        return;
    try {
        // The table comes first and the grid second, so a failed delete leaves the row in view.
        // Only the scan record goes: the order stays in L111, and a later search can list it again
        // as unscanned.
        fKDM->db->Exec(QStringLiteral("DELETE FROM L135 WHERE DUNCDE = ?"),
                       {ScanGrid::Text(grd, row, QStringLiteral("DUNCDE"))});
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    ScanGrid::Remove(grd, row);
}

void TfLE5137::OpenScanDialog(int row)
{
    // Without a row the list is emptied, so that the grid then shows just what is scanned in this
    // dialog.
    if (row < 0)
        ScanGrid::Clear(grd);
    TfLE5114W dialog(this, grd);
    // The row's values are copied into the dialog, so entering the unchanged number again with
    // another kind overwrites the record and updates this same row.
    if (row >= 0) {
        dialog.PUMGBN_SA->setText(ScanGrid::Text(grd, row, QStringLiteral("PUMGBN")));
        dialog.PUMNME_SA->setText(ScanGrid::Text(grd, row, QStringLiteral("PUMNME")));
        dialog.DUNCDE_SA->setText(ScanGrid::Text(grd, row, QStringLiteral("DUNCDE")));
    }
    dialog.ShowModal();
}
