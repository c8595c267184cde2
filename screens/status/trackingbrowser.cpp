/*
 * Builds the addresses of the operator's web pages from one setting and creates the web pane,
 * through the installed factory when there is one.
 */
#include "screens/status/trackingbrowser.h"

#include "platform/settings/store.h"

#include <QUrl>

namespace StatusBoard {

namespace {

TrackingBrowserFactory &Factory()
{
    static TrackingBrowserFactory factory;
    return factory;
}

} // namespace

void SetTrackingBrowserFactory(TrackingBrowserFactory factory) { Factory() = std::move(factory); }

TrackingBrowser *NewTrackingBrowser(QWidget *parent)
{
    // Calling an empty std::function throws, hence the test first. A factory that returns null
    // also ends at the blank pane.
    if (Factory())
        if (TrackingBrowser *browser = Factory()(parent))
            return browser;
    return new TrackingBrowser(parent);
}

namespace {

// The operator's web server with a page of it, or empty when the setting is.
QString OperatorPage(const QString &path, const QString &matchCode)
{
    QString base = Settings::Store(Settings::Key::TalvorinInfo).text(QStringLiteral("TrackingPageBase")).trimmed();
    if (base.isEmpty())
        return {};
    if (!base.contains(QLatin1String("://")))
        base = QStringLiteral("https://") + base;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // Encoding keeps the code a single query value: "A&B" is sent as "A%26B".
    return base + path + QString::fromLatin1(QUrl::toPercentEncoding(matchCode));
}

} // namespace

QString TrackingPageUrl(const QString &matchCode)
{
    return OperatorPage(QStringLiteral("/TRACKINGVIEW.ASP?matcde="), matchCode);
}

QString PhotoPageUrl(const QString &matchCode)
{
    return OperatorPage(QStringLiteral("/api/talvorin/imageView.asp?matcde="), matchCode);
}

} // namespace StatusBoard
