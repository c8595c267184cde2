// libFuzzer target for what the middleware reads from a peer: the frame
// reader (headers, size limits, inflating) and the bodies of the requests, in
// the layouts the server reads them. Not part of the suite; see
// tests/server/CMakeLists.txt for how to build and run it.
//
// The first input byte picks the connection's state (bit 0: signed in,
// bit 1: compression agreed); the rest is what the peer sends.
#include "platform/net/wire.h"

#include <cstdint>
#include <sys/socket.h>
#include <unistd.h>

using namespace Net::Wire;

namespace {

constexpr uint32_t kRequestLimit = 64u << 20;   // a signed-in client's frame, as the server has it
constexpr size_t kMaxParameters = 65535;
constexpr size_t kMaxOutputs = 1024;

void values(Reader &r)
{
    const size_t n = r.count(1);
    if (n > kMaxParameters) return;   // the server answers with an error before reading them
    for (size_t i = 0; i < n; ++i) r.value();
}

void body(const Frame &f)
{
    Reader r(f.body);
    switch (f.op) {
    case Op::Login:
        r.u32();
        r.u32();
        for (int i = 0; i < 4; ++i) r.str();
        break;
    case Op::Open: case Op::Exec:
        r.str();
        values(r);
        break;
    case Op::Call:
        r.str();
        values(r);
        r.count(0, kMaxOutputs);
        break;
    case Op::FileList:
        r.str();
        break;
    case Op::FileGet: case Op::FilePut: case Op::FileExists: case Op::FileDelete:
        r.str();
        r.str();
        break;
    default:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 128 * 1024) return 0;   // more would not fit the socket's buffer
    const bool signedIn = data[0] & 1;
    const bool compressed = signedIn && (data[0] & 2);
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return 0;
    int buf = 256 * 1024;
    ::setsockopt(fds[0], SOL_SOCKET, SO_SNDBUF, &buf, sizeof buf);
    if (::write(fds[0], data + 1, size - 1) != ssize_t(size - 1)) {
        ::close(fds[0]);
        ::close(fds[1]);
        return 0;
    }
    ::shutdown(fds[0], SHUT_WR);
    Channel ch(fds[1]);
    ch.setFrameLimit(signedIn ? kRequestLimit : kMaxLoginFrame, signedIn);
    ch.setCompression(compressed);
    for (int frames = 0; frames < 256; ++frames) {
        try {
            body(ch.read());
        } catch (const WireError &e) {
            if (e.reason() != WireError::TooLarge) break;   // the server closes the connection
        }
    }
    ::close(fds[0]);
    ::close(fds[1]);
    return 0;
}
