#pragma once
// What the sales-agency screen writes beside its L101 row: the agency's
// sign-in account (created with the template user's rights, or renamed with
// its rights) and the one-off re-assignment of drivers to delivered lines.
// Each runs in one server transaction.
#include "platform/settings/store.h"

#include <QString>

namespace Net { class TRequest; }

namespace AgencyOps {

// The user whose J131 rows every new agency login copies.
inline const Settings::Entry<QString> kTemplateUser{Settings::Key::TalvorinInfo, "AgencyTemplateUserId",
                                                    QStringLiteral("시스템영업대리점")};
// The driver re-assignment: the carrier left out and the period of the events.
inline const Settings::Entry<QString> kExcludedCarrier{Settings::Key::TalvorinInfo, "DriverFixExcludedCarrier",
                                                       QStringLiteral("6000103")};
inline const Settings::Entry<QString> kPeriodFrom{Settings::Key::TalvorinInfo, "DriverFixPeriodFrom",
                                                  QStringLiteral("20190301")};
inline const Settings::Entry<QString> kPeriodTo{Settings::Key::TalvorinInfo, "DriverFixPeriodTo",
                                                QStringLiteral("20190306")};

struct Login {
    QString agency;    // L101.SABUNN
    QString id;        // the new USERID
    QString name;      // the contact's name (KORNM1)
    QString telephone; // digits only
};

enum class LoginOutcome { Created, Renamed };

// Creates the agency's login (USERCK "N", the template user's rights copied
// exactly) or, when the agency has one, renames its first login and moves its
// rights, in one transaction. Throws on any failure (nothing is kept then).
LoginOutcome SaveLogin(Net::TRequest &db, const Login &login, const QString &templateUser);

// Every delivered-event ("19") of the period whose line has no driver yet:
// the driver of the line's carrier (not the excluded one) whose mobile is the
// event's telephone becomes the line's driver. One transaction; throws on
// failure (everything rolled back). Answers the lines changed.
int ReassignDrivers(Net::TRequest &db, const QString &from, const QString &to, const QString &excludedCarrier);

} // namespace AgencyOps
