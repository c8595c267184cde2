/*
 * Carries statements, procedure calls, transactions and files to the middleware over one TCP
 * socket, as frames that are sent and answered in turn. Connect performs the greeting, the
 * optional TLS start and the login, then starts a thread that pings an idle link. Later calls go
 * through exchange, which holds the io mutex from the request to the last frame of its answer. An
 * Error frame becomes a NetError and leaves the link usable; a WireError means the stream is out
 * of step, so the socket is closed and disconnected() is emitted.
 */
#include "platform/net/request.h"

#include "platform/net/auth.h"

#include <QCursor>
#include <QGuiApplication>
#include <QIODevice>
#include <QThread>
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace Net {

using Wire::Channel;
using Wire::Frame;
using Wire::Op;
using Wire::Reader;
using Wire::Value;
using Wire::WireError;
using Wire::Writer;

// A lookup by key would heed case, so the entries are compared one by one. A missing name gives an
// invalid QVariant, the same as a NULL output value.
QVariant ProcResult::value(const QString &name) const
{
    for (auto it = values.begin(); it != values.end(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0) return it.value();
    return {};
}

namespace {

using Clock = std::chrono::steady_clock;

// Most answers come within a fraction of a millisecond; polling that long
// saves a sleep and wake-up per call.
constexpr int kSpinMicros = 300;

// The wait cursor while a call blocks, in a GUI program's main thread only.
class WaitCursor {
public:
    WaitCursor()
    {
        // The cast gives null without an application object or in a console program, and the
        // override cursor may be touched only from the GUI thread. In both cases the object does
        // nothing.
        auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
        if (app && QThread::currentThread() == app->thread()) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            m_on = true;
        }
    }
    ~WaitCursor()
    {
        if (m_on) QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    // Override cursors form a stack, so the destructor may take one off only if this object put
    // one on; otherwise it would remove somebody else's.
    bool m_on = false;
};

Value toWire(const QVariant &v)
{
    if (!v.isValid() || v.isNull()) return Value::null();
    switch (v.typeId()) {
    case QMetaType::Bool:
        return Value::integer(v.toBool() ? 1 : 0);
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
        return Value::integer(v.toLongLong());
    case QMetaType::Double: case QMetaType::Float:
        return Value::real(v.toDouble());
    // Needs its own case: the default branch would decode the bytes as UTF-8 text and damage
    // binary content.
    case QMetaType::QByteArray:
        return Value::text(v.toByteArray().toStdString());
    // Other types travel in Qt's text form; a QDate, for instance, goes as year-month-day.
    default:
        return Value::text(v.toString().toStdString());
    }
}

QVariant fromWire(const Value &v)
{
    switch (v.tag) {
    case Wire::Tag::Int: return qlonglong(v.i);
    case Wire::Tag::Float: return v.f;
    case Wire::Tag::Text: return QString::fromStdString(v.s);
    default: return {};
    }
}

std::string headed(const std::string &heading, const std::string &detail)
{
    return heading.empty() ? detail : heading + "\n" + detail;
}

// An Error body is the error number followed by the message. Connect reads the same layout itself,
// because its failures carry another reason and heading.
[[noreturn]] void throwServerError(std::string_view body, const std::string &heading)
{
    Reader r(body);
    const unsigned code = r.u32();
    const std::string msg(r.str());
    throw NetError(NetError::Server, headed(heading, msg), code);
}

// Reads the answer; an Error answer throws the server's text.
Frame answer(Channel &ch, const std::string &heading)
{
    Frame f = ch.read();
    if (f.op == Op::Error) throwServerError(f.body, heading);
    return f;
}

// The same in place: valid until the channel's next read.
Wire::FrameView answerView(Channel &ch, const std::string &heading)
{
    const Wire::FrameView f = ch.readView();
    if (f.op == Op::Error) throwServerError(f.body, heading);
    return f;
}

void expectOk(Channel &ch, const std::string &heading)
{
    if (answer(ch, heading).op != Op::Ok) throw WireError(WireError::Protocol, "unexpected answer");
}

void putStr(Writer &w, const QString &s) { w.str(s.toStdString()); }


} // namespace

// Connection settings, the socket and the ping thread's state. Three mutexes with separate duties:
// io for the socket, errMutex for the last error's text, pingMutex for the stop flag. LastError
// and the stopping of the pinger therefore need not wait for io.
struct TRequest::Impl {
    QString host = QStringLiteral("127.0.0.1");
    int port = 13025;
    QString app = QStringLiteral("MerakoSoft");
    QString database = QStringLiteral("TALVRDB");
    QString password;
    QString sessionKey;
    QString fingerprint;
    QString user = qEnvironmentVariable("USER");
    int timeout = 30;
    int pingInterval = 30;
    bool compress = false;

    std::mutex io;            // one exchange on the socket at a time
    Channel ch;
    // Changed under io but atomic, so that Connected() can answer while a call is running.
    std::atomic<bool> connected{false};
    // Steady-clock ticks of the latest answer, from which the pinger works out when the link has
    // been idle for a whole interval.
    std::atomic<Clock::rep> lastAnswer{0};
    mutable std::mutex errMutex;
    QString lastError;
    std::atomic<quint64> conflicts{0};
    std::function<bool(TRequest::Call, const QString &)> fault;

    std::thread pinger;
    std::mutex pingMutex;
    std::condition_variable pingWake;
    bool pingStop = false;

    void touch() { lastAnswer = Clock::now().time_since_epoch().count(); }
    void setError(const QString &e)
    {
        std::lock_guard l(errMutex);
        lastError = e;
    }
    // Under io.
    void closeSocket()
    {
        // Calling this on a closed link is harmless: the descriptor is set to -1 below, so a
        // number the system has since given to another file is not closed by mistake.
        if (ch.fd() >= 0) {
            ::shutdown(ch.fd(), SHUT_RDWR);
            ::close(ch.fd());
        }
        ch.setFd(-1);
        connected = false;
    }
    // Under io, right after the greeting: starts TLS when the server speaks
    // it, with the certificate client.conf names; answers why the link must
    // not be used (empty: it may).
    std::string secure(bool serverTls)
    {
        // Plain text is accepted only from a server on this machine, and only when no fingerprint
        // is configured. A configured fingerprint demands TLS, as going on without it would
        // silently skip the certificate check.
        if (!serverTls) {
            if (!fingerprint.isEmpty())
                return "the server does not speak TLS, but client.conf names its certificate (net_fingerprint)";
            // The address is asked of the connected socket and not judged from the host setting,
            // since a name can resolve to any machine. If getpeername fails, loopback stays false
            // and the link is refused with "?" in the message.
            sockaddr_storage peer{};
            socklen_t len = sizeof peer;
            char ip[INET6_ADDRSTRLEN] = "?";
            bool loopback = false;
            if (::getpeername(ch.fd(), reinterpret_cast<sockaddr *>(&peer), &len) == 0) {
                if (peer.ss_family == AF_INET) {
                    ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in *>(&peer)->sin_addr, ip, sizeof ip);
                    loopback = Wire::Tls::isLoopback(ip);
                } else if (peer.ss_family == AF_INET6) {
                    const in6_addr &a = reinterpret_cast<sockaddr_in6 *>(&peer)->sin6_addr;
                    ::inet_ntop(AF_INET6, &a, ip, sizeof ip);
                    // An IPv4 peer on an IPv6 socket appears as a mapped address whose IPv4 part
                    // starts at byte 12; 127 there is the loopback network.
                    loopback = IN6_IS_ADDR_LOOPBACK(&a) || (IN6_IS_ADDR_V4MAPPED(&a) && a.s6_addr[12] == 127);
                }
            }
            if (!loopback) return std::string("an unencrypted server off this machine (") + ip + ") is not used";
            return {};
        }
        if (fingerprint.isEmpty())
            return "the server speaks TLS: client.conf must name its certificate (net_fingerprint)";
        std::string error;
        Wire::Tls::Ssl ssl = Wire::Tls::connect(ch.fd(), fingerprint.toStdString(), error);
        if (!ssl) return "TLS: " + error;
        // The channel takes over the TLS session here, before Connect sends its login frame.
        ch.startTls(std::move(ssl));
        return {};
    }
    // Does nothing when no thread was started or it has been joined already. The join can wait for
    // a ping in progress, whose socket operations are bounded by the connection's time-outs.
    void stopPinger()
    {
        if (!pinger.joinable()) return;
        {
            // The flag is set under the mutex the pinger waits with; otherwise the change could
            // fall between its test of the flag and its going to sleep, and the wake-up would be
            // lost.
            std::lock_guard l(pingMutex);
            pingStop = true;
        }
        pingWake.notify_all();
        // A thread cannot join itself.
        if (pinger.get_id() == std::this_thread::get_id()) pinger.detach();
        else pinger.join();
    }
};

TRequest::TRequest(QObject *parent) : QObject(parent), d(std::make_unique<Impl>()) {}

TRequest::~TRequest()
{
    // The ping thread must be over before the members go: it uses them, and destroying a
    // std::thread that is still joinable ends the program.
    Disconnect();
}

// The connection setters only store their value and take no lock. Connect and the ping thread it
// starts read the settings, so a change made on an open link counts from the next Connect.
void TRequest::setHost(const QString &host) { d->host = host; }
QString TRequest::host() const { return d->host; }
void TRequest::setPort(int port) { d->port = port; }
int TRequest::port() const { return d->port; }
void TRequest::setApplicationName(const QString &name) { d->app = name; }
QString TRequest::applicationName() const { return d->app; }
void TRequest::setDatabaseName(const QString &name) { d->database = name; }
QString TRequest::databaseName() const { return d->database; }
void TRequest::setPassword(const QString &password) { d->password = password; }
void TRequest::setSessionKey(const QString &key) { d->sessionKey = key; }
void TRequest::setFingerprint(const QString &sha256) { d->fingerprint = sha256; }
QString TRequest::fingerprint() const { return d->fingerprint; }
QString TRequest::sessionKey() const { return d->sessionKey; }
void TRequest::setClientUserName(const QString &name) { d->user = name; }
QString TRequest::clientUserName() const { return d->user; }
void TRequest::setTimeOut(int seconds) { d->timeout = seconds; }
int TRequest::timeOut() const { return d->timeout; }
void TRequest::setPingInterval(int seconds) { d->pingInterval = seconds; }
int TRequest::pingInterval() const { return d->pingInterval; }
void TRequest::setCompression(bool on) { d->compress = on; }
bool TRequest::compression() const { return d->compress; }
bool TRequest::Connected() const { return d->connected; }

QString TRequest::LastError() const
{
    std::lock_guard l(d->errMutex);
    return d->lastError;
}

quint64 TRequest::ConflictCount() const { return d->conflicts; }

// Returns with a logged-in link or throws a NetError: Refused when the server turns the client
// down or the TLS rules are not met, ConnectionLost when the network or the protocol fails. A
// socket opened on the way is closed before the throw.
void TRequest::Connect()
{
    // Also ends the previous ping thread, without which assigning a new one to d->pinger below
    // would terminate the program.
    Disconnect();
    WaitCursor wait;
    const std::string where = "NetServer: Can not connect to " + d->host.toStdString() + ":"
        + std::to_string(d->port);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *res = nullptr;
    const std::string portText = std::to_string(d->port);
    if (int rc = ::getaddrinfo(d->host.toStdString().c_str(), portText.c_str(), &hints, &res); rc != 0)
        throw NetError(NetError::ConnectionLost, where + "\n" + ::gai_strerror(rc));
    int fd = -1;
    // The limit holds for each single socket operation, not for a call as a whole. For these
    // socket options 0 means no limit.
    timeval tv{d->timeout, 0};
    // The addresses are tried in the resolver's order until one accepts; a failed attempt sets fd
    // back to -1, which keeps the loop going.
    for (addrinfo *a = res; a && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        // SO_SNDTIMEO also bounds connect() on Linux.
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        if (::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ::freeaddrinfo(res);
    if (fd < 0) throw NetError(NetError::ConnectionLost, where + "\n" + std::strerror(errno));
    // Without this the kernel may hold back a small frame until earlier data is acknowledged,
    // which would delay short requests.
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);

    // Held until the login is complete, so a call from another thread waits and cannot slip its
    // frame into the handshake.
    std::lock_guard lock(d->io);
    d->ch.setFd(fd);
    d->ch.setSpin(kSpinMicros);
    // The handshake runs uncompressed, even if the previous connection left compression on. It is
    // switched on at the end, once the login frame has told the server.
    d->ch.setCompression(false);
    try {
        Frame hello = d->ch.read();
        if (hello.op == Op::Error) {   // refused before the greeting (too many connections)
            Reader e(hello.body);
            e.u32();
            const std::string msg(e.str());
            d->closeSocket();
            throw NetError(NetError::Refused, where + "\n" + msg);
        }
        if (hello.op != Op::Challenge) throw WireError(WireError::Protocol, "not a middleware server");
        Reader r(hello.body);
        r.u32();
        const std::string challenge(r.raw(Wire::kChallengeSize));
        // The flags are optional: a greeting that ends after the challenge counts as one from a
        // server without TLS.
        const uint32_t greet = r.atEnd() ? 0 : r.u32();
        // Has to come before the login is built and sent, so that database, user and password
        // proof do not go out over a link that is then refused.
        if (const std::string refusal = d->secure(greet & Wire::kGreetTls); !refusal.empty()) {
            d->closeSocket();
            throw NetError(NetError::Refused, where + "\n" + refusal);
        }
        Writer w;
        w.u32(Wire::kProtocolVersion);
        w.u32(d->compress ? Wire::kFlagCompress : 0);
        putStr(w, d->app);
        putStr(w, d->database);
        putStr(w, d->user);
        // The password enters the login only through this proof, made with the challenge of this
        // very connection.
        w.str(Wire::passwordProof(d->password.toStdString(), challenge));
        d->ch.send(Op::Login, w.data());
        Frame reply = d->ch.read();
        if (reply.op == Op::Error) {
            Reader e(reply.body);
            e.u32();
            const std::string msg(e.str());
            d->closeSocket();
            throw NetError(NetError::Refused, where + "\n" + msg);
        }
        if (reply.op != Op::Ok) throw WireError(WireError::Protocol, "unexpected answer");
        // The key comes from setSessionKey or from an earlier Named answer that contained "key",
        // so a reconnect takes up the same session.
        if (!d->sessionKey.isEmpty()) {
            // A new link of a signed-in program runs as the same user.
            Writer k;
            k.str("ResumeSession");
            k.varint(1);
            k.value(Wire::Value::text(d->sessionKey.toStdString()));
            d->ch.send(Op::Named, k.data());
            Frame bound = d->ch.read();
            if (bound.op == Op::Error) {
                Reader e(bound.body);
                e.u32();
                const std::string msg(e.str());
                d->closeSocket();
                throw NetError(NetError::Refused, where + "\n" + msg);
            }
            if (bound.op != Op::Ok) throw WireError(WireError::Protocol, "unexpected answer");
        }
    } catch (const WireError &e) {
        // The refusals above throw NetError and are not caught here, which is why each of them
        // closes the socket itself.
        d->closeSocket();
        throw NetError(NetError::ConnectionLost, where + "\n" + e.what());
    }
    d->ch.setCompression(d->compress);
    d->connected = true;
    // Must precede the start of the ping thread, which computes its first ping from this time.
    d->touch();
    if (d->pingInterval > 0) {
        {
            // Stopping the previous thread left the flag set; without the reset the new thread
            // would end at its first wait.
            std::lock_guard l(d->pingMutex);
            d->pingStop = false;
        }
        d->pinger = std::thread([this] { pingLoop(); });
    }
}

// Body of the ping thread. It ends when stopPinger asks for it, when it finds the link closed, or
// when it declares the link lost itself.
void TRequest::pingLoop()
{
    const auto interval = std::chrono::seconds(d->pingInterval);
    // While the middleware answers that its database cannot be reached, the
    // ping is tried again at this pace; the connection counts as lost only
    // when that lasts a whole interval, so a database that restarts within
    // it costs the client nothing (the middleware renews its link).
    const auto retry = std::min<Clock::duration>(interval, std::chrono::seconds(5));
    // With an interval of 30 seconds the retry pace is 5. If the first ping to fail does so at
    // second 30, further tries follow about every 5 seconds, and a failure at second 60 or later
    // ends the link. An interval of 3 makes both times 3. The default value stands for "not
    // failing".
    Clock::time_point failingSince{};   // the first failed ping of the current run
    auto next = Clock::time_point(Clock::duration(d->lastAnswer.load())) + interval;
    for (;;) {
        {
            std::unique_lock l(d->pingMutex);
            // True means a stop was asked for; false means the time is up and a ping may be due.
            if (d->pingWake.wait_until(l, next, [this] { return d->pingStop; })) return;
        }
        const bool failing = failingSince != Clock::time_point{};
        const auto last = Clock::time_point(Clock::duration(d->lastAnswer.load()));
        // Skipped during a run of failures: a call answered with an error also refreshes
        // lastAnswer, and postponing the ping for that would stretch the run.
        if (!failing && Clock::now() < last + interval) {   // an answer came meanwhile
            next = last + interval;
            continue;
        }
        // Tries without waiting: a long call proves the link is in use, and a thread blocked here
        // could not react to a stop request.
        std::unique_lock io(d->io, std::try_to_lock);
        if (!io.owns_lock()) {                 // a call is running: the link is in use
            next = Clock::now() + (failing ? retry : interval);
            continue;
        }
        // A failed call or Ping closed the link in the meantime and has emitted the signal itself,
        // so nothing is reported here.
        if (!d->connected) return;
        QString lost;
        try {
            d->ch.send(Op::Ping);
            answer(d->ch, {});
            d->touch();
            // One good answer ends the run, so separate short failures do not add up.
            failingSince = {};
        } catch (const NetError &e) {
            // The middleware answered but has no database link: as good as no
            // connection once that has lasted the interval.
            const auto now = Clock::now();
            if (!failing) failingSince = now;
            if (now - failingSince < interval) {
                next = now + retry;
                continue;
            }
            lost = e.message();
        } catch (const WireError &e) {
            lost = QStringLiteral("NetServer: connection lost: ") + QString::fromUtf8(e.what());
        }
        // Empty after a good ping. An error answer gets this far only when the failures have
        // lasted the interval, a WireError at once.
        if (!lost.isEmpty()) {
            d->setError(lost);
            d->closeSocket();
            io.unlock();
            // Posted to the object's own thread. A slot may call Connect, which joins this thread,
            // so it must not run in here.
            QMetaObject::invokeMethod(this, [this] { emit disconnected(); }, Qt::QueuedConnection);
            return;
        }
        next = Clock::now() + interval;
    }
}

// Waits for a call running in another thread and does not interrupt it. Closing on purpose emits
// no disconnected().
void TRequest::Disconnect()
{
    d->stopPinger();
    std::lock_guard lock(d->io);
    d->closeSocket();
}

// Runs body as one complete exchange. The body must read its answer to the last frame before it
// returns or throws a NetError, because the link stays open then and the next call would take
// leftover frames for its own answer. It must not call exchange again either: io is not recursive.
void TRequest::exchange(const std::string &heading, const std::function<void(Wire::Channel &)> &body)
{
    WaitCursor wait;
    std::string lost;
    {
        std::lock_guard lock(d->io);
        // Thrown outside the try block, so a call on a closed link neither refreshes lastAnswer
        // nor emits the signal.
        if (!d->connected)
            throw NetError(NetError::NotConnected, headed(heading, "NetServer: not connected"));
        try {
            body(d->ch);
            d->touch();
            return;
        } catch (const NetError &e) {
            // An answer with an error is still an answer, so the idle time starts anew.
            d->touch();
            if (e.reason() == NetError::Server && e.serverCode() == 1213) ++d->conflicts;
            throw;
        } catch (const WireError &e) {
            // Time-outs and broken packets leave the stream out of step: the link is dropped.
            lost = std::string("NetServer: connection lost: ") + e.what();
            d->closeSocket();
        }
    }
    // Done after io is released: a directly connected slot may call Connect or another request,
    // which would block for ever on a mutex this thread still held.
    d->setError(QString::fromStdString(lost));
    emit disconnected();
    throw NetError(NetError::ConnectionLost, headed(heading, lost));
}

namespace {
// Text, number of values, then the values. They are never merged into the text, so they need no
// quoting.
void putStatement(Writer &w, const QString &sql, const QVariantList &params)
{
    putStr(w, sql);
    w.varint(size_t(params.size()));
    for (const QVariant &p : params) w.value(toWire(p));
}
} // namespace

// The hook is asked before anything is sent, in the caller's thread and without io. If it returns
// true, the call fails as if the server had refused it and the link is not touched.
void TRequest::setFaultHook(std::function<bool(Call, const QString &sql)> hook) { d->fault = std::move(hook); }

// The answer is a series of frames: the columns, any number of row batches, and an end frame with
// the total. If anything throws, the partly filled DataSet is dropped and the caller gets none.
DataSet TRequest::Open(const QString &sql, const QVariantList &params)
{
    if (d->fault && d->fault(Call::Open, sql))
        throw NetError(NetError::Server, std::string(kDataOpenError) + "\nfault played for a test");
    DataSet ds;
    exchange(kDataOpenError, [&](Channel &ch) {
        Writer w;
        putStatement(w, sql, params);
        ch.send(Op::Open, w.data());
        for (;;) {
            // The view points into the channel's buffer and the next read overwrites it, so
            // whatever is kept must be copied within this round.
            const Wire::FrameView f = answerView(ch, kDataOpenError);
            Reader r(f.body);
            switch (f.op) {
            case Op::Columns: {
                // The fixed parts read below take 1 + 4 + 1 bytes and the name at least one more,
                // hence 7 as the least size of a column.
                QVector<Column> cols(qsizetype(r.count(7)));
                for (Column &c : cols) {
                    std::string_view name = r.str();
                    c.name = QString::fromUtf8(name.data(), qsizetype(name.size()));
                    c.kind = Wire::Kind(r.u8());
                    c.length = int(r.u32());
                    c.decimals = r.u8();
                }
                ds.setColumns(std::move(cols));
                break;
            }
            case Op::Rows: {
                const uint32_t count = r.u32();
                ds.appendRows(r.rest(), count);
                break;
            }
            case Op::ResultEnd:
                // Batches of 500 and 20 rows must be closed by a total of 520. Any other figure
                // counts as a broken stream and drops the link, so a short result is not taken for
                // a whole one.
                if (r.u64() != uint64_t(ds.rowCount())) throw WireError(WireError::Protocol, "rows missing");
                ch.release();
                return;
            default:
                throw WireError(WireError::Protocol, "unexpected answer");
            }
        }
    });
    return ds;
}

ExecResult TRequest::Exec(const QString &sql, const QVariantList &params)
{
    if (d->fault && d->fault(Call::Exec, sql))
        throw NetError(NetError::Server, std::string(kExecSqlError) + "\nfault played for a test");
    ExecResult res;
    exchange(kExecSqlError, [&](Channel &ch) {
        Writer w;
        putStatement(w, sql, params);
        ch.send(Op::Exec, w.data());
        Frame f = answer(ch, kExecSqlError);
        if (f.op != Op::Ok) throw WireError(WireError::Protocol, "unexpected answer");
        Reader r(f.body);
        res.rowsAffected = r.i64();
        res.lastInsertId = r.u64();
    });
    return res;
}

// Every value of the answer is turned into text, whatever its wire type; a NULL becomes an empty
// string.
NamedResult TRequest::Named(const QString &name, const QVariantList &args)
{
    NamedResult res;
    const std::string heading = "NetServer: " + name.toStdString();
    exchange(heading, [&](Channel &ch) {
        Writer w;
        putStr(w, name);
        w.varint(size_t(args.size()));
        for (const QVariant &a : args) w.value(toWire(a));
        ch.send(Op::Named, w.data());
        Frame f = answer(ch, heading);
        if (f.op != Op::Ok) throw WireError(WireError::Protocol, "unexpected answer");
        Reader r(f.body);
        const size_t n = r.varint();
        for (size_t i = 0; i < n; ++i) {
            const std::string_view key = r.str();
            res.values.insert(QString::fromUtf8(key.data(), qsizetype(key.size())), fromWire(r.value()).toString());
        }
    });
    // An answer with a "key" entry sets the session key, which the next Connect presents to resume
    // the session.
    if (res.values.contains(QStringLiteral("key")))
        d->sessionKey = res.values.value(QStringLiteral("key"));
    return res;
}

// A refusal by the server is returned in the result, with ok left unset and the text in error and
// LastError. Other failures, such as a lost connection, are thrown.
ProcResult TRequest::CallProc(const QString &name, const QVariantList &args, const QStringList &outNames)
{
    ProcResult res;
    const std::string heading = "NetServer: procedure call " + name.toStdString();
    try {
        exchange(heading, [&](Channel &ch) {
            Writer w;
            putStr(w, name);
            w.varint(size_t(args.size()));
            for (const QVariant &a : args) w.value(toWire(a));
            // Only the number of outputs is sent; the names stay here and are matched to the
            // values by position.
            w.varint(size_t(outNames.size()));
            ch.send(Op::Call, w.data());
            Frame f = answer(ch, heading);
            if (f.op != Op::Ok) throw WireError(WireError::Protocol, "unexpected answer");
            Reader r(f.body);
            const size_t n = r.varint();
            // Stops at the shorter of the two lists. With the names A and B and a single value
            // only A is stored, and value("B") gives an invalid QVariant.
            for (size_t i = 0; i < n && i < size_t(outNames.size()); ++i)
                res.values.insert(outNames[qsizetype(i)], fromWire(r.value()));
        });
        res.ok = true;
    } catch (const NetError &e) {
        if (e.reason() != NetError::Server) throw;
        res.error = e.message();
        d->setError(res.error);
    }
    return res;
}

// For operations without arguments. Failures do not throw but give false, with the text in
// LastError; if the link broke, exchange has closed it and emitted disconnected() by then.
bool TRequest::simpleCall(int op, bool *state)
{
    try {
        exchange("NetServer: transaction", [&](Channel &ch) {
            ch.send(Op(op));
            Frame f = answer(ch, "NetServer: transaction");
            if (f.op != Op::Ok) throw WireError(WireError::Protocol, "unexpected answer");
            // The answer's first byte is read only on request, since a plain Ok need not carry
            // one.
            if (state) *state = Reader(f.body).u8() != 0;
        });
        return true;
    } catch (const std::exception &e) {
        d->setError(QString::fromUtf8(e.what()));
        return false;
    }
}

// When the fault hook strikes, the right-hand side is not evaluated and no frame leaves, so the
// server's transaction state is unchanged.
bool TRequest::StartTransaction() { return !faulted(int(Call::Start)) && simpleCall(int(Op::TxStart)); }
bool TRequest::Commit() { return !faulted(int(Call::Commit)) && simpleCall(int(Op::TxCommit)); }
bool TRequest::Rollback() { return !faulted(int(Call::Rollback)) && simpleCall(int(Op::TxRollback)); }

bool TRequest::faulted(int call)
{
    if (!d->fault || !d->fault(Call(call), {}))
        return false;
    d->setError(QStringLiteral("NetServer: transaction\nfault played for a test"));
    return true;
}
bool TRequest::Ping()
{
    if (simpleCall(int(Op::Ping))) return true;
    // A ping the middleware answers with an error means its database link is
    // gone and cannot be had again: reported as a lost connection, so the
    // caller's reconnection runs.
    bool dropped = false;
    {
        std::lock_guard lock(d->io);
        // If the ping failed because the link broke, exchange has closed it and emitted the signal
        // already. This test prevents a second signal, and also one for a link that was never
        // open.
        if (d->connected) {
            d->closeSocket();
            dropped = true;
        }
    }
    if (dropped) emit disconnected();
    return false;
}

// False also when the question could not be answered; LastError then holds the reason.
bool TRequest::InTransaction()
{
    bool state = false;
    return simpleCall(int(Op::TxState), &state) && state;
}

namespace {
void putFileName(Writer &w, const QString &folder, const QString &name)
{
    putStr(w, folder);
    putStr(w, name);
}
} // namespace

// The answer is the size, the data blocks and an end frame. The progress callback runs while io is
// held, so it must not make another request on this object: that would deadlock. After a failure
// dest may already hold part of the file.
void TRequest::GetFile(const QString &folder, const QString &name, QIODevice &dest, const Progress &progress)
{
    exchange({}, [&](Channel &ch) {
        Writer w;
        putFileName(w, folder, name);
        ch.send(Op::FileGet, w.data());
        Frame f = answer(ch, {});
        if (f.op != Op::FileBegin) throw WireError(WireError::Protocol, "unexpected answer");
        const qint64 total = qint64(Reader(f.body).u64());
        qint64 done = 0;
        if (progress) progress(total, 0);
        for (;;) {
            f = answer(ch, {});
            if (f.op == Op::FileEnd) break;
            if (f.op != Op::FileData) throw WireError(WireError::Protocol, "unexpected answer");
            if (dest.write(f.body.data(), qint64(f.body.size())) != qint64(f.body.size())) {
                // Read the rest so the link stays in step, then report.
                while (answer(ch, {}).op != Op::FileEnd) {}
                // Thrown as a NetError and not a WireError, so exchange keeps the link open.
                throw NetError(NetError::Usage, "NetServer: cannot write the local file: "
                                                    + dest.errorString().toStdString());
            }
            done += qint64(f.body.size());
            if (progress) progress(total, done);
        }
        // Here the end frame has arrived but the byte count disagrees with the announced size;
        // this is treated as a protocol failure and drops the link.
        if (done != total) throw WireError(WireError::Protocol, "file shorter than announced");
    });
}

// The blocks are sent without waiting for an answer to each; the server confirms twice, before the
// first block and after the end frame. Progress runs under io here too, with the same ban on
// further requests.
void TRequest::PutFile(const QString &folder, const QString &name, QIODevice &src, const Progress &progress)
{
    exchange({}, [&](Channel &ch) {
        Writer w;
        putFileName(w, folder, name);
        ch.send(Op::FilePut, w.data());
        // A refusal arrives here, before any file data has been sent.
        expectOk(ch, {});
        // Counts from the current position: a file of 1000 bytes read from 200 on announces 800. A
        // sequential device has no known size, and progress then gets -1 as the total.
        const qint64 total = src.isSequential() ? -1 : src.size() - src.pos();
        qint64 done = 0;
        if (progress) progress(total, 0);
        std::string buf(Wire::kChunkSize, '\0');
        for (;;) {
            const qint64 n = src.read(buf.data(), qint64(buf.size()));
            if (n < 0) {
                // The server drops what it has so far and answers Error.
                ch.send(Op::Error);
                // Read directly and not through answer(), which would throw the server's Error
                // text in place of the local reason given below. The frame must still be consumed
                // to keep the link in step.
                ch.read();
                throw NetError(NetError::Usage, "NetServer: cannot read the local file: "
                                                    + src.errorString().toStdString());
            }
            if (n == 0) break;
            ch.queue(Op::FileData, std::string_view(buf.data(), size_t(n)));
            done += n;
            if (progress) progress(total, done);
        }
        ch.send(Op::FileEnd);
        expectOk(ch, {});
    });
}

bool TRequest::FileExists(const QString &folder, const QString &name)
{
    bool exists = false;
    exchange({}, [&](Channel &ch) {
        Writer w;
        putFileName(w, folder, name);
        ch.send(Op::FileExists, w.data());
        // The answer is a temporary that lives only to the end of this statement, so the byte is
        // taken out at once.
        exists = Reader(answer(ch, {}).body).u8() != 0;
    });
    return exists;
}

QStringList TRequest::ListFiles(const QString &folder)
{
    QStringList names;
    exchange({}, [&](Channel &ch) {
        Writer w;
        putStr(w, folder);
        ch.send(Op::FileList, w.data());
        Frame f = answer(ch, {});
        Reader r(f.body);
        // Each name takes at least one byte, even an empty one, hence 1 as the least size of an
        // entry.
        const size_t n = r.count(1);
        for (size_t i = 0; i < n; ++i) names << QString::fromStdString(std::string(r.str()));
    });
    return names;
}

// The result is the server's own yes or no; an Error answer is thrown instead of being returned as
// false.
bool TRequest::DeleteFile(const QString &folder, const QString &name)
{
    bool removed = false;
    exchange({}, [&](Channel &ch) {
        Writer w;
        putFileName(w, folder, name);
        ch.send(Op::FileDelete, w.data());
        removed = Reader(answer(ch, {}).body).u8() != 0;
    });
    return removed;
}

} // namespace Net
