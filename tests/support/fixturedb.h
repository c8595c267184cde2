#pragma once
// Statements of the tests' own set-up and clean-up. Other test programs work
// on the same tables at the same time, so a statement may meet a deadlock or
// a lock wait that runs out; the database then asks to try again, and these
// helpers do, a few times, before the failure goes on. They are for the
// fixtures' single statements (autocommit): a deadlock rolls back a whole
// transaction, which a retried statement would not repeat.
// Clean-up that runs in a destructor never throws (a throwing destructor
// ends the program): a failure is reported on stderr and the test goes on.
#include <QString>
#include <QVariantList>

#include <chrono>
#include <cstdio>
#include <exception>
#include <string_view>
#include <thread>

namespace TestDb {

// Deadlock (1213) and lock wait timeout (1205): the server's text of both
// ends in "try restarting transaction".
inline bool isLockConflict(const std::exception &e)
{
    return std::string_view(e.what()).find("try restarting transaction") != std::string_view::npos;
}

template <class F> decltype(auto) retryOnLock(F &&f, int attempts = 6)
{
    for (int attempt = 1;; ++attempt) {
        try {
            return f();
        } catch (const std::exception &e) {
            if (attempt >= attempts || !isLockConflict(e))
                throw;
            std::fprintf(stderr, "lock conflict in test set-up (attempt %d), trying again: %s\n", attempt, e.what());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25 * attempt));
    }
}

// Db::Exec(sql, params) retried on a lock conflict.
template <class Db> auto exec(Db &db, const QString &sql, const QVariantList &params = {})
{
    return retryOnLock([&] { return db.Exec(sql, params); });
}

// For destructors and other clean-up that must not throw; its statements
// go through exec(), which has retried already.
template <class F> void quietly(const char *what, F &&f) noexcept
{
    try {
        f();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "test clean-up failed (%s): %s\n", what, e.what());
    } catch (...) {
        std::fprintf(stderr, "test clean-up failed (%s)\n", what);
    }
}

} // namespace TestDb
