/*
 * Records a scan and keeps the host grid in step with the database. The constructor reshapes the
 * shared scan popup: it hides the fields that have no use here and adds a lookup for the product
 * kind. LabelEntered checks the kind and the order, writes L135 and then calls ShowInHost, which
 * updates a listed row in place or reads the new record back and appends it. The write has to come
 * first, because the read-back selects from L135.
 */
#include "screens/scans/LE5114W.h"

#include "core/data/kdm.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "screens/masters/radiogroup.h"
#include "screens/scans/scangrid.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

TScanEntryPopup::Options DialogOptions()
{
    TScanEntryPopup::Options o;
    o.FormName = QStringLiteral("fLE5114W");
    o.Caption = QStringLiteral("스 캔 등 록");
    o.FrameCaption = QStringLiteral("스 캔 등 록");
    o.FieldCaption = QStringLiteral("송장번호");
    o.Upper = false;
    return o;
}

} // namespace

TfLE5114W::TfLE5114W(QWidget *owner, TqdGrid *host) : TScanEntryPopup(owner, host, DialogOptions())
{
    // DUNCDE_SA is not a second field but another pointer to the base's scan field, so whatever
    // the base does with BACODE_SA happens to it as well. Only the object name changes, for
    // lookups by name.
    DUNCDE_SA = BACODE_SA;
    DUNCDE_SA->setObjectName(QStringLiteral("DUNCDE_SA"));
    DUNCDE_SA->setMaxLength(60);
    // Only the kind and the number: the receiver, order, mode and hint of
    // the label scans have no use here.
    for (const char *name : {"MEMNME_LB", "MEMNME_SA", "ORDCDE_LB", "ORDCDE_SA", "Radio1", "cxLabel1"})
        if (auto *w = findChild<QWidget *>(QString::fromLatin1(name)))
            w->hide();

    CA = NewHiddenNavigator(this, 0);
    SA = Named(new TqdPanel(cxGroupBox1), "SA", {});
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("A102"));
    if (!SA->Init(&m_saAttr))
        qApp->exit(1);
    auto *row = new QHBoxLayout(SA);
    row->setContentsMargins(0, 0, 0, 0);
    PUMNME_SA = Named(new TqdEdit(SA), "PUMNME_SA", {});
    PUMGBN_SA = Named(new TqdPopEdit(SA), "PUMGBN_SA", QStringLiteral("품목구분"));
    TqdPopEditAttr kind =
        LookupAttr(QStringLiteral("PUMGBN"), QStringLiteral("품목구분"),
                   TLookupSql(QStringLiteral("select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'W-004' ")),
                   QStringLiteral("J104"), QStringLiteral("CDEKEY"), PUMNME_SA, SA);
    kind.CodeKind = QStringLiteral("W-004");
    if (!PUMGBN_SA->Init(&kind) || !InitTextEdit(PUMNME_SA, QStringLiteral("PUMNME")))
        qApp->exit(1);
    row->addWidget(NamedLabel(SA, "PUMGBN_LB", QStringLiteral("폼목구분")));
    row->addWidget(PUMGBN_SA);
    row->addWidget(PUMNME_SA, 1);
    // Row 1 of the base's group box, across four columns. With a layout other than a grid the
    // panel is not placed here.
    if (auto *grid = qobject_cast<QGridLayout *>(cxGroupBox1->layout()))
        grid->addWidget(SA, 1, 0, 1, 4);
}

void TfLE5114W::showEvent(QShowEvent *event)
{
    // The base handler runs first, so the focus set here is the one that stands: the kind is
    // mandatory and is asked for before the number.
    TScanEntryPopup::showEvent(event);
    PUMGBN_SA->setFocus();
}

void TfLE5114W::LabelEntered(const QString &number)
{
    const QString kind = PUMGBN_SA->text().trimmed();
    if (kind.isEmpty()) {
        Say(QStringLiteral(" 품목 구분은 필수 입력 사항입니다"));
        FocusAfterScan(PUMGBN_SA);
        return;
    }
    Net::TRequest *db = fKDM->db;
    QString today;
    // For a number with rows of PIKCHK '1' and '4' the ORDER BY expression yields 0 and 1, and
    // DESC puts the '4' row first. A first row other than '4' therefore means that the number has
    // no overseas row at all.
    try {
        // Looked up by number alone, so an order of another kind is told so.
        const Net::DataSet order =
            db->Open(QStringLiteral("SELECT PIKCHK FROM L111 WHERE ORDCDE = ? ORDER BY PIKCHK = '4' DESC LIMIT 1"),
                     {number});
        if (order.rowCount() == 0) {
            Say(QStringLiteral(" 해당 운송장 번호에 대한 접수 내역이 없으므로 다음 작업을 진행할 수 없습니다."));
            return;
        }
        if (order.text(0, 0) != QLatin1String("4")) {
            Say(QStringLiteral(" 해당 건은 해외 입고 건이 아닙니다. "));
            return;
        }
        // The server's date, not the client's; the same value goes into the table and into a row
        // already listed.
        today = fKDM->GetServerTime(QStringLiteral("YYYYMMDD"));
        db->Exec(QStringLiteral("REPLACE INTO L135 (DUNCDE, SCNDAT, PUMGBN) VALUES (?, ?, ?)"), {number, today, kind});
        ShowInHost(number, today);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

void TfLE5114W::ShowInHost(const QString &number, const QString &today)
{
    TqdGrid *grid = Host();
    // A listed order is not read again: kind and kind name come from the dialog's fields and the
    // date is the one just written.
    const int listed = ScanGrid::Find(grid, QStringLiteral("DUNCDE"), number);
    if (listed >= 0) {
        grid->SetCell(PUMGBN_SA->text().trimmed(), grid->ColIndexByName(QStringLiteral("PUMGBN")), listed);
        grid->SetCell(PUMNME_SA->text(), grid->ColIndexByName(QStringLiteral("PUMNME")), listed);
        grid->SetCell(today, grid->ColIndexByName(QStringLiteral("SCNDAT")), listed);
        grid->viewport()->update();
        Beep();
        ClearLabel();
        return;
    }
    // The outer joins keep the scan record even when its kind has no J104 entry or its order no
    // name; those cells are then empty, not NULL.
    const Net::DataSet ds = fKDM->db->Open(
        QStringLiteral("SELECT B.SCNDAT, B.DUNCDE, B.PUMGBN, COALESCE(C.CDENME, '') AS PUMNME, "
                       "COALESCE(A.MEMNME, '') AS MEMNME FROM L135 B "
                       "LEFT OUTER JOIN J104 C ON C.JOBCDE = 'W-004' AND C.CDEKEY = B.PUMGBN "
                       "LEFT OUTER JOIN L111 A ON A.ORDCDE = B.DUNCDE AND A.PIKCHK = '4' "
                       "WHERE B.DUNCDE = ? LIMIT 1"),
        {number});
    if (ds.rowCount() == 0)
        return;
    QVariantMap values;
    // The cells are keyed by result column name, so the aliases of the SELECT have to match the
    // field names of the host grid's columns.
    for (int c = 0; c < ds.columnCount(); ++c)
        values.insert(ds.columns()[c].name, ds.text(0, c));
    AppendToHost(values);
    // The newest scan stands first.
    grid->SortColumn(0, true);
    grid->ShowBuffer();
    grid->scrollToTop();
}
