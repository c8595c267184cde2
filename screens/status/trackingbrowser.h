#pragma once
// The web pane of the tracking windows: it shows the operator's tracking
// page of a line. Navigation failures are ignored and pages show no script
// dialogs. The program may install a browser of its own; without one the
// pane stays blank. Tests install a stub that records the addresses.
#include <QString>
#include <QWidget>

#include <functional>

namespace StatusBoard {

class TrackingBrowser : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Shows the page; an empty address empties the pane.
    virtual void Navigate(const QString &url) { m_url = url; }
    QString Url() const { return m_url; }

private:
    QString m_url;
};

using TrackingBrowserFactory = std::function<TrackingBrowser *(QWidget *parent)>;
// The browser the windows create from now on (nullptr: the blank pane).
void SetTrackingBrowserFactory(TrackingBrowserFactory factory);
TrackingBrowser *NewTrackingBrowser(QWidget *parent);

// The tracking page of a match code: the setting TrackingPageBase (scheme
// and host, https when it names no scheme) and "/TRACKINGVIEW.ASP?matcde=";
// empty when the setting is empty.
QString TrackingPageUrl(const QString &matchCode);
// The delivery photos of a line on the same web server:
// "/api/talvorin/imageView.asp?matcde=" and the match code.
QString PhotoPageUrl(const QString &matchCode);

} // namespace StatusBoard
