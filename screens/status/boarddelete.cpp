/*
 * Removes order lines from L222 and writes an L222_DEL record for each label deleted, both in the
 * same transaction so that neither is stored alone. The checks stand apart from the deletions:
 * DeleteAllowed and CanDeleteRow belong before DeleteOrderLines, MayForceDelete before
 * ForceDeleteLines. DeletionTime supplies the moment that a deletion passes on to its records.
 * Everything runs on the shared fKDM->db connection.
 */
#include "screens/status/boarddelete.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/servertransaction.h"
#include "platform/net/dataset.h"
#include "platform/net/neterror.h"
#include "platform/net/request.h"

#include <QWidget>

namespace StatusBoard {

namespace {

// A missing row or column reads as empty text, so callers cannot tell it from an empty value.
QString Text(const Net::DataSet &rows, int r, const char *column)
{
    const int c = rows.columnIndex(QString::fromLatin1(column));
    return c >= 0 && r < rows.rowCount() ? rows.text(r, c) : QString();
}

// 010-0000-0000 becomes 01000000000; blanks inside the number stay.
QString PlainPhone(QString phone)
{
    phone.remove(QLatin1Char('-'));
    return phone.trimmed();
}

void Record(Net::TRequest *db, const QString &label, const QString &order, const QString &phone, const QString &now)
{
    // ADDDAT takes the day from the first eight characters of now, ENTTME the whole moment. SABUNN
    // is the company of the session, not the company parameter of the deletion.
    db->Exec(QStringLiteral("INSERT INTO L222_DEL (BACODE, ADDDAT, USERID, SABUNN, ORDCDE, ENTTME, OWNTEL) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?)"),
             {label, now.left(8), Session.UserId, Session.CompanyCode, order, now, PlainPhone(phone)});
}

// Runs `work` in a transaction of its own; rolls back and rethrows on failure.
template <class F>
void InTransaction(Net::TRequest *db, F &&work)
{
    TServerTransaction tx(db);
    // Thrown before any work, or the statements would run outside a transaction.
    if (!tx.Started())
        throw Net::NetError(Net::NetError::Server, "the transaction of the deletion could not be started");
    try {
        work();
    } catch (...) {
        tx.Rollback();
        throw;
    }
    if (!tx.Commit())
        throw Net::NetError(Net::NetError::Server, "the deletion could not be committed");
}

} // namespace

QString DeletionTime()
{
    return fKDM->GetServerTime(QStringLiteral("YYYYMMDD HH:NN"));
}

// A line of another seller is settled by NEWSAB alone; the mall and EDI tests are reached only
// when the seller is empty or the company itself.
bool CanDeleteRow(const QString &label, const QString &company)
{
    const Net::DataSet line = fKDM->db->Open(
        QStringLiteral("SELECT PANCDE, SHPCDE, NEWSAB, ENTCDE FROM L222 WHERE BACODE = ?"), {label});
    if (!line.rowCount())
        return false;
    const QString seller = Text(line, 0, "PANCDE"), mall = Text(line, 0, "SHPCDE");
    if (!seller.isEmpty() && seller != company)
        return !Text(line, 0, "NEWSAB").isEmpty();
    if (!mall.isEmpty() && mall != company)
        return false;
    return !Text(line, 0, "ENTCDE").startsWith(QLatin1String("EDI"));
}

QStringList DeleteOrderLines(const QString &label, const QString &company, const QString &now)
{
    Net::TRequest *db = fKDM->db;
    QStringList deleted;
    InTransaction(db, [&] {
        // the order and telephone as stored: the board shows the phone reformatted or masked
        const Net::DataSet own =
            db->Open(QStringLiteral("SELECT ORDCDE, OWNTEL FROM L222 WHERE BACODE = ? FOR UPDATE"), {label});
        // A line already gone ends the work normally: an empty transaction is committed and the
        // answer is an empty list.
        if (!own.rowCount())
            return;
        const QString order = Text(own, 0, "ORDCDE"), phone = Text(own, 0, "OWNTEL");
        // FOR UPDATE holds the rows until the transaction ends, so a line cannot change between
        // the check below and its delete.
        const Net::DataSet lines = db->Open(
            QStringLiteral("SELECT BACODE FROM L222 WHERE ORDCDE = ? AND OWNTEL = ? ORDER BY BACODE FOR UPDATE"),
            {order, phone});
        // The given label goes in without a CanDeleteRow call, and skipping it in the loop keeps
        // it from being recorded twice.
        QStringList labels{label};
        for (int r = 0; r < lines.rowCount(); ++r)
            if (const QString other = Text(lines, r, "BACODE"); other != label && CanDeleteRow(other, company))
                labels << other;
        for (const QString &each : labels) {
            Record(db, each, order, phone, now);
            db->Exec(QStringLiteral("DELETE FROM L222 WHERE BACODE = ?"), {each});
        }
        deleted = labels;
    });
    return deleted;
}

void ForceDeleteLines(const QStringList &labels, const QString &now)
{
    Net::TRequest *db = fKDM->db;
    InTransaction(db, [&] {
        for (const QString &label : labels) {
            // Read before the deletes, since the record needs the order and telephone of a line
            // that is gone by then.
            const Net::DataSet line =
                db->Open(QStringLiteral("SELECT ORDCDE, CHNCDE, OWNTEL FROM L222 WHERE BACODE = ?"), {label});
            // CHNCDE is used as the match code of the continuation line. Empty must skip the extra
            // delete, or it would take the order's lines whose MATCDE is an empty text.
            const QString order = Text(line, 0, "ORDCDE"), next = Text(line, 0, "CHNCDE");
            if (!next.isEmpty())
                db->Exec(QStringLiteral("DELETE FROM L222 WHERE MATCDE = ? AND ORDCDE = ?"), {next, order});
            db->Exec(QStringLiteral("DELETE FROM L222 WHERE BACODE = ?"), {label});
            Record(db, label, order, Text(line, 0, "OWNTEL"), now);
        }
    });
}

QString DeleteQuestion()
{
    return QStringLiteral("배송현황이 주문접수 이거나 자사에서 생성한 자료및 \r할당된 자료만 삭제 가능합니다\r자료를 삭제 하시겠습니까..?");
}

// Checks shared with the edit dialog's delete: a company, its right to
// delete, a user kind that deletes.
bool DeleteAllowed(QWidget *owner, const QString &company)
{
    const auto say = [owner](const QString &text) {
        ShowMsgDialog(text, mtInformation, mbOK, owner, owner->windowTitle());
        return false;
    };
    if (company.isEmpty())
        return say(QStringLiteral("업체코드가 들어가 있어야 합니다. "));
    const Net::DataSet right = fKDM->db->Open(QStringLiteral("SELECT DELUSE FROM I101 WHERE SABUNN = ?"), {company});
    if (!right.rowCount() || right.text(0, 0) != QLatin1String("Y"))
        return say(QStringLiteral("사용권한이 없습니다. "));
    static const QStringList kinds = {QStringLiteral("판매자"), QStringLiteral("배송사"), QStringLiteral("판매/배송"),
                                      QStringLiteral("쇼핑몰"), QStringLiteral("슈퍼")};
    if (!kinds.contains(Session.UserKind))
        return say(QStringLiteral("작업권한이 없습니다.. "));
    return true;
}

bool MayForceDelete()
{
    if (Session.HeadAdmin == QLatin1String("Y"))
        return true;
    const Net::DataSet row = fKDM->db->Open(
        QStringLiteral("SELECT CDENME FROM J104 WHERE JOBCDE = 'L-120' AND CDEKEY = 'ForceDeleteUserIds'"));
    // An empty user id must stop here: a list such as A01,,B02 has an empty entry that would equal
    // it.
    if (!row.rowCount() || Session.UserId.isEmpty())
        return false;
    for (const QString &id : row.text(0, 0).split(QLatin1Char(',')))
        if (id.trimmed() == Session.UserId)
            return true;
    return false;
}

} // namespace StatusBoard
