#pragma once
// The preview tab's browser. The web engine behind it is heavy, so the view (WebBrowser1)
// is made the first time a page is shown: a program that never previews never starts it.
//
// A previewed page has the rights a browser gives a page opened from the disk and no
// more: its pictures, style sheets and scripts load relative to its file, but its scripts
// cannot read other local files, it opens no windows (a link meant for a new window opens
// in the preview), and nothing of it is kept on disk.

#include <QUrl>
#include <QWidget>

class QWebEngineProfile;
class QWebEngineView;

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

    // The view, or null while nothing has been shown.
    QWebEngineView *view() const { return m_view; }
    QUrl url() const;

    // The browser of the main window's preview tab, while it exists.
    static PreviewBrowser *mainBrowser();

private:
    QWebEngineView *ensureView();

    QWebEngineProfile *m_profile = nullptr;
    QWebEngineView *m_view = nullptr;
};
