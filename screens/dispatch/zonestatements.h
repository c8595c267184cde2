#pragma once
// The statements of the zone masters and their bulk dialogs: J711 (zones of
// a seller, or a carrier's hand-on rows) and J712 (zones of a carrier's
// drivers), one row by key each. They throw Net::NetError on failure.
#include <QString>

namespace Net {
class TRequest;
}

namespace ZoneStatements {

// The rate as the tables keep it: fixed-point with two decimals.
QString RateText(double rate);

void ReplaceSellerZone(Net::TRequest &db, const QString &seller, const QString &zone, const QString &carrier, double rate);
void DeleteSellerZone(Net::TRequest &db, const QString &seller, const QString &zone);
void SetSellerZoneRate(Net::TRequest &db, const QString &seller, const QString &zone, double rate);
void ReplaceDriverZone(Net::TRequest &db, const QString &carrier, const QString &zone, const QString &driver, double rate);
void DeleteDriverZone(Net::TRequest &db, const QString &carrier, const QString &zone);
void SetDriverZoneRate(Net::TRequest &db, const QString &carrier, const QString &zone, double rate);

} // namespace ZoneStatements
