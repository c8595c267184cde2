#pragma once
// A seeded corpus of hostile input for the middleware: random frames, valid
// frames cut short, valid frames with bytes changed, counts and lengths blown
// up, lying headers and compression bombs. The same seed gives the same
// corpus, so a failing run can be replayed (TALVORIN_FUZZ_SEED).
#include "platform/net/wire.h"
#include "rawclient.h"

#include <random>
#include <string>
#include <vector>
#include <zlib.h>

namespace Fuzz {

using Net::Wire::Op;
using Net::Wire::Writer;

// One connection's worth: sign in or not, then these bytes, then end of writing.
struct Case {
    bool signIn = false;
    bool compress = false;
    std::string bytes;
    int frames = 0;
};

class Corpus {
public:
    explicit Corpus(uint64_t seed) : m_rng(seed) {}

    // Cases until `frames` hostile frames are made.
    std::vector<Case> generate(int frames)
    {
        std::vector<Case> out;
        int made = 0;
        while (made < frames) {
            Case c;
            c.signIn = pick(4) != 0;    // most after sign-in, where most operations are
            c.compress = c.signIn && pick(4) == 0;
            const int n = 1 + int(pick(4));
            for (int i = 0; i < n; ++i) c.bytes += c.signIn ? afterSignIn() : beforeSignIn();
            c.frames = n;
            made += n;
            out.push_back(std::move(c));
        }
        return out;
    }

private:
    uint64_t pick(uint64_t n) { return std::uniform_int_distribution<uint64_t>(0, n - 1)(m_rng); }
    std::string bytes(size_t n)
    {
        std::string s(n, '\0');
        for (char &c : s) c = char(pick(256));
        return s;
    }
    uint64_t hugeCount()
    {
        const uint64_t choices[] = {uint64_t(1) << 62, ~uint64_t(0), uint64_t(1) << 31, 0x7fffffff,
                                    uint64_t(1) << 40, 1000000};
        return choices[pick(6)];
    }

    void value(Writer &w)
    {
        switch (pick(4)) {
        case 0: w.value(Net::Wire::Value::null()); break;
        case 1: w.value(Net::Wire::Value::integer(int64_t(m_rng()))); break;
        case 2: w.value(Net::Wire::Value::real(double(pick(1000)) / 7)); break;
        default: w.value(Net::Wire::Value::text(bytes(pick(40)))); break;
        }
    }

    // A well-formed body of a signed-in operation; nothing it does reaches
    // outside the test's own server (its files folder, harmless statements).
    std::pair<Op, std::string> validRequest()
    {
        static const char *const sql[] = {"SELECT 1", "SELECT ?", "SELECT ?, ?", "DO ?", "SET @fuzz = ?",
                                          "SELECT seq FROM seq_1_to_3 WHERE seq > ?", "SELECT LENGTH(?)"};
        Writer w;
        switch (pick(9)) {
        case 0: case 1: case 2: {
            const Op op = pick(2) ? Op::Open : Op::Exec;
            w.str(sql[pick(7)]);
            const uint64_t n = pick(3);
            w.varint(n);
            for (uint64_t i = 0; i < n; ++i) value(w);
            return {op, w.data()};
        }
        case 3: {
            w.str("no_such_fuzz_proc");
            const uint64_t n = pick(3);
            w.varint(n);
            for (uint64_t i = 0; i < n; ++i) value(w);
            w.varint(pick(3));
            return {Op::Call, w.data()};
        }
        case 4: {
            static const Op simple[] = {Op::TxStart, Op::TxCommit, Op::TxRollback, Op::TxState, Op::Ping};
            return {simple[pick(5)], {}};
        }
        case 5: {
            static const Op files[] = {Op::FileGet, Op::FileExists, Op::FileDelete, Op::FilePut};
            w.str("FUZZ");
            w.str(pick(4) ? "f.bin" : "../f.bin");
            return {files[pick(4)], w.data()};
        }
        case 6:
            w.str("FUZZ");
            return {Op::FileList, w.data()};
        case 7:
            return {pick(2) ? Op::FileData : Op::FileEnd, bytes(pick(64))};
        default:
            return {Op(pick(256)), bytes(pick(32))};
        }
    }

    std::string deflated(const std::string &raw)
    {
        uLongf clen = compressBound(uLong(raw.size()));
        std::string z(clen, '\0');
        compress2(reinterpret_cast<Bytef *>(z.data()), &clen, reinterpret_cast<const Bytef *>(raw.data()),
                  uLong(raw.size()), 9);
        z.resize(clen);
        return z;
    }

    std::string mutate(Op op, std::string body)
    {
        switch (pick(8)) {
        case 0:   // as it is
            return NetTest::rawFrame(op, body);
        case 1:   // cut short
            body.resize(body.empty() ? 0 : size_t(pick(body.size())));
            return NetTest::rawFrame(op, body);
        case 2: case 3: {   // bytes changed
            const uint64_t n = 1 + pick(4);
            for (uint64_t i = 0; i < n && !body.empty(); ++i) body[size_t(pick(body.size()))] = char(pick(256));
            return NetTest::rawFrame(op, body);
        }
        case 4: {   // a count or length blown up after the statement text or at the start
            Writer w;
            if (op == Op::Open || op == Op::Exec) w.str("SELECT 1");
            w.varint(hugeCount());
            w.raw(bytes(pick(16)));
            return NetTest::rawFrame(op, w.data());
        }
        case 5: {   // a header that announces more (or far more) than comes
            std::string f = NetTest::rawFrame(op, body);
            const uint32_t lie = pick(2) ? uint32_t(f.size() + pick(100)) : uint32_t(0x7fffffff - pick(1000));
            for (int i = 0; i < 4; ++i) f[size_t(i)] = char(lie >> (8 * i));
            return f;
        }
        case 6: {   // compressed: honest, lying about its size, or a bomb
            const std::string raw = pick(2) ? body : std::string(size_t(1) << (10 + pick(12)), 'A');
            Writer w;
            const uint32_t announced = pick(3) == 0 ? uint32_t(m_rng()) : uint32_t(raw.size());
            w.u32(announced);
            w.raw(pick(4) ? deflated(raw) : bytes(pick(64)));
            return NetTest::rawFrame(op, w.data(), true);
        }
        default:   // random bytes, framed
            return NetTest::rawFrame(Op(pick(256)), bytes(pick(48)));
        }
    }

    std::string afterSignIn()
    {
        auto [op, body] = validRequest();
        return mutate(op, std::move(body));
    }

    std::string beforeSignIn()
    {
        // a login with a wrong or cut proof, other operations, or noise
        Writer w;
        w.u32(Net::Wire::kProtocolVersion);
        w.u32(uint32_t(pick(4)));
        w.str(bytes(pick(20)));
        w.str("TALVRDB");
        w.str(bytes(pick(20)));
        w.str(bytes(32));
        if (pick(5) == 0) return bytes(1 + pick(64));
        return mutate(pick(3) ? Op::Login : Op(pick(256)), w.data());
    }

    std::mt19937_64 m_rng;
};

} // namespace Fuzz
