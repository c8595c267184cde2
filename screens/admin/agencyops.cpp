// The agency's login and the driver re-assignment, each in one server
// transaction on the caller's connection.
#include "screens/admin/agencyops.h"

#include "core/framework/servertransaction.h"
#include "platform/net/request.h"

#include <stdexcept>

namespace AgencyOps {

// The agency's existing login is looked up inside the transaction, and the result chooses between
// insert and rename. A false from the body leaves done false, so the caller gets the exception
// instead of an outcome.
LoginOutcome SaveLogin(Net::TRequest &db, const Login &login, const QString &templateUser)
{
    LoginOutcome outcome = LoginOutcome::Created;
    const bool done = TServerTransaction::Run(&db, [&] {
        // When several logins carry the same SABUNN, the lowest USERID is the one renamed.
        const Net::DataSet own =
            db.Open(QStringLiteral("SELECT USERID FROM L001 WHERE SABUNN = ? ORDER BY USERID LIMIT 1"), {login.agency});
        if (own.rowCount() == 0) {
            outcome = LoginOutcome::Created;
            db.Exec(QStringLiteral("INSERT INTO L001 (USERID, USERNM, SABUNN, USERCK, CMPTEL) VALUES (?, ?, ?, 'N', ?)"),
                    {login.id, login.name, login.agency, login.telephone});
            // Adds one row per right of the template user; a template without J131 rows gives a
            // login without rights, and no error.
            db.Exec(QStringLiteral("INSERT INTO J131 (USERID, PRDLVL, PRDNME) "
                                   "SELECT ?, PRDLVL, PRDNME FROM J131 WHERE USERID = ?"),
                    {login.id, templateUser});
            return true;
        }
        // The login keeps its password, flags and contacts; only its id
        // changes, and its rights move with it.
        outcome = LoginOutcome::Renamed;
        const QString old = own.text(0, 0);
        // Exactly one row must change; any other count ends the work before the rights are
        // touched.
        if (db.Exec(QStringLiteral("UPDATE L001 SET USERID = ?, USERCK = 'N', CMPTEL = ? WHERE USERID = ?"),
                    {login.id, login.telephone, old})
                .rowsAffected
            != 1)
            return false;
        // The count is not checked: a login without rights changes no row here and still passes.
        db.Exec(QStringLiteral("UPDATE J131 SET USERID = ? WHERE USERID = ?"), {login.id, old});
        return true;
    });
    if (!done)
        throw std::runtime_error("the agency's login was not saved");
    return outcome;
}

int ReassignDrivers(Net::TRequest &db, const QString &from, const QString &to, const QString &excludedCarrier)
{
    int changed = 0;
    const bool done = TServerTransaction::Run(&db, [&] {
        changed = 0;
        // The telephone loses its hyphens because it is compared with MODTEL below: 010-1234-5678
        // is searched as 01012345678. Within a line, ORDSLN settles which event is tried first.
        const Net::DataSet events = db.Open(
            QStringLiteral("SELECT E.ORDCDE, E.MATCDE, REPLACE(E.POSTTE, '-', ''), L.DEVCDE FROM L117 E "
                           "JOIN L333 B ON B.ORDCDE = E.ORDCDE AND B.MATCDE = E.MATCDE "
                           "JOIN L222 L ON L.ORDCDE = E.ORDCDE AND L.MATCDE = E.MATCDE "
                           "WHERE E.JNGNUM = '19' AND E.JNGDAT BETWEEN ? AND ? AND B.BAESAB = '' "
                           "ORDER BY E.ORDCDE, E.MATCDE, E.ORDSLN"),
            {from, to});
        // The events were read before any update, so a line with two events comes up twice. Once
        // the first has set BAESAB, the condition BAESAB = '' makes the second update change 0
        // rows and add nothing to the count.
        for (int r = 0; r < events.rowCount(); ++r) {
            const QString mobile = events.text(r, 2), carrier = events.text(r, 3);
            if (mobile.isEmpty() || carrier == excludedCarrier)
                continue;
            // When several drivers of the carrier share the mobile number, the lowest BASCDE wins.
            const Net::DataSet driver = db.Open(
                QStringLiteral("SELECT BASCDE, DEVCDE FROM T101 WHERE MODTEL = ? AND DEVCDE <> ? AND DEVCDE = ? "
                               "ORDER BY BASCDE LIMIT 1"),
                {mobile, excludedCarrier, carrier});
            if (driver.rowCount() == 0)
                continue;
            // A line with several events takes the first driver found.
            changed += int(db.Exec(QStringLiteral("UPDATE L333 SET BAESAB = ?, SABUNN = ? "
                                                  "WHERE ORDCDE = ? AND MATCDE = ? AND BAESAB = ''"),
                                   {driver.text(0, 0), driver.text(0, 1), events.text(r, 0), events.text(r, 1)})
                               .rowsAffected);
        }
        return true;
    });
    if (!done)
        throw std::runtime_error("the drivers were not re-assigned");
    return changed;
}

} // namespace AgencyOps
