#include "core/framework/servertransaction.h"

#include "platform/net/request.h"

namespace {
const QString kSavepoint = QStringLiteral("tv_unit");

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
