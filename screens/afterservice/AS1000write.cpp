// The ticket screen's writes: a new reception, the transfer to another
// agency, the save of an edited ticket, the cancel of a reception and the
// delete. Every write re-reads the stored state and holder first.
#include "screens/afterservice/AS1000.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "core/util/dates.h"
#include "platform/grid/view.h"
#include "platform/net/neterror.h"
#include "platform/net/request.h"
#include "screens/afterservice/asmodelfield.h"
#include "screens/afterservice/aspicklist.h"
#include "screens/afterservice/asticket.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The server's error number for a duplicate key. Receive tries again on this one only; any other
// error ends its attempts.
constexpr unsigned kDuplicateKey = 1062;
const QString kSaveFailed = QStringLiteral("데이터 저장중 에러발생 하였습니다.");

// Keeps the digits and drops everything else, so "2024-03-05" becomes "20240305". Text without
// digits gives an empty string.
QString digitsOf(const QString &text)
{
    QString out;
    for (const QChar c : text)
        if (c.isDigit())
            out += c;
    return out;
}

double amountOf(const QLineEdit *e) { return QString(e->text()).remove(QLatin1Char(',')).toDouble(); }

} // namespace

// Empties the screen and switches it to entering a new ticket. m_inserting is set before
// ApplyState so that the controls are set for that mode, and Receive refuses to store anything
// without it.
void TfAS1000::NewTicket()
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, btnNew->text());
    ClearTicket();
    m_inserting = true;
    FEEGBN->setCurrentIndex(0);
    ApplyState();
    CUSTNM->setFocus();
}

// The reception checks in their order; the first fault is said, its field
// takes the focus and nothing is written.
bool TfAS1000::CheckReception()
{
    struct Check {
        bool fault;
        const char *message;
        QWidget *focus;
    };
    // The three parts are joined without hyphens for the length check, which asks for at least
    // nine characters: 02, 123 and 4567 just pass.
    const QString tel = CUSTTL1->text() + CUSTTL2->text() + CUSTTL3->text();
    const QString model = PRDCDE->Code();
    // A model typed by hand is accepted only if the pick list has an entry for its code.
    const bool listed = !PRDCDE->EntryOf(model).isEmpty();
    const QString bought = digitsOf(SALEDT->text());
    // The size limits give the longest text still refused, so a name needs two characters, an
    // address ten, and both JEJOYM and the symptom four. The purchase date must have exactly eight
    // digits and exist in the calendar: 20240230 has the length but is refused. A short address
    // sends the focus to CUSTZP, the zip field before it.
    const Check checks[] = {
        {CUSTNM->text().trimmed().size() <= 1, "고객명을 입력하세요.", CUSTNM},
        {tel.size() <= 8, "고객 전화번호를 입력하세요.", CUSTTL1},
        {CUSTAD->text().size() <= 9, "고객 주소를 입력하세요.", CUSTZP},
        {model.isEmpty() || !listed, "접수모델을 입력하세요.", PRDCDE},
        {JEJOYM->text().size() <= 3, "제조번호를 입력하세요.", JEJOYM},
        {CSFAIL->text().trimmed().size() <= 3, "고장증상을 입력하세요.", CSFAIL},
        {bought.size() != 8 || !IsValidDate(bought), "구입일자를 입력하세요.", SALEDT},
    };
    for (const Check &c : checks)
        if (c.fault) {
            Say(QString::fromUtf8(c.message));
            c.focus->setFocus();
            return false;
        }
    return true;
}

