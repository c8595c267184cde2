// Times a status-board-shaped search on the benchmark lines: count the lines
// of one company in a date range, then fetch the first page of 3,000 with
// their delivery state, last history row and carrier name. Once as the
// server plans it (with the company/date indexes) and once with those
// indexes ignored. Prints the figures; bench/db/run.sh runs it.
#include <mysql.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string env(const char *name, const char *fallback = "")
{
    const char *v = std::getenv(name);
    return v ? v : fallback;
}

MYSQL *connectDb()
{
    MYSQL *db = mysql_init(nullptr);
    const std::string sock = env("TALVORIN_DB_SOCKET");
    if (!mysql_real_connect(db, sock.empty() ? env("TALVORIN_DB_HOST", "127.0.0.1").c_str() : "localhost",
                            env("TALVORIN_DB_USER", "talvorin").c_str(), env("TALVORIN_DB_PASSWORD").c_str(),
                            "TALVRDB", static_cast<unsigned>(std::atoi(env("TALVORIN_DB_PORT", "13306").c_str())),
                            sock.empty() ? nullptr : sock.c_str(), 0)) {
        std::fprintf(stderr, "connect: %s\n", mysql_error(db));
        std::exit(1);
    }
    mysql_set_character_set(db, "utf8mb4");
    return db;
}

// Runs a statement, reads every row; answers the row count.
long long run(MYSQL *db, const std::string &sql, std::string *first = nullptr)
{
    if (mysql_real_query(db, sql.data(), sql.size()) != 0) {
        std::fprintf(stderr, "%s\n%s\n", sql.c_str(), mysql_error(db));
        std::exit(1);
    }
    MYSQL_RES *res = mysql_store_result(db);
    long long rows = 0;
    if (res) {
        while (MYSQL_ROW row = mysql_fetch_row(res)) {
            if (rows == 0 && first && row[0])
                *first = row[0];
            ++rows;
        }
        mysql_free_result(res);
    }
    return rows;
}

double medianMs(MYSQL *db, const std::vector<std::string> &statements, int times)
{
    std::vector<double> ms;
    for (int i = 0; i < times; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        for (const auto &s : statements)
            run(db, s);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main()
{
    MYSQL *db = connectDb();
    std::string lines;
    run(db, "SELECT COUNT(*) FROM L222 WHERE BACODE LIKE 'B%'", &lines);
    // A board searches at most 31 days unless a person is searched.
    const std::string from = "20240301", to = "20240331";
    const std::string ignore = " IGNORE INDEX (L222_CUS_BOARD, L222_PAN_BOARD, L222_DEV_BOARD, L222_MAK_BOARD, "
                               "L222_SHP_BOARD, L222_DATE_BOARD)";
    // The board's count statement and its first page, for a seller.
    auto board = [&](const std::string &company, const std::string &hint) {
        const std::string where = " WHERE A.ADDDAT BETWEEN '" + from + "' AND '" + to + "' AND A.PANCDE = '" + company + "'";
        return std::vector<std::string>{
            "SELECT COUNT(*) AS M, SUM(A.ORDAMT) AS ORDAMT FROM L222 A" + hint +
                " LEFT JOIN L333 G ON A.ORDCDE = G.ORDCDE AND A.MATCDE = G.MATCDE"
                " LEFT JOIN L333 K ON A.ORDCDE = K.ORDCDE AND A.CHNCDE = K.MATCDE"
                " LEFT JOIN I101 I ON A.CUSCDE = I.SABUNN AND I.SABUNN <> ''"
                " LEFT JOIN L111_JOBS Y ON A.BACODE = Y.BACODE" + where,
            "SELECT 0 AS COLCNT, A.*, H.CMPNME AS PANNM2, G.IPPDAT AS GIPPDAT, G.DCHDAT AS GDCHDAT, "
            "G.BAEDAT AS GBAEDAT, G.BAECDE AS GBAECDE, K.BAEDAT AS KBAEDAT, C.CMPNME AS DEVNME, "
            "E.KORNME, Y.ORDCNL, Y.ORCDAT, O.JNGNUM, O.JNGCDE FROM L222 A" + hint +
                " LEFT JOIN I101 H ON A.PANCDE = H.SABUNN AND H.SABUNN <> ''"
                " LEFT JOIN L333 G ON A.ORDCDE = G.ORDCDE AND A.MATCDE = G.MATCDE"
                " LEFT JOIN L333 K ON A.ORDCDE = K.ORDCDE AND A.CHNCDE = K.MATCDE"
                " LEFT JOIN I101 C ON A.DEVCDE = C.SABUNN AND C.SABUNN <> ''"
                " LEFT JOIN T101 E ON G.BAESAB = E.BASCDE"
                " LEFT JOIN L111_JOBS Y ON A.BACODE = Y.BACODE"
                " LEFT JOIN L117 O ON A.ORDCDE = O.ORDCDE AND A.MATCDE = O.MATCDE AND O.ORDSLN = A.CODAMT" +
                where + " ORDER BY A.ADDDAT, A.ADMCHH, A.ADMSER LIMIT 0, 3000"};
    };

    // Sellers by their number of lines: the largest, a large one, a typical one.
    struct Case {
        const char *what;
        int rank;
    };
    const std::vector<Case> cases = {{"largest seller", 1}, {"20th seller", 20}, {"typical seller", 100}};
    std::printf("benchmark lines: %s; board search of one seller, %s..%s, first page of 3000\n", lines.c_str(),
                from.c_str(), to.c_str());
    std::printf("%-16s %8s %12s %12s %12s %12s %8s\n", "", "lines", "count idx", "count scan", "page idx",
                "page scan", "ratio");
    bool allMet = true;
    for (const Case &c : cases) {
        std::string company, matched;
        run(db, "SELECT PANCDE FROM L222 WHERE BACODE LIKE 'B%' GROUP BY PANCDE ORDER BY COUNT(*) DESC LIMIT " +
                    std::to_string(c.rank - 1) + ", 1",
            &company);
        const auto withIndex = board(company, ""), without = board(company, ignore);
        run(db, withIndex[0], &matched);
        const double countIdx = medianMs(db, {withIndex[0]}, 11), pageIdx = medianMs(db, {withIndex[1]}, 11);
        const double countScan = medianMs(db, {without[0]}, 3), pageScan = medianMs(db, {without[1]}, 3);
        const double ratio = (countScan + pageScan) / (countIdx + pageIdx);
        allMet = allMet && ratio >= 50;
        std::printf("%-16s %8s %9.1f ms %9.1f ms %9.1f ms %9.1f ms %7.0fx\n", c.what, matched.c_str(), countIdx,
                    countScan, pageIdx, pageScan, ratio);
    }
    std::string plan;
    {
        const std::string sql = "EXPLAIN " + board("S00001", "")[1];
        mysql_real_query(db, sql.data(), sql.size());
        MYSQL_RES *res = mysql_store_result(db);
        MYSQL_ROW row = mysql_fetch_row(res);
        plan = std::string(row && row[5] ? row[5] : "(none)") + (row && row[9] ? std::string(", ") + row[9] : "");
        mysql_free_result(res);
    }
    std::printf("plan of the page with the index: %s\n", plan.c_str());
    std::printf("ratio = (count + page without the indexes) / (count + page with them); target at least 50x: %s\n",
                allMet ? "met for every case" : "not met for every case");
    mysql_close(db);
    return 0;
}
