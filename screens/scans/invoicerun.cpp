/*
 * Runs the invoice interface for one customer over a computed range of days. Run checks the
 * customer code, takes the date from the server, fills the date fields through DateRange, sends
 * the request and judges the reply with Accepted. The end date is stored only after an accepted
 * reply, and both screens share that one stored value.
 */
#include "screens/scans/invoicerun.h"

#include "core/data/kdm.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdpopedit.h"
#include "core/framework/superform.h"
#include "core/lookup/editpopup.h"
#include "core/util/dates.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "platform/settings/store.h"

#include <QApplication>

namespace InvoiceRun {

namespace {
const QString kEndDate = QStringLiteral("dundat");
}

// With server date 20240310, To is 20240309. DeliveryBatch then starts at 20240208 after a stored
// run, else at 20240207. CompletionBatch starts on the stored date itself, so that day is covered
// again, or at 20240302 when nothing is stored.
Range DateRange(Screen screen, const QString &serverDate, const QString &dundat, bool stored)
{
    Range r;
    r.To = AddDays(serverDate, -1);
    if (screen == Screen::DeliveryBatch)
        // Only whether a run was stored counts, not its date.
        r.From = AddDays(serverDate, stored && !dundat.isEmpty() ? -31 : -32);
    else
        r.From = dundat.isEmpty() ? AddDays(r.To, -7) : dundat;
    return r;
}

// The comparison is exact and case-sensitive once trimmed: "OK" with a line break passes, "ok" or
// "OK 1" does not.
bool Accepted(const QString &reply) { return reply.trimmed() == QLatin1String("OK"); }

void Run(TSuperForm *form, Screen screen, TqdPopEdit *customer, TqdCalEdit *from, TqdCalEdit *to)
{
    const auto say = [form](const QString &text) {
        ShowMsgDialog(text, mtInformation, mbOK, form, form->windowTitle());
    };
    const QString code = customer->text().trimmed();
    if (code.isEmpty()) {
        say(QStringLiteral("업체코드를 입력하여 주세요"));
        customer->setFocus();
        return;
    }
    Net::TRequest *db = fKDM->db;
    QString serverDate;
    try {
        if (db->Open(QStringLiteral("SELECT CUSCDE FROM L009 WHERE CUSCDE = ? LIMIT 1"), {code}).rowCount() == 0) {
            say(QStringLiteral("작업권한이 없습니다."));
            customer->setFocus();
            return;
        }
        serverDate = fKDM->GetServerTime(QStringLiteral("YYYYMMDD"));
    } catch (const std::exception &e) {
        ShowProgramError(form, e);
        return;
    }
    Settings::Store store(Settings::Key::TalvorinInfo);
    const Range range = DateRange(screen, serverDate, store.text(kEndDate), store.contains(kEndDate));
    // Dates already in the fields are overwritten; the request below reads its range back from
    // these fields.
    from->SetText(range.From);
    to->SetText(range.To);
    QString reply;
    bool sent = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The exception is held in sent instead of leaving the function, so the wait cursor is
    // restored before a message appears.
    try {
        // The server checks the permission again and makes the call itself.
        reply = db->Named(QStringLiteral("InvoiceRun"), {code, from->Text(), to->Text()}).value(QStringLiteral("reply"));
        sent = true;
    } catch (const std::exception &) {
        sent = false;
    }
    QApplication::restoreOverrideCursor();
    if (!sent || !Accepted(reply)) {
        say(QStringLiteral("송장수동발번이 처리되지 못했습니다. 다시 실행해 주세요.."));
        return;
    }
    // A failed run leaves the old value, so a retry of the CompletionBatch starts from the same
    // day.
    store.setValue(kEndDate, to->Text());
    say(QStringLiteral("완료 되었습니다. ."));
}

} // namespace InvoiceRun
