#include "server/session.h"

#include "server/mallpush.h"

#include "platform/net/auth.h"
#include "server/numbering.h"
#include "server/server.h"

#include <cctype>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace Server {

using Net::Wire::Op;
using Net::Wire::Reader;
using Net::Wire::Tag;
using Net::Wire::Value;
using Net::Wire::WireError;
using Net::Wire::Writer;

Session::Session(Server &server, int fd, std::string peer)
    : m_server(server), m_fd(fd), m_peer(std::move(peer)), m_ch(fd), m_accounts(server, m_ch, m_peer)
{
    // A client running statements back to back sends the next one within
    // microseconds of an answer; polling briefly saves a wake-up each time.
    m_ch.setSpin(150);
}

Session::~Session()
{
    ::close(m_fd);
}

namespace {
void closeGently(int fd);
}

void Session::run()
{
    mysql_thread_init();
    State state = State::Greeting;
    try {
        while (state != State::Closed) {
            switch (state) {
            case State::Greeting: state = greet(); break;
            case State::Login: state = login(); break;
            case State::Ready: state = serve(); break;
            case State::Closed: break;
            }
        }
    } catch (const WireError &e) {
        if (e.reason() == WireError::Protocol) {
            // A frame that does not add up: the peer is told, then the link closes.
            try {
                sendError(m_ch, 0, std::string("NetServer: bad packet: ") + e.what());
                closeGently(m_fd);
            } catch (const std::exception &) {
            }
        }
        if (e.reason() != WireError::Closed)
            m_server.log().write("session " + m_peer + " ended: " + e.what());
    } catch (const std::exception &e) {
        // Whatever goes wrong inside one session ends that session only.
        m_server.log().write("session " + m_peer + " ended: " + e.what());
    } catch (...) {
        m_server.log().write("session " + m_peer + " ended: unknown failure");
    }
    if (!m_user.empty()) m_server.log().write("disconnected " + who() + " from " + m_peer);
    mysql_thread_end();
}

namespace {
// Ends the sending side and drops what the peer has sent already, so the
// close does not reset the connection before the peer reads the error frame.
void closeGently(int fd)
{
    ::shutdown(fd, SHUT_WR);
    char buf[4096];
    for (int i = 0; i < 64 && ::recv(fd, buf, sizeof buf, MSG_DONTWAIT) > 0; ++i) {}
}
} // namespace

