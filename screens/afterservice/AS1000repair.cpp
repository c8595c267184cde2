// The ticket screen's repair steps: start and its cancel, completion and its
// cancel, shipping and its cancel. Each re-reads the stored state and holder
// first and writes only from the state it was offered in; the line states
// follow the ticket (completion "30", shipping "40", its cancel "30"), so the
// stock history counts the exchanges of completed and shipped tickets.
// Cleared times are stored as NULL.
#include "screens/afterservice/AS1000.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/servertransaction.h"
#include "core/util/dates.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/afterservice/aspicklist.h"
#include "screens/afterservice/asticket.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Said when a write of these steps fails. CancelStart is the exception: it stays silent and lets
// the reread list show the result.
const QString kSaveFailed = QStringLiteral("데이터 저장중 에러발생 하였습니다.");
// Appended to an UPDATE or DELETE, so the leading space is needed. Its three marks take customer,
// date and serial in that order, after the values of the SET part. A further state condition can
// be added behind it with " AND ...".
const QString kKey = QStringLiteral(" WHERE CUSCDE = ? AND AS_DAT = ? AND AS_SER = ?");

} // namespace

// Runs `writes` inside one server transaction and returns true only after a successful commit.
// False covers a transaction that did not start, in which case `writes` is never called, as well
// as a thrown std::exception and a failed commit. The exception's text is dropped here, so the
// caller has to tell the user.
bool TfAS1000::WriteAsOne(const std::function<void()> &writes)
{
    try {
        TServerTransaction unit(fKDM->db);
        if (!unit.Started())
            return false;
        writes();
        return unit.Commit();
    } catch (const std::exception &) {
        return false; // the transaction rolled back
    }
}

// The start checks in their order; the first fault is said and its field
// takes the focus.
bool TfAS1000::CheckStart()
{
    struct Check {
        bool fault;
        const char *message;
        QWidget *focus;
    };
    // All conditions are evaluated while the table is built, and the row order alone decides which
    // fault is reported: with DAMDNG and FAIL01 both empty, only the DAMDNG message appears.
    // SUNHUI and FAIL04 are optional; StartRepair stores them, but no row asks for them.
    const Check checks[] = {
        {DAMDNG->text().trimmed().isEmpty(), "수리담당을 입력하세요.", DAMDNG},
        {JOBGBN->Code().isEmpty(), "작업구분을 입력하세요.", JOBGBN},
        {INITST->Code().isEmpty(), "초기상태를 입력하세요.", INITST},
        {FAILGB->Code().isEmpty(), "고장형태를 입력하세요.", FAILGB},
        {FAIL01->Code().isEmpty(), "증상1를 선택하세요.", FAIL01},
        {FAIL02->Code().isEmpty(), "증상2를 선택하세요.", FAIL02},
        {FAIL03->Code().isEmpty(), "증상3을 선택하세요.", FAIL03},
    };
    for (const Check &c : checks)
        if (c.fault) {
            Say(QString::fromUtf8(c.message));
            c.focus->setFocus();
            return false;
        }
    return true;
}

// The result checks of adding a line (`withFee`: also the free/paid text)
// and of completing, in their order.
bool TfAS1000::CheckResult(bool withFee)
{
    const QString fee = FEEGBN->currentText();
    struct Check {
        bool fault;
        const char *message;
        QWidget *focus;
    };
    // SURYRM needs at least three characters, and spaces count because the text is not trimmed.
    // The fee row compares the whole displayed text, number and bracket included, so a changed
    // entry text in FEEGBN must be changed here too. With `withFee` false that row can't be a
    // fault.
    const Check checks[] = {
        {SURYRM->text().size() <= 2, "수리내역을 입력하세요.", SURYRM},
        {withFee && fee != QStringLiteral("0) 무상") && fee != QStringLiteral("1) 유상"),
         "『유/무상』을 정확히 입력하세요.", FEEGBN},
        {SURYST->Code().isEmpty(), "『수리내역 선택』은 필수 입력사항입니다.", SURYST},
    };
    for (const Check &c : checks)
        if (c.fault) {
            Say(QString::fromUtf8(c.message));
            c.focus->setFocus();
            return false;
        }
    return true;
}

