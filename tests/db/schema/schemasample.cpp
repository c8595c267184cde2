/*
 * Lists the tables the schema tests walk and makes up a value for a column from its type. A test
 * runs kColumnsSql for a table, turns each answered row into a Column with columnFromRow and
 * passes that to sampleValue; isNumeric then tells it how to compare what it reads back.
 */
#include "schemasample.h"

#include <algorithm>

namespace DbTest {

const std::set<std::string> kMainTables = {
    "B005", "B117", "B118", "B119", "C006", "E101", "E102", "ERRLOG", "G114", "I101", "I102",
    "J104", "J107", "J110", "J114", "J115", "J117", "J130", "J131", "J701", "J704", "J705",
    "J707", "J711", "J712", "J713", "J733", "J802", "J901", "L001", "L003", "L004", "L005",
    "L006", "L007", "L008", "L009", "L101", "L103", "L109", "L111", "L111_JNG", "L111_JOBS",
    "L114", "L115", "L117", "L135", "L222", "L222_DEL", "L222_IMG2", "L222_ITMB", "L222_MALL",
    "L222_MEMO", "L223", "L315", "L333", "M009", "P111", "S100", "S105", "T001", "T002",
    "T003", "T101", "U300", "NUMSEQ", "CHHSEQ", "ADMSEQ", "FILE_LIST", "SCHEMA_MIGRATIONS"};
const std::set<std::string> kAsTables = {"AS01", "AS01_IMG", "AS02", "AS04", "AS05", "AS10",
                                         "AS10_IMG", "AS11", "AS20", "AS21", "AS22", "AS30"};

const std::set<std::string> kCounterTables = {"NUMSEQ", "CHHSEQ", "ADMSEQ"};

const char *const kColumnsSql = "SELECT COLUMN_NAME, DATA_TYPE, IFNULL(CHARACTER_MAXIMUM_LENGTH, 0), EXTRA "
                                "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ? "
                                "ORDER BY ORDINAL_POSITION";

Column columnFromRow(const std::vector<std::string> &row)
{
    return Column{row[0], row[1], std::stoll(row[2]), row[3].find("auto_increment") != std::string::npos};
}

bool isText(const Column &c)
{
    // The search for "text" also takes in tinytext, mediumtext and longtext.
    return c.dataType == "char" || c.dataType == "varchar" || c.dataType.find("text") != std::string::npos;
}

// Whatever is neither text nor datetime counts as a number, so a column of another kind needs a
// case here and in sampleValue.
bool isNumeric(const Column &c) { return !isText(c) && c.dataType != "datetime"; }

std::string sampleValue(const Column &c, int rowNo)
{
    if (isText(c)) {
        std::string v = std::to_string(rowNo % 10);
        // The leading digit counts as one character, so width 5 and row 13 give 3 followed by four
        // Hangul letters. Wider columns stop at 2000 characters.
        const long long width = std::min<long long>(c.maxChars, 2000);
        for (long long i = 1; i < width; ++i)
            v += "한";
        return v;
    }
    if (c.dataType == "datetime")
        return "2026-03-04 05:06:07";
    if (c.dataType == "decimal")
        return "12.25";
    return std::to_string(7 + rowNo);
}

} // namespace DbTest