namespace {
// A peer that connects and never logs in does not hold a session for ever.
constexpr int kLoginSeconds = 30;
// The largest request of a signed-in client; a larger one is read past and
// answered with an error, and the connection goes on.
constexpr uint32_t kMaxRequestFrame = 64u << 20;
// The error number of a transaction that went with its database link.
constexpr unsigned kTransactionLost = 2013;
// Each bound value takes some 50 bytes of memory for its 1 byte on the wire:
// the count is capped (at what a prepared statement of the database may have),
// so a frame of NULL values cannot make a session hold many times the frame.
constexpr size_t kMaxParameters = 65535;

// A statement that only reads may run again after its link was lost on the
// way; a write may have taken effect before the answer was lost.
bool readsOnly(std::string_view sql)
{
    size_t i = 0;
    while (i < sql.size() && (std::isspace(uint8_t(sql[i])) || sql[i] == '(')) ++i;
    size_t e = i;
    while (e < sql.size() && std::isalpha(uint8_t(sql[e]))) ++e;
    std::string word(sql.substr(i, e - i));
    for (char &c : word) c = char(std::toupper(uint8_t(c)));
    return word == "SELECT" || word == "SHOW" || word == "WITH" || word == "DESCRIBE" || word == "DESC"
        || word == "EXPLAIN";
}

void setReceiveTimeout(int fd, int seconds)
{
    timeval tv{seconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
}
} // namespace

Session::State Session::greet()
{
    setReceiveTimeout(m_fd, kLoginSeconds);
    // In all, not per byte: a peer trickling its login does not hold a session.
    m_ch.setDeadline(std::chrono::steady_clock::now() + std::chrono::seconds(kLoginSeconds));
    m_ch.setFrameLimit(Net::Wire::kMaxLoginFrame, false);
    m_challenge = Net::Wire::randomBytes(Net::Wire::kChallengeSize);
    const Net::Wire::Tls::ServerContext *tls = m_server.tls();
    Writer w;
    w.u32(Net::Wire::kProtocolVersion);
    w.raw(m_challenge);
    w.u32(tls ? Net::Wire::kGreetTls : 0);
    m_ch.send(Op::Challenge, w.data());
    if (tls) {
        // Off loopback everything after the greeting travels inside TLS.
        std::string error;
        Net::Wire::Tls::Ssl ssl =
            tls->accept(m_fd, std::chrono::steady_clock::now() + std::chrono::seconds(kLoginSeconds), error);
        if (!ssl) {
            m_server.log().write("TLS handshake with " + m_peer + " failed: " + error);
            return State::Closed;
        }
        m_ch.startTls(std::move(ssl));
    }
    return State::Login;
}

Session::State Session::login()
{
    Net::Wire::Frame f = m_ch.read();
    if (f.op != Op::Login) throw WireError(WireError::Protocol, "a request before signing in");
    Reader r(f.body);
    const uint32_t version = r.u32();
    const uint32_t flags = r.u32();
    const std::string app(r.str());
    const std::string database(r.str());
    const std::string user(r.str());
    const std::string_view proof = r.str();
    const std::string expected = Net::Wire::passwordProof(m_server.config().connectionPassword, m_challenge);
    if (!Net::Wire::equalConstantTime(proof, expected)) {
        m_server.log().write("refused " + user + " (" + app + ") from " + m_peer + ": wrong connection password");
        sendError(m_ch, 0, "NetServer: connection refused: wrong connection password");
        return State::Closed;
    }
    if (version != Net::Wire::kProtocolVersion) {
        sendError(m_ch, 0, "NetServer: connection refused: protocol version " + std::to_string(version)
                               + " is not served");
        return State::Closed;
    }
    if (!m_db.connect(m_server.config(), database)) {
        m_server.log().write("database connection for " + user + " failed: " + m_db.error());
        sendError(m_ch, m_db.errorCode(), "NetServer: database connection failed: " + m_db.error());
        return State::Closed;
    }
    m_user = user;
    m_database = database;
    m_server.log().write("connected " + user + " (" + app + ", " + database + ") from " + m_peer);
    Writer w;
    w.u32(Net::Wire::kProtocolVersion);
    m_ch.send(Op::Ok, w.data());
    m_ch.setCompression(flags & Net::Wire::kFlagCompress);
    m_ch.setFrameLimit(kMaxRequestFrame, true);
    setReceiveTimeout(m_fd, 0);   // a signed-in client may stay idle as long as it likes
    m_ch.setDeadline({});
    return State::Ready;
}

std::string Session::who() const
{
    const std::string &bound = m_accounts.boundUser();
    return bound.empty() ? "(not signed in: " + m_user + ")" : bound;
}

namespace {
// The update folder is written by the set-up, never through the middleware.
constexpr std::string_view kUpdateFolder = "UPDATE";
} // namespace

bool Session::allowed(Op op, Reader r) const
{
    switch (op) {
    case Op::Ping: case Op::Named: return true;
    case Op::FileGet: case Op::FileExists: case Op::FileList:
        return !m_accounts.boundUser().empty() || r.str() == kUpdateFolder;
    case Op::FilePut: case Op::FileDelete:
        return !m_accounts.boundUser().empty() && r.str() != kUpdateFolder;
    default:
        return !m_accounts.boundUser().empty();
    }
}

Session::State Session::serve()
{
    // Until a user signs in, requests stay as small as the login's.
    m_ch.setFrameLimit(m_accounts.boundUser().empty() ? Net::Wire::kMaxLoginFrame : kMaxRequestFrame, true);
    Net::Wire::Frame f;
    try {
        f = m_ch.read();
    } catch (const WireError &e) {
        if (e.reason() != WireError::TooLarge) throw;
        m_server.log().write("request of " + m_user + " refused: " + e.what());
        sendError(m_ch, 0, std::string("NetServer: request refused: ") + e.what());
        return State::Ready;
    }
    Reader r(f.body);
    if (!allowed(f.op, r)) {
        // (an upload's data follows only after the server's ready answer)
        const bool update = f.op == Op::FilePut || f.op == Op::FileDelete;
        m_server.log().write("refused operation " + std::to_string(int(f.op)) + " of " + who() + " from " + m_peer);
        sendError(m_ch, 0, m_accounts.boundUser().empty() ? "NetServer: sign in first (only sign-in, the server time "
                                                            "and the update list are served before)"
                           : update ? "NetServer: the folder UPDATE is read-only"
                                    : "NetServer: operation refused");
        return State::Ready;
    }
    switch (f.op) {
    case Op::Named: named(r); break;
    case Op::Open: open(r); break;
    case Op::Exec: exec(r); break;
    case Op::Call: call(r); break;
    case Op::TxStart: startTransaction(); break;
    case Op::TxCommit: commit(); break;
    case Op::TxRollback: rollback(); break;
    case Op::TxState: transactionState(); break;
    case Op::Ping: ping(); break;
    case Op::FileGet: case Op::FilePut: case Op::FileExists: case Op::FileList: case Op::FileDelete:
        fileOp(f.op, r);
        break;
    default:
        throw WireError(WireError::Protocol, "unknown operation " + std::to_string(int(f.op)));
    }
    return State::Ready;
}

bool Session::parameterCount(Reader &r, size_t &n)
{
    n = r.count(1);   // one the frame cannot hold does not add up: the connection closes
    if (n <= kMaxParameters) return true;
    return m_db.fail(0, "NetServer: a statement of " + std::to_string(n) + " parameters exceeds the limit of "
                            + std::to_string(kMaxParameters));
}

bool Session::prepare(Reader &r, std::string &sql)
{
    const std::string_view text = r.str();
    size_t n = 0;
    if (!parameterCount(r, n)) return false;   // the frame was read whole: the stream stays in step
    std::vector<Value> params(n);
    for (auto &p : params) p = r.value();
    if (!r.atEnd()) throw WireError(WireError::Protocol, "bytes after the statement");
    return linkReady() && m_db.bind(text, params, sql);
}

bool Session::linkReady()
{
    if (m_txLost) return transactionLost();
    if (m_db.linkStands()) return true;
    return renewLink() && (!m_txLost || transactionLost());
}

bool Session::renewLink()
{
    const bool inTx = m_db.wasInTransaction();
    m_server.log().write("database link of " + m_user + " dropped" + (inTx ? " with its transaction" : "")
                         + "; connecting again");
    if (inTx) m_txLost = true;
    if (m_db.reconnect()) return true;
    m_server.log().write("database connection for " + m_user + " failed: " + m_db.error());
    return m_db.fail(m_db.errorCode(), "NetServer: the database cannot be reached: " + m_db.error());
}

bool Session::transactionLost()
{
    return m_db.fail(kTransactionLost, "NetServer: transaction lost: the link to the database dropped and the "
                                       "database rolled the transaction back");
}

bool Session::query(const std::string &sql, bool mayRepeat)
{
    // Outside a transaction a statement refused by a conflict runs again.
    if (m_db.querySingle(sql)) return true;
    if (!Backend::lostLink(m_db.errorCode())) return false;
    const unsigned code = m_db.errorCode();
    const std::string first = m_db.error();
    const bool inTx = m_db.wasInTransaction();
    if (!renewLink()) return false;
    if (inTx) return transactionLost();
    // A statement that never reached the database (2006), or one that only
    // reads, runs again once; a write that may have taken effect does not.
    if (!mayRepeat && code != 2006)
        return m_db.fail(code, first + " (the link to the database was renewed; the statement may or may not "
                                       "have taken effect)");
    return m_db.querySingle(sql);
}

void Session::named(Reader &r)
{
    const std::string name(r.str());
    std::vector<Value> args(r.count(1));
    for (auto &a : args) a = r.value();
    if (!r.atEnd()) throw WireError(WireError::Protocol, "bytes after the operation's values");
    if (name == "MallOrderPush") {
        if (m_accounts.boundUser().empty()) return sendError(m_ch, 0, "NetServer: sign in first");
        return mallOrderPush(m_server, m_ch, m_accounts.boundUser(), args);
    }
    m_accounts.handle(name, args);
}

void Session::sendDbError() { sendDbError(m_db); }

void Session::sendDbError(Backend &db)
{
    m_server.log().write("statement of " + who() + " failed: " + db.error());
    sendError(m_ch, db.errorCode(), db.error());
}

Backend *Session::numberingLink()
{
    if (m_numbering) return m_numbering.get();
    auto link = std::make_unique<Backend>();
    if (!link->connect(m_server.config(), m_database)) {
        m_db.fail(link->errorCode(), "NetServer: numbering link failed: " + link->error());
        return nullptr;
    }
    m_numbering = std::move(link);
    return m_numbering.get();
}

void Session::open(Reader &r)
{
    std::string sql;
    if (!prepare(r, sql) || !query(sql, readsOnly(sql))) return sendDbError();
    MYSQL *h = m_db.handle();
    MYSQL_RES *res = mysql_use_result(h);
    Writer cols;
    if (!res) {
        if (mysql_field_count(h) != 0) {
            m_db.fail();
            return sendDbError();
        }
        if (!m_db.drain()) return sendDbError();
        cols.varint(0);
        m_ch.queue(Op::Columns, cols.data());
        Writer end;
        end.u64(0);
        m_ch.send(Op::ResultEnd, end.data());
        return;
    }
    const unsigned n = mysql_num_fields(res);
    const MYSQL_FIELD *fields = mysql_fetch_fields(res);
    cols.varint(n);
    for (unsigned c = 0; c < n; ++c) {
        cols.str(std::string_view(fields[c].name, fields[c].name_length));
        cols.u8(uint8_t(columnKind(fields[c])));
        cols.u32(uint32_t(fields[c].length));
        cols.u8(uint8_t(fields[c].decimals));
    }
    m_ch.queue(Op::Columns, cols.data());

    // Rows go out in batches while the database still sends the rest.
    uint64_t total = 0;
    uint32_t inBatch = 0;
    Writer rows;
    rows.u32(0);
    auto flushBatch = [&] {
        std::string &b = rows.buffer();
        for (int i = 0; i < 4; ++i) b[size_t(i)] = char(inBatch >> (8 * i));
        m_ch.queue(Op::Rows, b);
        b.clear();
        rows.u32(0);
        inBatch = 0;
    };
    while (MYSQL_ROW row = mysql_fetch_row(res)) {
        const unsigned long *len = mysql_fetch_lengths(res);
        for (unsigned c = 0; c < n; ++c) {
            if (!row[c]) {
                rows.varint(0);
            } else {
                rows.varint(uint64_t(len[c]) + 1);
                rows.raw(std::string_view(row[c], len[c]));
            }
        }
        ++total;
        if (++inBatch >= 65535 || rows.data().size() >= Net::Wire::kChunkSize) flushBatch();
    }
    const bool failed = mysql_errno(h) != 0;
    if (failed) m_db.fail();
    mysql_free_result(res);
    if (failed || !m_db.drain()) return sendDbError();
    if (inBatch) flushBatch();
    Writer end;
    end.u64(total);
    m_ch.send(Op::ResultEnd, end.data());
}

void Session::exec(Reader &r)
{
    std::string sql;
    if (!prepare(r, sql) || !query(sql, false)) return sendDbError();
    MYSQL *h = m_db.handle();
    int64_t affected = 0;
    if (mysql_field_count(h) != 0) {
        MYSQL_RES *res = mysql_store_result(h);
        if (!res) {
            m_db.fail();
            return sendDbError();
        }
        affected = int64_t(mysql_num_rows(res));
        mysql_free_result(res);
    } else {
        affected = int64_t(mysql_affected_rows(h));
    }
    const uint64_t insertId = mysql_insert_id(h);
    if (!m_db.drain()) return sendDbError();
    Writer w;
    w.i64(affected);
    w.u64(insertId);
    sendOk(w);
}

namespace {
bool procedureName(std::string_view name)
{
    if (name.empty() || name.size() > 129) return false;
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
            || c == '_' || c == '$' || c == '.';
        if (!ok) return false;
    }
    return name.front() != '.' && name.back() != '.';
}

// More output parameters than any procedure has: a broken or hostile frame.
constexpr size_t kMaxOutputs = 1024;

std::string outVariable(size_t i) { return "@__tv_out" + std::to_string(i); }
} // namespace

