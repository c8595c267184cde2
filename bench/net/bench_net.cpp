// Speed of the middleware against talking to the database directly:
//  (a) 1,000 small SELECTs one after another, middleware vs libmariadb;
//  (b) a 20-column result of 100,000 and of 1,000,000 rows, middleware vs
//      libmariadb storing the whole result (and, as a second line, the mariadb
//      command-line client, which spends most of its time printing text).
// Usage: bench_net [wide rows...]   (default 100000 1000000)
// Reads the addresses from the environment that bench/net/run.sh exports.
#include "bench/signin.h"
#include "platform/net/request.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mysql.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The fallback applies only when the variable is unset; one that is set but empty comes back as an
// empty string. direct() and wideCli() rely on empty meaning that no socket is configured.
std::string env(const char *name, const char *fallback = "")
{
    const char *v = std::getenv(name);
    return v ? v : fallback;
}

// CPU time of the calling thread: what the client itself spends, which a
// machine busy with other work changes far less than the wall time.
double threadCpu()
{
    // Only differences between two readings are used. Work done on other threads of the process is
    // not counted.
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Best figures over several rounds. 1e9 stands for "nothing measured yet", so the first keepBest()
// replaces it. Wall and CPU minima are kept apart and may come from different rounds.
struct Timed {
    double wall = 1e9;
    double cpu = 1e9;
    void keepBest(const Timed &t)
    {
        wall = std::min(wall, t.wall);
        cpu = std::min(cpu, t.cpu);
    }
};

double secondsSince(Clock::time_point t0)
{
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Opens a connection that the caller closes with mysql_close(), or throws with the library's
// message. viaSocket is only a wish: with no socket path in the environment, both kinds of
// connection go over TCP.
MYSQL *direct(bool viaSocket)
{
    MYSQL *m = mysql_init(nullptr);
    mysql_optionsv(m, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    const std::string sock = env("TALVORIN_DB_SOCKET");
    const bool useSocket = viaSocket && !sock.empty();
    // The strings returned by env() are temporaries that live until this whole condition has been
    // evaluated, so their c_str() pointers stay valid during the call. For the socket case the
    // host has to be "localhost", which makes the library use the socket path instead of TCP.
    if (!mysql_real_connect(m, useSocket ? "localhost" : env("TALVORIN_DB_HOST", "127.0.0.1").c_str(),
                            env("TALVORIN_DB_USER", "talvorin").c_str(), env("TALVORIN_DB_PASSWORD").c_str(),
                            "TALVRDB", useSocket ? 0 : unsigned(std::atoi(env("TALVORIN_DB_PORT", "3306").c_str())),
                            useSocket ? sock.c_str() : nullptr, 0))
        throw std::runtime_error(std::string("direct connection: ") + mysql_error(m));
    return m;
}

void run(MYSQL *m, const std::string &sql)
{
    if (mysql_real_query(m, sql.data(), sql.size()) != 0) throw std::runtime_error(mysql_error(m));
    // A pending result must be taken off the connection before the next statement can be sent.
    // INSERT and the DDL statements yield none, so there is nothing to free.
    if (MYSQL_RES *r = mysql_store_result(m)) mysql_free_result(r);
}

constexpr int kSmall = 1000;

// The table holds `rows` rows; a larger size only adds the missing ones.
void fill(MYSQL *m, int from, int rows)
{
    std::string fill = "INSERT INTO NETBENCH_WIDE SELECT seq";
    // The INSERT names no columns, so these 19 values after seq must match the order and number of
    // columns in prepare(). Columns 4, 8, 12 and 16 get multibyte text; for row 7, column 1
    // becomes 'value1-7'.
    for (int c = 1; c < 20; ++c)
        fill += c % 4 == 0 ? ", CONCAT('한글', seq)" : ", CONCAT('value', " + std::to_string(c) + ", '-', seq)";
    // MariaDB's sequence tables supply the numbers: from 501 to 1000 reads seq_501_to_1000, whose
    // seq column becomes the ID.
    run(m, fill + " FROM seq_" + std::to_string(from) + "_to_" + std::to_string(rows));
}

void prepare(MYSQL *m, int rows)
{
    // Clears a table left behind by a run that ended before its final DROP.
    run(m, "DROP TABLE IF EXISTS NETBENCH_WIDE");
    std::string create = "CREATE TABLE NETBENCH_WIDE (ID INT PRIMARY KEY";
    for (int c = 1; c < 20; ++c) create += ", C" + std::to_string(c) + " VARCHAR(40) NOT NULL DEFAULT ''";
    run(m, create + ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4");
    fill(m, 1, rows);
}

double smallDirect(MYSQL *m)
{
    auto t0 = Clock::now();
    for (int i = 0; i < kSmall; ++i) {
        // Walks the IDs 1 to 500 and starts again: i = 499 asks for 500, i = 500 for 1. The table
        // therefore needs at least 500 rows.
        const std::string sql = "SELECT ID, C1, C2 FROM NETBENCH_WIDE WHERE ID = " + std::to_string(i % 500 + 1);
        if (mysql_real_query(m, sql.data(), sql.size()) != 0) throw std::runtime_error(mysql_error(m));
        MYSQL_RES *r = mysql_store_result(m);
        while (mysql_fetch_row(r)) {}
        mysql_free_result(r);
    }
    return secondsSince(t0);
}

double smallMiddleware(Net::TRequest &db)
{
    auto t0 = Clock::now();
    for (int i = 0; i < kSmall; ++i) {
        // The same lookups as smallDirect(), with the ID passed as a parameter. The data set is
        // destroyed at the end of each pass, so its release is timed, just as mysql_free_result()
        // is there.
        Net::DataSet ds = db.Open("SELECT ID, C1, C2 FROM NETBENCH_WIDE WHERE ID = ?", {i % 500 + 1});
        if (ds.rowCount() != 1) throw std::runtime_error("missing row");
    }
    return secondsSince(t0);
}

std::string wideSql(int rows)
{
    // IDs run from 1 without gaps, so this yields exactly `rows` rows even when the table holds
    // more, such as 10 out of 500.
    return "SELECT * FROM NETBENCH_WIDE WHERE ID <= " + std::to_string(rows);
}

// The whole result stored on the client, as the middleware's client keeps it.
Timed wideDirect(MYSQL *m, int rows)
{
    const std::string sql = wideSql(rows);
    const double c0 = threadCpu();
    auto t0 = Clock::now();
    if (mysql_real_query(m, sql.data(), sql.size()) != 0) throw std::runtime_error(mysql_error(m));
    MYSQL_RES *r = mysql_store_result(m);
    if (!r || mysql_num_rows(r) != uint64_t(rows) || mysql_num_fields(r) != 20)
        throw std::runtime_error("wrong result");
    // Both clocks are read before the result is freed, which leaves the release out of the
    // figures.
    const Timed t{secondsSince(t0), threadCpu() - c0};
    mysql_free_result(r);
    return t;
}

double wideCli(int rows)
{
    const std::string sock = env("TALVORIN_DB_SOCKET");
    std::string cmd = "mariadb --no-defaults -B -N -u '" + env("TALVORIN_DB_USER", "talvorin") + "' -p'"
        + env("TALVORIN_DB_PASSWORD") + "' ";
    cmd += sock.empty() ? "-h " + env("TALVORIN_DB_HOST", "127.0.0.1") + " -P " + env("TALVORIN_DB_PORT")
                        : "-S " + sock;
    cmd += " TALVRDB -e '" + wideSql(rows) + "' > /dev/null";
    auto t0 = Clock::now();
    // The time includes starting the shell and the client and connecting. Only standard output is
    // discarded, so the client's error messages still appear.
    if (std::system(cmd.c_str()) != 0) throw std::runtime_error("mariadb client failed");
    return secondsSince(t0);
}

Timed wideMiddleware(Net::TRequest &db, int rows)
{
    const double c0 = threadCpu();
    auto t0 = Clock::now();
    Net::DataSet ds = db.Open(QString::fromStdString(wideSql(rows)));
    if (ds.rowCount() != rows || ds.columnCount() != 20) throw std::runtime_error("wrong result");
    // The return value is computed before ds is destroyed, so releasing the rows stays untimed, as
    // in wideDirect().
    return Timed{secondsSince(t0), threadCpu() - c0};
}

template <class F>
double best(int times, F f)
{
    double b = 1e9;
    for (int i = 0; i < times; ++i) b = std::min(b, f());
    return b;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<int> sizes;
    // An argument that is not a number reads as 0 and is raised to 1.
    for (int i = 1; i < argc; ++i) sizes.push_back(std::max(1, std::atoi(argv[i])));
    if (sizes.empty()) sizes = {100000, 1000000};
    // Ascending order matters because the table only ever grows between sizes.
    std::sort(sizes.begin(), sizes.end());
    try {
        MYSQL *sock = direct(true);
        MYSQL *tcp = direct(false);
        prepare(sock, std::max(sizes.front(), 500));
        Net::TRequest db;
        db.setHost(QString::fromStdString(env("TALVORIN_NET_HOST", "127.0.0.1")));
        db.setPort(std::atoi(env("TALVORIN_NET_PORT", "13025").c_str()));
        db.setPassword(QString::fromStdString(env("TALVORIN_NET_PASSWORD")));
        db.setClientUserName("bench");
        db.setPingInterval(0);
        db.Connect();
        signInAsSuperUser(db);

        smallDirect(sock);   // warm the buffer pool and the connections
        smallMiddleware(db);
        // Rounds alternate so that a busy machine slows every variant alike; the best round counts.
        double aSock = 1e9, aTcp = 1e9, aNet = 1e9;
        for (int round = 0; round < 15; ++round) {
            aSock = std::min(aSock, smallDirect(sock));
            aTcp = std::min(aTcp, smallDirect(tcp));
            aNet = std::min(aNet, smallMiddleware(db));
        }
        std::printf("(a) %d small SELECTs: middleware %.1f ms, libmariadb direct %.1f ms (socket) / %.1f ms (TCP)\n",
                    kSmall, aNet * 1e3, aSock * 1e3, aTcp * 1e3);
        std::printf("    ratio %.2fx against the socket, %.2fx against TCP (target <= 1.3x)\n", aNet / aSock,
                    aNet / aTcp);
        // Each sample is the time in seconds for kSmall pings, so a best of 0.05 s prints as 50 us
        // a ping.
        const double hop = best(5, [&] {
            auto t0 = Clock::now();
            for (int i = 0; i < kSmall; ++i) db.Ping();
            return secondsSince(t0);
        });
        std::printf("    a ping through the middleware and its database session: %.1f us\n", hop * 1e6 / kSmall);

        // Must equal the row count given to prepare(): the next fill() starts at filled + 1, and a
        // wrong value would repeat primary keys or leave a gap. Going from 100000 to 1000000
        // inserts IDs 100001 to 1000000; a repeated size inserts nothing.
        int filled = std::max(sizes.front(), 500);
        for (const int rows : sizes) {
            if (rows > filled) {
                fill(sock, filled + 1, rows);
                filled = rows;
            }
            const int rounds = rows > 200000 ? 3 : 5;
            // An untimed pass, so that the first timed round does not alone pay for reading rows
            // the server has not cached yet.
            wideDirect(sock, rows);
            Timed bSock, bTcp, bNet;
            double bCli = 1e9;
            for (int round = 0; round < rounds; ++round) {
                bSock.keepBest(wideDirect(sock, rows));
                bTcp.keepBest(wideDirect(tcp, rows));
                bNet.keepBest(wideMiddleware(db, rows));
                bCli = std::min(bCli, wideCli(rows));
            }
            std::printf("(b) %d rows x 20 columns: middleware %.1f ms, libmariadb storing the result %.1f ms "
                        "(socket) / %.1f ms (TCP)\n", rows, bNet.wall * 1e3, bSock.wall * 1e3, bTcp.wall * 1e3);
            std::printf("    ratio %.2fx against the socket, %.2fx against TCP (target <= 1.1x)\n",
                        bNet.wall / bSock.wall, bNet.wall / bTcp.wall);
            std::printf("    the client's own CPU: middleware %.1f ms, libmariadb %.1f ms (socket) / %.1f ms (TCP): "
                        "ratio %.2fx / %.2fx\n", bNet.cpu * 1e3, bSock.cpu * 1e3, bTcp.cpu * 1e3,
                        bNet.cpu / bSock.cpu, bNet.cpu / bTcp.cpu);
            // Compares wall times; a ratio below 1 means the middleware was faster than the
            // command-line client.
            std::printf("    mariadb client printing the rows %.1f ms: ratio %.2fx\n", bCli * 1e3, bNet.wall / bCli);
        }

        run(sock, "DROP TABLE NETBENCH_WIDE");
        mysql_close(sock);
        mysql_close(tcp);
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_net: %s\n", e.what());
        return 1;
    }
}
