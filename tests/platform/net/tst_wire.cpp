// The frame reader's limits over a socket pair: counts and lengths checked
// against the frame, memory growing only with bytes that arrive, inflating
// bounded while it runs, oversized frames dropped in step, buffers given back.
#include "platform/net/wire.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <zlib.h>

using namespace Net::Wire;

namespace {

struct Pair {
    int fd[2] = {-1, -1};
    Pair()
    {
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fd), 0);
        timeval tv{5, 0};
        ::setsockopt(fd[1], SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    }
    ~Pair()
    {
        ::close(fd[0]);
        ::close(fd[1]);
    }
    // Writes from a thread of its own: a large write would fill the socket buffer.
    void write(std::string bytes)
    {
        if (bytes.size() < 64 * 1024) {
            EXPECT_EQ(::send(fd[0], bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
            return;
        }
        std::thread([f = fd[0], b = std::move(bytes)] {
            size_t done = 0;
            while (done < b.size()) {
                ssize_t n = ::send(f, b.data() + done, b.size() - done, MSG_NOSIGNAL);
                if (n <= 0) return;
                done += size_t(n);
            }
        }).detach();
    }
};

std::string header(uint32_t len, bool compressed = false)
{
    Writer w;
    w.u32(len | (compressed ? 0x80000000u : 0));
    return w.data();
}

std::string frame(Op op, const std::string &body) { return header(uint32_t(body.size() + 1)) + char(op) + body; }

std::string compressedFrame(Op op, const std::string &raw, uint32_t announced)
{
    uLongf clen = compressBound(uLong(raw.size()));
    std::string z(clen, '\0');
    compress2(reinterpret_cast<Bytef *>(z.data()), &clen, reinterpret_cast<const Bytef *>(raw.data()),
              uLong(raw.size()), 9);
    z.resize(clen);
    Writer w;
    w.u32(announced);
    return header(uint32_t(1 + 4 + z.size()), true) + char(op) + w.data() + z;
}

WireError::Reason readFails(Channel &ch)
{
    try {
        ch.read();
    } catch (const WireError &e) {
        return e.reason();
    }
    ADD_FAILURE() << "frame accepted";
    return WireError::Io;
}

TEST(WireReader, CountsAndLengthsMustFitTheFrame)
{
    Writer w;
    w.varint(uint64_t(1) << 62);
    w.u8(0);
    EXPECT_THROW(Reader(w.data()).count(1), WireError);
    Writer three;
    three.varint(3);
    three.raw("abc");
    EXPECT_EQ(Reader(three.data()).count(1), 3u);
    EXPECT_THROW(Reader(three.data()).count(2), WireError);   // 3 items of 2 bytes need 6
    EXPECT_THROW(Reader(three.data()).count(0, 2), WireError);  // above the stated maximum
    Writer str;
    str.u8(7);
    str.varint(5);
    str.raw("abcd");
    Reader r(str.data());
    r.u8();
    EXPECT_THROW(r.str(), WireError);
}

TEST(WireChannel, AnnouncedLengthCostsNothingUntilTheBytesCome)
{
    Pair p;
    Channel ch(p.fd[1]);
    ch.setFrameLimit(kMaxFrame, false);
    p.write(header(200u << 20) + std::string(1000, 'x'));
    ::shutdown(p.fd[0], SHUT_WR);
    EXPECT_EQ(readFails(ch), WireError::Closed);
    EXPECT_LE(ch.receiveBufferSize(), size_t(1) << 20);
}

TEST(WireChannel, LimitsBeforeAndAfterAgreement)
{
    {   // over the limit, not skipping: a protocol error at once
        Pair p;
        Channel ch(p.fd[1]);
        ch.setFrameLimit(kMaxLoginFrame, false);
        p.write(header(kMaxLoginFrame + 1));
        EXPECT_EQ(readFails(ch), WireError::Protocol);
    }
    {   // compressed frames only once compression was agreed
        Pair p;
        Channel ch(p.fd[1]);
        p.write(compressedFrame(Op::Login, std::string(2000, 'a'), 2000));
        EXPECT_EQ(readFails(ch), WireError::Protocol);
    }
    {   // a small frame that inflates past what it announced, or past the limit
        Pair p;
        Channel ch(p.fd[1]);
        ch.setCompression(true);
        ch.setFrameLimit(1u << 20, true);
        p.write(compressedFrame(Op::Exec, std::string(4u << 20, 'a'), 100000)
                + compressedFrame(Op::Exec, std::string(4u << 20, 'a'), 4u << 20)
                + compressedFrame(Op::Exec, std::string(5000, 'b'), 5000));
        EXPECT_EQ(readFails(ch), WireError::Protocol);
        EXPECT_EQ(readFails(ch), WireError::TooLarge);
        Frame f = ch.read();   // still in step
        EXPECT_EQ(f.body, std::string(5000, 'b'));
        EXPECT_LE(ch.receiveBufferSize(), size_t(1) << 20);
    }
}

TEST(WireChannel, OversizedFrameIsDroppedAndTheStreamGoesOn)
{
    Pair p;
    Channel ch(p.fd[1]);
    ch.setFrameLimit(1u << 20, true);
    p.write(frame(Op::Exec, std::string(3u << 20, 'q')) + frame(Op::Ping, "after"));
    EXPECT_EQ(readFails(ch), WireError::TooLarge);
    Frame f = ch.read();
    EXPECT_EQ(f.op, Op::Ping);
    EXPECT_EQ(f.body, "after");
}

TEST(WireChannel, BufferShrinksAfterALargeFrame)
{
    Pair p;
    Channel ch(p.fd[1]);
    p.write(frame(Op::Exec, std::string(20u << 20, 'q')) + frame(Op::Ping, ""));
    EXPECT_EQ(ch.read().body.size(), size_t(20u << 20));
    EXPECT_LE(ch.receiveBufferSize(), kKeepBuffer);
    EXPECT_EQ(ch.read().op, Op::Ping);
}

TEST(WireChannel, FramesReadInPlacePlainAndCompressed)
{
    Pair p;
    Channel out(p.fd[0]), in(p.fd[1]);
    out.setCompression(true);
    in.setCompression(true);
    const std::string big(100000, 'r');   // compressed: above the smallest size worth it
    std::string bytes = compressedFrame(Op::Rows, big, uint32_t(big.size())) + frame(Op::Ok, "small");
    p.write(bytes);
    const FrameView first = in.readView();
    EXPECT_EQ(first.op, Op::Rows);
    EXPECT_EQ(first.body, big);
    const FrameView second = in.readView();
    EXPECT_EQ(second.op, Op::Ok);
    EXPECT_EQ(second.body, "small");
    // A large frame viewed keeps its buffer until the next read or release().
    p.write(frame(Op::Rows, std::string(20u << 20, 'q')) + frame(Op::Ping, "copy"));
    EXPECT_EQ(in.readView().body.size(), size_t(20u << 20));
    in.release();
    EXPECT_LE(in.receiveBufferSize(), kKeepBuffer);
    const Frame copied = in.read();
    EXPECT_EQ(copied.op, Op::Ping);
    EXPECT_EQ(copied.body, "copy");
}

} // namespace