void Session::call(Reader &r)
{
    const std::string name(r.str());
    size_t n = 0;
    if (!parameterCount(r, n)) return sendDbError();
    std::vector<Value> args(n);
    for (auto &a : args) a = r.value();
    const size_t outs = r.count(0, kMaxOutputs);
    if (!r.atEnd()) throw WireError(WireError::Protocol, "bytes after the call");
    if (!procedureName(name)) {
        m_db.fail(0, "NetServer: bad procedure name " + name);
        return sendDbError();
    }
    std::string text = "CALL " + name + "(";
    for (size_t i = 0; i < args.size() + outs; ++i) {
        if (i) text += ",";
        text += i < args.size() ? "?" : outVariable(i - args.size());
    }
    text += ")";
    const bool numbering = isNumberingProcedure(name);
    // Numbers are not part of a transaction, but a lost one is reported
    // first, as for any statement.
    if (numbering && !linkReady()) return sendDbError();
    Backend *link = numbering ? numberingLink() : &m_db;
    if (!link) return sendDbError();
    Backend &db = *link;
    auto failed = [&] { sendDbError(db); };
    std::string sql;
    if (numbering) {
        // A draw runs in autocommit: after a lost link it runs once more on a
        // new one; if the first one was done after all, a number is skipped,
        // never issued twice.
        if (!db.bind(text, args, sql)) return failed();
        if (!db.querySingle(sql)
            && !(Backend::lostLink(db.errorCode()) && db.reconnect() && db.querySingle(sql)))
            return failed();
    } else if (!linkReady() || !m_db.bind(text, args, sql) || !query(sql, false)) {
        return sendDbError();
    }
    if (MYSQL_RES *res = mysql_store_result(db.handle())) mysql_free_result(res);
    if (!db.drain()) return failed();

    Writer w;
    w.varint(outs);
    if (outs) {
        std::string select = "SELECT ";
        for (size_t i = 0; i < outs; ++i) select += (i ? "," : "") + outVariable(i);
        if (!db.query(select)) return failed();
        MYSQL_RES *res = mysql_store_result(db.handle());
        if (!res) {
            db.fail();
            return failed();
        }
        MYSQL_ROW row = mysql_fetch_row(res);
        const unsigned long *len = mysql_fetch_lengths(res);
        const MYSQL_FIELD *fields = mysql_fetch_fields(res);
        for (size_t i = 0; i < outs; ++i) {
            if (!row || !row[i]) {
                w.value(Value::null());
                continue;
            }
            switch (columnKind(fields[i])) {
            case Net::Wire::Kind::Int: w.value(Value::integer(std::strtoll(row[i], nullptr, 10))); break;
            case Net::Wire::Kind::Float: w.value(Value::real(std::strtod(row[i], nullptr))); break;
            default: w.value(Value::text(std::string(row[i], len[i]))); break;
            }
        }
        mysql_free_result(res);
    }
    sendOk(w);
}

