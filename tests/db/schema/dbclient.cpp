/*
 * Talks to the test database directly through the C client library and hands rows back as optional
 * strings. The constructor connects and records the outcome in m_ok instead of throwing, so
 * callers check ok() first. Plain SQL text goes through exec and statements with bound values
 * through query, which scalar builds on; both throw when the server refuses the statement. Both
 * also step through the pending results, since the connection takes no new command before that.
 * Applying a whole SQL file is left to the mariadb program, run as a separate process.
 */
#include "dbclient.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace DbTest {

Connection::Connection()
{
    m_db = mysql_init(nullptr);
    const std::string sock = TestEnv::dbSocket();
    const std::string user = TestEnv::dbUser();
    const std::string pass = TestEnv::dbPassword();
    // The client library uses the socket path for the host localhost, so a configured socket
    // overrides the configured host name.
    const std::string host = sock.empty() ? TestEnv::dbHost() : std::string("localhost");
    m_ok = mysql_real_connect(m_db, host.c_str(), user.c_str(), pass.c_str(), "TALVRDB",
                              static_cast<unsigned>(TestEnv::dbPort()),
                              sock.empty() ? nullptr : sock.c_str(), 0) != nullptr;
    if (m_ok)
        mysql_set_character_set(m_db, "utf8mb4");
}

Connection::~Connection() { mysql_close(m_db); }

void Connection::exec(const std::string &sql)
{
    if (mysql_real_query(m_db, sql.data(), sql.size()) != 0)
        throw std::runtime_error(sql + ": " + mysql_error(m_db));
    // Drain every result (CALL answers an extra status result).
    do {
        if (MYSQL_RES *res = mysql_store_result(m_db))
            mysql_free_result(res);
    } while (mysql_next_result(m_db) == 0);
}

std::vector<Row> Connection::query(const std::string &sql, const std::vector<std::optional<std::string>> &params)
{
    MYSQL_STMT *st = mysql_stmt_init(m_db);
    // Runs on each way out of query, the throws included. Results left by a CALL are stepped over
    // before the close, so that the next statement on this connection does not find them pending.
    struct Guard {
        MYSQL_STMT *s;
        ~Guard()
        {
            while (mysql_stmt_next_result(s) == 0) {
            }
            mysql_stmt_close(s);
        }
    } guard{st};
    if (mysql_stmt_prepare(st, sql.data(), sql.size()) != 0)
        throw std::runtime_error(sql + ": " + mysql_stmt_error(st));

    // The bind entries keep raw pointers into inLen, inNull and params until the execute, so these
    // vectors get their full size here and must not grow later.
    std::vector<MYSQL_BIND> in(params.size());
    std::vector<unsigned long> inLen(params.size());
    std::vector<my_bool> inNull(params.size());
    for (size_t i = 0; i < params.size(); ++i) {
        in[i] = MYSQL_BIND{};
        in[i].buffer_type = MYSQL_TYPE_STRING;
        // A missing value is sent as SQL NULL through this flag and needs no buffer; an empty
        // string is sent as a value of length 0.
        inNull[i] = !params[i].has_value();
        if (params[i]) {
            in[i].buffer = const_cast<char *>(params[i]->data());
            inLen[i] = params[i]->size();
            in[i].buffer_length = inLen[i];
        }
        in[i].length = &inLen[i];
        in[i].is_null = &inNull[i];
    }
    if (!in.empty() && mysql_stmt_bind_param(st, in.data()) != 0)
        throw std::runtime_error(sql + ": " + mysql_stmt_error(st));
    if (mysql_stmt_execute(st) != 0)
        throw std::runtime_error(sql + ": " + mysql_stmt_error(st));

    std::vector<Row> rows;
    MYSQL_RES *meta = mysql_stmt_result_metadata(st);
    // No metadata means a statement without columns, such as an INSERT.
    if (!meta)
        return rows;
    const unsigned n = mysql_num_fields(meta);
    mysql_free_result(meta);

    std::vector<MYSQL_BIND> out(n);
    std::vector<unsigned long> outLen(n);
    std::vector<my_bool> outNull(n);
    std::vector<char> small(n);
    for (unsigned i = 0; i < n; ++i) {
        out[i] = MYSQL_BIND{};
        out[i].buffer_type = MYSQL_TYPE_STRING;
        out[i].buffer = &small[i];
        // With no room in the buffer, the fetch just reports the real length in outLen, and the
        // value is then fetched at exactly that size. For '1/101' outLen is 5, so a string of five
        // characters is made and filled.
        out[i].buffer_length = 0;
        out[i].length = &outLen[i];
        out[i].is_null = &outNull[i];
    }
    mysql_stmt_bind_result(st, out.data());
    while (true) {
        const int rc = mysql_stmt_fetch(st);
        // MYSQL_DATA_TRUNCATED is expected with the zero-length buffers and counts as a row.
        if (rc == MYSQL_NO_DATA || rc == 1)
            break;
        Row row(n);
        for (unsigned i = 0; i < n; ++i) {
            if (outNull[i])
                continue;
            std::string value(outLen[i], '\0');
            if (outLen[i] > 0) {
                MYSQL_BIND b{};
                b.buffer_type = MYSQL_TYPE_STRING;
                b.buffer = value.data();
                b.buffer_length = outLen[i];
                mysql_stmt_fetch_column(st, &b, i, 0);
            }
            row[i] = value;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string Connection::scalar(const std::string &sql, const std::vector<std::optional<std::string>> &params)
{
    const auto rows = query(sql, params);
    // An SQL NULL also comes back as an empty string, so a caller that must tell the two apart
    // uses query.
    if (rows.empty() || rows[0].empty() || !rows[0][0])
        return {};
    return *rows[0][0];
}

int applySqlFile(const std::string &path)
{
    // The password goes through an owner-only option file, not the command line.
    char dir[] = "/tmp/tvdbtestXXXXXX";
    if (!mkdtemp(dir))
        return -1;
    const std::string cnf = std::string(dir) + "/client.cnf";
    {
        // The inner block closes the stream, so the file is fully written before the client reads
        // it.
        std::ofstream f(cnf);
        f << "[client]\nuser=" << TestEnv::dbUser() << "\npassword=" << TestEnv::dbPassword() << "\n";
        if (!TestEnv::dbSocket().empty())
            f << "socket=" << TestEnv::dbSocket() << "\n";
        else
            f << "host=" << TestEnv::dbHost() << "\nport=" << TestEnv::dbPort() << "\n";
    }
    chmod(cnf.c_str(), 0600);
    // The client accepts --defaults-extra-file as its first option, so it must stay in front.
    const std::string cmd =
        "mariadb --defaults-extra-file='" + cnf + "' --default-character-set=utf8mb4 TALVRDB < '" + path + "'";
    const int rc = std::system(cmd.c_str());
    std::filesystem::remove_all(dir);
    return rc;
}

std::vector<std::string> migrationFiles()
{
    std::vector<std::string> files;
    const auto dir = std::filesystem::path(TestEnv::sourceDir()) / "db" / "migrations";
    for (const auto &e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".sql")
            files.push_back(e.path().string());
    // Directory order is unspecified. The sort compares text, not numbers, so a name starting with
    // 10 comes before one starting with 9.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace DbTest
