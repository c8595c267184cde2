#pragma once
// Where the private database and the middleware of this test run are.
// scripts/test.sh starts both and exports these variables; a test that needs
// them and finds none fails when TALVORIN_REQUIRE_SERVICES=1 (CI), else skips.
#include <cstdlib>
#include <string>

namespace TestEnv {

inline std::string var(const char *name, const char *fallback = "")
{
    const char *v = std::getenv(name);
    return v ? std::string(v) : std::string(fallback);
}

inline bool servicesUp() { return !var("TALVORIN_NET_PORT").empty(); }
inline bool servicesRequired() { return var("TALVORIN_REQUIRE_SERVICES") == "1"; }

// Middleware address and its connection password.
inline std::string netHost() { return var("TALVORIN_NET_HOST", "127.0.0.1"); }
inline int netPort() { return std::atoi(var("TALVORIN_NET_PORT", "13025").c_str()); }
inline std::string netPassword() { return var("TALVORIN_NET_PASSWORD"); }

// Direct access to the database (for fixtures and benchmarks only; the
// programs go through the middleware).
inline std::string dbHost() { return var("TALVORIN_DB_HOST", "127.0.0.1"); }
inline int dbPort() { return std::atoi(var("TALVORIN_DB_PORT", "13306").c_str()); }
inline std::string dbSocket() { return var("TALVORIN_DB_SOCKET"); }
inline std::string dbUser() { return var("TALVORIN_DB_USER", "talvorin"); }
inline std::string dbPassword() { return var("TALVORIN_DB_PASSWORD"); }

inline std::string stateDir() { return var("TALVORIN_STATE_DIR"); }
inline std::string sourceDir() { return var("TALVORIN_SOURCE_DIR"); }

} // namespace TestEnv

// GoogleTest: put at the top of a test that needs the services.
#define TALVORIN_REQUIRE_SERVICES()                                              \
    do {                                                                         \
        if (!TestEnv::servicesUp()) {                                            \
            if (TestEnv::servicesRequired())                                     \
                FAIL() << "database/middleware not started (run scripts/test.sh)"; \
            GTEST_SKIP() << "database/middleware not started (run scripts/test.sh)"; \
        }                                                                        \
    } while (0)

// Qt Test: the same, at the top of initTestCase() of a test that needs the services.
#define TALVORIN_QREQUIRE_SERVICES()                                             \
    do {                                                                         \
        if (!TestEnv::servicesUp()) {                                            \
            if (TestEnv::servicesRequired())                                     \
                QFAIL("database/middleware not started (run scripts/test.sh)");  \
            QSKIP("database/middleware not started (run scripts/test.sh)");      \
        }                                                                        \
    } while (0)
