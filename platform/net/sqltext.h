#pragma once
// Lexical help for statement texts in the MySQL dialect: finding where the
// statement's own text is, outside string literals, quoted names and comments,
// so that parameter markers are recognised only there.
#include <cstddef>
#include <string_view>

namespace Net::Wire {

// When a string literal, a back-quoted name or a comment starts at sql[i],
// the index just behind it (or the text's end when it is not closed);
// otherwise i itself.
size_t skipLiteral(std::string_view sql, size_t i);

} // namespace Net::Wire
