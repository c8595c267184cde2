/*
 * Wraps one unit of work in a transaction, or in a savepoint when the connection already has one
 * open. The constructor opens it, the first Commit or Rollback ends it, and the destructor rolls
 * back whatever was not ended. Run repeats the unit on a conflict, recognised by the exception's
 * code or by a changed ConflictCount.
 */
#include "core/framework/servertransaction.h"

#include "platform/net/request.h"

#include <QRandomGenerator>
#include <QThread>

#include <algorithm>

namespace {
const QString kSavepoint = QStringLiteral("tv_unit");

// Turns an exception into false, so a savepoint rollback started by the destructor cannot throw
// out of it.
bool execQuietly(Net::TRequest *conn, const QString &sql)
{
    try {
        conn->Exec(sql);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}
} // namespace

TServerTransaction::TServerTransaction(Net::TRequest *connection) : m_conn(connection)
{
    if (!m_conn)
        return;
    if (m_conn->InTransaction()) {
        m_nested = true;
        m_started = execQuietly(m_conn, QStringLiteral("SAVEPOINT ") + kSavepoint);
    } else {
        m_started = m_conn->StartTransaction();
    }
}

TServerTransaction::~TServerTransaction()
{
    if (!m_done)
        Rollback();
}

bool TServerTransaction::Commit()
{
    if (!m_started || m_done)
        return false;
    // Set before the attempt, so a failed commit is not followed by a rollback from the
    // destructor.
    m_done = true;
    if (m_nested)
        return execQuietly(m_conn, QStringLiteral("RELEASE SAVEPOINT ") + kSavepoint);
    return m_conn->Commit();
}

void TServerTransaction::Rollback()
{
    if (!m_started || m_done)
        return;
    m_done = true;
    if (m_nested)
        execQuietly(m_conn, QStringLiteral("ROLLBACK TO SAVEPOINT ") + kSavepoint);
    else
        m_conn->Rollback();
}

bool TServerTransaction::Run(Net::TRequest *connection, const std::function<bool()> &unit)
{
    if (!connection)
        return false;
    for (int attempt = 1;; ++attempt) {
        // Read anew for each attempt, so an earlier conflict does not count again.
        const quint64 conflictsBefore = connection->ConflictCount();
        bool nested = false;
        bool conflict = false;
        try {
            // Lives inside the try block: a unit that failed is rolled back before the conflict
            // test and the pause.
            TServerTransaction tx(connection);
            nested = tx.Nested();
            if (!tx.Started())
                return false;
            if (unit() && tx.Commit())
                return true;
        } catch (const Net::NetError &e) {
            if (e.serverCode() != 1213)
                throw;
            conflict = true;
        }
        conflict = conflict || connection->ConflictCount() != conflictsBefore;
        if (!conflict || nested || attempt >= kAttempts)
            return false;
        // A random pause below a doubling ceiling: writers that met once do
        // not meet again in step, and the other one finishes first.
        const quint32 ceiling = std::min(5U << attempt, 200U);
        QThread::msleep(1 + QRandomGenerator::global()->bounded(ceiling));
    }
}
