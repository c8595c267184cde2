#pragma once
// A client of the middleware that speaks raw frames: for tests that send what
// the client library never would (broken, truncated, hostile frames).
#include "netfixture.h"
#include "platform/net/auth.h"
#include "platform/net/wire.h"
#include "testenv.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace NetTest {

// The bytes of one frame as the wire carries it (header, operation, body).
inline std::string rawFrame(Net::Wire::Op op, const std::string &body, bool compressed = false)
{
    Net::Wire::Writer w;
    w.u32(uint32_t(body.size() + 1) | (compressed ? 0x80000000u : 0));
    w.u8(uint8_t(op));
    w.raw(body);
    return w.data();
}

inline std::string loginBody(const std::string &challenge, uint32_t flags = 0,
                             const std::string &password = TestEnv::netPassword())
{
    Net::Wire::Writer w;
    w.u32(Net::Wire::kProtocolVersion);
    w.u32(flags);
    w.str("rawclient");
    w.str("TALVRDB");
    w.str("rawtest");
    w.str(Net::Wire::passwordProof(password, challenge));
    return w.data();
}

// A session key of the demo super user (one sign-in per test program): a
// raw client binds its session with it as the client library does.
inline const std::string &superSessionKey()
{
    static const std::string key = connect()->sessionKey().toStdString();
    return key;
}

class RawClient {
public:
    // Connects and reads the greeting; when asked, logs in with the
    // connection password and binds the session to the demo super user.
    // ok() tells.
    explicit RawClient(int port, bool signIn = false, uint32_t flags = 0)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        timeval tv{10, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(port));
        ::inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
        if (::connect(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) return;
        m_ch.setFd(m_fd);
        try {
            Net::Wire::Frame hello = m_ch.read();
            m_first = hello.op;
            if (hello.op != Net::Wire::Op::Challenge) return;
            Net::Wire::Reader r(hello.body);
            r.u32();
            m_challenge = std::string(r.raw(Net::Wire::kChallengeSize));
            if (signIn) {
                send(rawFrame(Net::Wire::Op::Login, loginBody(m_challenge, flags)));
                if (m_ch.read().op != Net::Wire::Op::Ok) return;
                if (flags & Net::Wire::kFlagCompress) m_ch.setCompression(true);
                // statements only for a bound session
                Net::Wire::Writer bind;
                bind.str("ResumeSession");
                bind.varint(1);
                bind.value(Net::Wire::Value::text(superSessionKey()));
                m_ch.send(Net::Wire::Op::Named, bind.data());
                if (m_ch.read().op != Net::Wire::Op::Ok) return;
            }
            m_ok = true;
        } catch (const Net::Wire::WireError &) {
        }
    }
    ~RawClient()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    RawClient(const RawClient &) = delete;
    RawClient &operator=(const RawClient &) = delete;

    bool ok() const { return m_ok; }
    Net::Wire::Op first() const { return m_first; }
    const std::string &challenge() const { return m_challenge; }
    Net::Wire::Channel &channel() { return m_ch; }

    bool send(const std::string &bytes)
    {
        size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::send(m_fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return false;
            done += size_t(n);
        }
        return true;
    }
    void endWriting() { ::shutdown(m_fd, SHUT_WR); }

    // Reads frames until the server closes; false when it neither answers
    // nor closes within the receive time-out.
    bool readToEnd(std::vector<Net::Wire::Frame> *frames = nullptr)
    {
        m_ch.setFrameLimit(Net::Wire::kMaxFrame, false);
        for (;;) {
            try {
                Net::Wire::Frame f = m_ch.read();
                if (frames) frames->push_back(std::move(f));
            } catch (const Net::Wire::WireError &e) {
                if (e.reason() == Net::Wire::WireError::Timeout) return false;
                if (e.reason() == Net::Wire::WireError::Closed) return true;
                // a frame of ours that the server echoes cannot be: drain the bytes
                char buf[4096];
                for (;;) {
                    ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
                    if (n == 0) return true;
                    if (n < 0) return errno != EAGAIN && errno != EWOULDBLOCK;
                }
            }
        }
    }

private:
    int m_fd = -1;
    bool m_ok = false;
    Net::Wire::Op m_first = Net::Wire::Op::Ok;
    std::string m_challenge;
    Net::Wire::Channel m_ch;
};

} // namespace NetTest
