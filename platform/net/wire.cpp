#include "platform/net/wire.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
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

void Writer::f64(double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    u64(bits);
}

void Writer::varint(uint64_t v)
{
    while (v >= 0x80) {
        m_buf.push_back(char(v | 0x80));
        v >>= 7;
    }
    m_buf.push_back(char(v));
}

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
    for (int shift = 0; shift < 64; shift += 7) {
        uint8_t b = u8();
        v |= uint64_t(b & 0x7f) << shift;
        if (!(b & 0x80)) return v;
    }
    throw WireError(WireError::Protocol, "bad varint");
}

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
    if (n > m_d.size()) throw WireError(WireError::Protocol, "bad length");
    return raw(size_t(n));
}

Value Reader::value()
{
    Value v;
    uint8_t t = u8();
    switch (Tag(t)) {
    case Tag::Null: break;
    case Tag::Int: v = Value::integer(i64()); break;
    case Tag::Float: v = Value::real(f64()); break;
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
    if (body.size() + 1 > kMaxFrame) throw WireError(WireError::Protocol, "packet too large");
    if (m_compress && body.size() >= kCompressMin) {
        uLongf clen = compressBound(uLong(body.size()));
        std::string z(clen, '\0');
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
    size_t done = 0;
    while (done < m_out.size()) {
        ssize_t n = ::send(m_fd, m_out.data() + done, m_out.size() - done, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            m_out.clear();
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                throw WireError(WireError::Timeout, "time-out while sending");
            throw WireError(WireError::Closed, std::string("connection lost: ") + std::strerror(errno));
        }
        done += size_t(n);
    }
    m_out.clear();
}

ssize_t Channel::receive(char *to, size_t want)
{
    if (m_spinUs > 0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(m_spinUs);
        do {
            ssize_t n = ::recv(m_fd, to, want, MSG_DONTWAIT);
            if (n >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return n;
        } while (std::chrono::steady_clock::now() < until);
    }
    return ::recv(m_fd, to, want, 0);
}

void Channel::fill(size_t need)
{
    // m_in[m_inPos, m_inEnd) holds unread bytes; the buffer only grows, so a
    // small answer costs no clearing of memory.
    if (m_inPos == m_inEnd) m_inPos = m_inEnd = 0;
    while (m_inEnd - m_inPos < need) {
        const size_t room = std::max(need - (m_inEnd - m_inPos), size_t(64 * 1024));
        if (m_in.size() - m_inEnd < room && m_inPos > 0) {
            std::memmove(m_in.data(), m_in.data() + m_inPos, m_inEnd - m_inPos);
            m_inEnd -= m_inPos;
            m_inPos = 0;
        }
        if (m_in.size() - m_inEnd < room) m_in.resize(m_inEnd + room);
        ssize_t n = receive(m_in.data() + m_inEnd, m_in.size() - m_inEnd);
        if (n <= 0) {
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

Frame Channel::read()
{
    fill(4);
    uint32_t h = 0;
    for (int i = 0; i < 4; ++i) h |= uint32_t(uint8_t(m_in[m_inPos + i])) << (8 * i);
    bool compressed = h & 0x80000000u;
    uint32_t len = h & 0x7fffffffu;
    if (len == 0 || len > kMaxFrame) throw WireError(WireError::Protocol, "bad packet length");
    fill(4 + len);
    const char *p = m_in.data() + m_inPos + 4;
    Frame f;
    f.op = Op(uint8_t(p[0]));
    if (!compressed) {
        f.body.assign(p + 1, len - 1);
    } else {
        if (len < 5) throw WireError(WireError::Protocol, "bad compressed packet");
        uint32_t raw = 0;
        for (int i = 0; i < 4; ++i) raw |= uint32_t(uint8_t(p[1 + i])) << (8 * i);
        if (raw > kMaxFrame) throw WireError(WireError::Protocol, "bad packet length");
        f.body.resize(raw);
        uLongf out = raw;
        if (uncompress(reinterpret_cast<Bytef *>(f.body.data()), &out,
                       reinterpret_cast<const Bytef *>(p + 5), len - 5) != Z_OK || out != raw)
            throw WireError(WireError::Protocol, "bad compressed packet");
    }
    m_inPos += 4 + len;
    return f;
}

} // namespace Net::Wire
