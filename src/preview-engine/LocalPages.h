#pragma once
// Local files in the preview, each an origin of its own, as a browser treats files opened
// from the disk: a page shows the pictures, style sheets, scripts and frames it names, but
// its scripts read no local file. The engine's own handling of file:// URLs cannot do that
// (with local file access on, all local files are one origin; with it off, a page loads
// none of its pictures), so the preview serves local files under a scheme of its own:
//   vyn-file://<key of the path>.pliki.vyn/<the file's path>
// The key makes every file its own origin; a request for a file under another file's key
// is redirected to the file's own, so whatever a page loads is foreign to it.

#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlSchemeHandler>

class QWebEngineProfile;

namespace LocalPages {

// Registers the scheme and keeps scripts from reading canvases back (see the source);
// must come before the engine starts.
void prepareEngine();
// Serves the local pages to the profile's pages under the rules below.
void install(QWebEngineProfile *profile);

// The address a local file is shown under, and back; other addresses pass unchanged.
QUrl pageUrl(const QUrl &url);
QUrl fileUrl(const QUrl &url);

// Serves the files, each under its own origin, with the type its name and contents give.
class FileServer final : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob *job) override;
};

// What a page may load: local files only into local pages (a remote page gets none), never
// by a script's own request (fetch, XMLHttpRequest) nor as a worker's script, style sheets
// only from style sheet files, and nothing by a file:// address.
class RequestRules final : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
};

} // namespace LocalPages