// CUSTNM .. SVCORD as received, in the order of the reception columns.
QVariantList TfAS1000::ReceptionValues() const
{
    const QString freight = CHKAMT->text().trimmed();
    // The values are bound by position in two statements, the INSERT of Receive and the UPDATE of
    // Save. A value added, removed or moved here needs the same change in both column lists. An
    // empty freight field is stored as "0", and a SVCORD that is no number becomes 0.
    return {CUSTNM->text().trimmed(),
            CUSTTL1->text() + QLatin1Char('-') + CUSTTL2->text() + QLatin1Char('-') + CUSTTL3->text(),
            CUSTZP->text(),
            CUSTAD->text(),
            CUSTA2->text(),
            TAsPickList::CodeOf(PRDCDE->currentText()),
            JEJOYM->text(),
            digitsOf(SALEDT->text()),
            CSFAIL->text().trimmed(),
            AS_GBN->currentText(),
            TAKCDE->Code(),
            DUNCDE->text().trimmed(),
            freight.isEmpty() ? QStringLiteral("0") : freight,
            SALEGB->Code(),
            SVCORD->text().toInt()};
}

// Stores a new ticket in state '10' under the server's date and the next serial of that day, with
// the session's company as its holder. The screen stays in insert mode until the row is stored, so
// after a failure the user can press the button again with the entries intact.
void TfAS1000::Receive()
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, btnReceive->text());
    if (m_customer.isEmpty()) {
        Say(QStringLiteral("거래처코드를 입력하세요.\r"));
        return;
    }
    if (!m_inserting || !CheckReception())
        return;
    btnReceive->setEnabled(false);
    // An empty date keeps the loop below from running at all, and the reception is then reported
    // as failed.
    const QString day = fKDM->GetServerTime(QStringLiteral("YYYYMMDD"));
    QVariantList values = ReceptionValues();
    bool saved = false;
    // A reception that loses the day's serial to another one takes the next
    // serial once more.
    for (int attempt = 0; attempt < 2 && !saved && !day.isEmpty(); ++attempt) {
        // The serial is counted over the whole day, not per customer. If the highest is 7, this
        // reception tries 8; should another one store 8 first, the second attempt reads the
        // maximum again and takes 9.
        const int serial =
            fKDM->GetSqlInt(QStringLiteral("SELECT MAX(AS_SER) + 1 FROM TALVR_AS_DB.AS10 WHERE AS_DAT = ?"), {day});
        if (serial < 1)
            break;
        // Built anew in each attempt because the serial changes. The five leading values, the
        // reception values and the memo follow the INSERT's column order; STACDE and YIGSAU are
        // literals in the statement and have no value here.
        QVariantList params{m_customer, day, serial, Session.UserId, Session.CompanyCode};
        params += values;
        params << AsTicket::WithoutQuotes(ASMEMO->toPlainText());
        try {
            fKDM->db->Exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS10 (CUSCDE, AS_DAT, AS_SER, INPUSR, YIGCDE, "
                                          "STACDE, YIGSAU, CUSTNM, CUSTTL, CUSTZP, CUSTAD, CUSTA2, PRDCDE, JEJOYM, "
                                          "SALEDT, CSFAIL, AS_GBN, TAKCDE, DUNCDE, CHKAMT, SALEGB, SVCORD, ASMEMO) "
                                          "VALUES (?, ?, ?, ?, ?, '10', '', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                          "?, ?)"),
                           params);
            saved = true;
        } catch (const Net::NetError &e) {
            // A duplicate key lets the loop go on to its second and last attempt.
            if (e.serverCode() != kDuplicateKey)
                break;
        } catch (const std::exception &) {
            break;
        }
    }
    if (!saved) {
        Say(kSaveFailed);
        btnReceive->setEnabled(true);
        return;
    }
    // Left before the search, so that the reloaded list is not handled in insert mode.
    m_inserting = false;
    Search(0);
}

// The stored state and holder of the loaded ticket; false when it is gone
// or cannot be read.
bool TfAS1000::ReRead(QString *state, QString *holder)
{
    // On false the two outputs are left unset, so callers must test the result before they look at
    // them. A query error is shown here, while a ticket that is gone is not reported; callers
    // simply return in both cases.
    try {
        const Net::DataSet row = fKDM->db->Open(
            QStringLiteral("SELECT STACDE, YIGCDE FROM TALVR_AS_DB.AS10 WHERE CUSCDE = ? AND AS_DAT = ? AND AS_SER = ?"),
            {m_customer, m_date, m_serial});
        if (row.rowCount() == 0)
            return false;
        *state = row.text(0, 0);
        *holder = row.text(0, 1);
        return true;
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return false;
    }
}