void Session::simple(const char *sql, bool mayRepeat)
{
    if (!linkReady() || !query(sql, mayRepeat) || !m_db.drain()) return sendDbError();
    m_ch.send(Op::Ok);
}

// After a lost transaction the session refuses statements until the client
// ends it, so nothing meant for that transaction is committed on its own.
void Session::startTransaction()
{
    m_txLost = false;
    simple("START TRANSACTION", true);
}

void Session::commit()
{
    if (m_txLost) {
        m_txLost = false;
        transactionLost();
        return sendDbError();
    }
    if (!linkReady()) {
        m_txLost = false;
        return sendDbError();
    }
    if (m_db.query("COMMIT") && m_db.drain()) return m_ch.send(Op::Ok);
    if (Backend::lostLink(m_db.errorCode())) {
        renewLink();
        m_txLost = false;
        m_db.fail(kTransactionLost, "NetServer: the link to the database dropped during COMMIT: the "
                                    "transaction may not have been committed");
    }
    sendDbError();
}

void Session::rollback()
{
    const bool lost = m_txLost;
    m_txLost = false;
    if (!lost && m_db.linkStands()) {
        if (m_db.query("ROLLBACK") && m_db.drain()) return m_ch.send(Op::Ok);
        if (m_db.linkStands()) return sendDbError();   // refused, the link still stands
    }
    // The transaction went with its link: the database rolled it back already.
    const bool renewed = m_db.linkStands() || renewLink();
    m_txLost = false;
    if (renewed) return m_ch.send(Op::Ok);
    sendDbError();
}

