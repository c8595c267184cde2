/*
 * Wraps message boxes, the own-menu settings and the data module's connections in small functions,
 * so callers need not touch those services directly.
 */
#include "core/shell/shellio.h"

#include "core/data/kdm.h"
#include "core/dialogs/msgdialog.h"
#include "core/dialogs/plainbox.h"
#include "platform/net/clientconfig.h"
#include "platform/net/request.h"
#include "platform/settings/store.h"

#include <QWidget>

namespace Shell {

void sayInfo(QWidget *owner, const QString &text)
{
    ShowMsgDialog(text, mtInformation, mbOK, owner, owner ? owner->window()->windowTitle() : QString());
}

void sayPlain(const QString &text)
{
    ShowMessage(text);
}

void sayPlainBox(const QString &text, const QString &caption)
{
    MessageBox(nullptr, text, caption, MB_OK);
}

void sayPlatformError(QWidget *owner, const QString &text)
{
    MessageBox(owner, text, QStringLiteral("Error"), MB_OK | MB_ICONERROR);
}

void writeOwnMenu(const QList<QPair<QString, QString>> &values)
{
    Settings::Store store(Settings::Key::TalvorinMyMenu);
    // Old names go first, otherwise entries dropped from the new list would survive; an empty list
    // therefore clears the own menu.
    for (const QString &name : store.names())
        store.remove(name);
    for (const auto &[name, value] : values)
        store.setValue(name, value);
    store.sync();
}

// These three dereference without a check: dm and its connection must exist. closeMainConnection
// alone accepts null for either.
Net::TRequest &mainConnection(TfKDM *dm) { return *dm->db; }
Net::TRequest &lockConnection(TfKDM *dm) { return *dm->db_lock; }
Net::TRequest &transConnection(TfKDM *dm) { return *dm->Transdb; }

int middlewarePort()
{
    // The configuration is loaded anew on each call, and its port counts only when loading
    // succeeded.
    const Net::ClientConfig cfg = Net::loadClientConfig();
    return cfg.loaded ? cfg.port : 13025;
}

void closeMainConnection(TfKDM *dm)
{
    if (dm && dm->db)
        dm->db->Disconnect();
}

} // namespace Shell