// Hands a ticket that is still in '10' to the agency chosen in YIGCDE, with the reason code from
// YIGSAU. Both must be chosen, otherwise nothing happens.
void TfAS1000::Transfer()
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, btnTransfer->text());
    if (m_loaded.isEmpty() || YIGSAU->Code().isEmpty() || YIGCDE->Code().isEmpty())
        return;
    QString state, holder;
    if (!ReRead(&state, &holder) || state != QLatin1String("10")
        || (holder != Session.CompanyCode && m_level != 0))
        return;
    try {
        // The old holder is part of the condition. If another user transfers the ticket after the
        // reread, the update finds no row and does not override that transfer. The new holder is
        // the YIGCDE in the SET part, the old one the last value.
        fKDM->db->Exec(QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET YIGDAT = NOW(), YIGSAU = ?, YIGCDE = ? "
                                      "WHERE CUSCDE = ? AND AS_DAT = ? AND AS_SER = ? AND STACDE = '10' AND YIGCDE = ?"),
                       {YIGSAU->Code(), YIGCDE->Code(), m_customer, m_date, m_serial, holder});
    } catch (const std::exception &) {
        // a failed transfer is not said; the list shows what is stored
    }
    Search(std::max(0, grdList->focusedRecord()));
}

// Stores an edited ticket without changing its state. How much is written depends on the state
// shown: the reception columns alone, or these plus the repair, amount and shipping columns.
void TfAS1000::Save()
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, btnSave->text());
    if (m_loaded.isEmpty())
        return;
    const QString fee = FEEGBN->currentText();
    if (fee != QStringLiteral("0) 무상") && fee != QStringLiteral("1) 유상")) {
        Say(QStringLiteral("『유/무상』을 정확히 입력하세요."));
        return;
    }
    QString state, holder;
    if (!ReRead(&state, &holder) || (holder != Session.CompanyCode && m_level != 0))
        return;
    // A transferred reception ("이관접수") can be edited only by m_level 0, a plain one ("접수") by its
    // holder too.
    const bool receptionOnly = m_stateText == QStringLiteral("접수")
                               || (m_stateText == QStringLiteral("이관접수") && m_level == 0);
    const bool whole = QStringList{QStringLiteral("수리중"), QStringLiteral("수리완료"), QStringLiteral("교환대기"),
                                   QStringLiteral("출고완료")}
                           .contains(m_stateText);
    // Any other state text means that the ticket is not editable, and the save ends without a
    // message.
    if (!receptionOnly && !whole)
        return;
    QString sql = QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET CUSTNM = ?, CUSTTL = ?, CUSTZP = ?, CUSTAD = ?, "
                                 "CUSTA2 = ?, PRDCDE = ?, JEJOYM = ?, SALEDT = ?, CSFAIL = ?, AS_GBN = ?, TAKCDE = ?, "
                                 "DUNCDE = ?, CHKAMT = ?, SALEGB = ?, SVCORD = ?, ASMEMO = ?");
    QVariantList params = ReceptionValues();
    params << AsTicket::WithoutQuotes(ASMEMO->toPlainText());
    try {
        // The statement and its values grow side by side, so each column added to the text needs
        // its value at the same place in the list. The key values come last because the WHERE part
        // is appended after this block.
        if (whole) {
            const QString feeKind = TAsPickList::CodeOf(fee);
            AsTicket::Amounts a;
            StoredAmounts(feeKind, &a);
            sql += QStringLiteral(", DAMDNG = ?, JOBGBN = ?, FAILGB = ?, SUNHUI = ?, INITST = ?, EXSRYN = ?, EXSRNM = ?, "
                                  "FAIL01 = ?, FAIL02 = ?, FAIL03 = ?, FAIL04 = ?, SURYRM = ?, SURYST = ?, SURYJS = ?, "
                                  "SPCLCD = ?, SPCLNM = ?, FEEGBN = ?, FEEAMT = ?, GIMAMT = ?, OUTAMT = ?, PRTAMT = ?, "
                                  "CHNAMT = ?, ETCAMT = ?, EXRAMT = ?, DSCAMT = ?, GONAMT = ?, VATAMT = ?, TOTAMT = ?, "
                                  "CHLGBN = ?, CHLTAK = ?, CHLDUN = ?");
            params << DAMDNG->text() << JOBGBN->Code() << FAILGB->Code() << SUNHUI->Code() << INITST->Code()
                   << QString::fromLatin1(EXSRYN->isChecked() ? "Y" : "N") << EXSRNM->text() << FAIL01->Code()
                   << FAIL02->Code() << FAIL03->Code() << FAIL04->Code() << SURYRM->text() << SURYST->Code()
                   << SURYJS->Code() << SPCLCD->Code() << AsTicket::WithoutQuotes(SPCLNM->text()) << feeKind << FEEAMT->Code()
                   << a.labour << a.callOut << a.parts << a.exchange << a.other << a.accessories << a.discount
                   << a.supply << a.vat << a.total << CHLGBN->text() << CHLTAK->Code() << CHLDUN->text().trimmed();
        }
        sql += QStringLiteral(" WHERE CUSCDE = ? AND AS_DAT = ? AND AS_SER = ?");
        params << m_customer << m_date << m_serial;
        fKDM->db->Exec(sql, params);
    } catch (const std::exception &) {
        Say(kSaveFailed);
        return;
    }
    // Reached only after a successful write; a failed one returns above with the button still
    // enabled, so the save can be repeated.
    btnSave->setEnabled(false);
    Search(std::max(0, grdList->focusedRecord()));
}

