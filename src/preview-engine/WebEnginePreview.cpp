// The preview's web engine, built as the module libvynpreview.so and loaded on first use.
//
// A previewed page has the rights a browser gives a page opened from the disk and no
// more: its pictures, style sheets, scripts and frames load, local ones relative to its
// file (LocalPages.h) and remote ones from the network, but its scripts read no local
// file, it opens no windows (a link meant for a new window opens in the preview), and
// nothing of it is kept on disk.

#include "integration/PreviewEngine.h"
#include "preview-engine/LocalPages.h"

#include <QBackingStore>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWindow>
#include <qpa/qplatformbackingstore.h>
#include <unistd.h>

namespace {

// The engine's sandbox cannot start in a process of the super-user; such a process runs
// the engine without it. Read when the engine starts, so it is decided here.
void allowEngineStartAsRoot()
{
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void restrictToLocalPageRights(QWebEngineSettings *settings)
{
    // No page is shown by a file:// address; one that were would get the narrowest rights.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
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

// The view draws through OpenGL into its window. A window made with an OpenGL surface
// for it (PreviewBrowser::prepareWindow) is kept as it is, so its drawing has to be set
// up here: the toolkit sets it up only when it makes the window anew.
void prepareWindowDrawing(QWidget *window)
{
    QWindow *handle = window->windowHandle();
    if (handle && handle->surfaceType() == QSurface::OpenGLSurface && window->backingStore())
        window->backingStore()->handle()->setRhiConfig(QPlatformBackingStoreRhiConfig(QPlatformBackingStoreRhiConfig::OpenGL));
}

class WebEnginePreview final : public PreviewEngine {
public:
    explicit WebEnginePreview(QWidget *parent)
    {
        allowEngineStartAsRoot();
        LocalPages::prepareEngine();
        // A profile without a storage name keeps nothing on disk. It outlives its page:
        // the view (and the page with it) goes first, from the destructor.
        m_profile = new QWebEngineProfile;
        restrictToLocalPageRights(m_profile->settings());
        LocalPages::install(m_profile);
        prepareWindowDrawing(parent->window());
        m_view = new QWebEngineView(parent);
        auto *page = new QWebEnginePage(m_profile, m_view);
        // A new window asked for (a link with a target, window.open) opens here instead,
        // once the engine has finished with the request.
        QObject::connect(page, &QWebEnginePage::newWindowRequested, page, [page](QWebEngineNewWindowRequest &request) {
            const QUrl url = request.requestedUrl();
            QMetaObject::invokeMethod(page, [page, url]() { page->setUrl(url); }, Qt::QueuedConnection);
        });
        m_view->setPage(page);
    }
    ~WebEnginePreview() override
    {
        delete m_view;
        delete m_profile;
    }

    QWidget *widget() override { return m_view; }
    void load(const QUrl &url) override { m_view->setUrl(LocalPages::pageUrl(url)); }
    void reload() override { m_view->reload(); }
    void back() override { m_view->back(); }
    void forward() override { m_view->forward(); }
    QUrl url() const override { return LocalPages::fileUrl(m_view->url()); }

private:
    QWebEngineProfile *m_profile = nullptr;
    QWebEngineView *m_view = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT PreviewEngine *vynCreatePreviewEngine(QWidget *parent)
{
    return new WebEnginePreview(parent);
}