void Session::ping()
{
    // A dropped link is renewed here too, so an idle client finds a working
    // session; a transaction lost meanwhile is reported at its next statement.
    auto answers = [this] { return mysql_ping(m_db.handle()) == 0 || m_db.fail(); };
    if ((m_db.linkStands() || renewLink()) && answers()) return m_ch.send(Op::Ok);
    // The link went between the look and the ping: one more try on a new one.
    if (Backend::lostLink(m_db.errorCode()) && renewLink() && answers()) return m_ch.send(Op::Ok);
    sendDbError();
}

void Session::transactionState()
{
    if (!m_txLost && !m_db.linkStands() && m_db.wasInTransaction()) m_txLost = true;
    Writer w;
    w.u8(m_txLost || m_db.inTransaction() ? 1 : 0);
    sendOk(w);
}

void Session::fileOp(Op op, Reader &r)
{
    const std::string folder(r.str());
    const std::string name = op == Op::FileList ? std::string() : std::string(r.str());
    const FileService &files = m_server.files();
    switch (op) {
    case Op::FileGet: files.get(m_ch, folder, name); break;
    case Op::FilePut:
        files.put(m_ch, folder, name, [&](uint64_t size) { recordFile(folder, name, size); });
        break;
    case Op::FileExists: files.exists(m_ch, folder, name); break;
    case Op::FileList: files.list(m_ch, folder); break;
    default: files.remove(m_ch, folder, name, [&] { forgetFile(folder, name); }); break;
    }
}

