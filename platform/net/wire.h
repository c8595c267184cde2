#pragma once
// The middleware's packet format, shared by the server and the client.
//
// A frame is a 4-byte little-endian header (bits 0-30 the payload length,
// bit 31 set when the payload is zlib-compressed) followed by the payload:
// one operation byte and the operation's body. A compressed payload is the
// operation byte, the body's raw length (u32) and the deflated body.
// Integers in bodies are little-endian; lengths and counts are LEB128 varints.
#include "platform/net/tls.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Net::Wire {

constexpr uint32_t kProtocolVersion = 1;
constexpr uint32_t kMaxFrame = 256u << 20;   // refuses absurd lengths from a broken peer
// Before sign-in only the greeting and the login travel: a peer that has not
// proved the connection password gets no more memory than this.
constexpr uint32_t kMaxLoginFrame = 16u << 10;
// A receive buffer larger than this is given back once its frame was read,
// so an idle connection does not keep the memory of its largest frame.
constexpr size_t kKeepBuffer = 1u << 20;
constexpr size_t kChunkSize = 256 * 1024;    // file chunks and row batches

enum class Op : uint8_t {
    // client -> server
    Login = 1, Open, Exec, Call, TxStart, TxCommit, TxRollback, TxState, Ping,
    FileGet, FilePut, FileExists, FileList, FileDelete,
    // A named operation of the server (sign-in, password, hand-off, update
    // list): body str(name), varint(count), count values. The answer is Ok
    // with varint(count) pairs of str(key) and value, or a result set.
    Named = 20,
    // both directions
    FileData = 40, FileEnd,
    // server -> client
    Challenge = 100, Ok, Error, Columns, Rows, ResultEnd, FileBegin,
};

// Login flags.
constexpr uint32_t kFlagCompress = 1;
// Greeting flags (a u32 after the challenge): the server speaks TLS from
// here on, and the client starts the handshake.
constexpr uint32_t kGreetTls = 1;

// Tags of bound values and output parameters.
enum class Tag : uint8_t { Null = 0, Int = 1, Float = 2, Text = 3 };

// Column kinds of a result, derived from the database's field types.
enum class Kind : uint8_t { Text = 0, Int, Float, Decimal, Date, DateTime, Time, Blob };

struct Value {
    Tag tag = Tag::Null;
    int64_t i = 0;
    double f = 0;
    std::string s;
    static Value null() { return {}; }
    static Value integer(int64_t v) { Value x; x.tag = Tag::Int; x.i = v; return x; }
    static Value real(double v) { Value x; x.tag = Tag::Float; x.f = v; return x; }
    static Value text(std::string v) { Value x; x.tag = Tag::Text; x.s = std::move(v); return x; }
};

class WireError : public std::runtime_error {
public:
    // TooLarge: a frame over the receiver's limit was read past and dropped;
    // the stream is still in step.
    enum Reason { Closed, Timeout, Io, Protocol, TooLarge };
    WireError(Reason r, const std::string &what) : std::runtime_error(what), m_reason(r) {}
    Reason reason() const { return m_reason; }
private:
    Reason m_reason;
};

class Writer {
public:
    void u8(uint8_t v) { m_buf.push_back(char(v)); }
    void u32(uint32_t v);
    void u64(uint64_t v);
    void i64(int64_t v) { u64(uint64_t(v)); }
    void f64(double v);
    void varint(uint64_t v);
    void str(std::string_view s) { varint(s.size()); m_buf.append(s); }
    void raw(std::string_view s) { m_buf.append(s); }
    void value(const Value &v);
    std::string &buffer() { return m_buf; }
    const std::string &data() const { return m_buf; }
private:
    std::string m_buf;
};

