#pragma once
// TRequest: one connection to the middleware. Calls block until the server
// answers, with the wait cursor shown in a GUI program and no events
// processed meanwhile. A background thread pings the server every
// pingInterval() seconds while the connection is idle. When the connection
// drops, the call in progress throws NetError and disconnected() is emitted.
#include "platform/net/dataset.h"
#include "platform/net/neterror.h"

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>

class QIODevice;

namespace Net {

struct ExecResult {
    qint64 rowsAffected = 0;
    quint64 lastInsertId = 0;
};

// Outcome of a server procedure call; output parameters by name.
struct ProcResult {
    bool ok = false;
    QString error;             // the server's text when !ok
    QVariantMap values;        // by the names the caller gave
    // Case-insensitive, as the database treats the names.
    QVariant value(const QString &name) const;
};

// The answer of a named operation of the server: texts by key.
struct NamedResult {
    QMap<QString, QString> values;
    QString value(const QString &key) const { return values.value(key); }
};

// (total bytes, bytes done); called once at the start and after each chunk.
using Progress = std::function<void(qint64 total, qint64 done)>;

class TRequest : public QObject {
    Q_OBJECT
public:
    explicit TRequest(QObject *parent = nullptr);
    ~TRequest() override;

    // Connection properties; changes apply at the next Connect().
    void setHost(const QString &host);
    QString host() const;
    void setPort(int port);                       // default 13025
    int port() const;
    void setApplicationName(const QString &name); // default "MerakoSoft"
    QString applicationName() const;
    void setDatabaseName(const QString &name);    // default "TALVRDB"
    QString databaseName() const;
    void setPassword(const QString &password);    // the connection password of the server
    void setClientUserName(const QString &name);  // shown in the server's log
    QString clientUserName() const;
    void setTimeOut(int seconds);                 // per answer; 0 waits for ever (default 30)
    int timeOut() const;
    void setPingInterval(int seconds);            // 0: no ping (default 30)
    int pingInterval() const;
    void setCompression(bool on);                 // zlib packets (default off)
    bool compression() const;

    // The key that binds a new link to the user of an earlier sign-in (set by
    // the sign-in operations through Named); Connect() presents it, so a
    // reconnected link runs as the same user. Empty: a link that must sign in.
    void setSessionKey(const QString &key);
    QString sessionKey() const;

    // The SHA-256 fingerprint of the server's certificate (client.conf's
    // net_fingerprint, hex with or without colons). A server off loopback
    // speaks TLS and must show that certificate; with a fingerprint set, a
    // server that does not speak TLS is refused, and without one so is an
    // unencrypted server off this machine.
    void setFingerprint(const QString &sha256);
    QString fingerprint() const;

    // Throws NetError when the server cannot be reached or refuses the
    // connection (or the session key, or its certificate).
    void Connect();
    void Disconnect();
    bool Connected() const;

    // Statements: '?' marks a parameter, values in order. Open throws NetError
    // headed kDataOpenError, Exec one headed kExecSqlError.
    DataSet Open(const QString &sql, const QVariantList &params = {});
    ExecResult Exec(const QString &sql, const QVariantList &params = {});

    // CALL name(args..., outputs...): the output parameters follow the input
    // arguments. A server error gives ok == false; a lost connection throws.
    ProcResult CallProc(const QString &name, const QVariantList &args, const QStringList &outNames);

    // A named operation of the server (sign-in, passwords, hand-off, update
    // list, see docs/middleware.md). Throws NetError: reason Server with the
    // server's text when it refuses, ConnectionLost when the link drops. An
    // answer with a "key" becomes this connection's session key.
    NamedResult Named(const QString &name, const QVariantList &args = {});

    // Server transaction of this connection; false on any failure, never throw.
    bool StartTransaction();
    bool Commit();
    bool Rollback();
    bool InTransaction();
    bool Ping();
    QString LastError() const;   // the text of the last failure of the above
    // How many requests of this connection the database refused with 1213
    // (a deadlock, or a cluster's certification conflict): a unit of work
    // compares it before and after to know that it may run again.
    quint64 ConflictCount() const;

    // A fault to play instead of the server's answer, for tests of the
    // callers' failure paths: the hook sees every statement and transaction
    // call before it goes out and answering true makes that call fail as a
    // refused one (Open and Exec throw NetError, the transaction calls answer
    // false). Unset (the default), it costs nothing.
    enum class Call : std::uint8_t { Open, Exec, Start, Commit, Rollback };
    void setFaultHook(std::function<bool(Call, const QString &sql)> hook);

    // File service: files by name in named folders. Throw NetError on failure
    // (a refused or missing name, a lost connection).
    void GetFile(const QString &folder, const QString &name, QIODevice &dest, const Progress &progress = {});
    void PutFile(const QString &folder, const QString &name, QIODevice &src, const Progress &progress = {});
    bool FileExists(const QString &folder, const QString &name);
    QStringList ListFiles(const QString &folder);
    bool DeleteFile(const QString &folder, const QString &name);

signals:
    void disconnected();

private:
    void exchange(const std::string &heading, const std::function<void(Wire::Channel &)> &body);
    bool simpleCall(int op, bool *state = nullptr);
    bool faulted(int call);
    void pingLoop();
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Net

using Net::TRequest;
