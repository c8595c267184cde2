// The ticket screen's export: the tickets of the search conditions as
// tab-separated text, one line per ticket with its repair lines' codes
// appended (the shared ticket export with the screen's five further columns).
#include "screens/afterservice/AS1000.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "screens/afterservice/asticketexport.h"

#include <QGuiApplication>
#include <QPushButton>

namespace {

// A ticket without repair lines ends after the ticket's own columns.
const AsTicketExport::Kind kTicketExport{
    .ticketExtras = true, .repairerName = true, .exchangeLinesOnly = false, .firstLineAlways = false};

} // namespace

QStringList TfAS1000::ExportHeadings() { return AsTicketExport::Headings(kTicketExport); }

bool TfAS1000::ExportTo(const QString &path, QString *why)
{
    QString conditions;
    QVariantList params;
    AppendConditions(conditions, params, true);
    return AsTicketExport::Write(fKDM->db, kTicketExport, conditions, params, path, why);
}

void TfAS1000::ExportExcel()
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, btnExcel->text());
    if (m_customer.isEmpty()) {
        Say(QStringLiteral("거래처코드를 입력하세요.\r"));
        return;
    }
    const QString path = AsTicketExport::AskPath(this);
    if (path.isEmpty())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QString why;
    const bool saved = ExportTo(path, &why);
    QGuiApplication::restoreOverrideCursor();
    Say(saved ? QStringLiteral("저장이 완료 되었습니다. ") : QStringLiteral("저장중 에러가 발생하였습니다. "));
}