class Reader {
public:
    explicit Reader(std::string_view d) : m_d(d) {}
    uint8_t u8();
    uint32_t u32();
    uint64_t u64();
    int64_t i64() { return int64_t(u64()); }
    double f64();
    uint64_t varint();
    // A count of items of at least minBytes each: one the rest of the frame
    // cannot hold, or above max, is refused before anything is allocated.
    size_t count(size_t minBytes, size_t max = SIZE_MAX);
    std::string_view str();
    std::string_view raw(size_t n);
    Value value();
    bool atEnd() const { return m_pos == m_d.size(); }
    size_t pos() const { return m_pos; }
    std::string_view rest() const { return m_d.substr(m_pos); }
private:
    void need(size_t n) const;
    std::string_view m_d;
    size_t m_pos = 0;
};

struct Frame {
    Op op = Op::Ok;
    std::string body;
};

// A frame read in place: the body lies in the channel's own buffer and is
// valid until the channel's next read or release().
struct FrameView {
    Op op = Op::Ok;
    std::string_view body;
};

// A framed, buffered stream over a connected socket. Outgoing frames are
// gathered and written at flush() (or when the buffer grows large), so a
// reply of several frames costs one system call.
class Channel {
public:
    explicit Channel(int fd = -1) : m_fd(fd) {}
    void setFd(int fd) { m_ssl.reset(); m_fd = fd; m_inPos = m_inEnd = 0; m_out.clear(); }
    int fd() const { return m_fd; }
    // From here on the frames travel inside the TLS session (already shaken
    // hands on this socket).
    void startTls(Tls::Ssl ssl) { m_ssl = std::move(ssl); }
    bool tls() const { return m_ssl != nullptr; }
    // Compression applies to frames sent; compressed frames are accepted only
    // while it is on (that is, once the login agreed on it).
    void setCompression(bool on) { m_compress = on; }
    bool compression() const { return m_compress; }
    // Before blocking for incoming bytes, polls for up to this many
    // microseconds: a quick answer then costs no sleep and wake-up.
    void setSpin(int microseconds) { m_spinUs = microseconds; }
    // The largest frame read() accepts (raw size, also after inflating). A
    // larger one throws Protocol, or with skipOversized its payload is read
    // and dropped and TooLarge is thrown, so the connection stays usable.
    void setFrameLimit(uint32_t bytes, bool skipOversized)
    {
        m_limit = bytes;
        m_skipOversized = skipOversized;
    }
    uint32_t frameLimit() const { return m_limit; }
    // Reading waits no longer than until this moment in all (Timeout then),
    // however the peer spaces its bytes; the default time_point is no deadline.
    void setDeadline(std::chrono::steady_clock::time_point at) { m_deadline = at; }

    void queue(Op op, std::string_view body = {});
    void flush();
    void send(Op op, std::string_view body = {}) { queue(op, body); flush(); }
    // Reads one frame; throws WireError (Closed when the peer closed cleanly).
    Frame read();
    // The same without copying the body: a large result's rows are copied
    // once, from the receive buffer to where the result keeps them.
    FrameView readView();
    // Gives the memory of a large frame back (read() does so by itself); a
    // view read before is invalid after it.
    void release();
    // True when a whole frame or at least some bytes already wait in the buffer.
    bool buffered() const { return m_inPos < m_inEnd; }
    // Bytes the receive buffer holds on to (what an idle connection costs).
    size_t receiveBufferSize() const { return m_in.size(); }

private:
    void fill(size_t need);
    void discard(size_t n);
    ssize_t receive(char *to, size_t want);
    ssize_t receiveTls(char *to, size_t want);
    void flushTls();
    int m_fd;
    Tls::Ssl m_ssl{nullptr, nullptr};
    int m_spinUs = 0;
    bool m_compress = false;
    uint32_t m_limit = kMaxFrame;
    bool m_skipOversized = false;
    std::chrono::steady_clock::time_point m_deadline{};
    std::string m_in;
    std::string m_inflated;   // the body of the last compressed frame
    size_t m_inPos = 0;
    size_t m_inEnd = 0;
    std::string m_out;
};

} // namespace Net::Wire
