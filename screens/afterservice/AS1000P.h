#pragma once
// TfAS1000P: the reception receipt of one after-service ticket, prepared
// from the receipt template and handed to the report viewer. The ticket
// screen's print button makes it unseen, gives it the ticket's key and
// prints with "-v"; on its own it is a small form with a date, a preview
// ("-v") and a print ("-p") button.
#include "core/framework/superform.h"
#include "platform/settings/store.h"

#include <QHash>
#include <QString>

class QDateEdit;
class QPushButton;
class TqdNavigator;
namespace Report {
struct Document;
}

namespace AsReceipt {

// One brand block's settings: the brand's short and full name, its service
// telephone and web address, and its logo file (none: no logo).
struct Brand {
    Settings::Entry<QString> name, fullName, telephone, web, logo;
};
// The brands by the item's brand code: "01", "04", "05" and every other.
const Brand &BrandOf(const QString &brandCode);

// "YYYYMMDD" as "YYYY.MM.DD" (other texts as they are).
QString DotDate(const QString &date);
// The phone with the digits of its middle group replaced by "*".
QString MaskedPhone(const QString &phone);
// The ticket number of the receipt: the date, "-" and the serial padded to
// three digits (larger ones as they are).
QString TicketCode(const QString &date, int serial);

} // namespace AsReceipt

class TfAS1000P : public TSuperForm {
    Q_OBJECT
public:
    explicit TfAS1000P(QWidget *owner = nullptr);

    void SetKey(const QString &customer, const QString &date, int serial);
    // The receipt's values of the ticket (empty when there is no such
    // ticket); throws when a statement fails.
    QHash<QString, QString> Values();
    // The prepared receipt of those values.
    Report::Document Prepare(const QHash<QString, QString> &values);
    // Fills, prepares and hands the receipt to the viewer with the switch;
    // answers the hand-off file (empty when nothing was handed over).
    QString PrintToViewer(const QString &viewerSwitch);

    void DoPrint() override;
    void DoNick1() override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void PrintFromForm(const QString &viewerSwitch);

    QString m_customer, m_date;
    int m_serial = 0;
    bool m_shown = false;
    TqdNavigator *CA = nullptr;
    QDateEdit *FRMDAT_SA = nullptr;
    QPushButton *btnPreview = nullptr, *btnPrint = nullptr, *btnClose = nullptr;
};
