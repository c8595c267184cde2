#pragma once
// TfAS1000X "우편번호검색-[AS1000X]": the postal code and road address search.
// The typed text goes to the operator's address page (setting
// AddressSearchServer); its JSON reply is listed, and a picked address with
// its postal code and a detail address to complete is what the opener takes
// after OK. Every value of the reply is shown as plain text.
#include "core/framework/superform.h"
#include "platform/settings/store.h"

#include <QByteArray>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace Grid {
class View;
}

namespace AsAddress {
// Scheme, host and port of the operator's web server holding the address page.
inline const Settings::Entry<QString> kSearchServer{Settings::Key::TalvorinInfo, "AddressSearchServer",
                                                    QStringLiteral("http://www.example.com")};
// The request path of a search text: "/test2.asp?keyword=", then the text
// trimmed, blanks as "+", the rest UTF-8 percent-encoded.
QByteArray RequestPath(const QString &text);
} // namespace AsAddress

class TfAS1000X : public TSuperForm {
    Q_OBJECT
public:
    explicit TfAS1000X(QWidget *owner = nullptr);

    // Sends the search text and lists the reply (messages on failure).
    void Search();
    // Takes the list's row `record` into the detail fields.
    void Pick(int record);
    // Reads a reply as the page answers it; false (with its message said)
    // when the list is to stay as it was.
    bool ShowReply(const QByteArray &reply);

    QString PostalCode() const;
    QString RoadAddress() const;
    QString DetailAddress() const;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void Say(const QString &text);

    QLineEdit *JUUSOO_SA = nullptr, *CUSTZP_MR = nullptr, *CUSTAD_MR = nullptr, *CUSTA2_MR = nullptr;
    QLabel *lblHint = nullptr, *lbl_etcadd = nullptr;
    QTabWidget *page1 = nullptr;
    Grid::View *grdList = nullptr;
    QPushButton *btnTake = nullptr;
};
