// Save and delete of the company approval screen: the company row and its
// users' copies of the approval and the kind are written together, or not
// at all.
#include "screens/admin/IE1010.h"

#include "core/data/kdm.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "core/util/text.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"

namespace {

const QString kNotSaved = QStringLiteral("데이타가 저장이 안되었습니다");

// Business and telephone numbers are stored without dashes, so 02-123-4567 goes into the table as
// 021234567.
QString digits(QString text) { return text.remove(QLatin1Char('-')).trimmed(); }
QString yn(bool on) { return on ? QStringLiteral("Y") : QStringLiteral("N"); }

} // namespace

// Reads the cells, checks the required ones, asks before an update, settles code and key, and only
// then writes. The grid receives the code and key after the write has succeeded, so a failure
// leaves the record as the operator typed it.
bool TfIE1010::Save(int record)
{
    if (m_saving || record < 0 || record >= cxGrid1->model()->recordCount())
        return false;
    // The dialogs below process events while they are open, so the grid could post and enter Save
    // again; such a call returns false. The guard clears the flag on every way out, exceptions
    // included.
    m_saving = true;
    const auto done = qScopeGuard([this] { m_saving = false; });
    Grid::Model *m = cxGrid1->model();

    const QString number = digits(cell(record, "SAUPNM"));
    const QString name = cell(record, "CMPNME").trimmed();
    const QString kind = cell(record, "GUUBUN").trimmed();
    const QString eubtae = ReplaceLookAlikes(cell(record, "EUBTAE"));
    const QString jonmok = ReplaceLookAlikes(cell(record, "JONMOK"));
    const QString address = ReplaceLookAlikes(cell(record, "CUSADD"));
    const QString daepyo = cell(record, "DAEPYO");
    const QString tel1 = digits(cell(record, "CMPTEL")), tel2 = digits(cell(record, "CMPTE2")),
                  tel3 = digits(cell(record, "CMPTE3")), tel4 = digits(cell(record, "CMPTE4"));
    // The literal must equal the grid's drop-down item. Any other text is stored as an empty
    // string.
    const QString method = cell(record, "BAEGBN") == QStringLiteral("택배") ? QStringLiteral("1") : QString();
    if (number.isEmpty()) {
        say(QStringLiteral("사업자 번호는 필수 입력 입니다. "));
        return false;
    }
    if (name.isEmpty()) {
        say(QStringLiteral("회사명은  필수 입력 입니다. "));
        return false;
    }
    if (kind.isEmpty()) {
        say(QStringLiteral("사업구분은  필수 입력 입니다. "));
        return false;
    }
    Net::TRequest *db = fKDM->db;
    bool exists = false;
    // The table decides between insert and update, not m_newRecord.
    try {
        exists = db->Open(QStringLiteral("SELECT SAUPNM FROM I101 WHERE SAUPNM = ?"), {number}).rowCount() > 0;
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return false;
    }
    if (exists && ShowMsgDialog(QStringLiteral("정보를 갱신하시겠습니까?. "), mtConfirmation, mbYes | mbNo, this,
                                windowTitle())
                      != mrYes)
        return false;

    const bool approved = flag(record, "SUNGIN"), api = flag(record, "APIUSE");
    // An existing code is kept, even when approval is withdrawn; a new one is drawn only for an
    // approved company that has none.
    QString code = exists ? cell(record, "SABUNN").trimmed() : QString();
    if (approved && code.isEmpty()) {
        code = fKDM->GetNextWaybillNo(QStringLiteral("06"), 1);
        // Without a code the company is not stored approved: it stays as it was.
        if (code.isEmpty()) {
            ShowMsgDialog(kNotSaved, mtError, mbOK, this, windowTitle());
            return false;
        }
    }
    // A key is made once and then kept. It needs a code and the interface flag: a new company with
    // both approval and APIUSE ticked gets code and key in the same save, while APIUSE without a
    // code leaves the key empty.
    QString key = exists ? cell(record, "APIKEY").trimmed() : QString();
    if (!code.isEmpty() && api && key.isEmpty())
        key = Admin::NewInterfaceKey();

    // The order must follow SUNGIN to ENTALL at the end of both column lists. The insert binds 15
    // values plus these 7, the update 14 plus these 7 plus the number for its WHERE.
    const QVariantList flags{yn(approved), yn(flag(record, "JUNCHK")), yn(flag(record, "ALTALK")),
                             yn(flag(record, "DELUSE")), yn(flag(record, "URLYES")), yn(api),
                             yn(flag(record, "ENTALL"))};
    const QString agency = cell(record, "BIZSAB").trimmed();
    bool ok = false;
    try {
        ok = TServerTransaction::Run(db, [&] {
            if (!exists) {
                db->Exec(QStringLiteral("INSERT INTO I101 (SAUPNM, CMPNME, GUUBUN, SABUNN, BIZSAB, EUBTAE, JONMOK, "
                                        "CUSADD, DAEPYO, CMPTEL, BAEGBN, CMPTE2, CMPTE3, CMPTE4, APIKEY, SUNGIN, JUNCHK, "
                                        "ALTALK, DELUSE, URLYES, APIUSE, ENTALL) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         QVariantList{number, name, kind, code, agency, eubtae, jonmok, address, daepyo, tel1, method,
                                      tel2, tel3, tel4, key}
                             + flags);
                // Returning true reports success to the transaction. The insert ends here, so the
                // users' rows are updated only for a company that already existed.
                return true;
            }
            db->Exec(QStringLiteral("UPDATE I101 SET CMPNME = ?, GUUBUN = ?, SABUNN = ?, BIZSAB = ?, EUBTAE = ?, "
                                    "JONMOK = ?, CUSADD = ?, DAEPYO = ?, CMPTEL = ?, BAEGBN = ?, CMPTE2 = ?, CMPTE3 = ?, "
                                    "CMPTE4 = ?, APIKEY = ?, SUNGIN = ?, JUNCHK = ?, ALTALK = ?, DELUSE = ?, URLYES = ?, "
                                    "APIUSE = ?, ENTALL = ? WHERE SAUPNM = ?"),
                     QVariantList{name, kind, code, agency, eubtae, jonmok, address, daepyo, tel1, method, tel2, tel3,
                                  tel4, key}
                         + flags + QVariantList{number});
            // the company's users carry its approval and kind
            db->Exec(QStringLiteral("UPDATE L001 SET SUNGIN = ?, GUUBUN = ? WHERE SAUPNM = ?"),
                     {yn(approved), kind, number});
            return true;
        });
    } catch (const std::exception &) {
        // An exception and a false result end alike, in the one message below.
        ok = false;
    }
    if (!ok) {
        ShowMsgDialog(kNotSaved, mtError, mbOK, this, windowTitle());
        return false;
    }
    m->setText(record, col("SABUNN"), code);
    m->setText(record, col("APIKEY"), key);
    m->setText(record, col("SAUPNM"), Admin::ShownBusinessNo(number));
    // Once stored, the number is the row's key, so clearing the mark closes that cell to typing.
    if (record == m_newRecord)
        m_newRecord = -1;
    return true;
}