// An installation ticket about to be started gets the installation's work
// kind, initial state, failure form and symptoms.
void TfAS1000::PresetInstallation()
{
    // Nothing is preset while m_loading is set, so a load that fills AS_GBN does not have its
    // other codes overwritten. The enabled start button stands for a ticket that can still be
    // started.
    if (m_loading || !btnStart->isEnabled() || AS_GBN->currentText() != QStringLiteral("설치"))
        return;
    JOBGBN->SetCode(QStringLiteral("10"));
    INITST->SetCode(QStringLiteral("40"));
    FAILGB->SetCode(QStringLiteral("21"));
    // Together with the three codes above, this fills each pick list that CheckStart demands,
    // which leaves DAMDNG for the user to enter. FAIL04 is not touched.
    for (TAsPickList *p : {FAIL01, FAIL02, FAIL03})
        p->SetCode(QStringLiteral("0"));
}

// Free or paid follows the result kind.
void TfAS1000::FeeFromResult()
{
    // "유상수리", for example, selects "1) 유상". A result kind outside these four leaves FEEGBN as it
    // stands, so a choice made by hand survives.
    const QString kind = SURYST->Code();
    if (kind == QStringLiteral("무상교환") || kind == QStringLiteral("무상수리"))
        FEEGBN->setCurrentText(QStringLiteral("0) 무상"));
    else if (kind == QStringLiteral("유상교환") || kind == QStringLiteral("유상수리"))
        FEEGBN->setCurrentText(QStringLiteral("1) 유상"));
}

// A labour code picked puts its amount into the labour field.
void TfAS1000::LabourChosen(int index)
{
    // The first entry and a cleared selection (index 0 or below) carry no labour amount to look
    // up, so the field keeps its value.
    if (index <= 0 || FEEAMT->Code().isEmpty())
        return;
    const int labour = fKDM->GetSqlInt(QStringLiteral("SELECT NUMRFD FROM TALVR_AS_DB.AS04 WHERE CUSCDE = ? AND "
                                                      "JOBCDE = 'A-S27' AND CDEKEY = ?"),
                                       {m_customer, FEEAMT->Code()});
    // A negative result is treated as no amount found and leaves the field alone. Zero is a valid
    // amount and is written.
    if (labour < 0)
        return;
    m_amounts.value(QStringLiteral("GIMAMT"))->setText(QString::number(labour));
    ShowEditedTotals();
}

// Moves a ticket from '10' to '20' and stores the start fields with the server's time. The order
// is: local field checks, reread of the stored row, guarded update, then a new search that reloads
// the screen.
void TfAS1000::StartRepair()
{
    // The button press is logged before any check, so refused attempts appear in the log as well.
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, btnStart->text());
    if (m_loaded.isEmpty() || !CheckStart())
        return;
    QString state, holder;
    // The stored holder must be the session's own company unless m_level is 0, which may act on
    // any agency's ticket. A refusal here is silent; ReRead has already shown an error if the
    // query itself failed.
    if (!ReRead(&state, &holder) || state != QLatin1String("10") || (holder != Session.CompanyCode && m_level != 0))
        return;
    // Disabled before the write so that a second click can't start the step again. Each failure
    // path after this point has to enable it again, because it returns without a new search.
    btnStart->setEnabled(false);
    // Read before the search below, which loads the fields anew.
    const bool installation = AS_GBN->currentText() == QStringLiteral("설치");
    try {
        // The state condition repeats the check made after ReRead. If another user moves the
        // ticket on in between, the update matches no row and their change stays.
        fKDM->db->Exec(QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET STACDE = '20', STARDT = NOW(), DAMDNG = ?, "
                                      "JOBGBN = ?, FAILGB = ?, SUNHUI = ?, INITST = ?, EXSRYN = ?, EXSRNM = ?, "
                                      "FAIL01 = ?, FAIL02 = ?, FAIL03 = ?, FAIL04 = ?")
                           + kKey + QStringLiteral(" AND STACDE = '10'"),
                       {DAMDNG->text().trimmed(), JOBGBN->Code(), FAILGB->Code(), SUNHUI->Code(), INITST->Code(),
                        QString::fromLatin1(EXSRYN->isChecked() ? "Y" : "N"), EXSRNM->text(), FAIL01->Code(),
                        FAIL02->Code(), FAIL03->Code(), FAIL04->Code(), m_customer, m_date, m_serial});
    } catch (const std::exception &) {
        Say(kSaveFailed);
        btnStart->setEnabled(true);
        return;
    }
    // focusedRecord() can be negative when no row has the focus; the first row is then used.
    Search(std::max(0, grdList->focusedRecord()));
    // The installation result is filled in only if the reloaded ticket really is in '20'. These
    // are field values for the later completion; nothing is stored by them here.
    if (installation && m_state == QLatin1String("20")) {
        SURYRM->setText(QStringLiteral("설치"));
        SURYST->SetCode(QStringLiteral("제품설치"));
    }
}

