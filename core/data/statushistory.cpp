/*
 * Numbers the status rows of an order line in L117 and keeps the highest number in CODAMT of the
 * line's L222 row. Append and Undo change both tables in one transaction, the caller's if one is
 * open and otherwise their own. The resolve functions turn a scanned label into the line to work
 * on, following at most one chain link. Two general helpers write a row by key, one looking first
 * and the other inserting first. Values are bound, while table and column names become part of the
 * statement text.
 */
#include "core/data/statushistory.h"

#include "core/framework/servertransaction.h"
#include "platform/net/dataset.h"
#include "platform/net/neterror.h"
#include "platform/net/request.h"

namespace StatusHistory {

namespace {

constexpr unsigned kDuplicateKey = 1062;

// Columns A and B give "A = ? AND B = ?". The key values must come in the same order, and an empty
// list would leave the WHERE without a condition.
QString Where(const QStringList &keyColumns)
{
    QStringList parts;
    for (const QString &c : keyColumns)
        parts << c + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(" AND "));
}

QString Assignments(const QStringList &columns)
{
    QStringList parts;
    for (const QString &c : columns)
        parts << c + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(", "));
}

// One marker is made per column, so values must match columns in number and order.
void Insert(Net::TRequest *db, const QString &table, const QStringList &columns, const QVariantList &values)
{
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    db->Exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
             values);
}

void Update(Net::TRequest *db, const QString &table, const QStringList &keyColumns, const QVariantList &keyValues,
            const QStringList &setColumns, const QVariantList &setValues)
{
    // Markers are filled from left to right and SET stands before WHERE, so the new values must
    // precede the key values.
    db->Exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, Assignments(setColumns), Where(keyColumns)),
             setValues + keyValues);
}

} // namespace

// A line without history gets 1, one whose highest number is 4 gets 5. The locking read sees the
// latest committed rows instead of the transaction's snapshot, so a retry does not draw the same
// taken number again.
int Writer::NextNumber(const QString &ordcde, const QString &matcde)
{
    const Net::DataSet ds = m_db->Open(QStringLiteral("SELECT COALESCE(MAX(ORDSLN), 0) FROM L117 "
                                                      "WHERE ORDCDE = ? AND MATCDE = ? FOR UPDATE"),
                                       {ordcde, matcde});
    return (ds.rowCount() ? ds.text(0, 0).toInt() : 0) + 1;
}

// Needs an open transaction, because the lock on the L222 row must last past its own statement to
// cover the numbering and the insert.
int Writer::AppendInOpenTransaction(const Row &row)
{
    // Two writers of one line queue on the line's own row instead of meeting
    // in the key gap of L117, where they would deadlock.
    m_db->Open(QStringLiteral("SELECT BACODE FROM L222 WHERE ORDCDE = ? AND MATCDE = ? FOR UPDATE"),
               {row.OrdCde, row.MatCde});
    for (int attempt = 1;; ++attempt) {
        const int number = NextNumber(row.OrdCde, row.MatCde);
        try {
            m_db->Exec(QStringLiteral("INSERT INTO L117 (ORDCDE, MATCDE, ORDSLN, BACODE, JNGNUM, JNGCDE, JNGDAT, "
                                      "JNGTIM, POSTNM, POSTSA, POSTTE, REVMAN, SABUNN, NOOCDE, MIINUM, JNGSAA) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {row.OrdCde, row.MatCde, number, row.BaCode, row.JngNum, row.JngCde, row.JngDat, row.JngTim,
                        row.PostNm, row.PostSa, row.PostTe, row.RevMan, row.SabUnn, row.NooCde, row.MiiNum,
                        row.JngSaa});
        } catch (const Net::NetError &e) {
            // A failed insert undoes only itself; the transaction stays open.
            if (e.serverCode() != kDuplicateKey)
                throw;
            // The first duplicate goes round again with a freshly drawn number; the second gives
            // up.
            if (attempt >= 2)
                throw Error("the status-history number of the line was taken twice by another writer");
            continue;
        }
        // Runs only after the insert succeeded, so CODAMT never receives a number that was
        // refused.
        m_db->Exec(QStringLiteral("UPDATE L222 SET CODAMT = ? WHERE ORDCDE = ? AND MATCDE = ?"),
                   {number, row.OrdCde, row.MatCde});
        return number;
    }
}

int Writer::Append(const Row &row)
{
    // Here the caller commits, so the number is final only once the caller's transaction is.
    if (m_db->InTransaction())
        return AppendInOpenTransaction(row);
    TServerTransaction tx(m_db);
    // Going on without a transaction would release the row lock after its own statement and could
    // leave the insert without its CODAMT update.
    if (!tx.Started())
        throw Net::NetError(Net::NetError::Server, "the transaction of the status history could not be started");
    const int number = AppendInOpenTransaction(row);
    if (!tx.Commit())
        throw Net::NetError(Net::NetError::Server, "the status history could not be committed");
    return number;
}

