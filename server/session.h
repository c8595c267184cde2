#pragma once
// One client connection: a small state machine (greeting, login, ready,
// closed) with one handler per state, and in the ready state one handler
// per operation. The session owns its database connection.
#include "platform/net/wire.h"
#include "server/accounts.h"
#include "server/backend.h"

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
    void simple(const char *sql);
    void transactionState();
    void fileOp(Net::Wire::Op op, Net::Wire::Reader &r);
    void named(Net::Wire::Reader &r);
    // Before a sign-in only the named operations that bind a session, the
    // ping and reading the update folder are served.
    bool allowed(Net::Wire::Op op, Net::Wire::Reader r) const;
    // The bound user, else the name the client gave (for the log).
    std::string who() const;

    bool prepare(Net::Wire::Reader &r, std::string &sql);
    void sendDbError();
    void sendOk(const Net::Wire::Writer &w) { m_ch.send(Net::Wire::Op::Ok, w.data()); }

    Server &m_server;
    int m_fd;
    std::string m_peer;
    std::string m_user;
    std::string m_challenge;
    Net::Wire::Channel m_ch;
    Backend m_db;
    Accounts m_accounts;
};

} // namespace Server
