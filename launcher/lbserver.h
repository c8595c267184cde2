#pragma once
// The launcher's connection to the middleware. The sign-in, the password
// checks, the usage rows and the clock are the server's named operations
// (core/data/accountops.h); the launcher reads no credentials itself.
#include <QString>

namespace Net { class TRequest; }

namespace Launcher {

// Host (`curServer`), port, application, database, password and a 10 second
// time-out without ping; connected for each operation and closed after it
// (after a sign-in the connection's session key binds each new link).
void SetUpConnection(Net::TRequest &db);
// Connects when not connected; throws Net::NetError.
void EnsureConnected(Net::TRequest &db);

} // namespace Launcher