// Computes the ticket's amounts from the stored AS11 lines and the fields on the screen. Labour
// comes from the GIMAMT field if `shownLabour` is set, otherwise from the AS04 row of the chosen
// FEEAMT code, or 0 without a code. Query errors are not caught here, so callers keep the call
// inside their own try.
void TfAS1000::StoredAmounts(const QString &feeKind, AsTicket::Amounts *out, bool shownLabour)
{
    const int labour = shownLabour            ? int(amountOf(m_amounts.value(QStringLiteral("GIMAMT"))))
                       : FEEAMT->Code().isEmpty() ? 0
                                                  : fKDM->GetSqlInt(QStringLiteral("SELECT NUMRFD FROM TALVR_AS_DB.AS04 WHERE CUSCDE = ? "
                                                            "AND JOBCDE = 'A-S27' AND CDEKEY = ?"),
                                             {m_customer, FEEAMT->Code()});
    QList<AsTicket::LineAmount> lines;
    const Net::DataSet rows = fKDM->db->Open(
        QStringLiteral("SELECT GNRAMT, CHNCHA FROM TALVR_AS_DB.AS11 WHERE CUSCDE = ? AND AS_DAT = ? AND AS_SER = ?"),
        {m_customer, m_date, m_serial});
    for (int r = 0; r < rows.rowCount(); ++r)
        lines.append({rows.text(r, 0).toDouble(), rows.text(r, 1).toDouble()});
    *out = AsTicket::Compute(feeKind, std::max(0, labour), lines, amountOf(m_amounts.value(QStringLiteral("OUTAMT"))),
                             amountOf(m_amounts.value(QStringLiteral("ETCAMT"))),
                             amountOf(m_amounts.value(QStringLiteral("EXRAMT"))),
                             amountOf(m_amounts.value(QStringLiteral("DSCAMT"))));
}

