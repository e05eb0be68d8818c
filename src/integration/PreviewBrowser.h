#pragma once
// The preview tab's browser. The web engine is heavy, so it is loaded (from its module,
// see PreviewEngine.h) and its view made the first time a page is shown: a program that
// never previews never starts it.

#include <QUrl>
#include <QWidget>
#include <memory>

class PreviewEngine;
class QLabel;

class PreviewBrowser : public QWidget {
    Q_OBJECT
public:
    explicit PreviewBrowser(QWidget *parent = nullptr);
    ~PreviewBrowser() override;

    // Shows the file as it is on disk, by its file:// URL; an empty name shows an empty page.
    void showFile(const QString &fileName);
    // Shows the current page again as it is now; nothing before any page was shown.
    void reload();
    // Steps through the view's history; nothing when there is no page that way.
    void back();
    void forward();

    // The engine's view, or null while nothing has been shown (or no engine was found).
    QWidget *view() const;
    QUrl url() const;

    // Readies a window that is to hold the preview for the web engine before the window
    // is made on the screen; see the source.
    static void prepareWindow(QWidget *window);
    // Where the engine's module is looked for: next to the executable, then in the
    // installed library folder "../lib/vyn" relative to it.
    static QStringList engineModuleCandidates(const QString &executableFolder);

private:
    PreviewEngine *engine();

    std::unique_ptr<PreviewEngine> m_engine;
    bool m_engineTried = false;
    QLabel *m_missing = nullptr;
};
