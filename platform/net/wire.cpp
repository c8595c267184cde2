/*
 * Turns values into little-endian bytes and back, and carries them as frames over a plain or TLS
 * socket. A frame is a four-byte length whose top bit marks compression, an operation byte and the
 * body; the length counts the operation byte but not itself. Outgoing frames gather in m_out until
 * it reaches kChunkSize or flush() is called, so a small request needs that call to leave.
 * Incoming bytes pass from receive() through fill() into m_in, where readView() cuts out one
 * frame. Its view points into the channel's buffers and holds only until the next read.
 */
#include "platform/net/wire.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <zlib.h>

namespace Net::Wire {

void Writer::u32(uint32_t v)
{
    char b[4];
    for (int i = 0; i < 4; ++i) b[i] = char(v >> (8 * i));
    m_buf.append(b, 4);
}

void Writer::u64(uint64_t v)
{
    char b[8];
    for (int i = 0; i < 8; ++i) b[i] = char(v >> (8 * i));
    m_buf.append(b, 8);
}

// The bit pattern is copied, not the number converted, so every double survives the trip exactly.
// 1.0 is 0x3FF0000000000000 and ends in the bytes F0 3F.
void Writer::f64(double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    u64(bits);
}

// Seven bits go out per byte, lowest first, with the top bit set while more follow. 300 gives AC
// 02: the low seven bits 0x2C with the mark, then 300 >> 7 = 2.
void Writer::varint(uint64_t v)
{
    while (v >= 0x80) {
        m_buf.push_back(char(v | 0x80));
        v >>= 7;
    }
    m_buf.push_back(char(v));
}

// The tag byte goes first and alone decides what follows; Null has no further bytes.
// Reader::value() must keep the same pairing of tag and encoding.
void Writer::value(const Value &v)
{
    u8(uint8_t(v.tag));
    switch (v.tag) {
    case Tag::Null: break;
    case Tag::Int: i64(v.i); break;
    case Tag::Float: f64(v.f); break;
    case Tag::Text: str(v.s); break;
    }
}

// m_pos never passes the end of the data, so the subtraction cannot wrap, whereas m_pos + n could
// for a huge n.
void Reader::need(size_t n) const
{
    if (m_d.size() - m_pos < n)
        throw WireError(WireError::Protocol, "truncated packet");
}

uint8_t Reader::u8()
{
    need(1);
    return uint8_t(m_d[m_pos++]);
}

uint32_t Reader::u32()
{
    need(4);
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(m_d[m_pos + i])) << (8 * i);
    m_pos += 4;
    return v;
}

uint64_t Reader::u64()
{
    need(8);
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= uint64_t(uint8_t(m_d[m_pos + i])) << (8 * i);
    m_pos += 8;
    return v;
}

