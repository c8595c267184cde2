#pragma once
// A small direct client of the private database for the database tests:
// one connection, statements with bound parameters, rows as strings.
#include <mysql.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "testenv.h"

namespace DbTest {

using Row = std::vector<std::optional<std::string>>;

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool ok() const { return m_ok; }
    std::string error() const { return mysql_error(m_db); }

    // Runs a statement without parameters; throws std::runtime_error on failure.
    void exec(const std::string &sql);
    // Runs a statement with text parameters bound in order ('?' markers) and
    // returns its rows (empty for statements without a result).
    std::vector<Row> query(const std::string &sql, const std::vector<std::optional<std::string>> &params = {});
    // First column of the first row, or empty when there is none.
    std::string scalar(const std::string &sql, const std::vector<std::optional<std::string>> &params = {});

private:
    MYSQL *m_db = nullptr;
    bool m_ok = false;
};

// Applies one migration file with the command-line client under the test
// user; answers the client's exit status.
int applySqlFile(const std::string &path);

std::vector<std::string> migrationFiles();

} // namespace DbTest