// Users are found through the company code, the company itself through its business number. The
// users' J131 rows are removed and their L001 rows only marked as deleted, in one transaction with
// the delete of the company.
bool TfIE1010::deleteCompany(int record)
{
    const QString number = digits(cell(record, "SAUPNM"));
    const QString code = cell(record, "SABUNN").trimmed();
    Net::TRequest *db = fKDM->db;
    try {
        if (TServerTransaction::Run(db, [&] {
                // A company without a code skips both statements; with an empty value they would
                // match every user whose DAEPOO is empty.
                if (!code.isEmpty()) {
                    db->Exec(QStringLiteral("DELETE FROM J131 WHERE USERID IN (SELECT USERID FROM L001 WHERE DAEPOO = ?)"),
                             {code});
                    db->Exec(QStringLiteral("UPDATE L001 SET DELUSE = 'Y' WHERE DAEPOO = ?"), {code});
                }
                db->Exec(QStringLiteral("DELETE FROM I101 WHERE SAUPNM = ?"), {number});
                return true;
            }))
            return true;
        // Reached when the transaction reports failure without throwing. Both failure paths return
        // false, and DeleteClick then keeps the grid row.
        ShowMsgDialog(db->LastError(), mtError, mbOK, this, windowTitle());
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
    return false;
}
