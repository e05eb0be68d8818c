#include "integration/PreviewBrowser.h"

#include "integration/PreviewEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLibrary>
#include <QPointer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

CreatePreviewEngineFunction findEngine()
{
    for (const QString &path : PreviewBrowser::engineModuleCandidates(QCoreApplication::applicationDirPath())) {
        if (!QFileInfo(path).isFile())
            continue;
        // The module stays loaded for the rest of the run.
        QLibrary module(path);
        if (auto create = reinterpret_cast<CreatePreviewEngineFunction>(module.resolve(CreatePreviewEngineName)))
            return create;
    }
    return nullptr;
}
} // namespace

PreviewBrowser::PreviewBrowser(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

PreviewBrowser::~PreviewBrowser() = default;

void PreviewBrowser::prepareWindow(QWidget *window)
{
    // The engine's view draws through OpenGL, and a window whose surface is not OpenGL's
    // is destroyed and made anew on the screen when the view first enters it: it vanishes
    // for a moment and comes back as another window. On X11 the window gets that surface
    // from the start (the engine's module readies its drawing when the view is made); it
    // still paints as any other window until then, and the engine itself is not loaded.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || window->testAttribute(Qt::WA_WState_Created))
        return;
    window->setAttribute(Qt::WA_NativeWindow);
    if (QWindow *handle = window->windowHandle())
        handle->setSurfaceType(QSurface::OpenGLSurface);
}

QStringList PreviewBrowser::engineModuleCandidates(const QString &executableFolder)
{
    const QDir folder(executableFolder);
    return {QDir::cleanPath(folder.filePath(QStringLiteral("libvynpreview.so"))),
            QDir::cleanPath(folder.filePath(QStringLiteral("../lib/vyn/libvynpreview.so")))};
}

PreviewEngine *PreviewBrowser::engine()
{
    if (m_engineTried)
        return m_engine.get();
    m_engineTried = true;
    if (const CreatePreviewEngineFunction create = findEngine()) {
        m_engine.reset(create(this));
        layout()->addWidget(m_engine->widget());
    } else {
        m_missing = new QLabel(QStringLiteral("Podgląd jest niedostępny: nie znaleziono modułu przeglądarki "
                                              "(libvynpreview.so)."), this);
        m_missing->setAlignment(Qt::AlignCenter);
        m_missing->setWordWrap(true);
        layout()->addWidget(m_missing);
    }
    return m_engine.get();
}

void PreviewBrowser::showFile(const QString &fileName)
{
    if (PreviewEngine *view = engine())
        view->load(fileName.isEmpty() ? QUrl(QStringLiteral("about:blank")) : QUrl::fromLocalFile(fileName));
}

void PreviewBrowser::reload()
{
    if (m_engine)
        m_engine->reload();
}

void PreviewBrowser::back()
{
    if (m_engine)
        m_engine->back();
}

void PreviewBrowser::forward()
{
    if (m_engine)
        m_engine->forward();
}

QWidget *PreviewBrowser::view() const
{
    return m_engine ? m_engine->widget() : nullptr;
}

QUrl PreviewBrowser::url() const
{
    return m_engine ? m_engine->url() : QUrl();
}
