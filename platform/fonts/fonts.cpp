/*
 * Maps a designed font name to a preference list of families and builds fonts from it. families()
 * does the work: it takes the installed candidates of the first matching table entry, falls back
 * to the name itself, and makes sure the Korean family is listed. family() and font() both build
 * on that list, and the installed checks share one cache guarded by a mutex.
 */
#include "platform/fonts/fonts.h"

#include <QFontDatabase>
#include <QHash>

#include <array>
#include <mutex>

namespace Fonts {
namespace {

constexpr auto kKoreanSans = "NanumGothic";

struct Entry {
    const char *designed;          // as the forms name it (case-insensitive)
    // Unused places hold nullptr, which families() skips.
    std::array<const char *, 3> installed;  // candidates, best first
};

// Gulim/Dotum and their fixed-pitch "-che" forms are plain gothics; HY Gyeon
// Gothic is a heavy display gothic, closest to Nanum Barun Gothic at the
// sizes the labels use; Batang and Gungsuh are serif (myeongjo) faces.
const Entry kTable[] = {
    {"굴림", {"NanumGothic", "NanumBarunGothic", nullptr}},
    {"굴림체", {"NanumGothicCoding", "NanumGothic", nullptr}},
    {"새굴림", {"NanumGothic", "NanumBarunGothic", nullptr}},
    {"Gulim", {"NanumGothic", "NanumBarunGothic", nullptr}},
    {"GulimChe", {"NanumGothicCoding", "NanumGothic", nullptr}},
    {"돋움", {"NanumGothic", "NanumBarunGothic", nullptr}},
    {"돋움체", {"NanumGothicCoding", "NanumGothic", nullptr}},
    {"Dotum", {"NanumGothic", "NanumBarunGothic", nullptr}},
    {"DotumChe", {"NanumGothicCoding", "NanumGothic", nullptr}},
    {"맑은 고딕", {"NanumBarunGothic", "NanumGothic", nullptr}},
    {"Malgun Gothic", {"NanumBarunGothic", "NanumGothic", nullptr}},
    {"HY견고딕", {"NanumBarunGothic", "NanumGothic", nullptr}},
    {"HYGothic-Extra", {"NanumBarunGothic", "NanumGothic", nullptr}},
    {"바탕", {"NanumMyeongjo", nullptr, nullptr}},
    {"바탕체", {"NanumMyeongjo", nullptr, nullptr}},
    {"Batang", {"NanumMyeongjo", nullptr, nullptr}},
    {"궁서", {"NanumMyeongjo", nullptr, nullptr}},
    {"궁서체", {"NanumMyeongjo", nullptr, nullptr}},
    {"Gungsuh", {"NanumMyeongjo", nullptr, nullptr}},
    {"Arial", {"Liberation Sans", "Nimbus Sans", nullptr}},
    {"Helvetica", {"Liberation Sans", "Nimbus Sans", nullptr}},
    {"MS Sans Serif", {"Liberation Sans", "Nimbus Sans", nullptr}},
    {"Microsoft Sans Serif", {"Liberation Sans", "Nimbus Sans", nullptr}},
    {"Tahoma", {"Liberation Sans", "DejaVu Sans", nullptr}},
    {"Verdana", {"Liberation Sans", "DejaVu Sans", nullptr}},
    {"Segoe UI", {"Liberation Sans", "DejaVu Sans", nullptr}},
    {"System", {"Liberation Sans", "DejaVu Sans", nullptr}},
    {"Times New Roman", {"Liberation Serif", "Nimbus Roman", nullptr}},
    {"Courier", {"Liberation Mono", "Nimbus Mono PS", nullptr}},
    {"Courier New", {"Liberation Mono", "Nimbus Mono PS", nullptr}},
};

// An answer, found or not, is kept for the life of the process, so a font has to be registered
// before its family is first asked for here.
bool installed(const QString &family)
{
    static std::mutex lock;
    static QHash<QString, bool> cache;
    // The lock is held over the lookup as well as the insert, so threads share the hash without
    // racing on it.
    std::lock_guard guard(lock);
    auto it = cache.constFind(family);
    if (it != cache.constEnd())
        return *it;
    const bool found = QFontDatabase::hasFamily(family);
    cache.insert(family, found);
    return found;
}

} // namespace

// With both candidates installed, "Arial" gives Liberation Sans, Nimbus Sans, NanumGothic; "Gulim"
// already lists NanumGothic and gets no second entry.
QStringList families(QStringView designed)
{
    QStringList out;
    const QString name = designed.trimmed().toString();
    for (const Entry &e : kTable) {
        if (name.compare(QString::fromUtf8(e.designed), Qt::CaseInsensitive) != 0)
            continue;
        for (const char *candidate : e.installed)
            if (candidate && installed(QString::fromUtf8(candidate)))
                out << QString::fromUtf8(candidate);
        // Only the first matching entry counts, so a later row with the same name would have no
        // effect.
        break;
    }
    // A family the table does not know is used as is when it is installed.
    if (out.isEmpty() && !name.isEmpty() && installed(name))
        out << name;
    // This family is added without asking whether it is installed, so the list is never empty,
    // even for a blank name.
    if (!out.contains(QLatin1String(kKoreanSans)))
        out << QString::fromLatin1(kKoreanSans);
    return out;
}

QString family(QStringView designed)
{
    // constFirst() needs a non-empty list, which families() guarantees.
    return families(designed).constFirst();
}

QFont font(QStringView designed, qreal pointSize, bool bold)
{
    QFont f;
    f.setFamilies(families(designed));
    // Qt does not accept a point size of zero or less, so such a request becomes 9 points.
    f.setPointSizeF(pointSize > 0 ? pointSize : 9);
    f.setBold(bold);
    return f;
}

} // namespace Fonts
