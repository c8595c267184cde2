#pragma once
// The frame the four bulk dialogs of the zone masters share: a title, one
// code edit with its name (or a number edit), "등 록" and "닫 기"; made anew
// by its host for every use and shown modeless, working on the host's
// checked rows.
#include "core/framework/attr.h"
#include "core/framework/lookupsql.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <QPointer>
#include <functional>

class QHBoxLayout;
class QPushButton;
class TqdEdit;
class TqdNavigator;
class TqdPanel;
class TqdPopEdit;
class TZoneMasterScreen;
namespace Net {
class TRequest;
}

class TZoneBulkDialog : public TSuperForm {
    Q_OBJECT
public:
    TZoneBulkDialog(TZoneMasterScreen *host, const char *formName, const QString &caption, const QString &title);

    // "등 록": the dialog's value over the host's checked rows.
    virtual void Register() = 0;
    QPushButton *RegisterButton() const { return cxButton1; }

protected:
    // The code edit `field` with its lookup and its name edit.
    void AddCodeEdit(const char *field, const QString &caption, const TLookupSql &lookup);
    // The code entered (its name looked up first; an unknown code is emptied).
    QString Code();
    QString CodeName() const;
    // The failure of a statement in the loop: said, the dialog stays open.
    void UpdateFailed();
    void Done();
    // For every checked zone of the host: `write` (carrier, zone, rate) in a
    // transaction of its own, then `cells` (host row) once it committed. The
    // first failure is said (UpdateFailed) and stops the run: false.
    bool WriteCheckedZones(const std::function<void(Net::TRequest &db, const QString &carrier, const QString &zone,
                                                    double rate)> &write,
                           const std::function<void(TZoneMasterScreen *host, int row)> &cells);
    QHBoxLayout *EditRow() const { return m_row; }

    QPointer<TZoneMasterScreen> m_host;
    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr;
    TqdPopEdit *m_code = nullptr;
    TqdEdit *m_name = nullptr;
    QPushButton *cxButton1 = nullptr, *cxButton2 = nullptr;
    TqdAreaAttr m_saAttr;

private:
    QHBoxLayout *m_row = nullptr;
};