Backend *Session::fileListLink()
{
    if (m_fileList && m_fileList->linkStands()) return m_fileList.get();
    auto link = std::make_unique<Backend>();
    if (!link->connect(m_server.config(), m_database)) {
        m_server.log().write("file list link for " + who() + " failed: " + link->error());
        return nullptr;
    }
    m_fileList = std::move(link);
    return m_fileList.get();
}

// A file list that cannot be written is logged: the file itself is stored
// (or gone), which is what the client asked for.
void Session::recordFile(const std::string &folder, const std::string &name, uint64_t size)
{
    Backend *link = fileListLink();
    if (link && !link->run("REPLACE INTO FILE_LIST (FOLDER, FLNAME, FLSIZE, UPDTME) "
                           "VALUES (?, ?, ?, DATE_FORMAT(NOW(), '%Y%m%d%H%i%s'))",
                           {Value::text(folder), Value::text(name), Value::integer(int64_t(size))}))
        m_server.log().write("file list of " + folder + "/" + name + " not written: " + link->error());
}

void Session::forgetFile(const std::string &folder, const std::string &name)
{
    Backend *link = fileListLink();
    if (link && !link->run("DELETE FROM FILE_LIST WHERE FOLDER = ? AND FLNAME = ?",
                           {Value::text(folder), Value::text(name)}))
        m_server.log().write("file list of " + folder + "/" + name + " not written: " + link->error());
}

} // namespace Server
