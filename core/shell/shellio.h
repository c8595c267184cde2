#pragma once
// The main window's few ways out to the services below it: the messages of
// the start-up road, the own-menu key, and the data module's connections.
#include <QList>
#include <QPair>
#include <QString>

class QWidget;
class TfKDM;
namespace Net { class TRequest; }

namespace Shell {

// Message dialog, kind 2 (information) with OK; title the owner's caption.
void sayInfo(QWidget *owner, const QString &text);
// The platform's simple box with the application's title.
void sayPlain(const QString &text);
// The platform's simple box with its own caption.
void sayPlainBox(const QString &text, const QString &caption);
// The platform's error box (an exception no handler caught).
void sayPlatformError(QWidget *owner, const QString &text);

// The own menu in the MyMenu key: deletes the key and writes the values in order.
void writeOwnMenu(const QList<QPair<QString, QString>> &values);

Net::TRequest &mainConnection(TfKDM *dm);  // db
Net::TRequest &lockConnection(TfKDM *dm);  // db_lock
Net::TRequest &transConnection(TfKDM *dm); // Transdb
void closeMainConnection(TfKDM *dm);
// The port the middleware is reached on: the designed 13025, unless the
// client's connection file (TALVORIN_CLIENT_CONF) names the port of this
// installation's middleware (a private instance, the test run).
int middlewarePort();

} // namespace Shell
