#pragma once
// What the schema tests know of the schema: the tables of both databases and,
// for a column, a value that fills it (Hangul up to the full width of a text
// column, so widths are shown to count characters).
#include <set>
#include <string>
#include <vector>

namespace DbTest {

extern const std::set<std::string> kMainTables;
extern const std::set<std::string> kAsTables;
// Not transactional: a rollback leaves their rows.
extern const std::set<std::string> kCounterTables;

struct Column {
    std::string name, dataType;
    long long maxChars = 0;
    bool autoIncrement = false;
};

// The information_schema statement that lists a table's columns in the
// order Column needs them; parameters: schema, table.
extern const char *const kColumnsSql;
Column columnFromRow(const std::vector<std::string> &row);

bool isText(const Column &c);
bool isNumeric(const Column &c);
std::string sampleValue(const Column &c, int rowNo);

} // namespace DbTest
