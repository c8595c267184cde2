// Times the whole-delivery board's own statements (from the builder the
// screen uses) on the benchmark lines: for the largest, the 20th and a
// typical seller on the seller board and the largest carrier on the carrier
// board, 31 days by registration date, first page of 3,000.
//
// - board search: the count with its sum and the inner select that picks the
//   page's labels, against the same two with the board indexes ignored (a
//   full scan of L222). Target: at least 50x faster.
// - whole search: count + the first page joined, against its floor, the count
//   + the same 3,000 lines joined from their labels given as a list (joining
//   3,000 lines is the same work in either plan). Target: at most 1.5x. Its
//   ratio to the scan is printed beside it, without a target.
// bench/db/run.sh runs it.
#include "screens/status/boardstatement.h"

#include <mysql.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using StatusBoard::Statement;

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

// The statement with its values in place of the markers, as the middleware
// binds them (numbers as they are, texts escaped and quoted).
std::string bind(MYSQL *db, const Statement &st)
{
    const std::string sql = st.sql.toStdString();
    std::string out;
    int next = 0;
    char quote = 0;
    for (char ch : sql) {
        if (quote) {
            out.push_back(ch);
            if (ch == quote)
                quote = 0;
            continue;
        }
        if (ch == '\'' || ch == '"') {
            quote = ch;
            out.push_back(ch);
            continue;
        }
        if (ch != '?') {
            out.push_back(ch);
            continue;
        }
        const QVariant &v = st.params.at(next++);
        if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            out += std::to_string(v.toLongLong());
        } else {
            const std::string text = v.toString().toStdString();
            std::string escaped(text.size() * 2 + 1, '\0');
            escaped.resize(mysql_real_escape_string(db, escaped.data(), text.data(), text.size()));
            out += '\'' + escaped + '\'';
        }
    }
    return out;
}

// Runs a statement and reads every row; the first column of each row goes to `column`.
long long run(MYSQL *db, const std::string &sql, std::vector<std::string> *column = nullptr)
{
    if (mysql_real_query(db, sql.data(), sql.size()) != 0) {
        std::fprintf(stderr, "%s\n%s\n", sql.c_str(), mysql_error(db));
        std::exit(1);
    }
    MYSQL_RES *res = mysql_store_result(db);
    long long rows = 0;
    if (res) {
        while (MYSQL_ROW row = mysql_fetch_row(res)) {
            if (column)
                column->push_back(row[0] ? row[0] : "");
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

// The statement with the board indexes ignored: the server scans L222.
std::string scanning(std::string sql)
{
    static const std::string from = "FROM L222 A";
    static const std::string ignore = " IGNORE INDEX (L222_CUS_BOARD, L222_PAN_BOARD, L222_DEV_BOARD, L222_MAK_BOARD, "
                                      "L222_SHP_BOARD, L222_DATE_BOARD)";
    for (size_t at = sql.find(from); at != std::string::npos; at = sql.find(from, at + from.size()))
        sql.insert(at + from.size(), ignore);
    return sql;
}

Statement withLimit(Statement st)
{
    st.params << 0 << 3000;
    return st;
}

} // namespace

int main()
{
    MYSQL *db = connectDb();
    std::vector<std::string> total;
    run(db, "SELECT COUNT(*) FROM L222 WHERE BACODE LIKE 'B%'", &total);
    struct Case {
        const char *what;
        const char *kind;     // board kind
        const char *column;   // the company column of that kind
        int rank;
    };
    const std::vector<Case> cases = {{"largest seller", "판매자전체배송상황조회", "PANCDE", 1},
                                     {"20th seller", "판매자전체배송상황조회", "PANCDE", 20},
                                     {"typical seller", "판매자전체배송상황조회", "PANCDE", 100},
                                     {"largest carrier", "배송사전체배송상황조회", "DEVCDE", 1}};
    std::printf("benchmark lines: %s; board search of one company, 20240301..20240331 by registration date, "
                "first page of 3000\n",
                total.empty() ? "?" : total[0].c_str());
    std::printf("%-16s %7s | %10s %10s %10s %7s | %10s %10s %7s %10s %7s\n", "", "lines", "count", "labels",
                "scan", "ratio", "whole", "floor", "ratio", "whole scan", "ratio");
    bool searchMet = true, wholeMet = true;
    for (const Case &c : cases) {
        std::vector<std::string> company;
        run(db, std::string("SELECT ") + c.column + " FROM L222 WHERE BACODE LIKE 'B%' GROUP BY " + c.column +
                    " ORDER BY COUNT(*) DESC LIMIT " + std::to_string(c.rank - 1) + ", 1",
            &company);
        StatusBoard::Conditions cond;
        cond.companyColumn = StatusBoard::CompanyColumn(QString::fromUtf8(c.kind));
        cond.company = QString::fromStdString(company.at(0));
        cond.fromDate = QStringLiteral("20240301");
        cond.toDate = QStringLiteral("20240331");
        const std::string count = bind(db, StatusBoard::CountStatement(cond));
        const std::string labels = bind(db, withLimit(StatusBoard::PageLabelsStatement(cond)));
        const std::string page = bind(db, withLimit(StatusBoard::PageStatement(cond)));
        std::vector<std::string> matched, pageLabels;
        run(db, count, &matched);
        run(db, labels, &pageLabels);
        QStringList list;
        for (const std::string &l : pageLabels)
            list << QString::fromStdString(l);
        const std::string floor = bind(db, StatusBoard::LabelsStatement(list));

        const double countMs = medianMs(db, {count}, 11), labelsMs = medianMs(db, {labels}, 11);
        const double scanMs = medianMs(db, {scanning(count), scanning(labels)}, 3);
        const double wholeMs = medianMs(db, {count, page}, 7), floorMs = medianMs(db, {count, floor}, 7);
        const double wholeScanMs = medianMs(db, {scanning(count), scanning(page)}, 3);
        const double searchRatio = scanMs / (countMs + labelsMs), wholeRatio = wholeMs / floorMs;
        searchMet = searchMet && searchRatio >= 50;
        wholeMet = wholeMet && wholeRatio <= 1.5;
        std::printf("%-16s %7s | %7.1f ms %7.1f ms %7.1f ms %6.0fx | %7.1f ms %7.1f ms %6.2fx %7.1f ms %6.1fx\n", c.what,
                    matched.at(0).c_str(), countMs, labelsMs, scanMs, searchRatio, wholeMs, floorMs, wholeRatio,
                    wholeScanMs, wholeScanMs / wholeMs);
    }
    std::printf("board search (count + page labels) at least 50x faster than the scan: %s\n",
                searchMet ? "met for every case" : "NOT met for every case");
    std::printf("whole count + first page at most 1.5x its floor: %s\n",
                wholeMet ? "met for every case" : "NOT met for every case");
    mysql_close(db);
    return 0;
}
