// The tracking windows' web pane in the program: an embedded browser that
// shows the operator's tracking page. Pages may not open script dialogs and
// every failure of a page stays silent (the pane just shows what it got).
// Linked into Talvorin only; the tests and tools keep the blank pane.
#include "screens/status/trackingbrowser.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

class QuietPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptAlert(const QUrl &, const QString &) override {}
    bool javaScriptConfirm(const QUrl &, const QString &) override { return false; }
    bool javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *) override { return false; }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int, const QString &) override {}
};

class WebTrackingBrowser : public StatusBoard::TrackingBrowser {
public:
    explicit WebTrackingBrowser(QWidget *parent) : TrackingBrowser(parent)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        m_view = new QWebEngineView(this);
        m_view->setPage(new QuietPage(m_view));
        layout->addWidget(m_view);
    }

    void Navigate(const QString &url) override
    {
        TrackingBrowser::Navigate(url);
        const QUrl address(url);
        m_view->setUrl(url.isEmpty() || !address.isValid() ? QUrl(QStringLiteral("about:blank")) : address);
    }

private:
    QWebEngineView *m_view;
};

// Before the application object exists: the web engine shares its OpenGL
// contexts with the widgets, and the windows create this pane.
const bool kInstalled = [] {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    StatusBoard::SetTrackingBrowserFactory([](QWidget *parent) { return new WebTrackingBrowser(parent); });
    return true;
}();

} // namespace
