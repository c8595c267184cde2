#pragma once
// The middleware's named operations: sign-in, passwords, the launcher's
// hand-off, the member sign-up and the update list. They run on the session's
// second database link (the account that alone may read and write the
// credentials) and decide which user the session is bound to; statements of
// a session run only once it is bound.
#include "platform/net/wire.h"
#include "server/backend.h"
#include "server/passwords.h"

#include <string>
#include <string_view>
#include <vector>

namespace Server {

class Server;

class Accounts {
public:
    Accounts(Server &server, Net::Wire::Channel &ch, const std::string &peer);

    // Runs the operation and answers on the channel.
    void handle(std::string_view name, const std::vector<Net::Wire::Value> &args);

    // Whether the operation may run before the session is bound.
    static bool allowedUnbound(std::string_view name);

    // The user the session is bound to; empty before a sign-in.
    const std::string &boundUser() const { return m_bound; }

    // Wraps every bare digest still stored (older rows) in Argon2id; logs
    // what it did. Run once at the start of the server.
    static void wrapStoredHashes(Server &server);

private:
    using Row = Backend::Row;
    using Args = std::vector<Net::Wire::Value>;
    class Reply;

    bool ensureLink();
    void dbFailure();
    void refuse(const std::string &message);

    void signIn(const Args &a);
    void changePassword(const Args &a);
    void setPassword(const Args &a, bool reset);
    void armHandoff();
    void redeemHandoff(const Args &a);
    void resumeSession(const Args &a);
    void checkPassword(const Args &a);
    void serverTime();
    void updateList();
    void signUpCompany(const Args &a);
    void signUpIdFree(const Args &a);
    void signUp(const Args &a);
    void invoiceRun(const Args &a);

    // The password against a stored hash of any form; a bare digest that
    // matches is wrapped in place (the row found by the key's column).
    Passwords::Verdict matches(const std::string &stored, const std::string &password, const char *table,
                               const char *keyColumn, const std::string &key);
    // Answers a check that could not run (counts nothing).
    void checkFailed(const std::string &userId);
    bool legacyHash(const std::string &password, std::string &out);
    void usageRow(const std::string &userId, const char *what, const std::string &localAddress);
    // Counts a wrong password; the count so far (5 when unreadable).
    int countWrongPassword(const std::string &userId);
    bool lockUser(const std::string &userId);
    // Binds the session and answers a fresh session key for further links.
    bool bind(const std::string &userId, Reply &reply);
    // The password's hash, dated ageDays before the server's date.
    bool storeHash(const std::string &userId, const std::string &password, int ageDays = 0);

    Server &m_server;
    Net::Wire::Channel &m_ch;
    const std::string &m_peer;
    Backend m_auth;
    std::string m_bound;
};

} // namespace Server