// Takes a ticket in '20' or '25' back to '10' and empties every field that StartRepair stored, so
// that the next start begins from blank values.
void TfAS1000::CancelStart()
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, btnCancelStart->text());
    if (m_loaded.isEmpty())
        return;
    QString state, holder;
    if (!ReRead(&state, &holder) || (state != QLatin1String("20") && state != QLatin1String("25"))
        || (holder != Session.CompanyCode && m_level != 0))
        return;
    try {
        fKDM->db->Exec(QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET STACDE = '10', STARDT = NULL, DAMDNG = '', "
                                      "JOBGBN = '', FAILGB = '', SUNHUI = '', INITST = '', EXSRYN = 'N', EXSRNM = '', "
                                      "FAIL01 = '', FAIL02 = '', FAIL03 = '', FAIL04 = ''")
                           + kKey + QStringLiteral(" AND STACDE IN ('20', '25')"),
                       {m_customer, m_date, m_serial});
    } catch (const std::exception &) {
        // a failed cancel is not said; the list shows what is stored
    }
    Search(std::max(0, grdList->focusedRecord()));
}

// Completes a ticket from '20' or '27'. The amounts are computed first, then the ticket and its
// AS11 lines are set to '30' in one transaction, so the two can't end up in different states
// through a failed write.
void TfAS1000::CompleteRepair()
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, btnComplete->text());
    if (m_loaded.isEmpty() || !CheckResult(false))
        return;
    QString state, holder;
    if (!ReRead(&state, &holder) || (state != QLatin1String("20") && state != QLatin1String("27"))
        || (holder != Session.CompanyCode && m_level != 0))
        return;
    btnComplete->setEnabled(false);
    // The server's date is used, so a wrong clock on the workstation does not affect the delay
    // rule. An empty answer ends the step as a failed save.
    const QString today = fKDM->GetServerTime(QStringLiteral("YYYYMMDD"));
    if (today.isEmpty()) {
        Say(kSaveFailed);
        btnComplete->setEnabled(true);
        return;
    }
    // A ticket older than five days needs a delay reason.
    if (m_date < AddDays(today, -5) && SURYJS->Code().isEmpty()) {
        // Dates are compared as YYYYMMDD text. With today 20240310 the limit is 20240305: a ticket
        // of that day passes, one of 20240304 needs a code in SURYJS.
        Say(QStringLiteral("접수일 기준 5일이 지났습니다. 수리지연사유를 입력하세요."));
        SURYJS->setFocus();
        btnComplete->setEnabled(true);
        return;
    }
    // Must run before feeKind is read. CheckResult(false) did not look at the fee text, and the
    // amounts below depend on it.
    FeeFromResult();
    const QString feeKind = TAsPickList::CodeOf(FEEGBN->currentText());
    const QVariantList key{m_customer, m_date, m_serial};
    bool done = false;
    try {
        AsTicket::Amounts a;
        // May throw, since it queries the server; it therefore stands inside the try, and before
        // the transaction is opened.
        StoredAmounts(feeKind, &a);
        TServerTransaction unit(fKDM->db);
        if (unit.Started()) {
            fKDM->db->Exec(QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET STACDE = '30', SURYDT = NOW(), SURYRM = ?, "
                                          "SURYST = ?, SURYJS = ?, SPCLCD = ?, SPCLNM = ?, FEEGBN = ?, FEEAMT = ?, "
                                          "ASMEMO = ?, GIMAMT = ?, OUTAMT = ?, PRTAMT = ?, CHNAMT = ?, ETCAMT = ?, "
                                          "EXRAMT = ?, DSCAMT = ?, GONAMT = ?, VATAMT = ?, TOTAMT = ?")
                               + kKey + QStringLiteral(" AND STACDE IN ('20', '27')"),
                           {SURYRM->text(), SURYST->Code(), SURYJS->Code(), SPCLCD->Code(),
                            AsTicket::WithoutQuotes(SPCLNM->text()), feeKind, FEEAMT->Code(), AsTicket::WithoutQuotes(ASMEMO->toPlainText()),
                            a.labour, a.callOut, a.parts, a.exchange, a.other, a.accessories, a.discount, a.supply,
                            a.vat, a.total, m_customer, m_date, m_serial});
            fKDM->db->Exec(QStringLiteral("UPDATE TALVR_AS_DB.AS11 SET STACDE = '30'") + kKey, key);
            done = unit.Commit();
        }
    } catch (const std::exception &) {
        done = false;
    }
    if (!done) {
        Say(kSaveFailed);
        btnComplete->setEnabled(true);
        return;
    }
    Search(std::max(0, grdList->focusedRecord()));
}

