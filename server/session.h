#pragma once
// One client connection: a small state machine (greeting, login, ready,
// closed) with one handler per state, and in the ready state one handler
// per operation. The session owns its database connection.
#include "platform/net/wire.h"
#include "server/accounts.h"
#include "server/backend.h"

#include <memory>
#include <string>

namespace Server {

class Server;

class Session {
public:
    Session(Server &server, int fd, std::string peer);
    ~Session();
    void run();

private:
    enum class State { Greeting, Login, Ready, Closed };

    State greet();
    State login();
    State serve();

    void open(Net::Wire::Reader &r);
    void exec(Net::Wire::Reader &r);
    void call(Net::Wire::Reader &r);
    void simple(const char *sql, bool mayRepeat);
    void startTransaction();
    void commit();
    void rollback();
    void ping();
    void transactionState();
    void fileOp(Net::Wire::Op op, Net::Wire::Reader &r);
    void named(Net::Wire::Reader &r);
    // Before a sign-in only the named operations that bind a session, the
    // ping and reading the update folder are served.
    bool allowed(Net::Wire::Op op, Net::Wire::Reader r) const;
    // The bound user, else the name the client gave (for the log).
    std::string who() const;

    // The count of bound values that follows; false with the error set when
    // it is over the limit.
    bool parameterCount(Net::Wire::Reader &r, size_t &n);
    bool prepare(Net::Wire::Reader &r, std::string &sql);
    // The database link, renewed when the database dropped it (restart, KILL).
    // False with the error set when no link can be had, or when a transaction
    // went with the old link: that is reported until the client ends it.
    bool linkReady();
    bool renewLink();
    bool transactionLost();
    // Runs the statement; a link lost on the way is renewed, and outside a
    // transaction the statement runs once more when mayRepeat (or when it
    // never reached the database).
    bool query(const std::string &sql, bool mayRepeat);
    void sendDbError();
    void sendDbError(Backend &db);
    // The link that runs numbering procedures (server/numbering.h), opened
    // on first use; null with the failure in m_db's error when it cannot be.
    Backend *numberingLink();
    // The file list behind gm_image_search (FILE_LIST), kept up on a link of
    // its own so that a client's open transaction never holds or undoes it.
    void recordFile(const std::string &folder, const std::string &name, uint64_t size);
    void forgetFile(const std::string &folder, const std::string &name);
    Backend *fileListLink();
    void sendOk(const Net::Wire::Writer &w) { m_ch.send(Net::Wire::Op::Ok, w.data()); }

    Server &m_server;
    int m_fd;
    std::string m_peer;
    std::string m_user;
    std::string m_challenge;
    Net::Wire::Channel m_ch;
    Backend m_db;
    Accounts m_accounts;
    bool m_txLost = false;
    std::string m_database;
    std::unique_ptr<Backend> m_numbering;
    std::unique_ptr<Backend> m_fileList;
};

} // namespace Server
