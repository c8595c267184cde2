/*
 * Turns text into a row of dark and light modules. Characters first become symbol values, the
 * values are then summed into a check value, and last the patterns for start, data, check and stop
 * are laid end to end. A symbol value is also the index into kPatterns, so the order of that table
 * is part of the encoding.
 */
#include "platform/barcode/barcode.h"

#include <array>

namespace Barcode {
namespace {

// Widths of bar, space, bar, space, bar, space for the symbol values 0..105;
// the stop pattern has a seventh element.
constexpr std::array<const char *, 106> kPatterns = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212",
    "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221",
    "223211", "221132", "221231", "213212", "223112", "312131", "311222", "321122", "321221",
    "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123", "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331", "132131",
    "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131",
    "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", "111242",
    "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232"};
constexpr const char *kStop = "2331112";
constexpr int kStartA = 103;

void append(Modules &out, const char *widths)
{
    // A pattern starts with a bar and a six-element one ends with a space, so patterns join
    // directly: "212222" gives 2+1+2+2+2+2 = 11 modules.
    bool dark = true;
    for (const char *w = widths; *w; ++w, dark = !dark)
        out.insert(out.end(), *w - '0', dark);
}

} // namespace

std::optional<Modules> code128A(QStringView data)
{
    std::vector<int> values;
    values.reserve(data.size());
    for (QChar c : data) {
        const char16_t u = c.unicode();
        // Tab (9) becomes 73, space (32) becomes 0 and "A" (65) becomes 33; one character from 96
        // up refuses the whole text.
        if (u < 32)
            values.push_back(u + 64);
        else if (u < 96)
            values.push_back(u - 32);
        else
            return std::nullopt;
    }
    // The start value counts once and each data value by its 1-based position: "AB" gives 103 +
    // 1*33 + 2*34 = 204, and 204 % 103 = 101.
    int sum = kStartA;
    for (size_t i = 0; i < values.size(); ++i)
        sum += int(i + 1) * values[i];

    Modules out;
    out.reserve((values.size() + 2) * 11 + 13);
    append(out, kPatterns[kStartA]);
    for (int v : values)
        append(out, kPatterns[v]);
    append(out, kPatterns[sum % 103]);
    append(out, kStop);
    return out;
}

} // namespace Barcode
