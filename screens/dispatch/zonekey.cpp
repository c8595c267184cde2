/*
 * Turns a written address into a zone code. AddressKey cuts the address down to the short province
 * and one or two district words, and TZoneTable finds the code for that text in memory, so Load
 * (or Add) has to fill the table before ZoneKeyOfAddress is called.
 */
#include "screens/dispatch/zonekey.h"

#include "platform/net/request.h"

#include <QStringList>

namespace ZoneKey {

QString CollapseSpaces(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool blank = false;
    for (QChar ch : text) {
        if (ch == QLatin1Char(' ')) {
            blank = true;
            continue;
        }
        // A blank is written only when another character follows it, so "  a  b " becomes "a b".
        if (blank && !out.isEmpty())
            out += QLatin1Char(' ');
        blank = false;
        out += ch;
    }
    return out;
}

QString ShortProvince(const QString &word)
{
    // In this order; the first text the word contains decides.
    static const struct {
        const char *contains, *shortForm;
    } kProvinces[] = {
        {"서울", "서울"},     {"경상북도", "경북"}, {"경상남도", "경남"}, {"충청남도", "충남"}, {"세종", "세종"},
        {"충청북도", "충북"}, {"대구", "대구"},     {"울산", "울산"},     {"인천", "인천"},     {"부산", "부산"},
        {"대전", "대전"},     {"강원", "강원"},     {"광주", "광주"},     {"제주", "제주"},     {"경기", "경기"},
        {"전라남도", "전남"}, {"전라북도", "전북"},
    };
    for (const auto &p : kProvinces)
        if (word.contains(QString::fromUtf8(p.contains)))
            return QString::fromUtf8(p.shortForm);
    // An already short word such as "경북" contains none of the long texts and passes through here.
    return word;
}

QString ItemCarrierCode(const QString &itemName)
{
    const QString name = itemName.trimmed();
    // For "제품#C000123" the size is 10, so the "#" must stand at index 2.
    if (name.size() < 8 || name.at(name.size() - 8) != QLatin1Char('#'))
        return {};
    return name.right(7);
}

void TZoneTable::Load(Net::TRequest &db)
{
    m_codes.clear();
    // The order by CODKEY decides duplicates: Add keeps the first code of a text, the lowest one.
    const Net::DataSet rows = db.Open(QStringLiteral("SELECT CODKEY, ZIPADD FROM J901 ORDER BY CODKEY"));
    for (int r = 0; r < rows.rowCount(); ++r)
        Add(rows.text(r, 1), rows.text(r, 0));
}

void TZoneTable::Add(const QString &zipAdd, const QString &code)
{
    if (!m_codes.contains(zipAdd))
        m_codes.insert(zipAdd, code);
}

QString AddressKey(Net::TRequest &db, const QString &address)
{
    const QStringList words = CollapseSpaces(address).split(QLatin1Char(' '));
    // Four words are the minimum, which also makes words[0] to words[2] valid below.
    if (words.size() <= 3)
        return {};
    const QString province = ShortProvince(words[0]);
    const bool district = db.Open(QStringLiteral("SELECT 1 FROM J802 WHERE DOONME = ? AND GUNNM1 = ? AND GUNNM2 = ? LIMIT 1"),
                                  {province, words[1], words[2]})
                              .rowCount() > 0;
    // With a J802 row for "성남시" and "분당구" both words go into the key, otherwise only "성남시".
    const QString rest = district ? words[1] + QLatin1Char(' ') + words[2] : words[1];
    if (province == QStringLiteral("세종") || rest.isEmpty())
        return province;
    return province + QLatin1Char(' ') + rest;
}

QString ZoneKeyOfAddress(Net::TRequest &db, const TZoneTable &zones, const QString &address)
{
    const QString key = AddressKey(db, address);
    return key.isEmpty() ? QString() : zones.CodeOf(key);
}

} // namespace ZoneKey
