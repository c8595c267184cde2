#pragma once
// Linear barcode encoders. Each returns the symbol as modules, left to
// right, without quiet zones; true is a dark module.

#include <QString>

#include <optional>
#include <vector>

namespace Barcode {

using Modules = std::vector<bool>;

// Code 128 in character set A only (upper case, digits, punctuation and
// control characters), with the modulo-103 check character. Gives nothing
// for a character set A cannot hold.
std::optional<Modules> code128A(QStringView data);

// Code 39 with its "*" start and stop characters added, no check character,
// wide elements three modules wide. Gives nothing for characters Code 39
// cannot hold.
std::optional<Modules> code39(QStringView data);

} // namespace Barcode