double Reader::f64()
{
    uint64_t bits = u64();
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

uint64_t Reader::varint()
{
    uint64_t v = 0;
    // Ten bytes at most are taken, with shifts 0 to 63. A tenth byte that still announces another
    // ends in the error below.
    for (int shift = 0; shift < 64; shift += 7) {
        uint8_t b = u8();
        v |= uint64_t(b & 0x7f) << shift;
        if (!(b & 0x80)) return v;
    }
    throw WireError(WireError::Protocol, "bad varint");
}

// The result points into the packet and is not a copy, so it lives no longer than the packet's
// memory.
std::string_view Reader::raw(size_t n)
{
    need(n);
    std::string_view s = m_d.substr(m_pos, n);
    m_pos += n;
    return s;
}

std::string_view Reader::str()
{
    uint64_t n = varint();
    // The length is compared while still 64 bits wide, before the cast to size_t could cut it down
    // to a plausible one.
    if (n > m_d.size() - m_pos) throw WireError(WireError::Protocol, "bad length");
    return raw(size_t(n));
}

// Reads an element count and checks it against the bytes that remain, so a caller can reserve room
// by it. With 12 bytes left and minBytes 4, a count of 3 passes and 4 is refused; minBytes 0
// leaves max as the only bound.
size_t Reader::count(size_t minBytes, size_t max)
{
    const uint64_t n = varint();
    const size_t left = m_d.size() - m_pos;
    if (n > max || (minBytes > 0 && n > left / minBytes))
        throw WireError(WireError::Protocol, "bad count");
    return size_t(n);
}

Value Reader::value()
{
    Value v;
    uint8_t t = u8();
    switch (Tag(t)) {
    case Tag::Null: break;
    case Tag::Int: v = Value::integer(i64()); break;
    case Tag::Float: v = Value::real(f64()); break;
    // Text is copied here, so the Value outlives the packet it was read from.
    case Tag::Text: v = Value::text(std::string(str())); break;
    default: throw WireError(WireError::Protocol, "bad value tag");
    }
    return v;
}

namespace {
// Bodies below this size are sent as they are even when compression is on.
constexpr size_t kCompressMin = 512;

void putHeader(std::string &out, uint32_t len, bool compressed)
{
    uint32_t h = len | (compressed ? 0x80000000u : 0);
    for (int i = 0; i < 4; ++i) out.push_back(char(h >> (8 * i)));
}
} // namespace

void Channel::queue(Op op, std::string_view body)
{
    // The extra byte is the operation, which counts towards the frame's length.
    if (body.size() + 1 > kMaxFrame) throw WireError(WireError::Protocol, "packet too large");
    if (m_compress && body.size() >= kCompressMin) {
        uLongf clen = compressBound(uLong(body.size()));
        std::string z(clen, '\0');
        // Level 1 is zlib's fastest. The packed form also carries four bytes of original size, so
        // it is used only when it saves at least two bytes: a body of 600 goes packed at 594 (599
        // < 600) but plain at 595.
        if (compress2(reinterpret_cast<Bytef *>(z.data()), &clen,
                      reinterpret_cast<const Bytef *>(body.data()), uLong(body.size()), 1) == Z_OK
            && clen + 5 < body.size()) {
            putHeader(m_out, uint32_t(1 + 4 + clen), true);
            m_out.push_back(char(op));
            uint32_t raw = uint32_t(body.size());
            for (int i = 0; i < 4; ++i) m_out.push_back(char(raw >> (8 * i)));
            m_out.append(z.data(), clen);
            if (m_out.size() >= kChunkSize) flush();
            return;
        }
    }
    putHeader(m_out, uint32_t(1 + body.size()), false);
    m_out.push_back(char(op));
    m_out.append(body);
    if (m_out.size() >= kChunkSize) flush();
}

void Channel::flush()
{
    if (m_ssl) return flushTls();
    size_t done = 0;
    while (done < m_out.size()) {
        // send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return instead of a SIGPIPE that would end the process.
        ssize_t n = ::send(m_fd, m_out.data() + done, m_out.size() - done, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The rest is dropped on failure, so a later flush() does not send the tail of a
            // half-sent frame.
            m_out.clear();
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                throw WireError(WireError::Timeout, "time-out while sending");
            throw WireError(WireError::Closed, std::string("connection lost: ") + std::strerror(errno));
        }
        done += size_t(n);
    }
    m_out.clear();
    if (m_out.capacity() > kKeepBuffer) std::string().swap(m_out);
}

void Channel::flushTls()
{
    size_t done = 0;
    while (done < m_out.size()) {
        // SSL_write takes an int length, so one call is capped at 1 GiB and the loop sends what
        // remains.
        const int n = SSL_write(m_ssl.get(), m_out.data() + done, int(std::min<size_t>(m_out.size() - done, 1 << 30)));
        if (n <= 0) {
            const int err = SSL_get_error(m_ssl.get(), n);
            // errno is saved before the error queue is cleared, as that call may change it. The
            // queue must be emptied because SSL_get_error() also looks at it, and a leftover entry
            // would distort the verdict on the next operation.
            const int sys = errno;
            ERR_clear_error();
            m_out.clear();
            if (err == SSL_ERROR_WANT_WRITE || err == SSL_ERROR_WANT_READ
                || (err == SSL_ERROR_SYSCALL && (sys == EAGAIN || sys == EWOULDBLOCK)))
                throw WireError(WireError::Timeout, "time-out while sending");
            throw WireError(WireError::Closed, "connection lost (TLS)");
        }
        done += size_t(n);
    }
    m_out.clear();
    if (m_out.capacity() > kKeepBuffer) std::string().swap(m_out);
}

// SSL_read in the manner of recv(): bytes, 0 at the peer's close, -1 with
// errno (EAGAIN when the socket's time-out passed).
ssize_t Channel::receiveTls(char *to, size_t want)
{
    // The spin only peeks, so the bytes stay in the socket for SSL_read. It is skipped while
    // OpenSSL holds decrypted bytes, since those no longer show on the socket.
    if (m_spinUs > 0 && SSL_pending(m_ssl.get()) == 0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(m_spinUs);
        char probe;
        do {
            if (::recv(m_fd, &probe, 1, MSG_PEEK | MSG_DONTWAIT) >= 0
                || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                break;
        } while (std::chrono::steady_clock::now() < until);
    }
    // The same check matters here: polling the socket with decrypted bytes at hand could time out
    // although there is data to return.
    if (m_deadline != std::chrono::steady_clock::time_point{} && SSL_pending(m_ssl.get()) == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            m_deadline - std::chrono::steady_clock::now());
        pollfd p{m_fd, POLLIN, 0};
        const int ready = left.count() <= 0 ? 0 : ::poll(&p, 1, int(std::min<int64_t>(left.count() + 1, INT32_MAX)));
        if (ready == 0) errno = EAGAIN;
        if (ready <= 0) return -1;
    }
    for (;;) {
        const int n = SSL_read(m_ssl.get(), to, int(std::min<size_t>(want, 1 << 30)));
        if (n > 0) return n;
        const int err = SSL_get_error(m_ssl.get(), n);
        const int sys = errno;
        ERR_clear_error();
        switch (err) {
        case SSL_ERROR_ZERO_RETURN: return 0;
        // Reported as EAGAIN so that fill() treats it like the time-out of a plain recv().
        case SSL_ERROR_WANT_READ: case SSL_ERROR_WANT_WRITE:
            if (sys == EINTR) continue;
            errno = EAGAIN;
            return -1;
        case SSL_ERROR_SYSCALL:
            if (sys == EINTR) continue;
            if (sys == 0) return 0;
            errno = sys;
            return -1;
        default:
            errno = EPROTO;
            return -1;
        }
    }
}

// Waits in up to three stages: a busy loop of m_spinUs microseconds that avoids the cost of
// sleeping, a poll() bounded by m_deadline, then a recv() under the socket's own settings. A
// default-constructed deadline means none is set.
ssize_t Channel::receive(char *to, size_t want)
{
    if (m_ssl) return receiveTls(to, want);
    if (m_spinUs > 0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(m_spinUs);
        do {
            ssize_t n = ::recv(m_fd, to, want, MSG_DONTWAIT);
            if (n >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return n;
        } while (std::chrono::steady_clock::now() < until);
    }
    if (m_deadline != std::chrono::steady_clock::time_point{}) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            m_deadline - std::chrono::steady_clock::now());
        pollfd p{m_fd, POLLIN, 0};
        // The cast to milliseconds rounds down, so one is added: with 2.6 ms left, poll() gets 3
        // and does not wake before the deadline.
        const int ready = left.count() <= 0 ? 0 : ::poll(&p, 1, int(std::min<int64_t>(left.count() + 1, INT32_MAX)));
        if (ready == 0) errno = EAGAIN;
        if (ready <= 0) return -1;   // the time is up, or EINTR and the like for the caller
    }
    return ::recv(m_fd, to, want, 0);
}

