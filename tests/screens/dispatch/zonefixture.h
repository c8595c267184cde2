/*
 * Inserts the rows that tie companies and drivers to zones, and reads them back as strings. A test
 * sets its starting rows with sellerZone() and driverZone(), lets a screen change them and
 * compares zoneRows() with literals. One LIKE pattern built from the prefix chooses both the rows
 * to read and the rows to delete, so no rows worth keeping may share the prefix.
 */
#pragma once
// The zone masters' fixture: the item fixture's companies and drivers with a
// prefix of the test, zones of J901 with the same prefix, and a clean slate
// of their J711 and J712 rows.
#include "../masters/itemfixture.h"

class ZoneFixture : public ItemFixture {
public:
    // Clears first, so rows left by an interrupted run cannot collide with the new ones.
    explicit ZoneFixture(const QString &prefix) : ItemFixture(prefix), m_like(prefix + QStringLiteral("%")) { clearZones(); }
    // Runs before the base class destructor, so db can still be used here.
    ~ZoneFixture() { TestDb::quietly("zone fixture rows", [this] { clearZones(); }); }

    void zone(const char *suffix, const QString &address)
    {
        TestDb::exec(db, QStringLiteral("INSERT INTO J901 (CODKEY, ZIPADD) VALUES (?, ?)"), {code(suffix), address});
    }
    void driver(const char *carrier, const char *suffix, const QString &name, const QString &ended = {})
    {
        TestDb::exec(db, QStringLiteral("INSERT INTO T101 (DEVCDE, BASCDE, KORNME, ENDDAT) VALUES (?, ?, ?, ?)"),
                     {code(carrier), code(suffix), name, ended});
    }
    // Companies are passed as full codes; the zone is a suffix that code() completes.
    void sellerZone(const QString &seller, const char *zone, const QString &carrier, const char *rate)
    {
        TestDb::exec(db, QStringLiteral("INSERT INTO J711 (PANCDE, ZIPCDE, DEVCDE, JNGRAT) VALUES (?, ?, ?, ?)"),
                     {seller, code(zone), carrier, QString::fromLatin1(rate)});
    }
    void driverZone(const QString &carrier, const char *zone, const QString &driver, const char *rate)
    {
        TestDb::exec(db, QStringLiteral("INSERT INTO J712 (DEVCDE, ZIPCDE, BAESAB, JNGRAT) VALUES (?, ?, ?, ?)"),
                     {carrier, code(zone), driver, QString::fromLatin1(rate)});
    }
    // The fixture's J711 and J712 rows as "table|key|zone|code|rate".
    QStringList zoneRows()
    {
        return rows(QStringLiteral("SELECT 'J711', PANCDE, ZIPCDE, DEVCDE, JNGRAT FROM J711 WHERE ZIPCDE LIKE ? "
                                   "UNION ALL SELECT 'J712', DEVCDE, ZIPCDE, BAESAB, JNGRAT FROM J712 WHERE ZIPCDE LIKE ? "
                                   "ORDER BY 1, 2, 3"),
                    {m_like, m_like});
    }

private:
    void clearZones()
    {
        // Each statement has two placeholders so that one parameter list fits all three, which is
        // why J901 tests CODKEY twice.
        for (const char *sql : {"DELETE FROM J711 WHERE PANCDE LIKE ? OR ZIPCDE LIKE ?",
                                "DELETE FROM J712 WHERE DEVCDE LIKE ? OR ZIPCDE LIKE ?",
                                "DELETE FROM J901 WHERE CODKEY LIKE ? OR CODKEY LIKE ?"})
            TestDb::exec(db, QString::fromLatin1(sql), {m_like, m_like});
    }
    QString m_like;
};