// Undoes a completion: the ticket's AS11 lines are deleted, the result fields emptied and the
// amounts set to zero. The ticket goes back to '20' even if it was completed from '27', as the
// earlier state is not kept.
void TfAS1000::CancelCompletion()
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, btnCancelComplete->text());
    if (m_loaded.isEmpty())
        return;
    QString state, holder;
    if (!ReRead(&state, &holder) || state != QLatin1String("30") || (holder != Session.CompanyCode && m_level != 0))
        return;
    const QVariantList key{m_customer, m_date, m_serial};
    const bool done = WriteAsOne([&] {
        fKDM->db->Exec(QStringLiteral("DELETE FROM TALVR_AS_DB.AS11") + kKey, key);
        fKDM->db->Exec(QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET STACDE = '20', SURYDT = NULL, SURYRM = '', "
                                      "SURYST = '', SURYJS = '', SPCLCD = '', SPCLNM = '', FEEGBN = '', "
                                      "FEEAMT = '', CHN_YN = 'N', GIMAMT = 0, OUTAMT = 0, PRTAMT = 0, CHNAMT = 0, "
                                      "ETCAMT = 0, EXRAMT = 0, DSCAMT = 0, GONAMT = 0, VATAMT = 0, TOTAMT = 0")
                           + kKey + QStringLiteral(" AND STACDE = '30'"),
                       key);
    });
    if (!done)
        Say(kSaveFailed);
    Search(std::max(0, grdList->focusedRecord()));
}

// Ships a completed ticket: '30' becomes '40' on the ticket and on its lines in one transaction,
// with the carrier fields stored beside the server's time.
void TfAS1000::Ship()
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, btnShip->text());
    if (m_loaded.isEmpty())
        return;
    QString state, holder;
    if (!ReRead(&state, &holder) || state != QLatin1String("30") || (holder != Session.CompanyCode && m_level != 0))
        return;
    btnShip->setEnabled(false);
    const QVariantList key{m_customer, m_date, m_serial};
    const bool done = WriteAsOne([&] {
        // The field's hint "송장번호" is never its text, so an untouched
        // waybill is stored empty.
        fKDM->db->Exec(QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET STACDE = '40', CHLDAT = NOW(), CHLGBN = ?, "
                                      "CHLTAK = ?, CHLDUN = ?")
                           + kKey + QStringLiteral(" AND STACDE = '30'"),
                       {CHLGBN->text(), CHLTAK->Code(), CHLDUN->text().trimmed(), m_customer, m_date, m_serial});
        fKDM->db->Exec(QStringLiteral("UPDATE TALVR_AS_DB.AS11 SET STACDE = '40'") + kKey, key);
    });
    if (!done) {
        Say(kSaveFailed);
        btnShip->setEnabled(true);
        return;
    }
    Search(std::max(0, grdList->focusedRecord()));
}

// Only m_level 0 may cancel a shipping, which is why the holder is read but not compared. The
// shipping time is cleared, while CHLGBN, CHLTAK and CHLDUN keep their stored values.
void TfAS1000::CancelShipping()
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, btnCancelShip->text());
    if (m_loaded.isEmpty() || m_level != 0)
        return;
    QString state, holder;
    if (!ReRead(&state, &holder) || state != QLatin1String("40"))
        return;
    const QVariantList key{m_customer, m_date, m_serial};
    const bool done = WriteAsOne([&] {
        fKDM->db->Exec(QStringLiteral("UPDATE TALVR_AS_DB.AS11 SET STACDE = '30'") + kKey, key);
        fKDM->db->Exec(QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET STACDE = '30', CHLDAT = NULL") + kKey
                           + QStringLiteral(" AND STACDE = '40'"),
                       key);
    });
    if (!done)
        Say(kSaveFailed);
    // The list is read again and the row at the same position loaded.
    Search(std::max(0, grdList->focusedRecord()));
}
