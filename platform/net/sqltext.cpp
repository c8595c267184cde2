/*
 * A call skips at most one literal, quoted name or comment, picked by the character at sql[i]; an
 * unchanged index below the text's end tells the caller that this character is the statement's own
 * text.
 */
#include "platform/net/sqltext.h"

namespace Net::Wire {

size_t skipLiteral(std::string_view sql, size_t i)
{
    const size_t n = sql.size();
    if (i >= n) return i;
    const char c = sql[i];
    if (c == '\'' || c == '"') {
        // Backslash escapes the next character; a doubled quote reads as two
        // adjacent literals, which skips the same way.
        size_t j = i + 1;
        while (j < n) {
            if (sql[j] == '\\') j += 2;
            else if (sql[j] == c) return j + 1;
            else ++j;
        }
        return n;
    }
    if (c == '`') {
        size_t j = sql.find('`', i + 1);
        return j == std::string_view::npos ? n : j + 1;
    }
    // MySQL takes two dashes for a comment only before white space, a control character or the
    // text's end, so 5--3 stays arithmetic.
    const bool dashComment = c == '-' && i + 1 < n && sql[i + 1] == '-'
        && (i + 2 == n || static_cast<unsigned char>(sql[i + 2]) <= ' ');
    if (c == '#' || dashComment) {
        size_t j = sql.find('\n', i);
        return j == std::string_view::npos ? n : j + 1;
    }
    if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
        size_t j = sql.find("*/", i + 2);
        return j == std::string_view::npos ? n : j + 2;
    }
    return i;
}

} // namespace Net::Wire
