#pragma once
// The four bulk dialogs of the zone masters: the batch dialog's frame over a
// zone master, shown modeless, working on the host's checked zones.
#include "screens/dispatch/batchdialog.h"

#include <QPointer>
#include <functional>

class TZoneMasterScreen;
namespace Net {
class TRequest;
}

class TZoneBulkDialog : public TBatchDialog {
    Q_OBJECT
public:
    TZoneBulkDialog(TZoneMasterScreen *host, const char *formName, const QString &caption, const QString &title);

protected:
    // The failure of a statement in the loop: said, the dialog stays open.
    void UpdateFailed();
    // For every checked zone of the host: `write` (carrier, zone, rate) in a
    // transaction of its own, then `cells` (host row) once it committed. The
    // first failure is said (UpdateFailed) and stops the run: false.
    bool WriteCheckedZones(const std::function<void(Net::TRequest &db, const QString &carrier, const QString &zone,
                                                    double rate)> &write,
                           const std::function<void(TZoneMasterScreen *host, int row)> &cells);

    QPointer<TZoneMasterScreen> m_host;
};
