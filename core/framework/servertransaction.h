#pragma once
// One unit of work on a middleware connection that is rolled back unless
// Commit() is called. Inside a transaction the screen already holds, it
// becomes a savepoint of that transaction, so a failure undoes only this
// unit and leaves the screen's transaction open.
#include <QString>
#include <functional>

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

    // Runs unit in a transaction of its own and commits it. When the
    // database refused a statement or the commit with 1213 (a deadlock, or a
    // cluster's certification conflict), everything was rolled back and the
    // whole unit runs again, up to kAttempts times; only then does the
    // failure stand. The unit returns false (or throws) on failure, and must
    // be safe to run again: statements only, no state of the screen changed
    // before the commit. Inside a transaction the caller already holds, a
    // conflict has rolled that transaction back, so the unit runs once, as a
    // savepoint. Other exceptions pass through to the caller.
    static bool Run(Net::TRequest *connection, const std::function<bool()> &unit);
    static constexpr int kAttempts = 10;

private:
    Net::TRequest *m_conn;
    bool m_started = false;
    bool m_nested = false;
    bool m_done = false;
};