// Cancels a reception after a confirmation. The AS11 lines are deleted, but the ticket row stays
// and is marked '44'; DeleteTicket is the step that removes the row itself.
void TfAS1000::CancelReception()
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, btnCancelRecv->text());
    if (m_loaded.isEmpty())
        return;
    QString state, holder;
    if (!ReRead(&state, &holder) || (holder != Session.CompanyCode && m_level != 0))
        return;
    // Asked after the reread, so a user who may not cancel the ticket never sees the question. Any
    // answer but yes leaves the data untouched.
    if (ShowMsgDialog(QStringLiteral("해당 AS접수건을 접수취소하시겠습니까?"), mtConfirmation, mbYes | mbNo, this,
                      windowTitle())
        != mrYes)
        return;
    const QVariantList key{m_customer, m_date, m_serial};
    bool done = false;
    try {
        TServerTransaction unit(fKDM->db);
        if (unit.Started()) {
            fKDM->db->Exec(QStringLiteral("DELETE FROM TALVR_AS_DB.AS11 WHERE CUSCDE = ? AND AS_DAT = ? AND AS_SER = ?"),
                           key);
            fKDM->db->Exec(QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET STACDE = '44' "
                                          "WHERE CUSCDE = ? AND AS_DAT = ? AND AS_SER = ?"),
                           key);
            done = unit.Commit();
        }
    } catch (const std::exception &) {
        done = false;
    }
    if (!done)
        Say(QStringLiteral("접수취소중 에러발생 하였습니다."));
    Search(std::max(0, grdList->focusedRecord()));
}

// Removes the ticket, its lines and its photo in one transaction, so that a failure leaves all
// three in place. m_level 4 is refused with a message before anything is read; a foreign holder is
// refused silently, as in the other steps.
void TfAS1000::DeleteTicket()
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, btnDelete->text());
    if (m_loaded.isEmpty())
        return;
    if (m_level == 4) {
        Say(QStringLiteral("해당 AS접수건을 삭제할 권한이 없습니다."));
        return;
    }
    QString state, holder;
    if (!ReRead(&state, &holder) || (holder != Session.CompanyCode && m_level != 0))
        return;
    if (ShowMsgDialog(QStringLiteral("해당 AS접수건을 삭제하시겠습니까?"), mtConfirmation, mbYes | mbNo, this,
                      windowTitle())
        != mrYes)
        return;
    // The position is noted before the row disappears, and the search at the end uses it to load
    // the ticket that has moved up into that place.
    const int row = std::max(0, grdList->focusedRecord());
    const QVariantList key{m_customer, m_date, m_serial};
    bool done = false;
    try {
        TServerTransaction unit(fKDM->db);
        if (unit.Started()) {
            fKDM->db->Exec(QStringLiteral("DELETE FROM TALVR_AS_DB.AS11 WHERE CUSCDE = ? AND AS_DAT = ? AND AS_SER = ?"),
                           key);
            fKDM->db->Exec(QStringLiteral("DELETE FROM TALVR_AS_DB.AS10 WHERE CUSCDE = ? AND AS_DAT = ? AND AS_SER = ?"),
                           key);
            // The photo is kept under the base customer's key.
            fKDM->db->Exec(
                QStringLiteral("DELETE FROM TALVR_AS_DB.AS10_IMG WHERE CUSCDE = ? AND AS_DAT = ? AND AS_SER = ?"),
                {AsTicket::BaseCustomerCode(), m_date, m_serial});
            // Records which ticket was deleted. It uses m_loaded, which still names the ticket
            // because the new search comes later.
            fKDM->WriteErrLog(Session.LocalAddress, QStringLiteral("AS Delete"), QLatin1Char(' ') + m_loaded);
            done = unit.Commit();
        }
    } catch (const std::exception &) {
        done = false;
    }
    if (!done)
        Say(QStringLiteral("삭제중 에러발생 하였습니다."));
    Search(row);
}