// Removes the line's rows that carry this JNGNUM, and answers how many were deleted; 0 means there
// were none.
int Writer::Undo(const QString &ordcde, const QString &matcde, const QString &jngnum)
{
    const auto run = [&] {
        const Net::ExecResult r = m_db->Exec(
            QStringLiteral("DELETE FROM L117 WHERE ORDCDE = ? AND MATCDE = ? AND JNGNUM = ?"), {ordcde, matcde, jngnum});
        // Recomputed from what remains: of rows 1, 2 and 3, removing 3 leaves 2, removing 2 leaves
        // 3, and removing the last remaining row leaves 0.
        m_db->Exec(QStringLiteral("UPDATE L222 SET CODAMT = (SELECT COALESCE(MAX(O.ORDSLN), 0) FROM L117 O "
                                  "WHERE O.ORDCDE = ? AND O.MATCDE = ?) WHERE ORDCDE = ? AND MATCDE = ?"),
                   {ordcde, matcde, ordcde, matcde});
        return static_cast<int>(r.rowsAffected);
    };
    if (m_db->InTransaction())
        return run();
    TServerTransaction tx(m_db);
    if (!tx.Started())
        throw Net::NetError(Net::NetError::Server, "the transaction of the status history could not be started");
    const int deleted = run();
    if (!tx.Commit())
        throw Net::NetError(Net::NetError::Server, "the status history could not be committed");
    return deleted;
}

// Takes the line as found without checking it, so the caller must have read it from L222. The
// result starts as the line itself and is redirected only if the chained line exists.
WorkingLine ResolveChained(Net::TRequest *db, const QString &ordcde, const QString &matcde, const QString &chncde,
                           const QString &bacode)
{
    WorkingLine line;
    line.Found = true;
    line.ScannedLabel = bacode;
    line.OrdCde = ordcde;
    line.MatCde = matcde;
    line.BaCode = bacode;
    if (chncde.isEmpty())
        return line;
    const Net::DataSet ds = db->Open(QStringLiteral("SELECT BACODE, MATCDE FROM L222 WHERE ORDCDE = ? AND MATCDE = ?"),
                                     {ordcde, chncde});
    // A chain code that leads to no row of the same order falls back to the line itself, with
    // Chained left unset.
    if (ds.rowCount() == 0)
        return line;
    line.Chained = true;
    // Only the working label and line code change; ScannedLabel keeps the label passed in.
    line.BaCode = ds.text(0, 0).toUpper();
    line.MatCde = ds.text(0, 1);
    return line;
}

WorkingLine ResolveLabel(Net::TRequest *db, const QString &bacode)
{
    const Net::DataSet ds =
        db->Open(QStringLiteral("SELECT ORDCDE, MATCDE, CHNCDE, BACODE FROM L222 WHERE BACODE = ?"), {bacode});
    if (ds.rowCount() == 0) {
        // An unknown label answers a line with nothing filled in but the label, so callers must
        // test Found first.
        WorkingLine none;
        none.ScannedLabel = bacode;
        return none;
    }
    // Passes the label as stored in L222, which then also becomes ScannedLabel in place of the
    // text given.
    return ResolveChained(db, ds.text(0, 0), ds.text(0, 1), ds.text(0, 2), ds.text(0, 3));
}

// Answers true when a row was updated, the opposite sense of InsertElseUpdate. The lock from the
// lookup holds until the write only inside an open transaction.
bool UpdateElseInsert(Net::TRequest *db, const QString &table, const QStringList &keyColumns,
                      const QVariantList &keyValues, const QStringList &setColumns, const QVariantList &setValues,
                      const QStringList &insertColumns, const QVariantList &insertValues)
{
    const Net::DataSet found = db->Open(
        QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1 FOR UPDATE").arg(table, Where(keyColumns)), keyValues);
    if (found.rowCount() > 0) {
        Update(db, table, keyColumns, keyValues, setColumns, setValues);
        return true;
    }
    Insert(db, table, insertColumns, insertValues);
    return false;
}

// Answers true when the row was inserted. The server may report a duplicate on any unique key,
// while the update finds its row by keyColumns, so both must lead to the same row.
bool InsertElseUpdate(Net::TRequest *db, const QString &table, const QStringList &insertColumns,
                      const QVariantList &insertValues, const QStringList &keyColumns, const QVariantList &keyValues,
                      const QStringList &setColumns, const QVariantList &setValues)
{
    try {
        Insert(db, table, insertColumns, insertValues);
        return true;
    } catch (const Net::NetError &e) {
        // Only a duplicate key leads on to the update; every other server error goes to the
        // caller.
        if (e.serverCode() != kDuplicateKey)
            throw;
    }
    Update(db, table, keyColumns, keyValues, setColumns, setValues);
    return false;
}

} // namespace StatusHistory
