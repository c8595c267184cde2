#pragma once
// One session's connection to the database server. Every client connection
// of the middleware owns one, so each client's transactions are its own.
#include "platform/net/wire.h"
#include "server/config.h"

#include <cstdint>
#include <mysql.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Server {

class Backend {
public:
    Backend() = default;
    ~Backend();
    Backend(const Backend &) = delete;
    Backend &operator=(const Backend &) = delete;

    // Opens the session on the given database with the house character set
    // and SQL mode; false with error() set on failure.
    bool connect(const Config &cfg, const std::string &database);
    // The same on another account of the database server.
    bool connect(const Config &cfg, const std::string &user, const std::string &password,
                 const std::string &database);
    bool connected() const { return m_db != nullptr; }
    void close();
    // Replaces the link by a new one to the same database; false with error().
    bool reconnect();
    // True while the idle link stands: a link the database has closed (a
    // restart, KILL, its time-out) has something to read or no socket at all.
    bool linkStands();
    // Whether the link was inside a transaction at its last answer; still
    // known once the link is gone.
    bool wasInTransaction() const { return m_wasInTx; }
    // Error numbers of a link that is gone.
    static bool lostLink(unsigned code);

    // The statement text with each '?' marker outside literals replaced by
    // the matching value as a correctly escaped literal.
    bool bind(std::string_view sql, const std::vector<Net::Wire::Value> &params, std::string &out);

    bool query(const std::string &sql);
    // query() for a statement the client sent alone: outside a transaction a
    // statement refused with 1213 (a deadlock, or a cluster's certification
    // conflict with another node) changed nothing and is run again, up to
    // kConflictAttempts times in all. Inside a transaction the database has
    // rolled the whole transaction back, so the error goes to the client.
    bool querySingle(const std::string &sql);
    static constexpr int kConflictAttempts = 10;
    // Reads and frees every further result of the last statement (a CALL
    // sends a status result behind its own ones).
    bool drain();
    bool inTransaction();

    // Statements of the middleware's own operations: '?' markers bound to the
    // values, every row as texts (a NULL as nullopt); false with error() set.
    using Row = std::vector<std::optional<std::string>>;
    bool select(std::string_view sql, const std::vector<Net::Wire::Value> &params, std::vector<Row> &rows);
    bool run(std::string_view sql, const std::vector<Net::Wire::Value> &params, uint64_t *affected = nullptr);

    MYSQL *handle() { return m_db; }
    unsigned errorCode() const { return m_code; }
    const std::string &error() const { return m_error; }
    // Takes the database's last error into errorCode()/error().
    bool fail();
    bool fail(unsigned code, std::string message);

private:
    MYSQL *m_db = nullptr;
    const Config *m_cfg = nullptr;
    std::string m_user, m_password;   // the account of the link (for reconnect)
    std::string m_database;
    bool m_wasInTx = false;
    uint64_t m_maxPacket = 0;   // the database's max_allowed_packet; 0 unknown
    unsigned m_code = 0;
    std::string m_error;
    bool m_transactionLost = false;   // since the last answer, a 1213 ended the transaction
};

// The kind of a result column as the client sees it.
Net::Wire::Kind columnKind(const MYSQL_FIELD &f);

} // namespace Server
