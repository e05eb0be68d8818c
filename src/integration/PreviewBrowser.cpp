#include "integration/PreviewBrowser.h"

#include <QPointer>
#include <QVBoxLayout>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <unistd.h>

namespace {
QPointer<PreviewBrowser> g_mainBrowser;

// The engine's sandbox cannot start in a process of the super-user; such a process runs
// the engine without it. Read when the engine starts, so it is decided here.
void allowEngineStartAsRoot()
{
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

// A page opened from the disk loads the pictures, style sheets, scripts and frames it names,
// but its scripts may not read files (fetch, XMLHttpRequest). The engine's own switch for
// local files (LocalContentCanAccessFileUrls) cannot draw that line: off, it keeps even the
// pictures and style sheets from loading.
class LocalFileReadBlocker : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeXhr && info.requestUrl().isLocalFile())
            info.block(true);
    }
};

void restrictToLocalPageRights(QWebEngineSettings *settings)
{
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    settings->setAttribute(QWebEngineSettings::AllowWindowActivationFromJavaScript, false);
    settings->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
    settings->setAttribute(QWebEngineSettings::AllowGeolocationOnInsecureOrigins, false);
    settings->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    // The view must not take the keyboard from the editor whenever a page loads.
    settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
}
} // namespace

PreviewBrowser::PreviewBrowser(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setAutoFillBackground(true);
    if (!g_mainBrowser)
        g_mainBrowser = this;
}

PreviewBrowser::~PreviewBrowser()
{
    // Pages go before their profile.
    delete m_view;
    delete m_profile;
}

PreviewBrowser *PreviewBrowser::mainBrowser()
{
    return g_mainBrowser;
}

QWebEngineView *PreviewBrowser::ensureView()
{
    if (m_view)
        return m_view;
    allowEngineStartAsRoot();
    // A profile without a storage name keeps nothing on disk.
    m_profile = new QWebEngineProfile;
    restrictToLocalPageRights(m_profile->settings());
    m_profile->setUrlRequestInterceptor(new LocalFileReadBlocker(m_profile));
    auto *page = new QWebEnginePage(m_profile, this);
    // A new window asked for (a link with a target, window.open) opens here instead, once
    // the engine has finished with the request.
    connect(page, &QWebEnginePage::newWindowRequested, page,
            [page](QWebEngineNewWindowRequest &request) {
                const QUrl url = request.requestedUrl();
                QMetaObject::invokeMethod(page, [page, url]() { page->setUrl(url); }, Qt::QueuedConnection);
            });
    m_view = new QWebEngineView(this);
    m_view->setObjectName(QStringLiteral("WebBrowser1"));
    m_view->setPage(page);
    page->setParent(m_view);
    layout()->addWidget(m_view);
    return m_view;
}

void PreviewBrowser::showFile(const QString &fileName)
{
    ensureView()->setUrl(fileName.isEmpty() ? QUrl(QStringLiteral("about:blank")) : QUrl::fromLocalFile(fileName));
}

void PreviewBrowser::reload()
{
    if (m_view)
        m_view->reload();
}

void PreviewBrowser::back()
{
    if (m_view)
        m_view->back();
}

void PreviewBrowser::forward()
{
    if (m_view)
        m_view->forward();
}

QUrl PreviewBrowser::url() const
{
    return m_view ? m_view->url() : QUrl();
}
