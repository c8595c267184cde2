/*
 * Builds the replace, delete and rate statements for J711 and J712. Values are bound to the
 * placeholders in the order of the SQL text, and rates pass through RateText first. No function
 * opens a transaction, so the caller decides what is committed together.
 */
#include "screens/dispatch/zonestatements.h"

#include "platform/net/request.h"

namespace ZoneStatements {

QString RateText(double rate) { return QString::number(rate, 'f', 2); }

void ReplaceSellerZone(Net::TRequest &db, const QString &seller, const QString &zone, const QString &carrier, double rate)
{
    // REPLACE takes the place of a row with the same unique key, so a column not named here does
    // not keep its old value.
    db.Exec(QStringLiteral("REPLACE INTO J711 (PANCDE, ZIPCDE, DEVCDE, JNGRAT) VALUES (?, ?, ?, ?)"),
            {seller, zone, carrier, RateText(rate)});
}

void DeleteSellerZone(Net::TRequest &db, const QString &seller, const QString &zone)
{
    db.Exec(QStringLiteral("DELETE FROM J711 WHERE PANCDE = ? AND ZIPCDE = ?"), {seller, zone});
}

void SetSellerZoneRate(Net::TRequest &db, const QString &seller, const QString &zone, double rate)
{
    // Changes an existing row only; a zone without a row is neither inserted nor reported.
    db.Exec(QStringLiteral("UPDATE J711 SET JNGRAT = ? WHERE PANCDE = ? AND ZIPCDE = ?"), {RateText(rate), seller, zone});
}

void ReplaceDriverZone(Net::TRequest &db, const QString &carrier, const QString &zone, const QString &driver, double rate)
{
    db.Exec(QStringLiteral("REPLACE INTO J712 (DEVCDE, ZIPCDE, BAESAB, JNGRAT) VALUES (?, ?, ?, ?)"),
            {carrier, zone, driver, RateText(rate)});
}

void DeleteDriverZone(Net::TRequest &db, const QString &carrier, const QString &zone)
{
    db.Exec(QStringLiteral("DELETE FROM J712 WHERE DEVCDE = ? AND ZIPCDE = ?"), {carrier, zone});
}

void SetDriverZoneRate(Net::TRequest &db, const QString &carrier, const QString &zone, double rate)
{
    // The rate is bound first because its placeholder comes first, although it is the last
    // argument.
    db.Exec(QStringLiteral("UPDATE J712 SET JNGRAT = ? WHERE DEVCDE = ? AND ZIPCDE = ?"), {RateText(rate), carrier, zone});
}

} // namespace ZoneStatements
