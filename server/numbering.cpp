/*
 * Recognises the numbering procedures by name alone, ignoring case and allowing one particular
 * database prefix.
 */
#include "server/numbering.h"

#include <cctype>

namespace Server {

namespace {
bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
} // namespace

bool isNumberingProcedure(std::string_view name)
{
    const size_t dot = name.rfind('.');
    // "talvrdb.GM_MAXCHH_FIND2" passes, while a known name behind another database's prefix does
    // not.
    if (dot != std::string_view::npos) {
        if (!sameName(name.substr(0, dot), "TALVRDB")) return false;
        name = name.substr(dot + 1);
    }
    for (std::string_view known : {"gm_LastSongJangNumber", "gm_MaxChh_Find2", "tv_next_admser"})
        if (sameName(name, known)) return true;
    return false;
}

} // namespace Server
