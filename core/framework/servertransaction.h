#pragma once
// One unit of work on a middleware connection that is rolled back unless
// Commit() is called. Inside a transaction the screen already holds, it
// becomes a savepoint of that transaction, so a failure undoes only this
// unit and leaves the screen's transaction open.
#include <QString>

namespace Net {
class TRequest;
}

class TServerTransaction {
public:
    explicit TServerTransaction(Net::TRequest *connection);
    ~TServerTransaction();
    TServerTransaction(const TServerTransaction &) = delete;
    TServerTransaction &operator=(const TServerTransaction &) = delete;

    // False when neither a transaction nor a savepoint could be opened.
    bool Started() const { return m_started; }
    bool Nested() const { return m_nested; }
    bool Commit();
    void Rollback();

private:
    Net::TRequest *m_conn;
    bool m_started = false;
    bool m_nested = false;
    bool m_done = false;
};