void Channel::fill(size_t need)
{
    // m_in[m_inPos, m_inEnd) holds unread bytes. The buffer grows with the
    // bytes that actually arrive (doubling, up to what the frame needs), so a
    // header announcing a large frame costs nothing until its bytes come.
    if (m_inPos == m_inEnd) m_inPos = m_inEnd = 0;
    while (m_inEnd - m_inPos < need) {
        const size_t have = m_inEnd - m_inPos;
        // Room is asked for as much as is already held, but no more than is missing and at least
        // 64 KiB. With 100 KiB of a 1 MiB frame present, that is another 100 KiB.
        const size_t room = std::max(std::min(need - have, have), size_t(64 * 1024));
        // Unread bytes slide to the front before the buffer is enlarged. This and the resize move
        // the data, so pointers into m_in do not survive a fill().
        if (m_in.size() - m_inEnd < room && m_inPos > 0) {
            std::memmove(m_in.data(), m_in.data() + m_inPos, have);
            m_inEnd = have;
            m_inPos = 0;
        }
        if (m_in.size() - m_inEnd < room) m_in.resize(m_inEnd + room);
        ssize_t n = receive(m_in.data() + m_inEnd, m_in.size() - m_inEnd);
        if (n <= 0) {
            // errno is kept at once, before other calls can overwrite it. It means something only
            // for a negative result; zero is the peer's orderly close.
            int err = errno;
            if (n < 0 && err == EINTR) continue;
            if (n == 0) throw WireError(WireError::Closed, "connection closed by the peer");
            if (err == EAGAIN || err == EWOULDBLOCK)
                throw WireError(WireError::Timeout, "time-out waiting for the answer");
            throw WireError(WireError::Closed, std::string("connection lost: ") + std::strerror(err));
        }
        m_inEnd += size_t(n);
    }
}

// Drops bytes as they arrive. Each refill begins with an empty buffer, so passing over a large
// frame does not make m_in grow to its size.
void Channel::discard(size_t n)
{
    while (n > 0) {
        if (m_inPos == m_inEnd) fill(1);
        const size_t take = std::min(n, m_inEnd - m_inPos);
        m_inPos += take;
        n -= take;
    }
}

