#pragma once
// The zone of a receiver's address: the address key (short province and
// district words) looked up in the zone table J901, and the carrier code an
// item name may carry at its end. Shared by the zone allocation and the
// shipment confirmation.
#include <QHash>
#include <QString>

namespace Net {
class TRequest;
}

namespace ZoneKey {

// Trimmed, every run of blanks inside one blank (tabs are kept as they are).
QString CollapseSpaces(const QString &text);
// The province word in its short form ("서울특별시" -> "서울", "경상북도" -> "경북");
// a word containing none of the known texts is answered unchanged.
QString ShortProvince(const QString &word);
// The code after a "#" that is the eighth character from the end of the
// trimmed item name ("제품#C000123" -> "C000123"), else empty.
QString ItemCarrierCode(const QString &itemName);

// The zone table J901, loaded whole and searched in memory by its address
// text (exact and case-sensitive; the first row of a text wins).
class TZoneTable {
public:
    void Load(Net::TRequest &db); // throws Net::NetError
    void Add(const QString &zipAdd, const QString &code);
    QString CodeOf(const QString &key) const { return m_codes.value(key); }
    int Count() const { return int(m_codes.size()); }

private:
    QHash<QString, QString> m_codes;
};

// The address key ("서울 강남구", "경기 성남시 분당구", "세종"), empty for
// addresses of three words or fewer; one J802 query for the district test.
QString AddressKey(Net::TRequest &db, const QString &address);
// The zone code of an address, empty when no zone has its key.
QString ZoneKeyOfAddress(Net::TRequest &db, const TZoneTable &zones, const QString &address);

} // namespace ZoneKey
