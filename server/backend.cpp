/*
 * Keeps one client link to the database and turns statement templates and values into SQL text,
 * results and error state. connect() sets up the handle and session; select() and run() pass
 * through bind(), query() and drain(), so the link is free for the next statement when they
 * succeed. Failures end in fail(), which stores the code and message that callers read afterwards.
 * The transaction state is tracked beside this, because it decides whether a refused statement may
 * be repeated and has to stay known after the link is gone.
 */
#include "server/backend.h"

#include "platform/net/sqltext.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <random>
#include <thread>

namespace Server {

using Net::Wire::Tag;
using Net::Wire::Value;

namespace {
// Every MySQL-dialect server behaves alike under this mode: strict writes,
// no ANSI quotes, GROUP BY as the statements are written.
constexpr const char *kInitSql =
    "SET SESSION sql_mode='STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION'";
} // namespace

Backend::~Backend()
{
    if (m_db) mysql_close(m_db);
}

// Clearing the handle makes connected() false and keeps the destructor from closing it a second
// time.
void Backend::close()
{
    if (m_db) mysql_close(m_db);
    m_db = nullptr;
}

// Has to follow the failing call directly, since the next client library call on the handle
// overwrites its error. Always returns false, so callers can write "return fail()".
bool Backend::fail()
{
    m_code = mysql_errno(m_db);
    m_error = mysql_error(m_db);
    // A deadlock or a cluster conflict rolled the whole transaction back.
    if (m_code == 1213) m_transactionLost = true;
    return false;
}

// For errors found on this side; code 0 marks those without a database error number. The
// transaction state stays untouched, as nothing was sent.
bool Backend::fail(unsigned code, std::string message)
{
    m_code = code;
    m_error = std::move(message);
    return false;
}

bool Backend::connect(const Config &cfg, const std::string &database)
{
    return connect(cfg, cfg.dbUser, cfg.dbPassword, database);
}

bool Backend::connect(const Config &cfg, const std::string &user, const std::string &password,
                      const std::string &database)
{
    // A new login starts without a transaction, so the two flags are reset here. A caller that
    // needs wasInTransaction() about the old link has to ask before connecting again.
    if (m_db) mysql_close(m_db);
    m_cfg = &cfg;
    m_user = user;
    m_password = password;
    m_database = database;
    m_wasInTx = false;
    m_transactionLost = false;
    m_db = mysql_init(nullptr);
    if (!m_db) return fail(0, "out of memory");
    unsigned timeout = 10;
    unsigned noLocalFiles = 0;   // the database must not read the middleware's files
    // Options take effect only when set between mysql_init() and mysql_real_connect().
    mysql_optionsv(m_db, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
    mysql_optionsv(m_db, MYSQL_OPT_LOCAL_INFILE, &noLocalFiles);
    mysql_optionsv(m_db, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    mysql_optionsv(m_db, MYSQL_INIT_COMMAND, kInitSql);
    const bool viaSocket = !cfg.dbSocket.empty();
    if (!mysql_real_connect(m_db, viaSocket ? "localhost" : cfg.dbHost.c_str(), user.c_str(),
                            password.c_str(), database.empty() ? nullptr : database.c_str(),
                            viaSocket ? 0 : unsigned(cfg.dbPort),
                            viaSocket ? cfg.dbSocket.c_str() : nullptr, CLIENT_MULTI_RESULTS))
        return fail();
    // The database drops a link whose statement exceeds this; such a
    // statement is refused here instead, and the link stays.
    if (mysql_query(m_db, "SELECT @@max_allowed_packet") != 0) return fail();
    if (MYSQL_RES *res = mysql_store_result(m_db)) {
        if (MYSQL_ROW row = mysql_fetch_row(res); row && row[0]) m_maxPacket = std::strtoull(row[0], nullptr, 10);
        mysql_free_result(res);
    }
    return true;
}

// The old link's open transaction, session variables and temporary tables end with it. connect()
// closes any handle it still finds, so the closed one is cleared first.
bool Backend::reconnect()
{
    if (m_db) mysql_close(m_db);
    m_db = nullptr;
    return connect(*m_cfg, m_user, m_password, m_database);
}

// Polls with a zero timeout, so it never waits. Call it only with no answer outstanding: unread
// data looks the same as a closed link, and a failed poll also counts as down.
bool Backend::linkStands()
{
    const auto fd = mysql_get_socket(m_db);
    if (fd == MARIADB_INVALID_SOCKET) return false;
    pollfd p{int(fd), POLLIN | POLLRDHUP, 0};
    if (::poll(&p, 1, 0) != 0) return false;   // between statements the database sends nothing
    // Refreshed only while the link stands; on a false return the older value remains and tells
    // whether a transaction went down with the link.
    m_wasInTx = inTransaction();
    return true;
}

// The 2xxx codes come from the client library when the connection breaks; the others are sent by
// the server as it ends the session. A deadlock (1213) or an oversized statement (1153) is absent
// because the link survives it.
bool Backend::lostLink(unsigned code)
{
    switch (code) {
    case 2006:   // server has gone away
    case 2013:   // lost connection during query
    case 2055:   // lost connection (extended)
    case 1053:   // server shutdown in progress
    case 1927:   // connection was killed
    case 4031:   // disconnected by the server for inactivity
        return true;
    default:
        return false;
    }
}

// Copies the template and fills markers from left to right: "a=? AND b='?'" with the integer 5
// becomes "a=5 AND b='?'". The counts must match exactly, otherwise it fails and the partial text
// in out must not be used. The handle has to be connected, since escaping follows the link's
// character set.
bool Backend::bind(std::string_view sql, const std::vector<Value> &params, std::string &out)
{
    out.clear();
    out.reserve(sql.size() + 16 * params.size());
    size_t next = 0;
    for (size_t i = 0; i < sql.size();) {
        size_t skip = Net::Wire::skipLiteral(sql, i);
        if (skip != i) {
            out.append(sql.substr(i, skip - i));
            i = skip;
            continue;
        }
        if (sql[i] != '?') {
            out.push_back(sql[i++]);
            continue;
        }
        ++i;
        if (next >= params.size()) return fail(0, "more parameter markers than values");
        const Value &v = params[next++];
        switch (v.tag) {
        case Tag::Null: out += "NULL"; break;
        case Tag::Int: out += std::to_string(v.i); break;
        case Tag::Float: {
            // SQL has no literal for NaN or infinity. Seventeen significant digits bring a double
            // back unchanged; 0.1 is written as 0.10000000000000001.
            if (!std::isfinite(v.f)) return fail(0, "a parameter is not a finite number");
            char buf[40];
            std::snprintf(buf, sizeof buf, "%.17g", v.f);
            out += buf;
            break;
        }
        case Tag::Text: {
            size_t at = out.size();
            // Escaping can double every byte and adds a terminating zero, and the opening quote
            // needs one more. For "it's" 11 bytes are set aside, 5 are written after the quote,
            // and the resize below cuts the rest before the closing quote is added.
            out.resize(at + 2 * v.s.size() + 3);
            out[at] = '\'';
            unsigned long n = mysql_real_escape_string(m_db, out.data() + at + 1, v.s.data(),
                                                       (unsigned long)v.s.size());
            out.resize(at + 1 + n);
            out.push_back('\'');
            break;
        }
        }
    }
    if (next != params.size()) return fail(0, "more values than parameter markers");
    return true;
}

bool Backend::query(const std::string &sql)
{
    // The extra byte is the command code sent ahead of the text: with a limit of 1000, 999 bytes
    // pass and 1000 are refused. A limit of 0 skips the test.
    if (m_maxPacket && sql.size() + 1 > m_maxPacket)
        return fail(1153, "NetServer: the statement of " + std::to_string(sql.size())
                              + " bytes exceeds the database's max_allowed_packet of "
                              + std::to_string(m_maxPacket) + " bytes");
    // Recorded before sending, so that if the link breaks during the statement wasInTransaction()
    // still gives the state it began in.
    m_wasInTx = inTransaction();
    if (mysql_real_query(m_db, sql.data(), (unsigned long)sql.size()) != 0) return fail();
    m_transactionLost = false;   // the answer carries the current state again
    // A START TRANSACTION opened one even before any statement ran in it.
    m_wasInTx = inTransaction();
    return true;
}

bool Backend::querySingle(const std::string &sql)
{
    // Asked once, before the first try: a 1213 makes inTransaction() false, so a later check would
    // take the last statement of a rolled-back transaction for a lone one and repeat it without
    // the others.
    const bool alone = !inTransaction();
    for (int attempt = 1;; ++attempt) {
        if (query(sql)) return true;
        if (!alone || m_code != 1213 || attempt >= kConflictAttempts) return false;
        // A random pause below a doubling ceiling: writers that met once do
        // not meet again in step, and the other one finishes first.
        static thread_local std::mt19937 random{std::random_device{}()};
        // The ceiling is 4 ms after the first try, then 8, 16, 32, 64 and from the sixth on 100.
        // Ten tries have nine pauses, at most 524 ms together.
        const int ceiling = std::min(2 << attempt, 100);
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(1, ceiling)(random)));
    }
}

// Results left unread would make the next statement fail as out of sync. A positive code is an
// error in a later result, a negative one means there are no more.
bool Backend::drain()
{
    bool ok = true;
    while (mysql_more_results(m_db)) {
        int rc = mysql_next_result(m_db);
        if (rc > 0) {
            fail();
            ok = false;
            break;
        }
        if (rc < 0) break;
        if (MYSQL_RES *r = mysql_store_result(m_db)) mysql_free_result(r);
    }
    return ok;
}

bool Backend::select(std::string_view sql, const std::vector<Value> &params, std::vector<Row> &rows)
{
    rows.clear();
    std::string text;
    if (!bind(sql, params, text) || !query(text)) return false;
    MYSQL_RES *res = mysql_store_result(m_db);
    if (!res) {
        // No result set is normal for a statement without columns; with columns it means that
        // fetching the result failed.
        if (mysql_field_count(m_db) != 0) return fail();
        return drain();
    }
    const unsigned n = mysql_num_fields(res);
    while (MYSQL_ROW row = mysql_fetch_row(res)) {
        // The lengths keep values containing zero bytes whole.
        const unsigned long *len = mysql_fetch_lengths(res);
        Row r(n);
        for (unsigned c = 0; c < n; ++c)
            if (row[c]) r[c] = std::string(row[c], len[c]);
        rows.push_back(std::move(r));
    }
    mysql_free_result(res);
    return drain();
}

bool Backend::run(std::string_view sql, const std::vector<Value> &params, uint64_t *affected)
{
    std::string text;
    if (!bind(sql, params, text) || !query(text)) return false;
    if (MYSQL_RES *res = mysql_store_result(m_db)) mysql_free_result(res);
    // Read before drain(), because each further result replaces the count.
    if (affected) *affected = mysql_affected_rows(m_db);
    return drain();
}

// Reads the status flags of the last answer from the handle, without a round trip to the database.
bool Backend::inTransaction()
{
    // An error answer does not carry the state: after a rolled-back
    // transaction the last known one would still say "in a transaction".
    if (m_transactionLost) return false;
    unsigned status = 0;
    mariadb_get_infov(m_db, MARIADB_CONNECTION_SERVER_STATUS, &status);
    return status & SERVER_STATUS_IN_TRANS;
}

// BIT values arrive as raw bytes, hence Blob. TEXT and BLOB columns share type codes, so the
// character set separates them: a utf8mb4 VARCHAR is Text, a VARBINARY is Blob. Numbers and dates
// also carry the binary character set, so it is tested for string types alone. Unlisted types,
// such as that of SELECT NULL, go as Text.
Net::Wire::Kind columnKind(const MYSQL_FIELD &f)
{
    using Net::Wire::Kind;
    switch (f.type) {
    case MYSQL_TYPE_TINY: case MYSQL_TYPE_SHORT: case MYSQL_TYPE_LONG: case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONGLONG: case MYSQL_TYPE_YEAR:
        return Kind::Int;
    case MYSQL_TYPE_FLOAT: case MYSQL_TYPE_DOUBLE:
        return Kind::Float;
    case MYSQL_TYPE_DECIMAL: case MYSQL_TYPE_NEWDECIMAL:
        return Kind::Decimal;
    case MYSQL_TYPE_DATE: case MYSQL_TYPE_NEWDATE:
        return Kind::Date;
    case MYSQL_TYPE_DATETIME: case MYSQL_TYPE_TIMESTAMP:
        return Kind::DateTime;
    case MYSQL_TYPE_TIME:
        return Kind::Time;
    case MYSQL_TYPE_BIT:
        return Kind::Blob;
    case MYSQL_TYPE_TINY_BLOB: case MYSQL_TYPE_MEDIUM_BLOB: case MYSQL_TYPE_LONG_BLOB:
    case MYSQL_TYPE_BLOB: case MYSQL_TYPE_STRING: case MYSQL_TYPE_VAR_STRING: case MYSQL_TYPE_VARCHAR:
        // charset 63 is "binary": raw bytes rather than text
        return f.charsetnr == 63 ? Kind::Blob : Kind::Text;
    default:
        return Kind::Text;
    }
}

} // namespace Server