void Channel::release()
{
    if (m_inflated.capacity() > kKeepBuffer) std::string().swap(m_inflated);
    // What is left of the buffer (the start of the next frame) moves into a
    // small one, so the memory of a large frame goes back at once.
    const size_t left = m_inEnd - m_inPos;
    // Nothing is done for a buffer of ordinary size, nor when so much is unread that copying it
    // would gain little.
    if (m_in.size() <= kKeepBuffer || left > kKeepBuffer / 2) return;
    std::string rest(std::max(left, size_t(64 * 1024)), '\0');
    std::memcpy(rest.data(), m_in.data() + m_inPos, left);
    m_in.swap(rest);
    m_inPos = 0;
    m_inEnd = left;
}

namespace {
// Inflates a compressed body that announced `raw` bytes. The output grows
// with what inflating yields, and more than `raw` is refused while inflating,
// so a small frame cannot make the receiver set aside a large buffer.
bool inflateBody(const char *src, size_t n, uint32_t raw, std::string &out)
{
    // A body of 1000 bytes announcing 1 MiB starts with 64 KiB of output, which then doubles only
    // as inflating fills it.
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(src));
    z.avail_in = uInt(n);
    out.resize(std::min<size_t>(raw, std::max<size_t>(4 * n, 64 * 1024)));
    size_t done = 0;
    int rc = Z_OK;
    while (rc == Z_OK) {
        if (done == out.size()) {
            if (out.size() == raw) break;   // full yet not at the stream's end: longer than announced
            out.resize(std::min<size_t>(raw, 2 * out.size()));
        }
        z.next_out = reinterpret_cast<Bytef *>(out.data() + done);
        z.avail_out = uInt(out.size() - done);
        rc = inflate(&z, Z_NO_FLUSH);
        done = out.size() - z.avail_out;
        if (rc == Z_BUF_ERROR && z.avail_in == 0) break;   // input ends before the stream does
    }
    inflateEnd(&z);
    // All three must hold: the stream reached its end, it gave exactly the announced size, and no
    // input trails behind it.
    return rc == Z_STREAM_END && done == raw && z.avail_in == 0;
}
} // namespace

Frame Channel::read()
{
    const FrameView v = readView();
    // The body is copied before release(), which may free the buffer that the view points into.
    Frame f{v.op, std::string(v.body)};
    release();
    return f;
}

FrameView Channel::readView()
{
    // A frame viewed before is done with now: its memory may go back.
    release();
    fill(4);
    uint32_t h = 0;
    for (int i = 0; i < 4; ++i) h |= uint32_t(uint8_t(m_in[m_inPos + i])) << (8 * i);
    const bool compressed = h & 0x80000000u;
    const uint32_t len = h & 0x7fffffffu;
    // Even an empty body has its operation byte, so a length of zero cannot be a frame.
    if (len == 0) throw WireError(WireError::Protocol, "bad packet length");
    if (compressed && !m_compress) throw WireError(WireError::Protocol, "compressed packet before compression was agreed");
    if (len > m_limit) {
        if (!m_skipOversized || len > kMaxFrame)
            throw WireError(WireError::Protocol, "packet of " + std::to_string(len) + " bytes over the limit");
        // The body is read off and dropped, so the next header is found where it belongs and the
        // caller can go on after TooLarge. Without m_skipOversized the stream is left in mid-frame
        // and the error is Protocol.
        m_inPos += 4;
        discard(len);
        release();
        throw WireError(WireError::TooLarge, "packet of " + std::to_string(len) + " bytes exceeds the limit of "
                                                 + std::to_string(m_limit) + " bytes");
    }
    // The header stays unread until the whole frame is in, so after a time-out here a further read
    // starts again at the same header. The pointer below is taken only now because fill() may move
    // the buffer.
    fill(4 + len);
    const char *p = m_in.data() + m_inPos + 4;
    m_inPos += 4 + len;   // the frame is taken whatever its body holds: the stream stays in step
    FrameView f;
    f.op = Op(uint8_t(p[0]));
    if (!compressed) {
        f.body = std::string_view(p + 1, len - 1);
    } else {
        if (len < 5) throw WireError(WireError::Protocol, "bad compressed packet");
        uint32_t raw = 0;
        for (int i = 0; i < 4; ++i) raw |= uint32_t(uint8_t(p[1 + i])) << (8 * i);
        // The announced size is held to the same limit before inflating, as a frame within the
        // limit may unpack to far more. The packed frame has already been taken, so nothing needs
        // discarding.
        if (raw > m_limit || raw > kMaxFrame) {
            release();
            throw WireError(m_skipOversized ? WireError::TooLarge : WireError::Protocol,
                            "packet of " + std::to_string(raw) + " bytes exceeds the limit of "
                                + std::to_string(m_limit) + " bytes");
        }
        if (!inflateBody(p + 5, len - 5, raw, m_inflated))
            throw WireError(WireError::Protocol, "bad compressed packet");
        f.body = m_inflated;
    }
    return f;
}

} // namespace Net::Wire
